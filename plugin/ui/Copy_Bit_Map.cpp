#include "ui/Copy_Bit_Map.h"

#include "host/AdmSuiteTable.h"
#include "host/HostErrors.h"
#include "platform/WindowServices.h"

Copy_Bit_Map::Copy_Bit_Map(BrDisplayPixelsProc displayPixels)
    : fDisplayPixels(displayPixels), fMap{} {
    if (displayPixels == nullptr) ThrowBadControlSetup();
    fMap.version = 1;
    fMap.colBytes = 1;
}

BrErr Copy_Bit_Map::DrawImage(BrADMItemRef item) const {
    if (item == nullptr) return BR_ERR_BAD_PARAMETER;
    platform::WindowContext context(adm::Item().getWindow(item));
    if (context.Get() == nullptr) return BR_ERR_CANT;
    return fDisplayPixels(&fMap, &fMap.bounds, kDestinationRow, kDestinationColumn, context.Get());
}
