// The base of every window: creates a host dialog from a dialog resource,
// binds dialog and runner to each other, runs it modally and ends it, sizes
// it, and reaches its items and the controls bound to them. While a modal
// run is under way a mouse watch hands presses and drags on the host's other
// windows to the runner that is the watch's target (the eyedropper).
#pragma once

#include "brindel/adm_types.h"
#include "host/HostMemory.h"

#include <cstdint>

class Control_Runner;

class Dialog_Runner : public HostObject {
public:
    explicit Dialog_Runner(BrPluginRef plugin) : fPlugin(plugin) {}
    Dialog_Runner(const Dialog_Runner&) = delete;
    Dialog_Runner& operator=(const Dialog_Runner&) = delete;

    // Destroys the dialog (and with it the controls bound to its items).
    virtual ~Dialog_Runner();
    // Shows the dialog, runs it modally and answers the id that ended the run.
    virtual int32_t Run();
    // Ends the innermost modal run with the id, then hides the dialog.
    virtual void EndModal(int32_t itemId, bool flag);
    // The control bound to the item, or null.
    virtual Control_Runner* GetControl(int32_t itemId);
    virtual BrADMItemRef GetItem(int32_t itemId);
    // Update of every bound control with an id in first..last.
    virtual void UpdateControls(int32_t firstId, int32_t lastId);
    virtual BrADMDialogRef GetDialog();
    // The local rectangle when local is set, otherwise the bounds on screen.
    virtual void GetRect(BrRect* rect, bool local);
    virtual void SetSize(int32_t width, int32_t height);
    // Creates the dialog; true when the runner holds one afterwards.
    virtual bool Create(BrPluginRef plugin, const char* name, int32_t resourceId);
    // Mouse activity on the host's other windows (kind 1 drag, 2 press) at a
    // screen point; true when handled. The base handles nothing.
    virtual bool OutsideMouse(int32_t kind, int32_t x, int32_t y);

    void RedrawRect(const BrRect& rect);
    void RedrawItem(int32_t itemId);

    BrPluginRef PluginRef() const { return fPlugin; }

    // The runner a dialog or an item belongs to, or null.
    static Dialog_Runner* FromDialog(BrADMDialogRef dialog);
    static Dialog_Runner* FromItem(BrADMItemRef item);

    // The runner the mouse watch reports to (null: none). Windows make
    // themselves the target just for the span of their modal run.
    static void SetHookTarget(Dialog_Runner* runner);
    static Dialog_Runner* HookTarget();

    // A notify procedure ending the modal run with the item's id (flag 1).
    static void EndModalNotifier(BrADMItemRef item, BrADMNotifierRef notifier);

    // The mouse watch (installed by the outermost run).
    static int32_t MouseWatch(int32_t code, int32_t message, int32_t hitTest, BrPoint screenPoint);
    static bool MouseWatchInstalled();
    static int32_t ModalRunCount();

protected:
    BrPluginRef fPlugin;
    BrADMDialogRef fDialog = nullptr;

private:
    static BrErr InitProc(BrADMDialogRef dialog);
};
