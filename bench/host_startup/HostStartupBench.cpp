// `brindel-host pick` from the process start to the picker window shown,
// offscreen. A script prints a line as soon as the window is up; the clock
// stops when that line arrives, so closing and saving are not counted.
// Reference in the same run: starting brindel-host for --help (the process
// and its libraries without any window).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Seconds from spawning the host to the first byte on its standard output.
double secondsToFirstOutput(std::vector<std::string> args) {
    args.insert(args.begin(), BRINDEL_HOST_PATH);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char byte;
    const bool got = ::read(out[0], &byte, 1) == 1;
    const auto shown = Clock::now();
    char rest[4096];
    while (::read(out[0], rest, sizeof rest) > 0) {}
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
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
