/*
 * Checks the plug-in's built-in bitmaps and eyedropper cursor, both through the generic
 * BrindelFindResource lookup and through resources::FindBitmap and FindCursor: presence, sizes,
 * pixel alpha, the colour count of picture 105, and which colour axis each bar of the six sort
 * icons shows. Pixels are 32-bit values with alpha in the top byte and red, green and blue below
 * it, as the four helpers decode them. kBitmaps drives the per-bitmap loops.
 */
#include "resources/Bitmaps.h"

#include "resources/ResourceLookup.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct BitmapCase {
    int32_t id;
    int32_t width, height;
    bool opaque; // pictures fill their whole rectangle; icons keep a clear ground
};

// Ids run from 100 to 112 with 101 absent, and the first test expects null for 101 and for 99 and
// 113 just outside the range.
const BitmapCase kBitmaps[] = {
    {100, 104, 55, true},  {102, 13, 13, false}, {103, 13, 13, false}, {104, 13, 13, false},
    {105, 350, 218, true}, {106, 16, 16, false}, {107, 16, 16, false}, {108, 16, 16, false},
    {109, 16, 16, false},  {110, 16, 16, false}, {111, 16, 16, false}, {112, 25, 25, false},
};

uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }
int Red(uint32_t pixel) { return pixel >> 16 & 0xFF; }
int Green(uint32_t pixel) { return pixel >> 8 & 0xFF; }
int Blue(uint32_t pixel) { return pixel & 0xFF; }

TEST(Bitmaps, HaveTheirSizesAndArePaintedOnce) {
    for (const BitmapCase& c : kBitmaps) {
        SCOPED_TRACE(c.id);
        uint32_t size = 0;
        const auto* bitmap =
            static_cast<const BrBitmap*>(BrindelFindResource(BR_RESOURCE_BITMAP, c.id, &size));
        ASSERT_NE(bitmap, nullptr);
        // The generic lookup reports the size of the BrBitmap struct, not of its pixel data, and
        // FindBitmap must return the very same pointer.
        EXPECT_EQ(size, sizeof(BrBitmap));
        EXPECT_EQ(bitmap->width, c.width);
        EXPECT_EQ(bitmap->height, c.height);
        ASSERT_NE(bitmap->pixels, nullptr);
        EXPECT_EQ(resources::FindBitmap(c.id), bitmap);
    }
    for (int32_t id : {0, 99, 101, 113, 16100, -100}) EXPECT_EQ(resources::FindBitmap(id), nullptr);
}

// Solid pixels only (the pictures are 24-bit); icons show something on a
// clear ground, pictures cover every pixel.
TEST(Bitmaps, AreSolidPicturesOrIconsOnAClearGround) {
    for (const BitmapCase& c : kBitmaps) {
        SCOPED_TRACE(c.id);
        const BrBitmap* bitmap = resources::FindBitmap(c.id);
        ASSERT_NE(bitmap, nullptr);
        int solid = 0;
        for (int32_t i = 0; i < c.width * c.height; ++i) {
            const uint32_t alpha = Alpha(bitmap->pixels[i]);
            // Only fully clear or fully solid pixels are allowed; the ASSERT stops at the first
            // partial alpha instead of reporting every pixel.
            ASSERT_TRUE(alpha == 0 || alpha == 0xFF) << "pixel " << i;
            solid += alpha == 0xFF;
        }
        if (c.opaque) {
            EXPECT_EQ(solid, c.width * c.height);
        } else {
            EXPECT_EQ(Alpha(bitmap->pixels[0]), 0u) << "top-left corner";
            // More than a third solid rules out a blank icon; a 13 x 13 icon, for example, needs
            // at least 57 of its 169 pixels.
            EXPECT_GT(solid, c.width * c.height / 3);
        }
    }
}

TEST(Bitmaps, AboutPictureKeepsTo256Colours) {
    const BrBitmap* picture = resources::FindBitmap(105);
    ASSERT_NE(picture, nullptr);
    // Counts distinct 32-bit values with alpha included; 350 * 218 is the picture's size from
    // kBitmaps.
    std::set<uint32_t> colours(picture->pixels, picture->pixels + 350 * 218);
    EXPECT_LE(colours.size(), 256u);
    EXPECT_GT(colours.size(), 64u) << "a picture, not a flat field";
}

// Reads one bar of a sort icon back as the axis it shows: a grey ramp is
// value, grey to red is chroma, a spectrum is hue.
char AxisOfBar(const BrBitmap& icon, int bar) {
    // Bars are five rows apart starting at row 1, and each is sampled on its third row, so rows 3,
    // 8 and 13; columns 1, 14 and 7 are its start, end and middle.
    const int y = 1 + bar * 5 + 2;
    const uint32_t first = icon.pixels[y * icon.width + 1];
    const uint32_t last = icon.pixels[y * icon.width + 14];
    const uint32_t middle = icon.pixels[y * icon.width + 7];
    const auto grey = [](uint32_t p) { return Red(p) == Green(p) && Green(p) == Blue(p); };
    // Order matters: a dark-to-light grey ramp is tried first, a grey-to-red bar then fails that
    // test because its last pixel is not grey, and hue needs red at the start and green in the
    // middle. Any other bar gives '?', which cannot match a name.
    if (grey(first) && grey(last) && Red(first) < 40 && Red(last) > 215) return 'V';
    if (grey(first) && Red(last) > 200 && Green(last) < 60 && Blue(last) < 60) return 'C';
    if (Red(first) > 200 && Green(first) < 60 && Green(middle) > 200 && Red(middle) < 100)
        return 'H';
    return '?';
}

// Icon 106 + n shows, top to bottom, the axes named by string 16300 + n.
TEST(Bitmaps, SortIconsShowTheirOrdersAxesTopToBottom) {
    for (int order = 0; order < 6; ++order) {
        SCOPED_TRACE(order);
        const BrStringList* name = resources::FindStringList(16300 + order);
        ASSERT_NE(name, nullptr);
        const BrBitmap* icon = resources::FindBitmap(106 + order);
        ASSERT_NE(icon, nullptr);
        std::string shown;
        for (int bar = 0; bar < 3; ++bar) shown += AxisOfBar(*icon, bar);
        // The string's first entry must read as the same three letters, top bar first.
        EXPECT_EQ(shown, name->strings[0]);
    }
}

TEST(EyedropperCursor, Is32By32WithItsTipAtTheHotSpot) {
    uint32_t size = 0;
    const auto* cursor =
        static_cast<const BrCursor*>(BrindelFindResource(BR_RESOURCE_CURSOR, 16100, &size));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(size, sizeof(BrCursor));
    EXPECT_EQ(cursor->image.width, 32);
    EXPECT_EQ(cursor->image.height, 32);
    EXPECT_EQ(cursor->hotX, 2);
    EXPECT_EQ(cursor->hotY, 15);
    const uint32_t* pixels = cursor->image.pixels;
    ASSERT_NE(pixels, nullptr);
    // Index 15 * 32 + 2 = 482 is row 15, column 2, the hot spot; indices 480 and 481 to its left
    // must be clear.
    EXPECT_EQ(Alpha(pixels[15 * 32 + 2]), 0xFFu) << "the hot spot is drawn";
    for (int x = 0; x < 2; ++x) EXPECT_EQ(Alpha(pixels[15 * 32 + x]), 0u) << "nothing left of it";
    EXPECT_EQ(Alpha(pixels[0]), 0u);
    EXPECT_EQ(Alpha(pixels[32 * 32 - 1]), 0u);
    EXPECT_EQ(resources::FindCursor(16101), nullptr);
}

} // namespace
