// One drag step in the colour field of the real picker, for each of the
// twelve channels: the mouse event reaches the plug-in's track procedure,
// which commits the colour and refreshes (repainting both bitmaps up to
// three times), then asks the host to redraw now, and the host displays
// both bitmaps. Budget: <= 1.5 ms for the slowest channel. Reported beside
// the host's bare display of two maps of the same sizes and mode (their
// conversion into the picture it shows).
#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/item_widget.h"
#include "hostapp/app/host_options.h"
#include "hostapp/app/host_session.h"
#include "hostapp/automation/automation.h"
#include "hostapp/colour/colour_engine.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

namespace automation = brhost::automation;

constexpr int kColorField = 1037;
constexpr int kFirstRadio = 1020;
const char* const kNames[12] = {"HSB H", "HSB S", "HSB B", "RGB R", "RGB G", "RGB B",
                                "Lab L", "Lab a", "Lab b", "HVC H", "HVC V", "HVC C"};

struct Host {
    Host() {
        static int argc = 1;
        static char name[] = "picker_drag_bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The picker stores its settings: keep them out of the user's folder.
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
        app = std::make_unique<QApplication>(argc, argv);
        std::string why;
        auto options = brhost::parseHostOptions(
            "pick", {"--plugin", BRINDEL_MODULE_PATH, "--offscreen", "--rgb", "200,50,10"}, &why);
        if (!options) std::abort();
        session = brhost::HostSession::open(*options, &why);
        if (!session) std::abort();
        colour = options->colour;
    }
    QTemporaryDir settings;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<brhost::HostSession> session;
    brhost::HostColour colour;
};

Host& TheHost() {
    static Host host;
    return host;
}

void Move(QWidget* field, QPoint at, QEvent::Type type, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, at, field->mapToGlobal(at), button, buttons, {});
    QApplication::sendEvent(field, &event);
}

// Runs one pick with the channel chosen; body runs while the window is up.
void WithPicker(int32_t radio, const std::function<void(brhost::adm::AdmDialog*)>& body) {
    Host& host = TheHost();
    automation::onDialogShown([&](brhost::adm::AdmDialog* dialog) {
        automation::onDialogShown(nullptr);
        automation::click(dialog, radio);
        body(dialog);
        automation::click(dialog, 1);
    });
    BrPickerParams params = host.session->pickerParams(host.colour);
    host.session->call(BR_SELECTOR_PICK, &params);
}

void BM_PickerDragStep(benchmark::State& state) {
    const int32_t radio = static_cast<int32_t>(state.range(0));
    state.SetLabel(kNames[radio - kFirstRadio]);
    WithPicker(radio, [&](brhost::adm::AdmDialog* dialog) {
        QWidget* field = dialog->item(kColorField);
        Move(field, QPoint(100, 100), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        int x = 3;
        for (auto _ : state) {
            x = x >= 250 ? 3 : x + 1;
            // A diagonal walk changes both field channels on every step.
            Move(field, QPoint(x, 258 - x), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
        }
        Move(field, QPoint(x, 258 - x), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    });
}
BENCHMARK(BM_PickerDragStep)->DenseRange(1020, 1031)->Unit(benchmark::kMillisecond);

// Reference: the host alone turning a 256 x 256 field map and a 33 x 256
// slider map (mode 3 RGB, or 9 Lab) into the picture it shows.
void BM_HostDisplaysTwoMaps(benchmark::State& state) {
    const int32_t mode = static_cast<int32_t>(state.range(0));
    state.SetLabel(mode == BR_IMAGE_MODE_LAB ? "Lab" : "RGB");
    std::string error;
    auto engine = brhost::ColourEngine::open(brhost::kDefaultCmykProfile, &error);
    if (!engine) return state.SkipWithError(error.c_str());
    std::vector<uint8_t> field(256 * 256 * 4), slider(33 * 256 * 4);
    for (size_t i = 0; i < field.size(); ++i) field[i] = static_cast<uint8_t>(i * 7);
    for (size_t i = 0; i < slider.size(); ++i) slider[i] = static_cast<uint8_t>(i * 5);
    auto mapOf = [mode](std::vector<uint8_t>& bytes, int width) {
        BrPixelMap map{};
        map.version = 1;
        map.bounds = BrRect{0, 0, 256, width};
        map.imageMode = mode;
        map.rowBytes = width;
        map.colBytes = 1;
        map.planeBytes = width * 256;
        map.baseAddr = bytes.data();
        return map;
    };
    const BrPixelMap fieldMap = mapOf(field, 256), sliderMap = mapOf(slider, 33);
    brhost::RgbImage image;
    for (auto _ : state) {
        engine->renderPixelMap(&fieldMap, &fieldMap.bounds, &image);
        benchmark::DoNotOptimize(image.pixels.data());
        engine->renderPixelMap(&sliderMap, &sliderMap.bounds, &image);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}
BENCHMARK(BM_HostDisplaysTwoMaps)
    ->Arg(BR_IMAGE_MODE_RGB)
    ->Arg(BR_IMAGE_MODE_LAB)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
