/*
 * Holds a host pixel map and draws it through the display-pixels callback. The three DrawImage
 * overloads narrow from item to device context, and each returns an error instead of calling back
 * when a step is missing.
 */
#include "ui/Copy_Bit_Map.h"

#include "host/AdmSuiteTable.h"
#include "host/HostErrors.h"
#include "host/HostMemory.h"
#include "platform/WindowServices.h"

#include <cstddef>
#include <cstring>

namespace {
constexpr int32_t kBufferPlanes = 4;
}

Copy_Bit_Map::Copy_Bit_Map(BrDisplayPixelsProc displayPixels)
    : fDisplayPixels(displayPixels), fMap{} {
    if (displayPixels == nullptr) ThrowBadControlSetup();
    fMap.version = 1;
    fMap.colBytes = 1;
}

Copy_Bit_Map::~Copy_Bit_Map() { host::FreeBlock(fOwnedPixels); }

// For 256 x 256 this is 65536 bytes per plane and 262144 in all, zeroed. The new block is
// allocated before the old one is freed, so a refused allocation leaves the map unchanged.
void Copy_Bit_Map::MakePixels(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) ThrowBadControlSetup();
    const std::size_t planeBytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    void* pixels = host::AllocateBlock(planeBytes * kBufferPlanes);
    std::memset(pixels, 0, planeBytes * kBufferPlanes);
    host::FreeBlock(fOwnedPixels);
    fOwnedPixels = pixels;
    fMap.bounds = BrRect{0, 0, height, width};
    fMap.rowBytes = width;
    fMap.colBytes = 1;
    fMap.planeBytes = width * height;
    fMap.baseAddr = pixels;
}

BrErr Copy_Bit_Map::DrawImage(BrADMItemRef item) const {
    return DrawImage(item, kDestinationRow, kDestinationColumn);
}

BrErr Copy_Bit_Map::DrawImage(BrADMItemRef item, int32_t row, int32_t column) const {
    if (item == nullptr) return BR_ERR_BAD_PARAMETER;
    platform::WindowContext context(adm::Item().getWindow(item));
    return DrawImage(context.Get(), row, column);
}

BrErr Copy_Bit_Map::DrawImage(BrDeviceContext context, int32_t row, int32_t column) const {
    // The callback is never given a null context.
    if (context == nullptr) return BR_ERR_CANT;
    return fDisplayPixels(&fMap, &fMap.bounds, row, column, context);
}
