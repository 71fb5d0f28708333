/*
 * A nonzero resource id marks that the plug-in's override cursor is pushed. A further show then
 * replaces that cursor instead of stacking another, and a release pops it once.
 */
#include "hostapp/adm/plugin_cursor.h"

#include <QGuiApplication>

namespace brhost::adm {
namespace {
int32_t& shown() {
    static int32_t id = 0;
    return id;
}
} // namespace

void showPluginCursor(const QCursor& cursor, int32_t resourceId) {
    if (shown()) QGuiApplication::changeOverrideCursor(cursor);
    else QGuiApplication::setOverrideCursor(cursor);
    shown() = resourceId;
}

void releasePluginCursor() {
    if (!shown()) return;
    QGuiApplication::restoreOverrideCursor();
    shown() = 0;
}

int32_t shownCursorResource() { return shown(); }

} // namespace brhost::adm
