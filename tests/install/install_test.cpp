// The install as the README gives it: cmake --install into a prefix puts
// the programs, the modules, the sample books and the man page there, and
// the installed programs run from it without the build tree: the host shows
// its picker (a screenshot), brindel converts, lists the books and draws.
#include "child_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace brtest {
namespace {

namespace fs = std::filesystem;

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/brindel-install-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        prefix_ = name;
        const ChildRun install = ChildProcess(BRINDEL_CMAKE, {"--install", BRINDEL_BUILD_DIR,
                                                              "--prefix", prefix_.string()})
                                     .finish(120000);
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(prefix_, ec);
    }
    ChildRun Run(const std::string& program, const std::vector<std::string>& args) const {
        // Settings go to the scratch prefix, never to the user's.
        return ChildProcess((prefix_ / "bin" / program).string(), args,
                            {{"XDG_CONFIG_HOME", (prefix_ / "config").string()},
                             {"QT_QPA_PLATFORM", "offscreen"}})
            .finish(120000);
    }
    static std::string Head(const fs::path& file, std::size_t n) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes(n, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(n));
        return bytes.substr(0, static_cast<std::size_t>(in.gcount()));
    }

    fs::path prefix_;
};

TEST_F(InstallTest, PutsEverythingUnderThePrefix) {
    for (const char* file : {"bin/brindel-host", "bin/brindel", "lib/brindel/Brindel.so",
                             "lib/brindel/brindel-pictures.so",
                             "share/brindel/Presets/Color Books/Brindel-CSS-Colors.acb",
                             "share/brindel/Presets/Color Books/Brindel-Process-Tints.acb",
                             "share/man/man1/brindel.1"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(fs::is_regular_file(prefix_ / file));
    }
}

TEST_F(InstallTest, TheInstalledProgramsRunFromThePrefix) {
    const ChildRun convert = Run("brindel", {"convert", "#FF8000", "--to", "lab"});
    EXPECT_EQ(convert.exitCode, 0) << convert.err;
    EXPECT_EQ(convert.out, "lab(67.8,45.5,74.8)\n");

    const ChildRun books = Run("brindel", {"books"});
    EXPECT_EQ(books.exitCode, 0) << books.err;
    EXPECT_NE(books.out.find("CSS Named Colors"), std::string::npos) << books.out;
    EXPECT_NE(books.out.find((prefix_ / "share/brindel/Presets/Color Books").string()),
              std::string::npos)
        << books.out;

    const fs::path sheet = prefix_ / "sheet.png";
    const ChildRun draw =
        Run("brindel", {"palette", "--base", "#A0522D", "--depth", "0", "-o", sheet.string()});
    EXPECT_EQ(draw.exitCode, 0) << draw.err;
    EXPECT_EQ(Head(sheet, 8), "\x89PNG\r\n\x1a\n");

    // A screenshot, then the window is cancelled: exit code 1, as Cancel.
    const fs::path shot = prefix_ / "picker.png";
    const ChildRun pick =
        Run("brindel-host", {"pick", "--offscreen", "--screenshot", shot.string()});
    EXPECT_EQ(pick.exitCode, 1) << pick.err;
    EXPECT_EQ(Head(shot, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_GT(fs::file_size(shot), 10000u) << "the picker window, not an empty picture";
}

} // namespace
} // namespace brtest
