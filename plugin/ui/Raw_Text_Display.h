// The hexadecimal colour field: six upper-case hex digits, red, green, blue.
#pragma once

#include "ui/Control_Runner.h"

#include <optional>
#include <string_view>

struct HexColour {
    uint16_t red, green, blue;
};

class Raw_Text_Display : public Control_Runner {
public:
    Raw_Text_Display(Dialog_Runner* window, int32_t itemId, uint16_t red, uint16_t green,
                     uint16_t blue);
    ~Raw_Text_Display() override = default;

    // Shows the three values (255, 0, 16 shows FF0010).
    void Update() override;
    // Default tracking, then reads what was typed.
    bool Track(BrADMTrackerRef tracker) override;
    void Notify(BrADMNotifierRef notifier) override;

    void SetValues(uint16_t red, uint16_t green, uint16_t blue);
    HexColour Values() const { return {fRed, fGreen, fBlue}; }

    // Reads the item's text; when it names another colour, keeps it and tells
    // the picker window. Otherwise the text stays as typed.
    void Parse();

    // The colour a typed text names: at most six characters read as one hex
    // number (0 when the text does not start with a hex digit); none when the
    // number needs more than 24 bits.
    static std::optional<HexColour> ParseHex(std::string_view text);
    // The six-digit text of a colour; buffer holds at least 7 bytes.
    static void FormatHex(HexColour colour, char* buffer);

    static constexpr int32_t kMaxDigits = 6;

private:
    uint16_t fRed, fGreen, fBlue;
};
