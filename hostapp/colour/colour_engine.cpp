/*
 * Converts a BrColourServicesInfo request between RGB, HSB, Lab and CMYK with LittleCMS, using D50
 * Lab as the hub. open reads a CMYK ICC profile and builds four relative-colorimetric transforms
 * between sRGB, Lab and that profile; it returns nothing, with a message, if any step fails.
 * convert checks the block and decodes the source into a Colour holding whichever of RGB, Lab or
 * ink that space gives. It then reaches the result space through Lab or RGB, and writes the
 * components back with a flag saying whether the source colour lies within the CMYK gamut.
 */
#include "hostapp/colour/colour_engine.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace brhost {

namespace {

// ICC profiles of real printing conditions stay well below this; a larger
// file is not read into memory.
constexpr std::streamoff kMaxProfileBytes = 64 << 20;

// NOCACHE turns off LittleCMS's one-pixel cache in each transform; black point compensation maps
// black points between profiles.
constexpr cmsUInt32Number kFlags = cmsFLAGS_NOCACHE | cmsFLAGS_BLACKPOINTCOMPENSATION;
// The error for a one-way profile names this intent.
constexpr cmsUInt32Number kIntent = INTENT_RELATIVE_COLORIMETRIC;

bool readFile(const std::string& path, std::vector<char>* bytes, std::string* why) {
    // errno is cleared so strerror reports only a failure of this open.
    errno = 0;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        *why = errno != 0 ? std::strerror(errno) : "cannot be opened";
        return false;
    }
    // Opening at the end makes tellg the size. A failed tellg (-1) or an empty file is refused, as
    // is anything over 64 MiB.
    const std::streamoff size = file.tellg();
    if (size <= 0 || size > kMaxProfileBytes) {
        *why = size <= 0 ? "empty or not a regular file" : "larger than any ICC profile";
        return false;
    }
    bytes->resize(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(bytes->data(), size)) {
        *why = "read error";
        return false;
    }
    return true;
}

// Returns null, so callers can write "return fail(...)". A null error pointer just drops the
// message.
std::unique_ptr<ColourEngine> fail(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return nullptr;
}

} // namespace

// The has flags mark which forms were filled. hasInk is set only for a CMYK source, which makes it
// in gamut by definition.
struct ColourEngine::Colour {
    int16_t space = BR_SPACE_RGB;
    bool hasRgb = false;
    bool hasLab = false;
    bool hasInk = false;
    Rgb rgb{};
    Lab lab{};
    Ink ink{};
};

std::unique_ptr<ColourEngine> ColourEngine::open(const std::string& path, std::string* error) {
    std::vector<char> bytes;
    std::string why;
    if (!readFile(path, &bytes, &why))
        return fail(error, "cannot read the CMYK profile \"" + path + "\": " + why);

    // An early return destroys the partly built engine with everything made so far.
    std::unique_ptr<ColourEngine> engine(new ColourEngine);
    engine->fCmykProfilePath = path;
    engine->fContext = lcms::makeQuietContext();
    cmsContext context = engine->fContext.get();
    if (context == nullptr) return fail(error, "cannot start LittleCMS");

    lcms::Profile cmyk(cmsOpenProfileFromMemTHR(context, bytes.data(),
                                                static_cast<cmsUInt32Number>(bytes.size())));
    if (!cmyk) return fail(error, "\"" + path + "\" is not a valid ICC profile");
    if (cmsGetColorSpace(cmyk.get()) != cmsSigCmykData)
        return fail(error, "\"" + path + "\" is not a CMYK profile");

    lcms::Profile srgb(cmsCreate_sRGBProfileTHR(context));
    lcms::Profile lab(cmsCreateLab4ProfileTHR(context, nullptr)); // D50
    if (!srgb || !lab) return fail(error, "cannot create the sRGB and Lab profiles");

    auto make = [&](const lcms::Profile& from, cmsUInt32Number inFormat, const lcms::Profile& to,
                    cmsUInt32Number outFormat) {
        return lcms::Transform(cmsCreateTransformTHR(context, from.get(), inFormat, to.get(),
                                                     outFormat, kIntent, kFlags));
    };
    // Each of these can come back empty; the checks below report sRGB/Lab and CMYK failures
    // separately.
    engine->fRgbToLab = make(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL);
    engine->fLabToRgb = make(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL);
    engine->fLabToCmyk = make(lab, TYPE_Lab_DBL, cmyk, TYPE_CMYK_DBL);
    engine->fCmykToLab = make(cmyk, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL);
    if (!engine->fRgbToLab || !engine->fLabToRgb)
        return fail(error, "cannot build the sRGB and Lab transforms");
    if (!engine->fLabToCmyk || !engine->fCmykToLab)
        return fail(error, "the CMYK profile \"" + path +
                               "\" cannot convert in both directions (relative colorimetric)");
    engine->fSrgb = std::move(srgb);
    return engine;
}

// Members go in reverse order of declaration: the transforms before the context.
ColourEngine::~ColourEngine() = default;

ColourEngine::Colour ColourEngine::decode(int16_t space, const BrColourServicesInfo& info) const {
    Components in;
    // The request's components are copied into a Components value for the decoders.
    std::memcpy(in.data(), info.components, sizeof info.components);
    Colour colour;
    colour.space = space;
    switch (space) {
    case BR_SPACE_RGB:
        colour.rgb = decodeRgb(in);
        colour.hasRgb = true;
        break;
    case BR_SPACE_HSB:
        colour.rgb = decodeHsb(in);
        colour.hasRgb = true;
        break;
    case BR_SPACE_CMYK:
        colour.ink = decodeCmyk(in);
        colour.hasInk = true;
        // A CMYK source also gets its Lab through the profile, because every other result space is
        // reached through Lab or RGB.
        colour.lab = labOfInk(colour.ink);
        colour.hasLab = true;
        break;
    // Any other space is read as Lab.
    default:
        colour.lab = decodeLab(in);
        colour.hasLab = true;
        break;
    }
    return colour;
}

Lab ColourEngine::labOfRgb(const Rgb& rgb) const {
    Lab lab{};
    cmsDoTransform(fRgbToLab.get(), &rgb, &lab, 1);
    return lab;
}

Rgb ColourEngine::rgbOfLab(const Lab& lab) const {
    Rgb rgb{};
    cmsDoTransform(fLabToRgb.get(), &lab, &rgb, 1);
    return rgb; // may lie outside 0..1 when Lab is outside sRGB; encoding clamps
}

Lab ColourEngine::labOfInk(const Ink& ink) const {
    Lab lab{};
    cmsDoTransform(fCmykToLab.get(), &ink, &lab, 1);
    return lab;
}

Ink ColourEngine::inkOfLab(const Lab& lab) const {
    Ink ink{};
    cmsDoTransform(fLabToCmyk.get(), &lab, &ink, 1);
    return ink;
}

bool ColourEngine::labInCmykGamut(const Lab& lab) const {
    // A Lab colour is in gamut when the round trip through ink returns within kGamutTolerance of
    // it.
    return printsWithinTolerance(lab, labOfInk(inkOfLab(lab)));
}

bool ColourEngine::printsWithinTolerance(const Lab& lab, const Lab& printed) {
    const cmsCIELab a{lab.L, lab.a, lab.b};
    const cmsCIELab b{printed.L, printed.a, printed.b};
    // cmsDeltaE is the CIE76 distance; deltaE2000 below is the separate CIEDE2000 measure with
    // unit weights.
    return cmsDeltaE(&a, &b) <= kGamutTolerance;
}

double ColourEngine::deltaE2000(const Lab& a, const Lab& b) {
    const cmsCIELab x{a.L, a.a, a.b};
    const cmsCIELab y{b.L, b.a, b.b};
    return cmsCIE2000DeltaE(&x, &y, 1.0, 1.0, 1.0);
}

Lab ColourEngine::toLab(const Colour& colour) const {
    // RGB and HSB sources carry no Lab, so it is worked out on each call.
    return colour.hasLab ? colour.lab : labOfRgb(colour.rgb);
}

Rgb ColourEngine::toRgb(const Colour& colour) const {
    return colour.hasRgb ? colour.rgb : rgbOfLab(colour.lab);
}

bool ColourEngine::inCmykGamut(const Colour& colour) const {
    // A CMYK source needs no round trip.
    return colour.hasInk || labInCmykGamut(toLab(colour));
}

BrErr ColourEngine::convert(BrColourServicesInfo* info) const {
    if (info == nullptr) return BR_ERR_BAD_PARAMETER;
    if (info->size != static_cast<int32_t>(sizeof(BrColourServicesInfo))) {
        // A short block may not even reach the gamut bytes: touch nothing.
        if (info->size >= static_cast<int32_t>(offsetof(BrColourServicesInfo, reserved))) {
            info->gamutValid = 0;
            info->inGamut = 0;
        }
        return BR_ERR_BAD_PARAMETER;
    }
    // Cleared before the selector and space checks, so any later BR_ERR_BAD_PARAMETER leaves
    // gamutValid at 0.
    info->gamutValid = 0;
    info->inGamut = 0;
    const int16_t from = info->sourceSpace;
    const int16_t to = info->resultSpace;
    // Assumes the spaces are numbered without gaps from RGB to Lab.
    auto known = [](int16_t space) { return space >= BR_SPACE_RGB && space <= BR_SPACE_LAB; };
    if (info->selector != BR_COLOUR_SERVICES_CONVERT || !known(from) || !known(to))
        return BR_ERR_BAD_PARAMETER;

    const Colour colour = decode(from, *info);
    Components out{};
    // Within one space no transform runs: RGB to RGB only clamps the input to the space's scale,
    // and the gamut is still reported.
    if (from == to) {
        Components in;
        std::memcpy(in.data(), info->components, sizeof info->components);
        out = clampToScale(from, in);
    } else {
        switch (to) {
        case BR_SPACE_RGB: out = encodeRgb(toRgb(colour)); break;
        case BR_SPACE_HSB: out = encodeHsb(toRgb(colour)); break;
        case BR_SPACE_LAB: out = encodeLab(toLab(colour)); break;
        default: {
            // CMYK is always reached through Lab, and an RGB or HSB source is first taken to Lab.
            out = encodeCmyk(inkOfLab(toLab(colour)));
            break;
        }
        }
    }
    std::memcpy(info->components, out.data(), sizeof info->components);
    info->gamutValid = 1;
    // The flag describes the source colour, whatever the result space.
    info->inGamut = inCmykGamut(colour) ? 1 : 0;
    return BR_NO_ERR;
}

} // namespace brhost
