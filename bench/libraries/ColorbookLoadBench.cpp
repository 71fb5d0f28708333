// Reading a 2,000-colour book (budget 2 ms), from memory and from a file,
// against copying the same bytes as a reference.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "AcbWriter.h"
#include "BenchBook.h"
#include "libraries/QbColorbook.h"

namespace {

// The serialized bench book is built once, on first use, and every benchmark here shares it, so
// its building never falls inside a timed loop.
const std::vector<uint8_t>& BenchBytes() {
    static const std::vector<uint8_t> bytes = acb::Serialize(BenchBook());
    return bytes;
}

void BM_CopyBookBytes(benchmark::State& state) {
    const auto& bytes = BenchBytes();
    // The copy buffer is sized before the loop, so each iteration times only the memcpy;
    // DoNotOptimize and ClobberMemory keep the copy from being dropped as unused.
    std::vector<uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyBookBytes);

void BM_LoadBook2000FromMemory(benchmark::State& state) {
    const auto& bytes = BenchBytes();
    for (auto _ : state) {
        QbColorbook book;
        // 286 pages: 2,000 colours in pages of 7 is 285 full pages (1,995 colours) and one more
        // page holding the last 5.
        if (!book.LoadFromBytes(bytes.data(), bytes.size(), false) || book.PageCount() != 286)
            state.SkipWithError("the bench book did not load");
        benchmark::DoNotOptimize(book.PageCount());
    }
}
BENCHMARK(BM_LoadBook2000FromMemory)->Unit(benchmark::kMicrosecond);

void BM_LoadBook2000FromFile(benchmark::State& state) {
    const std::string path = "/tmp/brindel_bench_book_2000.acb";
    // The file is written once before the loop, so each iteration times only opening and reading
    // it.
    acb::WriteBytes(BenchBytes(), path);
    for (auto _ : state) {
        QbColorbook book;
        if (!book.Load(path.c_str(), false)) state.SkipWithError("the bench book did not load");
        benchmark::DoNotOptimize(book.PageCount());
    }
}
BENCHMARK(BM_LoadBook2000FromFile)->Unit(benchmark::kMicrosecond);

void BM_LoadBookHeader(benchmark::State& state) {
    const std::string path = "/tmp/brindel_bench_book_2000.acb";
    acb::WriteBytes(BenchBytes(), path);
    for (auto _ : state) {
        QbColorbook book;
        // This loads the same file with the last argument true, where the full loads above pass
        // false.
        benchmark::DoNotOptimize(book.Load(path.c_str(), true));
    }
}
BENCHMARK(BM_LoadBookHeader)->Unit(benchmark::kMicrosecond);

} // namespace
