/*
 * Links the HSB selectors' value set, which holds the hue in degrees, to byte axes. It also
 * supplies their commit and update guard, and their two renders, which walk an HsbCursor through
 * the bitmap using the step methods of each channel class. RenderPlane takes one probe step at
 * each row start to learn which component runs across the row, then picks a row painter.
 * RenderSlider paints each row from a context cursor and a pure cursor.
 */
#include "selectors/HSB_Selectors.h"

#include "colour/ByteScales.h"
#include "colour/HsbToRgb.h"
#include "selectors/HsbRows.h"
#include "selectors/Slider_Rows.h"

namespace {

// Which cursor component NextPixel raises: 0 hue, 1 saturation,
// 2 brightness, -1 none.
int32_t RunningComponent(const HsbCursor& before, const HsbCursor& after) {
    // Checked in component order, so the first changed component wins; -1 means the step changed
    // nothing.
    if (after.hue != before.hue) return 0;
    if (after.saturation != before.saturation) return 1;
    if (after.brightness != before.brightness) return 2;
    return -1;
}

} // namespace

int32_t HSB_Selector_Base::Axis(int32_t component) const {
    // Only the hue needs conversion, from degrees to a hue byte; saturation and brightness are
    // already bytes.
    return component == 0 ? DegreesToByte(fValues[0]) : fValues[component];
}

void HSB_Selector_Base::SetAxis(int32_t component, int32_t v) {
    fValues[component] = static_cast<int16_t>(component == 0 ? ByteToDegrees(v) : v);
}

int16_t& HSB_Selector_Base::Part(HsbCursor& cursor, int32_t component) {
    // Any component other than 0 or 1 selects brightness.
    return component == 0 ? cursor.hue : component == 1 ? cursor.saturation : cursor.brightness;
}

Color_Selector::UpdateCheck
HSB_Selector_Base::MakeUpdateCheck(BrPixelMap* slider, BrPixelMap* plane, Selector_Owner& window) {
    // The slider channel is passed so that Decide can tell a slider-only change from a field-only
    // change.
    return UpdateCheck(new HSB_Update_Check(slider, plane, window, *this, SliderChannel()));
}

void HSB_Selector_Base::Commit(Selector_Owner& window) {
    // Afterwards the numeric fields from the hue field through the brightness field show the
    // committed values.
    CommitAs(window, kHSBSpace, PickerItem::kHsbHueField, PickerItem::kHsbBrightnessField);
}

void HSB_Selector_Base::RenderPlane(BrPixelMap& plane) {
    const std::optional<Pixel_Planes> planes = PlanesOf(plane);
    if (!planes) return;
    HsbCursor cursor{};
    PlaneStart(cursor);
    for (int32_t row = 0; row < planes->rows; ++row) {
        RowStart(cursor);
        HsbCursor next = cursor;
        // The copy only probes the running component; the painters step the original cursor
        // themselves.
        NextPixel(next);
        uint8_t* red = planes->Row(0, row);
        uint8_t* green = planes->Row(1, row);
        uint8_t* blue = planes->Row(2, row);
        const int32_t running = RunningComponent(cursor, next);
        // Hue and saturation rows have dedicated painters. Any other running component, including
        // -1, goes to the general painter along with its index.
        if (running == 0) PaintHsbHueRow(cursor, planes->width, red, green, blue);
        else if (running == 1) PaintHsbSaturationRow(cursor, planes->width, red, green, blue);
        else PaintHsbRowSlowly(cursor, running, planes->width, red, green, blue);
        // Snapping runs after the row is painted, over all three planes of that row.
        if (IsWebOnly()) SnapRow(*planes, row);
        NextRow(cursor);
    }
}

void HSB_Selector_Base::RenderSlider(BrPixelMap& slider) {
    const std::optional<Pixel_Planes> planes = PlanesOf(slider);
    if (!planes) return;
    HsbCursor context{}, pure{};
    SliderStart(context, pure);
    for (int32_t row = 0; row < planes->rows; ++row) {
        PaintSliderRow(*planes, row, HsbBytesToRgb(pure.hue, pure.saturation, pure.brightness),
                       HsbBytesToRgb(context.hue, context.saturation, context.brightness),
                       IsWebOnly());
        SliderNextRow(context, pure);
    }
}

void Saturation_Selector::SliderStart(HsbCursor& context, HsbCursor& pure) {
    HSB_Channel_Selector::SliderStart(context, pure);
    // Resetting the toggle keeps every render in the same phase; otherwise a second render could
    // begin by darkening.
    fRowToggle = 0;
}

void Saturation_Selector::SliderNextRow(HsbCursor& context, HsbCursor& pure) {
    HSB_Channel_Selector::SliderNextRow(context, pure);
    // The pure part darkens every second row, to mid grey at the bottom.
    if (fRowToggle != 0) --pure.brightness;
    fRowToggle = fRowToggle != 0 ? 0 : 1;
}
