// A control that draws its item itself.
#pragma once

#include "colour/ColorRecord.h"
#include "ui/Control_Runner.h"

class Custom_Draw_Control : public Control_Runner {
public:
    ~Custom_Draw_Control() override;
    // Asks the host to redraw the item (which calls Draw).
    void Update() override;
    virtual void Draw(BrADMDrawerRef drawer) = 0;

protected:
    Custom_Draw_Control(Dialog_Runner* window, int32_t itemId);

    // Clears the draw procedure, then unbinds as every control does.
    void Unbind() noexcept;

    // Outlines rect in black.
    static void FrameRect(BrADMDrawerRef drawer, const BrRect& rect);
    // Outlines rect in black and answers it inset by one pixel on every side.
    static BrRect FrameRectInset(BrADMDrawerRef drawer, const BrRect& rect);
    static void FillRect(BrADMDrawerRef drawer, const BrRect& rect, const BrRGBColor& colour);
    // Fills rect with the record as RGB, snapped when its web-only flag is set.
    static void FillRect(BrADMDrawerRef drawer, const BrRect& rect, const ColorRecord& colour);

    // The colour being edited becomes the record, when the item belongs to
    // the picker window; elsewhere nothing happens.
    void ApplyInPicker(const ColorRecord& colour) const;

    // True when the tracked event is the button release with the point inside
    // the item: a click that counts.
    bool ClickReleasedInside(BrADMTrackerRef tracker);

private:
    static void DrawProc(BrADMItemRef item, BrADMDrawerRef drawer);
};

// True when an item-local point lies inside an item of that local rectangle
// (edges included, as the host reports releases on them).
bool ReleasedInside(const BrRect& local, const BrPoint& point);
