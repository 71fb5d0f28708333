// brindel as a whole process, start-up included, as a script runs it:
//   convert of one colour into every notation and into hex alone, beside
//   /bin/true (the cost of any process here; the budget is 4 x /bin/true);
//   palette at depth 100 (Range and Auto-Range);
//   --batch rgb -> Munsell and Munsell -> hex over 1,000,000 colours
//   (items/s is the rate), and rgb -> hex, every notation and JSON over the
//   same colours (the budget of the last two is a ratio to hex).
// Each run's output goes to /dev/null; the clock stops when the process ends.
#include "munsell/MunsellConversion.h"
#include "munsell/MunsellText.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Seconds from spawning the program to its exit; aborts unless it exits 0.
double SecondsToRun(std::vector<std::string> args, const char* input = "/dev/null") {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto end = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    return std::chrono::duration<double>(end - start).count();
}

void BM_TrueProcess(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(SecondsToRun({"/bin/true"}));
}
BENCHMARK(BM_TrueProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// Every notation (the colour engine, its profile and the HVC model), and
// hex alone (none of them).
void BM_ConvertProcess(benchmark::State& state) {
    const char* to = state.range(0) == 0 ? "all" : "hex";
    state.SetLabel(std::string("--to ") + to);
    for (auto _ : state)
        state.SetIterationTime(SecondsToRun({BRINDEL_PATH, "convert", "#A0522D", "--to", to}));
}
BENCHMARK(BM_ConvertProcess)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

void BM_PaletteDepth100Process(benchmark::State& state) {
    const char* mode = state.range(0) == 0 ? "range" : "auto";
    for (auto _ : state)
        state.SetIterationTime(
            SecondsToRun({BRINDEL_PATH, "palette", "--base", "#A0522D", "--mode", mode}));
}
BENCHMARK(BM_PaletteDepth100Process)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// A million lines of random colours, "rgb(r,g,b)" or their Munsell
// notation, written once and removed when the program ends.
struct MillionColours {
    std::string path;
    explicit MillionColours(bool munsell)
        : path((std::filesystem::temp_directory_path() /
                (munsell ? "brindel-bench-million-munsell.txt" : "brindel-bench-million.txt"))
                   .string()) {
        std::FILE* out = std::fopen(path.c_str(), "w");
        if (!out) std::abort();
        std::mt19937 random(14);
        std::string line;
        for (int i = 0; i < 1000000; ++i) {
            const unsigned rgb = random() & 0xFFFFFF;
            const uint8_t r = rgb >> 16, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
            if (munsell) {
                line = munsell::NotationText(munsell::MunsellOf(r, g, b));
                std::fprintf(out, "%s\n", line.c_str());
            } else {
                std::fprintf(out, "rgb(%u,%u,%u)\n", r, g, b);
            }
        }
        std::fclose(out);
    }
    ~MillionColours() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

void BM_BatchRgbToMunsell(benchmark::State& state) {
    static const MillionColours input(false);
    for (auto _ : state)
        state.SetIterationTime(SecondsToRun({BRINDEL_PATH, "convert", "--batch", "--to", "munsell"},
                                            input.path.c_str()));
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_BatchRgbToMunsell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BatchMunsellToHex(benchmark::State& state) {
    static const MillionColours input(true);
    for (auto _ : state)
        state.SetIterationTime(
            SecondsToRun({BRINDEL_PATH, "convert", "--batch", "--to", "hex"}, input.path.c_str()));
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_BatchMunsellToHex)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The same million "rgb(r,g,b)" lines into hex, every notation, and JSON.
void BM_BatchRgbTo(benchmark::State& state) {
    static const MillionColours input(false);
    const char* const forms[][2] = {{"--to", "hex"}, {"--to", "all"}, {"--json", nullptr}};
    std::vector<std::string> args = {BRINDEL_PATH, "convert", "--batch"};
    for (const char* arg : forms[state.range(0)])
        if (arg != nullptr) args.push_back(arg);
    state.SetLabel(forms[state.range(0)][1] != nullptr ? forms[state.range(0)][1] : "json");
    for (auto _ : state) state.SetIterationTime(SecondsToRun(args, input.path.c_str()));
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_BatchRgbTo)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
