/*
 * Draws two owner-held colours in the halves of the framed item. Track records the half a press
 * lands in through PressHalf; a release applies PressedColor only when it is set, lies in that
 * half and the subclass's ReleaseApplies agrees.
 */
#include "ui/Split_Color_Display_Handler.h"

#include "host/AdmSuiteTable.h"

void Split_Color_Display_Handler::Draw(BrADMDrawerRef drawer) {
    BrRect local{};
    GetRect(&local, true);
    FillHalves(drawer, FrameRectInset(drawer, local));
}

void Split_Color_Display_Handler::FillHalves(BrADMDrawerRef drawer, const BrRect& rect) const {
    // Left 1, right 40 gives middle 20: left half 1..20, right half 20..40.
    const int32_t middle = rect.left + (rect.right - rect.left) / 2;
    if (fLeft != nullptr)
        FillRect(drawer, BrRect{rect.top, rect.left, rect.bottom, middle}, *fLeft);
    if (fRight != nullptr)
        FillRect(drawer, BrRect{rect.top, middle, rect.bottom, rect.right}, *fRight);
}

bool Split_Color_Display_Handler::ReleasedInPressedHalf(const BrPoint& point) {
    BrRect local{};
    GetRect(&local, true);
    if (point.v < 0 || point.v > local.bottom) return false;
    // Width 40 gives middle 20, and column 20 counts for both halves.
    const int32_t middle = local.right / 2;
    return fRightPressed ? middle <= point.h && point.h <= local.right
                         : 0 <= point.h && point.h <= middle;
}

bool Split_Color_Display_Handler::Track(BrADMTrackerRef tracker) {
    const BrADMTrackerSuite& track = adm::Tracker();
    BrPoint point{};
    track.getPoint(tracker, &point);
    const int32_t action = track.getAction(tracker);
    if (action == BR_ADM_ACTION_BUTTON_PRESSED) {
        BrRect local{};
        GetRect(&local, true);
        // A press exactly on the middle column picks the left half.
        PressHalf(local.right / 2 < point.h);
    } else if (action == BR_ADM_ACTION_BUTTON_RELEASED && PressedColor() != nullptr &&
               ReleasedInPressedHalf(point) && ReleaseApplies(tracker)) {
        ApplyInPicker(*PressedColor());
    }
    return true;
}
