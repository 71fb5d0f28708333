// Seeded random user sessions against the real host: a few short seeds,
// every seed a past session failed on, the generator's reach over both
// windows, and the checks themselves.
#include "host_fixture.h"
#include "session_generator.h"
#include "session_items.h"
#include "session_runner.h"
#include "shown_colour_check.h"

#include "resources/PickerItems.h"

#include <array>
#include <regex>
#include <set>

namespace brtest::sessions {
namespace {

struct SessionCase {
    uint64_t seed;
    int picks;
    int maxActions;
    const char* what; // what it covers, or the fault it once found
};

void PrintTo(const SessionCase& c, std::ostream* out) {
    *out << "seed " << c.seed << ": " << c.what;
}

class RandomSessions : public HostTest, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(RandomSessions, EveryPickEndsCleanlyAndTheSettingsReadBack) {
    const SessionCase& c = GetParam();
    GeneratorOptions generator;
    generator.picks = c.picks;
    generator.maxActions = c.maxActions;
    generator.saveFolder = (folder_ / "session").string();
    const SessionPlan plan = GenerateSession(c.seed, generator);
    RunOptions run;
    run.modulePath = BRINDEL_MODULE_PATH;
    run.folder = folder_ / "session";
    const SessionResult result = RunSession(plan, run);
    EXPECT_TRUE(result.faults.empty()) << result.Report(plan);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ShortSeeds, RandomSessions, ::testing::Values(
    SessionCase{1, 2, 30, "short session"},
    SessionCase{2, 2, 30, "short session"},
    SessionCase{3, 2, 30, "short session"},
    SessionCase{4, 3, 20, "short session"}));
// clang-format on

std::string AllScripts(uint64_t first, uint64_t count) {
    std::string all;
    GeneratorOptions options;
    for (uint64_t seed = first; seed < first + count; ++seed)
        for (const PickPlan& pick : GenerateSession(seed, options).picks) all += pick.script;
    return all;
}

TEST(SessionGenerator, TheSameSeedGivesTheSameSessionAndAnotherSeedAnother) {
    GeneratorOptions options;
    const SessionPlan a = GenerateSession(77, options), b = GenerateSession(77, options);
    ASSERT_EQ(a.picks.size(), b.picks.size());
    for (std::size_t i = 0; i < a.picks.size(); ++i) {
        EXPECT_EQ(a.picks[i].script, b.picks[i].script);
        EXPECT_EQ(a.picks[i].args, b.picks[i].args);
    }
    EXPECT_NE(GenerateSession(78, options).picks[0].script, a.picks[0].script);
}

// Over a few hundred seeds every item of both windows is acted on, with
// every kind of step, and every pick ends with OK or Cancel.
TEST(SessionGenerator, SessionsReachEveryItemWithEveryKindOfStep) {
    const std::string all = AllScripts(1, 300);
    std::set<std::string> acted;
    const std::regex onItem("(?:^|\\n)(?:click|drag|press|type|choose) (\\d+)|\\nkey \\S+ (\\d+)");
    for (auto it = std::sregex_iterator(all.begin(), all.end(), onItem);
         it != std::sregex_iterator(); ++it)
        acted.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    for (Window window : {Window::Picker, Window::Libraries})
        for (const SessionItem& item : SessionItems(window)) {
            SCOPED_TRACE(item.id);
            EXPECT_TRUE(acted.count(std::to_string(item.id)));
        }
    // Every line is one a script file holds: no control characters but tabs.
    for (char c : all) {
        ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n')
            << "character " << int(c);
    }
    for (const char* step :
         {"\nclick ", "\ndrag ", "\npress ", "\nrelease ", "\ntype ", "\nkey ", "\nchoose ",
          "\ncommit\n", "\nadvance ", "\npress-window ", "\ndrag-window ", "\nsave cancel\n",
          ".aco\n", "\nwait Libraries\n", "\nkey Return\n", "\nkey Escape\n"}) {
        SCOPED_TRACE(step);
        EXPECT_NE(all.find(step), std::string::npos);
    }
}

// The checks catch what they are there for: a pick that got every one of
// these wrong must not pass.
TEST(SessionChecks, EachBrokenInvariantIsReported) {
    PickPlan cancelled;
    cancelled.sourceSpace = "rgb";
    cancelled.cancelComponents = std::vector<long>{257, 514, 771};
    PickPlan ok = cancelled;
    ok.endsWithOk = true;
    const std::string good =
        "{\"outcome\":\"cancelled\",\"result\":0,\"space\":\"rgb\",\"components\":[1,2,3],"
        "\"host\":[257,514,771,0],\"hex\":\"#010203\"}\n";
    struct Case {
        const char* name;
        const PickPlan* plan;
        int exitCode;
        std::string out, err;
        const char* fault; // part of the fault expected; null: none
    };
    // One checkpoint: red shows 0 while the hexadecimal field names 10.
    const auto shownLine = [](int id, const std::string& text) {
        return "item " + std::to_string(id) + " text=\"" + text +
               "\" value=0 visible=1 enabled=1 bounds=0,0,10,10\n";
    };
    PickPlan checked = ok;
    checked.checkpoints = 1;
    checked.checksReturned = true;
    const std::string hidden =
        shownLine(PickerItem::kRedField, "0") + shownLine(PickerItem::kGreenField, "20") +
        shownLine(PickerItem::kBlueField, "30") + shownLine(PickerItem::kHexField, "0A141E");
    const std::string okJson =
        "{\"outcome\":\"ok\",\"result\":0,\"space\":\"rgb\",\"components\":[0,20,30],"
        "\"host\":[0,5140,7710,0],\"hex\":\"#00141E\"}\n";
    const std::array<Case, 12> cases{{
        {"fields and the hexadecimal field disagreeing", &checked, 0, hidden + okJson, "",
         "the RGB fields \"0\" \"20\" \"30\" show 0,20,30, the hexadecimal field 0A141E"},
        {"OK returning another colour than shown", &checked, 0, hidden + okJson, "",
         "OK returned #00141E (rgb) while the window showed 0A141E"},
        {"a clean cancel", &cancelled, 1, good, "", nullptr},
        {"a web page opened", &cancelled, 1, good,
         "brindel-host: open in the browser: https://example.com/\n", nullptr},
        {"a crash", &cancelled, 128 + 11, "", "", "signal 11"},
        {"a hang", &cancelled, -1, "", "", "hung"},
        {"a leak", &cancelled, 1, good, "brindel-host: leak: 1 block(s), 8 bytes\n", "leak"},
        {"a sanitizer report", &cancelled, 1, good, "==12==ERROR: AddressSanitizer: x\n",
         "AddressSanitizer"},
        {"the plug-in's own error alert", &cancelled, 1,
         "alert: An unknown error has occured\n" + good, "", "unknown error"},
        {"Cancel that changed the colour", &cancelled, 1,
         "{\"outcome\":\"cancelled\",\"result\":0,\"space\":\"rgb\",\"components\":[1,2,4],"
         "\"host\":[257,514,1028,0],\"hex\":\"#010204\"}\n",
         "", "changed the incoming"},
        {"a component out of its range", &ok, 0,
         "{\"outcome\":\"ok\",\"result\":0,\"space\":\"lab\",\"components\":[101,0,0],"
         "\"host\":[0,0,0,0],\"hex\":\"#FFFFFF\"}\n",
         "", "outside"},
        {"OK that came back as Cancel", &ok, 1, good, "", "exit code 1 after OK"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickRecord record;
        record.exitCode = c.exitCode;
        record.out = c.out;
        record.err = c.err;
        const std::vector<std::string> faults = CheckPick(*c.plan, record);
        if (c.fault == nullptr) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        bool found = false;
        for (const std::string& f : faults) found = found || f.find(c.fault) != std::string::npos;
        EXPECT_TRUE(found) << (faults.empty() ? "no fault" : faults.front());
    }
}

// Rounded fields stand for every stored colour that shows as them: a
// vivid green the window holds as HVC bytes 103/185/158 (3FDE3B) shows
// 145/73/62, which read back as byte 186 of value would be 30DF3A. Numbers
// of another colour still fail.
TEST(SessionChecks, HvcFieldsDescribeTheColourWithinTheirRounding) {
    struct Case {
        const char* hue;
        const char* value;
        const char* chroma;
        const char* hex;
        bool fault;
    };
    // clang-format off
    const Case cases[] = {
        {"145", "73", "62", "3FDE3B", false},
        {"145", "73", "62", "00FF00", false}, // the model's nearest to pure green
        {"145", "73", "50", "3FDE3B", true},
        {"150", "73", "55", "3FDE3B", true},
        {"145", "65", "50", "3FDE3B", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hue) + "/" + c.value + "/" + c.chroma + " " + c.hex);
        Checkpoint shown;
        shown[PickerItem::kHvcHueField] = {c.hue, true};
        shown[PickerItem::kHvcValueField] = {c.value, true};
        shown[PickerItem::kHvcChromaField] = {c.chroma, true};
        shown[PickerItem::kHexField] = {c.hex, true};
        bool hvcFault = false;
        for (const std::string& f : CheckCheckpoint(shown))
            hvcFault = hvcFault || f.rfind("the HVC fields \"", 0) == 0;
        EXPECT_EQ(hvcFault, c.fault);
    }
}

} // namespace
} // namespace brtest::sessions
