// COLOUR as people type it: every form, read as the picker's fields read a
// typed number, and the mistakes that must be refused in one short line.
#include "ColourText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// One accepted text, with the space and all four stored components it must give; a space with
// three components must leave the fourth at 0.
struct Good {
    const char* text;
    int32_t space;
    std::array<int16_t, 4> components;
};

TEST(ColourText, ReadsEveryFormAtTheRecordsByteScales) {
    // Stored bytes follow from the typed numbers. Lab lightness is scaled from 0..100 to 0..255,
    // and a and b are offset by 128, so lab(50,20,-30) gives 127.5 → 128, then 148 and 98. CMYK
    // runs against its percentage: 0% is 255 and 100% is 0. A hue of 360 wraps to 0. A byte-order
    // mark, CR LF, outer spaces and the "  in the CMYK gamut" note that brindel itself prints are
    // all read past.
    const std::array<Good, 30> cases = {{
        {"#FF8000", kRGBSpace, {255, 128, 0, 0}},
        {"ff8000", kRGBSpace, {255, 128, 0, 0}},
        {"  #ff8000 ", kRGBSpace, {255, 128, 0, 0}},
        {"#abc", kRGBSpace, {170, 187, 204, 0}},
        {"rgb(255,128,0)", kRGBSpace, {255, 128, 0, 0}},
        {"RGB( 255 128 0 )", kRGBSpace, {255, 128, 0, 0}},
        {"rgb(127.9,0,0)", kRGBSpace, {128, 0, 0, 0}}, // the nearest byte
        {"rgb(100%,50%,0%)", kRGBSpace, {255, 128, 0, 0}},
        {"lab(50.6,0,0)", kLabSpace, {129, 128, 128, 0}},
        {"cmyk(0%,100%,100%,0%)  in the CMYK gamut", kCMYKSpace, {255, 0, 0, 255}},
        {"\xEF\xBB\xBF#FF8000\r\n", kRGBSpace, {255, 128, 0, 0}},
        {"hsb(30,100%,100%)", kHSBSpace, {30, 255, 255, 0}},
        {"hsv(30°,50,50)", kHSBSpace, {30, 128, 128, 0}},
        {"hsb(360,0,0)", kHSBSpace, {0, 0, 0, 0}},
        {"lab(50,20,-30)", kLabSpace, {128, 148, 98, 0}},
        {"lab(100%,-128,127)", kLabSpace, {255, 0, 255, 0}},
        {"cmyk(0%,100%,100%,0%)", kCMYKSpace, {255, 0, 0, 255}},
        {"cmyk(50 50 50 50)", kCMYKSpace, {127, 127, 127, 127}},
        {"hvc(90°,50%,40%)", kHVCSpace, {64, 128, 102, 0}},
        {"hvc(359deg,100,0)", kHVCSpace, {255, 255, 0, 0}},
        {"hvc(281,36.5%,70.6%)", kHVCSpace, {200, 93, 180, 0}}, // tenths kept
        // The picker's Munsell fields: "YR  5.00" is 54 degrees (byte 38);
        // value 5.2 and chroma 10.4 store trunc(n x 255 / maximum + 0.5).
        {"YR  5.00 5.2/10.4", kHVCSpace, {38, 123, 121, 0}},
        {"yr 5 5.2/10.4", kHVCSpace, {38, 123, 121, 0}},
        {"R  0.00 10.75/0", kHVCSpace, {0, 255, 0, 0}},
        // Munsell notation from the renotation data, as the nearest sRGB.
        {"5YR 5.2/10.4", kRGBSpace, {189, 105, 26, 0}},
        {"5 yr 5.2/10.4", kRGBSpace, {189, 105, 26, 0}},
        {"10RP 5/0", kRGBSpace, {121, 121, 121, 0}},
        {"N 5/", kRGBSpace, {121, 121, 121, 0}},
        {"n5.25", kRGBSpace, {128, 128, 128, 0}},
        {"N 10/", kRGBSpace, {255, 255, 255, 0}},
    }};
    // The Munsell maxima are 10.75 for value and 22 for chroma, as the refusals below show. So 5.2
    // × 255 / 10.75 = 123.35 gives 123, and 10.4 × 255 / 22 = 120.55 gives 121.
    for (const Good& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto colour = brindel::ParseColour(c.text, &error);
        // An ASSERT inside the loop ends the whole test at the first refused text, so the message
        // printed is that text's own error.
        ASSERT_TRUE(colour) << error;
        EXPECT_EQ(colour->Space(), c.space);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(colour->Component(i), c.components[i]) << "component " << i;
    }
}

// The text is a std::string so that cases can be built at run time, such as the 10000-character
// inputs; says is a phrase the error message must contain.
struct Bad {
    std::string text;
    const char* says;
};

// A fourth rgb component is read as CSS alpha and checked against 0..1. A fifth component, or a
// fourth one for hsb, is refused as a wrong count instead.
TEST(ColourText, RefusesWhatIsNoColourInOneShortLineNamingTheFault) {
    const std::array<Bad, 30> cases = {{
        {"", "empty"},
        {"   ", "empty"},
        {"#12345", "six digits"},
        {"#GG0000", "0-9 and A-F"},
        {"rgb(256,0,0)", "red 256 is outside 0..255"},
        {"rgb(1,2)", "takes 3 components, not 2"},
        {"rgb(1,2,3,4)", "alpha 4 is outside 0..1"}, // a fourth is CSS's alpha
        {"rgb(1,2,3,0.5,1)", "takes 3 components, not 5"},
        {"hsb(1,2,3,0.5)", "takes 3 components, not 4"},
        {"rgb(,1,2)", "red is missing"},
        {"rgb(1,2,3", "closing parenthesis"},
        {"xyz(1,2,3)", "unknown colour space \"xyz\""},
        {"lab(50,nan,0)", "a \"nan\" is not a number"},
        {"lab(50,inf,0)", "is not a number"},
        {"rgb(1e400,0,0)", "is not a number"},
        {"hsb(-1,0,0)", "hue -1 is outside 0..360"},
        {"cmyk(0,0,0,101)", "black 101 is outside 0..100"},
        {"hvc(10,20%,100.5%)", "chroma 100.5 is outside 0..100"},
        {"5QQ 5/2", "not a step and a family"},
        {"5YR 11/2", "Munsell value 11 is outside 0..10"},
        {"YR  5.00 11/2", "Munsell value 11 is outside 0..10.75"},
        {"YR  5.00 5/23", "Munsell chroma 23 is outside 0..22"},
        {"5YR 5/-1", "Munsell chroma -1 is negative"},
        {"11YR 5/2", "hue step \"11\" is not a number in 0..10"},
        {"N 5/3", "a neutral (N) has no chroma"},
        {"5R 5/29", "outside the real colours: the MacAdam limit at 5R 5 is chroma 28"},
        {"7.5PB 9/12", "the MacAdam limit at 7.5PB 9 is chroma 10"},
        {"hello", "not a colour"},
        {std::string(10000, 'a'), "not a colour"},
        {"rgb(" + std::string(10000, '1') + ",0,0)", "is not a number"},
    }};
    for (const Bad& c : cases) {
        // Only the first 60 characters go into the trace, which keeps the 10000-character cases
        // readable.
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string error;
        EXPECT_FALSE(brindel::ParseColour(c.text, &error));
        // Beyond the phrase, the message has no newline and stays under 160 bytes, even when the
        // input is 10000 bytes long, so it can never quote such an input whole.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_LT(error.size(), 160u) << error;
    }
}

// Bytes that are no text at all (control characters, broken UTF-8) are
// refused like any other mistake and never reach a message raw.
TEST(ColourText, ControlCharactersNeverReachTheMessage) {
    // Each text carries a newline, a byte 0x01, a CR or the bytes 0xFF 0xFE, which are not valid
    // UTF-8.
    for (const std::string& text : {std::string("rgb(1\n,2,3)"), std::string("5YR\x01 5/2"),
                                    std::string("lab(50,\xff\xfe,0)"), std::string("#12\r\n34")}) {
        std::string error;
        EXPECT_FALSE(brindel::ParseColour(text, &error));
        // The bytes are compared as unsigned char, so this check lets bytes of 0x80 and above
        // through and fails only on bytes below a space.
        for (char c : error) EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << error;
    }
}

} // namespace
