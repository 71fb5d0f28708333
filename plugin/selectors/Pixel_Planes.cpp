/*
 * Validates a pixel map and gives pointers to its three channel planes, each planeBytes after the
 * previous one.
 */
#include "selectors/Pixel_Planes.h"

#include <cstddef>

std::optional<Pixel_Planes> PlanesOf(const BrPixelMap& map) {
    const int32_t rows = map.bounds.bottom - map.bounds.top;
    const int32_t width = map.bounds.right - map.bounds.left;
    if (map.baseAddr == nullptr || rows <= 0 || width <= 0 || map.rowBytes < width ||
        map.colBytes != 1)
        return std::nullopt;
    // Computed in 64 bits so rows times rowBytes cannot overflow. For example, 256 rows of 256
    // bytes need planeBytes of at least 65536 so the planes do not overlap.
    const int64_t planeSpan = static_cast<int64_t>(rows) * map.rowBytes;
    if (map.planeBytes < planeSpan) return std::nullopt;
    auto* base = static_cast<uint8_t*>(map.baseAddr);
    const std::ptrdiff_t step = map.planeBytes;
    return Pixel_Planes{{base, base + step, base + 2 * step}, rows, width, map.rowBytes};
}
