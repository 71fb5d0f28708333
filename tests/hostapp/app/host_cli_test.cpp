// brindel-host's command line: help, argument errors, refused modules and
// exit codes, with the test picker standing in for the plug-in.
#include "host_cli_fixture.h"

#include <array>

namespace brtest {
namespace {

// Both the top-level help and the pick help must exit 0 and name every command, option and the
// exit-code section.
TEST_F(HostCliTest, HelpDocumentsCommandsOptionsAndExitCodes) {
    for (const auto& args : {std::vector<std::string>{"--help"}, {"pick", "--help"}}) {
        HostRun run = host(args);
        EXPECT_EQ(run.exitCode, 0);
        // clang-format off
        for (const char* part :
             {"pick", "about", "--rgb", "--hsb", "--cmyk", "--lab", "--hex", "--json", "--format",
              "--plugin", "--elements", "--fail-alloc", "--fail-display-pixels", "--cmyk-profile",
              "--install-folder", "--image", "--offscreen", "--script", "--screenshot",
              "Exit codes"})
            // clang-format on
            EXPECT_TRUE(contains(run.out, part)) << part;
    }
}

// The steps of a script are listed from the table the script reader uses.
TEST_F(HostCliTest, StepsListsEveryScriptStepWithItsArguments) {
    // Each usage string is anchored by its newline and indentation, so it must appear at the start
    // of a listed line.
    HostRun run = host({"steps"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* usage :
         {"\n  click ID [X Y] ", "\n  key NAME [ID] ", "Shift+",
          "\n  drag-window X1 Y1 X2 Y2 [N]\n", "\n  move-screen X Y ", "\n  end ID "})
        EXPECT_TRUE(contains(run.out, usage)) << usage;
    EXPECT_TRUE(contains(host({"--help"}).out, "steps")) << "listed as a command";
}

// An argument error exits with 2, prints nothing on stdout and prints one line on stderr. The
// cases cover: too few components, 256, non-numbers, an empty component, a missing value, a
// 5-digit hex, a non-hex digit, hue 361, CMYK with three values, L 101, two colour options, a zero
// count and a non-numeric version.
TEST_F(HostCliTest, BadArgumentsExitWithUsageErrorAndOneLine) {
    const std::array<std::vector<std::string>, 13> cases = {{
        {"pick", "--rgb", "1,2"},
        {"pick", "--rgb", "256,0,0"},
        {"pick", "--rgb", "a,b,c"},
        {"pick", "--rgb", "1,,3"},
        {"pick", "--rgb"},
        {"pick", "--hex", "12345"},
        {"pick", "--hex", "#12345G"},
        {"pick", "--hsb", "361,0,0"},
        {"pick", "--cmyk", "1,2,3"},
        {"pick", "--lab", "101,0,0"},
        {"pick", "--rgb", "1,2,3", "--hex", "000000"},
        {"pick", "--fail-alloc", "0"},
        {"pick", "--host-version", "nine"},
    }};
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        HostRun run = host(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty());
        expectOneLineMessage(run.err);
    }
}

// A module the host cannot use exits with 3, and the message gives the reason: wrong kind, no
// entry point, no lookup, or a file that cannot be loaded.
TEST_F(HostCliTest, ModulesThatAreNotPickersAreRefusedClearly) {
    struct Case {
        const char* module;
        const char* says;
    };
    const std::array<Case, 4> cases = {{
        {TEST_WRONG_KIND_MODULE, "its kind is '8BFM', not a colour picker ('8BCM')"},
        {TEST_NO_ENTRY_MODULE, "its entry point PluginMain is missing"},
        {TEST_NO_LOOKUP_MODULE, "exports no resource lookup"},
        {"/no/such/module.so", "cannot use the plug-in /no/such/module.so"},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        HostRun run = host({"pick", "--plugin", c.module});
        EXPECT_EQ(run.exitCode, 3);
        expectOneLineMessage(run.err);
        EXPECT_TRUE(contains(run.err, c.says)) << run.err;
    }
}

// All three display variables are blanked and config lookups point at the test folder. The host
// must exit 3 and name both ways of running without a display.
TEST_F(HostCliTest, WithoutADisplayPickSaysSoAndPointsToOffscreen) {
    HostRun run =
        runHost({"pick", "--plugin", TEST_PICKER_MODULE}, {{"DISPLAY", ""},
                                                           {"WAYLAND_DISPLAY", ""},
                                                           {"QT_QPA_PLATFORM", ""},
                                                           {"XDG_CONFIG_HOME", folder_.string()}});
    EXPECT_EQ(run.exitCode, 3);
    expectOneLineMessage(run.err);
    EXPECT_TRUE(contains(run.err, "--offscreen")) << run.err;
    EXPECT_TRUE(contains(run.err, "--script")) << run.err;
}

// A display that is named but not there (a stale DISPLAY) is the same
// situation: one line, no abort.
TEST_F(HostCliTest, AnUnreachableDisplaySaysSoInOneLine) {
    HostRun run =
        runHost({"pick", "--plugin", TEST_PICKER_MODULE}, {{"DISPLAY", ":4711"},
                                                           {"WAYLAND_DISPLAY", ""},
                                                           {"QT_QPA_PLATFORM", ""},
                                                           {"XDG_CONFIG_HOME", folder_.string()}});
    EXPECT_EQ(run.exitCode, 3);
    expectOneLineMessage(run.err);
    EXPECT_TRUE(contains(run.err, "cannot open the display")) << run.err;
    EXPECT_TRUE(contains(run.err, "--offscreen")) << run.err;
}

// Combining these options is an argument error (exit 2), not a start-up failure.
TEST_F(HostCliTest, OffscreenWithoutScriptIsRefused) {
    HostRun run = pick({"--offscreen"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(contains(run.err, "--offscreen needs --script")) << run.err;
}

// A bad profile stops the run at start-up with exit 3, naming both the path and the option.
TEST_F(HostCliTest, AMissingCmykProfileStopsTheHostAtStartUp) {
    HostRun run = pick({"--cmyk-profile", "/no/such/profile.icc"});
    EXPECT_EQ(run.exitCode, 3);
    expectOneLineMessage(run.err);
    EXPECT_TRUE(contains(run.err, "/no/such/profile.icc")) << run.err;
    EXPECT_TRUE(contains(run.err, "--cmyk-profile")) << run.err;
}

// The file has a .png name but holds text, so loading it fails and the host exits with 3.
TEST_F(HostCliTest, AnUnreadableImageStopsTheHost) {
    std::ofstream(folder_ / "not-an-image.png") << "text";
    HostRun run = pick({"--image", (folder_ / "not-an-image.png").string()});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(contains(run.err, "cannot show the image")) << run.err;
}

// The test picker complements RGB, so #204060 (32,64,96) comes back as 223,191,159. Lab and HSB
// come back unchanged. Each line gives the space, the components and an uppercase hex.
TEST_F(HostCliTest, PickPrintsTheReturnedColourInItsSpaceAndHex) {
    struct Case {
        std::vector<std::string> colour;
        const char* line;
    };
    const std::array<Case, 4> cases = {{
        {{"--rgb", "255,0,0"}, "rgb 0,255,255 #00FFFF\n"},
        {{"--hex", "#204060"}, "rgb 223,191,159 #DFBF9F\n"},
        {{"--lab", "100,0,0"}, "lab 100,0,0 #FFFFFF\n"},
        {{"--hsb", "0,0,0"}, "hsb 0,0,0 #000000\n"},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        HostRun run = pick(c.colour);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.line);
    }
}

// 0,128,255 complements to 255,127,0. The host field is the 16-bit form, component * 257: 127 *
// 257 = 32639.
TEST_F(HostCliTest, JsonCarriesOutcomeResultAndRawComponents) {
    HostRun run = pick({"--rgb", "0,128,255", "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\"outcome\":\"ok\",\"result\":0,\"space\":\"rgb\",\"components\":[255,127,0],"
              "\"host\":[65535,32639,0,0],\"hex\":\"#FF7F00\"}\n");
}

// Scripts written for other colour choosers read their output forms; the
// test picker hands RGB back complemented and other spaces unchanged.
TEST_F(HostCliTest, FormatPrintsTheFormsOtherColourChoosersPrint) {
    // Hex output here is lower case, unlike the plain line. For HSB 120,50,80, whiteness is (1 -
    // 0.5) * 0.8 = 40% and blackness is 1 - 0.8 = 20%, giving hwb(120 40% 20%).
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    const std::array<Case, 8> cases = {{
        {{"--rgb", "0,128,255", "--format", "hex"}, "#ff7f00\n"},
        {{"--rgb", "0,128,255", "--format", "rgb"}, "rgb(255,127,0)\n"},
        {{"--rgb", "0,128,255", "--format", "css"}, "rgb(255 127 0)\n"},
        {{"--lab", "50,20,-30", "--format", "css"}, "lab(50% 20 -30)\n"},
        {{"--hsb", "120,50,80", "--format", "css"}, "hwb(120 40% 20%)\n"},
        {{"--cmyk", "10,20,30,40", "--format", "css"}, "device-cmyk(10% 20% 30% 40%)\n"},
        {{"--lab", "100,0,0", "--format", "hex"}, "#ffffff\n"},
        {{"--rgb", "0,128,255", "--format=json"},
         "{\"outcome\":\"ok\",\"result\":0,\"space\":\"rgb\",\"components\":[255,127,0],"
         "\"host\":[65535,32639,0,0],\"hex\":\"#FF7F00\"}\n"},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        HostRun run = pick(c.args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
    // An unknown format, a format combined with --json, and a missing value are each argument
    // errors.
    for (const auto& args : {std::vector<std::string>{"--format", "xml"},
                             {"--format", "hex", "--json"},
                             {"--format"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        HostRun run = pick(args);
        EXPECT_EQ(run.exitCode, 2);
        expectOneLineMessage(run.err);
    }
}

// The environment variable makes the picker return -50. The host exits with 4, names the code on
// stderr, and the JSON carries only the outcome and the result.
TEST_F(HostCliTest, ANonZeroResultExitsWithItsCodeOnStderr) {
    HostRun run = pick({"--json"}, {{"BRINDEL_TEST_PICKER", "fail"}});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(contains(run.err, "result code -50 (bad parameter)")) << run.err;
    EXPECT_EQ(run.out, "{\"outcome\":\"failed\",\"result\":-50}\n");
}

// The plug-in checks the host's module name and version: the host must
// present the editor the options ask for.
TEST_F(HostCliTest, EmulatedEditorAndVersionReachThePlugin) {
    // The plug-in refuses a full editor below 8.0 and Elements below 4.0. A refusal exits with 4
    // and reports -30900. The defaults pass in both modes.
    struct Case {
        std::vector<std::string> options;
        int exitCode;
    };
    const std::array<Case, 6> cases = {{
        {{}, 0},
        {{"--host-version", "8.0"}, 0},
        {{"--host-version", "7.0.1"}, 4},
        {{"--elements"}, 0},
        {{"--elements", "--host-version", "3"}, 4},
        {{"--elements", "--host-version", "4.0.0"}, 0},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        HostRun run = pick(c.options);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.exitCode == 4) {
            EXPECT_TRUE(contains(run.err, "-30900")) << run.err;
        }
    }
}

// The about selector prints only its result code.
TEST_F(HostCliTest, AboutRunsTheAboutSelector) {
    HostRun run = host({"about", "--plugin", TEST_PICKER_MODULE, "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "{\"result\":0}\n");
}

// The answer gains a trailing slash ("/opt/editor" becomes "install=/opt/editor/"). Without the
// option, it ends in host-install/.
TEST_F(HostCliTest, InstallFolderIsWhatTheRegistryLookupAnswers) {
    HostRun run = pick({"--install-folder", "/opt/editor"});
    EXPECT_TRUE(contains(run.err, "install=/opt/editor/\n")) << run.err;
    run = pick({});
    EXPECT_TRUE(contains(run.err, "host-install/\n")) << run.err;
}

} // namespace
} // namespace brtest
