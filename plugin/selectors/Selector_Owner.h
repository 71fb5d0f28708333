// What a channel selector needs of the window and colour hub that own it:
// the value sets it reads and writes, the way a new colour is committed and
// shown everywhere, and the two controls that show its bitmaps. The colour
// hub implements it; tests implement it with a small recording owner.
#pragma once

#include "colour/ColorRecord.h"
#include "selectors/ChannelTable.h"
#include "ui/Window_Links.h"

#include <array>
#include <cstdint>

class Control_Runner;

// One model's components on the scales of its colour record (HSB hue in
// degrees 0..360, every other component 0..255). The fourth is never read
// by the selectors.
using SelectorValues = std::array<int16_t, 4>;

class Selector_Owner {
public:
    // The colour being edited becomes the record; every field, value set and
    // bitmap follows it.
    virtual void SetCurrentColor(const ColorRecord& colour, ColorChangeFlags flags) = 0;
    // Every control bound to an item of first..last shows its value again.
    virtual void UpdateControls(int32_t firstId, int32_t lastId) = 0;
    // Re-reads every value set and field but those of the skipped group from
    // the colour being edited, then redraws the selector views.
    virtual void Refresh(FieldGroup groupToSkip, ColorChangeFlags flags) = 0;
    // The control bound to an item of the window, or null.
    virtual Control_Runner* GetControl(int32_t itemId) = 0;
    // The value set of a selector model (kHsbGroup, kRgbGroup, kLabGroup or
    // kHvcGroup); it outlives every selector bound to it.
    virtual SelectorValues& ValuesOf(FieldGroup model) = 0;
    // The handle of the HVC space the plug-in object made (-1: none). A
    // reference, so selectors always see the live handle.
    virtual const int32_t& HvcSpaceHandle() const = 0;
    // The state of the "Only Web Colors" box.
    virtual bool IsWebOnlyChecked() = 0;

protected:
    ~Selector_Owner() = default;
};
