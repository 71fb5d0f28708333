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
    // A component on its axis scale: the hue byte of the degrees for
    // component 0, the byte itself otherwise.
    int32_t Axis(int32_t component) const;
    // Stores an axis value into a component (degrees for the hue).
    void SetAxis(int32_t component, int32_t v);
    static int16_t& Part(HsbCursor& cursor, int32_t component);

    SelectorValues& fValues;
};

class HSB_Selector_Base::HSB_Update_Check : public Color_Selector::Check_For_Update {
public:
    using Check_For_Update::Check_For_Update;
};

// An HSB selector with component S on the slider, X across and Y up the
// field (components: 0 hue, 1 saturation, 2 brightness).
template <int32_t S, int32_t X, int32_t Y> class HSB_Channel_Selector : public HSB_Selector_Base {
public:
    static constexpr int32_t kSlider = S, kPlaneX = X, kPlaneY = Y;

    int32_t PlaneY() const override { return Axis(Y); }
    int32_t PlaneX() const override { return Axis(X); }
    int32_t SliderValue() const override { return Axis(S); }
    void SetPlaneY(int32_t v) override { SetAxis(Y, v); }
    void SetPlaneX(int32_t v) override { SetAxis(X, v); }
    void SetSliderValue(int32_t v) override { SetAxis(S, v); }
    int32_t SliderChannel() const override { return S; }

    void PlaneStart(HsbCursor& cursor) override {
        Part(cursor, S) = static_cast<int16_t>(Axis(S));
        Part(cursor, Y) = 255;
    }
    void RowStart(HsbCursor& cursor) override { Part(cursor, X) = 0; }
    void NextRow(HsbCursor& cursor) override { --Part(cursor, Y); }
    void NextPixel(HsbCursor& cursor) override { ++Part(cursor, X); }
    // The context cursor carries the current values, the pure one the
    // current hue at full saturation and brightness; both start the slider
    // channel at 255.
    void SliderStart(HsbCursor& context, HsbCursor& pure) override {
        const auto hue = static_cast<int16_t>(Axis(0));
        context = {hue, fValues[1], fValues[2]};
        pure = {hue, 255, 255};
        Part(context, S) = 255;
        Part(pure, S) = 255;
    }
    void SliderNextRow(HsbCursor& context, HsbCursor& pure) override {
        --Part(context, S);
        Part(pure, S) = Part(context, S);
    }

protected:
    using HSB_Selector_Base::HSB_Selector_Base;
};

// Hue on the slider; saturation across, brightness up the field.
class HSB_Hue_Selector final : public HSB_Channel_Selector<0, 1, 2> {
public:
    explicit HSB_Hue_Selector(SelectorValues& values) : HSB_Channel_Selector(values) {}
};

// Saturation on the slider; hue across, brightness up the field. The
// slider's left part fades from the pure hue to mid grey: its brightness
// drops every second row, which the row toggle counts.
class Saturation_Selector final : public HSB_Channel_Selector<1, 0, 2> {
public:
    explicit Saturation_Selector(SelectorValues& values) : HSB_Channel_Selector(values) {}
    void SliderStart(HsbCursor& context, HsbCursor& pure) override;
    void SliderNextRow(HsbCursor& context, HsbCursor& pure) override;

private:
    uint8_t fRowToggle = 0;
};

// Brightness on the slider; hue across, saturation up the field.
class Brightness_Selector final : public HSB_Channel_Selector<2, 0, 1> {
public:
    explicit Brightness_Selector(SelectorValues& values) : HSB_Channel_Selector(values) {}
};
