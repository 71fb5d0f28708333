// The three HVC channel selectors. Their value set holds hue, value and
// chroma bytes; they paint with a cursor walk over HVC colours, each drawn
// through the HVC space: a field row is one conversion of the whole x axis
// at the row's cursor, every pixel the colour its own conversion would give.
// Where the space holds no colour the field shows mid grey and the slider's
// right part the class's out-of-range colour.
#pragma once

#include "colour/PackedColor.h"
#include "selectors/Color_Selector.h"

// A cursor is an HvcColor: hue | value << 8 | chroma << 16, each step
// wrapping as a byte.
class HVC_Selector : public Color_Selector {
public:
    class HVC_Update_Check;

    SelectorValues& Values() override { return fValues; }
    int32_t PixelMode() const override { return BR_IMAGE_MODE_RGB; }
    ::FieldGroup FieldGroup() const override { return kHvcGroup; }
    void RenderSlider(BrPixelMap& slider) override;
    void RenderPlane(BrPixelMap& plane) override;
    UpdateCheck MakeUpdateCheck(BrPixelMap* slider, BrPixelMap* plane,
                                Selector_Owner& window) override;
    void Commit(Selector_Owner& window) override;

    // The cursor walk, as the HSB selectors have it.
    virtual SelectorValues& RenderValues() { return fValues; }
    virtual void PlaneStart(HvcColor& cursor) = 0;
    virtual void RowStart(HvcColor& cursor) = 0;
    virtual void SliderStart(HvcColor& context, HvcColor& pure) = 0;
    virtual void NextRow(HvcColor& cursor) = 0;
    virtual void NextPixel(HvcColor& cursor) = 0;
    virtual void SliderNextRow(HvcColor& context, HvcColor& pure) = 0;
    // The colour of the slider's right part where the space has none.
    virtual void OutOfRangeColor(RgbColor& colour) = 0;

    // The index of the slider channel in the value set.
    virtual int32_t SliderChannel() const = 0;
    // The component that runs across the field (NextPixel raises it).
    virtual int32_t PlaneXChannel() const = 0;

    // What a field pixel shows where the space has no colour.
    static constexpr uint8_t kOutOfRangeGrey = 128;

protected:
    HVC_Selector(SelectorValues& values, const int32_t& hvcSpace)
        : fValues(values), fHvcSpace(hvcSpace) {}
    // The low byte of a component.
    int32_t Byte(int32_t component) const { return fValues[component] & 0xFF; }
    // The cursor of the current values.
    HvcColor Current() const { return PackColor(Byte(0), Byte(1), Byte(2)); }
    static int32_t CursorByte(HvcColor cursor, int32_t component) {
        return ColorByte(cursor, component);
    }
    // Byte `component` of the cursor becomes v (its low byte).
    static void SetCursorByte(HvcColor& cursor, int32_t component, int32_t v) {
        const int32_t shift = 8 * component;
        cursor = (cursor & ~(0xFFu << shift)) | (static_cast<uint32_t>(v) & 0xFFu) << shift;
    }

    SelectorValues& fValues;
    const int32_t& fHvcSpace;
};

class HVC_Selector::HVC_Update_Check : public Color_Selector::Check_For_Update {
public:
    using Check_For_Update::Check_For_Update;
};

// An HVC selector with component S on the slider, X across and Y up the
// field (components: 0 hue, 1 value, 2 chroma). The classes choose the
// slider's pure cursor and out-of-range colour.
template <int32_t S, int32_t X, int32_t Y> class HVC_Channel_Selector : public HVC_Selector {
public:
    static constexpr int32_t kSlider = S, kPlaneX = X, kPlaneY = Y;

    int32_t PlaneY() const override { return fValues[Y]; }
    int32_t PlaneX() const override { return fValues[X]; }
    int32_t SliderValue() const override { return fValues[S]; }
    void SetPlaneY(int32_t v) override { fValues[Y] = static_cast<int16_t>(v); }
    void SetPlaneX(int32_t v) override { fValues[X] = static_cast<int16_t>(v); }
    void SetSliderValue(int32_t v) override { fValues[S] = static_cast<int16_t>(v); }
    int32_t SliderChannel() const override { return S; }
    int32_t PlaneXChannel() const override { return X; }

    void PlaneStart(HvcColor& cursor) override {
        SetCursorByte(cursor, S, Byte(S));
        SetCursorByte(cursor, Y, 255);
    }
    void RowStart(HvcColor& cursor) override { SetCursorByte(cursor, X, 0); }
    void NextRow(HvcColor& cursor) override { SetCursorByte(cursor, Y, CursorByte(cursor, Y) - 1); }
    void NextPixel(HvcColor& cursor) override {
        SetCursorByte(cursor, X, CursorByte(cursor, X) + 1);
    }
    void SliderNextRow(HvcColor& context, HvcColor& pure) override {
        SetCursorByte(context, S, CursorByte(context, S) - 1);
        SetCursorByte(pure, S, CursorByte(context, S));
    }

protected:
    using HVC_Selector::HVC_Selector;
    // The current values with the slider channel at the top, 255.
    HvcColor SliderContextStart() const {
        HvcColor context = Current();
        SetCursorByte(context, S, 255);
        return context;
    }
};

// Hue on the slider; chroma across, value up the field. The slider's left
// part shows every hue at one value and chroma.
class HVC_Hue_Selector final : public HVC_Channel_Selector<0, 2, 1> {
public:
    HVC_Hue_Selector(SelectorValues& values, const int32_t& hvcSpace)
        : HVC_Channel_Selector(values, hvcSpace) {}
    void SliderStart(HvcColor& context, HvcColor& pure) override;
    void OutOfRangeColor(RgbColor& colour) override;

    static constexpr int32_t kPureValue = 175;
    static constexpr int32_t kPureChroma = 76;
};

// Value on the slider; chroma across, hue up the field. The slider's left
// part is the neutral axis at the current hue.
class Value_Selector final : public HVC_Channel_Selector<1, 2, 0> {
public:
    Value_Selector(SelectorValues& values, const int32_t& hvcSpace)
        : HVC_Channel_Selector(values, hvcSpace) {}
    void SliderStart(HvcColor& context, HvcColor& pure) override;
    void OutOfRangeColor(RgbColor& colour) override;
};

// Chroma on the slider; value across, hue up the field. Both parts of the
// slider show the same colours.
class Chroma_Selector final : public HVC_Channel_Selector<2, 1, 0> {
public:
    Chroma_Selector(SelectorValues& values, const int32_t& hvcSpace)
        : HVC_Channel_Selector(values, hvcSpace) {}
    void SliderStart(HvcColor& context, HvcColor& pure) override;
    void OutOfRangeColor(RgbColor& colour) override;
};
