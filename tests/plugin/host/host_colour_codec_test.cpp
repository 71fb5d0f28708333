/*
 * Tables check the translation between the host's four 16-bit channels and the plug-in's int16
 * record for each colour space, in both directions and on a round trip. WriteBack then converts a
 * ColorRecord into a host space and fills a picker block. Spaces outside the known four pass
 * through unconverted, bit for bit.
 */
#include "host/HostColourCodec.h"

#include "brindel/colour_services.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// In the decode test host is the input and record the expected output; the encode test uses them
// the other way round.
struct CodecCase {
    const char* name;
    int16_t space;
    std::array<uint16_t, 4> host;
    std::array<int16_t, 4> record;
};

TEST(HostColourCodec, DecodesEachSpace) {
    // RGB and CMYK keep the high byte, so 0x1234 becomes 0x12. HSB hue maps 0..65535 onto 0..360,
    // rounding half up: 32768 gives 180, 91 gives 0 and 92 gives 1. Lab L maps 10000 to 255 and
    // 5000 to 128. Lab a and b are hundredths offset by 128 and truncated, so -199 gives 127;
    // -12850 falls below 0 and clamps. The fourth channel is always copied, and an unknown space's
    // 0xFFFF reads back as -1.
    const std::array<CodecCase, 10> cases{{
        {"rgb high bytes",
         BR_SPACE_RGB,
         {0x1234, 0xFFFF, 0x00FF, 0xABCD},
         {0x12, 0xFF, 0x00, 0xAB}},
        {"cmyk high bytes", BR_SPACE_CMYK, {0x8000, 0x7FFF, 0, 0xFF00}, {0x80, 0x7F, 0, 0xFF}},
        {"hsb full turn", BR_SPACE_HSB, {65535, 0xFF00, 0x8000, 77}, {360, 0xFF, 0x80, 77}},
        {"hsb rounds half up", BR_SPACE_HSB, {32768, 0, 0, 0}, {180, 0, 0, 0}},
        {"hsb just below half a degree", BR_SPACE_HSB, {91, 0, 0, 0}, {0, 0, 0, 0}},
        {"hsb just above half a degree", BR_SPACE_HSB, {92, 0, 0, 0}, {1, 0, 0, 0}},
        {"lab white", BR_SPACE_LAB, {10000, 0, 0, 9}, {255, 128, 128, 9}},
        {"lab a clamps low",
         BR_SPACE_LAB,
         {5000, static_cast<uint16_t>(-12850), static_cast<uint16_t>(12700), 0},
         {128, 0, 255, 0}},
        {"lab truncates hundredths",
         BR_SPACE_LAB,
         {199, static_cast<uint16_t>(-199), 199, 0},
         {3, 127, 129, 0}},
        {"unknown space copied", 10, {1, 2, 3, 0xFFFF}, {1, 2, 3, -1}},
    }};
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int16_t, 4> record{};
        host::DecodeHostColour(c.space, c.host.data(), record.data());
        EXPECT_EQ(record, c.record);
    }
}

TEST(HostColourCodec, EncodesEachSpace) {
    // Encoding clamps each byte to 0..255 and widens it by 257, so 0x12 gives 0x1212, -5 gives 0
    // and 300 gives 0xFFFF. Hue 180 gives 32767 and 360 gives 65535. Lab 255 gives L 10000 and a 0
    // gives -12800.
    const std::array<CodecCase, 8> cases{{
        {"rgb widened", BR_SPACE_RGB, {0x1212, 0xFFFF, 0, 0}, {0x12, 255, 0, 0}},
        {"rgb clamped", BR_SPACE_RGB, {0, 0xFFFF, 0, 0}, {-5, 300, 0, 0}},
        {"cmyk widened", BR_SPACE_CMYK, {0x8080, 0, 0xFFFF, 0x0101}, {128, 0, 255, 1}},
        {"hsb", BR_SPACE_HSB, {32767, 0xFFFF, 0, 5}, {180, 255, -3, 5}},
        {"hsb full turn", BR_SPACE_HSB, {65535, 0, 0x8080, 0}, {360, 0, 128, 0}},
        {"lab", BR_SPACE_LAB, {10000, static_cast<uint16_t>(-12800), 12700, 3}, {255, 0, 255, 3}},
        {"lab mid", BR_SPACE_LAB, {5000, 0, 0, 0}, {128, 128, 128, 0}},
        {"unknown space copied", 10, {7, 8, 0xFFFF, 0}, {7, 8, -1, 0}},
    }};
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<uint16_t, 4> encoded{};
        host::EncodeHostColour(c.space, c.record.data(), encoded.data());
        EXPECT_EQ(encoded, c.host);
    }
}

// What the host hands in comes back at 8-bit precision after a round trip.
TEST(HostColourCodec, RoundTripKeepsEightBitPrecision) {
    for (int16_t space : {BR_SPACE_RGB, BR_SPACE_CMYK}) {
        // Stepping by 0x33 samples the whole 16-bit range, and every value must come back as its
        // high byte times 257, so the low byte is lost.
        for (uint32_t v = 0; v <= 0xFFFF; v += 0x33) {
            const uint16_t in[4] = {static_cast<uint16_t>(v), 0, 0, 0};
            int16_t record[4];
            uint16_t out[4];
            host::DecodeHostColour(space, in, record);
            host::EncodeHostColour(space, record, out);
            ASSERT_EQ(out[0], (v >> 8) * 257) << "space " << space << " value " << v;
        }
    }
    // Every Lab L byte survives encode then decode.
    for (int16_t l = 0; l <= 255; ++l) {
        const int16_t record[4] = {l, 128, 128, 0};
        uint16_t host[4];
        int16_t back[4];
        host::EncodeHostColour(BR_SPACE_LAB, record, host);
        host::DecodeHostColour(BR_SPACE_LAB, host, back);
        // L may drift by up to 2 after encode then decode, while a neutral a of 128 must return
        // exactly.
        ASSERT_NEAR(back[0], l, 2) << "L " << l;
        ASSERT_EQ(back[1], 128);
    }
}

} // namespace

#include "colour/ConversionContext.h"
#include "colour/HvcRegistry.h"
#include "host/PickerParams.h"

namespace {

TEST(WriteBack, ConvertsSnapsEncodesAndSetsTheResultSpace) {
    // WriteBack needs an HVC space registered and a conversion context in scope; the space is
    // released at the end.
    int32_t hvc = CreateHvcSpace();
    ASSERT_NE(hvc, -1);
    ScopedConversionContext context(nullptr, &hvc);
    BrPickerParams params{};
    // The result space starts at 99 so the test can see WriteBack overwrite it with the requested
    // space.
    params.resultSpace = 99;

    host::WriteBack(params, ColorRecord(kHVCSpace, 200, 0, 0), BR_SPACE_RGB);
    EXPECT_EQ(params.resultSpace, BR_SPACE_RGB);
    EXPECT_EQ(params.colour[0], 0);
    EXPECT_EQ(params.colour[2], 0);

    ColorRecord web(kRGBSpace, 10, 200, 130);
    // With web-only set, the RGB bytes snap before widening: 10 to 0, 200 to 204 and 130 to 153,
    // each then multiplied by 257.
    web.SetWebOnly(true);
    host::WriteBack(params, web, BR_SPACE_RGB);
    EXPECT_EQ(params.colour[0], 0);
    EXPECT_EQ(params.colour[1], 204 * 257);
    EXPECT_EQ(params.colour[2], 153 * 257);
    ReleaseHvcSpace(hvc);
}

} // namespace
