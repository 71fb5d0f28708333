// The command line of brindel-host for the commands that call the plug-in
// (pick, about).
#pragma once

#include "hostapp/app/host_colour.h"
#include "hostapp/suites/host_config.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brhost {

// What pick prints on OK: its own line, or the form a script written for
// another colour chooser expects (kdialog --getcolor: "#rrggbb"; zenity
// --color-selection: "rgb(r,g,b)"), a CSS colour, or JSON (--json).
enum class PickFormat { Line, Hex, Rgb, Css, Json };

struct HostOptions {
    std::string command; // "pick" or "about"
    HostColour colour;   // black unless a colour option is given
    bool json = false;   // --json or --format json
    PickFormat format = PickFormat::Line;
    std::filesystem::path plugin;
    bool elements = false;
    std::optional<uint32_t> version; // packed
    uint64_t failAllocation = 0;
    bool failDisplayPixels = false;
    // A series of calls in this process (call_series.h): the first block to
    // refuse, one more each call; and the number of calls.
    uint64_t failAllocationFrom = 0;
    std::optional<uint64_t> repeat;
    std::string cmykProfile;
    std::optional<std::filesystem::path> installFolder;
    std::optional<std::filesystem::path> image;
    bool offscreen = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    bool reportLeaks = false;
};

// args are the arguments after the command. Nothing, with a one-line reason
// in *why, for an unknown option, a missing or bad value, or a second colour.
std::optional<HostOptions> parseHostOptions(const std::string& command,
                                            const std::vector<std::string>& args, std::string* why);

// "9.0.1" or "9.0" or "9" packed as the property suite answers it.
std::optional<uint32_t> parseHostVersion(const std::string& text);

// The editor and version the host emulates, from the options.
HostConfig hostConfig(const HostOptions& options);

std::string usageText();

} // namespace brhost
