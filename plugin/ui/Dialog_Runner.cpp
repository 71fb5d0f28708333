/*
 * Wraps one host modal dialog in a runner object. Create passes the runner to the host. InitProc
 * is called back with the dialog, finds the runner through the dialog's user data and stores the
 * dialog, so Create reports whether that happened. Run brackets the modal run with a scope that
 * counts runs and installs the shared mouse watch. MouseWatch forwards non-client presses and
 * drags to the hook target's OutsideMouse. The watch, run count, hook target and button flag are
 * file-wide state shared by all runners.
 */
#include "ui/Dialog_Runner.h"

#include "brindel/platform_suite.h"
#include "host/AdmSuiteTable.h"
#include "host/HostProcedureGuard.h"
#include "host/HostSuite.h"
#include "platform/WindowServices.h"
#include "resources/ResourceIds.h"
#include "ui/Control_Runner.h"
#include "ui/Item_Binding.h"

namespace {

// The mouse watch's module-wide state: plain data, UI thread only.
BrMouseWatchRef gWatch = nullptr;
// Depth of nested modal runs; the watch stays installed while it is above zero.
int32_t gModalRuns = 0;
Dialog_Runner* gHookTarget = nullptr;
// Set by a non-client press and cleared by any left-button release, so moves count as drags only
// in between.
bool gButtonDown = false;

constexpr int32_t kPassOn = 0;
constexpr int32_t kSwallow = 1;
constexpr int32_t kDragKind = 1;
constexpr int32_t kPressKind = 2;

void SetEyedropperCursor(Dialog_Runner* target) {
    adm::Basic().setCursor(target->PluginRef(), resources::kEyedropperCursorId);
}

// Counts a modal run in and out; the outermost run owns the watch. The count
// drops even when the run fails, so a failed run never keeps the watch.
class ModalRunScope {
public:
    ModalRunScope() {
        // With two nested runs, the outer installs the watch and counts 1, and the inner counts 2.
        // The inner's end drops the count to 1 and keeps the watch; the outer's end removes it.
        if (gWatch == nullptr) gWatch = platform::InstallMouseWatch(&Dialog_Runner::MouseWatch);
        ++gModalRuns;
    }
    ~ModalRunScope() {
        if (--gModalRuns > 0) return;
        gModalRuns = 0;
        if (gWatch != nullptr) platform::RemoveMouseWatch(gWatch);
        gWatch = nullptr;
        gButtonDown = false;
    }
    ModalRunScope(const ModalRunScope&) = delete;
    ModalRunScope& operator=(const ModalRunScope&) = delete;
};

} // namespace

Dialog_Runner::~Dialog_Runner() {
    // A runner being destroyed stops being the watch target, so the watch does not call into it
    // afterwards.
    if (gHookTarget == this) gHookTarget = nullptr;
    if (fDialog == nullptr) return;
    // Without the dialog suite there is nothing left to destroy it with.
    host::GuardedCall([this] { adm::Dialog().destroy(fDialog); });
    fDialog = nullptr;
}

int32_t Dialog_Runner::Run() {
    if (fDialog == nullptr) return 0;
    const BrADMDialogSuite& dialog = adm::Dialog();
    // The scope lives until runModal returns or throws, so the watch covers the whole run.
    ModalRunScope scope;
    dialog.show(fDialog, true);
    return dialog.runModal(fDialog);
}

void Dialog_Runner::EndModal(int32_t itemId, bool flag) {
    if (fDialog == nullptr) return;
    const BrADMDialogSuite& dialog = adm::Dialog();
    dialog.endModal(fDialog, itemId, flag ? 1 : 0);
    dialog.show(fDialog, false);
}

Control_Runner* Dialog_Runner::GetControl(int32_t itemId) {
    BrADMItemRef item = GetItem(itemId);
    return item == nullptr ? nullptr : dynamic_cast<Control_Runner*>(Item_Binding::OfItem(item));
}

BrADMItemRef Dialog_Runner::GetItem(int32_t itemId) {
    return fDialog == nullptr ? nullptr : adm::Dialog().getItem(fDialog, itemId);
}

void Dialog_Runner::UpdateControls(int32_t firstId, int32_t lastId) {
    // A 64-bit counter lets lastId be the largest int32_t without the loop wrapping. A first id
    // greater than the last updates nothing.
    for (int64_t id = firstId; id <= lastId; ++id) {
        if (Control_Runner* control = GetControl(static_cast<int32_t>(id))) control->Update();
    }
}

BrADMDialogRef Dialog_Runner::GetDialog() { return fDialog; }

void Dialog_Runner::GetRect(BrRect* rect, bool local) {
    if (rect == nullptr) return;
    *rect = BrRect{0, 0, 0, 0};
    if (fDialog == nullptr) return;
    if (local) adm::Dialog().getLocalRect(fDialog, rect);
    else adm::Dialog().getBoundsRect(fDialog, rect);
}

void Dialog_Runner::SetSize(int32_t width, int32_t height) {
    if (fDialog != nullptr) adm::Dialog().setSize(fDialog, width, height);
}

bool Dialog_Runner::Create(BrPluginRef plugin, const char* name, int32_t resourceId) {
    fPlugin = plugin;
    // fDialog is set inside create by InitProc, not here.
    adm::Dialog().create(plugin, name, resourceId, BR_ADM_DIALOG_STYLE_MODAL, &InitProc, this, 1);
    return fDialog != nullptr;
}

bool Dialog_Runner::OutsideMouse(int32_t kind, int32_t x, int32_t y) { return false; }

void Dialog_Runner::RedrawRect(const BrRect& rect) {
    if (fDialog != nullptr) adm::Dialog().invalidateRect(fDialog, &rect);
}

void Dialog_Runner::RedrawItem(int32_t itemId) {
    if (BrADMItemRef item = GetItem(itemId)) adm::Item().invalidate(item);
}

Dialog_Runner* Dialog_Runner::FromDialog(BrADMDialogRef dialog) {
    if (dialog == nullptr) return nullptr;
    return static_cast<Dialog_Runner*>(adm::Dialog().getUserData(dialog));
}

Dialog_Runner* Dialog_Runner::FromItem(BrADMItemRef item) {
    if (item == nullptr) return nullptr;
    return FromDialog(adm::Item().getDialog(item));
}

void Dialog_Runner::SetHookTarget(Dialog_Runner* runner) { gHookTarget = runner; }

Dialog_Runner* Dialog_Runner::HookTarget() { return gHookTarget; }

bool Dialog_Runner::MouseWatchInstalled() { return gWatch != nullptr; }

int32_t Dialog_Runner::ModalRunCount() { return gModalRuns; }

BrErr Dialog_Runner::InitProc(BrADMDialogRef dialog) {
    return host::GuardedInit([&]() -> BrErr {
        Dialog_Runner* runner = FromDialog(dialog);
        // A dialog with no runner in its user data fails initialisation with this error.
        if (runner == nullptr) return static_cast<BrErr>(kNoBasicSuiteError);
        runner->fDialog = dialog;
        return BR_NO_ERR;
    });
}

void Dialog_Runner::EndModalNotifier(BrADMItemRef item, BrADMNotifierRef notifier) {
    host::GuardedCall([&] {
        // The item's own id becomes the result of the modal run.
        if (Dialog_Runner* runner = FromItem(item)) runner->EndModal(adm::Item().getId(item), true);
    });
}

int32_t Dialog_Runner::MouseWatch(int32_t code, int32_t message, int32_t hitTest, BrPoint point) {
    if (gWatch == nullptr) return kPassOn;
    if (code != BR_WATCH_ACTION || gHookTarget == nullptr) return kPassOn;
    // Presses on a window's caption always pass through.
    if (hitTest == BR_HIT_CAPTION) return kPassOn;
    // If the guarded call fails, the message passes on.
    return host::GuardedCall<int32_t>(kPassOn, [&]() -> int32_t {
        switch (message) {
        case BR_MSG_NC_MOUSE_MOVE:
            SetEyedropperCursor(gHookTarget);
            // Moves reach OutsideMouse as drags only while the button is down.
            if (gButtonDown && gHookTarget->OutsideMouse(kDragKind, point.h, point.v))
                return kSwallow;
            return kPassOn;
        case BR_MSG_NC_LBUTTON_DOWN:
            gButtonDown = true;
            SetEyedropperCursor(gHookTarget);
            return gHookTarget->OutsideMouse(kPressKind, point.h, point.v) ? kSwallow : kPassOn;
        case BR_MSG_NC_LBUTTON_UP:
        case BR_MSG_LBUTTON_UP: gButtonDown = false; return kPassOn;
        default: return kPassOn;
        }
    });
}
