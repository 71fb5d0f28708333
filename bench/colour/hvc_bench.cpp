// Budgets: building the model <= 3 ms; a 256 x 256 plane of HvcToRgb <= 0.25 ms and at
// least 6x faster than LittleCMS converting 65,536 Lab pixels to sRGB.
#include "colour/HVCSpace.h"
#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"

#include "common/LcmsReference.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 256;
constexpr int kPixels = kSide * kSide;

// The whole build from the built-in table, storage included: the model is
// immutable, so this is what opening the picker pays.
void BM_BuildHvcSpace(benchmark::State& state) {
    for (auto _ : state) {
        auto space = std::make_unique<HVCSpace>();
        benchmark::DoNotOptimize(space.get());
    }
}
BENCHMARK(BM_BuildHvcSpace)->Unit(benchmark::kMillisecond);

// The HVC hue plane a selector paints: value down, chroma across, one hue.
void BM_HvcToRgbPlane(benchmark::State& state) {
    const int32_t handle = CreateHvcSpace();
    const int32_t hue = static_cast<int32_t>(state.range(0));
    std::vector<RgbColor> plane(kPixels);
    for (auto _ : state) {
        RgbColor* out = plane.data();
        for (int value = 0; value < kSide; ++value)
            for (int chroma = 0; chroma < kSide; ++chroma, ++out)
                HvcToRgb(handle, PackColor(hue, 255 - value, chroma), out);
        benchmark::DoNotOptimize(plane.data());
        benchmark::ClobberMemory();
    }
    ReleaseHvcSpace(handle);
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_HvcToRgbPlane)->Arg(23)->Arg(150)->Unit(benchmark::kMicrosecond);

// The value plane: hue across, chroma down, one value.
void BM_HvcToRgbValuePlane(benchmark::State& state) {
    const int32_t handle = CreateHvcSpace();
    std::vector<RgbColor> plane(kPixels);
    for (auto _ : state) {
        RgbColor* out = plane.data();
        for (int chroma = kSide - 1; chroma >= 0; --chroma)
            for (int hue = 0; hue < kSide; ++hue, ++out)
                HvcToRgb(handle, PackColor(hue, 128, chroma), out);
        benchmark::DoNotOptimize(plane.data());
        benchmark::ClobberMemory();
    }
    ReleaseHvcSpace(handle);
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_HvcToRgbValuePlane)->Unit(benchmark::kMicrosecond);

// The chroma plane: hue across, value down, one chroma.
void BM_HvcToRgbChromaPlane(benchmark::State& state) {
    const int32_t handle = CreateHvcSpace();
    std::vector<RgbColor> plane(kPixels);
    for (auto _ : state) {
        RgbColor* out = plane.data();
        for (int value = kSide - 1; value >= 0; --value)
            for (int hue = 0; hue < kSide; ++hue, ++out)
                HvcToRgb(handle, PackColor(hue, value, 60), out);
        benchmark::DoNotOptimize(plane.data());
        benchmark::ClobberMemory();
    }
    ReleaseHvcSpace(handle);
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_HvcToRgbChromaPlane)->Unit(benchmark::kMicrosecond);

// The same chroma plane through the run form, one call per row.
void BM_HvcToRgbRunChromaPlane(benchmark::State& state) {
    const int32_t handle = CreateHvcSpace();
    std::vector<RgbColor> plane(kPixels);
    std::vector<HvcColor> row(kSide);
    for (auto _ : state) {
        for (int value = kSide - 1; value >= 0; --value) {
            for (int hue = 0; hue < kSide; ++hue) row[hue] = PackColor(hue, value, 60);
            HvcToRgbRun(handle, row.data(), plane.data() + (kSide - 1 - value) * kSide, nullptr,
                        kSide);
        }
        benchmark::DoNotOptimize(plane.data());
        benchmark::ClobberMemory();
    }
    ReleaseHvcSpace(handle);
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_HvcToRgbRunChromaPlane)->Unit(benchmark::kMicrosecond);

void BM_RgbToHvcPlane(benchmark::State& state) {
    const int32_t handle = CreateHvcSpace();
    std::vector<HvcColor> plane(kPixels);
    for (auto _ : state) {
        HvcColor* out = plane.data();
        for (int g = 0; g < kSide; ++g)
            for (int r = 0; r < kSide; ++r, ++out) RgbToHvc(handle, PackColor(r, g, 96), out);
        benchmark::DoNotOptimize(plane.data());
        benchmark::ClobberMemory();
    }
    ReleaseHvcSpace(handle);
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_RgbToHvcPlane)->Unit(benchmark::kMicrosecond);

// Reference: LittleCMS, 8-bit Lab (D50) -> 8-bit sRGB, a plane of a and b
// at one lightness, as the host converts Lab planes for display.
void BM_LcmsLabToSrgbPlane(benchmark::State& state) {
    RunLcmsLabToSrgb(state, kPixels);
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_LcmsLabToSrgbPlane)->Unit(benchmark::kMicrosecond);

} // namespace
