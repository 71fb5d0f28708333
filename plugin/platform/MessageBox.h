// The warning message box, reached through whatever the host provides.
// Without a handler nothing is shown: unit tests run with no host at all.
#pragma once

namespace platform {

using MessageBoxHandler = void (*)(const char* text);

// Installs the procedure that shows a task-modal warning box with the
// default caption; nullptr removes it.
void SetMessageBoxHandler(MessageBoxHandler handler);

// Shows text in a warning box when a handler is installed; otherwise does nothing.
void ShowWarningMessage(const char* text);

} // namespace platform
