// The host's colour services: conversions between the plug-in's colour
// spaces (RGB, HSB, CMYK, Lab at its 8-bit scales) with a gamut check into
// CMYK, and the conversion of planar pixel maps into displayable RGB.
//
// RGB is sRGB; Lab is CIE L*a*b* D50; HSB is computed from sRGB; CMYK goes
// through an ICC output profile. Every LittleCMS transform uses the
// relative colorimetric intent with black-point compensation, so black and
// white map onto each other in every direction.
//
// "In gamut" means the colour survives a round trip Lab -> CMYK -> Lab
// through the profile within kGamutTolerance (CIE76 delta E). Colours whose
// source space is CMYK are in gamut by definition.
#pragma once

#include "brindel/colour_services.h"
#include "brindel/pixel_map.h"
#include "hostapp/colour/component_scales.h"
#include "hostapp/colour/lab_display_table.h"
#include "hostapp/colour/lcms_handles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brhost {

inline constexpr const char* kDefaultCmykProfile =
    "/usr/share/color/icc/ghostscript/default_cmyk.icc";

// A packed image for display: 0xFFRRGGBB per pixel, rows from top to bottom.
struct RgbImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

class ColourEngine {
public:
    // Round-trip error, in CIE76 delta E, up to which a colour counts as
    // printable. The profile's own round trip of printable colours stays
    // below about 1.7 (dark greys); 3 sits above that noise and below the
    // smallest differences a proof would show.
    static constexpr double kGamutTolerance = 3.0;

    // Loads the CMYK output profile; nullptr with a message naming the path
    // when it is missing, unreadable or not a CMYK profile.
    static std::unique_ptr<ColourEngine> open(const std::string& cmykProfilePath,
                                              std::string* error);

    ~ColourEngine();
    ColourEngine(const ColourEngine&) = delete;
    ColourEngine& operator=(const ColourEngine&) = delete;

    // The colour-services convert request, in place. A null or malformed
    // block (size not 36, selector not 1) or an unknown space code answers
    // BR_ERR_BAD_PARAMETER with the components as handed in and both gamut
    // bytes 0. Otherwise the result components and the gamut bytes (valid 1,
    // in-gamut 0 or 1) are written and 0 is answered.
    BrErr convert(BrColourServicesInfo* info) const;

    // Converts the source rectangle of a planar RGB (mode 3) or Lab (mode 9,
    // through LabDisplayTable) map into out. A null map, rectangle, output or buffer, negative
    // sizes, inconsistent strides, a rectangle outside the bounds or another mode answer
    // BR_ERR_BAD_PARAMETER and leave out empty.
    BrErr renderPixelMap(const BrPixelMap* map, const BrRect* srcRect, RgbImage* out) const;

    // The same conversions on unrounded values, for callers that keep more
    // than the 8-bit scales. RGB may come out beyond 0..1 for Lab outside
    // sRGB.
    Lab labOfRgb(const Rgb& rgb) const;
    Rgb rgbOfLab(const Lab& lab) const;
    Lab labOfInk(const Ink& ink) const;
    Ink inkOfLab(const Lab& lab) const;
    bool labInCmykGamut(const Lab& lab) const;
    // The verdict of labInCmykGamut from a colour and what its ink prints
    // (labOfInk(inkOfLab(lab))), for a caller that has both already.
    static bool printsWithinTolerance(const Lab& lab, const Lab& printed);
    // CIEDE2000 colour difference (kL = kC = kH = 1).
    static double deltaE2000(const Lab& a, const Lab& b);

    const std::string& cmykProfilePath() const { return fCmykProfilePath; }

private:
    ColourEngine() = default;

    struct Colour;
    Colour decode(int16_t space, const BrColourServicesInfo& info) const;
    bool inCmykGamut(const Colour& colour) const;
    Lab toLab(const Colour& colour) const;
    Rgb toRgb(const Colour& colour) const;
    // Built on the first Lab map: most windows never show one, and building
    // it costs more than opening the profile. Null when it cannot be built.
    const LabDisplayTable* labDisplay() const;

    std::string fCmykProfilePath;
    lcms::Context fContext; // outlives every profile and transform below
    lcms::Profile fSrgb;    // for the Lab display table
    lcms::Transform fRgbToLab;
    lcms::Transform fLabToRgb;
    lcms::Transform fLabToCmyk;
    lcms::Transform fCmykToLab;
    mutable std::unique_ptr<LabDisplayTable> fLabDisplay; // display of Lab pixel maps
};

// The colour-services callback handed to the plug-in. It converts with the
// installed engine; without one it refuses like a malformed request.
void installColourEngine(const ColourEngine* engine);
BrErr colourServices(BrColourServicesInfo* info);

} // namespace brhost
