/*
 * Turns colours into the text and JSON the tool prints, using the picker's own field formatting.
 * FormatColour and ColourJson convert a ColorRecord into each space through In and format every
 * component with the picker's stored-to-text rules; the Munsell forms come from the colour's sRGB
 * bytes or from its HVC value. NeedsFor works out, before any colour is converted, whether the
 * chosen notations need the HVC model or the host's conversion engine. CmykGamutOf and FitToModel
 * report the CMYK gamut and the HVC model's limits.
 */
#include "ColourForms.h"

#include "colour/ConversionContext.h"
#include "colour/FieldKind.h"
#include "colour/HexText.h"
#include "colour/HvcConversions.h"
#include "munsell/MunsellConversion.h"
#include "munsell/MunsellText.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace brindel {

namespace {

struct NotationName_ {
    Notation notation;
    const char* name;
};
// Table order sets what "all" lists, and IsPickerNotation relies on the enum putting every picker
// notation, up to Munsell, before the CSS forms and name.
constexpr NotationName_ kNames[] = {
    {Notation::Rgb, "rgb"},
    {Notation::Hex, "hex"},
    {Notation::Hsb, "hsb"},
    {Notation::Lab, "lab"},
    {Notation::Cmyk, "cmyk"},
    {Notation::Hvc, "hvc"},
    {Notation::HvcMunsell, "hvc-munsell"},
    {Notation::Munsell, "munsell"},
    {Notation::Hsl, "hsl"},
    {Notation::Lch, "lch"},
    {Notation::Oklch, "oklch"},
    {Notation::Name, "name"},
};

// A value the field cannot format prints as "0".
std::string Field(FieldKind kind, int32_t stored, float maximum = 0.0f) {
    return StoredToText(kind, stored, maximum).value_or("0");
}

// Unused slots stay 0, such as the fourth for every space but CMYK; the gamut flag is not
// requested.
std::array<int16_t, 4> In(const ColorRecord& colour, int32_t space) {
    std::array<int16_t, 4> c{};
    colour.ConvertTo(space, c.data(), nullptr);
    return c;
}

// An HVC value or chroma byte in percent: whole where that reads back to
// the same byte, else to a tenth (which always does).
std::string HvcPercent(int32_t stored) {
    // Example: if the whole-percent text for 128 reads back as another byte, 128 is printed as 128
    // x 100 / 255 = 50.196, that is 50.2.
    const std::string whole = Field(FieldKind::Percent, stored);
    if (TextToStored(FieldKind::Percent, whole).stored == stored) return whole;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", stored * 100.0 / 255.0);
    return buffer;
}

munsell::MunsellColour MunsellOf(RgbColor rgb) {
    return munsell::MunsellOf(static_cast<uint8_t>(ColorByte(rgb, 0)),
                              static_cast<uint8_t>(ColorByte(rgb, 1)),
                              static_cast<uint8_t>(ColorByte(rgb, 2)));
}

std::string Joined(const char* function, std::initializer_list<std::string> parts) {
    std::string text = std::string(function) + "(";
    bool first = true;
    for (const std::string& part : parts) {
        if (!first) text += ',';
        text += part;
        first = false;
    }
    return text + ")";
}

std::string JsonArray(std::initializer_list<std::string> parts) {
    std::string text = "[";
    bool first = true;
    for (const std::string& part : parts) {
        if (!first) text += ',';
        text += part;
        first = false;
    }
    return text + "]";
}

} // namespace

// A single notation name gives a one-element list, "all" gives every picker notation in table
// order, and anything else gives nothing. The loop returns on a match before it has collected the
// rest, so the full list is only built for "all" or an unknown name.
std::optional<std::vector<Notation>> ParseNotations(std::string_view name) {
    std::vector<Notation> all;
    for (const auto& n : kNames) {
        if (name == n.name) return std::vector<Notation>{n.notation};
        if (IsPickerNotation(n.notation)) all.push_back(n.notation);
    }
    if (name == "all") return all;
    return std::nullopt;
}

bool IsPickerNotation(Notation notation) {
    // Compares enum values, so any notation declared after Munsell counts as not the picker's.
    return static_cast<int>(notation) <= static_cast<int>(Notation::Munsell);
}

const char* NotationName(Notation notation) {
    for (const auto& n : kNames)
        if (n.notation == notation) return n.name;
    return "?";
}

std::string HexOf(RgbColor rgb) {
    return "#" + HexText(ColorByte(rgb, 0), ColorByte(rgb, 1), ColorByte(rgb, 2));
}

// Hue, then value/chroma, with each field scaled by its own Munsell maximum.
std::string HvcMunsellText(HvcColor hvc) {
    return Field(FieldKind::MunsellHue, ColorByte(hvc, 0)) + " " +
           Field(FieldKind::MunsellUnits, ColorByte(hvc, 1), kMunsellValueMaximum) + "/" +
           Field(FieldKind::MunsellUnits, ColorByte(hvc, 2), kMunsellChromaMaximum);
}

void AppendMunsellOfRgb(std::string& out, RgbColor rgb) {
    munsell::AppendNotation(out, MunsellOf(rgb));
}

std::string MunsellOfRgb(RgbColor rgb) { return munsell::NotationText(MunsellOf(rgb)); }

// Starts with a comma so it can be appended to an object that already holds members. hvcMunsell
// comes from the HVC colour; munsell and its extrapolated flag come from the sRGB bytes.
std::string MunsellJsonMembers(HvcColor model, RgbColor rgb) {
    const munsell::MunsellColour exact = MunsellOf(rgb);
    std::string json = ",\"hvcMunsell\":\"" + HvcMunsellText(model) + "\"";
    json += ",\"munsell\":\"" + munsell::NotationText(exact) + "\"";
    json += ",\"munsellExtrapolated\":";
    json += munsell::ColourOf(exact).extrapolated ? "true" : "false";
    return json;
}

// hsl, lch, oklch and name are not picker fields and give an empty string here.
std::string FormatColour(const ColorRecord& colour, Notation notation) {
    switch (notation) {
    case Notation::Rgb: {
        const auto c = In(colour, kRGBSpace);
        return Joined("rgb",
                      {Field(FieldKind::RgbComponent, c[0]), Field(FieldKind::RgbComponent, c[1]),
                       Field(FieldKind::RgbComponent, c[2])});
    }
    case Notation::Hex: return "#" + HexText(colour);
    case Notation::Hsb: {
        const auto c = In(colour, kHSBSpace);
        return Joined("hsb", {Field(FieldKind::HsbHue, c[0]), Field(FieldKind::Percent, c[1]) + "%",
                              Field(FieldKind::Percent, c[2]) + "%"});
    }
    case Notation::Lab: {
        const auto c = In(colour, kLabSpace);
        return Joined("lab", {Field(FieldKind::Percent, c[0]), Field(FieldKind::LabAxis, c[1]),
                              Field(FieldKind::LabAxis, c[2])});
    }
    case Notation::Cmyk: {
        const auto c = In(colour, kCMYKSpace);
        return Joined("cmyk", {Field(FieldKind::CmykPercent, c[0]) + "%",
                               Field(FieldKind::CmykPercent, c[1]) + "%",
                               Field(FieldKind::CmykPercent, c[2]) + "%",
                               Field(FieldKind::CmykPercent, c[3]) + "%"});
    }
    case Notation::Hvc: {
        const auto c = In(colour, kHVCSpace);
        return Joined("hvc", {Field(FieldKind::HvcHue, c[0]), HvcPercent(c[1]) + "%",
                              HvcPercent(c[2]) + "%"});
    }
    case Notation::HvcMunsell: return HvcMunsellText(colour.AsHvcColor());
    case Notation::Munsell: return MunsellOfRgb(colour.AsRgbColor());
    default: break; // no picker field shows the CSS forms
    }
    return {};
}

// Reports what converting to the chosen notations will need. With no known space, or with JSON
// output, it returns the default needs. Example: for an RGB colour with hex and hvc, hex is
// skipped because it is the same space, and hvc sets the HVC-model need without the engine; cmyk
// from RGB sets the engine.
ColourNeeds NeedsFor(std::optional<int32_t> space, const std::vector<Notation>& notations,
                     bool json) {
    if (!space || json) return {};
    ColourNeeds needs{false, *space == kHVCSpace};
    for (Notation notation : notations) {
        int32_t to = kRGBSpace;
        switch (notation) {
        case Notation::Rgb:
        case Notation::Hex: to = kRGBSpace; break;
        case Notation::Hsb: to = kHSBSpace; break;
        case Notation::Lab: to = kLabSpace; break;
        case Notation::Cmyk: to = kCMYKSpace; break;
        // Munsell notation is worked out from the colour's sRGB; the
        // picker's form of it from its HVC colour.
        case Notation::Munsell: to = kRGBSpace; break;
        case Notation::Hvc:
        case Notation::HvcMunsell: to = kHVCSpace; break;
        // hsl() and oklch() are arithmetic on sRGB.
        case Notation::Hsl:
        case Notation::Oklch: to = kRGBSpace; break;
        case Notation::Lch: to = kLabSpace; break;
        // The nearest name compares in Lab with every named colour.
        case Notation::Name: needs.engine = true; break;
        }
        // A target in the colour's own space needs nothing more. name keeps the default target of
        // RGB, so for an RGB colour it needs only the engine it already set.
        if (to == *space) continue;
        // HVC reaches the other spaces through RGB; RGB is the only space the
        // model converts from and to without the host's colour services.
        const bool viaModel = to == kHVCSpace || *space == kHVCSpace;
        const bool modelAndRgbOnly =
            (*space == kRGBSpace || *space == kHVCSpace) && (to == kRGBSpace || to == kHVCSpace);
        needs.hvcModel = needs.hvcModel || viaModel;
        needs.engine = needs.engine || !modelAndRgbOnly;
    }
    return needs;
}

// known is false when the conversion fails, and inGamut is then false too, whatever the flag says.
CmykGamut CmykGamutOf(const ColorRecord& colour) {
    int16_t c[4];
    bool inGamut = false;
    const bool known = colour.ConvertTo(kCMYKSpace, c, &inGamut);
    return {known, known && inGamut};
}

const char* GamutVerdict(CmykGamut gamut) {
    if (!gamut.known) return "CMYK gamut unknown";
    return gamut.inGamut ? "in the CMYK gamut" : "outside the CMYK gamut";
}

// Only HVC colours are checked; other colours, and HVC colours that convert to RGB, keep the
// default fit. Otherwise inModel is cleared, and nearest is the same hue and value at the model's
// maximum chroma cut to a whole number: a limit of 37.8 gives chroma 37. nearest is set only when
// that colour converts, and a negative limit leaves it unset.
ModelFit FitToModel(const ColorRecord& colour) {
    ModelFit fit;
    if (colour.Space() != kHVCSpace) return fit;
    const int32_t handle = CurrentHvcHandle();
    const HvcColor hvc = colour.AsHvcColor();
    RgbColor rgb = 0;
    if (HvcToRgb(handle, hvc, &rgb)) return fit;
    fit.inModel = false;
    const int32_t hue = ColorByte(hvc, 0), value = ColorByte(hvc, 1);
    const float limit = MaxChroma(handle, hue, value);
    if (limit < 0.0f) return fit;
    const HvcColor nearest = PackColor(hue, value, static_cast<int32_t>(std::trunc(limit)));
    if (HvcToRgb(handle, nearest, &rgb)) fit.nearest = ColorRecord(nearest);
    return fit;
}

std::string HvcJson(const ColorRecord& colour) {
    const auto hvc = In(colour, kHVCSpace);
    return JsonArray({Field(FieldKind::HvcHue, hvc[0]), HvcPercent(hvc[1]), HvcPercent(hvc[2])});
}

// Converts the colour to RGB, HSB, Lab and CMYK once each and writes every form; cmykGamut is null
// when the CMYK conversion is not known.
std::string ColourJson(const ColorRecord& colour) {
    const auto rgb = In(colour, kRGBSpace);
    const auto hsb = In(colour, kHSBSpace);
    const auto lab = In(colour, kLabSpace);
    const auto cmyk = In(colour, kCMYKSpace);
    const CmykGamut gamut = CmykGamutOf(colour);
    std::string json = "{";
    json += "\"hex\":\"#" + HexText(colour) + "\"";
    json += ",\"rgb\":" + JsonArray({Field(FieldKind::RgbComponent, rgb[0]),
                                     Field(FieldKind::RgbComponent, rgb[1]),
                                     Field(FieldKind::RgbComponent, rgb[2])});
    json += ",\"hsb\":" +
            JsonArray({Field(FieldKind::HsbHue, hsb[0]), Field(FieldKind::Percent, hsb[1]),
                       Field(FieldKind::Percent, hsb[2])});
    json += ",\"lab\":" +
            JsonArray({Field(FieldKind::Percent, lab[0]), Field(FieldKind::LabAxis, lab[1]),
                       Field(FieldKind::LabAxis, lab[2])});
    json +=
        ",\"cmyk\":" +
        JsonArray({Field(FieldKind::CmykPercent, cmyk[0]), Field(FieldKind::CmykPercent, cmyk[1]),
                   Field(FieldKind::CmykPercent, cmyk[2]), Field(FieldKind::CmykPercent, cmyk[3])});
    json += ",\"cmykGamut\":";
    json += !gamut.known ? "null" : gamut.inGamut ? "true" : "false";
    json += ",\"hvc\":" + HvcJson(colour);
    json += MunsellJsonMembers(colour.AsHvcColor(), colour.AsRgbColor());
    return json + "}";
}

} // namespace brindel
