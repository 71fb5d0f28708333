/*
 * Binds the channel radio buttons to the colour field and slider controls, and keeps four value
 * sets (HSB, HVC, RGB, Lab) converted from the window state's colour. Construction runs in a fixed
 * order: first the two controls, then their pixel maps, then the first channel's selector. Refresh
 * rewrites each set from the state and then redraws the selector views. Colour changes go out
 * through the window link; control updates and lookups go through the dialog.
 */
#include "picker/Colour_Field_Owner.h"

#include "colour/ConversionContext.h"
#include "host/AdmSuiteTable.h"
#include "host/HostMemory.h"
#include "resources/PickerItems.h"
#include "ui/Color_Flag_Handler.h"
#include "ui/Dialog_Runner.h"
#include "ui/Hue_Slider_Handler.h"
#include "ui/Window_Links.h"

Colour_Field_Owner::Colour_Field_Owner(Dialog_Runner* window, Picker_Window_Link* link,
                                       PickerColorState* state)
    : Radio_Button_Group(window, PickerItem::kFirstChannelRadio, PickerItem::kLastChannelRadio),
      fWindow(window), fLink(link), fState(state), fHvcSpace(CurrentHvcHandle()), fViews(*this) {
    // A missing state or a missing parameter block gives both controls a null display routine.
    const BrDisplayPixelsProc display =
        state != nullptr && state->params != nullptr ? state->params->displayPixels : nullptr;
    // Without either item, nothing is made and Select is never reached.
    if (window->GetItem(PickerItem::kColorField) == nullptr ||
        window->GetItem(PickerItem::kChannelSlider) == nullptr)
        return;
    new Color_Flag_Handler(window, PickerItem::kColorField, display);
    new Hue_Slider_Handler(window, PickerItem::kChannelSlider, display);
    // If the pixel maps fail, the constructor likewise returns before any channel is chosen.
    if (!fViews.MakePixelMaps()) return;
    // Later switches may be refused and keep the channel they had; the first
    // one has nothing to keep, so the window cannot be built without it
    // (only a refused block makes a switch fail).
    if (!CanSelect(PickerItem::kFirstChannelRadio)) throw host::kOutOfMemory;
    Select(PickerItem::kFirstChannelRadio);
}

Colour_Field_Owner::~Colour_Field_Owner() = default;

bool Colour_Field_Owner::CanSelect(int32_t radioItem) {
    return fViews.CanSelect(radioItem);
}

void Colour_Field_Owner::SetCurrentColor(const ColorRecord& colour, ColorChangeFlags flags) {
    if (fLink != nullptr) fLink->SetCurrentColor(colour, flags);
}

void Colour_Field_Owner::UpdateControls(int32_t firstId, int32_t lastId) {
    fWindow->UpdateControls(firstId, lastId);
}

// The flags are not used. A null state leaves every value set and the views untouched.
void Colour_Field_Owner::Refresh(FieldGroup groupToSkip, ColorChangeFlags) {
    if (fState == nullptr) return;
    struct Model {
        FieldGroup group;
        ColorSpace space;
        SelectorValues* values;
    };
    for (const Model& m : {Model{kHsbGroup, kHSBSpace, &fHsb}, Model{kHvcGroup, kHVCSpace, &fHvc},
                           Model{kRgbGroup, kRGBSpace, &fRgb}, Model{kLabGroup, kLabSpace, &fLab}}) {
        if (m.group == groupToSkip) continue;
        int16_t out[4] = {0, 0, 0, 0};
        // The unsnapped conversion keeps the selectors' sets off web-safe levels even while the
        // colour is snapped. All four slots are copied for each model.
        fState->color.ConvertToUnsnapped(m.space, out, nullptr);
        for (int i = 0; i < 4; ++i) (*m.values)[i] = out[i];
    }
    // The views are redrawn once, after every set that is not skipped has been written.
    fViews.RedrawSelectorViews();
}

Control_Runner* Colour_Field_Owner::GetControl(int32_t itemId) {
    return fWindow->GetControl(itemId);
}

// CMYK, no group and any other group all share the RGB set.
SelectorValues& Colour_Field_Owner::ValuesOf(FieldGroup model) {
    switch (model) {
    case kHsbGroup: return fHsb;
    case kLabGroup: return fLab;
    case kHvcGroup: return fHvc;
    default: return fRgb;
    }
}

bool Colour_Field_Owner::IsWebOnlyChecked() {
    BrADMItemRef box = fWindow->GetItem(PickerItem::kOnlyWebColors);
    // A window without the check box item reads as unchecked.
    return box != nullptr && adm::Item().getBooleanValue(box) != 0;
}
