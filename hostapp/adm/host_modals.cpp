/*
 * Runs the host's modal windows with exec(), first queueing one call to the automation hook so
 * that it fires from inside the dialog's running event loop.
 */
#include "hostapp/adm/host_modals.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

namespace brhost::adm {
namespace {
HostModalHook& hook() {
    static HostModalHook h;
    return h;
}
} // namespace

void setHostModalHook(HostModalHook h) { hook() = std::move(h); }

int execHostModal(QDialog& dialog) {
    if (hook()) {
        QPointer<QDialog> guard(&dialog);
        QMetaObject::invokeMethod(
            qApp,
            [guard] {
                // The queued call is skipped if the dialog was deleted, is no longer shown, or the
                // hook was cleared meanwhile.
                if (!guard || !guard->isVisible() || !hook()) return;
                // Copied so that the hook may replace itself while it runs.
                const HostModalHook h = hook();
                h(guard);
            },
            Qt::QueuedConnection);
    }
    return dialog.exec();
}

} // namespace brhost::adm
