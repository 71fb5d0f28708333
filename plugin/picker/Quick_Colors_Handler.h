// The quick swatches: twelve colour slots in 4 columns by 3 rows (slot =
// column + 4 x row, slot 0 top left). One slot is current and follows the
// colour being edited; clicking a slot makes it current and loads its
// colour without writing the slot again. The control holds the slots; the
// hub hands them to and from the preferences.
#pragma once

#include "ui/Custom_Draw_Control.h"

#include <array>
#include <cstdint>
#include <optional>

class Quick_Colors_Handler : public Custom_Draw_Control {
public:
    static constexpr int32_t kSwatchCount = 12;
    static constexpr int32_t kColumns = 4;
    static constexpr int32_t kRows = 3;

    // Every slot cleared (RGB black), slot 0 current.
    Quick_Colors_Handler(Dialog_Runner* window, int32_t itemId)
        : Custom_Draw_Control(window, itemId) {}
    ~Quick_Colors_Handler() override = default;

    void Draw(BrADMDrawerRef drawer) override;
    // A press on a whole cell makes its slot current; the release inside
    // that cell's swatch loads the slot's colour into the picker window.
    bool Track(BrADMTrackerRef tracker) override;

    // Slot i takes a copy of the record (space and components; the slot's
    // web-only flag stays clear). Indices outside 0..11 are ignored.
    void SetSwatch(int32_t i, const ColorRecord& colour);
    // Slot i, or nothing outside 0..11.
    std::optional<ColorRecord> Swatch(int32_t i) const;
    // Indices outside 0..11 are ignored.
    void SetCurrentSwatch(int32_t i);
    int16_t CurrentSwatch() const { return fCurrent; }
    // The current slot follows the colour being edited; redraws.
    void StoreInCurrent(const ColorRecord& colour);

private:
    std::array<ColorRecord, kSwatchCount> fSwatches{};
    // The swatch inside the pressed cell: where the release must land. None
    // after a press outside the grid, so such a click does nothing at all.
    std::optional<BrRect> fPressedSwatch;
    int16_t fCurrent = 0;
};
