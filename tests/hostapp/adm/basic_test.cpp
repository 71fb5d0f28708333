// ADM Basic Suite: indexed strings, number text, the save dialog, alerts and
// the cursor.
#include "adm_fixture.h"

#include "hostapp/adm/plugin_cursor.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <array>
#include <cstring>

namespace admtest {
namespace {

namespace automation = brhost::automation;

// One getIndexString call: the list id, the index in it, the size passed as maxLength, and the
// text expected back.
struct StringCase {
    int32_t id, index, maxLength;
    const char* expected;
};

TEST_F(AdmTest, IndexedStringsComeFromThePluginsStringLists) {
    const std::array cases = {
        StringCase{kStrings, 0, 1024, "https://example.org/support"},
        StringCase{kStrings, 1, 1024, "Second"},
        StringCase{kStrings, 1, 4, "Sec"}, // cut to maxLength - 1
        StringCase{kStrings, 2, 1024, ""}, // a null entry
        StringCase{kStrings, 3, 1024, ""}, // past the end
        StringCase{kStrings, -1, 1024, ""},
        StringCase{999, 0, 1024, ""}, // no such list
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.index));
        char buffer[1024];
        // Filling with 'x' first means a call that writes nothing, or leaves out the terminator,
        // fails the comparison instead of passing on leftover zeros.
        std::memset(buffer, 'x', sizeof buffer);
        // Only maxLength bytes are promised to the call although the buffer holds 1024, so the
        // case with 4 really tests the cut: "Second" becomes "Sec" and its terminator.
        basic->getIndexString(testPluginRef(), c.id, c.index, buffer, c.maxLength);
        EXPECT_STREQ(buffer, c.expected);
    }
    basic->getIndexString(nullptr, kStrings, 0, nullptr, 10); // no buffer: nothing happens
}

// One textToNumber input, whether it should parse, and the value it should give when it does.
struct ParseCase {
    const char* text;
    bool ok;
    double value;
};

// The cases fix the grammar: an optional sign and surrounding spaces, digits with a point that may
// have digits on only one side, then an optional unit suffix. Trailing letters, a lone sign and
// exponent form are refused.
TEST_F(AdmTest, TextToNumberReadsSignedDecimalsWithUnits) {
    // clang-format off
    const std::array cases = {
        ParseCase{"42", true, 42},       ParseCase{"-7.5", true, -7.5},
        ParseCase{" +3 ", true, 3},      ParseCase{".5", true, 0.5},
        ParseCase{"100%", true, 100},    ParseCase{"180\xC2\xB0", true, 180},
        ParseCase{"", false, 0},         ParseCase{"abc", false, 0},
        ParseCase{"12abc", false, 0},    ParseCase{"-", false, 0},
        ParseCase{"1e5", false, 0},      ParseCase{"5.", true, 5},
    };
    // clang-format on
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        // value starts at -1, so a parse that reports success without writing is caught; after a
        // refused parse the value is not checked.
        double value = -1;
        EXPECT_EQ(basic->textToNumber(c.text, &value), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
    double value = 0;
    // A null text is refused rather than read.
    EXPECT_FALSE(basic->textToNumber(nullptr, &value));
}

// One numberToText call: the value, the digits after the point, the unit suffix, and the text
// expected.
struct FormatCase {
    double value;
    int32_t precision, units;
    const char* expected;
};

// Precision 0 gives the shortest text rather than zero decimals, so 12.5 stays 12.5. A positive
// precision fixes the digits: 2/3 at precision 2 rounds to 0.67, and 90 at precision 1 keeps its
// trailing 0 before the degrees suffix.
TEST_F(AdmTest, NumberToTextWithPrecisionZeroIsTheShortestForm) {
    const std::array cases = {
        FormatCase{10, 0, BR_ADM_UNITS_NONE, "10"},
        FormatCase{12.5, 0, BR_ADM_UNITS_NONE, "12.5"},
        FormatCase{0.1, 0, BR_ADM_UNITS_NONE, "0.1"},
        FormatCase{-3, 0, BR_ADM_UNITS_NONE, "-3"},
        FormatCase{2.0 / 3.0, 2, BR_ADM_UNITS_NONE, "0.67"},
        FormatCase{50, 0, BR_ADM_UNITS_PERCENT, "50%"},
        FormatCase{90, 1, BR_ADM_UNITS_DEGREES, "90.0\xC2\xB0"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.expected);
        char buffer[64];
        basic->numberToText(c.value, c.precision, c.units, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.expected);
    }
    // A 3-byte buffer holds two characters and the terminator, so 12345 comes back as "12" instead
    // of running past the array.
    char small[3];
    basic->numberToText(12345, 0, BR_ADM_UNITS_NONE, small, sizeof small);
    EXPECT_STREQ(small, "12");
}

TEST_F(AdmTest, SaveDialogAnswersAPathWithTheFiltersExtension) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string start = folder.path().toStdString();
    char path[1024];
    // Each answer is queued before the call that uses it. A name without an extension gets the
    // filter's, so palette becomes palette.aco; the default name Untitled.aco is not what comes
    // back.
    automation::answerNextSaveDialog(folder.filePath("palette"));
    ASSERT_TRUE(basic->standardSaveDialog("Save Palette", "Swatches|*.aco", start.c_str(),
                                          "Untitled.aco", path, sizeof path));
    EXPECT_EQ(std::string(path), folder.filePath("palette.aco").toStdString());

    // An extension already given is kept as typed, upper case included, and no second one is
    // added.
    automation::answerNextSaveDialog(folder.filePath("named.ACO"));
    ASSERT_TRUE(basic->standardSaveDialog("Save", "Swatches|*.aco", start.c_str(), nullptr, path,
                                          sizeof path));
    EXPECT_EQ(std::string(path), folder.filePath("named.ACO").toStdString());

    automation::answerNextSaveDialog(QString()); // the user cancels
    EXPECT_FALSE(basic->standardSaveDialog("Save", "Swatches|*.aco", start.c_str(), nullptr, path,
                                           sizeof path));

    // A path too long for the buffer is not cut into another file's name:
    // the answer is chosen, with an empty path.
    automation::answerNextSaveDialog(folder.filePath("long-name"));
    // Eight bytes are far fewer than the temporary folder's path plus the file name. The buffer
    // starts as "x", so the empty result shows it was written.
    char tiny[8] = "x";
    EXPECT_TRUE(basic->standardSaveDialog("Save", "Swatches|*.aco", start.c_str(), nullptr, tiny,
                                          sizeof tiny));
    EXPECT_STREQ(tiny, "");
}

// With no answer queued, an alert reaches the unexpected-alert handler with its text. After
// answerNextAlert the next alert is used up without reaching it, and the handler, now removed,
// hears nothing. getPendingError then returns 0 and writes 0 into error, which started at 5.
TEST_F(AdmTest, AlertIsModalUntilAnswered) {
    QString heard;
    automation::setUnexpectedAlertHandler([&](const QString& text) { heard = text; });
    basic->alert("An unknown error has occured");
    EXPECT_EQ(heard, "An unknown error has occured");
    automation::setUnexpectedAlertHandler(nullptr);
    heard.clear();
    automation::answerNextAlert();
    basic->alert("Answered");
    EXPECT_TRUE(heard.isEmpty());
    int32_t error = 5, detail = 5;
    EXPECT_EQ(basic->getPendingError(&error, &detail), 0);
    EXPECT_EQ(error, 0);
}

// The cursor resource supplies the hot spot, (2, 15) here, which the override cursor carries.
// releasePluginCursor removes the override and resets the shown resource to 0, and an unknown id
// such as 4242 leaves that state alone.
TEST_F(AdmTest, CursorComesFromThePluginsResourceUntilThePointerMoves) {
    basic->setCursor(testPluginRef(), kCursor);
    EXPECT_EQ(brhost::adm::shownCursorResource(), kCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(2, 15));
    brhost::adm::releasePluginCursor();
    EXPECT_EQ(brhost::adm::shownCursorResource(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    basic->setCursor(testPluginRef(), 4242); // missing: nothing changes
    EXPECT_EQ(brhost::adm::shownCursorResource(), 0);
}

} // namespace
} // namespace admtest
