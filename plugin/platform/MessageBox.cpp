/*
 * Holds one installed warning-box procedure and passes it each non-null text; with none installed,
 * texts are dropped.
 */
#include "platform/MessageBox.h"

namespace platform {

namespace {
MessageBoxHandler gHandler = nullptr;
}

void SetMessageBoxHandler(MessageBoxHandler handler) { gHandler = handler; }

void ShowWarningMessage(const char* text) {
    if (gHandler != nullptr && text != nullptr) gHandler(text);
}

} // namespace platform
