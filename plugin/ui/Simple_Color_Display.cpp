/*
 * Frames the item and fills its inside with the owner's colour; a release inside applies it
 * through ApplyInPicker.
 */
#include "ui/Simple_Color_Display.h"

void Simple_Color_Display::Draw(BrADMDrawerRef drawer) {
    BrRect local{};
    GetRect(&local, true);
    const BrRect inside = FrameRectInset(drawer, local);
    if (fColor != nullptr) FillRect(drawer, inside, *fColor);
}

bool Simple_Color_Display::Track(BrADMTrackerRef tracker) {
    if (fColor != nullptr && ClickReleasedInside(tracker)) ApplyInPicker(*fColor);
    return true;
}
