// `brindel-host pick` from the process start to the picker window shown,
// offscreen. A script prints a line as soon as the window is up; the clock
// stops when that line arrives, so closing and saving are not counted.
// Reference in the same run: starting brindel-host for --help (the process
// and its libraries without any window).
#include "host_process.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Seconds from spawning the host to the first byte on its standard output.
double secondsToFirstOutput(const std::vector<std::string>& args) {
    const auto start = Clock::now();
    brtest::HostChild host(args, {});
    if (!host.started()) std::abort();
    char byte;
    const bool got = ::read(host.outputFd(), &byte, 1) == 1;
    const auto shown = Clock::now();
    host.finish();
    if (!got) std::abort();
    return std::chrono::duration<double>(shown - start).count();
}

struct Environment {
    std::string folder;
    std::string script;
    Environment() {
        char name[] = "/tmp/brindel-startup-XXXXXX";
        if (!::mkdtemp(name)) std::abort();
        folder = name;
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        script = folder + "/shown.txt";
        std::ofstream(script) << "wait Brindel\nprint 1\nend 2\n";
    }
    ~Environment() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

const Environment& environment() {
    static Environment e;
    return e;
}

void BM_PickToWindowShown(benchmark::State& state) {
    const std::string script = environment().script;
    for (auto _ : state)
        state.SetIterationTime(secondsToFirstOutput(
            {"pick", "--offscreen", "--script", script, "--rgb", "128,128,128"}));
}
BENCHMARK(BM_PickToWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReferenceStartForHelp(benchmark::State& state) {
    environment();
    for (auto _ : state) state.SetIterationTime(secondsToFirstOutput({"--help"}));
}
BENCHMARK(BM_ReferenceStartForHelp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
