// One LoadColor through the colour hub: every field group, the hexadecimal
// field, the three warnings (the CMYK gamut check through the LittleCMS
// colour services), the quick swatch and displays, and both bitmaps painted
// by the current selector. The fake host stands behind the dialogs, so what
// is measured is the plug-in's own share. The reference in the same run is
// the repaint of both bitmaps alone; the channel is the HVC hue (1029), the
// slowest to paint.
#include "FakeHostTest.h"

#include "colour/ConversionContext.h"
#include "colour/HvcRegistry.h"
#include "hostapp/colour/colour_engine.h"
#include "picker/BrindelUI.h"
#include "resources/ResourceIds.h"
#include "picker/ColorPlaneSelector.h"
#include "resources/PickerItems.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Picker {
    Picker() {
        fake::Reset();
        host::SetCurrentBasicSuite(fake::BasicSuite());
        std::string error;
        engine = brhost::ColourEngine::open(brhost::kDefaultCmykProfile, &error);
        if (!engine) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        brhost::installColourEngine(engine.get());
        hvc = CreateHvcSpace();
        SetConversionContext(brhost::colourServices, &hvc);
        params = fake::PickerParams(BR_SPACE_RGB, 0, 0, 0);
        params.colourServices = brhost::colourServices;
        state = new PickerColorState(&params);
        window = new BrindelUI(state, "Brindel", resources::kPickerDialogId);
        hub = window->Hub();
        if (hub == nullptr) std::exit(1);
        hub->SelectChannel(PickerItem::kHvcHueRadio);
    }
    std::unique_ptr<brhost::ColourEngine> engine;
    int32_t hvc = -1;
    BrPickerParams params{};
    PickerColorState* state = nullptr;
    BrindelUI* window = nullptr;
    ColorPlaneSelector* hub = nullptr;
};

Picker& picker() {
    static Picker p;
    return p;
}

// Two colours far apart (the second outside the CMYK gamut), so every
// value set, field and both bitmaps change at each load.
const ColorRecord kColours[2] = {ColorRecord(kRGBSpace, 200, 120, 40),
                                 ColorRecord(kRGBSpace, 20, 60, 250)};

void BM_LoadColorThroughTheHub(benchmark::State& state) {
    ColorPlaneSelector& hub = *picker().hub;
    int i = 0;
    for (auto _ : state)
        hub.LoadColor(kColours[i++ & 1], ColorChangeFlags::None());
}
BENCHMARK(BM_LoadColorThroughTheHub)->Unit(benchmark::kMicrosecond);

void BM_BothBitmapsAlone(benchmark::State& state) {
    ColorPlaneSelector& hub = *picker().hub;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        hub.LoadColor(kColours[i++ & 1], ColorChangeFlags::None());
        state.ResumeTiming();
        hub.RedrawSelectorViews();
    }
}
BENCHMARK(BM_BothBitmapsAlone)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
