// ADM Dialog Suite: a thin translation onto AdmDialog and the modal runs.
#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/adm_suites.h"
#include "hostapp/adm/drawer.h"
#include "hostapp/adm/handles.h"
#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/modal_runs.h"
#include "hostapp/adm/plugin_resources.h"

#include <QApplication>

namespace brhost::adm {
namespace {

// Returns null without a QApplication or when the plugin has no dialog template with this resource
// id. The init procedure sees a ref that already carries resourceId and userData; any result but
// BR_NO_ERR deletes the dialog, and the caller gets null.
BrADMDialogRef create(BrPluginRef plugin, const char* name, int32_t resourceId, int32_t style,
                      BrADMDialogInitProc init, void* userData, int32_t options) {
    if (!qApp) return nullptr;
    const BrDialogTemplate* tmpl = findDialogTemplate(plugin, resourceId);
    if (!tmpl) return nullptr;
    auto* dialog = new AdmDialog(plugin, *tmpl, QString::fromUtf8(name ? name : ""));
    dialog->resourceId = resourceId;
    dialog->userData = userData;
    if (init && init(dialogRef(dialog)) != BR_NO_ERR) {
        delete dialog;
        return nullptr;
    }
    return dialogRef(dialog);
}

void* getUserData(BrADMDialogRef ref) {
    AdmDialog* d = toDialog(ref);
    return d ? d->userData : nullptr;
}

void show(BrADMDialogRef ref, BrBool visible) {
    if (AdmDialog* d = toDialog(ref)) d->setVisible(visible != 0);
}

int32_t runModal(BrADMDialogRef ref) {
    AdmDialog* d = toDialog(ref);
    // A null or unknown ref answers 2 without running anything.
    return d ? runModalDialog(d) : 2;
}

// The trailing flag is ignored; only the item id is passed on to end the run.
void endModal(BrADMDialogRef ref, int32_t itemId, BrBool) {
    if (AdmDialog* d = toDialog(ref)) endModalRun(d, itemId);
}

void destroy(BrADMDialogRef ref) {
    // Retires the dialog instead of deleting it here, so the ref is not freed inside this call.
    if (AdmDialog* d = toDialog(ref)) d->retire();
}

BrADMItemRef getItem(BrADMDialogRef ref, int32_t itemId) {
    AdmDialog* d = toDialog(ref);
    ItemWidget* item = d ? d->item(itemId) : nullptr;
    return item ? itemRef(item) : nullptr;
}

void getLocalRect(BrADMDialogRef ref, BrRect* rect) {
    AdmDialog* d = toDialog(ref);
    // The local rect sits at the origin; the bounds rect below has the same size but starts at the
    // dialog's top-left corner mapped to screen coordinates.
    if (d && rect) *rect = toBrRect(QRect(QPoint(0, 0), d->size()));
}

void getBoundsRect(BrADMDialogRef ref, BrRect* rect) {
    AdmDialog* d = toDialog(ref);
    if (d && rect) *rect = toBrRect(QRect(d->mapToGlobal(QPoint(0, 0)), d->size()));
}

void setSize(BrADMDialogRef ref, int32_t width, int32_t height) {
    AdmDialog* d = toDialog(ref);
    // A side below 1 or above kMaxDialogSide drops the whole request. setFixedSize also fixes the
    // dialog at that size, so the user cannot resize it.
    if (d && width > 0 && height > 0 && width <= kMaxDialogSide && height <= kMaxDialogSide)
        d->setFixedSize(width, height);
}

void invalidateRect(BrADMDialogRef ref, const BrRect* rect) {
    AdmDialog* d = toDialog(ref);
    if (d && rect) d->invalidateRect(toQRect(*rect));
}

void update(BrADMDialogRef ref) {
    if (AdmDialog* d = toDialog(ref)) d->updateNow();
}

void setTrackProc(BrADMDialogRef ref, BrADMDialogTrackProc proc) {
    if (AdmDialog* d = toDialog(ref)) d->trackProc = proc;
}

void setMask(BrADMDialogRef ref, int32_t mask) {
    if (AdmDialog* d = toDialog(ref)) d->mask = mask;
}

// clang-format off
const BrADMDialogSuite kSuite = {
    .create = create,
    .getUserData = getUserData,
    .show = show,
    .runModal = runModal,
    .endModal = endModal,
    .destroy = destroy,
    .getItem = getItem,
    .getLocalRect = getLocalRect,
    .getBoundsRect = getBoundsRect,
    .setSize = setSize,
    .invalidateRect = invalidateRect,
    .update = update,
    .setTrackProc = setTrackProc,
    .setMask = setMask,
};
// clang-format on

} // namespace

// Each caller gets the same static table, which lives for the whole program.
const BrADMDialogSuite* dialogSuite() { return &kSuite; }

} // namespace brhost::adm
