// The hexadecimal colour field: six upper-case hex digits, red, green, blue.
#pragma once

#include "ui/Control_Runner.h"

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

    // Reads the item's text (colour/HexText.h gives the form); when it names
    // another colour, keeps it and tells the picker window. Otherwise the
    // text stays as typed.
    void Parse();

    static constexpr int32_t kMaxDigits = 6;

private:
    uint16_t fRed, fGreen, fBlue;
};
