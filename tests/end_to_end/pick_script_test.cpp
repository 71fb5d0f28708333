// The real plug-in in the host, driven headless by scripts: the exit code
// follows the item that ended the outermost modal run, and the eyedropper
// takes its colour from the document window.
#include "host_fixture.h"
#include "script_steps.h"

#include "resources/PickerItems.h"

namespace brtest {
namespace {

const std::string kOkScript = steps::Wait("Brindel") + steps::Click(PickerItem::kOk);
const std::string kCancelScript = steps::Wait("Brindel") + steps::Click(PickerItem::kCancel);

class ScriptedPickTest : public HostTest {
protected:
    HostRun pickWith(const std::string& steps, std::vector<std::string> args) {
        args.insert(args.begin(), {"pick", "--plugin", BRINDEL_MODULE_PATH, "--offscreen",
                                   "--script", writeFile("steps.txt", steps)});
        return host(args);
    }
};

TEST_F(ScriptedPickTest, OkPrintsTheColourAndExitsZero) {
    HostRun run = pickWith(kOkScript, {"--rgb", "200,100,50"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "rgb 200,100,50 #C86432\n");
}

// Scripts written for kdialog or zenity get the forms they parse.
TEST_F(ScriptedPickTest, FormatPrintsTheChosenColourForOtherScripts) {
    HostRun run = pickWith(kOkScript, {"--rgb", "200,100,50", "--format", "hex"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "#c86432\n");
    run = pickWith(kOkScript, {"--rgb", "200,100,50", "--format", "rgb"});
    EXPECT_EQ(run.out, "rgb(200,100,50)\n");
    run = pickWith(kCancelScript, {"--rgb", "200,100,50", "--format", "hex"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
}

TEST_F(ScriptedPickTest, EscapeCancelsWithExitOneAndNoColourPrinted) {
    HostRun run = pickWith("wait Brindel\nkey Escape\n", {"--lab", "50,20,-30"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "");
    run = pickWith(kCancelScript, {"--lab", "50,20,-30", "--json"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(run.out.starts_with("{\"outcome\":\"cancelled\",\"result\":0,\"space\":\"lab\""))
        << run.out;
}

// The built-in picture ends in a strip of eight greys; 300 pixels in lies the
// seventh, 6 * 255 / 7 = 218. The document window sits clear of the picker.
TEST_F(ScriptedPickTest, EyedropperTakesTheColourFromTheDocumentWindow) {
    HostRun run = pickWith(steps::Wait("Brindel") + steps::PressWindow(300, 300) +
                               steps::ReleaseWindow(300, 300) + steps::Click(PickerItem::kOk),
                           {"--rgb", "10,20,30"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "rgb 218,218,218 #DADADA\n");
}

TEST_F(ScriptedPickTest, EyedropperReadsAnImageGivenOnTheCommandLine) {
    const auto image = folder_ / "solid.ppm";
    {
        std::ofstream out(image, std::ios::binary);
        out << "P6\n200 200\n255\n";
        for (int i = 0; i < 200 * 200; ++i) out << char(12) << char(34) << char(56);
    }
    HostRun run = pickWith(steps::Wait("Brindel") + steps::PressWindow(150, 150) +
                               steps::ReleaseWindow(150, 150) + steps::Click(PickerItem::kOk),
                           {"--image", image.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "rgb 12,34,56 #0C2238\n");
}

TEST_F(ScriptedPickTest, AFailedScriptIsAHostErrorNamingTheLine) {
    HostRun run = pickWith("wait Brindel\nclick 987654\n", {});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(contains(run.err, "brindel-host: script: line 2: no item 987654")) << run.err;
    run = pickWith("jump 3\n", {});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(contains(run.err, "line 1")) << run.err;
}

// The plug-in refuses an editor too old for it before any window opens: its
// result code is what the host reports, not the script left unrun.
TEST_F(ScriptedPickTest, APluginThatRefusesTheHostExitsWithItsResultCode) {
    for (const auto& version : {std::vector<std::string>{"--host-version", "7.9"},
                                {"--elements", "--host-version", "3"}}) {
        HostRun run = pickWith(kOkScript, version);
        EXPECT_EQ(run.exitCode, 4);
        expectOneLineMessage(run.err);
        EXPECT_TRUE(contains(run.err, "-30900 (host not supported)")) << run.err;
    }
}

// Every allocation-failure point of a pick in turn, until the pick gets
// through: each refusal ends in -108 or in the plug-in's own alert, and
// nothing the plug-in took is left behind.
TEST_F(ScriptedPickTest, EachRefusedAllocationOfTheRealPluginFailsCleanly) {
    int n = 1;
    for (; n <= 200; ++n) {
        SCOPED_TRACE(n);
        HostRun run = pickWith(kOkScript, {"--fail-alloc", std::to_string(n), "--report-leaks"});
        EXPECT_FALSE(contains(run.err, "leak:")) << run.err;
        if (run.exitCode == 0) break;
        const bool refused = run.exitCode == 4 && contains(run.err, "-108 (out of memory)");
        const bool alerted =
            run.exitCode == 3 && contains(run.out, "alert: An unknown error has occured");
        EXPECT_TRUE(refused || alerted) << run.exitCode << "\n" << run.out << run.err;
    }
    EXPECT_LE(n, 200) << "the pick never got through";
}

TEST_F(ScriptedPickTest, ScreenshotSavesThePickerAndCancels) {
    const auto png = folder_ / "picker.png";
    HostRun run = host(
        {"pick", "--plugin", BRINDEL_MODULE_PATH, "--offscreen", "--screenshot", png.string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    std::ifstream in(png, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(ScriptedPickTest, AboutBoxEndsWithOk) {
    HostRun run = host({"about", "--plugin", BRINDEL_MODULE_PATH, "--offscreen", "--script",
                        writeFile("about.txt", "end 1\n")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

} // namespace
} // namespace brtest
