// The exit codes of brindel, as every command's --help lists them.
#pragma once

namespace brindel {

enum ExitCode : int {
    kExitOk = 0,
    kExitFailed = 1,     // the command ran and could not do its work (output not writable, ...)
    kExitUsage = 2,      // bad command line: unknown option, bad COLOUR, value out of range
    kExitUnreadable = 3, // an input (a colour book, a batch line) could not be read
};

} // namespace brindel
