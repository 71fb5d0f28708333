// The command line of one brindel command: options declared up front, the
// rest positional. "--name value" and "--name=value" both work; "--" ends
// the options; "-" alone (standard output) and "-" followed by a digit (a
// negative number, a book code) are positional arguments.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brindel {

struct OptionSpec {
    const char* name; // "--to", "-o"
    bool takesValue;
    const char* alias = nullptr; // another spelling of the same option
};

class Arguments {
public:
    // Nothing, with a one-line reason in *error naming the argument, for an
    // unknown option, a missing value, a value given to a flag, or an
    // option given twice.
    static std::optional<Arguments> Parse(std::span<const std::string> args,
                                          std::span<const OptionSpec> specs, std::string* error);

    bool Has(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const;
    const std::vector<std::string>& Positional() const { return fPositional; }

private:
    std::vector<std::pair<std::string, std::string>> fOptions;
    std::vector<std::string> fPositional;
};

// A whole decimal number (sign, digits, fraction, exponent) and nothing
// else: no blanks, no "nan" or "inf".
std::optional<double> ParseNumber(std::string_view text);

// An argument as a message quotes it: in double quotes, cut to 40
// characters with "..." so a huge argument still gives one short line.
std::string Quoted(std::string_view argument);

} // namespace brindel
