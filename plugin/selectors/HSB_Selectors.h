// The three HSB channel selectors. Their value set holds the hue in degrees
// (0..360) and saturation and brightness bytes; on the axes the hue is a
// hue byte (a full turn in 256 steps). They paint with a cursor walk over
// (hue byte, saturation, brightness), each cursor drawn with HsbBytesToRgb.
#pragma once

#include "selectors/Color_Selector.h"

struct HsbCursor {
    int16_t hue; // hue byte
    int16_t saturation;
    int16_t brightness;
};

class HSB_Selector_Base : public Color_Selector {
public:
    class HSB_Update_Check;

    SelectorValues& Values() override { return fValues; }
    int32_t PixelMode() const override { return BR_IMAGE_MODE_RGB; }
    ::FieldGroup FieldGroup() const override { return kHsbGroup; }
    void RenderSlider(BrPixelMap& slider) override;
    void RenderPlane(BrPixelMap& plane) override;
    UpdateCheck MakeUpdateCheck(BrPixelMap* slider, BrPixelMap* plane,
                                Selector_Owner& window) override;
    void Commit(Selector_Owner& window) override;

    // The cursor walk.
    virtual SelectorValues& RenderValues() { return fValues; }
    // The cursor of the field's top row: slider channel from the values, y
    // channel 255.
    virtual void PlaneStart(HsbCursor& cursor) = 0;
    // x channel 0.
    virtual void RowStart(HsbCursor& cursor) = 0;
    // Both slider cursors for the slider's top row.
    virtual void SliderStart(HsbCursor& context, HsbCursor& pure) = 0;
    // y channel - 1.
    virtual void NextRow(HsbCursor& cursor) = 0;
    // x channel + 1.
    virtual void NextPixel(HsbCursor& cursor) = 0;
    // Slider channel - 1 on both cursors.
    virtual void SliderNextRow(HsbCursor& context, HsbCursor& pure) = 0;

    // The index of the slider channel in the value set.
    virtual int32_t SliderChannel() const = 0;

protected:
    explicit HSB_Selector_Base(SelectorValues& values) : fValues(values) {}
    // The hue byte of the value set's degrees.
    int32_t HueByte() const;

    SelectorValues& fValues;
};

class HSB_Selector_Base::HSB_Update_Check : public Color_Selector::Check_For_Update {
public:
    using Check_For_Update::Check_For_Update;
};

// Hue on the slider; saturation across, brightness up the field.
class HSB_Hue_Selector final : public HSB_Selector_Base {
public:
    explicit HSB_Hue_Selector(SelectorValues& values) : HSB_Selector_Base(values) {}
    int32_t PlaneY() const override;
    int32_t PlaneX() const override;
    int32_t SliderValue() const override;
    void SetPlaneY(int32_t v) override;
    void SetPlaneX(int32_t v) override;
    void SetSliderValue(int32_t v) override;
    void PlaneStart(HsbCursor& cursor) override;
    void RowStart(HsbCursor& cursor) override;
    void SliderStart(HsbCursor& context, HsbCursor& pure) override;
    void NextRow(HsbCursor& cursor) override;
    void NextPixel(HsbCursor& cursor) override;
    void SliderNextRow(HsbCursor& context, HsbCursor& pure) override;
    int32_t SliderChannel() const override { return 0; }
};

// Saturation on the slider; hue across, brightness up the field. The
// slider's left part fades from the pure hue to mid grey: its brightness
// drops every second row, which the row toggle counts.
class Saturation_Selector final : public HSB_Selector_Base {
public:
    explicit Saturation_Selector(SelectorValues& values) : HSB_Selector_Base(values) {}
    int32_t PlaneY() const override;
    int32_t PlaneX() const override;
    int32_t SliderValue() const override;
    void SetPlaneY(int32_t v) override;
    void SetPlaneX(int32_t v) override;
    void SetSliderValue(int32_t v) override;
    void PlaneStart(HsbCursor& cursor) override;
    void RowStart(HsbCursor& cursor) override;
    void SliderStart(HsbCursor& context, HsbCursor& pure) override;
    void NextRow(HsbCursor& cursor) override;
    void NextPixel(HsbCursor& cursor) override;
    void SliderNextRow(HsbCursor& context, HsbCursor& pure) override;
    int32_t SliderChannel() const override { return 1; }

private:
    uint8_t fRowToggle = 0;
};

// Brightness on the slider; hue across, saturation up the field.
class Brightness_Selector final : public HSB_Selector_Base {
public:
    explicit Brightness_Selector(SelectorValues& values) : HSB_Selector_Base(values) {}
    int32_t PlaneY() const override;
    int32_t PlaneX() const override;
    int32_t SliderValue() const override;
    void SetPlaneY(int32_t v) override;
    void SetPlaneX(int32_t v) override;
    void SetSliderValue(int32_t v) override;
    void PlaneStart(HsbCursor& cursor) override;
    void RowStart(HsbCursor& cursor) override;
    void SliderStart(HsbCursor& context, HsbCursor& pure) override;
    void NextRow(HsbCursor& cursor) override;
    void NextPixel(HsbCursor& cursor) override;
    void SliderNextRow(HsbCursor& context, HsbCursor& pure) override;
    int32_t SliderChannel() const override { return 2; }
};
