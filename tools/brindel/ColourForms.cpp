#include "ColourForms.h"

#include "colour/ConversionContext.h"
#include "colour/FieldKind.h"
#include "colour/HexText.h"
#include "colour/HvcConversions.h"

#include <array>
#include <cmath>

namespace brindel {

namespace {

struct NotationName_ {
    Notation notation;
    const char* name;
};
constexpr NotationName_ kNames[] = {
    {Notation::Rgb, "rgb"},         {Notation::Hex, "hex"},   {Notation::Hsb, "hsb"},
    {Notation::Lab, "lab"},         {Notation::Cmyk, "cmyk"}, {Notation::Hvc, "hvc"},
    {Notation::Munsell, "munsell"}, {Notation::Hsl, "hsl"},   {Notation::Lch, "lch"},
    {Notation::Oklch, "oklch"},     {Notation::Name, "name"},
};

std::string Field(FieldKind kind, int32_t stored, float maximum = 0.0f) {
    return StoredToText(kind, stored, maximum).value_or("0");
}

std::array<int16_t, 4> In(const ColorRecord& colour, int32_t space) {
    std::array<int16_t, 4> c{};
    colour.ConvertTo(space, c.data(), nullptr);
    return c;
}

// "5YR" from the picker's hue text "YR  5.00".
std::string StandardHue(int32_t hueByte) {
    const std::string picker = Field(FieldKind::MunsellHue, hueByte);
    const std::size_t space = picker.find(' ');
    std::string step = picker.substr(picker.find_first_not_of(' ', space));
    while (step.find('.') != std::string::npos && (step.back() == '0' || step.back() == '.')) {
        const bool point = step.back() == '.';
        step.pop_back();
        if (point) break;
    }
    return step + picker.substr(0, space);
}

struct MunsellTables {
    std::array<std::string, 256> hue, value, chroma;
    MunsellTables() {
        for (int b = 0; b < 256; ++b) {
            hue[b] = StandardHue(b);
            value[b] = Field(FieldKind::MunsellUnits, b, kMunsellValueMaximum);
            chroma[b] = Field(FieldKind::MunsellUnits, b, kMunsellChromaMaximum);
        }
    }
};

const MunsellTables& Tables() {
    static const MunsellTables tables;
    return tables;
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

void AppendMunsell(std::string& out, HvcColor hvc) {
    const MunsellTables& t = Tables();
    // A neutral has no hue: Munsell writes it "N value/".
    if (ColorByte(hvc, 2) == 0) {
        out += "N ";
        out += t.value[ColorByte(hvc, 1)];
        out += '/';
        return;
    }
    out += t.hue[ColorByte(hvc, 0)];
    out += ' ';
    out += t.value[ColorByte(hvc, 1)];
    out += '/';
    out += t.chroma[ColorByte(hvc, 2)];
}

std::string MunsellText(HvcColor hvc) {
    std::string text;
    AppendMunsell(text, hvc);
    return text;
}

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
        return Joined("hvc", {Field(FieldKind::HvcHue, c[0]), Field(FieldKind::Percent, c[1]) + "%",
                              Field(FieldKind::Percent, c[2]) + "%"});
    }
    case Notation::Munsell: return MunsellText(colour.AsHvcColor());
    default: break; // no picker field shows the CSS forms
    }
    return {};
}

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
    return JsonArray({Field(FieldKind::HvcHue, hvc[0]), Field(FieldKind::Percent, hvc[1]),
                      Field(FieldKind::Percent, hvc[2])});
}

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
    json += ",\"munsell\":\"" + MunsellText(colour.AsHvcColor()) + "\"";
    return json + "}";
}

} // namespace brindel
