/*
 * Turns colour-space names and comma-separated component text from the command line into
 * colour-services codes and 16-bit integers. parseSpace and spaceName read the same name table in
 * opposite directions. parseComponents uses the space to set how many components it wants and each
 * component's upper bound, and it stops at the first bad piece with a message in *error.
 */
#include "hostapp/app/colour_arguments.h"

#include "brindel/colour_services.h"

#include <charconv>

namespace brhost::app {

namespace {

struct SpaceName {
    const char* name;
    int16_t code;
};
// parseSpace returns the first name that matches, and spaceName returns the first code that
// matches.
constexpr SpaceName kSpaces[] = {
    {"rgb", BR_SPACE_RGB}, {"hsb", BR_SPACE_HSB}, {"cmyk", BR_SPACE_CMYK}, {"lab", BR_SPACE_LAB}};

// Only ASCII capitals in a are folded, and b is compared as given, so "RGB" matches the lower-case
// table name "rgb".
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

int maximumOf(int16_t space, std::size_t index) {
    // Only the first HSB component, the hue, reaches 359. Every other component, including Lab a
    // and b with their 128 offset, tops out at 255.
    return (space == BR_SPACE_HSB && index == 0) ? 359 : 255;
}

} // namespace

std::optional<int16_t> parseSpace(std::string_view name) {
    for (const SpaceName& space : kSpaces)
        if (equalsIgnoringCase(name, space.name)) return space.code;
    return std::nullopt;
}

const char* spaceName(int16_t space) {
    for (const SpaceName& s : kSpaces)
        if (s.code == space) return s.name;
    return "?";
}

std::optional<std::array<int16_t, 4>> parseComponents(std::string_view text, int16_t space,
                                                      std::string* error) {
    const std::size_t wanted = space == BR_SPACE_CMYK ? 4 : 3;
    std::array<int16_t, 4> components{};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // This test runs at the start of every piece, so a piece beyond the wanted count fails.
        // For example, "1,2,3,4" for rgb fails on its fourth piece.
        if (count == wanted) {
            *error =
                std::string(spaceName(space)) + " takes " + std::to_string(wanted) + " components";
            return std::nullopt;
        }
        int value = 0;
        const auto [end, result] =
            std::from_chars(piece.data(), piece.data() + piece.size(), value);
        const int maximum = maximumOf(space, count);
        // The range is tested before the syntax. "300x" reports out of range, "12x" passes this
        // test and fails as not a whole number below, and "-1" parses but is below 0.
        if (result == std::errc::result_out_of_range ||
            (result == std::errc() && (value < 0 || value > maximum))) {
            error->assign("component ")
                .append(std::to_string(count + 1))
                .append(" (")
                .append(piece)
                .append(") is outside 0..")
                .append(std::to_string(maximum));
            return std::nullopt;
        }
        // An empty piece comes from ",," or a trailing comma.
        if (piece.empty() || result != std::errc() || end != piece.data() + piece.size()) {
            error->assign(1, '"').append(piece).append("\" is not a whole number");
            return std::nullopt;
        }
        components[count++] = static_cast<int16_t>(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Too few pieces, such as "1,2" for rgb, are caught only after the last piece.
    if (count != wanted) {
        *error = std::string(spaceName(space)) + " takes " + std::to_string(wanted) + " components";
        return std::nullopt;
    }
    return components;
}

} // namespace brhost::app
