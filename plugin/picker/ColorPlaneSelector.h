// The colour hub of the picker window. It is the radio group of the twelve
// channel buttons and owns everything that shows or edits the colour being
// edited: the numeric fields, the hexadecimal field, the two check boxes,
// the three warnings, the selected-colour display, the quick swatches, and
// (through its selector views) the colour field, the slider and the
// current channel selector.
//
// The colour being edited is the record at the head of the PickerColorState:
// the one master copy. Every field value and value set is converted from it,
// never the other way, except when a field, the hexadecimal field or a
// selector writes a new colour into it. Refresh fixes the order in which a
// change reaches everything.
#pragma once

#include "host/PickerParams.h"
#include "picker/Picker_Color_Model.h"
#include "selectors/Selector_Owner.h"
#include "selectors/Selector_Views.h"
#include "ui/Radio_Button_Group.h"
#include "ui/Window_Links.h"

#include <array>
#include <cstdint>
#include <optional>

class Check_Box_Handler;
class Control_Runner;
class Dialog_Runner;
class QbEditText;
class Quick_Colors_Handler;
class Raw_Text_Display;
class Selected_Color_Display;
class Warning_Color_Display;

class ColorPlaneSelector : public Radio_Button_Group, public Selector_Owner {
public:
    // The three warnings, each an icon item with its swatch in the next item.
    enum Warning { kHvcRangeWarning, kGamutWarning, kWebSafeWarning, kWarningCount };

    // Builds every control (see the .cpp for the order), chooses the first
    // channel and shows the colour. A control that cannot be made ends the
    // construction; the controls made so far are destroyed.
    // The window must be a picker window (a Picker_Window_Link).
    ColorPlaneSelector(Dialog_Runner* window, PickerColorState* state, int32_t firstRadio,
                       int32_t lastRadio);
    ~ColorPlaneSelector() override;

    // The channel switch: the selector views make the channel's selector.
    bool CanSelect(int32_t radioItem) override;

    // The record (space and components) becomes the colour being edited; its
    // web-only flag stays the hub's. Then everything follows it.
    void LoadColor(const ColorRecord& colour, ColorChangeFlags flags);
    // Every group but skip re-reads the colour; then the warnings, the
    // current quick swatch (unless the flags keep it), the displays and the
    // selector views.
    void Refresh(FieldGroup skip, ColorChangeFlags flags) override;
    void RedrawSelectorViews();
    void SetSliderFromKnob(int32_t v);
    void SetPlaneFromMarker(int32_t y, int32_t x);

    // The hexadecimal field's handler: an RGB colour typed there.
    void HexadecimalChanged(uint16_t red, uint16_t green, uint16_t blue);
    // The check boxes' handlers.
    void ToggleWebOnly();
    void ToggleMunsellNotation();
    // Decides, shows, hides or redraws the three warnings.
    void UpdateWarnings();

    void SetWebOnlyChecked(bool checked);
    bool IsWebOnlyChecked() override;
    void SetMunsellChecked(bool checked);
    bool IsMunsellChecked() const;
    // The radio item of the current channel.
    int32_t CurrentChannel() const { return Selected(); }
    // Switches to the channel when the switch accepts it.
    void SelectChannel(int32_t radioItem);

    // The quick swatches; indices outside 0..11 are ignored (nothing read).
    void SetQuickSwatch(int32_t i, const ColorRecord& colour);
    std::optional<ColorRecord> QuickSwatch(int32_t i) const;
    void SetCurrentSwatch(int32_t i);
    int32_t CurrentSwatch() const;

    // Selector_Owner.
    void SetCurrentColor(const ColorRecord& colour, ColorChangeFlags flags) override;
    void UpdateControls(int32_t firstId, int32_t lastId) override;
    Control_Runner* GetControl(int32_t itemId) override;
    SelectorValues& ValuesOf(FieldGroup model) override;
    const int32_t& HvcSpaceHandle() const override;

    // What the window shows, for its tests and its preferences.
    const ColorRecord& Colour() const { return fModel.Colour(); }
    const SelectorValues& FieldValues(FieldGroup group) const { return fModel.FieldValues(group); }
    bool IsWarningShown(Warning w) const { return fWarningShown[w]; }
    const ColorRecord& WarningColour(Warning w) const { return fWarningColours[w]; }
    Selector_Views& Views() { return fViews; }

private:
    void BuildControls();
    // The numeric field on an item, or null.
    QbEditText* Field(int32_t item) const;
    void DestroyControls() noexcept;
    template <typename Control> Control* Own(Control* control);
    // A field of group has stored what the user entered.
    void FieldEntered(FieldGroup group);
    // The colour being edited; throws the bad-set-up code without a state.
    static ColorRecord& ColourOf(PickerColorState* state);
    // Shows or hides warning w, or redraws its swatch when it changed.
    void ShowWarning(Warning w, bool show, bool changed);

    static void FieldHandler(QbEditText* field, void* hub);
    static void WebOnlyHandler(ColorPlaneSelector* hub, Check_Box_Handler* box);
    static void MunsellHandler(ColorPlaneSelector* hub, Check_Box_Handler* box);

    Dialog_Runner* fWindow;
    Picker_Window_Link* fLink;
    PickerColorState* fState;
    Selector_Views fViews;
    // The colour's values for every field, selector and the hexadecimal
    // field; the controls show what it derives.
    Picker_Color_Model fModel;
    // Shown at construction, so the first Refresh shows or hides each pair.
    std::array<bool, kWarningCount> fWarningShown{true, true, true};
    std::array<ColorRecord, kWarningCount> fWarningColours{};

    Selected_Color_Display* fSelected = nullptr;
    Quick_Colors_Handler* fSwatches = nullptr;
    std::array<QbEditText*, 19> fFields{};
    Raw_Text_Display* fHex = nullptr;
    Check_Box_Handler* fWebOnlyBox = nullptr;
    Check_Box_Handler* fMunsellBox = nullptr;
    std::array<Warning_Color_Display*, kWarningCount> fWarnings{};
    // Every control made, in the order made; destroyed in reverse.
    std::array<Control_Runner*, 32> fOwned{};
    std::size_t fOwnedCount = 0;
};
