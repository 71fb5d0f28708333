/*
 * Turns the palette options into a PaletteRequest, runs the generator on it, and writes two texts
 * about a request: why its palette came out empty, and its title. ReadPaletteRequest checks the
 * options in a fixed order and stops at the first bad one, leaving a one-line reason in error.
 * Numeric settings are range-checked on the typed text, then converted as the panel's field
 * converts them. BuildPalette, WhyPaletteIsEmpty and PaletteTitle all take the base colours
 * through BaseEntry, so the generator, the diagnosis and the name see the same HVC entries.
 */
#include "PaletteRequest.h"

#include "ColourForms.h"
#include "ColourText.h"
#include "colour/FieldKind.h"
#include "palette/PaletteContrast.h"
#include "palette/PaletteGenerator.h"

#include <array>
#include <cmath>
#include <limits>

namespace brindel {

namespace {

// A name's position is cast to Palette_Order when --order is read, so these names must stay in
// that enum's order.
constexpr std::array<const char*, 6> kOrderNames = {"HVC", "HCV", "CHV", "CVH", "VCH", "VHC"};

// ASCII-only uppercasing, so "vhc" and "Vhc" both match "VHC".
std::string Upper(std::string_view text) {
    std::string out;
    for (char c : text) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return out;
}

// to_string prints six decimals, which are trimmed here: 0.5 gives "0.500000" and then "0.5", and
// 86 gives "86.000000", then "86.", then "86".
std::string Shortest(double x) {
    std::string text = std::to_string(x);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// The option's number, checked against the field's range.
std::optional<double> RangedNumber(const char* option, std::string_view text, double minimum,
                                   double maximum, std::string* error) {
    const std::optional<double> x = ParseNumber(text);
    if (!x) {
        *error = std::string(option) + " " + Quoted(text) + " is not a number";
        return std::nullopt;
    }
    // Both bounds are inclusive: --contrast accepts 0 and 86.
    if (*x < minimum || *x > maximum) {
        *error = std::string(option) + " " + Quoted(text) + " is outside " + Shortest(minimum) +
                 ".." + Shortest(maximum);
        return std::nullopt;
    }
    return x;
}

// An absent option succeeds and leaves *setting at the caller's default.
bool ReadSetting(const Arguments& args, const char* option, FieldKind kind, double minimum,
                 double maximum, std::string* error, double* setting) {
    const std::optional<std::string> value = args.Value(option);
    if (!value) return true;
    std::string_view number = *value;
    // The proportion field shows "1:x" and reads the number after the colon.
    if (kind == FieldKind::PaletteProportion && number.starts_with("1:")) number.remove_prefix(2);
    // Only the range check sees the number without "1:"; the conversion below is given the full
    // typed text, as the field itself would read it.
    if (!RangedNumber(option, number, minimum, maximum, error)) return false;
    // isFloat chooses between the field's float reading and its stored whole value; either result
    // is widened to double for the caller.
    const FieldLimits limits = LimitsOfField(kind);
    *setting = limits.isFloat ? static_cast<double>(TextToFloat(kind, *value))
                              : static_cast<double>(TextToStored(kind, *value).stored);
    return true;
}

// Nothing with error untouched means the option is absent; nothing with error set means it was
// present but unreadable. Callers tell the two apart by whether error is empty, which holds only
// while error starts out empty.
std::optional<ColorRecord> ReadColour(const Arguments& args, const char* option,
                                      std::string* error) {
    const std::optional<std::string> text = args.Value(option);
    if (!text) return std::nullopt;
    std::string why;
    std::optional<ColorRecord> colour = ParseColour(*text, &why);
    if (!colour) *error = std::string(option) + " " + Quoted(*text) + ": " + why;
    return colour;
}

} // namespace

std::optional<PaletteRequest> ReadPaletteRequest(const Arguments& args, std::string* error) {
    PaletteRequest request;
    if (const auto mode = args.Value("--mode")) {
        if (*mode == "range") {
            request.settings.mode = Range;
        } else if (*mode == "auto" || *mode == "auto-range") {
            request.settings.mode = AutoRange;
        } else if (*mode == "proportional") {
            request.settings.mode = Proportional;
        } else {
            *error = "--mode " + Quoted(*mode) + " is none of range, auto, proportional";
            return std::nullopt;
        }
    }
    if (const auto order = args.Value("--order")) {
        bool found = false;
        // Every name is compared; since the names are distinct, at most one of them sets the
        // order.
        for (std::size_t i = 0; i < kOrderNames.size(); ++i)
            if (Upper(*order) == kOrderNames[i]) {
                request.order = static_cast<Palette_Order>(i);
                found = true;
            }
        if (!found) {
            *error = "--order " + Quoted(*order) + " is none of HVC, HCV, CHV, CVH, VCH, VHC";
            return std::nullopt;
        }
    }
    // Contrast and depth go through doubles and are cast to int32_t after reading. Accuracy and
    // proportion are read straight into the settings.
    double contrast = request.settings.contrast, depth = request.settings.depth;
    // The chain stops at the first failing setting, so only that setting's reason is reported.
    if (!ReadSetting(args, "--contrast", FieldKind::PaletteContrast, 0, 86, error, &contrast) ||
        !ReadSetting(args, "--depth", FieldKind::PaletteDepth, 0, 100, error, &depth) ||
        !ReadSetting(args, "--accuracy", FieldKind::PaletteAccuracy, 0.5, 5.0, error,
                     &request.settings.accuracy) ||
        !ReadSetting(args, "--proportion", FieldKind::PaletteProportion, 1.0, 5.0, error,
                     &request.settings.proportion))
        return std::nullopt;
    request.settings.contrast = static_cast<int32_t>(contrast);
    request.settings.depth = static_cast<int32_t>(depth);

    const std::optional<ColorRecord> base = ReadColour(args, "--base", error);
    if (!base) {
        // An empty error means --base was absent; a present but unreadable --base keeps
        // ReadColour's reason.
        if (error->empty())
            *error = "--base COLOUR is missing: the colour the palette is built around";
        return std::nullopt;
    }
    request.base = *base;
    // second defaults to the base, so a non-proportional request still hands MakePaletteSpec two
    // entries.
    request.second = *base;
    const std::optional<ColorRecord> second = ReadColour(args, "--second", error);
    // An unreadable --second is reported whatever the mode.
    if (!second && !error->empty()) return std::nullopt;
    if (request.settings.mode == Proportional) {
        if (!second) {
            *error =
                "--mode proportional needs --second COLOUR, the other colour of the proportion";
            return std::nullopt;
        }
        request.second = *second;
    } else if (second) {
        *error = "--second is used only with --mode proportional";
        return std::nullopt;
    }
    return request;
}

HvcColor BaseEntry(const ColorRecord& colour) {
    // The window copies its base colours into result colours, which take the
    // space and components only: Only Web Colors never reaches the palette.
    return colour.AsHvcColor();
}

std::vector<HvcColor> BuildPalette(const PaletteRequest& request, int32_t hvcHandle) {
    const HvcColor first = BaseEntry(request.base);
    const HvcColor second = BaseEntry(request.second);
    const Palette_Spec spec = MakePaletteSpec(request.settings, first, second);
    return GeneratePalette(spec, hvcHandle, request.order);
}

std::string WhyPaletteIsEmpty(const PaletteRequest& request, int32_t hvcHandle) {
    const Palette_Settings& s = request.settings;
    const HvcColor first = BaseEntry(request.base);
    const HvcColor second = BaseEntry(request.second);
    // Every in-gamut lattice colour: the generator's own walk with a test
    // that accepts any contrast on the 0..86 scale.
    Palette_Settings everything = s;
    // target and tolerance are overwritten after MakePaletteSpec, so whatever it derived from
    // contrast and accuracy is replaced. Target 43 with tolerance 43 admits contrasts 0..86.
    everything.mode = Range;
    everything.contrast = 43;
    Palette_Spec spec = MakePaletteSpec(everything, first, second);
    spec.target = 43.0;
    spec.tolerance = 43.0;
    const std::vector<HvcColor> lattice = GeneratePalette(spec, hvcHandle, HVC);

    // snprintf truncates an over-long message to fit the buffer instead of writing past it.
    char text[320];
    // Auto-Range tests four target contrasts, so no single closest distance is reported for it.
    if (s.mode == AutoRange) {
        std::snprintf(text, sizeof text,
                      "no colour of the lattice (depth %d) lies at contrast 5, 10, 20 or 40 "
                      "(within 1) from the base",
                      s.depth);
        return text;
    }
    // How far the best lattice colour is from meeting the rule.
    double best = std::numeric_limits<double>::infinity();
    double bestContrast = 0.0;
    for (HvcColor colour : lattice) {
        const double contrast = HvcContrast(first, colour);
        // Proportional measures the distance from contrast-to-base = proportion ×
        // contrast-to-second. For example, proportion 2 with contrasts 30 to the base and 14 to
        // the second gives |2·14 − 30| = 2.
        const double off = s.mode == Proportional
                               ? std::fabs(s.proportion * HvcContrast(second, colour) - contrast)
                               : std::fabs(contrast - s.contrast);
        // Strict < keeps the first of equally close colours.
        if (off < best) {
            best = off;
            bestContrast = contrast;
        }
    }
    // An empty lattice leaves best at infinity, so it gets its own message rather than printing
    // that value.
    if (lattice.empty()) {
        std::snprintf(text, sizeof text, "the lattice (depth %d) holds no colour", s.depth);
    } else if (s.mode == Proportional) {
        std::snprintf(text, sizeof text,
                      "no colour of the lattice (depth %d) lies at proportion 1:%g within %g "
                      "between the two base colours; the closest is %.2f off (raise --accuracy "
                      "or change --proportion or --depth)",
                      s.depth, s.proportion, s.accuracy, best);
    } else {
        // Range reports the closest contrast actually held, rather than its distance, so the user
        // sees which --contrast would be reachable.
        std::snprintf(text, sizeof text,
                      "no colour of the lattice (depth %d) lies at contrast %d within %g of the "
                      "base; the closest contrast it holds is %.2f (change --contrast, "
                      "--accuracy or --depth)",
                      s.depth, s.contrast, s.accuracy, bestContrast);
    }
    return text;
}

// The base is named by its Munsell notation, taken through its RGB form.
std::string PaletteTitle(const PaletteRequest& request) {
    const std::string from = MunsellOfRgb(ColorRecord(BaseEntry(request.base)).AsRgbColor());
    switch (request.settings.mode) {
    case AutoRange: return "Auto-Range from " + from;
    case Proportional:
        // substr(2) drops the leading "1:" that the proportion field's text shows, since the title
        // writes its own "1:".
        return "Proportional 1:" +
               FloatToText(FieldKind::PaletteProportion,
                           static_cast<float>(request.settings.proportion))
                   .substr(2) +
               " between " + from + " and " +
               MunsellOfRgb(ColorRecord(BaseEntry(request.second)).AsRgbColor());
    case Range:
    // Any other mode value falls to default and is titled as Range.
    default: return "Range " + std::to_string(request.settings.contrast) + " from " + from;
    }
}

} // namespace brindel
