// What the host tells an item's procedures: a tracker for one mouse or key
// event, a notifier for one notification. Both live on the stack for the
// duration of the call and are registered as live handles meanwhile.
#pragma once

#include "hostapp/adm/handles.h"

#include <QPoint>
#include <string>

class QKeyEvent;

namespace brhost::adm {

struct Tracker {
    int32_t action = 0;
    QPoint point;          // item (or dialog) coordinates
    int32_t modifiers = 0; // BR_ADM_MODIFIER_ bits
    int32_t character = 0;
    bool aborted = false;
    bool defaultDone = false;
    QKeyEvent* key = nullptr; // the key event a key stroke came from
};

struct Notifier {
    ItemWidget* item = nullptr;
    std::string type;
};

// Modifier bits for Qt's keyboard modifiers.
int32_t modifierBits(Qt::KeyboardModifiers modifiers);
// The tracker character of a key event (Latin-1; 13 Return, 27 Escape, and
// the BR_ADM_KEY_ codes for arrows, Home and End); 0 when the key has none.
int32_t trackerCharacter(const QKeyEvent& event);

} // namespace brhost::adm
