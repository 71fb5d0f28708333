// Thin operations on the one dialog item a control is bound to.
#pragma once

#include "brindel/adm_types.h"

#include <cstdint>

class Control_Interface {
public:
    BrADMItemRef Item() const { return fItem; }

    // Asks the host to redraw the item.
    void Redraw();
    // The item's bounds, or with local set (0, 0, width, height).
    void GetRect(BrRect* rect, bool local);
    void SetMaxTextLength(int32_t length);
    void SetUnits(int32_t units);
    void SetFloatToTextProc(BrADMItemFloatToTextProc proc);
    void SetTextToFloatProc(BrADMItemTextToFloatProc proc);

protected:
    Control_Interface() = default;
    ~Control_Interface() = default;

    BrADMItemRef fItem = nullptr;
};
