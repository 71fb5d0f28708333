// brindel-host's exit codes, as --help lists them.
#pragma once

namespace brhost {

enum ExitCode : int {
    kExitOk = 0,          // the picker ended with OK (or the command succeeded)
    kExitCancelled = 1,   // the picker was cancelled
    kExitUsage = 2,       // bad command line
    kExitHostError = 3,   // the host could not run the plug-in
    kExitPluginError = 4, // the plug-in answered a non-zero result code
};

} // namespace brhost
