// Each bitmap lives in static storage of its own size and is painted once,
// the first time anybody asks for it; no allocation, nothing to fail.
#include "resources/Bitmaps.h"

#include "resources/Pictures.h"
#include "resources/ResourceIds.h"

#include <array>

namespace resources {
namespace {

using Painter = void (*)(Canvas&);

// Each distinct Width, Height and Paint triple instantiates its own function, with its own static
// pixel array and BrBitmap. The lambda runs once under C++ thread-safe static initialisation, and
// every later call answers the same pointer.
template <int Width, int Height, Painter Paint> const BrBitmap* Painted() {
    // Static storage starts zeroed, so any pixel the painter leaves alone stays 0.
    static std::array<uint32_t, size_t(Width) * Height> pixels;
    static const BrBitmap bitmap = [] {
        Canvas canvas(pixels.data(), Width, Height);
        Paint(canvas);
        return BrBitmap{Width, Height, pixels.data()};
    }();
    return &bitmap;
}

// Adapts the two-argument PaintSortIcon to the one-argument Painter signature. Each order
// therefore gets its own painter address, and with it its own bitmap.
template <int Order> void PaintOrder(Canvas& canvas) { PaintSortIcon(canvas, Order); }

template <int Order> const BrBitmap* SortIcon() {
    return Painted<kSortIconSize, kSortIconSize, &PaintOrder<Order>>();
}

} // namespace

const BrBitmap* FindBitmap(int32_t id) {
    switch (id) {
    case kLogoBitmapId: return Painted<kLogoWidth, kLogoHeight, &PaintLogo>();
    case kHvcWarningBitmapId:
        return Painted<kWarningIconSize, kWarningIconSize, &PaintHvcWarningIcon>();
    case kWebWarningBitmapId:
        return Painted<kWarningIconSize, kWarningIconSize, &PaintWebWarningIcon>();
    case kGamutWarningBitmapId:
        return Painted<kWarningIconSize, kWarningIconSize, &PaintGamutWarningIcon>();
    case kAboutPictureBitmapId:
        return Painted<kAboutPictureWidth, kAboutPictureHeight, &PaintAboutPicture>();
    // Six consecutive ids cover orders 0 to 5. Any id past the sixth falls to default and answers
    // null.
    case kFirstSortIconBitmapId + 0: return SortIcon<0>();
    case kFirstSortIconBitmapId + 1: return SortIcon<1>();
    case kFirstSortIconBitmapId + 2: return SortIcon<2>();
    case kFirstSortIconBitmapId + 3: return SortIcon<3>();
    case kFirstSortIconBitmapId + 4: return SortIcon<4>();
    case kFirstSortIconBitmapId + 5: return SortIcon<5>();
    case kHelpIconBitmapId: return Painted<kHelpIconSize, kHelpIconSize, &PaintHelpIcon>();
    default: return nullptr;
    }
}

const BrCursor* FindCursor(int32_t id) {
    if (id != kEyedropperCursorId) return nullptr;
    // Built once on the first request for the cursor id. It copies the painted bitmap's
    // description, while the pixels stay in Painted's static array.
    static const BrCursor cursor{*Painted<kCursorSize, kCursorSize, &PaintEyedropper>(),
                                 kEyedropperHotX, kEyedropperHotY};
    return &cursor;
}

} // namespace resources
