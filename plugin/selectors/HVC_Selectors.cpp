#include "selectors/HVC_Selectors.h"

#include "colour/HvcConversions.h"
#include "selectors/Slider_Rows.h"

#include <algorithm>
#include <array>

namespace {

// The byte of a cursor that differs between two cursors, or -1.
int32_t RunningByte(HvcColor before, HvcColor after) {
    for (int32_t i = 0; i < 3; ++i)
        if (ColorByte(before, i) != ColorByte(after, i)) return i;
    return -1;
}

constexpr int32_t kChroma = 2;
// The widest row painted in one conversion run.
constexpr int32_t kRunLength = 256;

} // namespace

// Along a run of rising chroma at one hue and value every chroma past the
// cell's limit lies outside the space, so only the run's start up to the
// limit needs converting; other runs are converted whole.
int32_t HVC_Selector::ConvertibleCount(const HvcColor* cursors, int32_t running,
                                       int32_t count) const {
    if (running != kChroma || count <= 0) return count;
    const int32_t first = CursorByte(cursors[0], kChroma);
    if (first + count - 1 > 255) return count;
    const float limit = MaxChroma(fHvcSpace, CursorByte(cursors[0], 0), CursorByte(cursors[0], 1));
    if (limit < 0.0f) return 0;
    return std::clamp(static_cast<int32_t>(limit) - first + 1, 0, count);
}

Color_Selector::UpdateCheck HVC_Selector::MakeUpdateCheck(BrPixelMap* slider, BrPixelMap* plane,
                                                          Selector_Owner& window) {
    return UpdateCheck(new HVC_Update_Check(slider, plane, window, *this, SliderChannel()));
}

void HVC_Selector::Commit(Selector_Owner& window) {
    CommitAs(window, kHVCSpace, PickerItem::kHvcHueField, PickerItem::kMunsellChromaField);
}

void HVC_Selector::RenderPlane(BrPixelMap& plane) {
    const std::optional<Pixel_Planes> planes = PlanesOf(plane);
    if (!planes) return;
    std::array<HvcColor, kRunLength> cursors;
    std::array<RgbColor, kRunLength> colours;
    std::array<bool, kRunLength> inside;
    HvcColor cursor = 0;
    PlaneStart(cursor);
    for (int32_t row = 0; row < planes->rows; ++row) {
        RowStart(cursor);
        // NextPixel raises one byte of the cursor by one; the row steps that
        // byte directly rather than calling it for every pixel.
        HvcColor next = cursor;
        NextPixel(next);
        const int32_t running = RunningByte(cursor, next);
        for (int32_t done = 0; done < planes->width; done += kRunLength) {
            const int32_t count = std::min(kRunLength, planes->width - done);
            for (int32_t i = 0; i < count; ++i) {
                cursors[i] = cursor;
                if (running >= 0)
                    SetCursorByte(cursors[i], running, CursorByte(cursor, running) + done + i);
            }
            const int32_t converted = ConvertibleCount(cursors.data(), running, count);
            inside.fill(false);
            // An unknown space converts nothing: the whole run is out of range.
            if (converted > 0 && HvcToRgbRun(fHvcSpace, cursors.data(), colours.data(),
                                             inside.data(), converted) < 0)
                inside.fill(false);
            uint8_t* red = planes->Row(0, row) + done;
            uint8_t* green = planes->Row(1, row) + done;
            uint8_t* blue = planes->Row(2, row) + done;
            for (int32_t i = 0; i < count; ++i) {
                const RgbColor c = colours[i];
                red[i] = inside[i] ? static_cast<uint8_t>(c) : kOutOfRangeGrey;
                green[i] = inside[i] ? static_cast<uint8_t>(c >> 8) : kOutOfRangeGrey;
                blue[i] = inside[i] ? static_cast<uint8_t>(c >> 16) : kOutOfRangeGrey;
            }
        }
        if (IsWebOnly()) SnapRow(*planes, row);
        NextRow(cursor);
    }
}

void HVC_Selector::RenderSlider(BrPixelMap& slider) {
    const std::optional<Pixel_Planes> planes = PlanesOf(slider);
    if (!planes) return;
    RgbColor outOfRange = 0;
    OutOfRangeColor(outOfRange);
    RgbColor context = 0, pure = 0;
    HvcColor contextCursor = 0, pureCursor = 0;
    SliderStart(contextCursor, pureCursor);
    for (int32_t row = 0; row < planes->rows; ++row) {
        const bool inside = HvcToRgb(fHvcSpace, contextCursor, &context);
        // The pure part shows whatever the conversion left: white outside
        // the space, the previous colour when there is no space at all.
        HvcToRgb(fHvcSpace, pureCursor, &pure);
        PaintSliderRow(*planes, row, pure, inside ? context : outOfRange, IsWebOnly());
        SliderNextRow(contextCursor, pureCursor);
    }
}

void HVC_Hue_Selector::SliderStart(HvcColor& context, HvcColor& pure) {
    context = SliderContextStart();
    pure = PackColor(255, kPureValue, kPureChroma);
}
void HVC_Hue_Selector::OutOfRangeColor(RgbColor& colour) {
    colour = PackColor(kOutOfRangeGrey, kOutOfRangeGrey, kOutOfRangeGrey);
}

void Value_Selector::SliderStart(HvcColor& context, HvcColor& pure) {
    context = SliderContextStart();
    pure = PackColor(Byte(0), 255, 0);
}
void Value_Selector::OutOfRangeColor(RgbColor& colour) { colour = PackColor(0, 0, 0); }

void Chroma_Selector::SliderStart(HvcColor& context, HvcColor& pure) {
    context = SliderContextStart();
    pure = context;
}
void Chroma_Selector::OutOfRangeColor(RgbColor& colour) { colour = PackColor(0, 0, 0); }
