/*
 * Keeps a red, green, blue triple and its hexadecimal text field in step. The constructor caps the
 * field's length and shows the triple. Track and a user-changed notification both run Parse, which
 * reads the text through ReadHexText and, when it names a different colour, stores its three bytes
 * and tells the picker window. Notify then rewrites the field unless it already holds six hex
 * digits naming the stored colour. SetValues stores without redrawing, so a caller that wants the
 * field to follow must call Update.
 */
#include "ui/Raw_Text_Display.h"

#include "colour/HexText.h"
#include "host/AdmSuiteTable.h"
#include "ui/Window_Links.h"

#include <string_view>

Raw_Text_Display::Raw_Text_Display(Dialog_Runner* window, int32_t itemId, uint16_t red,
                                   uint16_t green, uint16_t blue)
    : Control_Runner(window, itemId), fRed(red), fGreen(green), fBlue(blue) {
    // The text buffers below hold kMaxDigits + 1 bytes, so this cap keeps every accepted entry
    // readable in full.
    SetMaxTextLength(kMaxDigits);
    Update();
}

void Raw_Text_Display::Update() {
    adm::Item().setText(fItem, HexText(fRed, fGreen, fBlue).c_str());
}

bool Raw_Text_Display::Track(BrADMTrackerRef tracker) {
    // Parse runs after the default tracking, so it reads the text as that tracking left it.
    const bool handled = Control_Runner::Track(tracker);
    Parse();
    return handled;
}

void Raw_Text_Display::Notify(BrADMNotifierRef notifier) {
    if (!adm::Notifier().isNotifierType(notifier, BR_ADM_USER_CHANGED)) return;
    Parse();
    // Six digits naming the colour held stay as typed; anything else (a
    // short form, text that read as 0, digits snapped to web-safe levels)
    // becomes the digits of that colour.
    char text[kMaxDigits + 1] = {};
    adm::Item().getText(fItem, text, sizeof text);
    const std::string_view typed(text);
    const std::optional<RgbColor> named = ReadHexText(typed);
    const bool sixDigits =
        typed.size() == 6 && typed.find_first_not_of("0123456789abcdefABCDEF") == typed.npos;
    // For example, "ff0010" naming the held colour stays lower case, while "f00" is rewritten as
    // six digits.
    if (!sixDigits || !named || *named != PackColor(fRed, fGreen, fBlue)) Update();
}

void Raw_Text_Display::SetValues(uint16_t red, uint16_t green, uint16_t blue) {
    fRed = red;
    fGreen = green;
    fBlue = blue;
}

void Raw_Text_Display::Parse() {
    char text[kMaxDigits + 1] = {};
    adm::Item().getText(fItem, text, sizeof text);
    text[kMaxDigits] = '\0';
    const std::optional<RgbColor> typed = ReadHexText(text);
    // Text that ReadHexText rejects leaves the values untouched here.
    if (!typed) return;
    const auto red = static_cast<uint16_t>(ColorByte(*typed, 0));
    const auto green = static_cast<uint16_t>(ColorByte(*typed, 1));
    const auto blue = static_cast<uint16_t>(ColorByte(*typed, 2));
    // Retyping the held colour in another form tells the picker nothing.
    if (red == fRed && green == fGreen && blue == fBlue) return;
    SetValues(red, green, blue);
    // Without a picker window the new values are kept but nobody is told.
    if (Picker_Window_Link* window = PickerWindow())
        window->HexadecimalChanged(fRed, fGreen, fBlue);
}
