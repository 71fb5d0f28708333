// What pick and about share: options, the display check, the application,
// the host session, and the report at the end.
#pragma once

#include "hostapp/app/host_session.h"

#include <QApplication>

#include <functional>

namespace brhost {

// Parses the options, starts Qt and the session, runs body and reports
// leaks when asked; answers the exit code (usage and host errors are
// printed here).
int withHostSession(const std::string& command, const std::vector<std::string>& args,
                    const std::function<int(HostSession&, const HostOptions&)>& body);

// True when Qt has a display to show windows on (or the offscreen platform
// was asked for).
bool displayAvailable(const HostOptions& options);

} // namespace brhost
