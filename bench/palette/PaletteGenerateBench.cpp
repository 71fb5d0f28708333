// Palette generation at depth 0 and 100 for each mode (budget at depth 100:
// Range 5 ms, Auto-Range 20 ms), in the order that visits the most
// candidates through the per-candidate gamut rule (CHV) and in HVC.
#include <benchmark/benchmark.h>

#include "colour/HvcRegistry.h"
#include "palette/PaletteGenerator.h"

namespace {

int32_t Space() {
    static const int32_t space = CreateHvcSpace();
    return space;
}

void BM_GeneratePalette(benchmark::State& state) {
    Palette_Settings settings;
    settings.mode = static_cast<Palette_Mode>(state.range(0));
    settings.depth = static_cast<int32_t>(state.range(1));
    settings.proportion = 2.0;
    const HvcColor first = PackColor(30, 128, 60), second = PackColor(170, 200, 40);
    const Palette_Spec paletteSpec =
        MakePaletteSpec(settings, first, settings.mode == Proportional ? second : first);
    const int32_t space = Space();
    size_t entries = 0;
    for (auto _ : state) {
        const auto palette =
            GeneratePalette(paletteSpec, space, static_cast<int32_t>(state.range(2)));
        entries = palette.size();
        benchmark::DoNotOptimize(palette.data());
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_GeneratePalette)
    ->ArgNames({"mode", "depth", "order"})
    ->ArgsProduct({{Range, AutoRange, Proportional}, {0, 100}, {HVC, CHV}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
