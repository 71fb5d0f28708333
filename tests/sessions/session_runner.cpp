/*
 * Runs a planned session, one brindel-host process per pick, with the script written into the run
 * folder and XDG_CONFIG_HOME pointing at that folder so every pick reads and writes the same
 * stored settings. After each pick, CheckPick judges the exit code, the error output, the other
 * output lines and the JSON result, and the settings file must then exist; the first pick with a
 * fault ends the session. When all picks pass, a read-back process opens both windows on the
 * stored settings and cancels. Report gathers the faults and each run's command, script and output
 * into a text for replaying by hand.
 */
#include "session_runner.h"

#include "host_process.h"
#include "script_steps.h"
#include "shown_colour_check.h"

#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace brtest::sessions {
namespace {

namespace fs = std::filesystem;

// What the host may say on its error output during a session: a web page
// it was asked to open (the logo and the help icon), and the offscreen
// platform's notes on what it cannot do for pop-ups (raise, grab).
constexpr std::array kAllowedErrors = {"brindel-host: open in the browser: ",
                                       "brindel-host: qt: This plugin does not support "};
// Output lines of the script beside the JSON result (the checkpoints'
// "print" lines are read on their own).
constexpr std::array kAllowedOutput = {"skipped: ", "save dialog cancelled: ", "item "};
// What the plug-in says of a palette it could not save into a missing folder.
constexpr const char* kSaveFailedAlert = "alert: An Error occurred. (-23)";

// The read-back: a new host process opens the picker and the libraries on
// the stored settings and cancels.
const std::string kReadBackScript =
    steps::VirtualClock() + steps::Wait("Brindel") + steps::Click(PickerItem::kColorLibraries) +
    steps::Wait("Libraries") + steps::Click(LibrariesItem::kPicker) + steps::Wait("Brindel") +
    steps::Click(PickerItem::kCancel);

// Splits on newlines; a final line without a newline is kept, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The numbers of the JSON array under key; empty when there is none.
std::vector<double> JsonNumbers(const std::string& json, const std::string& key) {
    std::vector<double> numbers;
    // The key must be followed directly by a colon and bracket with no spaces: for key components
    // in {"components":[12.5,0,100]} strtod reads 12.5, 0 and 100 and stops at the bracket.
    const std::string marker = "\"" + key + "\":[";
    const std::size_t at = json.find(marker);
    if (at == std::string::npos) return numbers;
    const char* p = json.c_str() + at + marker.size();
    while (*p != ']' && *p != '\0') {
        char* end = nullptr;
        numbers.push_back(std::strtod(p, &end));
        // A token strtod cannot read makes the whole array count as absent rather than partly
        // read.
        if (end == p) return {};
        p = end;
        if (*p == ',') ++p;
    }
    return numbers;
}

// Returns the text between the quotes after the key, up to the next quote; an absent key gives
// empty text.
std::string JsonText(const std::string& json, const std::string& key) {
    const std::string marker = "\"" + key + "\":\"";
    const std::size_t at = json.find(marker);
    if (at == std::string::npos) return {};
    const std::size_t end = json.find('"', at + marker.size());
    return json.substr(at + marker.size(), end - at - marker.size());
}

// The range of each component of a space, in the units --json prints.
struct SpaceRange {
    const char* name;
    std::vector<std::pair<double, double>> components;
};
// The first component of hsb is a hue in degrees, the rest are percentages; a space not listed
// here is reported as unnamed.
const std::vector<SpaceRange>& SpaceRanges() {
    static const std::vector<SpaceRange> ranges = {
        {"rgb", {{0, 255}, {0, 255}, {0, 255}}},
        {"hsb", {{0, 360}, {0, 100}, {0, 100}}},
        {"lab", {{0, 100}, {-128, 127}, {-128, 127}}},
        {"cmyk", {{0, 100}, {0, 100}, {0, 100}, {0, 100}}},
    };
    return ranges;
}

void CheckColour(const PickPlan& plan, const std::string& json, std::vector<std::string>* faults) {
    const std::string space = JsonText(json, "space");
    const SpaceRange* range = nullptr;
    for (const SpaceRange& r : SpaceRanges())
        if (space == r.name) range = &r;
    // Without a known space the component count and ranges cannot be judged, so checking stops
    // here.
    if (range == nullptr) return faults->push_back("no colour space named in " + json);
    const std::vector<double> values = JsonNumbers(json, "components");
    if (values.size() != range->components.size())
        return faults->push_back("the " + space + " colour has the wrong number of components");
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto [low, high] = range->components[i];
        // Written as a negation so that a NaN component, which fails both comparisons, is also
        // reported.
        if (!(values[i] >= low && values[i] <= high))
            faults->push_back(space + " component " + std::to_string(i) + " is " +
                              std::to_string(values[i]) + ", outside " + std::to_string(low) +
                              ".." + std::to_string(high));
    }
    const std::string hex = JsonText(json, "hex");
    // The hex must be # and six uppercase hexadecimal digits; lowercase digits count as a fault.
    if (hex.size() != 7 || hex[0] != '#' ||
        hex.find_first_not_of("0123456789ABCDEF", 1) != std::string::npos)
        faults->push_back("no valid sRGB hex in " + json);
    // Only Cancel has to hand back the incoming colour; an OK colour is judged by the checkpoints.
    if (plan.endsWithOk) return;
    // Cancel hands back the incoming colour in the space it came in.
    if (space != plan.sourceSpace)
        faults->push_back("Cancel returned " + space + ", not the incoming " + plan.sourceSpace);
    if (plan.cancelComponents) {
        const std::vector<double> host = JsonNumbers(json, "host");
        for (std::size_t i = 0; i < plan.cancelComponents->size(); ++i)
            if (i >= host.size() || long(host[i]) != (*plan.cancelComponents)[i])
                faults->push_back("Cancel changed the incoming colour: " + json);
    }
}

// After every checkpoint the window showed one colour, and OK returned it.
void CheckShownColours(const PickPlan& plan, const std::string& out, const std::string& json,
                       std::vector<std::string>* faults) {
    const std::vector<Checkpoint> checkpoints = ReadCheckpoints(out);
    // A script stopped early shows fewer; its failure is reported already.
    if (static_cast<int>(checkpoints.size()) > plan.checkpoints)
        faults->push_back("more checkpoints printed than the script holds");
    for (std::size_t i = 0; i < checkpoints.size(); ++i)
        for (const std::string& fault : CheckCheckpoint(checkpoints[i]))
            faults->push_back("checkpoint " + std::to_string(i + 1) + ": " + fault);
    // The end: the last checkpoint is what the window showed when it closed.
    if (!plan.checksReturned || checkpoints.empty() ||
        static_cast<int>(checkpoints.size()) != plan.checkpoints)
        return;
    for (const std::string& fault : CheckSelectedDisplay(checkpoints.back(), plan.endShot))
        faults->push_back(fault);
    if (plan.endsWithOk && JsonText(json, "outcome") == "ok")
        for (const std::string& fault :
             CheckReturned(checkpoints.back(), JsonText(json, "space"), JsonText(json, "hex")))
            faults->push_back(fault);
}

PickRecord RunPick(const std::vector<std::string>& args, const std::string& script,
                   const RunOptions& options, const std::string& scriptName) {
    PickRecord record;
    const fs::path scriptFile = options.folder / scriptName;
    // The temporary stream is destroyed, and the file flushed and closed, at the end of this
    // statement, before the host is started.
    std::ofstream(scriptFile, std::ios::binary) << script;
    record.script = script;
    record.command = {"pick",           "--plugin", options.modulePath, "--offscreen",
                      "--report-leaks", "--json",   "--script",         scriptFile.string()};
    record.command.insert(record.command.end(), args.begin(), args.end());
    // The offscreen platform lets the host run without a display; the config home keeps its
    // settings inside the run folder.
    const std::map<std::string, std::string> env = {{"XDG_CONFIG_HOME", options.folder.string()},
                                                    {"QT_QPA_PLATFORM", "offscreen"}};
    HostRun run = HostChild(record.command, env).finish(options.limitMs);
    record.out = run.out;
    record.err = run.err;
    // A run killed at the time limit is recorded as -1, which CheckPick reads as a hang.
    record.exitCode = run.timedOut ? -1 : run.exitCode;
    return record;
}

void CheckSettingsFile(const RunOptions& options, std::vector<std::string>* faults) {
    std::error_code ec;
    const fs::path file = options.folder / "brindel" / "descriptors.brds";
    // An empty file counts as missing; with ec given, a failing filesystem call reports a fault
    // instead of throwing.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0)
        faults->push_back("no settings file after the pick: " + file.string());
}

} // namespace

std::vector<std::string> CheckPick(const PickPlan& plan, const PickRecord& record) {
    std::vector<std::string> faults;
    if (record.exitCode < 0) {
        faults.push_back("hung: killed at the time limit");
    } else if (record.exitCode >= 128) {
        faults.push_back("crashed with signal " + std::to_string(record.exitCode - 128));
    } else if (record.exitCode != (plan.endsWithOk ? 0 : 1)) {
        faults.push_back("exit code " + std::to_string(record.exitCode) + " after " +
                         (plan.endsWithOk ? "OK" : "Cancel"));
    }
    for (const std::string& line : Lines(record.err)) {
        bool allowed = false;
        for (const char* prefix : kAllowedErrors) allowed = allowed || StartsWith(line, prefix);
        if (!allowed) {
            faults.push_back("error output: " + line);
            break; // a sanitizer report is many lines; the record has them all
        }
    }
    std::string json;
    for (const std::string& line : Lines(record.out)) {
        // Lines starting with a brace are taken as the result; if there are several, the last one
        // is judged.
        if (StartsWith(line, "{")) {
            json = line;
            continue;
        }
        // The save failure alert is allowed only in a pick planned with a path that must fail.
        bool allowed = plan.badSavePath && line == kSaveFailedAlert;
        for (const char* prefix : kAllowedOutput) allowed = allowed || StartsWith(line, prefix);
        if (!allowed) faults.push_back("output: " + line);
    }
    if (json.empty()) {
        faults.push_back("no JSON result");
        return faults;
    }
    // The match needs the compact form with the comma, so a result code that is the last key would
    // be reported here.
    if (json.find("\"result\":0,") == std::string::npos)
        faults.push_back("result code is not 0: " + json);
    const std::string outcome = JsonText(json, "outcome");
    if (outcome != (plan.endsWithOk ? "ok" : "cancelled"))
        faults.push_back("outcome \"" + outcome + "\" after " +
                         (plan.endsWithOk ? "OK" : "Cancel"));
    // The colour is only checked for the two known outcomes; any other outcome has been reported
    // above.
    if (outcome == "ok" || outcome == "cancelled") CheckColour(plan, json, &faults);
    CheckShownColours(plan, record.out, json, &faults);
    return faults;
}

SessionResult RunSession(const SessionPlan& plan, const RunOptions& options) {
    SessionResult result;
    std::error_code ec;
    // Clearing the folder first means the first pick starts with no stored settings; errors are
    // kept in ec and not reported.
    fs::remove_all(options.folder, ec);
    fs::create_directories(options.folder, ec);
    for (std::size_t i = 0; i < plan.picks.size(); ++i) {
        const PickPlan& pick = plan.picks[i];
        result.picks.push_back(
            RunPick(pick.args, pick.script, options, "pick-" + std::to_string(i + 1) + ".txt"));
        for (const std::string& line : Lines(result.picks.back().out))
            result.skipped += StartsWith(line, "skipped: ") ? 1 : 0;
        for (const std::string& fault : CheckPick(pick, result.picks.back()))
            result.faults.push_back("pick " + std::to_string(i + 1) + ": " + fault);
        CheckSettingsFile(options, &result.faults);
        // Stopping here also skips the read-back.
        if (!result.faults.empty()) return result; // later picks would start from a broken one
    }
    // The read-back plan ends with Cancel, so it must return the given rgb colour with exactly
    // these host components, whatever the stored settings hold.
    PickPlan readBack;
    readBack.args = {"--rgb", "1,2,3"};
    readBack.sourceSpace = "rgb";
    readBack.cancelComponents = std::vector<long>{257, 514, 771};
    result.picks.push_back(RunPick(readBack.args, kReadBackScript, options, "read-back.txt"));
    for (const std::string& fault : CheckPick(readBack, result.picks.back()))
        result.faults.push_back("read-back: " + fault);
    return result;
}

// The seed line and faults come first, then each pick's full command, script, exit code and both
// outputs, in the order they ran.
std::string SessionResult::Report(const SessionPlan& plan) const {
    std::ostringstream out;
    out << "session seed " << plan.seed << ": " << faults.size() << " fault(s)\n";
    for (const std::string& fault : faults) out << "  " << fault << "\n";
    out << "replay: the picks below in order, with XDG_CONFIG_HOME set to one empty folder\n";
    for (std::size_t i = 0; i < picks.size(); ++i) {
        const PickRecord& pick = picks[i];
        out << "--- pick " << i + 1 << ": brindel-host";
        for (const std::string& arg : pick.command) out << " " << arg;
        out << "\n--- script\n"
            << pick.script << "--- exit " << pick.exitCode << "\n--- output\n"
            << pick.out << "--- error output\n"
            << pick.err;
    }
    out << "--- end of session seed " << plan.seed << "\n";
    return out.str();
}

} // namespace brtest::sessions
