/*
 * Fills or snaps single rows of a slider bitmap through its three channel planes.
 */
#include "selectors/Slider_Rows.h"

#include "selectors/Color_Selector.h"

#include <algorithm>
#include <cstring>

void PaintSliderRow(const Pixel_Planes& planes, int32_t row, RgbColor pure, RgbColor context,
                    bool webSafe) {
    // Capped at the width so both fills stay within the row. For example, rowBytes 244 with width
    // 244 gives 122 pure and 122 context pixels, while rowBytes 600 with width 244 makes the whole
    // row pure.
    const int32_t left = std::min(planes.rowBytes / 2, planes.width);
    for (int32_t channel = 0; channel < 3; ++channel) {
        auto pureByte = static_cast<uint8_t>(ColorByte(pure, channel));
        auto contextByte = static_cast<uint8_t>(ColorByte(context, channel));
        if (webSafe) {
            pureByte = WebSafeByte(pureByte);
            contextByte = WebSafeByte(contextByte);
        }
        uint8_t* p = planes.Row(channel, row);
        std::memset(p, pureByte, static_cast<size_t>(left));
        std::memset(p + left, contextByte, static_cast<size_t>(planes.width - left));
    }
}

void SnapRow(const Pixel_Planes& planes, int32_t row) {
    for (int32_t channel = 0; channel < 3; ++channel) {
        uint8_t* p = planes.Row(channel, row);
        for (int32_t c = 0; c < planes.width; ++c) p[c] = WebSafeByte(p[c]);
    }
}
