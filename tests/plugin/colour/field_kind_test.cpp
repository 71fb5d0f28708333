/*
 * Tests the conversions between stored component bytes and the texts shown in colour fields: the
 * byte scales for degrees and percent, Munsell hue notation, each FieldKind's text in both
 * directions, and the float fields of palette settings. It also checks the limits handed to the
 * host for each field and the decimal reader and writer, which must not depend on the locale. Most
 * tests run case tables under SCOPED_TRACE. The round-trip tests sweep every byte 0..255, so a
 * change to one direction that breaks the other is caught.
 */
#include "colour/ByteScales.h"
#include "colour/FieldKind.h"
#include "colour/MunsellNotation.h"
#include "colour/TextNumber.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <string>

namespace {

// The results fit rounding to nearest. 23 × 360 / 256 = 32.3 gives 32, and 255 gives 358.6, so
// 359. 54 × 256 / 360 = 38.4 gives 38, and 360 gives 256, which wraps to 0. PercentToByte(50) is
// 127.5, giving 128. Percents beyond 0..100 are held to the byte range.
TEST(ByteScales, DocumentedPoints) {
    struct Case {
        int32_t (*convert)(int32_t);
        int32_t in, out;
    };
    const std::array<Case, 14> cases{{
        {ByteToDegrees, 0, 0},
        {ByteToDegrees, 23, 32},
        {ByteToDegrees, 128, 180},
        {ByteToDegrees, 255, 359},
        {DegreesToByte, 54, 38},
        {DegreesToByte, 36, 26},
        {DegreesToByte, 360, 0},
        {DegreesToByte, 359, 255},
        {ByteToPercent, 128, 50},
        {ByteToPercent, 255, 100},
        {PercentToByte, 50, 128},
        {PercentToByte, 100, 255},
        {PercentToByte, 150, 255},
        {PercentToByte, -5, 0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.convert(c.in), c.out);
    }
}

// Every byte survives byte -> degrees -> byte and byte -> percent -> byte
// where the shown scale is finer than the byte, and stays in range where not.
TEST(ByteScales, RoundTripsOverEveryByte) {
    for (int32_t b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(DegreesToByte(ByteToDegrees(b)), b);
        const int32_t p = ByteToPercent(b);
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 100);
        // Percent has only 101 steps, so a byte can come back a little off: byte 1 gives 0
        // percent, which gives byte 0.
        EXPECT_LE(std::abs(PercentToByte(p) - b), 2);
    }
}

// Hue text is the family letters, two spaces and a step within the family to two decimals, e.g.
// byte 64 shows "Y  5.00". MunsellHueText gives no value for 360 or -1.
TEST(MunsellNotation, HueTexts) {
    const std::array<std::pair<int32_t, const char*>, 6> cases{{
        {0, "R  0.00"},
        {23, "R  8.89"},
        {64, "Y  5.00"},
        {255, "RP  9.72"},
        {128, "BG  0.00"},
        {200, "PB  8.06"},
    }};
    for (const auto& [byte, text] : cases) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(StoredToText(FieldKind::MunsellHue, byte).value_or("<none>"), text);
    }
    EXPECT_FALSE(MunsellHueText(360).has_value());
    EXPECT_FALSE(MunsellHueText(-1).has_value());
}

// Reading splits the text at the two-space gap. The letters before it pick a family, and the
// number after it moves within that family.
TEST(MunsellNotation, ReadingHueTextBack) {
    const std::array<std::pair<const char*, int32_t>, 10> cases{{
        {"YR  5.00", 38}, // 54 degrees
        {"YR 5.00", 26},  // one space: the number is read from ".00", 36 degrees
        {"yr  5.00", 13}, // no family matches: counts as R, 18 degrees
        {"R5", 0},        // no space at all
        {"", 0},
        {"RP  9.72", 255},
        {"G  x", 102},    // unreadable number reads as 0: 144 degrees
        {"PB ", 179},     // nothing after the space: 252 degrees
        {"R  15.00", 38}, // steps past the family wrap on round the circle
        {"R  -2.50", 250},
    }};
    for (const auto& [text, byte] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TextToStored(FieldKind::MunsellHue, text).stored, byte);
    }
    // Every byte's own text reads back to a byte at most one away.
    for (int32_t b = 0; b < 256; ++b) {
        const std::string shown = *StoredToText(FieldKind::MunsellHue, b);
        EXPECT_LE(std::abs(TextToStored(FieldKind::MunsellHue, shown).stored - b), 1)
            << b << " " << shown;
    }
    // A family part longer than the comparison buffer matches nothing.
    EXPECT_EQ(MunsellHueTextToDegrees(std::string(80, 'Y') + "  5.00"), 18);
}

// One row per shown text. It holds the kind, the stored byte, the maximum that Munsell units scale
// against (0 where unused) and the expected text.
struct ShownCase {
    FieldKind kind;
    int32_t stored;
    float maximum;
    const char* text;
};

// HSB hue is shown as stored, with 360 wrapping to 0, while HVC hue scales the byte to degrees.
// Lab axes show byte − 128. CMYK percent is inverted, so 255 shows 0. Munsell units scale the byte
// to the maximum with two decimals, e.g. 100 × 22 / 255 = 8.63. Unset shows "0" whatever is
// stored.
TEST(FieldKinds, StoredToText) {
    const std::array<ShownCase, 19> cases{{
        {FieldKind::Unset, 77, 0, "0"},
        {FieldKind::HsbHue, 359, 0, "359"},
        {FieldKind::HsbHue, 360, 0, "0"},
        {FieldKind::HvcHue, 128, 0, "180"},
        {FieldKind::HvcHue, 255, 0, "359"},
        {FieldKind::RgbComponent, 255, 0, "255"},
        {FieldKind::Percent, 128, 0, "50"},
        {FieldKind::Percent, 255, 0, "100"},
        {FieldKind::LabAxis, 0, 0, "-128"},
        {FieldKind::LabAxis, 255, 0, "127"},
        {FieldKind::LabAxis, 128, 0, "0"},
        {FieldKind::CmykPercent, 255, 0, "0"},
        {FieldKind::CmykPercent, 0, 0, "100"},
        {FieldKind::MunsellUnits, 128, kMunsellValueMaximum, "5.40"},
        {FieldKind::MunsellUnits, 255, kMunsellChromaMaximum, "22.00"},
        {FieldKind::MunsellUnits, 100, kMunsellChromaMaximum, "8.63"},
        {FieldKind::MunsellUnits, 0, kMunsellValueMaximum, "0.00"},
        {FieldKind::PaletteDepth, 100, 0, "100"},
        {FieldKind::PaletteContrast, 86, 0, "86"},
    }};
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.stored);
        EXPECT_EQ(StoredToText(c.kind, c.stored, c.maximum).value_or("<none>"), c.text);
    }
}

// One typed-text row. It holds the kind, the text, the Munsell maximum, the byte expected and
// whether resetText must be set.
struct TypedCase {
    FieldKind kind;
    const char* text;
    float maximum;
    int32_t stored;
    bool reset;
};

// Typed numbers are held to the field's range. A hue of 360 is stored as 0 with resetText set.
// Percent truncates before scaling: "50.7" gives 50, which gives 128. Munsell value 5 gives 5 ×
// 255 / 10.75 = 118.6, so 119; with a maximum of 0 the byte is 0. Palette contrast 90 is held to
// 86, and unreadable text stores 0 without a reset.
TEST(FieldKinds, TextToStored) {
    const std::array<TypedCase, 27> cases{{
        {FieldKind::Unset, "12", 0, 0, false},
        {FieldKind::HsbHue, "359", 0, 359, false},
        {FieldKind::HsbHue, "360", 0, 0, true},
        {FieldKind::HsbHue, "abc", 0, 0, false},
        {FieldKind::HvcHue, "180", 0, 128, false},
        {FieldKind::HvcHue, "360", 0, 0, true},
        {FieldKind::HvcHue, "359.9", 0, 255, false},
        {FieldKind::RgbComponent, "200", 0, 200, false},
        {FieldKind::RgbComponent, " +17", 0, 17, false},
        {FieldKind::RgbComponent, "300", 0, 255, false}, // held to the field's range
        {FieldKind::RgbComponent, "-3", 0, 0, false},
        {FieldKind::RgbComponent, "", 0, 0, false},
        {FieldKind::RgbComponent, "1e99", 0, 255, false},
        {FieldKind::Percent, "50.7", 0, 128, false}, // truncated to 50 first
        {FieldKind::Percent, "100", 0, 255, false},
        {FieldKind::LabAxis, "-128", 0, 0, false},
        {FieldKind::LabAxis, "0", 0, 128, false},
        {FieldKind::LabAxis, "127", 0, 255, false},
        {FieldKind::LabAxis, "-500", 0, 0, false},
        {FieldKind::CmykPercent, "0", 0, 255, false},
        {FieldKind::CmykPercent, "100", 0, 0, false},
        {FieldKind::MunsellUnits, "5", kMunsellValueMaximum, 119, false},
        {FieldKind::MunsellUnits, "5.40", kMunsellValueMaximum, 128, false},
        {FieldKind::MunsellUnits, "22", kMunsellChromaMaximum, 255, false},
        {FieldKind::MunsellUnits, "99", kMunsellChromaMaximum, 255, false},
        {FieldKind::MunsellUnits, "5", 0.0f, 0, false}, // no maximum set
        {FieldKind::PaletteContrast, "90", 0, 86, false},
    }};
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " \"" << c.text << "\"");
        const TypedComponent t = TextToStored(c.kind, c.text, c.maximum);
        EXPECT_EQ(t.stored, c.stored);
        EXPECT_EQ(t.resetText, c.reset);
    }
}

// The kinds whose shown scale is at least as fine as the byte read their
// own text back to the same byte.
TEST(FieldKinds, ShownTextReadsBackToTheSameByte) {
    // Percent is absent because its 101 steps cannot give back every byte.
    const std::array<std::pair<FieldKind, float>, 5> kinds{{
        {FieldKind::HvcHue, 0},
        {FieldKind::RgbComponent, 0},
        {FieldKind::LabAxis, 0},
        {FieldKind::MunsellUnits, kMunsellValueMaximum},
        {FieldKind::MunsellUnits, kMunsellChromaMaximum},
    }};
    for (const auto& [kind, maximum] : kinds)
        for (int32_t b = 0; b < 256; ++b) {
            const std::string text = *StoredToText(kind, b, maximum);
            EXPECT_EQ(TextToStored(kind, text, maximum).stored, b)
                << static_cast<int>(kind) << " " << text;
        }
}

// Accuracy shows two decimals. Proportion shows "1:" and the value with at most one decimal, so
// 1.25 shows "1:1.2". Reading a proportion takes the number after the colon, or the whole text
// without one, and holds it to 1..5; an empty or unreadable part gives 1. Accuracy is held to
// 0.5..5, and junk gives 0.5.
TEST(FieldKinds, FloatFields) {
    EXPECT_EQ(FloatToText(FieldKind::PaletteAccuracy, 2.5f), "2.50");
    EXPECT_EQ(FloatToText(FieldKind::PaletteProportion, 3.0f), "1:3");
    EXPECT_EQ(FloatToText(FieldKind::PaletteProportion, 2.5f), "1:2.5");
    EXPECT_EQ(FloatToText(FieldKind::PaletteProportion, 1.25f), "1:1.2");

    const std::array<std::pair<const char*, float>, 6> proportions{{
        {"1:2.5", 2.5f},
        {"3", 3.0f},
        {"1:", 1.0f},
        {"1:x", 1.0f},
        {"1:9", 5.0f},
        {":4", 4.0f},
    }};
    for (const auto& [text, value] : proportions) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TextToFloat(FieldKind::PaletteProportion, text), value);
    }
    EXPECT_EQ(TextToFloat(FieldKind::PaletteAccuracy, "1.75"), 1.75f);
    EXPECT_EQ(TextToFloat(FieldKind::PaletteAccuracy, "junk"), 0.5f);
    EXPECT_EQ(TextToFloat(FieldKind::PaletteAccuracy, "12"), 5.0f);
}

// Each limited kind reports whether it is a float, its range and its character count. Munsell
// units take their maximum from the argument, here 10.75. Munsell hue has no numeric limits but
// allows 36 characters, and an unknown kind value has no limits.
TEST(FieldKinds, LimitsHandedToTheHost) {
    struct Case {
        FieldKind kind;
        bool isFloat;
        double min, max;
        int32_t chars;
    };
    const std::array<Case, 8> cases{{
        {FieldKind::HsbHue, false, 0, 360, 3},
        {FieldKind::RgbComponent, false, 0, 255, 3},
        {FieldKind::LabAxis, false, -128, 127, 4},
        {FieldKind::CmykPercent, false, 0, 100, 3},
        {FieldKind::MunsellUnits, true, 0, 10.75, 6},
        {FieldKind::PaletteAccuracy, true, 0.5, 5.0, 6},
        {FieldKind::PaletteProportion, true, 1.0, 5.0, 7},
        {FieldKind::PaletteContrast, false, 0, 86, 3},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const FieldLimits l = LimitsOfField(c.kind, kMunsellValueMaximum);
        EXPECT_TRUE(l.hasLimits);
        EXPECT_EQ(l.isFloat, c.isFloat);
        EXPECT_DOUBLE_EQ(l.minimum, c.min);
        EXPECT_DOUBLE_EQ(l.maximum, c.max);
        EXPECT_EQ(l.maxCharacters, c.chars);
    }
    EXPECT_EQ(LimitsOfField(FieldKind::MunsellHue).maxCharacters, 36);
    EXPECT_FALSE(LimitsOfField(FieldKind::MunsellHue).hasLimits);
    EXPECT_FALSE(LimitsOfField(static_cast<FieldKind>(99)).hasLimits);
}

// ReadDecimal accepts leading spaces, a sign, a missing leading digit and an exponent, and it
// stops at trailing text, so "7abc" reads 7. It rejects empty text, a lone sign, inf, nan and
// 1e999. On rejection x is set to 0 rather than left at -1.
TEST(TextNumber, ReadsDecimalsAndRejectsTheRest) {
    const std::array<std::tuple<const char*, bool, double>, 11> cases{{
        {"42", true, 42},
        {"  -3.5", true, -3.5},
        {".25", true, 0.25},
        {"7abc", true, 7},
        {"1e3", true, 1000},
        {"abc", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"1e999", false, 0},
    }};
    for (const auto& [text, ok, value] : cases) {
        SCOPED_TRACE(text);
        double x = -1;
        EXPECT_EQ(ReadDecimal(text, &x), ok);
        EXPECT_DOUBLE_EQ(x, value);
    }
}

// A host that switches to a locale with a decimal comma must not change the
// texts: the field forms are fixed.
TEST(TextNumber, IndependentOfTheCLocale) {
    // The old locale name is copied before switching, since the pointer setlocale returns may
    // change on the next call. It is restored at the end. A failed EXPECT does not return early,
    // so the restore still runs. If the locale is missing, the test is skipped before anything is
    // changed.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old != nullptr ? old : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE locale";
    // 5.396 must give "5.40" with a point, not a comma.
    EXPECT_EQ(FixedText(5.396, 2), "5.40");
    double x = 0;
    EXPECT_TRUE(ReadDecimal("2.5", &x));
    EXPECT_EQ(x, 2.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
