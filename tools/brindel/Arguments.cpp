/*
 * Splits a command's arguments into options and positional arguments, using a table of OptionSpec
 * entries. Parse stores each option under its main name, so Has and Value find it whichever
 * spelling was given. ParseNumber and Quoted are shared helpers for checking numeric values and
 * quoting arguments in messages.
 */
#include "Arguments.h"

#include <charconv>
#include <cmath>

namespace brindel {

namespace {

// Returns the first spec whose name or alias equals name exactly, or nullptr when none does.
const OptionSpec* FindSpec(std::span<const OptionSpec> specs, std::string_view name) {
    for (const OptionSpec& spec : specs)
        if (name == spec.name || (spec.alias && name == spec.alias)) return &spec;
    return nullptr;
}

} // namespace

std::optional<double> ParseNumber(std::string_view text) {
    // from_chars does not accept a leading plus, so it is dropped here. The first-character check
    // then rejects blanks, "nan", "inf" and a lone "-".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (!((first >= '0' && first <= '9') || first == '.')) return std::nullopt;
    double x = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    // A value too large for a double, such as "1e400", fails through ec.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

std::string Quoted(std::string_view argument) {
    constexpr std::size_t kShown = 40;
    std::string text = "\"";
    for (char c : argument.substr(0, kShown)) {
        // Control characters would break the one-line promise.
        text += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    }
    if (argument.size() > kShown) text += "...";
    return text + "\"";
}

std::optional<Arguments> Arguments::Parse(std::span<const std::string> args,
                                          std::span<const OptionSpec> specs, std::string* error) {
    // error must point to a string, since every failure writes through it.
    Arguments result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "-" is standard output; "-15" a number or a code, not an option.
        const bool negative = arg.size() > 1 && arg[0] == '-' && arg[1] >= '0' && arg[1] <= '9';
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-' || negative) {
            result.fPositional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only long options take an inline value. "-o=x" is looked up whole and fails as an
        // unknown option.
        if (const std::size_t eq = arg.find('=');
            arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const OptionSpec* spec = FindSpec(specs, name);
        if (!spec) {
            *error = "unknown option " + Quoted(name);
            return std::nullopt;
        }
        // This is checked by main name, so "-o a --output b" also counts as given twice. That
        // makes Value's first match the only one.
        if (result.Has(spec->name)) {
            *error = std::string(spec->name) + " is given twice";
            return std::nullopt;
        }
        std::string value;
        if (spec->takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                // The next argument becomes the value whatever it looks like, so "-o -" works and
                // "--output --hue" takes "--hue" as the file.
                value = args[++i];
            } else {
                *error = std::string(spec->name) + " needs a value";
                return std::nullopt;
            }
        } else if (inlineValue) {
            *error = std::string(spec->name) + " takes no value";
            return std::nullopt;
        }
        result.fOptions.emplace_back(spec->name, value);
    }
    return result;
}

bool Arguments::Has(std::string_view name) const {
    for (const auto& [option, value] : fOptions)
        if (option == name) return true;
    return false;
}

std::optional<std::string> Arguments::Value(std::string_view name) const {
    for (const auto& [option, value] : fOptions)
        if (option == name) return value;
    return std::nullopt;
}

} // namespace brindel
