/*
 * Turns a command's argument list into HostOptions, and those options into the HostConfig the host
 * runs with. parseHostOptions starts from defaults (plug-in path, CMYK profile, and leak reporting
 * in debug builds). It walks the arguments once and stops at the first bad one, with the reason in
 * *why. Checks that involve more than one option run after the walk. parseHostVersion and the
 * local count and format parsers check single values, and hostConfig derives the editor kind,
 * version and headless mode.
 */
#include "hostapp/app/host_options.h"

#include "hostapp/app/plugin_loader.h"
#include "hostapp/colour/colour_engine.h"

#include <charconv>

namespace brhost {
namespace {

bool parseCount(const std::string& text, uint64_t* value) {
    // Accepts only a whole, positive decimal number, so zero, a sign, trailing text or a value
    // beyond uint64 all fail.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return ec == std::errc() && end == text.data() + text.size() && *value > 0;
}

std::optional<PickFormat> parsePickFormat(const std::string& name) {
    if (name == "hex") return PickFormat::Hex;
    if (name == "rgb") return PickFormat::Rgb;
    if (name == "css") return PickFormat::Css;
    if (name == "json") return PickFormat::Json;
    return std::nullopt;
}

} // namespace

// Reads one to three dot-separated unsigned parts, and missing parts stay 0, so "9" means 9.0.0.
// The major part may reach 0x7FFF, and minor and fix may reach 0xFF.
std::optional<uint32_t> parseHostVersion(const std::string& text) {
    uint32_t parts[3] = {0, 0, 0};
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 3 && p < end; ++i) {
        auto [next, ec] = std::from_chars(p, end, parts[i]);
        if (ec != std::errc() || parts[i] > (i == 0 ? 0x7FFFu : 0xFFu)) return std::nullopt;
        p = next;
        if (p < end) {
            if (*p != '.' || i == 2) return std::nullopt;
            ++p;
            // A trailing dot, as in "9.", is refused.
            if (p == end) return std::nullopt;
        }
    }
    // An empty string never enters the loop, so it is refused here.
    if (text.empty() || p != end) return std::nullopt;
    return packVersion(parts[0], parts[1], parts[2]);
}

std::optional<HostOptions> parseHostOptions(const std::string& command,
                                            const std::vector<std::string>& args,
                                            std::string* why) {
    HostOptions o;
    o.command = command;
    o.plugin = defaultPluginPath();
    o.cmykProfile = kDefaultCmykProfile;
#ifndef NDEBUG
    // Debug builds report leaks by default, and --report-leaks can only switch reporting on.
    o.reportLeaks = true;
#endif
    bool colourGiven = false;

    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" split, at the first '='. So "--plugin=a=b" gives
        // --plugin the value "a=b".
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            // Without an inline value, the next argument is taken as the value whatever it looks
            // like, so "--plugin --json" uses "--json" as the path.
            if (i + 1 < args.size()) return args[++i];
            *why = name + " needs a value";
            return std::nullopt;
        };
        // Flags refuse an inline value, so "--json=yes" is an error, not a setting.
        auto flag = [&](bool* target) {
            if (inlineValue) {
                *why = name + " takes no value";
                return false;
            }
            *target = true;
            return true;
        };

        if (name == "--rgb" || name == "--hsb" || name == "--cmyk" || name == "--lab" ||
            name == "--hex") {
            // The five colour options share one slot, and a second one is refused even if it
            // repeats the first.
            if (colourGiven) {
                *why = "give one colour only";
                return std::nullopt;
            }
            auto v = value();
            if (!v) return std::nullopt;
            std::string reason;
            auto colour = parseColourOption(name.substr(2), *v, &reason);
            if (!colour) {
                *why = "bad colour for " + name + " " + *v + ": " + reason;
                return std::nullopt;
            }
            o.colour = *colour;
            colourGiven = true;
        } else if (name == "--json") {
            if (!flag(&o.json)) return std::nullopt;
        } else if (name == "--format") {
            auto v = value();
            if (!v) return std::nullopt;
            const std::optional<PickFormat> format = parsePickFormat(*v);
            if (!format) {
                *why = "bad format " + *v + " for --format: expected hex, rgb, css or json";
                return std::nullopt;
            }
            o.format = *format;
        } else if (name == "--elements") {
            if (!flag(&o.elements)) return std::nullopt;
        } else if (name == "--offscreen") {
            if (!flag(&o.offscreen)) return std::nullopt;
        } else if (name == "--fail-display-pixels") {
            if (!flag(&o.failDisplayPixels)) return std::nullopt;
        } else if (name == "--report-leaks") {
            if (!flag(&o.reportLeaks)) return std::nullopt;
        } else if (name == "--plugin") {
            auto v = value();
            if (!v) return std::nullopt;
            o.plugin = *v;
        } else if (name == "--host-version") {
            auto v = value();
            if (!v) return std::nullopt;
            o.version = parseHostVersion(*v);
            if (!o.version) {
                *why = "bad host version " + *v + ": expected MAJOR[.MINOR[.FIX]]";
                return std::nullopt;
            }
        } else if (name == "--fail-alloc") {
            auto v = value();
            if (!v) return std::nullopt;
            if (!parseCount(*v, &o.failAllocation)) {
                *why = "bad count for --fail-alloc: " + *v + " (1 is the first allocation)";
                return std::nullopt;
            }
        } else if (name == "--fail-alloc-from") {
            auto v = value();
            if (!v) return std::nullopt;
            if (!parseCount(*v, &o.failAllocationFrom)) {
                *why = "bad count for --fail-alloc-from: " + *v + " (1 is the first allocation)";
                return std::nullopt;
            }
        } else if (name == "--repeat") {
            auto v = value();
            if (!v) return std::nullopt;
            uint64_t calls = 0;
            if (!parseCount(*v, &calls)) {
                *why = "bad count for --repeat: " + *v + " (the number of calls, 1 or more)";
                return std::nullopt;
            }
            o.repeat = calls;
        } else if (name == "--cmyk-profile") {
            auto v = value();
            if (!v) return std::nullopt;
            o.cmykProfile = *v;
        } else if (name == "--install-folder") {
            auto v = value();
            if (!v) return std::nullopt;
            o.installFolder = *v;
        } else if (name == "--image") {
            auto v = value();
            if (!v) return std::nullopt;
            o.image = *v;
        } else if (name == "--script") {
            auto v = value();
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (name == "--screenshot") {
            auto v = value();
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else {
            *why = "unknown option " + name;
            return std::nullopt;
        }
    }
    // --format json implies --json, so it passes the conflict check below.
    if (o.format == PickFormat::Json) o.json = true;
    // --json is allowed only with the Line or Json format, so --json together with --format hex,
    // rgb or css is refused.
    if (o.json && o.format != PickFormat::Line && o.format != PickFormat::Json) {
        *why = "--json and --format ask for two outputs; give one";
        return std::nullopt;
    }
    // A single refused allocation (--fail-alloc) and a sweep starting at one (--fail-alloc-from)
    // cannot be combined.
    if (o.failAllocation != 0 && o.failAllocationFrom != 0) {
        *why = "--fail-alloc and --fail-alloc-from both choose the block to refuse; give one";
        return std::nullopt;
    }
    // about is the only command that refuses a colour at this stage.
    if (command == "about" && colourGiven) {
        *why = "about takes no colour";
        return std::nullopt;
    }
    return o;
}

HostConfig hostConfig(const HostOptions& options) {
    HostConfig config;
    config.editor = options.elements ? EditorKind::Elements : EditorKind::Full;
    // An explicit --host-version wins. Otherwise Elements gets 4.0.0 and the full editor 9.0.0.
    config.version = options.version    ? *options.version
                     : options.elements ? packVersion(4, 0, 0)
                                        : packVersion(9, 0, 0);
    config.headless = options.offscreen;
    return config;
}

} // namespace brhost
