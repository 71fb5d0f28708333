// Damage a person can cause around the real plug-in in the real host: the
// settings file broken between two runs, a display-pixels routine that
// fails, pointer gestures that end far outside every item and key strokes
// nothing expects. Each run ends as documented, without a crash, a leaked
// block or lost settings.
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "resources/PickerItems.h"

#include <QImage>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace brtest {
namespace {

namespace fs = std::filesystem;

std::string Id(int32_t item) { return std::to_string(item); }

class BadInputHost : public PluginRunTest {
protected:
    // The entries of the settings folder set aside as unreadable.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry :
             fs::directory_iterator(settingsFile().parent_path()))
            if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }
    void ExpectCleanEnd(const HostRun& run) {
        EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
        EXPECT_EQ(run.JsonText("outcome"), "ok") << run.out;
        EXPECT_FALSE(run.ErrContains("leak:")) << run.err;
    }
};

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The settings file of an earlier run broken in each way a full disk, a
// crash of another program or a mistaken command can break it: the picker
// opens with its defaults, the damaged file (or folder) is kept aside
// untouched, and the settings of this run are stored and read back.
TEST_F(BadInputHost, DamagedSettingsFileMeansDefaultsAndIsKeptAside) {
    struct Damage {
        const char* name;
        std::function<void(const fs::path&)> apply;
    };
    const auto cutTo = [](std::function<std::size_t(std::size_t)> length) {
        return [length](const fs::path& file) {
            std::string bytes = Bytes(file);
            bytes.resize(length(bytes.size()));
            WriteBytes(file, bytes);
        };
    };
    const std::array<Damage, 6> damages{{
        {"cut to nothing", cutTo([](std::size_t) { return 0; })},
        {"cut after the first bytes", cutTo([](std::size_t) { return 5; })},
        {"cut in half", cutTo([](std::size_t n) { return n / 2; })},
        {"cut one byte short", cutTo([](std::size_t n) { return n - 1; })},
        {"zero-filled",
         [](const fs::path& file) { WriteBytes(file, std::string(Bytes(file).size(), '\0')); }},
        {"replaced by a folder",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
             WriteBytes(file / "kept.txt", "someone's file");
         }},
    }};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(settingsFile().parent_path());
        // An earlier run chose the red channel.
        HostRun run = Run("pick", {"--json"},
                          "wait Brindel\nclick " + Id(PickerItem::kRedRadio) + "\n" +
                              steps::Click(PickerItem::kOk));
        ExpectCleanEnd(run);
        ASSERT_TRUE(fs::is_regular_file(settingsFile()));
        damage.apply(settingsFile());
        const bool folder = fs::is_directory(settingsFile());
        const std::string damaged = folder ? "" : Bytes(settingsFile());

        run = Run("pick", {"--rgb", "10,20,30", "--json"},
                  "wait Brindel\nexpect " + Id(PickerItem::kHsbHueRadio) + " value 1\nexpect " +
                      Id(PickerItem::kRedRadio) + " value 0\nclick " + Id(PickerItem::kGreenRadio) +
                      "\n" + steps::Click(PickerItem::kOk));
        ExpectCleanEnd(run);
        EXPECT_EQ(run.JsonText("hex"), "#0A141E") << run.out;
        EXPECT_TRUE(run.ErrContains("could not be read")) << run.err;
        const std::vector<fs::path> aside = SetAside();
        ASSERT_EQ(aside.size(), 1u);
        if (folder) {
            EXPECT_EQ(Bytes(aside[0] / "kept.txt"), "someone's file");
        } else {
            EXPECT_EQ(Bytes(aside[0]), damaged);
        }

        run = Run("pick", {"--json"},
                  "wait Brindel\nexpect " + Id(PickerItem::kGreenRadio) + " value 1\n" +
                      steps::Click(PickerItem::kOk));
        ExpectCleanEnd(run);
        EXPECT_FALSE(run.ErrContains("warning")) << run.err;
    }
}

// A host whose display-pixels routine fails draws no images in the colour
// field and slider; the plug-in does not look at the answer, so everything
// else works as with a good routine: the same gestures pick the same colour.
TEST_F(BadInputHost, FailingDisplayPixelsRoutineChangesOnlyThePictures) {
    const std::string gestures = "wait Brindel\nclick " + Id(PickerItem::kBlueRadio) + "\ndrag " +
                                 Id(PickerItem::kColorField) + " 130 130 60 200 3\ndrag " +
                                 Id(PickerItem::kChannelSlider) + " 20 200 20 90 3\nscreenshot ";
    const fs::path drawn = folder_ / "drawn.png";
    const fs::path failed = folder_ / "failed.png";
    const HostRun good = Run("pick", {"--rgb", "200,50,10", "--json"},
                             gestures + drawn.string() + "\nprint " + Id(PickerItem::kColorField) +
                                 "\n" + steps::Click(PickerItem::kOk));
    const HostRun bad = Run("pick", {"--rgb", "200,50,10", "--json", "--fail-display-pixels"},
                            gestures + failed.string() + "\n" + steps::Click(PickerItem::kOk));
    ExpectCleanEnd(good);
    ExpectCleanEnd(bad);
    EXPECT_EQ(bad.JsonText("hex"), good.JsonText("hex"));
    EXPECT_NE(good.JsonText("hex"), "#C8320A") << "the gestures picked a colour";

    // Inside the field's frame the good run shows the blue-channel plane, a
    // different colour at every corner; the failing run shows none of it.
    const QImage withImage(QString::fromStdString(drawn.string()));
    const QImage without(QString::fromStdString(failed.string()));
    ASSERT_FALSE(withImage.isNull());
    ASSERT_EQ(without.size(), withImage.size());
    const QRect field = ItemBounds(good, PickerItem::kColorField);
    ASSERT_FALSE(field.isEmpty()) << good.out;
    const std::array<QPoint, 4> corners{{{field.left() + 5, field.top() + 5},
                                         {field.right() - 5, field.top() + 5},
                                         {field.left() + 5, field.bottom() - 5},
                                         {field.right() - 5, field.bottom() - 5}}};
    std::set<QRgb> drawnCorners, failedCorners;
    for (const QPoint& corner : corners) {
        drawnCorners.insert(withImage.pixel(corner));
        failedCorners.insert(without.pixel(corner));
    }
    EXPECT_EQ(drawnCorners.size(), 4u);
    EXPECT_EQ(failedCorners.size(), 1u);
}

// Pointer gestures that end far outside the window (a person drags on past
// the screen's edge) pin the value to the edge they left by; key strokes on
// items that take no keys (or not those keys) change nothing. Each row is
// one run.
TEST_F(BadInputHost, FarOutsideGesturesAndStrayKeysEndAtTheEdges) {
    const std::string far = "100000";
    const std::string nearFar = "-100000";
    struct Case {
        const char* name;
        std::string steps;
        const char* hex; // what OK answers for --rgb 200,50,10
    };
    const std::string field = Id(PickerItem::kColorField);
    const std::array<Case, 4> cases{{
        {"field to far top-left: no saturation, full brightness",
         "drag " + field + " 130 130 " + nearFar + " " + nearFar + " 3\n", "#FFFFFF"},
        {"field to far bottom-right: full saturation, no brightness",
         "drag " + field + " 130 130 " + far + " " + far + " 3\n", "#000000"},
        {"red slider far down, field far up and right",
         "click " + Id(PickerItem::kRedRadio) + "\ndrag " + Id(PickerItem::kChannelSlider) +
             " 20 100 20 " + far + " 3\ndrag " + field + " 130 130 " + far + " " + nearFar + " 3\n",
         "#00FFFF"},
        {"clicks far outside and keys on items that take none",
         "click " + Id(PickerItem::kQuickSwatches) + " " + far + " " + nearFar + "\nclick " +
             Id(PickerItem::kLogo) + " " + nearFar + " " + far + "\nkey x " + field +
             "\nkey Left " + Id(PickerItem::kChannelSlider) + "\nkey Delete " +
             Id(PickerItem::kQuickSwatches) + "\nkey x " + Id(PickerItem::kSelectedColor) +
             "\nkey Tab\nkey Backspace\n",
         "#C8320A"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = Run("pick", {"--rgb", "200,50,10", "--json"},
                                "wait Brindel\n" + c.steps + steps::Click(PickerItem::kOk));
        ExpectCleanEnd(run);
        EXPECT_EQ(run.JsonText("hex"), c.hex) << run.out;
    }
}

} // namespace
} // namespace brtest
