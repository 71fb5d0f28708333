// The reference the colour paints are measured against: LittleCMS turning
// 8-bit Lab (D50) into 8-bit sRGB, a plane of a and b at one lightness, as
// the host converts Lab planes for display.
#pragma once

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstdint>
#include <vector>

inline void RunLcmsLabToSrgb(benchmark::State& state, int pixels) {
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM xform =
        cmsCreateTransform(lab, TYPE_Lab_8, srgb, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    std::vector<uint8_t> in(pixels * 3), out(pixels * 3);
    for (int i = 0; i < pixels; ++i) {
        in[i * 3] = 140;
        in[i * 3 + 1] = static_cast<uint8_t>(i & 0xFF);
        in[i * 3 + 2] = static_cast<uint8_t>(i >> 8);
    }
    for (auto _ : state) {
        cmsDoTransform(xform, in.data(), out.data(), pixels);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    cmsDeleteTransform(xform);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
}
