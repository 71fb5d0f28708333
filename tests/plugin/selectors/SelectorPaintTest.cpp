// What the selectors paint: the RGB and Lab block fills, the HSB and HVC
// cursor walks, web-safe snapping where it applies and nowhere else.
#include "SelectorFixture.h"

#include "colour/ColorRecord.h"
#include "colour/HsbToRgb.h"
#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"
#include "selectors/HVC_Selectors.h"
#include "selectors/Make_Selector.h"

#include <array>
#include <set>

namespace {

constexpr int32_t kSide = 256;
constexpr int32_t kSliderWidth = 33;
// Columns 0..15 are the slider's left part, and 16..32 its right part.
constexpr int32_t kLeft = kSliderWidth / 2; // the slider's left part

// True for 0, 51, 102, 153, 204 and 255, the only web-safe bytes in 0..255.
bool IsWebSafe(int32_t v) { return v % 51 == 0; }

class SelectorPaint : public SelectorTest {
protected:
    // Copies the owner's web-only flag onto each new selector, since the tests set it on the
    // owner.
    std::unique_ptr<Color_Selector> Make(int32_t radio) {
        std::unique_ptr<Color_Selector> selector = MakeSelector(radio, owner);
        selector->SetWebOnly(owner.webOnly);
        return selector;
    }
    // Paints both maps with the selector.
    void Paint(Color_Selector& selector) {
        selector.RenderSlider(sliderMap.Map());
        selector.RenderPlane(planeMap.Map());
    }
    RgbColor PlaneAt(int32_t row, int32_t column) const {
        return PackColor(planeMap.At(0, row, column), planeMap.At(1, row, column),
                         planeMap.At(2, row, column));
    }
    RgbColor SliderAt(int32_t row, int32_t column) const {
        return PackColor(sliderMap.At(0, row, column), sliderMap.At(1, row, column),
                         sliderMap.At(2, row, column));
    }

    // Both maps start filled with 0xEE by Test_Map, so any pixel a render skips shows up as a
    // mismatch.
    Test_Map planeMap{kSide, kSide};
    Test_Map sliderMap{kSliderWidth, kSide};
};

// Red is the slider channel, so the slider ramps red from 255 at row 0 down to 0. Its left part
// zeroes green and blue, while the right part keeps 50 and 10. The field holds red at 200, with
// green running down the rows and blue across the columns, e.g. row 55, column 7 is (200, 200, 7).
TEST_F(SelectorPaint, RedSelectorFillsItsPlanesFromTheValues) {
    owner.rgb = {200, 50, 10, 0};
    Paint(*Make(PickerItem::kRedRadio));
    for (int32_t r = 0; r < kSide; ++r) {
        for (int32_t c = 0; c < kSliderWidth; ++c) {
            const bool left = c < kLeft;
            ASSERT_EQ(SliderAt(r, c), PackColor(255 - r, left ? 0 : 50, left ? 0 : 10))
                << r << "," << c;
        }
        for (int32_t c = 0; c < kSide; ++c)
            ASSERT_EQ(PlaneAt(r, c), PackColor(200, 255 - r, c)) << r << "," << c;
    }
}

// Each standard selector with (200, 50, 10): the slider's right part holds
// the two other components, its left part the neutral level; the field has
// the slider component everywhere.
struct StandardCase {
    int32_t radio;
    // The two other channels' bytes (the slider channel's shown as 0).
    RgbColor sliderRight;
    RgbColor sliderLeft;
    int32_t uniformChannel; // the slider channel
};

// The first three radios are RGB, with a black neutral left part. The last three are Lab, whose
// left part holds 127 in the two channels other than the slider's. The RGB and Lab sets are equal,
// so owner.rgb serves as the expected field byte for both.
TEST_F(SelectorPaint, StandardSlidersShowNeutralLeftAndCurrentRight) {
    owner.rgb = {200, 50, 10, 0};
    owner.lab = {200, 50, 10, 0};
    constexpr std::array<StandardCase, 6> cases{{
        {1023, PackColor(0, 50, 10), PackColor(0, 0, 0), 0},
        {1024, PackColor(200, 0, 10), PackColor(0, 0, 0), 1},
        {1025, PackColor(200, 50, 0), PackColor(0, 0, 0), 2},
        {1026, PackColor(0, 50, 10), PackColor(0, 127, 127), 0},
        {1027, PackColor(200, 0, 10), PackColor(127, 0, 127), 1},
        {1028, PackColor(200, 50, 0), PackColor(127, 127, 0), 2},
    }};
    for (const StandardCase& c : cases) {
        SCOPED_TRACE(c.radio);
        Paint(*Make(c.radio));
        for (int32_t r = 0; r < kSide; ++r) {
            for (int32_t ch = 0; ch < 3; ++ch) {
                const int32_t expectedLeft =
                    ch == c.uniformChannel ? 255 - r : ColorByte(c.sliderLeft, ch);
                const int32_t expectedRight =
                    ch == c.uniformChannel ? 255 - r : ColorByte(c.sliderRight, ch);
                ASSERT_EQ(sliderMap.At(ch, r, 0), expectedLeft) << r << " ch " << ch;
                ASSERT_EQ(sliderMap.At(ch, r, kLeft - 1), expectedLeft) << r << " ch " << ch;
                ASSERT_EQ(sliderMap.At(ch, r, kLeft), expectedRight) << r << " ch " << ch;
                ASSERT_EQ(sliderMap.At(ch, r, kSliderWidth - 1), expectedRight)
                    << r << " ch " << ch;
            }
            // The channel says which component the field holds fixed, which one runs down the
            // rows, and which one across the columns. Only every 17th column is sampled.
            const Channel& channel = *ChannelOfRadio(c.radio);
            for (int32_t col = 0; col < kSide; col += 17) {
                ASSERT_EQ(planeMap.At(channel.component, r, col), owner.rgb[channel.component]);
                ASSERT_EQ(planeMap.At(channel.planeYComponent, r, col), 255 - r);
                ASSERT_EQ(planeMap.At(channel.planeXComponent, r, col), col);
            }
        }
    }
}

// The mask drops the ramped blue byte of the right part, so its red and green must stay 200 and
// 50, unsnapped. The left ramp and every field byte, including the fixed blue 10, are snapped. The
// Lab B field at column 7 must then still read 7.
TEST_F(SelectorPaint, WebOnlySnapsRampsAndUniformButNeverTheSplitOrLab) {
    owner.webOnly = true;
    owner.rgb = {200, 50, 10, 0};
    owner.lab = {200, 50, 10, 0};
    Paint(*Make(PickerItem::kBlueRadio));
    std::set<int32_t> blueLevels;
    for (int32_t r = 0; r < kSide; ++r) {
        blueLevels.insert(sliderMap.At(2, r, 0));
        ASSERT_EQ(SliderAt(r, kSliderWidth - 1) & 0xFFFF, PackColor(200, 50, 0))
            << "right part unsnapped";
        for (int32_t c = 0; c < kSide; ++c)
            ASSERT_EQ(PlaneAt(r, c),
                      PackColor(SnapToWebSafe(255 - r), SnapToWebSafe(c), SnapToWebSafe(10)));
    }
    EXPECT_EQ(blueLevels, (std::set<int32_t>{0, 51, 102, 153, 204, 255}));

    Paint(*Make(PickerItem::kLabBRadio));
    for (int32_t r = 0; r < kSide; ++r) ASSERT_EQ(planeMap.At(1, r, 7), 7) << "Lab stays unsnapped";
}

// Every pixel of every HSB field is HsbBytesToRgb of its cursor.
TEST_F(SelectorPaint, HsbFieldsMatchTheConversionEverywhere) {
    constexpr std::array<SelectorValues, 5> values{{
        {0, 0, 0, 0},
        {120, 200, 90, 0},
        {359, 255, 255, 0},
        {45, 1, 254, 0},
        {200, 128, 0, 0},
    }};
    for (const SelectorValues& v : values) {
        owner.hsb = v;
        for (int32_t radio : {1020, 1021, 1022}) {
            SCOPED_TRACE(testing::Message()
                         << radio << " at " << v[0] << "," << v[1] << "," << v[2]);
            const std::unique_ptr<Color_Selector> selector = Make(radio);
            selector->RenderPlane(planeMap.Map());
            const int32_t hb = radio == 1020 ? selector->SliderValue() : -1;
            for (int32_t r = 0; r < kSide; ++r)
                for (int32_t c = 0; c < kSide; ++c) {
                    RgbColor expected;
                    if (radio == 1020) expected = HsbBytesToRgb(hb, c, 255 - r);
                    else if (radio == 1021) expected = HsbBytesToRgb(c, v[1], 255 - r);
                    else expected = HsbBytesToRgb(c, 255 - r, v[2]);
                    ASSERT_EQ(PlaneAt(r, c), expected) << r << "," << c;
                }
        }
    }
}

TEST_F(SelectorPaint, HsbSlidersShowPureAndContextParts) {
    owner.hsb = {120, 200, 90, 0};
    Paint(*Make(PickerItem::kHsbHueRadio));
    for (int32_t r = 0; r < kSide; ++r) {
        ASSERT_EQ(SliderAt(r, 0), HsbBytesToRgb(255 - r, 255, 255)) << "pure hue whatever S and B";
        ASSERT_EQ(SliderAt(r, kLeft), HsbBytesToRgb(255 - r, 200, 90));
    }
    Paint(*Make(PickerItem::kHsbSaturationRadio));
    for (int32_t r = 0; r < kSide; ++r) {
        ASSERT_EQ(SliderAt(r, 0), HsbBytesToRgb(85, 255 - r, 255 - r / 2)) << r;
        ASSERT_EQ(SliderAt(r, kLeft), HsbBytesToRgb(85, 255 - r, 90)) << r;
    }
    EXPECT_EQ(SliderAt(255, 0), PackColor(128, 128, 128)) << "mid grey at the bottom";
    EXPECT_EQ(SliderAt(255, kSliderWidth - 1), PackColor(90, 90, 90));
    Paint(*Make(PickerItem::kHsbBrightnessRadio));
    for (int32_t r = 0; r < kSide; ++r) {
        ASSERT_EQ(SliderAt(r, 0), HsbBytesToRgb(85, 255, 255 - r));
        ASSERT_EQ(SliderAt(r, kLeft), HsbBytesToRgb(85, 200, 255 - r));
    }
}

// Checks every byte of all three channels in both maps, not just the ramps.
TEST_F(SelectorPaint, WebOnlyHsbSnapsEveryPaintedByte) {
    owner.webOnly = true;
    owner.hsb = {200, 150, 220, 0};
    for (int32_t radio : {1020, 1021, 1022}) {
        SCOPED_TRACE(radio);
        Paint(*Make(radio));
        for (int32_t ch = 0; ch < 3; ++ch)
            for (int32_t r = 0; r < kSide; ++r) {
                for (int32_t c = 0; c < kSide; ++c) ASSERT_TRUE(IsWebSafe(planeMap.At(ch, r, c)));
                for (int32_t c = 0; c < kSliderWidth; ++c)
                    ASSERT_TRUE(IsWebSafe(sliderMap.At(ch, r, c)));
            }
    }
}

class HvcPaint : public SelectorPaint {
protected:
    // Each test gets a fresh HVC space, and TearDown releases it.
    void SetUp() override {
        SelectorPaint::SetUp();
        owner.hvcSpace = CreateHvcSpace();
        ASSERT_GE(owner.hvcSpace, 0);
    }
    void TearDown() override {
        ReleaseHvcSpace(owner.hvcSpace);
        SelectorPaint::TearDown();
    }
    // The colour of an HVC triple, or the fallback where the space has none.
    RgbColor Expected(int32_t h, int32_t v, int32_t c, RgbColor fallback) const {
        RgbColor rgb = 0;
        return HvcToRgb(owner.hvcSpace, PackColor(h, v, c), &rgb) ? rgb : fallback;
    }
};

// The hue selector puts value down the rows and chroma across. The value selector puts hue down
// and chroma across. The chroma selector puts hue down and value across. Each field must reach
// outside the space at least once.
TEST_F(HvcPaint, FieldsShowTheSpaceAndMidGreyOutsideIt) {
    constexpr RgbColor kGrey = PackColor(128, 128, 128);
    owner.hvc = {10, 200, 40, 0};
    for (int32_t radio : {1029, 1030, 1031}) {
        SCOPED_TRACE(radio);
        Paint(*Make(radio));
        int32_t greys = 0;
        for (int32_t r = 0; r < kSide; ++r)
            for (int32_t c = 0; c < kSide; ++c) {
                const RgbColor expected = radio == 1029   ? Expected(10, 255 - r, c, kGrey)
                                          : radio == 1030 ? Expected(255 - r, 200, c, kGrey)
                                                          : Expected(255 - r, c, 40, kGrey);
                ASSERT_EQ(PlaneAt(r, c), expected) << r << "," << c;
                greys += PlaneAt(r, c) == kGrey ? 1 : 0;
            }
        EXPECT_GT(greys, 0) << "every field reaches past the space somewhere";
    }
}

// The hue slider's left part is drawn at value 175 and chroma 76, turning white outside the space,
// while its right part uses the owner's 200 and 40, turning grey. On the value and chroma sliders,
// outside the space is white on the left and black on the right. MaxChroma must be positive so
// that some rows are in range; row 0 asks for chroma 255.
TEST_F(HvcPaint, SlidersShowPureLeftAndContextOrOutOfRangeRight) {
    owner.hvc = {10, 200, 40, 0};
    constexpr RgbColor kGrey = PackColor(128, 128, 128), kBlack = 0, kWhite = 0xFFFFFF;
    Paint(*Make(PickerItem::kHvcHueRadio));
    for (int32_t r = 0; r < kSide; ++r) {
        ASSERT_EQ(SliderAt(r, 0), Expected(255 - r, 175, 76, kWhite)) << r;
        ASSERT_EQ(SliderAt(r, kLeft), Expected(255 - r, 200, 40, kGrey)) << r;
    }
    Paint(*Make(PickerItem::kHvcValueRadio));
    for (int32_t r = 0; r < kSide; ++r) {
        ASSERT_EQ(SliderAt(r, 0), Expected(10, 255 - r, 0, kWhite)) << r;
        ASSERT_EQ(SliderAt(r, kLeft), Expected(10, 255 - r, 40, kBlack)) << r;
    }
    Paint(*Make(PickerItem::kHvcChromaRadio));
    const int32_t limit = static_cast<int32_t>(MaxChroma(owner.hvcSpace, 10, 200));
    ASSERT_GT(limit, 0);
    for (int32_t r = 0; r < kSide; ++r) {
        ASSERT_EQ(SliderAt(r, 0), Expected(10, 200, 255 - r, kWhite)) << r;
        ASSERT_EQ(SliderAt(r, kLeft), Expected(10, 200, 255 - r, kBlack)) << r;
    }
    EXPECT_EQ(SliderAt(0, 0), kWhite) << "above the largest chroma: white left";
    EXPECT_EQ(SliderAt(0, kLeft), kBlack) << "and black right";
}

// The out-of-space grey 128 snaps to 153 when web-only is on.
TEST_F(HvcPaint, WebOnlyGreyBecomes153) {
    owner.webOnly = true;
    owner.hvc = {10, 200, 40, 0};
    Paint(*Make(PickerItem::kHvcHueRadio));
    // Row 0 is value 255: only chroma 0 lies in the space.
    EXPECT_EQ(PlaneAt(0, 200), PackColor(153, 153, 153));
    for (int32_t ch = 0; ch < 3; ++ch)
        for (int32_t r = 0; r < kSide; ++r)
            for (int32_t c = 0; c < kSide; ++c) ASSERT_TRUE(IsWebSafe(planeMap.At(ch, r, c)));
}

// After a release, handle 4242 names no space. Every field pixel must then be grey. The slider's
// left part stays black, while its right part uses the selector's own out-of-range colour: grey
// for hue, black for value and chroma.
TEST_F(HvcPaint, WithoutASpaceTheFieldIsGreyAndTheSliderFallsBack) {
    ReleaseHvcSpace(owner.hvcSpace);
    owner.hvcSpace = 4242;
    owner.hvc = {10, 200, 40, 0};
    constexpr std::array<std::pair<int32_t, RgbColor>, 3> cases{{
        {1029, PackColor(128, 128, 128)},
        {1030, 0},
        {1031, 0},
    }};
    for (const auto& [radio, outOfRange] : cases) {
        SCOPED_TRACE(radio);
        Paint(*Make(radio));
        for (int32_t r = 0; r < kSide; ++r) {
            ASSERT_EQ(SliderAt(r, 0), 0u) << "the pure part keeps its cleared black";
            ASSERT_EQ(SliderAt(r, kLeft), outOfRange);
            for (int32_t c = 0; c < kSide; c += 51)
                ASSERT_EQ(PlaneAt(r, c), PackColor(128, 128, 128));
        }
    }
}

// For the value selector, the slider holds V, the field's x is chroma and its y is hue. So row 0
// is hue 255 and row 255 is hue 0, with 0 as the fallback.
TEST_F(HvcPaint, ValueFieldRunsHueDownTheRows) {
    owner.hvc = {10, 200, 40, 0};
    const std::unique_ptr<Color_Selector> selector = Make(PickerItem::kHvcValueRadio);
    EXPECT_EQ(selector->SliderValue(), 200);
    EXPECT_EQ(selector->PlaneX(), 40);
    EXPECT_EQ(selector->PlaneY(), 10);
    selector->RenderPlane(planeMap.Map());
    EXPECT_EQ(PlaneAt(0, 0), Expected(255, 200, 0, 0));
    EXPECT_EQ(PlaneAt(255, 0), Expected(0, 200, 0, 0));
}

// Which component each HVC selector puts on the slider and along the
// field's x and y axes.
struct HvcAxes {
    int32_t radio;
    int32_t slider, x, y;
};
// The indices are into an (H, V, C) triple: slider component, then x component, then y component.
constexpr std::array<HvcAxes, 3> kHvcAxes{{
    {PickerItem::kHvcHueRadio, 0, 2, 1},
    {PickerItem::kHvcValueRadio, 1, 2, 0},
    {PickerItem::kHvcChromaRadio, 2, 1, 0},
}};

// The x byte is c & 0xFF and the y byte is (255 - r) & 0xFF, so column 256 wraps to x 0 and row
// 256 wraps to y 255.
class HvcFieldSweep : public HvcPaint {
protected:
    // Every pixel of a field painted at slider value s against the single
    // conversion of its colour (x byte = column, y byte = 255 - row, both
    // wrapping), mid grey outside the space, snapped when web-only. False,
    // with a failure recorded, at the first pixel that differs.
    bool FieldMatches(const HvcAxes& axes, int32_t s, Test_Map& map, int32_t width, int32_t height,
                      bool webOnly) {
        constexpr RgbColor kGrey = PackColor(128, 128, 128);
        int32_t hvc[3] = {};
        hvc[axes.slider] = s;
        for (int32_t r = 0; r < height; ++r)
            for (int32_t c = 0; c < width; ++c) {
                hvc[axes.x] = c & 0xFF;
                hvc[axes.y] = (255 - r) & 0xFF;
                RgbColor expected = Expected(hvc[0], hvc[1], hvc[2], kGrey);
                if (webOnly)
                    expected = PackColor(WebSafeByte(static_cast<uint8_t>(ColorByte(expected, 0))),
                                         WebSafeByte(static_cast<uint8_t>(ColorByte(expected, 1))),
                                         WebSafeByte(static_cast<uint8_t>(ColorByte(expected, 2))));
                const RgbColor painted =
                    PackColor(map.At(0, r, c), map.At(1, r, c), map.At(2, r, c));
                if (painted != expected) {
                    ADD_FAILURE() << "radio " << axes.radio << " slider " << s << " web-only "
                                  << webOnly << " at (" << r << ", " << c << "): " << std::hex
                                  << painted << " instead of " << expected;
                    // Stops at the first mismatch, so one wrong field records one failure instead
                    // of thousands.
                    return false;
                }
            }
        return true;
    }
};

// The fields convert a row's whole axis at once; each pixel must still be
// what its own conversion gives, at every slider value, with and without
// web-only snapping (every 17th value, where the out-of-range grey is 153).
TEST_F(HvcFieldSweep, EverySliderValuePaintsWhatSingleConversionsGive) {
    for (const HvcAxes& axes : kHvcAxes) {
        const std::unique_ptr<Color_Selector> selector = Make(axes.radio);
        for (int32_t s = 0; s < 256; ++s) {
            // The same selector is reused while the owner's value changes, so the test relies on
            // each render reading the owner's current value.
            owner.hvc[axes.slider] = static_cast<int16_t>(s);
            for (bool webOnly : {false, true}) {
                // Web-only runs only at 0, 17, ..., 255, which is sixteen slider values.
                if (webOnly && s % 17 != 0) continue;
                selector->SetWebOnly(webOnly);
                selector->RenderPlane(planeMap.Map());
                if (!FieldMatches(axes, s, planeMap, kSide, kSide, webOnly)) return;
            }
        }
    }
}

// Maps of other sizes: rows wider than the axis and fields taller than it
// wrap their bytes; narrow ones keep the start of the axis.
TEST_F(HvcFieldSweep, FieldsOfOtherSizesWrapTheirBytes) {
    // 300 x 300 wraps both axes, 100 x 40 keeps only the start of each axis, 1 x 256 is a single
    // column, and 257 x 3 is one column past the axis.
    constexpr std::array<std::pair<int32_t, int32_t>, 4> sizes{{
        {300, 300},
        {100, 40},
        {1, 256},
        {257, 3},
    }};
    for (const auto& [width, height] : sizes) {
        Test_Map map(width, height);
        for (const HvcAxes& axes : kHvcAxes) {
            const std::unique_ptr<Color_Selector> selector = Make(axes.radio);
            for (int32_t s : {0, 77, 200}) {
                owner.hvc[axes.slider] = static_cast<int16_t>(s);
                selector->RenderPlane(map.Map());
                if (!FieldMatches(axes, s, map, width, height, false)) return;
            }
        }
    }
}

// Copies made after the first keep planeMap's buffer address. Each copy spoils one field: an empty
// height, a row stride of 10 against a width of 256, or a plane size of 100. A write through any
// of them would change the shared bytes, and the last check requires pixel (10, 10) to still read
// 0xEE in all four planes after every channel radio paints each map.
TEST_F(SelectorPaint, BrokenMapsAreLeftAlone) {
    owner.rgb = {1, 2, 3, 0};
    owner.hsb = {1, 2, 3, 0};
    std::vector<BrPixelMap> broken;
    BrPixelMap map = planeMap.Map();
    map.baseAddr = nullptr;
    broken.push_back(map);
    map = planeMap.Map();
    map.bounds.bottom = map.bounds.top;
    broken.push_back(map);
    map = planeMap.Map();
    map.rowBytes = 10;
    broken.push_back(map);
    map = planeMap.Map();
    map.planeBytes = 100;
    broken.push_back(map);
    for (int32_t radio = PickerItem::kFirstChannelRadio; radio <= PickerItem::kLastChannelRadio;
         ++radio) {
        const std::unique_ptr<Color_Selector> selector = Make(radio);
        for (BrPixelMap& m : broken) {
            selector->RenderPlane(m);
            selector->RenderSlider(m);
        }
    }
    for (int32_t ch = 0; ch < 4; ++ch) ASSERT_EQ(planeMap.At(ch, 10, 10), 0xEE);
}

} // namespace
