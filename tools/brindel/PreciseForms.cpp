/*
 * Prints a typed colour's notations from its numbers kept as doubles, rounding only the final
 * text. NumbersOf picks the starting numbers: as typed, or the model's 8-bit RGB for a colour
 * given only as a record. In converts them to the target space through SrgbOf, LabOf and the
 * engine. UnwrappedTexts then chooses the decimals: fixed, the typed text when the space is
 * unchanged, or the fewest that read back to the same 8-bit levels. Two one-entry memos, the Lab
 * of the last numbers and the ink of the last Lab, let the Lab, CMYK and gamut paths of one colour
 * share engine calls.
 */
#include "PreciseForms.h"

#include "CssColourMath.h"
#include "DecimalText.h"
#include "colour/HexText.h"
#include "hostapp/colour/colour_engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace brindel {

namespace {

// Decimals tried, at most, before a number is printed as it is.
constexpr int kMostNeeded = 6;

int CountOf(int32_t space) { return space == kCMYKSpace ? 4 : 3; }

std::string Fixed(double x, int decimals) { return Rounded(x, decimals).text; }

// The shortest text that reads back as x exactly.
std::string Shortest(double x) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return WithoutNegativeZero(ec == std::errc() ? std::string(buffer, end) : std::string("0"));
}

double ReadBack(const std::string& text) {
    double x = 0.0;
    // The parse result is ignored, so text that does not parse reads back as 0.
    std::from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

// Halves round up, also when the arithmetic lands a hair below one
// (hsb(200,50%,60%) has green 127.5 exactly).
int32_t Byte(double unit) {
    // Clamped first, so colours beyond sRGB clip to 0 or 255; 0.5 gives 127.5 + 0.5 = 128, and the
    // 1e-9 still lands on 128 when the arithmetic gives a result a few 1e-12 below 127.5.
    return static_cast<int32_t>(std::floor(Clamp01(unit) * 255.0 + 0.5 + 1e-9));
}

// Oklab's lightness and axes run over 0..1, not 0..100: two decimals more
// keep them as fine as the other numbers.
int ExtraDecimals(int32_t space, int component) {
    // Oklab gets the extra digits on all three numbers, Oklch only on lightness and chroma; at 0
    // decimals an oklch line prints L and C with 2 decimals and the hue with none.
    return space == kOklabForm || (space == kOklchForm && component < 2) ? 2 : 0;
}

// The 8-bit levels before clipping to sRGB, so a colour beyond sRGB is
// printed as precisely as one inside (its clipped colour alone would let
// coarse numbers pass).
std::array<long, 3> Levels(const brhost::Rgb& rgb) {
    const auto level = [](double unit) {
        // Not clamped: red 1.02 gives floor(260.1 + 0.5) = 260, so an out-of-gamut colour must
        // read back to the same levels beyond 0..255.
        return std::lround(std::floor(unit * 255.0 + 0.5 + 1e-9));
    };
    return {level(rgb.r), level(rgb.g), level(rgb.b)};
}

// "name(a,b%,c%)": the numbers with the units the notation prints.
std::string Call(const char* name, const std::array<std::string, 4>& texts, int count,
                 const char* const units[4]) {
    std::string text = std::string(name) + "(";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text += texts[i] + units[i];
    }
    return text + ")";
}

std::string JsonNumbers(const std::array<std::string, 4>& texts, int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + texts[i];
    return text + "]";
}

// Declared ahead because SrgbOf and LabOf call each other: LCh reaches sRGB through Lab, and the
// other spaces reach Lab through sRGB, so neither recursion goes deeper than one step.
brhost::Lab LabOf(const brhost::ColourEngine* engine, const TypedNumbers& n);

brhost::Rgb SrgbOf(const brhost::ColourEngine* engine, const TypedNumbers& n) {
    // Whatever PlainSrgbOf answers for is taken as it is, before the switch and the engine.
    if (const std::optional<Srgb> plain = PlainSrgbOf(n)) return {plain->r, plain->g, plain->b};
    const auto& v = n.v;
    switch (n.space) {
    case kLchForm: return engine->rgbOfLab(LabOf(engine, n));
    // HSB keeps saturation and brightness in percent, so hsb(200,50,60) becomes {200, 0.5, 0.6}.
    case kHSBSpace: return brhost::rgbOfHsv({v[0], v[1] / 100.0, v[2] / 100.0});
    case kLabSpace: return engine->rgbOfLab({v[0], v[1], v[2]});
    case kCMYKSpace: return engine->rgbOfLab(engine->labOfInk({v[0], v[1], v[2], v[3]}));
    // Any other space is read as 0..255 RGB.
    default: return {v[0] / 255.0, v[1] / 255.0, v[2] / 255.0};
    }
}

brhost::Lab LabOf(const brhost::ColourEngine* engine, const TypedNumbers& n) {
    const auto& v = n.v;
    switch (n.space) {
    case kLabSpace: return {v[0], v[1], v[2]};
    case kLchForm: {
        const TypedNumbers lab = LabOfLch(n);
        return {lab.v[0], lab.v[1], lab.v[2]};
    }
    case kCMYKSpace: return engine->labOfInk({v[0], v[1], v[2], v[3]});
    default: return engine->labOfRgb(SrgbOf(engine, n));
    }
}

} // namespace

// Keyed by the space and all four numbers, compared exactly; any other colour replaces the single
// entry, so alternating between two colours recomputes each time.
brhost::Lab PreciseForms::MemoLab(const TypedNumbers& n) const {
    // Lab, CMYK and the gamut verdict of one colour all start from its Lab.
    if (!fLabMemo || fLabMemo->first.space != n.space || fLabMemo->first.v != n.v)
        fLabMemo.emplace(n, LabOf(fEngine, n));
    return fLabMemo->second;
}

const PreciseForms::Printed& PreciseForms::MemoPrinted(const TypedNumbers& n) const {
    // The CMYK numbers, their read-back check and the gamut verdict all
    // start from the same ink.
    const brhost::Lab lab = MemoLab(n);
    // Keyed by exact Lab equality; the stored Lab is what the ink prints back, which the gamut
    // check and the CMYK read-back compare against.
    if (!fPrintedMemo || fPrintedMemo->first.L != lab.L || fPrintedMemo->first.a != lab.a ||
        fPrintedMemo->first.b != lab.b) {
        const brhost::Ink ink = fEngine->inkOfLab(lab);
        fPrintedMemo.emplace(lab, Printed{ink, fEngine->labOfInk(ink)});
    }
    return fPrintedMemo->second;
}

TypedNumbers PreciseForms::NumbersOf(const TypedColour& colour) const {
    if (colour.numbers) return *colour.numbers;
    // HVC input: the model's own 8-bit answer.
    int16_t rgb[4] = {0, 0, 0, 0};
    // The record's own conversion to 8-bit RGB; the fourth slot stays zero.
    colour.record.ConvertTo(kRGBSpace, rgb, nullptr);
    return {kRGBSpace, {double(rgb[0]), double(rgb[1]), double(rgb[2]), 0.0}};
}

TypedNumbers PreciseForms::In(const TypedNumbers& n, int32_t space) const {
    // The same space returns the numbers unchanged and unclamped, which the as-typed text relies
    // on.
    if (n.space == space) return n;
    switch (space) {
    case kHSBSpace: {
        const brhost::Hsv hsv = brhost::hsvOfRgb(SrgbOf(fEngine, n));
        return {space, {hsv.h, hsv.s * 100.0, hsv.v * 100.0, 0.0}};
    }
    case kLabSpace: {
        const brhost::Lab lab = MemoLab(n);
        return {space, {lab.L, lab.a, lab.b, 0.0}};
    }
    case kCMYKSpace: {
        const brhost::Ink ink = MemoPrinted(n).ink;
        return {space, {ink.c, ink.m, ink.y, ink.k}};
    }
    case kHslForm: {
        const brhost::Rgb rgb = SrgbOf(fEngine, n);
        double h = 0.0, s = 0.0, l = 0.0;
        // HSL starts from clipped sRGB, while Oklch below uses the unclipped values.
        HslOfSrgb({Clamp01(rgb.r), Clamp01(rgb.g), Clamp01(rgb.b)}, &h, &s, &l);
        return {space, {h, s * 100.0, l * 100.0, 0.0}};
    }
    case kLchForm: {
        const brhost::Lab lab = MemoLab(n);
        const Polar lch = PolarOf(lab.L, lab.a, lab.b);
        return {space, {lch.lightness, lch.chroma, lch.hue, 0.0}};
    }
    case kOklchForm: {
        const brhost::Rgb rgb = SrgbOf(fEngine, n);
        double L = 0.0, a = 0.0, b = 0.0;
        OklabOfSrgb({rgb.r, rgb.g, rgb.b}, &L, &a, &b);
        const Polar lch = PolarOf(L, a, b);
        return {space, {lch.lightness, lch.chroma, lch.hue, 0.0}};
    }
    default: {
        const brhost::Rgb rgb = SrgbOf(fEngine, n);
        // Any space not listed comes back labelled kRGBSpace, with its channels clipped to 0..255.
        return {kRGBSpace,
                {Clamp01(rgb.r) * 255.0, Clamp01(rgb.g) * 255.0, Clamp01(rgb.b) * 255.0, 0.0}};
    }
    }
}

RgbColor PreciseForms::Rgb8Of(const TypedNumbers& n) const {
    const brhost::Rgb rgb = SrgbOf(fEngine, n);
    return PackColor(Byte(rgb.r), Byte(rgb.g), Byte(rgb.b));
}

brhost::Rgb PreciseForms::Srgb(const TypedColour& colour) const {
    return SrgbOf(fEngine, NumbersOf(colour));
}

brhost::Lab PreciseForms::Lab(const TypedColour& colour) const {
    return MemoLab(NumbersOf(colour));
}

RgbColor PreciseForms::Rgb8(const TypedColour& colour) const { return Rgb8Of(NumbersOf(colour)); }

ColorRecord PreciseForms::ModelRecord(const TypedColour& colour) const {
    // A colour given only as a record keeps that record; typed numbers become the record of their
    // 8-bit sRGB.
    if (!colour.numbers) return colour.record;
    const RgbColor rgb = Rgb8(colour);
    return ColorRecord(kRGBSpace, static_cast<int16_t>(ColorByte(rgb, 0)),
                       static_cast<int16_t>(ColorByte(rgb, 1)),
                       static_cast<int16_t>(ColorByte(rgb, 2)));
}

CmykGamut PreciseForms::CmykGamutOf(const TypedColour& colour) const {
    // Qualified so that the free function of the same name is called, not this member.
    if (!colour.numbers) return brindel::CmykGamutOf(colour.record);
    // Typed CMYK is reported known and within gamut; other numbers compare their Lab with what
    // their ink prints back.
    if (colour.numbers->space == kCMYKSpace) return {true, true};
    const TypedNumbers& n = *colour.numbers;
    return {true, brhost::ColourEngine::printsWithinTolerance(MemoLab(n), MemoPrinted(n).lab)};
}

namespace {

// A hue printed as 360 is the same as 0, which is how it is written.
void WrapHue(int32_t space, std::array<std::string, 4>& texts) {
    // The index of the hue among the numbers: first for HSB and HSL, third for LCh and OkLCh, and
    // none otherwise.
    const int hue = space == kHSBSpace || space == kHslForm    ? 0
                    : space == kLchForm || space == kOklchForm ? 2
                                                               : -1;
    // Checks the printed text, not the number: hue 359.7 at 0 decimals prints "360" and becomes
    // "0".
    if (hue >= 0 && ReadBack(texts[hue]) >= 360.0) texts[hue] = "0";
}

} // namespace

std::array<std::string, 4> PreciseForms::Texts(const TypedColour& colour, int32_t space) const {
    std::array<std::string, 4> texts = UnwrappedTexts(colour, space);
    // Wrapping comes after the decimals are chosen, so the read-back check in UnwrappedTexts saw
    // the unwrapped hue.
    WrapHue(space, texts);
    return texts;
}

std::array<std::string, 4> PreciseForms::UnwrappedTexts(const TypedColour& colour,
                                                        int32_t space) const {
    const TypedNumbers from = NumbersOf(colour);
    const TypedNumbers n = In(from, space);
    const int count = CountOf(space);
    std::array<std::string, 4> texts;
    if (fDecimals != kAsNeeded) {
        // Fixed decimals get no Oklab extras and no read-back check.
        for (int i = 0; i < count; ++i) texts[i] = Fixed(n.v[i], fDecimals);
        return texts;
    }
    if (from.space == space) {
        // The numbers as typed.
        for (int i = 0; i < count; ++i) texts[i] = Shortest(n.v[i]);
        return texts;
    }
    // The fewest decimals whose text reads back as the same 8-bit colour:
    // the colour's own, or for CMYK (whose profile need not hold the
    // colour) that of the ink printed.
    const std::array<long, 3> wanted = Levels(
        space == kCMYKSpace ? fEngine->rgbOfLab(MemoPrinted(from).lab) : SrgbOf(fEngine, from));
    // Tries 0..kMostNeeded decimals. Each pass rounds every number (plus its extra decimals),
    // converts the rounded values back to sRGB and compares the levels. The first pass that
    // matches wins; otherwise the texts of the last pass stay.
    for (int decimals = 0; decimals <= kMostNeeded; ++decimals) {
        TypedNumbers back{space, {0.0, 0.0, 0.0, 0.0}};
        for (int i = 0; i < count; ++i) {
            Decimal decimal = Rounded(n.v[i], decimals + ExtraDecimals(space, i));
            texts[i] = std::move(decimal.text);
            back.v[i] = decimal.value;
        }
        if (Levels(SrgbOf(fEngine, back)) == wanted) return texts;
    }
    return texts;
}

std::string PreciseForms::AlphaText(const TypedColour& colour) const {
    // An empty result means there is no alpha, which Format uses to choose rgb over rgba and to
    // leave out the " / " part.
    if (!colour.alpha) return {};
    if (fDecimals != kAsNeeded) return Fixed(*colour.alpha, fDecimals);
    // The fewest decimals that keep the 8-bit alpha (#RRGGBBAA's).
    const int32_t wanted = Byte(*colour.alpha);
    // Alpha 0.5 wants byte 128: 0 decimals rounds to a whole number (byte 0 or 255), while 1
    // decimal gives 0.5 and matches. Only 0..5 decimals are tried here; 6 is the fixed fallback
    // below.
    for (int decimals = 0; decimals < kMostNeeded; ++decimals) {
        Decimal text = Rounded(*colour.alpha, decimals);
        if (Byte(text.value) == wanted) return std::move(text.text);
    }
    return Fixed(*colour.alpha, kMostNeeded);
}

std::string PreciseForms::NearestName(const TypedColour& colour) const {
    // Filled once, in CssNamedColours order so that index i names fNamedLabs[i]; each rgb is
    // packed as 0xRRGGBB.
    if (fNamedLabs.empty())
        for (const NamedColour& named : CssNamedColours())
            fNamedLabs.push_back(
                fEngine->labOfRgb({(named.rgb >> 16) / 255.0, ((named.rgb >> 8) & 0xFF) / 255.0,
                                   (named.rgb & 0xFF) / 255.0}));
    const brhost::Lab lab = Lab(colour);
    std::size_t best = 0;
    // The comparison is strict, so on a tie the earlier named colour is kept.
    double bestDifference = 1e9;
    for (std::size_t i = 0; i < fNamedLabs.size(); ++i) {
        const double difference = brhost::ColourEngine::deltaE2000(lab, fNamedLabs[i]);
        if (difference < bestDifference) {
            bestDifference = difference;
            best = i;
        }
    }
    char note[32];
    // The note carries the closing parenthesis: a difference of 0.004 prints "0.00)".
    std::snprintf(note, sizeof note, "%.2f)", bestDifference);
    return std::string(CssNamedColours()[best].name) + std::string(kNameNoteStart) + note;
}

std::string PreciseForms::Format(const TypedColour& colour, Notation notation) const {
    static constexpr const char* kPlain[4] = {"", "", "", ""};
    static constexpr const char* kHsb[4] = {"", "%", "%", ""};
    static constexpr const char* kInk[4] = {"%", "%", "%", "%"};
    // CSS carries an alpha: rgba() and hsla() as one more number, the
    // newer forms after "/".
    const std::string alpha = AlphaText(colour);
    const auto withAlpha = [&](std::string text) {
        // Inserted before the closing parenthesis: lab(50,20,30) with alpha 0.5 becomes
        // lab(50,20,30 / 0.5).
        if (!alpha.empty()) text.insert(text.size() - 1, " / " + alpha);
        return text;
    };
    std::array<std::string, 4> texts;
    switch (notation) {
    case Notation::Rgb:
        texts = Texts(colour, kRGBSpace);
        if (alpha.empty()) return Call("rgb", texts, 3, kPlain);
        texts[3] = alpha;
        return Call("rgba", texts, 4, kPlain);
    case Notation::Hex: {
        std::string hex = HexOf(Rgb8(colour));
        // Two more characters, taken from HexText of the alpha byte (0.5 gives byte 128).
        if (colour.alpha) hex += HexText(Byte(*colour.alpha), 0, 0).substr(0, 2);
        return hex;
    }
    // The HSB and CMYK lines take no alpha.
    case Notation::Hsb: return Call("hsb", Texts(colour, kHSBSpace), 3, kHsb);
    case Notation::Lab: return withAlpha(Call("lab", Texts(colour, kLabSpace), 3, kPlain));
    case Notation::Cmyk: return Call("cmyk", Texts(colour, kCMYKSpace), 4, kInk);
    case Notation::Hvc:
    // The HVC notations go through the model record, so they work from the 8-bit colour.
    case Notation::HvcMunsell: return FormatColour(ModelRecord(colour), notation);
    case Notation::Munsell: return MunsellOfRgb(Rgb8(colour));
    case Notation::Hsl:
        texts = Texts(colour, kHslForm);
        if (alpha.empty()) return Call("hsl", texts, 3, kHsb);
        texts[3] = alpha;
        return Call("hsla", texts, 4, kHsb);
    case Notation::Lch: return withAlpha(Call("lch", Texts(colour, kLchForm), 3, kPlain));
    case Notation::Oklch: return withAlpha(Call("oklch", Texts(colour, kOklchForm), 3, kPlain));
    case Notation::Name: return NearestName(colour);
    }
    return {};
}

std::string PreciseForms::Json(const TypedColour& colour) const {
    const ColorRecord model = ModelRecord(colour);
    const CmykGamut gamut = CmykGamutOf(colour);
    std::string json = "{\"hex\":\"" + HexOf(Rgb8(colour)) + "\"";
    json += ",\"rgb\":" + JsonNumbers(Texts(colour, kRGBSpace), 3);
    json += ",\"hsb\":" + JsonNumbers(Texts(colour, kHSBSpace), 3);
    json += ",\"lab\":" + JsonNumbers(Texts(colour, kLabSpace), 3);
    json += ",\"cmyk\":" + JsonNumbers(Texts(colour, kCMYKSpace), 4);
    json += ",\"cmykGamut\":";
    // null when CmykGamutOf reports the verdict unknown, which only a colour given as a record
    // alone can give.
    json += !gamut.known ? "null" : gamut.inGamut ? "true" : "false";
    json += ",\"hvc\":" + HvcJson(model);
    json += MunsellJsonMembers(model.AsHvcColor(), Rgb8(colour));
    // Alpha, when present, goes in as a bare number with AlphaText's decimals.
    if (colour.alpha) json += ",\"alpha\":" + AlphaText(colour);
    return json + "}";
}

} // namespace brindel
