// A control object bound to one dialog item: it becomes the item's user
// data and receives the item's track, notify and destroy events. A bound
// control is owned by its item; the item's destroy procedure deletes it.
#pragma once

#include "host/HostErrors.h"
#include "host/HostMemory.h"
#include "ui/Control_Interface.h"
#include "ui/Item_Binding.h"

class Dialog_Runner;
class Libraries_Window_Link;
class Picker_Window_Link;

class Control_Runner : public HostObject, public Control_Interface, public Item_Binding {
public:
    Control_Runner(const Control_Runner&) = delete;
    Control_Runner& operator=(const Control_Runner&) = delete;

    // Unbinds from the item, when still bound.
    ~Control_Runner() override = 0;
    // Shows the current state in the item.
    virtual void Update() = 0;
    // The host's default tracking unless overridden.
    virtual bool Track(BrADMTrackerRef tracker);
    virtual void Notify(BrADMNotifierRef notifier) {}

    // The picker window owning the item, or null for any other window.
    Picker_Window_Link* PickerWindow() const;
    // The colour libraries window owning the item, or null for any other.
    Libraries_Window_Link* LibrariesWindow() const;

    // The control bound to an item, or null.
    static Control_Runner* OfItem(BrADMItemRef item);

protected:
    // Binds to item itemId of the window; throws kItemMisuse when the item is
    // missing or already bound.
    Control_Runner(Dialog_Runner* window, int32_t itemId);

    // Detaches from the item without deleting: the item stops reporting here.
    void Unbind() noexcept;

    // Lets a second item (a picture standing beside the control) report its
    // tracking here too. It gets no destroy procedure: the control's own
    // item owns the control. Throws kItemMisuse when the item is missing or
    // already bound.
    BrADMItemRef BindTracking(Dialog_Runner* window, int32_t itemId);
    // Detaches such an item, when it still reports here.
    void UnbindTracking(BrADMItemRef item) noexcept;

private:
    static BrBool TrackProc(BrADMItemRef item, BrADMTrackerRef tracker);
    static void NotifyProc(BrADMItemRef item, BrADMNotifierRef notifier);
    static void DestroyProc(BrADMItemRef item);
};
