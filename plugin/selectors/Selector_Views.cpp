/*
 * Holds the current channel selector and drives the field and slider bitmaps, which the two
 * controls own and the owner looks up by item id on each call. CanSelect swaps selectors with
 * rollback, and RedrawSelectorViews paints through the selector. Knob and marker moves set the
 * selector's values, commit them, and ask the owner to refresh everything but the selector's own
 * group.
 */
#include "selectors/Selector_Views.h"

#include "selectors/Make_Selector.h"
#include "ui/Color_Flag_Handler.h"
#include "ui/Hue_Slider_Handler.h"

#include <algorithm>
#include <utility>

Selector_Views::Selector_Views(Selector_Owner& owner) : fOwner(owner) {}

Selector_Views::~Selector_Views() = default;

Color_Flag_Handler* Selector_Views::PlaneControl() const {
    return dynamic_cast<Color_Flag_Handler*>(fOwner.GetControl(PickerItem::kColorField));
}

Hue_Slider_Handler* Selector_Views::SliderControl() const {
    return dynamic_cast<Hue_Slider_Handler*>(fOwner.GetControl(PickerItem::kChannelSlider));
}

BrPixelMap* Selector_Views::PlaneMap() const {
    Color_Flag_Handler* control = PlaneControl();
    return control != nullptr && control->HasPixels() ? &control->PixelMap() : nullptr;
}

BrPixelMap* Selector_Views::SliderMap() const {
    Hue_Slider_Handler* control = SliderControl();
    return control != nullptr && control->HasPixels() ? &control->PixelMap() : nullptr;
}

bool Selector_Views::MakePixelMaps() {
    Color_Flag_Handler* plane = PlaneControl();
    Hue_Slider_Handler* slider = SliderControl();
    if (plane == nullptr || slider == nullptr) return false;
    plane->MakePixels(kPlaneSide, kPlaneSide);
    BrRect local{};
    slider->GetRect(&local, true);
    // The slider bitmap is 12 pixels narrower than the control's right edge, at least one pixel
    // wide, with 256 rows like the field.
    slider->MakePixels(std::max(1, local.right - kSliderMargin), kPlaneSide);
    return true;
}

bool Selector_Views::CanSelect(int32_t radioItem) {
    if (ChannelOfRadio(radioItem) == nullptr) return false;
    // The old selector is moved out first, so a throw from MakeSelector, SetWebOnly or the redraw
    // can restore it together with its channel.
    std::unique_ptr<Color_Selector> previous = std::move(fSelector);
    const int32_t previousChannel = fChannel;
    try {
        fSelector = MakeSelector(radioItem, fOwner);
        fSelector->SetWebOnly(fOwner.IsWebOnlyChecked());
        fChannel = radioItem;
        RedrawSelectorViews();
        return true;
    } catch (...) {
        // The previous selector stays, and shows its own pictures again.
        fSelector = std::move(previous);
        fChannel = previousChannel;
        try {
            // A second failure while repainting the restored selector is swallowed, so CanSelect
            // still answers false instead of throwing.
            RedrawSelectorViews();
        } catch (...) {}
        return false;
    }
}

void Selector_Views::RedrawSelectorViews() {
    if (!fSelector) return;
    if (BrPixelMap* slider = SliderMap()) {
        // The mode is set before each render, so each bitmap carries the selector's pixel mode,
        // Lab or RGB, with the pixels it paints.
        slider->imageMode = fSelector->PixelMode();
        fSelector->RenderSlider(*slider);
    }
    if (BrPixelMap* plane = PlaneMap()) {
        plane->imageMode = fSelector->PixelMode();
        fSelector->RenderPlane(*plane);
    }
    PlaceKnobAndMarker(fOwner, *fSelector);
}

void Selector_Views::SetSliderFromKnob(int32_t v) {
    v = std::clamp(v, 0, 255);
    // An unchanged value commits nothing and skips the refresh.
    if (!fSelector || v == fSelector->SliderValue()) return;
    fSelector->SetSliderValue(v);
    fSelector->Commit(fOwner);
    fOwner.Refresh(fSelector->FieldGroup(), ColorChangeFlags::None());
}

void Selector_Views::SetPlaneFromMarker(int32_t y, int32_t x) {
    if (!fSelector) return;
    y = std::clamp(y, 0, 255);
    x = std::clamp(x, 0, 255);
    bool changed = false;
    // Each changed axis is committed as soon as it is set. The refresh runs once at the end and
    // skips the selector's group, so the values just written are not re-read over.
    if (y != fSelector->PlaneY()) {
        fSelector->SetPlaneY(y);
        fSelector->Commit(fOwner);
        changed = true;
    }
    if (x != fSelector->PlaneX()) {
        fSelector->SetPlaneX(x);
        fSelector->Commit(fOwner);
        changed = true;
    }
    if (changed) fOwner.Refresh(fSelector->FieldGroup(), ColorChangeFlags::None());
}

Color_Selector::UpdateCheck Selector_Views::MakeUpdateCheck() {
    if (!fSelector) return nullptr;
    return fSelector->MakeUpdateCheck(SliderMap(), PlaneMap(), fOwner);
}

void Selector_Views::SetWebOnly(bool webOnly) {
    if (fSelector) fSelector->SetWebOnly(webOnly);
}
