// brindel_resource_pictures <folder> [scale]
// Writes every bitmap of the module as bitmap_<id>.png and the eyedropper as
// cursor_16100.png (its hot spot marked in a copy, cursor_16100_hotspot.png),
// each pixel enlarged to scale x scale (default 1), and each dialog template
// as a layout sketch, dialog_<id>.png: items outlined in a colour per kind,
// pictures showing their bitmaps, at the host's 3/2 x 7/4 pixels per unit.

#include "resources/ResourceIds.h"
#include "resources/ResourceLookup.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Nearest-neighbour enlargement: each output pixel takes the source pixel at its coordinates
// divided by scale, so a 16 x 16 bitmap at scale 3 becomes 48 x 48, in blocks of 3 x 3.
std::vector<uint32_t> Enlarged(const BrBitmap& bitmap, int scale) {
    std::vector<uint32_t> out(size_t(bitmap.width) * bitmap.height * scale * scale);
    const size_t outWidth = size_t(bitmap.width) * scale;
    for (size_t y = 0; y < size_t(bitmap.height) * scale; ++y)
        for (size_t x = 0; x < outWidth; ++x)
            out[y * outWidth + x] = bitmap.pixels[(y / scale) * bitmap.width + x / scale];
    return out;
}

// Outline colours as 0xAARRGGBB. Both button kinds share one colour, both edit kinds share
// another, and every other kind, pictures included, gets the default.
uint32_t KindColour(int32_t kind) {
    switch (kind) {
    case BR_ITEM_PUSH_BUTTON:
    case BR_ITEM_DEFAULT_BUTTON: return 0xFF3060C0u;
    case BR_ITEM_STATIC_TEXT: return 0xFF808080u;
    case BR_ITEM_USER: return 0xFFC04040u;
    case BR_ITEM_FRAME: return 0xFFB0B0B0u;
    case BR_ITEM_TEXT_EDIT:
    case BR_ITEM_NUMBER_EDIT: return 0xFF30A030u;
    default: return 0xFFC08020u;
    }
}

// The dialog as the host would size it, at least as tall as its lowest item.
BrBitmap SketchDialog(const BrDialogTemplate& dialog, std::vector<uint32_t>& pixels) {
    // Dialog units become pixels at 3/2 across and 7/4 down, rounded down by integer division:
    // width 100 and height 40 give 150 x 70.
    int width = dialog.width * 3 / 2, height = dialog.height * 7 / 4;
    for (int32_t i = 0; i < dialog.itemCount; ++i) {
        const BrDialogItemTemplate& item = dialog.items[i];
        width = std::max(width, (item.x + item.width) * 3 / 2);
        height = std::max(height, (item.y + item.height) * 7 / 4);
    }
    // Every pixel starts light grey. pixels is the caller's buffer and holds the image that the
    // returned bitmap points into, so it must outlive that bitmap.
    pixels.assign(size_t(width) * size_t(height), 0xFFF0F0F0u);
    // set drops writes outside the canvas, so an item that reaches past it is clipped rather than
    // written out of range.
    auto set = [&](int x, int y, uint32_t colour) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = colour;
    };
    // A black row marks the dialog's own bottom edge, which lies above the canvas bottom when an
    // item reaches lower.
    for (int x = 0; x < width; ++x) set(x, dialog.height * 7 / 4 - 1, 0xFF000000u);
    for (int32_t i = 0; i < dialog.itemCount; ++i) {
        const BrDialogItemTemplate& item = dialog.items[i];
        const int left = item.x * 3 / 2, top = item.y * 7 / 4;
        const int right = (item.x + item.width) * 3 / 2, bottom = (item.y + item.height) * 7 / 4;
        // Only picture items look up a bitmap; a missing resource leaves nullptr, and only the
        // outline is drawn.
        const auto* bitmap = item.kind == BR_ITEM_PICTURE
                                 ? static_cast<const BrBitmap*>(BrindelFindResource(
                                       BR_RESOURCE_BITMAP, item.resourceId, nullptr))
                                 : nullptr;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                // The outline takes the item's outermost pixels. The bitmap fills the inside from
                // the item's top-left corner, clipped to both the item and the bitmap, and pixels
                // with alpha 0 are skipped so the background shows through.
                const bool edge = x == left || y == top || x == right - 1 || y == bottom - 1;
                if (edge) {
                    set(x, y, KindColour(item.kind));
                } else if (bitmap && x - left < bitmap->width && y - top < bitmap->height) {
                    const uint32_t p = bitmap->pixels[(y - top) * bitmap->width + (x - left)];
                    if (p >> 24) set(x, y, p);
                }
            }
    }
    return BrBitmap{width, height, pixels.data()};
}

// pixels: width x height, rows top to bottom, 0xAARRGGBB, the layout of
// QImage's ARGB32 format.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
    // ARGB32 holds each pixel as one 32-bit 0xAARRGGBB value, so the vector is used as it is, with
    // a row stride of 4 width bytes.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4,
                       QImage::Format_ARGB32);
    return image.save(QString::fromStdString(path), "PNG");
}

bool Write(const std::string& path, const BrBitmap& bitmap, int scale) {
    // The file holds the enlarged image, but the printed size is the bitmap's own, before scaling.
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
    // atoi gives 0 for text that is not a number, and the range check then refuses it.
    const int scale = argc > 2 ? std::atoi(argv[2]) : 1;
    if (scale < 1 || scale > 32) {
        std::fprintf(stderr, "scale must be 1..32\n");
        return 2;
    }
    bool ok = true;
    // Ids 100 to 112 are tried in turn; an id with no bitmap is skipped without counting as a
    // failure.
    for (int32_t id = 100; id <= 112; ++id) {
        const auto* bitmap =
            static_cast<const BrBitmap*>(BrindelFindResource(BR_RESOURCE_BITMAP, id, nullptr));
        if (bitmap) ok &= Write(folder + "/bitmap_" + std::to_string(id) + ".png", *bitmap, scale);
    }
    const auto* cursor = static_cast<const BrCursor*>(
        BrindelFindResource(BR_RESOURCE_CURSOR, resources::kEyedropperCursorId, nullptr));
    if (cursor) {
        ok &= Write(folder + "/cursor_16100.png", cursor->image, scale);
        // The hot-spot copy takes 32 x 32 pixels from the cursor image and paints the hot spot
        // magenta.
        std::vector<uint32_t> marked(cursor->image.pixels, cursor->image.pixels + 32 * 32);
        marked[size_t(cursor->hotY) * 32 + size_t(cursor->hotX)] = 0xFFFF00FFu;
        const BrBitmap withSpot{32, 32, marked.data()};
        ok &= Write(folder + "/cursor_16100_hotspot.png", withSpot, scale);
    }
    // Every id from the picker dialog's to the about dialog's is tried, and gaps are skipped.
    // Sketches are written at scale 1, because the unit conversion already enlarges them.
    for (int32_t id = resources::kPickerDialogId; id <= resources::kAboutDialogId; ++id) {
        const auto* dialog = static_cast<const BrDialogTemplate*>(
            BrindelFindResource(BR_RESOURCE_DIALOG, id, nullptr));
        if (!dialog) continue;
        std::vector<uint32_t> pixels;
        // pixels is declared inside the loop, so it lives until Write has used the sketch that
        // points into it.
        const BrBitmap sketch = SketchDialog(*dialog, pixels);
        ok &= Write(folder + "/dialog_" + std::to_string(id) + ".png", sketch, 1);
    }
    // Exits with 1 if any write failed; bad arguments already returned 2.
    return ok ? 0 : 1;
}
