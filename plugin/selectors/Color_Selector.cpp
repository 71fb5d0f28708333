/*
 * Holds the behaviour shared by every channel selector: the web-safe byte table, default renders
 * that split a bitmap into three channel planes for the per-channel fills, the commit that pushes
 * the value set into the window, and the update guard. The guard copies the first three values
 * when it is built, so it must exist before the colour changes. When it is destroyed, it compares
 * those values with the current ones, repaints the slider, the field or both, and then moves the
 * knob and marker.
 */
#include "selectors/Color_Selector.h"

#include "selectors/Pixel_Planes.h"
#include "ui/Color_Flag_Handler.h"
#include "ui/Control_Runner.h"
#include "ui/Hue_Slider_Handler.h"

#include <array>

namespace {

constexpr std::array<uint8_t, 256> MakeWebSafeTable() {
    std::array<uint8_t, 256> table{};
    for (int32_t v = 0; v < 256; ++v) {
        // Each byte rounds to the nearest multiple of 51, with remainders up to 25 going down: 76
        // gives 51, 77 gives 102, and 254 gives 255. The result never exceeds 255.
        const int32_t r = v % 51;
        table[v] = static_cast<uint8_t>(r <= 25 ? v - r : v - r + 51);
    }
    return table;
}
// Built at compile time, so WebSafeByte is a plain table lookup.
constexpr std::array<uint8_t, 256> kWebSafe = MakeWebSafeTable();

} // namespace

uint8_t WebSafeByte(uint8_t v) { return kWebSafe[v]; }

Color_Selector::~Color_Selector() = default;

bool Color_Selector::IsWebOnly() const { return fWebOnly != 0; }

void Color_Selector::SetWebOnly(bool webOnly) { fWebOnly = webOnly ? 1 : 0; }

void Color_Selector::RenderSlider(BrPixelMap& slider) {
    // A bitmap that PlanesOf cannot split is left unpainted.
    const std::optional<Pixel_Planes> planes = PlanesOf(slider);
    if (!planes) return;
    FillSliderChannel0(planes->plane[0], planes->End(0), planes->rowBytes);
    FillSliderChannel1(planes->plane[1], planes->End(1), planes->rowBytes);
    FillSliderChannel2(planes->plane[2], planes->End(2), planes->rowBytes);
}

void Color_Selector::RenderPlane(BrPixelMap& plane) {
    const std::optional<Pixel_Planes> planes = PlanesOf(plane);
    if (!planes) return;
    FillPlaneChannel0(planes->plane[0], planes->End(0), planes->rowBytes);
    FillPlaneChannel1(planes->plane[1], planes->End(1), planes->rowBytes);
    FillPlaneChannel2(planes->plane[2], planes->End(2), planes->rowBytes);
}

// The root fills leave their plane untouched, so a root render changes nothing unless a subclass
// supplies the fills.
void Color_Selector::FillSliderChannel0(uint8_t*, uint8_t*, int32_t) {}
void Color_Selector::FillSliderChannel1(uint8_t*, uint8_t*, int32_t) {}
void Color_Selector::FillSliderChannel2(uint8_t*, uint8_t*, int32_t) {}
void Color_Selector::FillPlaneChannel0(uint8_t*, uint8_t*, int32_t) {}
void Color_Selector::FillPlaneChannel1(uint8_t*, uint8_t*, int32_t) {}
void Color_Selector::FillPlaneChannel2(uint8_t*, uint8_t*, int32_t) {}

void Color_Selector::CommitAs(Selector_Owner& window, ColorSpace space, int32_t firstField,
                              int32_t lastField) {
    const SelectorValues& v = Values();
    // All four slots of the value set go into the record, with no change flags.
    window.SetCurrentColor(ColorRecord(space, v[0], v[1], v[2], v[3]), ColorChangeFlags::None());
    window.UpdateControls(firstField, lastField);
}

Color_Selector::Check_For_Update::Check_For_Update(BrPixelMap* slider, BrPixelMap* plane,
                                                   Selector_Owner& window, Color_Selector& selector,
                                                   int32_t sliderChannel)
    : fSlider(slider), fPlane(plane), fWindow(window),
      fSelector(selector), fBefore{selector.Values()[0], selector.Values()[1],
                                   selector.Values()[2]},
      fSliderChannel(sliderChannel) {}

Color_Selector::Check_For_Update::Repaint Color_Selector::Check_For_Update::Decide() const {
    const SelectorValues& now = fSelector.Values();
    int32_t changed = 0;
    // Only components 0 to 2 are compared; the fourth slot never affects the repaint.
    for (int32_t i = 0; i < 3; ++i) changed += now[i] != fBefore[i] ? 1 : 0;
    if (changed >= 2) return {true, true};
    const bool sliderChannelChanged =
        fSliderChannel >= 0 && fSliderChannel < 3 && now[fSliderChannel] != fBefore[fSliderChannel];
    if (sliderChannelChanged) return {false, true};
    return {true, false};
}

Color_Selector::Check_For_Update::~Check_For_Update() {
    // A destructor must not throw; a failed repaint leaves the old pictures.
    try {
        const Repaint repaint = Decide();
        if (repaint.slider && fSlider != nullptr) fSelector.RenderSlider(*fSlider);
        if (repaint.plane && fPlane != nullptr) fSelector.RenderPlane(*fPlane);
        // Knob and marker are placed only when both controls exist; the repaints above happen
        // regardless.
        if (fWindow.GetControl(PickerItem::kChannelSlider) == nullptr ||
            fWindow.GetControl(PickerItem::kColorField) == nullptr)
            return;
        PlaceKnobAndMarker(fWindow, fSelector);
    } catch (...) {}
}

void PlaceKnobAndMarker(Selector_Owner& window, const Color_Selector& selector) {
    auto* slider = dynamic_cast<Hue_Slider_Handler*>(window.GetControl(PickerItem::kChannelSlider));
    if (slider == nullptr) return;
    // The knob is inverted because the slider has 255 at the top: a SliderValue of 200 puts the
    // knob at 55.
    slider->SetKnob(255 - selector.SliderValue());
    slider->Redraw();
    auto* field = dynamic_cast<Color_Flag_Handler*>(window.GetControl(PickerItem::kColorField));
    if (field == nullptr) return;
    // The row is inverted in the same way, so PlaneY 255 lands on row 0.
    field->SetMarker(selector.PlaneX(), 255 - selector.PlaneY());
    field->Redraw();
}
