/*
 * Adds self-drawing to a bound control. The constructor installs a draw procedure; the host calls
 * DrawProc, which forwards to Draw for visible items only. Update just invalidates the item, so
 * drawing happens when the host asks for it. Static helpers outline and fill rectangles with the
 * host drawer.
 */
#include "ui/Custom_Draw_Control.h"

#include "host/AdmSuiteTable.h"
#include "host/HostProcedureGuard.h"
#include "ui/Window_Links.h"

Custom_Draw_Control::Custom_Draw_Control(Dialog_Runner* window, int32_t itemId)
    : Control_Runner(window, itemId) {
    adm::Item().setDrawProc(fItem, &DrawProc);
}

Custom_Draw_Control::~Custom_Draw_Control() { Unbind(); }

// Runs from this class's destructor and then again from the base destructor, where it does nothing
// because fItem is already null. The draw procedure is cleared before the other procedures.
void Custom_Draw_Control::Unbind() noexcept {
    if (fItem == nullptr) return;
    host::GuardedCall([this] { adm::Item().setDrawProc(fItem, nullptr); });
    Control_Runner::Unbind();
}

void Custom_Draw_Control::Update() { Redraw(); }

void Custom_Draw_Control::FrameRect(BrADMDrawerRef drawer, const BrRect& rect) {
    const BrADMDrawerSuite& draw = adm::Drawer();
    draw.setColor(drawer, BR_ADM_COLOUR_BLACK);
    draw.drawRect(drawer, &rect);
}

BrRect Custom_Draw_Control::FrameRectInset(BrADMDrawerRef drawer, const BrRect& rect) {
    FrameRect(drawer, rect);
    // Framing {0, 0, 20, 30} returns {1, 1, 19, 29}.
    return BrRect{rect.top + 1, rect.left + 1, rect.bottom - 1, rect.right - 1};
}

void Custom_Draw_Control::FillRect(BrADMDrawerRef drawer, const BrRect& rect,
                                   const BrRGBColor& colour) {
    const BrADMDrawerSuite& draw = adm::Drawer();
    draw.setRGBColor(drawer, &colour);
    draw.fillRect(drawer, &rect);
}

void Custom_Draw_Control::FillRect(BrADMDrawerRef drawer, const BrRect& rect,
                                   const ColorRecord& colour) {
    FillRect(drawer, rect, colour.AsRgb16());
}

void Custom_Draw_Control::ApplyInPicker(const ColorRecord& colour) const {
    if (Picker_Window_Link* window = PickerWindow())
        window->SetCurrentColor(colour, ColorChangeFlags::None());
}

void Custom_Draw_Control::DrawProc(BrADMItemRef item, BrADMDrawerRef drawer) {
    host::GuardedDraw([&] {
        // Items bound to a control that does not draw itself are skipped.
        auto* control = dynamic_cast<Custom_Draw_Control*>(OfItem(item));
        if (control == nullptr || !adm::Item().isVisible(item)) return;
        control->Draw(drawer);
    });
}

bool Custom_Draw_Control::ClickReleasedInside(BrADMTrackerRef tracker) {
    const BrADMTrackerSuite& track = adm::Tracker();
    if (track.getAction(tracker) != BR_ADM_ACTION_BUTTON_RELEASED) return false;
    BrPoint point{};
    track.getPoint(tracker, &point);
    BrRect local{};
    GetRect(&local, true);
    return ReleasedInside(local, point);
}

bool ReleasedInside(const BrRect& local, const BrPoint& point) {
    // Edges count: in an item 20 wide, h from 0 to 20 is inside.
    return point.h >= 0 && point.h <= local.right && point.v >= 0 && point.v <= local.bottom;
}
