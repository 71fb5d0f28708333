// A pick from the host's start to the picker window shown, as an upper
// bound: one whole offscreen host run whose script cancels the window the
// moment it is shown, so process start, module loading, the picker window's
// construction and first show, and the shutdown all count. The reference is
// the same host showing and closing the About box (start, module loading and
// shutdown with the smallest window), so the difference is what the picker
// window itself costs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string Prepare() {
    char folder[] = "/tmp/brindel-bench-pick-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return {};
    std::ofstream(std::string(folder) + "/cancel.txt") << "wait Brindel\nclick 2\n";
    std::ofstream(std::string(folder) + "/about.txt") << "click 1\n";
    return folder;
}

void RunHost(benchmark::State& state, const std::string& arguments) {
    const std::string folder = Prepare();
    const std::string line = "env XDG_CONFIG_HOME=" + folder +
                             " QT_QPA_PLATFORM=offscreen " BRINDEL_HOST_PATH " " + arguments +
                             " > /dev/null 2>&1";
    std::string command = line;
    const std::size_t at = command.find("FOLDER");
    if (at != std::string::npos) command.replace(at, 6, folder);
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (status == -1) state.SkipWithError("the host could not be started");
    }
    std::system(("rm -rf " + folder).c_str());
}

void PickToWindowShown(benchmark::State& state) {
    RunHost(state, "pick --plugin " BRINDEL_MODULE_PATH " --offscreen --script FOLDER/cancel.txt");
}

void AboutBoxReference(benchmark::State& state) {
    RunHost(state, "about --plugin " BRINDEL_MODULE_PATH " --offscreen --script FOLDER/about.txt");
}

BENCHMARK(PickToWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(AboutBoxReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
