/*
 * Turns Qt key events into the values a tracker carries: modifier bits and a single tracker
 * character, used when a key stroke is packed into a Tracker for a track procedure.
 */
#include "hostapp/adm/events.h"

#include "brindel/adm_keyboard.h"

#include <QKeyEvent>

namespace brhost::adm {

// Only Shift, Control and Alt have bits; Meta and keypad modifiers are dropped.
int32_t modifierBits(Qt::KeyboardModifiers modifiers) {
    int32_t bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= BR_ADM_MODIFIER_SHIFT;
    if (modifiers & Qt::ControlModifier) bits |= BR_ADM_MODIFIER_CONTROL;
    if (modifiers & Qt::AltModifier) bits |= BR_ADM_MODIFIER_ALT;
    return bits;
}

int32_t trackerCharacter(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 127;
    case Qt::Key_Left: return BR_ADM_KEY_LEFT;
    case Qt::Key_Right: return BR_ADM_KEY_RIGHT;
    case Qt::Key_Up: return BR_ADM_KEY_UP;
    case Qt::Key_Down: return BR_ADM_KEY_DOWN;
    case Qt::Key_Home: return BR_ADM_KEY_HOME;
    case Qt::Key_End: return BR_ADM_KEY_END;
    default: break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const char16_t c = text.at(0).unicode();
    // Other keys fall back to their typed text, first UTF-16 unit only; 'é' (0xE9) is kept, while
    // '€' (0x20AC) answers 0.
    return c <= 0xFF ? int32_t(c) : 0;
}

} // namespace brhost::adm
