/*
 * Shows a bitmap inside a band kBorder pixels wide, with a two-ring marker on one pixel, and moves
 * that marker from presses, drags and arrow keys. Track and TrackKey both end in CommitMarker. It
 * clamps the position through SetMarker, hands the window a plane position with the row flipped,
 * and updates the dialog so Draw repaints the marker. The bitmap and its drawing come from the
 * Copy_Bit_Map base.
 */
#include "ui/Color_Flag_Handler.h"

#include "host/AdmSuiteTable.h"
#include "platform/WindowServices.h"
#include "ui/Dialog_Runner.h"
#include "ui/Key_Step.h"
#include "ui/Window_Links.h"

#include <algorithm>

namespace {

constexpr int32_t kLastPixel = 255;
// The marker's rings: black outside, white inside.
constexpr int32_t kOuterRing = 6;
constexpr BrRGBColor kWhite{65535, 65535, 65535};

// A point coordinate held inside the bitmap: border .. extent - border - 1,
// and at most the bitmap's last pixel.
int32_t HoldInside(int32_t v, int32_t extent) {
    const int32_t border = Color_Flag_Handler::kBorder;
    v = std::max(v, border);
    v = std::min(v, extent - border - 1);
    return std::clamp(v - border, 0, kLastPixel);
}

} // namespace

Color_Flag_Handler::Color_Flag_Handler(Dialog_Runner* window, int32_t itemId,
                                       BrDisplayPixelsProc displayPixels)
    : Custom_Draw_Control(window, itemId), Copy_Bit_Map(displayPixels) {}

void Color_Flag_Handler::SetMarker(int32_t column, int32_t row) {
    fMarkerColumn = static_cast<int16_t>(std::clamp(column, 0, kLastPixel));
    fMarkerRow = static_cast<int16_t>(std::clamp(row, 0, kLastPixel));
}

void Color_Flag_Handler::Draw(BrADMDrawerRef drawer) {
    platform::WindowContext context(adm::Item().getWindow(fItem));
    // Without a device context nothing is drawn, not even the band or the marker.
    if (context.Get() == nullptr) return;
    if (HasPixels()) DrawImage(context.Get(), kBorder, kBorder);

    BrRect local{};
    GetRect(&local, true);
    const int32_t w = local.right, h = local.bottom;
    const BrADMDrawerSuite& draw = adm::Drawer();
    // The band around the bitmap, in whatever colour the host's drawer holds.
    for (const BrRect& band : {BrRect{0, 0, h, kBorder}, BrRect{0, w - kBorder, h, w},
                               BrRect{0, 0, kBorder, w}, BrRect{h - kBorder, 0, h, w}})
        draw.fillRect(drawer, &band);
    FrameRectInset(drawer, local);

    // The ring is placed one pixel past the marker's column and row, so column 0 gives an oval
    // spanning x 1 to 7.
    const int32_t x0 = 1 + fMarkerColumn, y0 = 1 + fMarkerRow;
    const BrRect outer{y0, x0, y0 + kOuterRing, x0 + kOuterRing};
    draw.setColor(drawer, BR_ADM_COLOUR_BLACK);
    draw.drawOval(drawer, &outer);
    const BrRect inner{y0 + 1, x0 + 1, y0 + kOuterRing - 1, x0 + kOuterRing - 1};
    draw.setRGBColor(drawer, &kWhite);
    draw.drawOval(drawer, &inner);
}

bool Color_Flag_Handler::Track(BrADMTrackerRef tracker) {
    const BrADMTrackerSuite& track = adm::Tracker();
    if (track.getAction(tracker) == BR_ADM_ACTION_KEY_STROKE) return TrackKey(tracker);
    BrPoint point{};
    track.getPoint(tracker, &point);
    BrRect local{};
    GetRect(&local, true);
    const int32_t column = HoldInside(point.h, local.right);
    const int32_t row = HoldInside(point.v, local.bottom);
    // The release ends the drag where the last move left it.
    if (track.getAction(tracker) == BR_ADM_ACTION_BUTTON_RELEASED) return false;
    CommitMarker(column, row);
    return true;
}

bool Color_Flag_Handler::TrackKey(BrADMTrackerRef tracker) {
    const std::optional<Key_Step> step = ArrowKeyStep(tracker);
    if (!step) return false;
    // SetMarker clamps the sum, so a step right from column 255 leaves the marker at 255.
    CommitMarker(fMarkerColumn + step->across, fMarkerRow + step->down);
    return true;
}

void Color_Flag_Handler::CommitMarker(int32_t column, int32_t row) {
    // SetMarker runs first so the window gets clamped values. The row is flipped, so row 0 at the
    // top reaches the window as 255 and row 255 as 0.
    SetMarker(column, row);
    if (Picker_Window_Link* window = PickerWindow())
        window->SetPlaneFromMarker(kLastPixel - fMarkerRow, fMarkerColumn);
    // The dialog update then repaints the field with the new marker.
    if (Dialog_Runner* window = Dialog_Runner::FromItem(fItem))
        if (BrADMDialogRef dialog = window->GetDialog()) adm::Dialog().update(dialog);
}
