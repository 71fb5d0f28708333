// One typed value committed in the real picker, in process: the host's
// dialog manager on the offscreen platform, the plug-in module loaded as the
// host loads it, LittleCMS behind the colour services. The value is typed
// into the red field (outside the clock), then committed as leaving the
// field does: the field reads it, the hub refreshes every other group, the
// warnings, the swatch and both bitmaps, and the host paints the window.
// The reference in the same run is a channel switch, which makes and paints
// both bitmaps and repaints.
#include "hostapp/adm/adm_dialog.h"
#include "hostapp/app/host_session.h"
#include "hostapp/automation/automation.h"
#include "hostapp/colour/colour_engine.h"

#include "brindel/plugin_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace brhost::adm;
namespace automation = brhost::automation;

AdmDialog* gPicker = nullptr;

void Settle() { QCoreApplication::processEvents(); }

void BM_TypedFieldCommitted(benchmark::State& state) {
    const char* values[2] = {"123", "234"};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < 3; ++k) automation::pressKey(gPicker, Qt::Key_Backspace, 1004);
        automation::typeText(gPicker, 1004, values[i++ & 1]);
        Settle();
        state.ResumeTiming();
        automation::commitFocused(gPicker);
        Settle();
    }
}
BENCHMARK(BM_TypedFieldCommitted)->Unit(benchmark::kMicrosecond);

void BM_ChannelSwitchReference(benchmark::State& state) {
    const int32_t radios[2] = {1029, 1030};
    int i = 0;
    for (auto _ : state) {
        automation::click(gPicker, radios[i++ & 1]);
        Settle();
    }
}
BENCHMARK(BM_ChannelSwitchReference)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    char folder[] = "/tmp/brindel-typed-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return 1;
    ::setenv("XDG_CONFIG_HOME", folder, 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    char name[] = "bench_typed_field";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    {
        brhost::HostOptions options;
        options.command = "pick";
        options.plugin = BRINDEL_MODULE_PATH;
        options.offscreen = true;
        options.cmykProfile = brhost::kDefaultCmykProfile;
        std::string error;
        auto session = brhost::HostSession::open(options, &error);
        if (!session) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        automation::onDialogShown([](AdmDialog* dialog) {
            if (automation::dialogName(dialog) != "Brindel") return;
            automation::onDialogShown(nullptr);
            gPicker = dialog;
            automation::click(dialog, 1029); // the HVC hue channel
            Settle();
            benchmark::RunSpecifiedBenchmarks();
            automation::click(dialog, 2);
        });
        BrPickerParams params = session->pickerParams(brhost::HostColour{});
        session->call(BR_SELECTOR_PICK, &params);
    }
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    return 0;
}
