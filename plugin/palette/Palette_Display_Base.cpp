#include "palette/Palette_Display_Base.h"

#include "colour/ColorRecord.h"
#include "host/AdmSuiteTable.h"
#include "resources/PickerItems.h"
#include "ui/Dialog_Runner.h"
#include "ui/Window_Links.h"

#include <algorithm>

namespace palette_grid {

BrRect CellRect(int32_t column, int32_t row) {
    const int32_t left = column == 0 ? 1 : kPitch * column;
    const int32_t top = row == 0 ? 0 : kPitch * row - 1;
    return BrRect{top, left, kPitch * row + kPitch, kPitch * column + kPitch + 1};
}

int32_t RowsFor(std::size_t length) {
    const std::size_t rows = length / kColumns + (length % kColumns != 0 ? 1 : 0);
    return static_cast<int32_t>(std::min<std::size_t>(rows, INT32_MAX));
}

int32_t VisibleRows(int32_t itemHeight) { return std::clamp(itemHeight / kPitch, 1, kMaxRows); }

} // namespace palette_grid

namespace {

// Win32's point-in-rectangle: left and top edges inside, right and bottom out.
bool PointInRect(const BrPoint& p, const BrRect& r) {
    return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom;
}

} // namespace

Palette_Display_Base::Palette_Display_Base(Dialog_Runner* window, int32_t itemId)
    : Custom_Draw_Control(window, itemId) {}

Palette_Display_Base::~Palette_Display_Base() = default;

int32_t Palette_Display_Base::FirstVisibleRow() const {
    Dialog_Runner* window = Dialog_Runner::FromItem(fItem);
    BrADMItemRef bar = window == nullptr ? nullptr : window->GetItem(PickerItem::kPaletteScrollBar);
    return bar == nullptr ? 0 : std::max(0, adm::Item().getIntValue(bar));
}

bool Palette_Display_Base::Track(BrADMTrackerRef tracker) {
    const BrADMTrackerSuite& track = adm::Tracker();
    BrRect local{};
    GetRect(&local, true);
    BrPoint point{};
    track.getPoint(tracker, &point);
    const int32_t action = track.getAction(tracker);
    const bool pressOrDrag =
        action == BR_ADM_ACTION_BUTTON_PRESSED || action == BR_ADM_ACTION_MOUSE_DRAGGED;
    if (pressOrDrag && PointInRect(point, local) && !PointInRect(point, fLastPicked)) {
        using namespace palette_grid;
        // The item is a pixel wider than its 52 columns; that pixel belongs
        // to the last column, not to the next row.
        const int32_t column = std::min(point.h / kPitch, kColumns - 1), row = point.v / kPitch;
        fLastPicked = BrRect{kPitch * row, kPitch * column, kPitch * row + kPitch,
                             column == kColumns - 1 ? local.right : kPitch * column + kPitch};
        PickCell(column + kColumns * row);
    }
    return true;
}

bool Palette_Display_Base::PickCell(int32_t index) {
    Picker_Window_Link* window = PickerWindow();
    if (window == nullptr || index < 0) return false;
    const int64_t entry = int64_t{index} + int64_t{palette_grid::kColumns} * FirstVisibleRow();
    if (entry >= static_cast<int64_t>(fPalette.size())) return false;
    window->SetCurrentColor(ColorRecord(fPalette[static_cast<std::size_t>(entry)]),
                            ColorChangeFlags::FromPaletteGrid());
    return true;
}

void Palette_Display_Base::Draw(BrADMDrawerRef drawer) {
    using namespace palette_grid;
    const BrADMDrawerSuite& draw = adm::Drawer();
    BrRect local{};
    GetRect(&local, true);
    draw.setColor(drawer, BR_ADM_COLOUR_BLACK);
    const BrPoint topLeft{0, 0}, topRight{local.right, 0};
    const BrPoint bottomLeft{0, local.bottom}, bottomRight{local.right, local.bottom};
    draw.drawLine(drawer, &topLeft, &topRight);
    draw.drawLine(drawer, &bottomLeft, &bottomRight);
    if (Dialog_Runner::FromItem(fItem) == nullptr) return;

    // Only the rows the item shows are drawn; the host would clip the rest.
    const int32_t rows = VisibleRows(local.bottom);
    const int64_t first = int64_t{kColumns} * FirstVisibleRow();
    const int64_t length = static_cast<int64_t>(fPalette.size());
    RowCells cells{};
    for (int32_t row = 0; row < rows; ++row)
        cells[row] = static_cast<int32_t>(
            std::clamp<int64_t>(length - first - int64_t{kColumns} * row, 0, kColumns));
    DrawCellBorders(drawer, cells, rows);
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < kColumns; ++column) {
            const BrRect cell = CellRect(column, row);
            const int64_t entry = first + int64_t{kColumns} * row + column;
            if (column < cells[row]) {
                const BrRect inside{cell.top + 1, cell.left + 1, cell.bottom - 1, cell.right - 1};
                FillRect(drawer, inside,
                         ColorRecord(fPalette[static_cast<std::size_t>(entry)]).AsRgb16());
                continue;
            }
            // Empty cells clear inside the row's shared lines; the first one
            // also keeps the last colour cell's right border.
            BrRect blank{cell.top + 1, cell.left, cell.bottom - 1, cell.right};
            if (entry == length) {
                blank.left += 1;
                blank.right -= 1;
            }
            draw.clearRect(drawer, &blank);
        }
    }
}

void Palette_Display_Base::DrawCellBorders(BrADMDrawerRef drawer, const RowCells& cells,
                                           int32_t rows) {
    // Every colour cell is framed in black; neighbours share their frame
    // lines, so the frames go on as whole lines: two along each row of cells
    // and one at each column boundary, down to the last row with a cell on
    // either side of it.
    using namespace palette_grid;
    const BrRGBColor black{0, 0, 0};
    for (int32_t row = 0; row < rows && cells[row] > 0; ++row) {
        const BrRect firstCell = CellRect(0, row), lastCell = CellRect(cells[row] - 1, row);
        FillRect(drawer, BrRect{firstCell.top, firstCell.left, firstCell.top + 1, lastCell.right},
                 black);
        FillRect(drawer,
                 BrRect{firstCell.bottom - 1, firstCell.left, firstCell.bottom, lastCell.right},
                 black);
    }
    for (int32_t boundary = 0; boundary <= kColumns; ++boundary) {
        int32_t lastRow = -1;
        while (lastRow + 1 < rows && cells[lastRow + 1] >= std::max(boundary, 1)) ++lastRow;
        if (lastRow < 0) break;
        const int32_t x =
            boundary < kColumns ? CellRect(boundary, 0).left : CellRect(kColumns - 1, 0).right - 1;
        FillRect(drawer, BrRect{CellRect(0, 0).top, x, CellRect(0, lastRow).bottom, x + 1}, black);
    }
}
