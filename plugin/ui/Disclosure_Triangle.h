// The triangle that opens and closes a section of the picker window. Its
// item's boolean value is the state: true open (arrow down), false closed.
#pragma once

#include "ui/Custom_Draw_Control.h"

class Picker_Window_Link;

class Disclosure_Triangle : public Custom_Draw_Control {
public:
    using Handler = void (Picker_Window_Link::*)();

    Disclosure_Triangle(Dialog_Runner* window, int32_t itemId, Handler handler);
    ~Disclosure_Triangle() override = default;

    void Draw(BrADMDrawerRef drawer) override;
    // A release inside the item calls the handler on the picker window.
    bool Track(BrADMTrackerRef tracker) override;

    bool IsOpen() const;
    void SetOpen(bool open);
    void Enable(bool enable);

private:
    Handler fHandler;
};
