/*
 * Binds an edit item to a 16-bit stored component or a float setting owned elsewhere. SetKind
 * applies the text length, units and ranges of a FieldKind. Update writes the bound value into the
 * item and into any attached slider, while ReadText and StoreNumber bring text or slider positions
 * back into the bound value. Track reads live typing only when a typing handler exists; Notify, on
 * a committed change, reads the text, shows the stored value again and calls the change handler.
 * An attached slider maps 0..100 onto fMinimum..fMaximum, and its static procs find their field
 * again by id on each call.
 */
#include "ui/QbEditText.h"

#include "host/AdmSuiteTable.h"
#include "host/HostProcedureGuard.h"
#include "resources/PickerItems.h"
#include "ui/Dialog_Runner.h"
#include "ui/Window_Links.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Typed text is read up to this many characters (the longest kind's text).
constexpr int32_t kMaxReadCharacters = 36;

// Unset and MunsellHue report *set false, so SetKind leaves those items' units alone; any other
// unlisted kind sets the units to none.
int32_t UnitsOfKind(FieldKind kind, bool* set) {
    *set = true;
    switch (kind) {
    case FieldKind::HsbHue:
    case FieldKind::HvcHue: return BR_ADM_UNITS_DEGREES;
    case FieldKind::Percent:
    case FieldKind::CmykPercent:
    case FieldKind::PaletteDepth: return BR_ADM_UNITS_PERCENT;
    case FieldKind::Unset:
    case FieldKind::MunsellHue:
        *set = false; // these leave the item's units as they are
        return BR_ADM_UNITS_NONE;
    default: return BR_ADM_UNITS_NONE;
    }
}

} // namespace

QbEditText::QbEditText(Dialog_Runner* window, FieldKind kind, int32_t itemId, int16_t* value,
                       Handler typing, void* owner, Handler change)
    : QbEditText(window, kind, itemId, value, nullptr, typing, owner, change) {}

QbEditText::QbEditText(Dialog_Runner* window, FieldKind kind, int32_t itemId, float* value,
                       Handler typing, void* owner, Handler change)
    : QbEditText(window, kind, itemId, nullptr, value, typing, owner, change) {}

QbEditText::QbEditText(Dialog_Runner* window, FieldKind kind, int32_t itemId, int16_t* intValue,
                       float* floatValue, Handler typing, void* owner, Handler change)
    : Custom_Draw_Control(window, itemId), fIntValue(intValue), fFloatValue(floatValue),
      fTyping(typing), fChange(change), fOwner(owner) {
    SetKind(static_cast<int32_t>(kind));
    Update();
}

QbEditText::~QbEditText() { ForgetSlider(); }

bool QbEditText::SetKind(int32_t kind) {
    // The kind is checked before anything changes, so a kind out of range leaves the field exactly
    // as it was.
    if (kind < static_cast<int32_t>(FieldKind::Unset) ||
        kind > static_cast<int32_t>(FieldKind::PaletteContrast))
        return false;
    fKind = static_cast<FieldKind>(kind);
    const BrADMItemSuite& items = adm::Item();
    SetMaxTextLength(3);
    const FieldLimits limits = LimitsOfField(fKind);
    SetMaxTextLength(limits.maxCharacters);
    bool setUnits = false;
    const int32_t units = UnitsOfKind(fKind, &setUnits);
    if (setUnits) SetUnits(units);
    // Integer kinds with limits get the host's integer range. Only the two palette float kinds go
    // through SetFloatRange, which also records fMinimum and fMaximum for the slider and for
    // scaling.
    if (limits.hasLimits && !limits.isFloat) {
        items.setMinIntValue(fItem, static_cast<int32_t>(limits.minimum));
        items.setMaxIntValue(fItem, static_cast<int32_t>(limits.maximum));
    } else if (fKind == FieldKind::PaletteAccuracy || fKind == FieldKind::PaletteProportion) {
        SetFloatRange(static_cast<float>(limits.minimum), static_cast<float>(limits.maximum));
    }
    // The ratio kind reads and writes its own text; any other kind gives the
    // host its own number text back.
    const bool ratio = fKind == FieldKind::PaletteProportion;
    // Passing null hands number formatting back to the host for every other kind.
    SetFloatToTextProc(ratio ? &RatioToTextProc : nullptr);
    SetTextToFloatProc(ratio ? &TextToRatioProc : nullptr);
    return true;
}

void QbEditText::SetFloatRange(float minimum, float maximum) {
    fMinimum = minimum;
    fMaximum = maximum;
    const BrADMItemSuite& items = adm::Item();
    items.setMinFloatValue(fItem, minimum);
    items.setMaxFloatValue(fItem, maximum);
}

// Float mode returns the value as it is. Integer mode converts the stored component with the range
// fMaximum - fMinimum, and with no bound value the result is 0.
double QbEditText::ShownNumber() const {
    if (fFloatValue != nullptr) return *fFloatValue;
    if (fIntValue == nullptr) return 0.0;
    return StoredToNumber(fKind, *fIntValue, fMaximum - fMinimum);
}

void QbEditText::Update() {
    const BrADMItemSuite& items = adm::Item();
    if (fFloatValue != nullptr) {
        items.setText(fItem, FloatToText(fKind, *fFloatValue).c_str());
    } else if (fIntValue != nullptr) {
        // Munsell kinds are shown as text. Other integer kinds go through setIntValue, which drops
        // any fraction.
        if (fKind == FieldKind::MunsellHue || fKind == FieldKind::MunsellUnits) {
            // A hue off the circle leaves the text as it is.
            if (const auto text = StoredToText(fKind, *fIntValue, fMaximum - fMinimum))
                items.setText(fItem, text->c_str());
        } else {
            items.setIntValue(fItem, static_cast<int32_t>(ShownNumber()));
        }
    }
    // The slider shows a percentage: range 0..200 showing 50 puts it at 25. The equality check
    // keeps an empty range from dividing by zero.
    if (fSlider != nullptr && fMaximum != fMinimum)
        items.setFloatValue(fSlider, static_cast<float>((ShownNumber() - fMinimum) * 100.0 /
                                                        (fMaximum - fMinimum)));
}

bool QbEditText::ReadText() {
    char text[kMaxReadCharacters + 1] = {};
    const BrADMItemSuite& items = adm::Item();
    items.getText(fItem, text, sizeof text);
    // Terminates the text at the last buffer slot, so a full buffer still ends in a null.
    text[kMaxReadCharacters] = '\0';
    // A text that is no number leaves the value as it was: the field then
    // shows that value again rather than a 0 nobody typed.
    double x = 0.0;
    // The text counts as a number only when the host parses it and the result is finite.
    const bool isNumber = adm::Basic().textToNumber(text, &x) && std::isfinite(x);
    if (fFloatValue != nullptr) {
        // The ratio kind ignores the parsed text and takes the item's own float value instead,
        // because its text may hold a colon.
        if (fKind == FieldKind::PaletteProportion)
            StoreNumber(static_cast<double>(items.getFloatValue(fItem)));
        else if (isNumber) StoreNumber(x);
        return fKind == FieldKind::PaletteProportion || isNumber;
    }
    if (fIntValue == nullptr) return false;
    // MunsellHue is read as text by TextToStored, so it needs no number; every other integer kind
    // stops at a non-number.
    if (fKind != FieldKind::MunsellHue && !isNumber) return false;
    const TypedComponent typed = fKind == FieldKind::MunsellHue
                                     ? TextToStored(fKind, text)
                                     : NumberToStored(fKind, x, fMaximum - fMinimum);
    *fIntValue = static_cast<int16_t>(typed.stored);
    return true;
}

void QbEditText::StoreNumber(double number) {
    if (fFloatValue != nullptr) {
        // Nothing outside the field's range reaches the owner, even before
        // the host has held a half-typed number to it.
        if (fKind == FieldKind::PaletteAccuracy || fKind == FieldKind::PaletteProportion)
            *fFloatValue = FloatInLimits(fKind, number);
        else if (!std::isfinite(number)) *fFloatValue = fMinimum;
        else if (fMaximum > fMinimum)
            *fFloatValue =
                static_cast<float>(std::clamp(number, double{fMinimum}, double{fMaximum}));
        else *fFloatValue = static_cast<float>(std::clamp(number, -1.0e6, 1.0e6));
        return;
    }
    if (fIntValue != nullptr)
        *fIntValue = static_cast<int16_t>(
            NumberToStored(fKind, std::trunc(number), fMaximum - fMinimum).stored);
}

bool QbEditText::Track(BrADMTrackerRef tracker) {
    // The host's tracking runs first, so the key stroke is already in the text when it is read.
    const bool handled = Custom_Draw_Control::Track(tracker);
    // Only an owner that follows typing live reads a text before it is
    // committed. Otherwise the value is what the last commit stored: the host
    // may still refuse the text (and put the old one back without a word),
    // and a half-typed reading must not outlive that.
    if (fTyping != nullptr && adm::Tracker().getAction(tracker) == BR_ADM_ACTION_KEY_STROKE) {
        ReadText();
        fTyping(this, fOwner);
    }
    return handled;
}

void QbEditText::Notify(BrADMNotifierRef notifier) {
    // Only user-made changes count; any other notification is ignored.
    if (!adm::Notifier().isNotifierType(notifier, BR_ADM_USER_CHANGED)) return;
    ReadText();
    // The committed text becomes the stored value's own text (a typed 9.6
    // shows 9, a full turn 0, a refused text the old value), so what the
    // field shows is what the colour is made of.
    Update();
    if (fChange != nullptr) fChange(this, fOwner);
}

void QbEditText::Draw(BrADMDrawerRef drawer) {
    // The slider's frame lies outside this item, so the slider draws it
    // (SliderDrawProc); the field itself is the host's.
    adm::Item().defaultDraw(fItem, drawer);
}

void QbEditText::SetVisible(bool visible) {
    const BrADMItemSuite& items = adm::Item();
    if (fSlider != nullptr) {
        items.show(fSlider, visible ? 1 : 0);
        if (!visible) {
            // Hiding repaints the area one pixel around the slider, so the slider frame does not
            // stay on screen.
            if (Dialog_Runner* window = Dialog_Runner::FromItem(fItem);
                window != nullptr && PickerWindow() != nullptr)
                window->RedrawRect(SliderFrameRect());
        }
    }
    items.show(fItem, visible ? 1 : 0);
}

BrRect QbEditText::SliderFrameRect() const {
    BrRect r{};
    if (fSlider != nullptr) adm::Item().getBoundsRect(fSlider, &r);
    // Without a slider, r stays zero and the result is {-1, -1, 1, 1}.
    return BrRect{r.top - 1, r.left - 1, r.bottom + 1, r.right + 1};
}

void QbEditText::AttachSlider(bool attach) {
    if (!attach) {
        ForgetSlider();
        return;
    }
    // Attaching twice does nothing, so the field is never narrowed a second time.
    if (fSlider != nullptr || PickerWindow() == nullptr) return;
    Dialog_Runner* window = Dialog_Runner::FromItem(fItem);
    const BrADMItemSuite& items = adm::Item();
    BrADMItemRef slider = window != nullptr
                              ? window->GetItem(items.getId(fItem) + PickerItem::kPopupSliderOffset)
                              : nullptr;
    if (slider == nullptr) return;
    BrRect field{};
    items.getBoundsRect(fItem, &field);
    // The slider finds its field by id (SliderNotifyProc), so nothing on the
    // slider item can outlive this control.
    items.setNotifyProc(slider, &SliderNotifyProc);
    items.setDrawProc(slider, &SliderDrawProc);
    // For a field whose right edge is 200, the slider covers 184..199 and is inset one pixel top
    // and bottom; the field then ends at 184.
    const BrRect placed{field.top + 1, field.right - kSliderWidth, field.bottom - 1,
                        field.right - 1};
    items.setBoundsRect(slider, &placed);
    field.right -= kSliderWidth;
    items.setBoundsRect(fItem, &field);
    items.setPopupSliderLive(slider, 1);
    items.enable(slider, 1);
    // The slider's 0..100 range matches the percentage that Update and SliderNotifyProc use.
    items.setMinFloatValue(slider, 0.0f);
    items.setMaxFloatValue(slider, 100.0f);
    fSlider = slider;
    Update();
}

// Only the pointer is cleared. The slider keeps its procs, but OfSlider no longer matches it, so
// they do nothing for this field.
void QbEditText::ForgetSlider() noexcept { fSlider = nullptr; }

bool QbEditText::IsBold() const { return adm::Item().getFont(fItem) == BR_ADM_FONT_BOLD_DIALOG; }

void QbEditText::SetBold(bool bold) {
    adm::Item().setFont(fItem, bold ? BR_ADM_FONT_BOLD_DIALOG : BR_ADM_FONT_DIALOG);
}

// Works back from slider id minus offset to the field, then checks that the field still holds this
// very slider. A forgotten slider, or an id taken by another control type, gives null.
QbEditText* QbEditText::OfSlider(BrADMItemRef slider) {
    Dialog_Runner* window = Dialog_Runner::FromItem(slider);
    if (window == nullptr) return nullptr;
    const int32_t fieldId = adm::Item().getId(slider) - PickerItem::kPopupSliderOffset;
    auto* field = dynamic_cast<QbEditText*>(window->GetControl(fieldId));
    return field != nullptr && field->fSlider == slider ? field : nullptr;
}

void QbEditText::SliderNotifyProc(BrADMItemRef slider, BrADMNotifierRef notifier) {
    host::GuardedCall([&] {
        if (!adm::Notifier().isNotifierType(notifier, BR_ADM_INTERMEDIATE_CHANGED)) return;
        QbEditText* field = OfSlider(slider);
        if (field == nullptr) return;
        const double position = adm::Item().getFloatValue(slider);
        // With range 0..360, position 25 gives 90.
        const double number =
            position * (field->fMaximum - field->fMinimum) / 100.0 + field->fMinimum;
        field->StoreNumber(number);
        // A slider move counts as both typing and a commit, so both handlers run, typing first.
        if (field->fTyping != nullptr) field->fTyping(field, field->fOwner);
        if (field->fChange != nullptr) field->fChange(field, field->fOwner);
    });
}

// The host draws the slider first. The frame is added only while a field still owns it.
void QbEditText::SliderDrawProc(BrADMItemRef slider, BrADMDrawerRef drawer) {
    host::GuardedDraw([&] {
        adm::Item().defaultDraw(slider, drawer);
        if (OfSlider(slider) == nullptr) return;
        BrRect local{};
        adm::Item().getLocalRect(slider, &local);
        const BrADMDrawerSuite& draw = adm::Drawer();
        draw.setRGBColor(drawer, &kSliderFrame);
        draw.drawRect(drawer, &local);
    });
}

// Copies at most maxLength - 1 characters plus a terminator. An item that is not a QbEditText is
// formatted as Unset.
BrBool QbEditText::RatioToTextProc(BrADMItemRef item, float value, char* text, int32_t maxLength) {
    return host::GuardedCall<BrBool>(0, [&]() -> BrBool {
        if (text == nullptr || maxLength <= 0) return 0;
        auto* field = dynamic_cast<QbEditText*>(Control_Runner::OfItem(item));
        const FieldKind kind = field != nullptr ? field->fKind : FieldKind::Unset;
        const std::string shown = FloatToText(kind, value);
        const std::size_t n = std::min(shown.size(), static_cast<std::size_t>(maxLength - 1));
        std::memcpy(text, shown.data(), n);
        text[n] = '\0';
        return 1;
    });
}

BrBool QbEditText::TextToRatioProc(BrADMItemRef item, const char* text, float* value) {
    return host::GuardedCall<BrBool>(0, [&]() -> BrBool {
        auto* field = dynamic_cast<QbEditText*>(Control_Runner::OfItem(item));
        if (field == nullptr || field->fKind != FieldKind::PaletteProportion || value == nullptr)
            return 0;
        *value = field->fMinimum;
        if (text == nullptr) return 0;
        // Only the text after the first colon is parsed, so "1:2.5" gives 2.5; text without a
        // colon is parsed whole.
        const char* colon = std::strchr(text, ':');
        double x = 0.0;
        if (!adm::Basic().textToNumber(colon != nullptr ? colon + 1 : text, &x) ||
            !std::isfinite(x))
            return 0;
        *value = static_cast<float>(x);
        return 1;
    });
}
