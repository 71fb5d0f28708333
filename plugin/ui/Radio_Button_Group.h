// A group of radio buttons with consecutive item ids, exactly one selected.
// A subclass decides whether a button may become the selected one.
#pragma once

#include "host/HostMemory.h"
#include "ui/Item_Binding.h"

#include <cstdint>

class Dialog_Runner;

class Radio_Button_Group : public HostObject, public Item_Binding {
public:
    Radio_Button_Group(const Radio_Button_Group&) = delete;
    Radio_Button_Group& operator=(const Radio_Button_Group&) = delete;

    // Unbinds every item still bound to the group.
    ~Radio_Button_Group() override = 0;
    // Whether the button may become the selected one.
    virtual bool CanSelect(int32_t itemId) = 0;

    // Turns the selected button off and itemId on, unconditionally.
    void Select(int32_t itemId);
    int32_t Selected() const { return fSelected; }
    int32_t First() const { return fFirst; }
    int32_t Last() const { return fLast; }
    int32_t BoundCount() const { return fBound; }

protected:
    // Binds every id of first..last and selects first. Throws the integer
    // -50 for a negative id or last < first, kItemMisuse (see
    // Control_Runner.h) for a missing or already bound item.
    Radio_Button_Group(Dialog_Runner* window, int32_t firstId, int32_t lastId);

private:
    void Bind(int32_t itemId);
    void Unbind() noexcept;
    void SetButton(int32_t itemId, bool on);
    static void ClickProc(BrADMItemRef item, BrADMNotifierRef notifier);

    int32_t fSelected = 0;
    int32_t fFirst = 0;
    int32_t fLast = -1;
    int32_t fBound = 0;
    Dialog_Runner* fWindow;
};
