// The picker on an X server, from exec to its window mapped: `brindel-host
// pick` beside a minimal Qt program that opens QColorDialog (built with the
// benchmarks), in the same run, so the ratio is what counts. The budget:
// the picker no later than the bare dialog.
//
// The server is the one DISPLAY names, or an Xvfb started for the run. The
// clock stops when the server maps the window with the expected title (the
// host's document window maps first and is passed over); the program is
// then stopped, so closing is not counted.
#include "XServerWatch.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTimeoutMs = 20000;

struct Environment {
    brbench::XServer server;
    std::unique_ptr<brbench::MapWatch> watch;
    std::string configFolder;
    std::vector<std::string> variables; // the children's environment
    Environment() {
        char name[] = "/tmp/brindel-x-startup-XXXXXX";
        if (!::mkdtemp(name)) std::abort();
        configFolder = name;
        watch = std::make_unique<brbench::MapWatch>(server.display());
        for (char** v = environ; *v != nullptr; ++v) {
            const std::string variable = *v;
            if (variable.starts_with("DISPLAY=") || variable.starts_with("QT_QPA_PLATFORM=") ||
                variable.starts_with("XDG_CONFIG_HOME="))
                continue;
            variables.push_back(variable);
        }
        variables.push_back("DISPLAY=" + server.display());
        variables.push_back("XDG_CONFIG_HOME=" + configFolder);
    }
    ~Environment() {
        watch.reset();
        std::error_code ec;
        std::filesystem::remove_all(configFolder, ec);
    }
};

Environment& environment() {
    static Environment e;
    return e;
}

// Seconds from spawning the program to the server mapping its window titled
// titleStart...; aborts when it never does.
double secondsToMapped(std::vector<std::string> args, const std::string& titleStart) {
    Environment& env = environment();
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& v : env.variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    env.watch->forget();
    const auto start = Clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        std::abort();
    posix_spawn_file_actions_destroy(&actions);
    const bool mapped = env.watch->waitForMapped(titleStart, kTimeoutMs);
    const auto end = Clock::now();
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    if (!mapped) std::abort();
    return std::chrono::duration<double>(end - start).count();
}

void BM_PickerMappedOnX(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(
            secondsToMapped({BRINDEL_HOST_PATH, "pick", "--rgb", "128,128,128"}, "Brindel"));
}
BENCHMARK(BM_PickerMappedOnX)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BareColourDialogMappedOnX(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(secondsToMapped({BARE_COLOUR_DIALOG_PATH}, "Select Color"));
}
BENCHMARK(BM_BareColourDialogMappedOnX)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace
