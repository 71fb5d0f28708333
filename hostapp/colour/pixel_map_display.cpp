/*
 * Turns a planar RGB or Lab pixel map into packed opaque pixels. The map and rectangle are checked
 * first. The rectangle is then walked row by row with the map's row, column and plane strides. RGB
 * bytes are packed directly; Lab goes through the LabDisplayTable, built on first use and cached
 * in the engine.
 */
#include "hostapp/colour/colour_engine.h"

#include <memory>
#include <new>

namespace brhost {

namespace {

// Far more than any map the plug-in paints (256 x 256); keeps a corrupt
// rectangle from asking for gigabytes.
constexpr int64_t kMaxPixels = int64_t{1} << 26;

constexpr uint32_t kOpaque = 0xFF000000u;

// Strides must be non-negative; planes may interleave (column bytes 3,
// plane bytes 1) as well as follow each other.
bool validMap(const BrPixelMap& map, const BrRect& rect) {
    const BrRect& b = map.bounds;
    if (map.baseAddr == nullptr) return false;
    if (map.imageMode != BR_IMAGE_MODE_RGB && map.imageMode != BR_IMAGE_MODE_LAB) return false;
    if (b.right < b.left || b.bottom < b.top) return false;
    // Column and row strides must be at least 1; a plane stride of 0 is allowed.
    if (map.colBytes < 1 || map.rowBytes < 1 || map.planeBytes < 0) return false;
    if (rect.right < rect.left || rect.bottom < rect.top) return false;
    // The rectangle is half-open (width = right - left), so right may equal bounds.right.
    if (rect.left < b.left || rect.top < b.top || rect.right > b.right || rect.bottom > b.bottom)
        return false;
    // The 64-bit product keeps a 65536 x 65536 rectangle from overflowing; its 2^32 pixels exceed
    // kMaxPixels and are refused.
    const int64_t pixels = (int64_t{rect.right} - rect.left) * (int64_t{rect.bottom} - rect.top);
    return pixels <= kMaxPixels;
}

} // namespace

const LabDisplayTable* ColourEngine::labDisplay() const {
    if (!fLabDisplay) {
        auto table = std::make_unique<LabDisplayTable>();
        // A failed build is not cached, so the next Lab map tries again.
        if (!table->build(fSrgb.get())) return nullptr;
        fLabDisplay = std::move(table);
    }
    return fLabDisplay.get();
}

BrErr ColourEngine::renderPixelMap(const BrPixelMap* map, const BrRect* srcRect,
                                   RgbImage* out) const {
    // out is reset before any other check, so every later refusal leaves it empty.
    if (out == nullptr) return BR_ERR_BAD_PARAMETER;
    *out = RgbImage{};
    if (map == nullptr || srcRect == nullptr || !validMap(*map, *srcRect))
        return BR_ERR_BAD_PARAMETER;
    const bool lab = map->imageMode == BR_IMAGE_MODE_LAB;
    const LabDisplayTable* labTable = nullptr;
    if (lab) {
        // Building the table allocates it, so the bad_alloc from make_unique is answered as
        // BR_ERR_NO_MEMORY.
        try {
            labTable = labDisplay();
        } catch (const std::bad_alloc&) {
            return BR_ERR_NO_MEMORY;
        }
        if (labTable == nullptr) return BR_ERR_CANT;
    }

    const int32_t width = srcRect->right - srcRect->left;
    const int32_t height = srcRect->bottom - srcRect->top;
    const std::size_t rowBytes = static_cast<std::size_t>(map->rowBytes);
    const std::size_t colBytes = static_cast<std::size_t>(map->colBytes);
    const std::size_t planeBytes = static_cast<std::size_t>(map->planeBytes);
    // Both offsets are non-negative because validMap keeps the rectangle inside the bounds. With
    // bounds top 10, rect top 12 and rowBytes 256, origin starts 512 bytes in.
    const auto* origin =
        static_cast<const uint8_t*>(map->baseAddr) +
        static_cast<std::size_t>(int64_t{srcRect->top} - map->bounds.top) * rowBytes +
        static_cast<std::size_t>(int64_t{srcRect->left} - map->bounds.left) * colBytes;
    try {
        // The allocation may throw. clear() keeps the failure reply consistent with the other
        // refusals.
        out->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    } catch (const std::bad_alloc&) {
        out->pixels.clear();
        return BR_ERR_NO_MEMORY;
    }
    // The size is set only after the buffer exists, so out never claims pixels it lacks.
    out->width = width;
    out->height = height;

    uint32_t* dst = out->pixels.data();
    for (int32_t y = 0; y < height; ++y) {
        // Each row restarts from origin; the second and third planes sit planeBytes after the
        // first, whether interleaved (planeBytes 1) or separate.
        const uint8_t* p0 = origin + static_cast<std::size_t>(y) * rowBytes;
        const uint8_t* p1 = p0 + planeBytes;
        const uint8_t* p2 = p1 + planeBytes;
        if (lab) {
            for (int32_t x = 0; x < width; ++x, p0 += colBytes, p1 += colBytes, p2 += colBytes)
                *dst++ = labTable->toPixel(*p0, *p1, *p2);
        } else {
            for (int32_t x = 0; x < width; ++x, p0 += colBytes, p1 += colBytes, p2 += colBytes)
                *dst++ = kOpaque | uint32_t{*p0} << 16 | uint32_t{*p1} << 8 | *p2;
        }
    }
    return BR_NO_ERR;
}

} // namespace brhost
