/*
 * Draws the two-colour swatch with an outline around the selected half and decides when a release
 * applies the colour. SelectRight is the one place the selection changes, and it redraws only when
 * the half actually changes.
 */
#include "ui/QbDualColorSwatch.h"

#include "host/AdmSuiteTable.h"

void QbDualColorSwatch::Draw(BrADMDrawerRef drawer) {
    BrRect local{};
    GetRect(&local, true);
    const int32_t w = local.right;
    const int32_t h = local.bottom;
    const BrRect inner{2, 2, h - 2, w - 2};

    // The two-pixel border holds only the selection outline: clear it so the
    // previous outline goes.
    const BrADMDrawerSuite& draw = adm::Drawer();
    draw.saveClip(drawer);
    draw.subtractClipRect(drawer, &inner);
    draw.clear(drawer);
    draw.restoreClip(drawer);

    // With width 40 the right outline spans columns 19..40 and the left 0..21, each reaching one
    // pixel past the middle.
    FrameRect(drawer, fRightPressed ? BrRect{0, w / 2 - 1, h, w} : BrRect{0, 0, h, w / 2 + 1});
    FillHalves(drawer, FrameRectInset(drawer, inner));
}

bool QbDualColorSwatch::ReleaseApplies(BrADMTrackerRef tracker) const {
    // A release applies only with Alt held; any other release just keeps the new selection.
    return adm::Tracker().testModifier(tracker, kApplyModifier) != 0;
}

void QbDualColorSwatch::SelectRight(bool right) {
    if (right == fRightPressed) return;
    fRightPressed = right;
    Redraw();
}
