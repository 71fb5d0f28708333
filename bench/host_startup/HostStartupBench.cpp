// `brindel-host pick` from the process start to the picker window shown,
// offscreen. A script prints a line as soon as the window is up; the clock
// stops when that line arrives, so closing and saving are not counted.
// References in the same run: starting brindel-host for --help (the process
// and its libraries without any window), and a minimal Qt program showing a
// QColorDialog offscreen (what any Qt picker pays: the platform, fonts,
// widgets and the first paint).
#include "host_process.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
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

#ifdef BARE_COLOUR_DIALOG_PATH
extern "C" char** environ;

// Seconds from spawning the bare dialog to the line it prints once shown.
double secondsToBareDialogShown() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string path = BARE_COLOUR_DIALOG_PATH, flag = "--print-when-shown";
    char* argv[] = {path.data(), flag.data(), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    char byte;
    const bool got = ::read(pipeFds[0], &byte, 1) == 1;
    const auto shown = Clock::now();
    ::close(pipeFds[0]);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    if (!got) std::abort();
    return std::chrono::duration<double>(shown - start).count();
}

void BM_BareColourDialogShown(benchmark::State& state) {
    environment();
    for (auto _ : state) state.SetIterationTime(secondsToBareDialogShown());
}
BENCHMARK(BM_BareColourDialogShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
#endif

} // namespace
