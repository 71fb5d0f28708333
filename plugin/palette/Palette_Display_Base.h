// The palette grid: the generated palette as rows of framed colour cells,
// scrolled by whole rows with the scroll bar beside it. Pressing or dragging
// over a cell makes its colour the picker's current colour.
#pragma once

#include "colour/PackedColor.h"
#include "ui/Custom_Draw_Control.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace palette_grid {

constexpr int32_t kPitch = 12;   // pixels, both directions
constexpr int32_t kColumns = 52; // cells a row
constexpr int32_t kMaxRows = 15; // rows drawn at most

// Cell (column, row) in item coordinates, row counted from the top visible
// row. Neighbouring cells share their one-pixel border.
BrRect CellRect(int32_t column, int32_t row);
// The rows a palette of that length fills.
int32_t RowsFor(std::size_t length);
// The rows an item of that height shows whole: at most kMaxRows, at least
// one. The scroll bar reaches every row beyond them.
int32_t VisibleRows(int32_t itemHeight);

} // namespace palette_grid

class Palette_Display_Base : public Custom_Draw_Control {
public:
    Palette_Display_Base(Dialog_Runner* window, int32_t itemId);
    ~Palette_Display_Base() override;

    // Picks the cell under a press or a drag, once per cell entered.
    bool Track(BrADMTrackerRef tracker) override;
    void Draw(BrADMDrawerRef drawer) override;
    // Makes entry index (column + 52 x row of the visible cells) the
    // picker's current colour; false when the cell is empty.
    virtual bool PickCell(int32_t index);

    const std::vector<HvcColor>& Palette() const { return fPalette; }
    // Where the last pick was, in item coordinates: a press there picks
    // nothing until another cell has been pressed (scrolling included).
    const BrRect& LastPickedCell() const { return fLastPicked; }
    // The first row shown: the scroll bar's value.
    int32_t FirstVisibleRow() const;

protected:
    std::vector<HvcColor> fPalette;

private:
    // The colour cells of each row shown.
    using RowCells = std::array<int32_t, palette_grid::kMaxRows>;
    void DrawCellBorders(BrADMDrawerRef drawer, const RowCells& cells, int32_t rows);

    BrRect fLastPicked{0, 0, 0, 0};
};
