/*
 * Keeps the picker's colour controls in step with one colour model bound to the state's colour.
 * BuildControls creates the controls and records each in fOwned; DestroyControls deletes them in
 * reverse order, both when construction throws and in the destructor. A colour enters through
 * LoadColor, a typed field, the hexadecimal field or a check box. The model takes it first;
 * Refresh then derives the other groups, updates their controls and the warnings, stores the
 * colour in the current quick swatch unless the flags keep it, and redraws the swatches, the
 * selected colour and the selector views.
 */
#include "picker/ColorPlaneSelector.h"

#include "colour/ColorWarnings.h"
#include "colour/ConversionContext.h"
#include "host/AdmSuiteTable.h"
#include "host/HostErrors.h"
#include "host/HostMemory.h"
#include "picker/NumericFields.h"
#include "picker/Quick_Colors_Handler.h"
#include "ui/Check_Box_Handler.h"
#include "ui/Color_Flag_Handler.h"
#include "ui/Dialog_Runner.h"
#include "ui/Hue_Slider_Handler.h"
#include "ui/QbEditText.h"
#include "ui/Raw_Text_Display.h"
#include "ui/Selected_Color_Display.h"
#include "ui/Warning_Color_Display.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

// The icon item of each warning, in the order of ColorPlaneSelector::Warning.
constexpr int32_t kWarningIcons[] = {PickerItem::kHvcWarningIcon, PickerItem::kGamutWarningIcon,
                                     PickerItem::kWebWarningIcon};

// The groups Refresh shows again, in its order.
constexpr FieldGroup kShownGroups[] = {kHsbGroup, kHvcGroup, kRgbGroup, kLabGroup, kCmykGroup};

// A missing item is skipped.
void Show(Dialog_Runner& window, int32_t itemId, bool show) {
    if (BrADMItemRef item = window.GetItem(itemId)) adm::Item().show(item, show ? 1 : 0);
}

} // namespace

ColorPlaneSelector::ColorPlaneSelector(Dialog_Runner* window, PickerColorState* state,
                                       int32_t firstRadio, int32_t lastRadio)
    : Radio_Button_Group(window, firstRadio, lastRadio), fWindow(window),
      fLink(dynamic_cast<Picker_Window_Link*>(window)), fState(state), fViews(*this),
      fModel(ColourOf(state)) {
    // The window must also be a Picker_Window_Link; ColourOf likewise throws on a null state.
    if (fLink == nullptr) ThrowBadControlSetup();
    // A constructor that throws runs no destructor, so the controls made so far are freed here
    // before the exception leaves.
    try {
        BuildControls();
    } catch (...) {
        DestroyControls();
        throw;
    }
}

ColorPlaneSelector::~ColorPlaneSelector() {
    DestroyControls();
    // Done after the controls that display these records are deleted.
    fWarningColours.fill(ColorRecord());
}

// Records the control for DestroyControls and returns it, so creation and registration are one
// expression.
template <typename Control> Control* ColorPlaneSelector::Own(Control* control) {
    fOwned.at(fOwnedCount++) = control;
    return control;
}

void ColorPlaneSelector::BuildControls() {
    // Creation order matters for teardown: the last owned control is deleted first.
    fSelected = Own(new Selected_Color_Display(fWindow, PickerItem::kSelectedColor, fState));
    fSwatches = Own(new Quick_Colors_Handler(fWindow, PickerItem::kQuickSwatches));

    // The Munsell fields get their ranges before the percent view of the
    // same components is made.
    for (std::size_t i = 0; i < kNumericFields.size(); ++i) {
        const NumericField& row = kNumericFields[i];
        // Each field edits the model's value for its group and component directly and reports
        // commits to FieldHandler, with this hub as its data.
        fFields[i] = Own(new QbEditText(fWindow, row.kind, row.item,
                                        &fModel.FieldValues(row.group)[row.component], nullptr,
                                        this, &FieldHandler));
        // The dialog's unit labels stand beside these fields; the host's own
        // unit mark in the field would show each unit twice.
        fFields[i]->SetUnits(BR_ADM_UNITS_NONE);
        // Field finds the value field only if kNumericFields lists Munsell value before Munsell
        // chroma; both ranges are set once, when the chroma field exists.
        if (row.item == PickerItem::kMunsellChromaField) {
            Field(PickerItem::kMunsellValueField)->SetFloatRange(0, kMunsellValueMaximum);
            Field(PickerItem::kMunsellChromaField)->SetFloatRange(0, kMunsellChromaMaximum);
        }
    }

    fHex = Own(new Raw_Text_Display(fWindow, PickerItem::kHexField, 0, 0, 0));
    fWebOnlyBox = Own(new Check_Box_Handler(fWindow, PickerItem::kOnlyWebColors, &WebOnlyHandler));
    fMunsellBox =
        Own(new Check_Box_Handler(fWindow, PickerItem::kMunsellNotation, &MunsellHandler));
    // Applies the Munsell box's initial state to which HVC and Munsell fields show.
    ToggleMunsellNotation();

    // Each warning display draws from its own slot of fWarningColours, which UpdateWarnings
    // rewrites.
    for (int w = 0; w < kWarningCount; ++w)
        fWarnings[w] =
            Own(new Warning_Color_Display(fWindow, kWarningIcons[w], &fWarningColours[w]));

    // Null when the state has no parameters.
    const BrDisplayPixelsProc display =
        fState->params != nullptr ? fState->params->displayPixels : nullptr;
    // Without either item there are no bitmaps and no selector.
    if (fWindow->GetItem(PickerItem::kColorField) != nullptr)
        Own(new Color_Flag_Handler(fWindow, PickerItem::kColorField, display));
    if (fWindow->GetItem(PickerItem::kChannelSlider) != nullptr)
        Own(new Hue_Slider_Handler(fWindow, PickerItem::kChannelSlider, display));
    // Without pixel maps no channel is selected, and the Refresh below still fills the fields.
    if (fViews.MakePixelMaps()) {
        // A window without its first selector would show no colour field; a
        // refusal (the one way the switch can fail here) ends construction.
        if (!CanSelect(PickerItem::kFirstChannelRadio)) throw host::kOutOfMemory;
        Select(PickerItem::kFirstChannelRadio);
    }
    // Every group is shown once, none skipped, with no flags, so the current quick swatch takes
    // the state's colour.
    Refresh(kNoGroup, ColorChangeFlags::None());
}

// The named pointers are cleared too, so the setters and getters that check them do nothing
// afterwards.
void ColorPlaneSelector::DestroyControls() noexcept {
    while (fOwnedCount > 0) {
        --fOwnedCount;
        delete fOwned[fOwnedCount];
        fOwned[fOwnedCount] = nullptr;
    }
    fSelected = nullptr;
    fSwatches = nullptr;
    fFields.fill(nullptr);
    fHex = nullptr;
    fWebOnlyBox = fMunsellBox = nullptr;
    fWarnings.fill(nullptr);
}

// Null for an item not in kNumericFields or for a field not yet created.
QbEditText* ColorPlaneSelector::Field(int32_t item) const {
    for (std::size_t i = 0; i < kNumericFields.size(); ++i)
        if (kNumericFields[i].item == item) return fFields[i];
    return nullptr;
}

bool ColorPlaneSelector::CanSelect(int32_t radioItem) { return fViews.CanSelect(radioItem); }

void ColorPlaneSelector::SelectChannel(int32_t radioItem) {
    // The channel already shown keeps its selector.
    if (radioItem == Selected() && fViews.Current() != nullptr) return;
    // A refused switch leaves the selected channel unchanged, without any report.
    if (CanSelect(radioItem)) Select(radioItem);
}

ColorRecord& ColorPlaneSelector::ColourOf(PickerColorState* state) {
    if (state == nullptr) ThrowBadControlSetup();
    return state->color;
}

void ColorPlaneSelector::LoadColor(const ColorRecord& colour, ColorChangeFlags flags) {
    // Load, then a Refresh that skips no group, so every field is rewritten.
    fModel.Load(colour);
    Refresh(kNoGroup, flags);
}

void ColorPlaneSelector::Refresh(FieldGroup skip, ColorChangeFlags flags) {
    // The skipped group is neither derived over nor rewritten, so the text the user typed there
    // stays.
    fModel.Derive(skip);
    for (FieldGroup group : kShownGroups) {
        if (group == skip) continue;
        const FieldRange fields = FieldsOfGroup(group);
        UpdateControls(fields.first, fields.last);
    }
    if (fHex != nullptr) {
        const std::array<uint16_t, 3>& rgb = fModel.HexRgb();
        // The values are always updated; only the shown text waits while the hexadecimal group is
        // the one typed in.
        fHex->SetValues(rgb[0], rgb[1], rgb[2]);
        // The hexadecimal field keeps a text being typed there; its commit
        // shows the colour's digits unless the text already names them.
        if (skip != kHexGroup) fHex->Update();
    }

    UpdateWarnings();
    // Flags that keep the quick swatch leave it alone; all others overwrite the current swatch
    // with the new colour.
    if (!flags.KeepsQuickSwatch() && fSwatches != nullptr) fSwatches->StoreInCurrent(Colour());
    fWindow->RedrawItem(PickerItem::kQuickSwatches);
    fWindow->RedrawItem(PickerItem::kSelectedColor);
    RedrawSelectorViews();
}

void ColorPlaneSelector::RedrawSelectorViews() { fViews.RedrawSelectorViews(); }

void ColorPlaneSelector::SetSliderFromKnob(int32_t v) { fViews.SetSliderFromKnob(v); }

void ColorPlaneSelector::SetPlaneFromMarker(int32_t y, int32_t x) {
    fViews.SetPlaneFromMarker(y, x);
}

void ColorPlaneSelector::FieldHandler(QbEditText* field, void* hub) {
    // An item not in the numeric-field table is ignored.
    const NumericField* row = NumericFieldOfItem(adm::Item().getId(field->Item()));
    if (row != nullptr) static_cast<ColorPlaneSelector*>(hub)->FieldEntered(row->group);
}

void ColorPlaneSelector::FieldEntered(FieldGroup group) {
    // The guard lives until the function returns, spanning both the model change and the refresh.
    const Color_Selector::UpdateCheck guard = fViews.MakeUpdateCheck();
    fModel.Enter(group);
    // The group's own fields show what they stored; both views of the HVC
    // components follow.
    const FieldRange own = FieldsOfGroup(group);
    // The typed group's own fields are rewritten from what the model stored, and the refresh skips
    // whatever group TypedGroupSkipped names for it.
    UpdateControls(own.first, own.last);
    Refresh(fModel.TypedGroupSkipped(group), ColorChangeFlags::None());
}

void ColorPlaneSelector::HexadecimalChanged(uint16_t red, uint16_t green, uint16_t blue) {
    const Color_Selector::UpdateCheck guard = fViews.MakeUpdateCheck();
    fModel.EnterHex(red, green, blue);
    // Skipping the hex group keeps the text being typed in the hexadecimal field.
    Refresh(kHexGroup, ColorChangeFlags::None());
}

void ColorPlaneSelector::ToggleWebOnly() {
    const Color_Selector::UpdateCheck guard = fViews.MakeUpdateCheck();
    // The box's state is read, not flipped, so a call without a change still refreshes everything
    // with the same setting.
    const bool webOnly = IsWebOnlyChecked();
    fViews.SetWebOnly(webOnly);
    fModel.SetWebOnly(webOnly);
    // The palette panel hears of the change through the window link before the refresh.
    fLink->SetPaletteWebOnly(webOnly);
    Refresh(kNoGroup, ColorChangeFlags::None());
}

void ColorPlaneSelector::ToggleMunsellNotation() {
    const bool munsell = IsMunsellChecked();
    for (std::size_t i = 0; i < kNumericFields.size(); ++i) {
        const int32_t id = kNumericFields[i].item;
        if (fFields[i] == nullptr) continue;
        // Id ranges pick the two field sets: HVC fields show without Munsell notation, Munsell
        // fields with it; any other field is untouched.
        if (id >= PickerItem::kHvcHueField && id <= PickerItem::kHvcChromaField)
            fFields[i]->SetVisible(!munsell);
        else if (id >= PickerItem::kMunsellHueField && id <= PickerItem::kMunsellChromaField)
            fFields[i]->SetVisible(munsell);
    }
    for (int32_t label :
         {PickerItem::kHvcHueUnit, PickerItem::kHvcValueUnit, PickerItem::kHvcChromaUnit})
        Show(*fWindow, label, !munsell);
    // The HVC group's controls are updated so the fields now shown carry current values.
    const FieldRange hvc = FieldsOfGroup(kHvcGroup);
    UpdateControls(hvc.first, hvc.last);
}

void ColorPlaneSelector::UpdateWarnings() {
    const PickerWarnings warnings = fModel.Warnings(HvcSpaceHandle());
    // Each warning's swatch is updated first, and its changed result decides whether an
    // already-shown warning redraws.
    ShowWarning(kWebSafeWarning, warnings.webSafe.shown,
                UpdateWarningSwatch(fWarningColours[kWebSafeWarning], warnings.webSafe));
    // Left as it is when the host cannot tell.
    if (warnings.gamut)
        ShowWarning(kGamutWarning, warnings.gamut->shown,
                    UpdateWarningSwatch(fWarningColours[kGamutWarning], *warnings.gamut));
    ShowWarning(kHvcRangeWarning, warnings.hvcRange.shown,
                UpdateWarningSwatch(fWarningColours[kHvcRangeWarning], warnings.hvcRange));
}

void ColorPlaneSelector::ShowWarning(Warning w, bool show, bool changed) {
    const int32_t icon = kWarningIcons[w];
    // The icon and the item after it (icon + 1) show and hide together; fWarningShown keeps an
    // unchanged visibility from being set again.
    if (show != fWarningShown[w]) {
        fWarningShown[w] = show;
        Show(*fWindow, icon, show);
        Show(*fWindow, icon + 1, show);
    } else if (show && changed) {
        // With visibility unchanged, the item after the icon redraws only while shown and only
        // when its swatch changed.
        fWindow->RedrawItem(icon + 1);
    }
}

void ColorPlaneSelector::WebOnlyHandler(ColorPlaneSelector* hub, Check_Box_Handler*) {
    if (hub != nullptr) hub->ToggleWebOnly();
}

void ColorPlaneSelector::MunsellHandler(ColorPlaneSelector* hub, Check_Box_Handler*) {
    if (hub != nullptr) hub->ToggleMunsellNotation();
}

void ColorPlaneSelector::SetWebOnlyChecked(bool checked) {
    if (fWebOnlyBox == nullptr) return;
    // Checking the box then runs the same path as a click.
    fWebOnlyBox->SetChecked(checked);
    ToggleWebOnly();
}

bool ColorPlaneSelector::IsWebOnlyChecked() {
    return fWebOnlyBox != nullptr && fWebOnlyBox->IsChecked();
}

void ColorPlaneSelector::SetMunsellChecked(bool checked) {
    if (fMunsellBox == nullptr) return;
    fMunsellBox->SetChecked(checked);
    ToggleMunsellNotation();
}

bool ColorPlaneSelector::IsMunsellChecked() const {
    return fMunsellBox != nullptr && fMunsellBox->IsChecked();
}

void ColorPlaneSelector::SetQuickSwatch(int32_t i, const ColorRecord& colour) {
    if (fSwatches != nullptr) fSwatches->SetSwatch(i, colour);
}

std::optional<ColorRecord> ColorPlaneSelector::QuickSwatch(int32_t i) const {
    // Nothing when there is no swatch control.
    return fSwatches != nullptr ? fSwatches->Swatch(i) : std::nullopt;
}

void ColorPlaneSelector::SetCurrentSwatch(int32_t i) {
    if (fSwatches != nullptr) fSwatches->SetCurrentSwatch(i);
}

int32_t ColorPlaneSelector::CurrentSwatch() const {
    return fSwatches != nullptr ? fSwatches->CurrentSwatch() : 0;
}

void ColorPlaneSelector::SetCurrentColor(const ColorRecord& colour, ColorChangeFlags flags) {
    // Goes out through the window link; in BrindelUI this loads the hub and then passes the colour
    // to the palette panel.
    fLink->SetCurrentColor(colour, flags);
}

void ColorPlaneSelector::UpdateControls(int32_t firstId, int32_t lastId) {
    fWindow->UpdateControls(firstId, lastId);
}

Control_Runner* ColorPlaneSelector::GetControl(int32_t itemId) {
    return fWindow->GetControl(itemId);
}

SelectorValues& ColorPlaneSelector::ValuesOf(FieldGroup model) {
    return fModel.SelectorValuesOf(model);
}

const int32_t& ColorPlaneSelector::HvcSpaceHandle() const { return CurrentHvcHandleRef(); }
