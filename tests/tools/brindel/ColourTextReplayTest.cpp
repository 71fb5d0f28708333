// A short fuzzing run inside the ordinary suite: the COLOUR fuzzer's seeds,
// then a fixed, seeded series of mutations of each (byte flips, cuts,
// dictionary words and huge numbers spliced in), through the same exercise
// as the libFuzzer target.
#include "ExerciseColourText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const auto& file : std::filesystem::directory_iterator(BRINDEL_COLOUR_SEEDS)) {
        std::ifstream in(file.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

void Mutate(std::string& text, std::mt19937& rng) {
    static const char* const kWords[] = {
        "rgb(", "lab(",  ")",   ",", "%", "\xc2\xb0", "/",  "N ",
        "YR",   "1e999", "nan", "-", ".", "\n",       "\0", "99999999999999999999",
        "#"};
    auto at = [&] {
        return text.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, text.size())(rng);
    };
    switch (rng() % 4) {
    case 0:
        if (!text.empty()) text[at() % text.size()] ^= static_cast<char>(1 + rng() % 255);
        break;
    case 1: text.resize(at()); break;
    case 2: text.insert(at(), kWords[rng() % std::size(kWords)]); break;
    default: text.insert(at(), text.substr(0, at())); break;
    }
}

TEST(ColourTextReplay, SeedsAndTheirMutationsReadOrRefuseCleanly) {
    const std::vector<std::string> seeds = Seeds();
    ASSERT_GE(seeds.size(), 10u);
    std::mt19937 rng(14);
    for (const std::string& seed : seeds) {
        ExerciseColourText(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
        for (int round = 0; round < 400; ++round) {
            std::string text = seed;
            for (int n = 1 + static_cast<int>(rng() % 4); n > 0; --n) Mutate(text, rng);
            ExerciseColourText(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        }
    }
}

} // namespace
