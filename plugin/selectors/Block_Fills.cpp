/*
 * Paints one channel plane of a bitmap with a fixed byte pattern. The two ramps and the split fill
 * walk the plane row by row through EachRow, and the uniform fill writes the whole range at once.
 * Any snapping goes through WebSafeByte from the selector code.
 */
#include "selectors/Block_Fills.h"

#include "selectors/Color_Selector.h"

#include <algorithm>
#include <cstring>

namespace {

uint8_t Shown(uint8_t v, bool webSafe) { return webSafe ? WebSafeByte(v) : v; }

// Calls fill(row start, row length, row index) for each row of the plane; a
// last row cut short by end gets what is left.
template <typename Fill> void EachRow(uint8_t* begin, uint8_t* end, int32_t rowBytes, Fill fill) {
    // A null, empty or reversed range, or a row width of zero or less, paints nothing.
    if (begin == nullptr || end <= begin || rowBytes <= 0) return;
    int32_t row = 0;
    // Each step is min(rowBytes, bytes left): 700 bytes with rowBytes 256 give rows of 256, 256
    // and 188.
    for (uint8_t* p = begin; p < end; p += std::min<std::ptrdiff_t>(rowBytes, end - p), ++row)
        fill(p, static_cast<int32_t>(std::min<std::ptrdiff_t>(rowBytes, end - p)), row);
}

} // namespace

void RampDown(uint8_t* begin, uint8_t* end, int32_t rowBytes, bool webSafe) {
    EachRow(begin, end, rowBytes, [&](uint8_t* p, int32_t length, int32_t row) {
        // The row index wraps as a byte: row 256 gives 255 - 256 = -1, which becomes 255 again.
        std::memset(p, Shown(static_cast<uint8_t>(255 - row), webSafe),
                    static_cast<size_t>(length));
    });
}

void RampAcross(uint8_t* begin, uint8_t* end, int32_t rowBytes, bool webSafe) {
    // One turn of the byte counter, copied along every row.
    uint8_t turn[256];
    for (int32_t c = 0; c < 256; ++c) turn[c] = Shown(static_cast<uint8_t>(c), webSafe);
    EachRow(begin, end, rowBytes, [&](uint8_t* p, int32_t length, int32_t) {
        // The 256-byte turn is copied in chunks, so a 600-byte row gets 256, 256 and then 88
        // bytes, and the counter restarts at each chunk.
        for (int32_t c = 0; c < length; c += 256)
            std::memcpy(p + c, turn, static_cast<size_t>(std::min(256, length - c)));
    });
}

void UniformFill(uint8_t* begin, uint8_t* end, int32_t rowBytes, int32_t v, bool webSafe) {
    if (begin == nullptr || end <= begin || rowBytes <= 0) return;
    std::memset(begin, Shown(static_cast<uint8_t>(v), webSafe), static_cast<size_t>(end - begin));
}

void SplitFill(uint8_t* begin, uint8_t* end, int32_t rowBytes, uint8_t k, int32_t v) {
    // The split comes from the full row width, so a short last row may be all k: with rowBytes 10,
    // left is 5 and a 3-byte last row takes k throughout.
    const int32_t left = rowBytes / 2;
    EachRow(begin, end, rowBytes, [&](uint8_t* p, int32_t length, int32_t) {
        const int32_t split = std::min(left, length);
        std::memset(p, k, static_cast<size_t>(split));
        std::memset(p + split, static_cast<uint8_t>(v), static_cast<size_t>(length - split));
    });
}
