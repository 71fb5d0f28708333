// The picker window's palette grid with what it is built from: the
// generator settings of the last "Create Palette", the regeneration when the
// sort order changes, the scroll bar's range and "Save Palette".
#pragma once

#include "palette/PaletteSpec.h"
#include "palette/Palette_Display_Base.h"

#include <optional>

class Palette_Display_Handler : public Palette_Display_Base {
public:
    Palette_Display_Handler(Dialog_Runner* window, int32_t itemId);
    ~Palette_Display_Handler() override;

    // Clears the whole item first when the list was replaced since the last
    // paint, so no cell of a longer old list stays.
    void Draw(BrADMDrawerRef drawer) override;

    // New generator settings (their base colours must stay valid until the
    // next call), then a new list in the order given.
    void SetPaletteSpec(const Palette_Spec& paletteSpec, int32_t order);
    // Builds the list again from the stored settings. Without settings, or
    // when generation fails, the shown list stays as it was.
    void RegeneratePalette(int32_t order);
    // A new list replaces the shown one; the next paint erases first.
    void ReplacePalette(std::vector<HvcColor> list);
    bool HasPaletteSpec() const { return fSpec.has_value(); }
    bool ErasePending() const { return fErase; }

    // The scroll bar after a new list: range over the rows that do not fit,
    // back at the top, enabled only when there is something to scroll.
    void UpdateScroll();

    // "Save Palette": asks the host's save dialog for a path and writes the
    // shown list there as an .aco file; a failure ends in an alert.
    void SavePalette();

    static constexpr const char* kSavePrompt = "Save";
    static constexpr const char* kSaveFilter = "Color Swatches|*.aco";
    static constexpr int32_t kPathLength = 4096;

private:
    std::optional<Palette_Spec> fSpec;
    bool fErase = false;
};
