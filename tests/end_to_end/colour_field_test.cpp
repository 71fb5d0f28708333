// The colour field and slider in the real host: choose a channel, drag in
// the field and on the slider, press OK, and get the colour the marker and
// knob stand for; the pictures they show, read back from a grab.
#include "plugin_run_fixture.h"
#include "script_steps.h"

#include "colour/ByteScales.h"
#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"
#include "host/HostColourCodec.h"
#include "resources/PickerItems.h"
#include "selectors/ChannelTable.h"

#include <QColor>
#include <QImage>

#include <array>
#include <string>

namespace brtest {
namespace {

using ColourField = PluginRunTest;
using namespace PickerItem;
using namespace steps;

struct DragCase {
    int32_t radio;
    QPoint field;    // where the field drag ends, item pixels
    int32_t sliderY; // where the slider drag ends
};

// The three bytes the marker and knob stand for, in the channel's model
// (HSB hue as a byte).
std::array<int32_t, 3> BytesOf(const DragCase& c) {
    const Channel& channel = *ChannelOfRadio(c.radio);
    std::array<int32_t, 3> bytes{};
    bytes[channel.component] = 255 - (c.sliderY - 3);
    bytes[channel.planeXComponent] = c.field.x() - 3;
    bytes[channel.planeYComponent] = 255 - (c.field.y() - 3);
    return bytes;
}

TEST_F(ColourField, DraggingInEachChannelPicksTheColourOfMarkerAndKnob) {
    constexpr std::array<DragCase, 12> cases{{
        {kHsbHueRadio, {103, 53}, 10},
        {kHsbSaturationRadio, {103, 53}, 10},
        {kHsbBrightnessRadio, {103, 53}, 10},
        {kRedRadio, {103, 53}, 10},
        {kGreenRadio, {103, 53}, 10},
        {kBlueRadio, {103, 53}, 10},
        {kLabLRadio, {103, 53}, 10},
        {kLabARadio, {103, 53}, 10},
        {kLabBRadio, {103, 53}, 10},
        {kHvcHueRadio, {33, 98}, 10},
        {kHvcValueRadio, {33, 180}, 98},
        {kHvcChromaRadio, {163, 180}, 228},
    }};
    const int32_t hvcSpace = CreateHvcSpace();
    ASSERT_GE(hvcSpace, 0);
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.radio);
        const std::string script = Wait("Brindel") + Click(c.radio) +
                                   Drag(kColorField, 130, 130, c.field.x(), c.field.y(), 5) +
                                   Drag(kChannelSlider, 20, 200, 20, c.sliderY, 5) + Click(kOk);
        const HostRun run = Run("pick", {"--rgb", "200,50,10", "--json"}, script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.JsonText("outcome"), "ok") << run.out;

        const Channel& channel = *ChannelOfRadio(c.radio);
        const std::array<int32_t, 3> bytes = BytesOf(c);
        int16_t record[4] = {static_cast<int16_t>(bytes[0]), static_cast<int16_t>(bytes[1]),
                             static_cast<int16_t>(bytes[2]), 0};
        int16_t space = static_cast<int16_t>(channel.space);
        const char* spaceName = space == kHSBSpace ? "hsb" : space == kLabSpace ? "lab" : "rgb";
        if (space == kHSBSpace) record[0] = static_cast<int16_t>(ByteToDegrees(bytes[0]));
        if (space == kHVCSpace) {
            // An HVC colour goes back in the incoming space.
            RgbColor rgb = 0;
            ASSERT_TRUE(HvcToRgb(hvcSpace, PackColor(bytes[0], bytes[1], bytes[2]), &rgb))
                << "the case should stay inside the model";
            for (int i = 0; i < 3; ++i) record[i] = static_cast<int16_t>(ColorByte(rgb, i));
            space = kRGBSpace;
        }
        uint16_t expected[4] = {};
        host::EncodeHostColour(space, record, expected);
        EXPECT_EQ(run.JsonText("space"), spaceName);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(run.JsonArrayItem("host", i), expected[i]) << "component " << i << "\n"
                                                                 << run.out;
        EXPECT_FALSE(run.ErrContains("leak")) << run.err;
    }
    ReleaseHvcSpace(hvcSpace);
}

// Runs the picker on a colour, chooses a channel, grabs the window and
// answers the grab and the field's and slider's places in it.
struct Grab {
    QImage image;
    QRect field, slider;
};

class ColourFieldPixels : public PluginRunTest {
protected:
    Grab Take(const std::vector<std::string>& colour, int32_t radio) {
        const std::string file = (folder_ / "grab.png").string();
        std::vector<std::string> args = colour;
        const HostRun run = Run("pick", args,
                                Wait("Brindel") + Click(radio) + Print(kColorField) +
                                    Print(kChannelSlider) + Screenshot(file) + Click(kOk));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        Grab grab{QImage(QString::fromStdString(file)), ItemBounds(run, kColorField),
                  ItemBounds(run, kChannelSlider)};
        EXPECT_FALSE(grab.image.isNull());
        EXPECT_FALSE(grab.field.isEmpty()) << run.out;
        return grab;
    }
    // The field's bitmap pixel (row, column) in the grab.
    static QColor FieldPixel(const Grab& g, int row, int column) {
        return g.image.pixelColor(g.field.x() + 3 + column, g.field.y() + 3 + row);
    }
    static QColor SliderPixel(const Grab& g, int row, int column) {
        return g.image.pixelColor(g.slider.x() + 6 + column, g.slider.y() + 3 + row);
    }
};

TEST_F(ColourFieldPixels, RedFieldShowsRedEverywhereGreenDownAndBlueAcross) {
    const Grab g = Take({"--rgb", "200,50,10"}, kRedRadio);
    for (int row = 0; row < 256; row += 15)
        for (int column = 0; column < 256; column += 15) {
            // The marker ring is drawn over the field at (10, 205).
            if (std::abs(row - 205) < 6 && std::abs(column - 10) < 6) continue;
            ASSERT_EQ(FieldPixel(g, row, column), QColor(200, 255 - row, column))
                << row << "," << column;
        }
    // The slider: red ramps down, green and blue 0 left and current right.
    for (int row = 0; row < 250; row += 15) {
        ASSERT_EQ(SliderPixel(g, row, 2), QColor(255 - row, 0, 0)) << row;
        ASSERT_EQ(SliderPixel(g, row, 30), QColor(255 - row, 50, 10)) << row;
    }
}

TEST_F(ColourFieldPixels, LabFieldIsShownAsColours) {
    // L selector: a runs down, b across, at the current lightness.
    // (a and b +10 keep the marker away from the pixels read.)
    const Grab g = Take({"--lab", "60,10,10"}, kLabLRadio);
    // a +127, b -128: a strong purple, where the raw bytes would read green.
    const QColor purple = FieldPixel(g, 0, 0);
    EXPECT_GT(purple.red(), purple.green() + 60);
    EXPECT_GT(purple.blue(), purple.green() + 60);
    // a and b 0 (bytes 128): a neutral grey.
    const QColor grey = FieldPixel(g, 127, 128);
    EXPECT_LE(std::abs(grey.red() - grey.green()), 6);
    EXPECT_LE(std::abs(grey.blue() - grey.green()), 6);
    EXPECT_NE(grey, QColor(153, 128, 128)) << "not the raw L, a, b bytes";
}

TEST_F(ColourFieldPixels, HvcFieldIsGreyWhereTheModelHasNoColour) {
    // HVC hue field: value down, chroma across; high chroma lies outside.
    const Grab g = Take({"--rgb", "200,50,10"}, kHvcHueRadio);
    EXPECT_EQ(FieldPixel(g, 128, 250), QColor(128, 128, 128));
    EXPECT_EQ(FieldPixel(g, 0, 128), QColor(128, 128, 128)) << "value 255 holds only the grey";
    const QColor grey0 = FieldPixel(g, 128, 0);
    EXPECT_EQ(grey0.red(), grey0.green()) << "chroma 0 is the neutral";
    const QColor coloured = FieldPixel(g, 128, 20);
    EXPECT_NE(coloured.red(), coloured.blue()) << "inside the model a colour";
}

// Every pixel of each HVC field, as the host shows it, is the model's colour
// of its HVC triple (mid grey where the model has none).
TEST_F(ColourFieldPixels, HvcFieldsShowTheModelsColourAtEveryPixel) {
    const int32_t hvcSpace = CreateHvcSpace();
    ASSERT_GE(hvcSpace, 0);
    HvcColor current = 0;
    RgbToHvc(hvcSpace, PackColor(200, 50, 10), &current);
    for (int32_t radio : {kHvcHueRadio, kHvcValueRadio, kHvcChromaRadio}) {
        SCOPED_TRACE(radio);
        const Grab g = Take({"--rgb", "200,50,10"}, radio);
        const Channel& channel = *ChannelOfRadio(radio);
        const int32_t markerColumn = ColorByte(current, channel.planeXComponent);
        const int32_t markerRow = 255 - ColorByte(current, channel.planeYComponent);
        int32_t hvc[3] = {ColorByte(current, 0), ColorByte(current, 1), ColorByte(current, 2)};
        for (int row = 0; row < 256; ++row)
            for (int column = 0; column < 256; ++column) {
                // The marker ring is drawn over the field.
                if (std::abs(row - markerRow) < 7 && std::abs(column - markerColumn) < 7) continue;
                hvc[channel.planeXComponent] = column;
                hvc[channel.planeYComponent] = 255 - row;
                RgbColor rgb = 0;
                if (!HvcToRgb(hvcSpace, PackColor(hvc[0], hvc[1], hvc[2]), &rgb))
                    rgb = PackColor(128, 128, 128);
                const QColor expected(ColorByte(rgb, 0), ColorByte(rgb, 1), ColorByte(rgb, 2));
                ASSERT_EQ(FieldPixel(g, row, column), expected) << row << "," << column;
            }
    }
    ReleaseHvcSpace(hvcSpace);
}

} // namespace
} // namespace brtest
