/*
 * Tests the exception family. Every kind stores a display name, message, location and error code,
 * and each derived kind can be caught through its bases. Null texts fall back to defaults and long
 * ones are cut to fixed field sizes. Format writes one bounded line, and Report passes that line
 * to the platform message box handler unless the exception is silent or no handler is set. The
 * SExceptionReport fixture installs a recording handler in SetUp and removes it in TearDown, so
 * each report test starts with an empty record.
 */
#include "Support/SException.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Each kind is built through a base pointer with the same four arguments, so only GetName differs
// between cases. GetError answers the fourth argument (2); the third (1) is not read back here.
TEST(SException, EachKindRecordsItsName) {
    struct Case {
        std::unique_ptr<SException> exception;
        const char* name;
    };
    Case cases[] = {
        {std::make_unique<SException>("m", "l", 1, 2), "Generic Exception"},
        {std::make_unique<SRuntimeError>("m", "l", 1, 2), "Runtime Error"},
        {std::make_unique<SMemoryException>("m", "l", 1, 2), "Memory Exception"},
        {std::make_unique<SResourceException>("m", "l", 1, 2), "Resource Exception"},
        {std::make_unique<SToolboxException>("m", "l", 1, 2), "MacOS Toolbox Exception"},
        {std::make_unique<SWindowsException>("m", "l", 1, 2), "Windows Exception"},
        {std::make_unique<SFileException>("m", "l", 1, 2), "File Exception"},
        {std::make_unique<SUnImplemented>("m", "l", 1, 2), "Not Implemented"},
        {std::make_unique<SHardwareException>("m", "l", 1, 2), "Hardware Exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.exception->GetName(), c.name);
        EXPECT_STREQ(c.exception->GetMessage(), "m");
        EXPECT_STREQ(c.exception->GetLocation(), "l");
        EXPECT_EQ(c.exception->GetError(), 2);
    }
}

// The memory exception is thrown as its concrete type and caught as SRuntimeError, which needs
// SMemoryException to derive from it. The caught object still reports the most-derived name. A
// hardware exception must reach a catch of the root SException.
TEST(SException, KindsAreCaughtThroughTheirBases) {
    try {
        throw SMemoryException(nullptr, "Support\\FastAlloc", 57, 0);
    } catch (const SRuntimeError& e) {
        EXPECT_STREQ(e.GetName(), "Memory Exception");
    }
    EXPECT_THROW(throw SHardwareException(nullptr, nullptr, 0, 0), SException);
}

// A default-constructed exception has empty texts and error 0. A constructed one with a null
// location reports "unknown location" instead. Setting a null name restores "Generic Exception"
// rather than an empty name, a null message clears an earlier one, and a null location falls back
// as at construction.
TEST(SException, MissingTextsTakeTheirDefaults) {
    SException fresh;
    EXPECT_STREQ(fresh.GetName(), "");
    EXPECT_STREQ(fresh.GetLocation(), "");
    EXPECT_STREQ(fresh.GetMessage(), "");
    EXPECT_EQ(fresh.GetError(), 0);

    SRuntimeError e(nullptr, nullptr, 3, 4);
    EXPECT_STREQ(e.GetLocation(), "unknown location");
    EXPECT_STREQ(e.GetMessage(), "");
    e.SetName(nullptr);
    EXPECT_STREQ(e.GetName(), "Generic Exception");
    e.SetMessage("set");
    e.SetMessage(nullptr);
    EXPECT_STREQ(e.GetMessage(), "");
    e.SetLocation(nullptr, 12);
    EXPECT_STREQ(e.GetLocation(), "unknown location");
}

// Location and message keep 255 characters and the name keeps 31, so each field holds its text
// plus a terminator within 256 or 32 bytes.
TEST(SException, LongTextsAreCutToTheirFields) {
    const std::string location(300, 'L');
    const std::string message(1000, 'M');
    SException e(message.c_str(), location.c_str(), 1, 0);
    EXPECT_EQ(std::string(e.GetLocation()), location.substr(0, 255));
    EXPECT_EQ(std::string(e.GetMessage()), message.substr(0, 255));
    e.SetName(std::string(40, 'N').c_str());
    EXPECT_EQ(std::string(e.GetName()), std::string(31, 'N'));
}

// The silent flag is set before copying. Comparing the two Format outputs checks name, location,
// line, error and message together.
TEST(SException, CopyKeepsEveryField) {
    SMemoryException original("why", "where", 77, 9);
    original.SetSilent(true);
    const SMemoryException copy(original);
    char a[512], b[512];
    original.Format(a, sizeof a);
    copy.Format(b, sizeof b);
    EXPECT_STREQ(a, b);
    EXPECT_STREQ(copy.GetName(), "Memory Exception");
}

// The buffer is prefilled with '#' so an unterminated write would show. Converting through c_str()
// cuts the result at the first terminator Format wrote.
std::string Formatted(const SException& e, std::size_t length = 512) {
    std::string buffer(length, '#');
    e.Format(buffer.data(), buffer.size());
    return buffer.c_str();
}

// The line reads "'name' occurred [location: line/err: 0xcode (error text)]" and a newline.
// "Problem: 'message'" is added only when a message was given. The code is printed as unsigned
// hex, so -1 shows as 0xffffffff. Codes such as 18 and -1 get "Unknown Error".
TEST(SExceptionFormat, WritesTheLineWithTheErrorText) {
    struct Case {
        int32_t code;
        const char* message;
        const char* expected;
    };
    const std::array<Case, 5> cases{{
        {0, nullptr, "'Memory Exception' occurred [Support\\FastAlloc: 57/err: 0x0 (No Error)]\n"},
        {9, nullptr,
         "'Memory Exception' occurred [Support\\FastAlloc: 57/err: 0x9 (Value is out of range)]\n"},
        {18, nullptr,
         "'Memory Exception' occurred [Support\\FastAlloc: 57/err: 0x12 (Unknown Error)]\n"},
        {2147483647, nullptr,
         "'Memory Exception' occurred [Support\\FastAlloc: 57/err: 0x7fffffff (Generic unknown "
         "Error)]\n"},
        {-1, "x",
         "'Memory Exception' occurred [Support\\FastAlloc: 57/err: 0xffffffff (Unknown "
         "Error)]\nProblem: 'x'"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Formatted(SMemoryException(c.message, "Support\\FastAlloc", 57, c.code)),
                  c.expected);
    }
}

// For every length from 1 to two past the full text, Format may write at most length - 1
// characters plus a terminator. The four guard bytes after it must stay '#'. For example, length 5
// yields the first 4 characters of the full line.
TEST(SExceptionFormat, NeverWritesPastTheBuffer) {
    const SRuntimeError e("a message long enough to be cut", "Support\\DynaArray", 109, 9);
    const std::string full = Formatted(e);
    for (std::size_t length = 1; length <= full.size() + 2; ++length) {
        SCOPED_TRACE(length);
        std::string buffer(length + 4, '#');
        e.Format(buffer.data(), length);
        EXPECT_EQ(std::string(buffer.c_str()), full.substr(0, length - 1));
        EXPECT_EQ(buffer.substr(length), "####");
    }
}

// A zero length must not even write a terminator, so all four bytes stay as they were. A null
// buffer must be accepted.
TEST(SExceptionFormat, EmptyOrMissingBufferIsLeftAlone) {
    const SException e("m", "l", 1, 1);
    char buffer[4] = {'a', 'b', 'c', 'd'};
    e.Format(buffer, 0);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    e.Format(nullptr, 100);
}

// The handler is a plain function pointer with no context, so what it receives is kept in static
// members. SetUp resets these before each test.
class SExceptionReport : public ::testing::Test {
protected:
    static inline std::string shown;
    static inline int calls = 0;
    static void Record(const char* text) {
        shown = text;
        ++calls;
    }
    void SetUp() override {
        shown.clear();
        calls = 0;
        platform::SetMessageBoxHandler(&Record);
    }
    void TearDown() override { platform::SetMessageBoxHandler(nullptr); }
};

// Report must call the handler exactly once with the same text Format produces.
TEST_F(SExceptionReport, ShowsTheFormattedLine) {
    const SRuntimeError e("x", "Support\\DynaArray", 109, 9);
    e.Report();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown, Formatted(e));
}

TEST_F(SExceptionReport, SilentShowsNothing) {
    SRuntimeError e("x", "Support\\DynaArray", 109, 9);
    e.SetSilent(true);
    e.Report();
    EXPECT_EQ(calls, 0);
}

// Clearing the handler inside the test leaves the report nowhere to go, so the recorder must see
// no call.
TEST_F(SExceptionReport, WithoutAHostNothingIsShown) {
    platform::SetMessageBoxHandler(nullptr);
    SRuntimeError("x", "l", 1, 1).Report();
    EXPECT_EQ(calls, 0);
}

} // namespace
