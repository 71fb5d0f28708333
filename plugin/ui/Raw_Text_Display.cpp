#include "ui/Raw_Text_Display.h"

#include "host/AdmSuiteTable.h"
#include "picker/BrindelUI.h"

#include <cstdio>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Raw_Text_Display::Raw_Text_Display(Dialog_Runner* window, int32_t itemId, uint16_t red,
                                   uint16_t green, uint16_t blue)
    : Control_Runner(window, itemId), fRed(red), fGreen(green), fBlue(blue) {
    SetMaxTextLength(kMaxDigits);
    Update();
}

void Raw_Text_Display::Update() {
    char text[8];
    FormatHex(Values(), text);
    adm::Item().setText(fItem, text);
}

bool Raw_Text_Display::Track(BrADMTrackerRef tracker) {
    const bool handled = Control_Runner::Track(tracker);
    Parse();
    return handled;
}

void Raw_Text_Display::Notify(BrADMNotifierRef notifier) {
    if (adm::Notifier().isNotifierType(notifier, BR_ADM_USER_CHANGED)) Parse();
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
    const std::optional<HexColour> typed = ParseHex(text);
    if (!typed) return;
    if (typed->red == fRed && typed->green == fGreen && typed->blue == fBlue) return;
    SetValues(typed->red, typed->green, typed->blue);
    if (BrindelUI* window = PickerWindow()) window->HexadecimalChanged(fRed, fGreen, fBlue);
}

std::optional<HexColour> Raw_Text_Display::ParseHex(std::string_view text) {
    uint32_t number = 0;
    const std::size_t length = text.size() < kMaxDigits ? text.size() : kMaxDigits;
    for (std::size_t i = 0; i < length; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) break;
        number = number << 4 | static_cast<uint32_t>(digit);
    }
    if (number >= 1u << 24) return std::nullopt;
    return HexColour{static_cast<uint16_t>(number >> 16 & 0xFF), static_cast<uint16_t>(number >> 8 & 0xFF),
                     static_cast<uint16_t>(number & 0xFF)};
}

void Raw_Text_Display::FormatHex(HexColour colour, char* buffer) {
    std::snprintf(buffer, 7, "%02X%02X%02X", colour.red & 0xFFu, colour.green & 0xFFu, colour.blue & 0xFFu);
}
