// The host's own modal windows (alerts, the save-file dialog). They run with
// exec(); automation hears of each one from inside its event loop.
#pragma once

#include <functional>

class QDialog;

namespace brhost::adm {

using HostModalHook = std::function<void(QDialog*)>;
void setHostModalHook(HostModalHook hook);
// exec() with the hook told once the window is up.
int execHostModal(QDialog& dialog);

} // namespace brhost::adm
