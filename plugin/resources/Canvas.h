// A small drawing surface over a caller's pixel array (0xAARRGGBB, rows top
// to bottom), enough to paint the module's bitmaps in code: rectangles,
// discs, pixel art and lettering in the pixel font.
#ifndef BRINDEL_RESOURCES_CANVAS_H
#define BRINDEL_RESOURCES_CANVAS_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace resources {

constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return 0xFF000000u | (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
}

// Fully transparent; the colour part is a light dialog grey, so a host that
// ignores alpha still draws a quiet background.
inline constexpr uint32_t kClear = 0x00ECECECu;
inline constexpr uint32_t kBlack = Rgb(0, 0, 0);
inline constexpr uint32_t kWhite = Rgb(255, 255, 255);

// Fully saturated, full-brightness colour of a hue in degrees.
uint32_t HueColour(double degrees);

// a + (b - a) * t per channel, t in 0..1.
uint32_t Mix(uint32_t a, uint32_t b, double t);

// One symbol of a pixel-art table and the colour it stands for.
struct Ink {
    char symbol;
    uint32_t colour;
};

// Whether every row of a pixel-art table has the width (for static_assert).
constexpr bool IsRectangular(std::span<const std::string_view> rows, size_t width) {
    for (std::string_view row : rows)
        if (row.size() != width) return false;
    return true;
}

class Canvas {
public:
    Canvas(uint32_t* pixels, int width, int height)
        : pixels_(pixels), width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Points outside the canvas are ignored.
    void Set(int x, int y, uint32_t colour);
    uint32_t Get(int x, int y) const;
    void Fill(uint32_t colour);
    void FillRect(int x, int y, int width, int height, uint32_t colour);
    void FrameRect(int x, int y, int width, int height, uint32_t colour);
    // Pixels whose centre lies within radius of (cx, cy).
    void FillDisc(double cx, double cy, double radius, uint32_t colour);
    // Paints the table with its top-left at (x, y); symbols without ink
    // leave the pixel as it is.
    void DrawArt(int x, int y, std::span<const std::string_view> rows, std::span<const Ink> inks);
    // Text in the pixel font, each font pixel a scale x scale block; answers
    // the width drawn.
    int DrawText(int x, int y, std::string_view text, int scale, uint32_t colour);
    static int TextWidth(std::string_view text, int scale);
    static int TextHeight(int scale);

private:
    uint32_t* pixels_;
    int width_;
    int height_;
};

} // namespace resources

#endif
