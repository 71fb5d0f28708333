/*
 * Stores a colour as a space code plus four components and sends every conversion through
 * ConvertBetween. ConvertBetween handles identical spaces and RGB/HVC pairs locally, using the
 * current HVC handle, and passes the rest to the host's colour-services callback, going through
 * RGB when HVC is one end. HostConvert fills a convert request block, copies its components back
 * whether or not the host ran, and reports the block's two gamut bytes. When the web-only flag is
 * set, ConvertTo goes through RGB snapped to multiples of 51.
 */
#include "colour/ColorRecord.h"

#include "brindel/colour_services.h"
#include "colour/ConversionContext.h"
#include "colour/HvcConversions.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

int32_t Stored(int32_t space) { return space == kWebSafeRGB ? kRGBSpace : space; }

void Copy(const int16_t in[4], int16_t out[4]) { std::memcpy(out, in, 4 * sizeof(int16_t)); }

void SetFlag(bool* flag, bool value) {
    if (flag != nullptr) *flag = value;
}

// The host's convert call. The block's components start as a copy of the
// input, so a refused request hands the input back with both gamut bytes 0.
// A space code that does not fit the block's 16-bit fields is refused here
// rather than passed on as a different code.
bool HostConvert(int32_t from, int32_t to, const int16_t in[4], int16_t out[4], bool* inGamut) {
    BrColourServicesInfo info{};
    info.size = static_cast<int32_t>(sizeof info);
    info.selector = BR_COLOUR_SERVICES_CONVERT;
    info.sourceSpace = static_cast<int16_t>(from);
    info.resultSpace = static_cast<int16_t>(to);
    Copy(in, info.components);
    const BrColourServicesProc services = CurrentColourServices();
    const bool fits = from == info.sourceSpace && to == info.resultSpace;
    if (services != nullptr && fits) (void)services(&info);
    Copy(info.components, out);
    SetFlag(inGamut, info.inGamut == 1);
    // Both gamut bytes are compared with exactly 1, so any other value reads as false.
    return info.gamutValid == 1;
}

RgbColor PackLow(const int16_t c[4]) { return PackColor(c[0], c[1], c[2]); }

void Unpack(uint32_t packed, int16_t out[4]) {
    // Only the first three components are written; out[3] keeps whatever the caller had there.
    for (int i = 0; i < 3; ++i) out[i] = static_cast<int16_t>(ColorByte(packed, i));
}

void HvcComponentsToRgb(const int16_t in[4], int16_t out[4]) {
    Unpack(HvcRecordToRgb(CurrentHvcHandle(), PackLow(in)), out);
    out[3] = 0;
}

} // namespace

// The path depends on the two ends. Equal spaces copy. RGB to HVC uses the model directly. Any
// other source to HVC goes through the host to RGB first. HVC to anything goes through the model
// to RGB, then through the host if needed. Every other pair goes straight to the host.
bool ConvertBetween(int32_t from, int32_t to, const int16_t in[4], int16_t out[4], bool* inGamut) {
    if (from == to) {
        Copy(in, out);
        SetFlag(inGamut, true);
        return true;
    }
    if (from == kRGBSpace && to == kHVCSpace) {
        HvcColor hvc = 0;
        RgbToHvc(CurrentHvcHandle(), PackLow(in), &hvc);
        Unpack(hvc, out); // c3 is not written
        SetFlag(inGamut, true);
        return true;
    }
    // For example, Lab to HVC: the host gives RGB, which sets *inGamut and the returned answer,
    // and the model then turns that RGB into HVC.
    if (to == kHVCSpace) {
        int16_t rgb[4];
        const bool known = HostConvert(from, kRGBSpace, in, rgb, inGamut);
        HvcColor hvc = 0;
        RgbToHvc(CurrentHvcHandle(), PackLow(rgb), &hvc);
        Unpack(hvc, out);
        out[3] = 0;
        return known;
    }
    // The model alone gives RGB, so only a target other than RGB needs the host, whose gamut
    // answers are then returned.
    if (from == kHVCSpace) {
        int16_t rgb[4];
        HvcComponentsToRgb(in, rgb);
        if (to == kRGBSpace) {
            Copy(rgb, out);
            SetFlag(inGamut, true);
            return true;
        }
        return HostConvert(kRGBSpace, to, rgb, out, inGamut);
    }
    return HostConvert(from, to, in, out, inGamut);
}

int16_t SnapToWebSafe(int16_t v) {
    // Example: 130 % 51 = 28 exceeds 25, so 130 - 28 + 51 = 153; 120 % 51 = 18, so the result is
    // 102.
    const int32_t remainder = v % 51;
    return static_cast<int16_t>(v - remainder + (remainder > 25 ? 51 : 0));
}

ColorRecord::ColorRecord(int32_t space, int16_t c0, int16_t c1, int16_t c2, int16_t c3)
    : fSpace(Stored(space)), fC{c0, c1, c2, c3} {}

ColorRecord::ColorRecord(HvcColor hvc)
    : fSpace(kHVCSpace), fC{static_cast<int16_t>(ColorByte(hvc, 0)),
                            static_cast<int16_t>(ColorByte(hvc, 1)),
                            static_cast<int16_t>(ColorByte(hvc, 2)), 0} {}

ColorRecord& ColorRecord::operator=(const ColorRecord& other) {
    fSpace = other.fSpace;
    Copy(other.fC, fC);
    return *this;
}

void ColorRecord::SetColor(int32_t space, int16_t c0, int16_t c1, int16_t c2, int16_t c3) {
    fSpace = Stored(space);
    fC[0] = c0;
    fC[1] = c1;
    fC[2] = c2;
    fC[3] = c3;
}

// An unflagged record converts directly unless 11 is requested. Otherwise the colour becomes RGB
// first, ignoring the host's gamut answer. All four components are snapped, and the snapped RGB is
// converted to the target, whose gamut answers are the ones returned.
bool ColorRecord::ConvertTo(int32_t target, int16_t out[4], bool* inGamut) const {
    if (fWebOnly == 0 && target != kWebSafeRGB)
        return ConvertBetween(fSpace, target, fC, out, inGamut);
    if (target == kWebSafeRGB) target = kRGBSpace;

    int16_t rgb[4];
    if (fSpace == kRGBSpace) Copy(fC, rgb);
    else if (fSpace == kHVCSpace) HvcComponentsToRgb(fC, rgb);
    else (void)HostConvert(fSpace, kRGBSpace, fC, rgb, nullptr);
    for (int16_t& c : rgb) c = SnapToWebSafe(c);
    return ConvertBetween(kRGBSpace, target, rgb, out, inGamut);
}

bool ColorRecord::ConvertToUnsnapped(int32_t target, int16_t out[4], bool* inGamut) const {
    // The defaulted copy keeps the flag, so the flag is cleared on the copy and *this stays
    // unchanged.
    ColorRecord plain(*this);
    plain.fWebOnly = 0;
    return plain.ConvertTo(target, out, inGamut);
}

RgbColor ColorRecord::AsRgbColor() const {
    int16_t c[4];
    // The gamut answer is ignored; if the host refuses, the stored components come back unchanged
    // and are packed as they are.
    ConvertTo(kRGBSpace, c, nullptr);
    return PackLow(c);
}

HvcColor ColorRecord::AsHvcColor() const {
    int16_t c[4];
    ConvertTo(kHVCSpace, c, nullptr);
    return PackLow(c);
}

BrRGBColor ColorRecord::AsRgb16() const {
    int16_t c[4];
    ConvertTo(kRGBSpace, c, nullptr);
    auto wide = [](int16_t v) {
        // Multiplying by 257 repeats the byte in both halves: 255 gives 65535 and 128 gives 32896.
        return static_cast<uint16_t>(std::clamp<int32_t>(v, 0, 255) * 257);
    };
    return BrRGBColor{wide(c[0]), wide(c[1]), wide(c[2])};
}

ColorRecord ColorRecord::InSpace(int32_t space) const {
    int16_t c[4] = {};
    ConvertTo(space, c, nullptr);
    return ColorRecord(space, c[0], c[1], c[2], c[3]);
}

bool SameColor(const ColorRecord& a, const ColorRecord& b, bool viaRgb) {
    if (!viaRgb) {
        return a.Space() == b.Space() &&
               std::equal(a.Components(), a.Components() + 4, b.Components());
    }
    int16_t ra[4], rb[4];
    a.ConvertTo(kRGBSpace, ra, nullptr);
    b.ConvertTo(kRGBSpace, rb, nullptr);
    return std::equal(ra, ra + 4, rb);
}

int32_t ColorDistance(const ColorRecord& a, const ColorRecord& b) {
    constexpr int32_t kFar = std::numeric_limits<int32_t>::max();
    if (a.Space() != b.Space()) return kFar;
    // Components are 8-bit ranges in practice; wider sums saturate instead
    // of overflowing.
    int64_t sum = 0;
    for (int i = 0; i < 4; ++i) {
        // Widening before subtracting keeps each difference exact; differences of 10, 0, 5 and 0
        // sum to 125.
        const int64_t d = static_cast<int64_t>(b.Component(i)) - a.Component(i);
        sum += d * d;
    }
    return static_cast<int32_t>(std::min<int64_t>(sum, kFar));
}
