// Displaying a 256 x 256 planar Lab pixel map (65,536 pixels), the colour
// field of the picker, against copying and filling the same bytes, and
// against LittleCMS's optimised 8-bit transform of the same pixels.
#include "BenchEngine.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstring>
#include <vector>

namespace {

constexpr int32_t kSide = 256;
constexpr std::size_t kPixels = kSide * kSide;

// An a-b plane at L 50 %, as the Lab L selector paints it.
const std::vector<uint8_t>& LabPlanes() {
    static const std::vector<uint8_t> planes = [] {
        std::vector<uint8_t> bytes(kPixels * 3);
        for (std::size_t y = 0; y < kSide; ++y)
            for (std::size_t x = 0; x < kSide; ++x) {
                bytes[y * kSide + x] = 128;
                bytes[kPixels + y * kSide + x] = static_cast<uint8_t>(x);
                bytes[2 * kPixels + y * kSide + x] = static_cast<uint8_t>(255 - y);
            }
        return bytes;
    }();
    return planes;
}

BrPixelMap MapOver(const std::vector<uint8_t>& planes, int32_t mode) {
    BrPixelMap map;
    std::memset(&map, 0, sizeof map);
    map.version = 1;
    map.bounds = {0, 0, kSide, kSide};
    map.imageMode = mode;
    map.rowBytes = kSide;
    map.colBytes = 1;
    map.planeBytes = kSide * kSide;
    map.baseAddr = const_cast<uint8_t*>(planes.data());
    return map;
}

// The same 65,536 pixels shown as a Lab map (mode 9, the budgeted case) and
// as an RGB map (mode 3).
void BM_DisplayMap65536(benchmark::State& state) {
    const brhost::ColourEngine& engine = BenchEngine();
    const BrPixelMap map = MapOver(LabPlanes(), static_cast<int32_t>(state.range(0)));
    brhost::RgbImage image;
    for (auto _ : state) {
        if (engine.renderPixelMap(&map, &map.bounds, &image) != BR_NO_ERR)
            state.SkipWithError("display refused");
        benchmark::DoNotOptimize(image.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kPixels));
}
BENCHMARK(BM_DisplayMap65536)->ArgName("mode")->Arg(BR_IMAGE_MODE_LAB)->Arg(BR_IMAGE_MODE_RGB);

// Reference: reading the three planes and writing the packed image, nothing else.
void BM_ReferenceCopyAndFill(benchmark::State& state) {
    const std::vector<uint8_t>& planes = LabPlanes();
    std::vector<uint8_t> copy(planes.size());
    std::vector<uint32_t> image(kPixels);
    for (auto _ : state) {
        std::memcpy(copy.data(), planes.data(), planes.size());
        std::memset(image.data(), 0xFF, image.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(image.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kPixels));
}
BENCHMARK(BM_ReferenceCopyAndFill);

// Reference: LittleCMS converting the same 65,536 planar Lab pixels to sRGB
// with its optimised 8-bit transform.
void BM_ReferenceLittleCmsLabToSrgb(benchmark::State& state) {
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(
        lab, TYPE_Lab_8 | PLANAR_SH(1), srgb, TYPE_BGRA_8, INTENT_RELATIVE_COLORIMETRIC,
        cmsFLAGS_NOCACHE | cmsFLAGS_BLACKPOINTCOMPENSATION);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    const std::vector<uint8_t>& planes = LabPlanes();
    std::vector<uint32_t> image(kPixels);
    for (auto _ : state) {
        cmsDoTransformLineStride(transform, planes.data(), image.data(), kSide, kSide, kSide,
                                 kSide * 4, kPixels, 0);
        benchmark::DoNotOptimize(image.data());
        benchmark::ClobberMemory();
    }
    cmsDeleteTransform(transform);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kPixels));
}
BENCHMARK(BM_ReferenceLittleCmsLabToSrgb);

} // namespace
