/*
 * Implements the colour helpers and the Canvas drawing calls. Every drawing call ends in Set,
 * which drops points outside the canvas, so shapes may cross the edges freely. Get answers kClear
 * for those points. Colours are 0xAARRGGBB words, and Mix blends all four channels, alpha
 * included. DrawText and TextWidth share one advance rule, so a measured width matches the drawn
 * one.
 */
#include "resources/Canvas.h"

#include "resources/PixelFont.h"

#include <algorithm>
#include <cmath>

namespace resources {

uint32_t HueColour(double degrees) {
    // The two fmod calls fold any angle, negative ones too, into [0, 360) before dividing into
    // sixths. Example: -30 degrees becomes 330, so h = 5.5.
    const double h = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0) / 60.0;
    // x rises and falls linearly within each sixth. For h = 5.5, fmod gives 1.5 and x = 0.5, so
    // the default case yields red 255 and blue 128 (127.5 rounded).
    const double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    switch (int(h)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
    }
    auto byte = [](double v) { return uint32_t(std::lround(v * 255.0)); };
    return Rgb(byte(r), byte(g), byte(b));
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {
    // Example: Mix(kBlack, kWhite, 0.5) gives 128 in each colour channel, since 127.5 rounds away
    // from zero. Alpha stays 255 because both inputs have it.
    auto channel = [&](int shift) {
        const double from = double(a >> shift & 0xFF);
        const double to = double(b >> shift & 0xFF);
        return uint32_t(std::lround(from + (to - from) * t)) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

void Canvas::Set(int x, int y, uint32_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // size_t arithmetic keeps y times width out of int range on any canvas whose sides fit in int.
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = colour;
}

uint32_t Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kClear;
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void Canvas::Fill(uint32_t colour) { FillRect(0, 0, width_, height_, colour); }

void Canvas::FillRect(int x, int y, int width, int height, uint32_t colour) {
    // Clipping first keeps the loops inside the canvas. A zero or negative width or height leaves
    // right <= left or bottom <= top, so nothing is drawn.
    const int left = std::max(x, 0), right = std::min(x + width, width_);
    const int top = std::max(y, 0), bottom = std::min(y + height, height_);
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) Set(column, row, colour);
}

// x + width - 1 is the last column inside the rectangle. A width or height of 1 makes both
// opposite edges the same line.
void Canvas::FrameRect(int x, int y, int width, int height, uint32_t colour) {
    FillRect(x, y, width, 1, colour);
    FillRect(x, y + height - 1, width, 1, colour);
    FillRect(x, y, 1, height, colour);
    FillRect(x + width - 1, y, 1, height, colour);
}

void Canvas::FillDisc(double cx, double cy, double radius, uint32_t colour) {
    // Scans the bounding square, widened by floor and ceil, and tests each pixel's centre.
    // Example: radius 1 at (2, 2) scans pixels 1 to 3 each way. Only the four pixels at 1 and 2,
    // whose centres lie 0.5 off in each direction, fall inside.
    for (int y = int(std::floor(cy - radius)); y <= int(std::ceil(cy + radius)); ++y)
        for (int x = int(std::floor(cx - radius)); x <= int(std::ceil(cx + radius)); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= radius * radius) Set(x, y, colour);
        }
}

void Canvas::DrawArt(int x, int y, std::span<const std::string_view> rows,
                     std::span<const Ink> inks) {
    // For each cell the first ink with a matching symbol wins. A symbol with no ink, such as a
    // space, keeps whatever is underneath.
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column)
            for (const Ink& ink : inks)
                if (ink.symbol == rows[row][column]) {
                    Set(x + int(column), y + int(row), ink.colour);
                    break;
                }
}

int Canvas::DrawText(int x, int y, std::string_view text, int scale, uint32_t colour) {
    int pen = x;
    for (size_t i = 0; i < text.size(); ++i) {
        // One scale-wide gap goes before every letter except the first, so no gap trails the text.
        if (i > 0) pen += scale; // the gap between letters
        const Glyph* glyph = FindGlyph(text[i]);
        // A character with no glyph in FindGlyph advances kSpaceAdvance font pixels and draws
        // nothing.
        if (!glyph) {
            pen += kSpaceAdvance * scale;
            continue;
        }
        for (int row = 0; row < kGlyphRows; ++row)
            for (size_t column = 0; column < glyph->rows[row].size(); ++column)
                if (glyph->rows[row][column] == '#')
                    FillRect(pen + int(column) * scale, y + row * scale, scale, scale, colour);
        // The glyph's advance is the length of its first row, times scale.
        pen += int(glyph->rows[0].size()) * scale;
    }
    return pen - x;
}

// Follows DrawText's advance rule without drawing. Example: two glyphs three pixels wide at scale
// 2 measure 6 + 2 + 6 = 14.
int Canvas::TextWidth(std::string_view text, int scale) {
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0) width += scale;
        const Glyph* glyph = FindGlyph(text[i]);
        width += (glyph ? int(glyph->rows[0].size()) : kSpaceAdvance) * scale;
    }
    return width;
}

int Canvas::TextHeight(int scale) { return kGlyphRows * scale; }

} // namespace resources
