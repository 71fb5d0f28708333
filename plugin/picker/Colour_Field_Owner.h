// Stands in for the colour hub (ColorPlaneSelector) until it is bound into
// the picker window: the channel radio buttons, the colour field and slider
// controls, and the four value sets the selectors work on, refreshed from
// the window's colour. The hub takes over all of this; nothing else in the
// window depends on this class.
#pragma once

#include "host/PickerParams.h"
#include "selectors/Selector_Views.h"
#include "ui/Radio_Button_Group.h"

class Dialog_Runner;
class Picker_Window_Link;

class Colour_Field_Owner : public Radio_Button_Group, public Selector_Owner {
public:
    // Binds the channel buttons and makes both controls with the host's
    // display-pixels routine (-50 without one), their bitmaps (-108 when the
    // host refuses a buffer) and the hue selector (-108 when refused).
    Colour_Field_Owner(Dialog_Runner* window, Picker_Window_Link* link, PickerColorState* state);
    ~Colour_Field_Owner() override;

    // The channel switch.
    bool CanSelect(int32_t radioItem) override;
    // The window's colour changed: every value set follows it.
    void LoadColor() { Refresh(kNoGroup, ColorChangeFlags::None()); }
    Selector_Views& Views() { return fViews; }

    void SetCurrentColor(const ColorRecord& colour, ColorChangeFlags flags) override;
    void UpdateControls(int32_t firstId, int32_t lastId) override;
    void Refresh(FieldGroup groupToSkip, ColorChangeFlags flags) override;
    Control_Runner* GetControl(int32_t itemId) override;
    SelectorValues& ValuesOf(FieldGroup model) override;
    const int32_t& HvcSpaceHandle() const override { return fHvcSpace; }
    bool IsWebOnlyChecked() override;

private:
    Dialog_Runner* fWindow;
    Picker_Window_Link* fLink;
    PickerColorState* fState;
    int32_t fHvcSpace;
    SelectorValues fHsb{}, fRgb{}, fLab{}, fHvc{};
    Selector_Views fViews;
};
