/*
 * Draws a grid of quick colour swatches, marks the current slot with a frame, and turns a click
 * into loading that slot's colour into the picker window. Draw and Track both split the item into
 * kColumns by kRows cells by integer division, numbering slots row by row. A press picks the slot
 * under the pointer; a release inside that same swatch sends its colour to the window. SetSwatch,
 * Swatch and SetCurrentSwatch check the index, and StoreInCurrent overwrites the current slot and
 * redraws.
 */
#include "picker/Quick_Colors_Handler.h"

#include "host/AdmSuiteTable.h"
#include "ui/Window_Links.h"

namespace {

bool IsSlot(int32_t i) { return i >= 0 && i < Quick_Colors_Handler::kSwatchCount; }

// The swatch inside a cell: two pixels of gap on every side.
BrRect SwatchOfCell(const BrRect& cell) {
    // Example: the cell {top 0, left 0, bottom 20, right 30} gives the swatch {2, 2, 18, 28}.
    return BrRect{cell.top + 2, cell.left + 2, cell.bottom - 2, cell.right - 2};
}

} // namespace

void Quick_Colors_Handler::Draw(BrADMDrawerRef drawer) {
    const BrADMDrawerSuite& draw = adm::Drawer();
    BrRect bounds{};
    draw.getBoundsRect(drawer, &bounds);
    // Any remainder of the division is a strip at the right and bottom that no cell covers.
    const int32_t cw = (bounds.right - bounds.left) / kColumns;
    const int32_t ch = (bounds.bottom - bounds.top) / kRows;

    // Clear the gaps, which hold the outline of the previous current slot.
    for (int32_t k = 0; k < kColumns; ++k) {
        // Each column's two-pixel strips at its left and right edges are cleared over the full
        // height; the row loop below does the same across the top and bottom.
        const int32_t x = bounds.left + k * cw;
        const BrRect leftGap{bounds.top, x, bounds.bottom, x + 2};
        const BrRect rightGap{bounds.top, x + cw - 2, bounds.bottom, x + cw};
        draw.clearRect(drawer, &leftGap);
        draw.clearRect(drawer, &rightGap);
    }
    for (int32_t j = 0; j < kRows; ++j) {
        const int32_t y = bounds.top + j * ch;
        const BrRect topGap{y, bounds.left, y + 2, bounds.right};
        const BrRect bottomGap{y + ch - 2, bounds.left, y + ch, bounds.right};
        draw.clearRect(drawer, &topGap);
        draw.clearRect(drawer, &bottomGap);
    }

    for (int32_t j = 0; j < kRows; ++j) {
        for (int32_t k = 0; k < kColumns; ++k) {
            const int32_t x = bounds.left + k * cw;
            const int32_t y = bounds.top + j * ch;
            const BrRect cell{y, x, y + ch, x + cw};
            // Slots are numbered row-major, column + kColumns × row, the same numbering Track
            // uses.
            const int32_t slot = k + kColumns * j;
            // Only the current slot's whole cell is framed. The fill area is the swatch rect
            // passed through FrameRectInset.
            if (slot == fCurrent) FrameRect(drawer, cell);
            FillRect(drawer, FrameRectInset(drawer, SwatchOfCell(cell)), fSwatches[slot]);
        }
    }
}

bool Quick_Colors_Handler::Track(BrADMTrackerRef tracker) {
    const BrADMTrackerSuite& track = adm::Tracker();
    BrPoint point{};
    track.getPoint(tracker, &point);
    switch (track.getAction(tracker)) {
    case BR_ADM_ACTION_BUTTON_PRESSED: {
        // Each press forgets the previous swatch, so a press outside every cell makes the
        // following release do nothing.
        fPressedSwatch.reset();
        BrRect local{};
        GetRect(&local, true);
        // Cell sizes come from the local rect's right and bottom, taking its origin as 0. Example:
        // with cw 30 and ch 20, the point (65, 25) gives column 2, row 1.
        const int32_t cw = local.right / kColumns;
        const int32_t ch = local.bottom / kRows;
        // The strip the division leaves right and below belongs to no cell.
        if (cw <= 0 || ch <= 0 || point.h < 0 || point.v < 0) break;
        const int32_t column = point.h / cw;
        const int32_t row = point.v / ch;
        if (column >= kColumns || row >= kRows) break;
        // The current slot changes on the press itself, before the release decides whether the
        // colour is loaded.
        fCurrent = static_cast<int16_t>(column + kColumns * row);
        fPressedSwatch =
            SwatchOfCell(BrRect{row * ch, column * cw, row * ch + ch, column * cw + cw});
        break;
    }
    case BR_ADM_ACTION_BUTTON_RELEASED:
        // The comparisons are strict, so a release exactly on the swatch's border still counts as
        // inside.
        if (!fPressedSwatch || point.h < fPressedSwatch->left || point.h > fPressedSwatch->right ||
            point.v < fPressedSwatch->top || point.v > fPressedSwatch->bottom)
            break;
        // The new frame is drawn before the window receives the colour.
        Redraw();
        // The slot is loaded, not written: the change keeps the quick swatch.
        if (Picker_Window_Link* window = PickerWindow())
            window->SetCurrentColor(fSwatches[fCurrent], ColorChangeFlags::KeepQuickSwatch());
        break;
    default: break;
    }
    // Every action, acted on or not, returns true.
    return true;
}

void Quick_Colors_Handler::SetSwatch(int32_t i, const ColorRecord& colour) {
    if (IsSlot(i)) fSwatches[i] = colour;
}

std::optional<ColorRecord> Quick_Colors_Handler::Swatch(int32_t i) const {
    if (!IsSlot(i)) return std::nullopt;
    return fSwatches[i];
}

void Quick_Colors_Handler::SetCurrentSwatch(int32_t i) {
    if (IsSlot(i)) fCurrent = static_cast<int16_t>(i);
}

void Quick_Colors_Handler::StoreInCurrent(const ColorRecord& colour) {
    // There is no slot check here: fCurrent is only assigned by SetCurrentSwatch after IsSlot, and
    // by Track from a column and row inside the grid.
    fSwatches[fCurrent] = colour;
    Redraw();
}
