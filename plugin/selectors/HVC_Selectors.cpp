#include "selectors/HVC_Selectors.h"

#include "colour/HvcAxisRows.h"
#include "colour/HvcConversions.h"
#include "selectors/Slider_Rows.h"

#include <cstring>

namespace {

// The bytes of one component, 0..255: one field row's colours.
constexpr int32_t kAxisBytes = 256;

} // namespace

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
    constexpr RgbColor kGrey = PackColor(kOutOfRangeGrey, kOutOfRangeGrey, kOutOfRangeGrey);
    const int32_t across = PlaneXChannel();
    alignas(16) uint8_t copy[3][kAxisBytes];
    HvcColor cursor = 0;
    PlaneStart(cursor);
    for (int32_t row = 0; row < planes->rows; ++row) {
        RowStart(cursor);
        // A row holds the x channel's bytes from the cursor's on, wrapping:
        // one conversion of the whole axis gives every pixel. A field of
        // the usual width starting at 0 takes it in place.
        const int32_t first = CursorByte(cursor, across);
        const bool inPlace = first == 0 && planes->width == kAxisBytes;
        const RgbRows out =
            inPlace ? RgbRows{planes->Row(0, row), planes->Row(1, row), planes->Row(2, row)}
                    : RgbRows{copy[0], copy[1], copy[2]};
        // An unknown space converts nothing: the whole row is out of range.
        if (HvcAxisToRgbRows(fHvcSpace, cursor, across, kGrey, out) < 0)
            for (uint8_t* bytes : {out.red, out.green, out.blue})
                std::memset(bytes, kOutOfRangeGrey, kAxisBytes);
        if (!inPlace)
            for (int32_t channel = 0; channel < 3; ++channel) {
                uint8_t* to = planes->Row(channel, row);
                for (int32_t i = 0; i < planes->width; ++i)
                    to[i] = copy[channel][(first + i) & 0xFF];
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
