/*
 * Tests the engine's renderPixelMap, which turns a pixel map and a source rectangle given in map
 * coordinates into a packed RGB image with width, height and a pixel vector. PlanarMap lays three
 * planes over a buffer the test owns, with bounds starting at an offset, so each check also proves
 * that the rectangle is moved by the bounds origin before the buffer is read. The tests cover an
 * exact copy of RGB bytes, Lab rendering that agrees with the colour services' convert to within
 * one level, and identical output from planar and interleaved layouts of the same bytes. They also
 * cover an empty rectangle, and bad maps or arguments that must be refused with the output image
 * cleared.
 */
#include "engine_fixture.h"

#include <cstdlib>
#include <vector>

namespace {

// A planar map over a buffer the test owns: bounds at an offset so that
// source rectangles are in map coordinates, not buffer positions.
struct PlanarMap {
    // The buffer has room for four planes of width*height bytes, but set writes only the first
    // three. For a 5x4 map at the default origin, bounds come out as {10, 20, 14, 25}: the order
    // is top, left, bottom, right, and bottom and right are exclusive.
    PlanarMap(int32_t mode, int32_t width, int32_t height, int32_t top = 10, int32_t left = 20)
        : bytes(static_cast<std::size_t>(width) * height * 4) {
        // Clears every field that is not assigned below, so those fields read as zero.
        std::memset(&map, 0, sizeof map);
        map.version = 1;
        map.bounds = {top, left, top + height, left + width};
        map.imageMode = mode;
        map.rowBytes = width;
        map.colBytes = 1;
        map.planeBytes = width * height;
        map.baseAddr = bytes.data();
    }
    // Row and col are buffer positions counted from zero, not map coordinates. For a 5x4 map,
    // plane 2, row 1, col 2 lands at 2*20 + 1*5 + 2 = 47.
    void set(int32_t row, int32_t col, std::array<uint8_t, 3> values) {
        for (int p = 0; p < 3; ++p)
            bytes[p * map.planeBytes + row * map.rowBytes + col] = values[p];
    }
    std::vector<uint8_t> bytes;
    BrPixelMap map;
};

// Forces alpha to 0xFF and ignores the fourth element, so each of the first three values must
// already be in 0..255.
uint32_t packed(const std::array<int16_t, 4>& rgb) {
    return 0xFF000000u | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]);
}

// Takes the largest absolute difference over all four bytes, alpha included.
int worstChannel(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16, 24})
        worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return worst;
}

class Display : public EngineTest {};

TEST_F(Display, RgbMapSourceRectangleIsCopiedExactly) {
    PlanarMap m(BR_IMAGE_MODE_RGB, 5, 4);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x)
            m.set(y, x, {uint8_t(y * 50 + x), uint8_t(200 - x), uint8_t(x * y)});
    const BrRect rect{11, 22, 13, 25}; // rows 1..2, columns 2..4
    brhost::RgbImage image;
    ASSERT_EQ(engine->renderPixelMap(&m.map, &rect, &image), BR_NO_ERR);
    // Width is right minus left (25 - 22) and height is bottom minus top (13 - 11).
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x) {
            // Image pixel (y, x) comes from buffer row y+1 and column x+2, because the rectangle's
            // top-left (11, 22) minus the bounds origin (10, 20) is (1, 2). For example, y=0, x=0
            // reads row 1, col 2, which gives 52, 198, 2 and packs to 0xFF34C602.
            const int32_t row = y + 1, col = x + 2;
            EXPECT_EQ(image.pixels[y * 3 + x],
                      packed({int16_t(row * 50 + col), int16_t(200 - col), int16_t(col * row), 0}))
                << y << "," << x;
        }
}

// The display path evaluates the sRGB profile directly; it must agree with
// the colour services' LittleCMS transform on the same Lab bytes within a
// level, out of gamut as well as in.
TEST_F(Display, LabMapMatchesTheColourServices) {
    PlanarMap m(BR_IMAGE_MODE_LAB, 64, 64);
    // A fixed seed makes the a and b bytes the same on every run with the same C library.
    std::srand(7);
    // The L byte y*4 + x%4 sweeps 0 to 255 down the rows; at y=63, x=3 it reaches 255.
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x)
            m.set(y, x,
                  {uint8_t(y * 4 + x % 4), uint8_t(std::rand() % 256), uint8_t(std::rand() % 256)});
    m.set(0, 0, {255, 128, 128});
    m.set(0, 1, {0, 128, 128});
    const BrRect rect = m.map.bounds;
    brhost::RgbImage image;
    ASSERT_EQ(engine->renderPixelMap(&m.map, &rect, &image), BR_NO_ERR);
    ASSERT_EQ(image.pixels.size(), 64u * 64u);
    EXPECT_EQ(image.pixels[0], 0xFFFFFFFFu);
    EXPECT_EQ(image.pixels[1], 0xFF000000u);
    int worst = 0;
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * 64 + x;
            // The planes sit 4096 bytes apart because planeBytes is 64*64.
            const std::array<int16_t, 4> lab{m.bytes[i], m.bytes[i + 4096], m.bytes[i + 8192], 0};
            // convert in the fixture also expects the call to succeed and gamutValid to be 1.
            const BrColourServicesInfo rgb = convert(BR_SPACE_LAB, BR_SPACE_RGB, lab);
            worst = std::max(worst, worstChannel(image.pixels[i], packed(components(rgb))));
        }
    EXPECT_LE(worst, 1);
}

TEST_F(Display, InterleavedLabLayoutGivesTheSameImage) {
    // With the bounds at the origin, rectangle coordinates and buffer positions are the same.
    PlanarMap planar(BR_IMAGE_MODE_LAB, 8, 3, 0, 0);
    // Three bytes per pixel, L then a then b.
    std::vector<uint8_t> chunky(8 * 3 * 3);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const std::array<uint8_t, 3> lab{uint8_t(30 * y + x), uint8_t(100 + 9 * x),
                                             uint8_t(60 + 20 * y)};
            planar.set(y, x, lab);
            for (int p = 0; p < 3; ++p) chunky[(y * 8 + x) * 3 + p] = lab[p];
        }
    // The copy keeps the mode and bounds, so only the addressing differs between the two maps.
    BrPixelMap interleaved = planar.map;
    interleaved.baseAddr = chunky.data();
    // colBytes 3 steps one pixel, rowBytes 24 (8 pixels times 3) steps one row, and planeBytes 1
    // moves from L to a to b inside one pixel.
    interleaved.colBytes = 3;
    interleaved.rowBytes = 24;
    interleaved.planeBytes = 1;
    // Rows 1 to 2 and columns 2 to 6, which gives a 5x2 image from each layout.
    const BrRect rect{1, 2, 3, 7};
    brhost::RgbImage a, b;
    ASSERT_EQ(engine->renderPixelMap(&planar.map, &rect, &a), BR_NO_ERR);
    ASSERT_EQ(engine->renderPixelMap(&interleaved, &rect, &b), BR_NO_ERR);
    EXPECT_EQ(a.pixels, b.pixels);
}

TEST_F(Display, EmptyRectangleGivesAnEmptyImage) {
    PlanarMap m(BR_IMAGE_MODE_LAB, 4, 4);
    // Top equals bottom, so the height is 0 while the width 24 - 21 = 3 is still reported. The
    // call succeeds.
    const BrRect rect{12, 21, 12, 24};
    brhost::RgbImage image;
    EXPECT_EQ(engine->renderPixelMap(&m.map, &rect, &image), BR_NO_ERR);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 0);
    EXPECT_TRUE(image.pixels.empty());
}

TEST_F(Display, BadMapsAreRefused) {
    struct Case {
        const char* what;
        void (*spoil)(BrPixelMap&, BrRect&);
    };
    // Each case spoils a fresh valid 4x4 RGB map whose bounds are {10, 20, 14, 24}, or spoils the
    // rectangle that covers those bounds. For example, left 19 falls one column before bounds.left
    // 20, and bottom 15 goes one row past 14.
    const std::array<Case, 13> cases{{
        {"null buffer", [](BrPixelMap& m, BrRect&) { m.baseAddr = nullptr; }},
        {"unknown mode", [](BrPixelMap& m, BrRect&) { m.imageMode = 4; }},
        {"CMYK mode", [](BrPixelMap& m, BrRect&) { m.imageMode = 2; }},
        {"negative width", [](BrPixelMap& m, BrRect&) { m.bounds.right = m.bounds.left - 1; }},
        {"negative height", [](BrPixelMap& m, BrRect&) { m.bounds.bottom = m.bounds.top - 1; }},
        {"negative row bytes", [](BrPixelMap& m, BrRect&) { m.rowBytes = -4; }},
        {"zero column bytes", [](BrPixelMap& m, BrRect&) { m.colBytes = 0; }},
        {"negative plane bytes", [](BrPixelMap& m, BrRect&) { m.planeBytes = -16; }},
        {"rectangle left of bounds", [](BrPixelMap&, BrRect& r) { r.left = 19; }},
        {"rectangle below bounds", [](BrPixelMap&, BrRect& r) { r.bottom = 15; }},
        {"rectangle inverted", [](BrPixelMap&, BrRect& r) { r.right = r.left - 1; }},
        {"rectangle far away",
         [](BrPixelMap&, BrRect& r) {
             // The width and height of this rectangle, INT32_MAX - INT32_MIN, do not fit in 32
             // bits.
             r = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
         }},
        {"huge bounds",
         [](BrPixelMap& m, BrRect& r) {
             // Bounds and rectangle agree here, but the strides and buffer still describe only 4x4
             // pixels, and the call must still be refused.
             m.bounds = r = {0, 0, 1 << 20, 1 << 20};
         }},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlanarMap m(BR_IMAGE_MODE_RGB, 4, 4);
        BrRect rect = m.map.bounds;
        c.spoil(m.map, rect);
        brhost::RgbImage image;
        // The output is filled in advance so that the checks below show a refusal resets it
        // instead of leaving it as it was.
        image.width = 9;
        image.pixels.assign(3, 1);
        EXPECT_EQ(engine->renderPixelMap(&m.map, &rect, &image), BR_ERR_BAD_PARAMETER);
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_EQ(image.width, 0);
    }
    PlanarMap m(BR_IMAGE_MODE_RGB, 4, 4);
    brhost::RgbImage image;
    // A null map, null rectangle or null output image is each refused on its own.
    EXPECT_EQ(engine->renderPixelMap(nullptr, &m.map.bounds, &image), BR_ERR_BAD_PARAMETER);
    EXPECT_EQ(engine->renderPixelMap(&m.map, nullptr, &image), BR_ERR_BAD_PARAMETER);
    EXPECT_EQ(engine->renderPixelMap(&m.map, &m.map.bounds, nullptr), BR_ERR_BAD_PARAMETER);
}

} // namespace
