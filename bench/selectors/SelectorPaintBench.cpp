// Budgets (median, per repaint of field + slider): RGB and Lab <= 0.03 ms,
// HSB <= 0.15 ms, HVC <= 0.25 ms and at least 5x faster than LittleCMS
// converting the field's 65,536 Lab pixels to sRGB.
#include "colour/HvcRegistry.h"
#include "host/HostMemory.h"
#include "selectors/ChannelTable.h"
#include "selectors/Make_Selector.h"

#include "common/LcmsReference.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 256;
constexpr int kPixels = kSide * kSide;
// The slider bitmap of the picker's 45-pixel-wide slider item.
constexpr int kSliderWidth = 33;

// Selectors are host objects: their blocks come from a basic suite that
// hands out process-heap memory, as the host's does.
const BrBasicSuite kHeapSuite = {
    [](const char*, int32_t, const void** suite) -> BrErr {
        *suite = nullptr;
        return BR_ERR_CANT;
    },
    [](const char*, int32_t) -> BrErr { return BR_NO_ERR; },
    [](size_t size, void** block) -> BrErr {
        *block = std::malloc(size);
        return *block != nullptr ? BR_NO_ERR : BR_ERR_CANT;
    },
    [](void* block) -> BrErr {
        std::free(block);
        return BR_NO_ERR;
    },
};

// The owner a selector needs for painting alone: value sets and the space.
class Bench_Owner : public Selector_Owner {
public:
    void SetCurrentColor(const ColorRecord&, ColorChangeFlags) override {}
    void UpdateControls(int32_t, int32_t) override {}
    void Refresh(FieldGroup, ColorChangeFlags) override {}
    Control_Runner* GetControl(int32_t) override { return nullptr; }
    SelectorValues& ValuesOf(FieldGroup model) override {
        return model == kHsbGroup ? hsb : model == kLabGroup ? lab : model == kHvcGroup ? hvc : rgb;
    }
    const int32_t& HvcSpaceHandle() const override { return space; }
    bool IsWebOnlyChecked() override { return false; }

    // A saturated orange in every model.
    SelectorValues hsb{30, 200, 220, 0}, rgb{220, 140, 40, 0}, lab{170, 150, 190, 0},
        hvc{45, 150, 120, 0};
    int32_t space = CreateHvcSpace();
};

struct Map {
    Map(int width, int height) : bytes(static_cast<size_t>(width) * height * 4) {
        map.version = 1;
        map.bounds = BrRect{0, 0, height, width};
        map.rowBytes = width;
        map.colBytes = 1;
        map.planeBytes = width * height;
        map.baseAddr = bytes.data();
    }
    std::vector<uint8_t> bytes;
    BrPixelMap map{};
};

const char* const kNames[12] = {"HSB H", "HSB S", "HSB B", "RGB R", "RGB G", "RGB B",
                                "Lab L", "Lab a", "Lab b", "HVC H", "HVC V", "HVC C"};

Bench_Owner& TheOwner() {
    static Bench_Owner owner;
    return owner;
}

// One repaint of the field and the slider per iteration, the channel's
// selector first given to `beforeEach`.
template <typename BeforeEach> void Repaint(benchmark::State& state, BeforeEach beforeEach) {
    host::SetCurrentBasicSuite(&kHeapSuite);
    const int32_t radio = static_cast<int32_t>(state.range(0));
    state.SetLabel(kNames[radio - PickerItem::kFirstChannelRadio]);
    const std::unique_ptr<Color_Selector> selector = MakeSelector(radio, TheOwner());
    Map plane(kSide, kSide), slider(kSliderWidth, kSide);
    plane.map.imageMode = slider.map.imageMode = selector->PixelMode();
    for (auto _ : state) {
        beforeEach(*selector);
        selector->RenderPlane(plane.map);
        selector->RenderSlider(slider.map);
        benchmark::DoNotOptimize(plane.bytes.data());
        benchmark::DoNotOptimize(slider.bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (kPixels + kSliderWidth * kSide));
}

void BM_FieldAndSlider(benchmark::State& state) {
    Repaint(state, [](Color_Selector&) {});
}
BENCHMARK(BM_FieldAndSlider)
    ->DenseRange(PickerItem::kFirstChannelRadio, PickerItem::kLastChannelRadio)
    ->Unit(benchmark::kMicrosecond);

// The HVC fields cost what their share of the gamut costs: the same repaint
// with the slider moved one step on every iteration, so the time is the
// mean over every slider value rather than that of one colour.
void BM_HvcFieldAndSliderEverySliderValue(benchmark::State& state) {
    const SelectorValues start = TheOwner().hvc;
    int32_t value = 0;
    Repaint(state, [&value](Color_Selector& selector) {
        selector.SetSliderValue(value);
        value = (value + 1) & 0xFF;
    });
    TheOwner().hvc = start;
}
BENCHMARK(BM_HvcFieldAndSliderEverySliderValue)
    ->DenseRange(PickerItem::kHvcHueRadio, PickerItem::kHvcChromaRadio)
    ->Unit(benchmark::kMicrosecond);

// Reference: LittleCMS, 8-bit Lab (D50) -> 8-bit sRGB for the field's pixels.
void BM_LcmsLabToSrgbField(benchmark::State& state) { RunLcmsLabToSrgb(state, kPixels); }
BENCHMARK(BM_LcmsLabToSrgbField)->Unit(benchmark::kMicrosecond);

// Reference: writing the same bytes (three field planes and three slider
// planes) with memset.
void BM_MemsetFieldAndSlider(benchmark::State& state) {
    Map plane(kSide, kSide), slider(kSliderWidth, kSide);
    uint8_t v = 0;
    for (auto _ : state) {
        std::memset(plane.bytes.data(), ++v, static_cast<size_t>(kPixels) * 3);
        std::memset(slider.bytes.data(), v, static_cast<size_t>(kSliderWidth) * kSide * 3);
        benchmark::DoNotOptimize(plane.bytes.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemsetFieldAndSlider)->Unit(benchmark::kMicrosecond);

} // namespace
