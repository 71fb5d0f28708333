// Runs a generated session against the real brindel-host, pick after pick
// in one settings folder, and checks what must hold after every pick: no
// crash or hang, nothing on the error output (sanitizer reports, leaked
// blocks or descriptors, script failures, settings warnings), the exit code
// and outcome the ending asked for, a result code of 0, a colour valid in
// its space (on Cancel, the incoming one), and a settings file that a new
// host process reads back without complaint.
#pragma once

#include "session_generator.h"

#include <filesystem>
#include <string>
#include <vector>

namespace brtest::sessions {

struct RunOptions {
    std::string modulePath;       // the plug-in module
    std::filesystem::path folder; // settings and saved palettes; made empty first
    int limitMs = 60000;          // a pick running longer is taken as hung
};

struct PickRecord {
    std::vector<std::string> command; // after brindel-host
    std::string script;
    std::string out, err;
    int exitCode = 0;
};

struct SessionResult {
    std::vector<std::string> faults; // empty: every check held
    std::vector<PickRecord> picks;   // the generated picks, then the read-back
    int skipped = 0;                 // steps on items a person could not reach then
    // What to replay and what happened, for a failing session.
    std::string Report(const SessionPlan& plan) const;
};

SessionResult RunSession(const SessionPlan& plan, const RunOptions& options);

// The faults of one finished pick (exposed for the checks' own tests).
std::vector<std::string> CheckPick(const PickPlan& plan, const PickRecord& record);

} // namespace brtest::sessions
