/*
 * Draws the slider bitmap between two arrow marks at the knob row, and turns mouse and key events
 * into a knob position. The knob is the item's integer value, kept within 0..255. CommitKnob is
 * the one path that changes it from input: it clamps the value, passes the inverted row (255 -
 * knob) to the picker window and asks the dialog to update. Track sends key strokes to TrackKey
 * and turns every other event into a knob row from the pointer.
 */
#include "ui/Hue_Slider_Handler.h"

#include "brindel/adm_keyboard.h"
#include "host/AdmSuiteTable.h"
#include "platform/WindowServices.h"
#include "ui/Dialog_Runner.h"
#include "ui/Key_Step.h"
#include "ui/Window_Links.h"

#include <algorithm>

namespace {
constexpr int32_t kLastRow = 255;
// The arrows are this tall, centred on the knob's bitmap row.
constexpr int32_t kArrowHeight = 6;
} // namespace

Hue_Slider_Handler::Hue_Slider_Handler(Dialog_Runner* window, int32_t itemId,
                                       BrDisplayPixelsProc displayPixels)
    : Custom_Draw_Control(window, itemId), Copy_Bit_Map(displayPixels) {}

int32_t Hue_Slider_Handler::Knob() const { return adm::Item().getIntValue(fItem); }

void Hue_Slider_Handler::SetKnob(int32_t knob) {
    adm::Item().setIntValue(fItem, std::clamp(knob, 0, kLastRow));
}

void Hue_Slider_Handler::Draw(BrADMDrawerRef drawer) {
    platform::WindowContext context(adm::Item().getWindow(fItem));
    if (context.Get() == nullptr) return;
    if (HasPixels()) DrawImage(context.Get(), kImageTop, kImageLeft);

    BrRect local{};
    GetRect(&local, true);
    const int32_t w = local.right, h = local.bottom;
    const BrADMDrawerSuite& draw = adm::Drawer();
    const BrRect leftMargin{0, 0, h, kArrowMargin};
    const BrRect rightMargin{0, w - kArrowMargin, h, w};
    draw.clearRect(drawer, &leftMargin);
    draw.clearRect(drawer, &rightMargin);

    // Clamped so the arrows stay within rows 0..255 whatever value the item holds.
    const int32_t v = std::clamp(Knob(), 0, kLastRow);
    // The arrow box starts at the knob row: knob 10 gives rows 10..16 in each five-pixel margin.
    const BrRect pointingRight{v, 0, v + kArrowHeight, kArrowMargin};
    const BrRect pointingLeft{v, w - kArrowMargin, v + kArrowHeight, w};
    draw.drawRightArrow(drawer, &pointingRight);
    draw.drawLeftArrow(drawer, &pointingLeft);
    FrameRect(drawer, BrRect{2, kArrowMargin, h - 3, w - kArrowMargin});
}

bool Hue_Slider_Handler::Track(BrADMTrackerRef tracker) {
    if (adm::Tracker().getAction(tracker) == BR_ADM_ACTION_KEY_STROKE) return TrackKey(tracker);
    BrPoint point{};
    adm::Tracker().getPoint(tracker, &point);
    BrRect local{};
    GetRect(&local, true);
    // The pointer is held to the bitmap's rows, from kImageTop (3) to bottom - 4, then shifted by
    // 3: a press at v 50 gives knob 47, and one above the bitmap gives 0.
    int32_t y = std::max(point.v, kImageTop);
    y = std::min(y, local.bottom - kImageTop - 1);
    // Every event applies, the release included.
    CommitKnob(y - kImageTop);
    return true;
}

bool Hue_Slider_Handler::TrackKey(BrADMTrackerRef tracker) {
    switch (adm::Tracker().getCharacter(tracker)) {
    case BR_ADM_KEY_HOME: CommitKnob(0); return true;
    case BR_ADM_KEY_END: CommitKnob(kLastRow); return true;
    default: break;
    }
    const std::optional<Key_Step> step = ArrowKeyStep(tracker);
    // Left and Right give only a sideways step (down == 0), so they are left to other handlers.
    if (!step || step->down == 0) return false;
    // Knob 250 with Shift+Down gives 260, which CommitKnob clamps to 255.
    CommitKnob(Knob() + step->down);
    return true;
}

void Hue_Slider_Handler::CommitKnob(int32_t knob) {
    SetKnob(std::clamp(knob, 0, kLastRow));
    // The window gets the row counted from the bottom, so the top row (knob 0) gives slider 255.
    if (Picker_Window_Link* window = PickerWindow()) window->SetSliderFromKnob(kLastRow - Knob());
    if (Dialog_Runner* window = Dialog_Runner::FromItem(fItem))
        if (BrADMDialogRef dialog = window->GetDialog()) adm::Dialog().update(dialog);
}
