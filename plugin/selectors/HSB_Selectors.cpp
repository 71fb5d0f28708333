#include "selectors/HSB_Selectors.h"

#include "colour/ByteScales.h"
#include "colour/HsbToRgb.h"
#include "selectors/HsbRows.h"
#include "selectors/Slider_Rows.h"

namespace {

int16_t Degrees(int32_t hueByte) {
    return static_cast<int16_t>(ByteToDegrees(hueByte));
}

// Which cursor component NextPixel raises: 0 hue, 1 saturation,
// 2 brightness, -1 none.
int32_t RunningComponent(const HsbCursor& before, const HsbCursor& after) {
    if (after.hue != before.hue) return 0;
    if (after.saturation != before.saturation) return 1;
    if (after.brightness != before.brightness) return 2;
    return -1;
}

} // namespace

int32_t HSB_Selector_Base::HueByte() const {
    return DegreesToByte(fValues[0]);
}

Color_Selector::UpdateCheck HSB_Selector_Base::MakeUpdateCheck(BrPixelMap* slider,
                                                               BrPixelMap* plane,
                                                               Selector_Owner& window) {
    return UpdateCheck(new HSB_Update_Check(slider, plane, window, *this, SliderChannel()));
}

void HSB_Selector_Base::Commit(Selector_Owner& window) {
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
        NextPixel(next);
        uint8_t* red = planes->Row(0, row);
        uint8_t* green = planes->Row(1, row);
        uint8_t* blue = planes->Row(2, row);
        const int32_t running = RunningComponent(cursor, next);
        if (running == 0)
            PaintHsbHueRow(cursor, planes->width, red, green, blue);
        else if (running == 1)
            PaintHsbSaturationRow(cursor, planes->width, red, green, blue);
        else
            PaintHsbRowSlowly(cursor, running, planes->width, red, green, blue);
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

// Hue on the slider.
int32_t HSB_Hue_Selector::PlaneY() const { return fValues[2]; }
int32_t HSB_Hue_Selector::PlaneX() const { return fValues[1]; }
int32_t HSB_Hue_Selector::SliderValue() const { return HueByte(); }
void HSB_Hue_Selector::SetPlaneY(int32_t v) { fValues[2] = static_cast<int16_t>(v); }
void HSB_Hue_Selector::SetPlaneX(int32_t v) { fValues[1] = static_cast<int16_t>(v); }
void HSB_Hue_Selector::SetSliderValue(int32_t v) { fValues[0] = Degrees(v); }
void HSB_Hue_Selector::PlaneStart(HsbCursor& cursor) {
    cursor.hue = static_cast<int16_t>(HueByte());
    cursor.brightness = 255;
}
void HSB_Hue_Selector::RowStart(HsbCursor& cursor) { cursor.saturation = 0; }
void HSB_Hue_Selector::NextRow(HsbCursor& cursor) { --cursor.brightness; }
void HSB_Hue_Selector::NextPixel(HsbCursor& cursor) { ++cursor.saturation; }
void HSB_Hue_Selector::SliderStart(HsbCursor& context, HsbCursor& pure) {
    context = {255, fValues[1], fValues[2]};
    pure = {255, 255, 255};
}
void HSB_Hue_Selector::SliderNextRow(HsbCursor& context, HsbCursor& pure) {
    --context.hue;
    pure.hue = context.hue;
}

// Saturation on the slider.
int32_t Saturation_Selector::PlaneY() const { return fValues[2]; }
int32_t Saturation_Selector::PlaneX() const { return HueByte(); }
int32_t Saturation_Selector::SliderValue() const { return fValues[1]; }
void Saturation_Selector::SetPlaneY(int32_t v) { fValues[2] = static_cast<int16_t>(v); }
void Saturation_Selector::SetPlaneX(int32_t v) { fValues[0] = Degrees(v); }
void Saturation_Selector::SetSliderValue(int32_t v) { fValues[1] = static_cast<int16_t>(v); }
void Saturation_Selector::PlaneStart(HsbCursor& cursor) {
    cursor.saturation = fValues[1];
    cursor.brightness = 255;
}
void Saturation_Selector::RowStart(HsbCursor& cursor) { cursor.hue = 0; }
void Saturation_Selector::NextRow(HsbCursor& cursor) { --cursor.brightness; }
void Saturation_Selector::NextPixel(HsbCursor& cursor) { ++cursor.hue; }
void Saturation_Selector::SliderStart(HsbCursor& context, HsbCursor& pure) {
    const auto hue = static_cast<int16_t>(HueByte());
    context = {hue, 255, fValues[2]};
    pure = {hue, 255, 255};
    fRowToggle = 0;
}
void Saturation_Selector::SliderNextRow(HsbCursor& context, HsbCursor& pure) {
    --context.saturation;
    pure.saturation = context.saturation;
    // The pure part darkens every second row, to mid grey at the bottom.
    if (fRowToggle != 0) --pure.brightness;
    fRowToggle = fRowToggle != 0 ? 0 : 1;
}

// Brightness on the slider.
int32_t Brightness_Selector::PlaneY() const { return fValues[1]; }
int32_t Brightness_Selector::PlaneX() const { return HueByte(); }
int32_t Brightness_Selector::SliderValue() const { return fValues[2]; }
void Brightness_Selector::SetPlaneY(int32_t v) { fValues[1] = static_cast<int16_t>(v); }
void Brightness_Selector::SetPlaneX(int32_t v) { fValues[0] = Degrees(v); }
void Brightness_Selector::SetSliderValue(int32_t v) { fValues[2] = static_cast<int16_t>(v); }
void Brightness_Selector::PlaneStart(HsbCursor& cursor) {
    cursor.brightness = fValues[2];
    cursor.saturation = 255;
}
void Brightness_Selector::RowStart(HsbCursor& cursor) { cursor.hue = 0; }
void Brightness_Selector::NextRow(HsbCursor& cursor) { --cursor.saturation; }
void Brightness_Selector::NextPixel(HsbCursor& cursor) { ++cursor.hue; }
void Brightness_Selector::SliderStart(HsbCursor& context, HsbCursor& pure) {
    const auto hue = static_cast<int16_t>(HueByte());
    context = {hue, fValues[1], 255};
    pure = {hue, 255, 255};
}
void Brightness_Selector::SliderNextRow(HsbCursor& context, HsbCursor& pure) {
    --context.brightness;
    pure.brightness = context.brightness;
}
