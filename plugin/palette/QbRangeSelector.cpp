/*
 * Runs the palette section of the picker window: the mode radios, the two-half contrast meter,
 * base and result swatches, sort icons and the four setting fields. Picked colours arrive through
 * TakeColor into the selected meter half and the base colours. CreatePalette freezes the live
 * settings and mode, copies the bases into the result colours and hands the grid a generator spec.
 * That spec points at this object's HVC copies. The result swatches then compare those colours
 * with each colour the grid hands back as a pick.
 */
#include "palette/QbRangeSelector.h"

#include "colour/TextNumber.h"
#include "host/AdmSuiteTable.h"
#include "palette/PaletteContrast.h"
#include "palette/Palette_Display_Handler.h"
#include "palette/QbSortFrame.h"
#include "resources/PickerItems.h"
#include "resources/ResourceIds.h"
#include "ui/Dialog_Runner.h"
#include "ui/QbColorSwatch.h"
#include "ui/QbDualColorSwatch.h"
#include "ui/QbEditText.h"
#include "ui/QbIcon.h"
#include "ui/Split_Color_Display_Handler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Entries of string list 16200.
enum LabelString : int32_t {
    kBetween = 0,
    kFrom = 1,
    kContrastRange = 2,
    kProportional = 3,
    kRangeLabel = 4,
    kProportionLabel = 5,
    kAuto = 6,
};

constexpr int32_t kTextLength = 1024;

// A typed value inside [low, high]; a value that is no number keeps the old one.
template <typename T> T Clamped(double value, T old, double low, double high) {
    // NaN and infinities fall back to the old value; anything else is clamped, then converted, so
    // 90.0 for contrast becomes 86.
    if (!std::isfinite(value)) return old;
    return static_cast<T>(std::clamp(value, low, high));
}

} // namespace

QbRangeSelector::QbRangeSelector(Dialog_Runner* window, int32_t firstId, int32_t lastId)
    : Radio_Button_Group(window, firstId, lastId), fWindow(window) {
    // The child controls get addresses of this object's colour and value members, so they read and
    // write the panel's state directly. If an allocation throws, the controls made so far are
    // deleted before rethrowing, since no destructor runs for a half-built object.
    try {
        fMeter =
            new QbDualColorSwatch(window, PickerItem::kContrastMeter, &fMeterLeft, &fMeterRight);
        fFirstBaseSwatch = new QbColorSwatch(window, PickerItem::kFirstBaseSwatch, &fBaseFirst);
        fSecondBaseSwatch = new QbColorSwatch(window, PickerItem::kSecondBaseSwatch, &fBaseSecond);
        fFirstResultSwatch =
            new Split_Color_Display_Handler(window, PickerItem::kFirstResultSwatch);
        fFirstResultSwatch->SetColors(&fResultFirst, &fComparison);
        fSecondResultSwatch =
            new Split_Color_Display_Handler(window, PickerItem::kSecondResultSwatch);
        fSecondResultSwatch->SetColors(&fResultSecond, &fComparison);
        fSortFrame = new QbSortFrame(window, PickerItem::kSortFrame);
        for (std::size_t i = 0; i < fIcons.size(); ++i)
            fIcons[i] = new QbIcon(window, PickerItem::kFirstSortIcon + static_cast<int32_t>(i));
        fDepthField = new QbEditText(window, FieldKind::PaletteDepth, PickerItem::kDepthField,
                                     &fDepth, nullptr, this, &FieldChanged);
        fDepthField->AttachSlider(true);
        fContrastField =
            new QbEditText(window, FieldKind::PaletteContrast, PickerItem::kContrastField,
                           &fContrast, nullptr, this, &FieldChanged);
        fAccuracyField =
            new QbEditText(window, FieldKind::PaletteAccuracy, PickerItem::kAccuracyField,
                           &fAccuracy, nullptr, this, &FieldChanged);
        fAccuracyField->AttachSlider(true);
        fProportionField =
            new QbEditText(window, FieldKind::PaletteProportion, PickerItem::kProportionField,
                           &fProportion, nullptr, this, &FieldChanged);
        fProportionField->AttachSlider(true);
    } catch (...) {
        DeleteControls();
        throw;
    }
    // Results stay hidden until a palette exists, and Range is the starting mode when the meter
    // was built.
    ShowResults(false);
    if (CanSelect(PickerItem::kRangeRadio)) Select(PickerItem::kRangeRadio);
}

QbRangeSelector::~QbRangeSelector() { DeleteControls(); }

void QbRangeSelector::DeleteControls() noexcept {
    delete fMeter;
    delete fFirstBaseSwatch;
    delete fSecondBaseSwatch;
    delete fFirstResultSwatch;
    delete fSecondResultSwatch;
    delete fSortFrame;
    for (QbIcon*& icon : fIcons) {
        delete icon;
        icon = nullptr;
    }
    for (QbEditText** field : {&fDepthField, &fContrastField, &fAccuracyField, &fProportionField}) {
        delete *field;
        *field = nullptr;
    }
    fMeter = nullptr;
    fFirstBaseSwatch = fSecondBaseSwatch = nullptr;
    fFirstResultSwatch = fSecondResultSwatch = nullptr;
    fSortFrame = nullptr;
}

bool QbRangeSelector::RightHalfSelected() const {
    return fMeter != nullptr && fMeter->IsRightSelected();
}

void QbRangeSelector::SelectRightHalf(bool right) {
    if (fMeter != nullptr) fMeter->SelectRight(right);
}

// This is not a pure check. For a known radio it switches the mode and reloads the base colours
// from the meter before answering true. Unknown ids, or a panel without a meter, answer false with
// nothing changed.
bool QbRangeSelector::CanSelect(int32_t itemId) {
    if (fMeter == nullptr) return false;
    const ColorRecord& selectedHalf = RightHalfSelected() ? fMeterRight : fMeterLeft;
    switch (itemId) {
    case PickerItem::kRangeRadio:
    case PickerItem::kAutoRangeRadio:
        fModeSelected = itemId == PickerItem::kRangeRadio ? Range : AutoRange;
        // Range and AutoRange measure from one colour, so both bases become the selected half;
        // Proportional takes left as first and right as second.
        fBaseSecond = selectedHalf;
        fBaseFirst = fBaseSecond;
        break;
    case PickerItem::kProportionalRadio:
        fModeSelected = Proportional;
        fBaseFirst = fMeterLeft;
        fBaseSecond = fMeterRight;
        break;
    default: return false;
    }
    UpdateModeLabels();
    return true;
}

// Mode values outside the enum are ignored, so an unexpected stored value leaves the current mode.
void QbRangeSelector::SelectMode(int32_t mode) {
    int32_t itemId = 0;
    switch (mode) {
    case Range: itemId = PickerItem::kRangeRadio; break;
    case AutoRange: itemId = PickerItem::kAutoRangeRadio; break;
    case Proportional: itemId = PickerItem::kProportionalRadio; break;
    default: return;
    }
    if (CanSelect(itemId)) Select(itemId);
}

void QbRangeSelector::UpdateModeLabels() {
    const bool proportional = fModeSelected == Proportional;
    const bool range = fModeSelected == Range;
    // Labels change whatever the section's visibility; only showing and hiding waits for an open
    // section.
    SetLabel(PickerItem::kBetweenLabel, proportional ? kBetween : kFrom);
    SetLabel(PickerItem::kProportionLabel, proportional ? kProportionLabel : kRangeLabel);
    // Items of a closed palette section stay hidden; the window asks again
    // when it opens the section.
    BrADMItemRef radio = fWindow->GetItem(PickerItem::kRangeRadio);
    if (radio == nullptr || !adm::Item().isVisible(radio)) return;
    // Visible items per mode: Range shows contrast and accuracy, and AutoRange shows neither.
    // Proportional shows accuracy, proportion and the second base swatch. Depth shows in every
    // mode.
    Show(PickerItem::kSecondBaseSwatch, proportional);
    Show(PickerItem::kAndLabel, proportional);
    Show(PickerItem::kProportionLabel, fModeSelected != AutoRange);
    Show(PickerItem::kAccuracyLabel, fModeSelected != AutoRange);
    // The fields show and hide with their pop-up sliders.
    auto show = [](QbEditText* field, bool visible) {
        if (field != nullptr) field->SetVisible(visible);
    };
    show(fContrastField, range);
    show(fAccuracyField, fModeSelected != AutoRange);
    show(fProportionField, proportional);
    Show(PickerItem::kDepthLabel, true);
    show(fDepthField, true);
}

// A picked colour goes into the selected meter half. In Proportional mode only the matching base
// follows; otherwise both bases take it, keeping them equal as CanSelect set them.
void QbRangeSelector::TakeColor(const ColorRecord& colour, ColorChangeFlags flags) {
    if (fMeter == nullptr) return;
    const bool right = RightHalfSelected();
    (right ? fMeterRight : fMeterLeft) = colour;
    if (fModeSelected == Proportional) {
        (right ? fBaseSecond : fBaseFirst) = colour;
    } else {
        fBaseSecond = colour;
        fBaseFirst = colour;
    }
    // Only a pick from the palette grid becomes the comparison colour, and only then do its
    // contrasts against the result colours become visible.
    if (flags.IsFromPaletteGrid()) {
        fComparison = colour;
        fComparisonValid = true;
        ShowResults(true);
    }
}

// The meter contrast and base swatches refresh on every change. The result contrasts and swatches
// refresh only for grid picks, because only those change the comparison.
void QbRangeSelector::RefreshPanel(ColorChangeFlags flags) {
    SetContrastText(PickerItem::kContrastValue, fMeterLeft, fMeterRight);
    Invalidate(PickerItem::kContrastMeter);
    Invalidate(PickerItem::kFirstBaseSwatch);
    Invalidate(PickerItem::kSecondBaseSwatch);
    if (!flags.IsFromPaletteGrid()) return;
    SetContrastText(PickerItem::kFirstResultContrast, fResultFirst, fComparison);
    SetContrastText(PickerItem::kSecondResultContrast, fResultSecond, fComparison);
    Invalidate(PickerItem::kFirstResultSwatch);
    Invalidate(PickerItem::kSecondResultSwatch);
}

void QbRangeSelector::CreatePalette(Palette_Display_Handler* grid, bool fresh) {
    if (grid == nullptr) return;
    fGrid = grid;
    // A fresh palette takes the current bases as its results; otherwise the earlier results are
    // kept and only the settings change.
    if (fresh) {
        fResultFirst = fBaseFirst;
        fResultSecond = fBaseSecond;
        fComparison = fBaseFirst;
    }
    // Mode and settings are frozen here, so later radio or field changes do not alter how the
    // existing results are labelled or rounded.
    fModeInEffect = fModeSelected;
    fUsed = LiveSettings();
    // The comparison is stale until the next grid pick, so its contrast texts stay hidden.
    fComparisonValid = false;

    char text[kTextLength] = {};
    if (fModeInEffect == Proportional) {
        std::snprintf(text, sizeof text, "1.0:%0.1f", fUsed.proportion);
        SetText(PickerItem::kResultContrastLabel, text);
    } else if (fModeInEffect == AutoRange) {
        SetLabel(PickerItem::kResultContrastLabel, kAuto);
    } else {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(fUsed.contrast));
        SetText(PickerItem::kResultContrastLabel, text);
    }

    // The generator spec points at these members rather than at temporaries. That lets the grid
    // regenerate later, for SetOrder, from the colours this palette was made with.
    fFirstEntry = fResultFirst.AsHvcColor();
    fSecondEntry = fResultSecond.AsHvcColor();
    grid->SetPaletteSpec(MakePaletteSpec(fUsed, fFirstEntry, fSecondEntry), fSortOrder);
    ShowResults(true);
}

void QbRangeSelector::ShowResults(bool show) {
    if (!show) {
        for (int32_t id : {PickerItem::kFirstResultSwatch, PickerItem::kResultBetweenLabel,
                           PickerItem::kSecondResultSwatch, PickerItem::kFirstResultContrast,
                           PickerItem::kSecondResultContrast})
            Show(id, false);
        return;
    }
    const bool proportional = fModeInEffect == Proportional;
    SetLabel(PickerItem::kContrastRangeLabel, proportional ? kProportional : kContrastRange);
    SetLabel(PickerItem::kResultBetweenLabel, proportional ? kBetween : kFrom);
    Show(PickerItem::kFirstResultSwatch, true);
    Show(PickerItem::kResultBetweenLabel, true);
    // Contrast texts appear only once a grid pick has set the comparison; the second swatch and
    // its contrast appear only in Proportional mode.
    Show(PickerItem::kFirstResultContrast, fComparisonValid);
    Show(PickerItem::kSecondResultSwatch, proportional);
    Show(PickerItem::kSecondResultContrast, proportional && fComparisonValid);
}

void QbRangeSelector::SetOrder(int32_t order) {
    // Before the first CreatePalette there is no grid, and the order is only kept for the next
    // palette.
    fSortOrder = order;
    if (fGrid != nullptr) fGrid->RegeneratePalette(order);
}

void QbRangeSelector::SetPanelWebOnly(bool webOnly) {
    // The web-only switch reaches the bases and meter halves, not the result or comparison
    // colours. The refresh passes no grid flag, so result texts are not redrawn.
    for (ColorRecord* colour : {&fBaseFirst, &fBaseSecond, &fMeterLeft, &fMeterRight})
        colour->SetWebOnly(webOnly);
    RefreshPanel(ColorChangeFlags::None());
}

Palette_Settings QbRangeSelector::LiveSettings() const {
    Palette_Settings live;
    live.mode = fModeSelected;
    live.contrast = fContrast;
    live.depth = fDepth;
    live.accuracy = fAccuracy;
    live.proportion = fProportion;
    return live;
}

void QbRangeSelector::SetContrast(double contrast) {
    // Contrast and depth are whole numbers: 23.7 becomes 23 before the range check, and -4 becomes
    // 0.
    fContrast = Clamped(std::trunc(contrast), fContrast, 0, 86);
    if (fContrastField != nullptr) fContrastField->Update();
}

void QbRangeSelector::SetDepth(double depth) {
    fDepth = Clamped(std::trunc(depth), fDepth, 0, 100);
    if (fDepthField != nullptr) fDepthField->Update();
}

void QbRangeSelector::SetAccuracy(double accuracy) {
    // Accuracy and proportion keep their fractions and are only held to their ranges.
    fAccuracy = Clamped(accuracy, fAccuracy, 0.5, 5.0);
    if (fAccuracyField != nullptr) fAccuracyField->Update();
}

void QbRangeSelector::SetProportion(double proportion) {
    fProportion = Clamped(proportion, fProportion, 1.0, 5.0);
    if (fProportionField != nullptr) fProportionField->Update();
}

void QbRangeSelector::FieldChanged(QbEditText* field, void* owner) {
    // The field stored what was typed; it is held to its range again here,
    // so no text of any kind gets a setting out of it.
    auto* panel = static_cast<QbRangeSelector*>(owner);
    // Each setter gets the value the field already stored. A depth of 250, for example, is written
    // back as 100, and Update shows the corrected text.
    if (field == panel->fContrastField) panel->SetContrast(panel->fContrast);
    if (field == panel->fDepthField) panel->SetDepth(panel->fDepth);
    if (field == panel->fAccuracyField) panel->SetAccuracy(panel->fAccuracy);
    if (field == panel->fProportionField) panel->SetProportion(panel->fProportion);
}

void QbRangeSelector::RestoreSettings(const Palette_Settings& settings) {
    SetContrast(settings.contrast);
    SetDepth(settings.depth);
    SetAccuracy(settings.accuracy);
    SetProportion(settings.proportion);
    // The restored values become the used settings too, but the used mode is kept as it was; the
    // mode is set through SelectMode instead.
    const Palette_Mode mode = fUsed.mode;
    fUsed = LiveSettings();
    fUsed.mode = mode;
}

void QbRangeSelector::SetMeterLeft(const ColorRecord& colour) {
    // Setting a meter half also sets the matching base; CanSelect may replace the bases again when
    // a mode is selected.
    fMeterLeft = colour;
    fBaseFirst = colour;
}

void QbRangeSelector::SetMeterRight(const ColorRecord& colour) {
    fMeterRight = colour;
    fBaseSecond = colour;
}

namespace {

bool RoundedToFives(int32_t itemId, Palette_Mode modeInEffect) {
    // Only the two result contrast texts round, and only outside Proportional mode; the meter's
    // own contrast is never rounded this way.
    const bool result =
        itemId == PickerItem::kFirstResultContrast || itemId == PickerItem::kSecondResultContrast;
    return result && modeInEffect != Proportional;
}

} // namespace

double QbRangeSelector::ShownContrast(double contrast, int32_t itemId, Palette_Mode modeInEffect) {
    // For rounded items the fraction is cut first, so 17.9 shows 15 while 18 shows 20.
    if (!RoundedToFives(itemId, modeInEffect)) return contrast;
    // Whole contrasts to the nearest multiple of 5: 12.9 shows 10, 13 shows 15.
    return 5.0 * ((static_cast<int64_t>(std::trunc(contrast)) + 2) / 5);
}

std::string QbRangeSelector::ContrastText(double contrast, int32_t itemId,
                                          Palette_Mode modeInEffect) {
    const double shown = ShownContrast(contrast, itemId, modeInEffect);
    if (RoundedToFives(itemId, modeInEffect)) return std::to_string(static_cast<int64_t>(shown));
    return FixedText(shown, 1);
}

void QbRangeSelector::SetContrastText(int32_t itemId, const ColorRecord& a, const ColorRecord& b) {
    // Both colours are compared in HVC, and the text follows the mode in effect, not the selected
    // one.
    const double contrast = HvcContrast(a.AsHvcColor(), b.AsHvcColor());
    SetText(itemId, ContrastText(contrast, itemId, fModeInEffect).c_str());
}

void QbRangeSelector::SetText(int32_t itemId, const char* text) {
    if (BrADMItemRef item = fWindow->GetItem(itemId)) adm::Item().setText(item, text);
}

void QbRangeSelector::Show(int32_t itemId, bool show) {
    if (BrADMItemRef item = fWindow->GetItem(itemId)) adm::Item().show(item, show ? 1 : 0);
}

void QbRangeSelector::Invalidate(int32_t itemId) {
    if (BrADMItemRef item = fWindow->GetItem(itemId)) adm::Item().invalidate(item);
}

void QbRangeSelector::SetLabel(int32_t itemId, int32_t index) {
    char text[kTextLength] = {};
    adm::Basic().getIndexString(fWindow->PluginRef(), resources::kPaletteLabelStrings, index, text,
                                kTextLength);
    // The host answers an empty text for a string it does not have.
    if (text[0] != '\0') SetText(itemId, text);
}
