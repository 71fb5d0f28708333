// brindel_resource_pictures <folder> [scale]
// Writes every bitmap of the module as bitmap_<id>.png and the eyedropper as
// cursor_16100.png (its hot spot marked in a copy, cursor_16100_hotspot.png),
// each pixel enlarged to scale x scale (default 1).
#include "png_writer.h"

#include "resources/ResourceIds.h"
#include "resources/ResourceLookup.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<uint32_t> Enlarged(const BrBitmap& bitmap, int scale) {
    std::vector<uint32_t> out(size_t(bitmap.width) * bitmap.height * scale * scale);
    const size_t outWidth = size_t(bitmap.width) * scale;
    for (size_t y = 0; y < size_t(bitmap.height) * scale; ++y)
        for (size_t x = 0; x < outWidth; ++x)
            out[y * outWidth + x] = bitmap.pixels[(y / scale) * bitmap.width + x / scale];
    return out;
}

bool Write(const std::string& path, const BrBitmap& bitmap, int scale) {
    const bool ok =
        WritePng(path, bitmap.width * scale, bitmap.height * scale, Enlarged(bitmap, scale));
    std::printf("%s %s (%d x %d)\n", ok ? "wrote" : "FAILED", path.c_str(), bitmap.width,
                bitmap.height);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [scale]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int scale = argc > 2 ? std::atoi(argv[2]) : 1;
    if (scale < 1 || scale > 32) {
        std::fprintf(stderr, "scale must be 1..32\n");
        return 2;
    }
    bool ok = true;
    for (int32_t id = 100; id <= 112; ++id) {
        const auto* bitmap =
            static_cast<const BrBitmap*>(BrindelFindResource(BR_RESOURCE_BITMAP, id, nullptr));
        if (bitmap) ok &= Write(folder + "/bitmap_" + std::to_string(id) + ".png", *bitmap, scale);
    }
    const auto* cursor = static_cast<const BrCursor*>(
        BrindelFindResource(BR_RESOURCE_CURSOR, resources::kEyedropperCursorId, nullptr));
    if (cursor) {
        ok &= Write(folder + "/cursor_16100.png", cursor->image, scale);
        std::vector<uint32_t> marked(cursor->image.pixels, cursor->image.pixels + 32 * 32);
        marked[size_t(cursor->hotY) * 32 + size_t(cursor->hotX)] = 0xFFFF00FFu;
        const BrBitmap withSpot{32, 32, marked.data()};
        ok &= Write(folder + "/cursor_16100_hotspot.png", withSpot, scale);
    }
    return ok ? 0 : 1;
}
