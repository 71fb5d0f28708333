// The Munsell conversions over 65,536 random sRGB colours a batch: 8-bit
// sRGB -> Munsell, Munsell -> sRGB (the notations of those colours), and
// either way with the text printed or read. items/s is colours a second.
#include "munsell/MunsellConversion.h"
#include "munsell/MunsellText.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace munsell;

constexpr int kBatch = 65536;

// The 65,536 colours are drawn once from an mt19937 with the fixed seed 22, so every run and every
// benchmark converts the same batch; the 0xFFFFFF mask keeps 24 bits as 0xRRGGBB.
const std::vector<uint32_t>& Colours() {
    static const std::vector<uint32_t> colours = [] {
        std::mt19937 random(22);
        std::vector<uint32_t> c(kBatch);
        for (uint32_t& rgb : c) rgb = random() & 0xFFFFFF;
        return c;
    }();
    return colours;
}

MunsellColour Of(uint32_t rgb) {
    // Splits 0xRRGGBB into its channels: for 0x1A2B3C, red is 0x1A from the shift by 16, green
    // 0x2B from the shift by 8 and the mask, and blue 0x3C from the low byte.
    return MunsellOf(uint8_t(rgb >> 16), uint8_t(rgb >> 8 & 0xFF), uint8_t(rgb & 0xFF));
}

void BM_SrgbToMunsell(benchmark::State& state) {
    // Model() is called before the timed loop, so that call is not measured.
    Model();
    for (auto _ : state)
        for (uint32_t rgb : Colours()) benchmark::DoNotOptimize(Of(rgb));
    // items/s counts colours, because each iteration converts kBatch of them.
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_SrgbToMunsell)->Unit(benchmark::kMillisecond);

void BM_MunsellToSrgb(benchmark::State& state) {
    std::vector<MunsellColour> notations;
    // The notations are computed before timing, so only the conversion back to sRGB is measured.
    for (uint32_t rgb : Colours()) notations.push_back(Of(rgb));
    for (auto _ : state)
        for (const MunsellColour& m : notations) benchmark::DoNotOptimize(ColourOf(m));
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_MunsellToSrgb)->Unit(benchmark::kMillisecond);

void BM_SrgbToNotationText(benchmark::State& state) {
    std::string out;
    for (auto _ : state) {
        // The string is cleared each iteration so that text from earlier batches does not pile up.
        out.clear();
        for (uint32_t rgb : Colours()) {
            AppendNotation(out, Of(rgb));
            out += '\n';
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_SrgbToNotationText)->Unit(benchmark::kMillisecond);

void BM_NotationTextToSrgb(benchmark::State& state) {
    std::vector<std::string> texts;
    // The texts are printed before timing. The loop dereferences ParseNotation's result without a
    // check, so every printed text has to parse back.
    for (uint32_t rgb : Colours()) texts.push_back(NotationText(Of(rgb)));
    std::string error;
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(ColourOf(*ParseNotation(text, &error)));
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_NotationTextToSrgb)->Unit(benchmark::kMillisecond);

} // namespace
