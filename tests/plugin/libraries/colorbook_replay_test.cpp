// A short fuzzing run inside the ordinary suite: every seed book, then a
// fixed, seeded series of mutations of each (byte flips, boundary values
// written over counts and lengths, insertions, deletions, truncation), all
// through the same exercise as the libFuzzer target.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ExerciseColorbook.h"

namespace {

std::vector<std::vector<uint8_t>> SeedBooks() {
    std::vector<std::vector<uint8_t>> seeds;
    std::stringstream dirs(BRINDEL_SEED_DIRS);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& file : std::filesystem::directory_iterator(dir)) {
            if (file.path().extension() != ".acb") continue;
            std::ifstream in(file.path(), std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
        }
    }
    return seeds;
}

void Mutate(std::vector<uint8_t>& bytes, std::mt19937& rng) {
    static constexpr uint16_t kBoundaries[] = {0,     1,     2,      3,      7,      0x3FF,
                                               0x400, 0x401, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF};
    auto at = [&](size_t room) {
        return std::uniform_int_distribution<size_t>(0, bytes.size() - room)(rng);
    };
    switch (rng() % 6) {
    case 0: // flip a byte
        if (!bytes.empty()) bytes[at(1)] ^= static_cast<uint8_t>(1 + rng() % 255);
        break;
    case 1: // a boundary value over a 16-bit field
        if (bytes.size() >= 2) {
            const size_t i = at(2);
            const uint16_t v = kBoundaries[rng() % std::size(kBoundaries)];
            bytes[i] = static_cast<uint8_t>(v >> 8);
            bytes[i + 1] = static_cast<uint8_t>(v);
        }
        break;
    case 2: // insert bytes
        bytes.insert(bytes.begin() + static_cast<long>(at(0)), 1 + rng() % 8,
                     static_cast<uint8_t>(rng()));
        break;
    case 3: // delete bytes
        if (!bytes.empty()) {
            const size_t i = at(1);
            bytes.erase(bytes.begin() + static_cast<long>(i),
                        bytes.begin() +
                            static_cast<long>(std::min(bytes.size(), i + 1 + rng() % 8)));
        }
        break;
    case 4: // truncate
        bytes.resize(at(0));
        break;
    default: // duplicate a stretch, as a repeated record would
        if (bytes.size() >= 16) {
            const size_t i = at(16);
            std::vector<uint8_t> stretch(bytes.begin() + static_cast<long>(i),
                                         bytes.begin() + static_cast<long>(i + 16));
            bytes.insert(bytes.begin() + static_cast<long>(at(0)), stretch.begin(), stretch.end());
        }
        break;
    }
}

} // namespace

TEST(ColorbookReplay, SeedsAndTheirMutationsLoadWithoutFault) {
    const auto seeds = SeedBooks();
    ASSERT_GE(seeds.size(), 3u) << "the sample books and seeds are built with the tests";
    std::mt19937 rng(20261214);
    for (const auto& seed : seeds) {
        ExerciseColorbook(seed.data(), seed.size());
        for (int round = 0; round < 20000; ++round) {
            std::vector<uint8_t> bytes = seed;
            const int mutations = 1 + static_cast<int>(rng() % 4);
            for (int m = 0; m < mutations; ++m) Mutate(bytes, rng);
            ExerciseColorbook(bytes.data(), bytes.size());
        }
    }
}
