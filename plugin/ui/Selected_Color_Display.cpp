/*
 * Draws and tracks the selected-colour item from a PickerColorState it only reads. Draw frames the
 * item and splits the inside at its vertical middle: the state's colour on top, the colour decoded
 * from the host's parameters below. Track answers only a release inside the lower half, decoding
 * the incoming colour again and giving it to the picker window, or else to the libraries window.
 */
#include "ui/Selected_Color_Display.h"

#include "host/AdmSuiteTable.h"
#include "ui/Window_Links.h"

void Selected_Color_Display::Draw(BrADMDrawerRef drawer) {
    BrRect local{};
    GetRect(&local, true);
    const BrRect inside = FrameRectInset(drawer, local);
    // The frame is drawn even without a state; the halves stay unfilled.
    if (fState == nullptr || fState->params == nullptr) return;
    const int32_t middle = inside.top + (inside.bottom - inside.top) / 2;
    FillRect(drawer, BrRect{inside.top, inside.left, middle, inside.right}, fState->color);
    // Decoded afresh: a record of its own carries no web-only flag.
    FillRect(drawer, BrRect{middle, inside.left, inside.bottom, inside.right},
             host::DecodeIncoming(*fState->params));
}

BrRect Selected_Color_Display::LowerHalf(const BrRect& local) {
    BrRect lower = local;
    // A local height of 21 gives a lower half starting at row 10.
    lower.top = local.top + (local.bottom - local.top) / 2;
    return lower;
}

bool Selected_Color_Display::Track(BrADMTrackerRef tracker) {
    const BrADMTrackerSuite& track = adm::Tracker();
    // Presses and drags are swallowed without effect.
    if (track.getAction(tracker) != BR_ADM_ACTION_BUTTON_RELEASED) return true;
    if (fState == nullptr || fState->params == nullptr) return true;
    BrPoint point{};
    track.getPoint(tracker, &point);
    BrRect local{};
    GetRect(&local, true);
    const BrRect lower = LowerHalf(local);
    if (point.h < lower.left || point.h >= lower.right || point.v < lower.top ||
        point.v >= lower.bottom)
        return true;

    const ColorRecord incoming = host::DecodeIncoming(*fState->params);
    if (Picker_Window_Link* picker = PickerWindow())
        picker->SetCurrentColor(incoming, ColorChangeFlags::None());
    else if (Libraries_Window_Link* libraries = LibrariesWindow()) libraries->TakeColor(incoming);
    return true;
}
