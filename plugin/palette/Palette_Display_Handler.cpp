/*
 * Keeps the generator settings of the last palette so the grid can rebuild its list, swaps new
 * lists in, sizes the scroll bar to them and writes the list to a swatch file. SetPaletteSpec and
 * RegeneratePalette both end in ReplacePalette, which flags the next Draw to clear the item before
 * the base class paints the cells.
 */
#include "palette/Palette_Display_Handler.h"

#include "colour/ConversionContext.h"
#include "host/AdmSuiteTable.h"
#include "palette/PaletteFile.h"
#include "palette/PaletteGenerator.h"
#include "resources/PickerItems.h"
#include "ui/Dialog_Runner.h"

#include <cstdio>
#include <cstring>

Palette_Display_Handler::Palette_Display_Handler(Dialog_Runner* window, int32_t itemId)
    : Palette_Display_Base(window, itemId) {}

Palette_Display_Handler::~Palette_Display_Handler() = default;

void Palette_Display_Handler::Draw(BrADMDrawerRef drawer) {
    // The clear happens once per replacement; resetting the flag lets later paints draw straight
    // over the existing cells.
    if (fErase) {
        adm::Drawer().clear(drawer);
        fErase = false;
    }
    Palette_Display_Base::Draw(drawer);
}

void Palette_Display_Handler::SetPaletteSpec(const Palette_Spec& paletteSpec, int32_t order) {
    fSpec = paletteSpec;
    RegeneratePalette(order);
}

void Palette_Display_Handler::RegeneratePalette(int32_t order) {
    if (!fSpec || Dialog_Runner::FromItem(fItem) == nullptr) return;
    // The new list replaces the old one only once it is complete.
    ReplacePalette(GeneratePalette(*fSpec, CurrentHvcHandle(), order));
}

void Palette_Display_Handler::ReplacePalette(std::vector<HvcColor> list) {
    // After the swap the old list sits in the parameter and is destroyed on return.
    fPalette.swap(list);
    fErase = true;
}

void Palette_Display_Handler::UpdateScroll() {
    Dialog_Runner* window = Dialog_Runner::FromItem(fItem);
    BrADMItemRef bar = window == nullptr ? nullptr : window->GetItem(PickerItem::kPaletteScrollBar);
    if (bar == nullptr) return;
    BrRect local{};
    GetRect(&local, true);
    const int32_t shown = palette_grid::VisibleRows(local.bottom);
    // Example: 1000 entries fill 19 whole rows plus one partial row, so 20 rows. With an item
    // showing 10 rows, the bar ranges 0..10 and a page step moves 9 rows, keeping one row in view.
    const int32_t rows = palette_grid::RowsFor(fPalette.size());
    const BrADMItemSuite& items = adm::Item();
    items.setSmallIncrement(bar, 1);
    items.setLargeIncrement(bar, shown - 1);
    items.setMinIntValue(bar, 0);
    items.setMaxIntValue(bar, rows > shown ? rows - shown : 0);
    items.enable(bar, rows > shown ? 1 : 0);
    // The value goes back to the first row because the old position may lie beyond the new range.
    items.setIntValue(bar, 0);
}

void Palette_Display_Handler::SavePalette() {
    char path[kPathLength] = {};
    const BrADMBasicSuite& basic = adm::Basic();
    if (!basic.standardSaveDialog(kSavePrompt, kSaveFilter, nullptr, nullptr, path, kPathLength))
        return;
    // The file goes to exactly the path chosen. A path the host could not
    // hand over whole (empty, or not terminated) cannot be opened.
    const bool usable = path[0] != '\0' && std::memchr(path, '\0', sizeof path) != nullptr;
    const int32_t result =
        usable ? WritePaletteFile(path, fPalette, CurrentHvcHandle()) : kPaletteFileCannotOpen;
    if (result == kPaletteFileOk) return;
    char text[1024];
    std::snprintf(text, sizeof text, "An Error occurred. (%ld)", static_cast<long>(result));
    basic.alert(text);
}
