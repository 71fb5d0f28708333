/*
 * Tests ColourEngine::open. The default CMYK profile opens and reports its path. Each unusable
 * file returns null, with an error that names both the path and the reason. A null error pointer
 * is allowed. TempFile writes the given bytes to a uniquely named file in gtest's temporary folder
 * and removes it on destruction, so the tests can make empty, garbage and truncated profiles.
 */
#include "hostapp/colour/colour_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A file in the test's temporary folder, removed afterwards.
class TempFile {
public:
    // The process id and a counter keep names apart, both between files in one run and between
    // processes running at once.
    explicit TempFile(const std::string& bytes)
        : fPath(::testing::TempDir() + "brindel_profile_" + std::to_string(::getpid()) + "_" +
                std::to_string(sCounter++) + ".icc") {
        // The temporary stream is flushed and closed at the end of this statement, before any test
        // opens the file.
        std::ofstream(fPath, std::ios::binary) << bytes;
    }
    ~TempFile() { std::remove(fPath.c_str()); }
    const std::string& path() const { return fPath; }

private:
    static inline int sCounter = 0;
    std::string fPath;
};

TEST(ColourEngineOpen, TheDefaultProfileOpens) {
    std::string error;
    const auto engine = brhost::ColourEngine::open(brhost::kDefaultCmykProfile, &error);
    ASSERT_NE(engine, nullptr) << error;
    EXPECT_EQ(engine->cmykProfilePath(), brhost::kDefaultCmykProfile);
}

TEST(ColourEngineOpen, UnusableProfilesFailNamingThePath) {
    const TempFile empty("");
    const TempFile garbage(std::string(4096, 'x'));
    // A real ICC header cut short after 200 bytes.
    std::string header;
    {
        // Copies the first 200 bytes of the default profile, which is a genuine header with the
        // rest of the profile missing.
        std::ifstream in(brhost::kDefaultCmykProfile, std::ios::binary);
        header.resize(200);
        in.read(header.data(), 200);
    }
    const TempFile truncated(header);
    struct Case {
        std::string path;
        const char* says;
    };
    // The temporary folder itself stands for a path that exists but cannot be read as a file. The
    // system sRGB profile stands for a valid ICC profile that is not CMYK.
    const std::array<Case, 6> cases{{
        {"/nonexistent/brindel/none.icc", "No such file"},
        {::testing::TempDir(), "cannot read"},
        {empty.path(), "cannot read"},
        {garbage.path(), "not a valid ICC profile"},
        {truncated.path(), "not a valid ICC profile"},
        {"/usr/share/color/icc/ghostscript/srgb.icc", "not a CMYK profile"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(brhost::ColourEngine::open(c.path, &error), nullptr);
        // The message must contain both the path and the expected phrase.
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // Without an error string the call must still fail cleanly, returning null.
    EXPECT_EQ(brhost::ColourEngine::open("/nonexistent", nullptr), nullptr);
}

} // namespace
