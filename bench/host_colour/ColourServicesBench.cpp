// One colour-services conversion, as the plug-in asks for it on every
// colour change (several per refresh), from sRGB to each other space.
#include "BenchEngine.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void BM_ColourServicesConvert(benchmark::State& state) {
    const brhost::ColourEngine& engine = BenchEngine();
    const auto to = static_cast<int16_t>(state.range(0));
    BrColourServicesInfo info;
    std::memset(&info, 0, sizeof info);
    info.size = sizeof info;
    info.selector = BR_COLOUR_SERVICES_CONVERT;
    int16_t step = 0;
    for (auto _ : state) {
        info.sourceSpace = BR_SPACE_RGB;
        info.resultSpace = to;
        info.components[0] = static_cast<int16_t>(step & 255);
        info.components[1] = 128;
        info.components[2] = static_cast<int16_t>(255 - (step & 255));
        info.components[3] = 0;
        ++step;
        if (engine.convert(&info) != BR_NO_ERR) state.SkipWithError("conversion refused");
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(BM_ColourServicesConvert)
    ->ArgName("to")
    ->Arg(BR_SPACE_HSB)
    ->Arg(BR_SPACE_CMYK)
    ->Arg(BR_SPACE_LAB);

} // namespace
