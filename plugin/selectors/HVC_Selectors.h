// The three HVC channel selectors. Their value set holds hue, value and
// chroma bytes; they paint with a cursor walk over HVC colours, each drawn
// through the HVC space. Where the space holds no colour the field shows mid
// grey and the slider's right part the class's out-of-range colour.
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

    // What a field pixel shows where the space has no colour.
    static constexpr uint8_t kOutOfRangeGrey = 128;

protected:
    HVC_Selector(SelectorValues& values, const int32_t& hvcSpace)
        : fValues(values), fHvcSpace(hvcSpace) {}
    // The low byte of a component.
    int32_t Byte(int32_t component) const { return fValues[component] & 0xFF; }

    SelectorValues& fValues;
    const int32_t& fHvcSpace;
};

class HVC_Selector::HVC_Update_Check : public Color_Selector::Check_For_Update {
public:
    using Check_For_Update::Check_For_Update;
};

// Hue on the slider; chroma across, value up the field.
class HVC_Hue_Selector final : public HVC_Selector {
public:
    HVC_Hue_Selector(SelectorValues& values, const int32_t& hvcSpace)
        : HVC_Selector(values, hvcSpace) {}
    int32_t PlaneY() const override { return fValues[1]; }
    int32_t PlaneX() const override { return fValues[2]; }
    int32_t SliderValue() const override { return fValues[0]; }
    void SetPlaneY(int32_t v) override { fValues[1] = static_cast<int16_t>(v); }
    void SetPlaneX(int32_t v) override { fValues[2] = static_cast<int16_t>(v); }
    void SetSliderValue(int32_t v) override { fValues[0] = static_cast<int16_t>(v); }
    void PlaneStart(HvcColor& cursor) override;
    void RowStart(HvcColor& cursor) override;
    void SliderStart(HvcColor& context, HvcColor& pure) override;
    void NextRow(HvcColor& cursor) override;
    void NextPixel(HvcColor& cursor) override;
    void SliderNextRow(HvcColor& context, HvcColor& pure) override;
    void OutOfRangeColor(RgbColor& colour) override;
    int32_t SliderChannel() const override { return 0; }

    // The left part of the hue slider: every hue at this value and chroma.
    static constexpr int32_t kPureValue = 175;
    static constexpr int32_t kPureChroma = 76;
};

// Value on the slider; chroma across, hue up the field.
class Value_Selector final : public HVC_Selector {
public:
    Value_Selector(SelectorValues& values, const int32_t& hvcSpace)
        : HVC_Selector(values, hvcSpace) {}
    int32_t PlaneY() const override { return fValues[0]; }
    int32_t PlaneX() const override { return fValues[2]; }
    int32_t SliderValue() const override { return fValues[1]; }
    void SetPlaneY(int32_t v) override { fValues[0] = static_cast<int16_t>(v); }
    void SetPlaneX(int32_t v) override { fValues[2] = static_cast<int16_t>(v); }
    void SetSliderValue(int32_t v) override { fValues[1] = static_cast<int16_t>(v); }
    void PlaneStart(HvcColor& cursor) override;
    void RowStart(HvcColor& cursor) override;
    void SliderStart(HvcColor& context, HvcColor& pure) override;
    void NextRow(HvcColor& cursor) override;
    void NextPixel(HvcColor& cursor) override;
    void SliderNextRow(HvcColor& context, HvcColor& pure) override;
    void OutOfRangeColor(RgbColor& colour) override;
    int32_t SliderChannel() const override { return 1; }
};

// Chroma on the slider; value across, hue up the field.
class Chroma_Selector final : public HVC_Selector {
public:
    Chroma_Selector(SelectorValues& values, const int32_t& hvcSpace)
        : HVC_Selector(values, hvcSpace) {}
    int32_t PlaneY() const override { return fValues[0]; }
    int32_t PlaneX() const override { return fValues[1]; }
    int32_t SliderValue() const override { return fValues[2]; }
    void SetPlaneY(int32_t v) override { fValues[0] = static_cast<int16_t>(v); }
    void SetPlaneX(int32_t v) override { fValues[1] = static_cast<int16_t>(v); }
    void SetSliderValue(int32_t v) override { fValues[2] = static_cast<int16_t>(v); }
    void PlaneStart(HvcColor& cursor) override;
    void RowStart(HvcColor& cursor) override;
    void SliderStart(HvcColor& context, HvcColor& pure) override;
    void NextRow(HvcColor& cursor) override;
    void NextPixel(HvcColor& cursor) override;
    void SliderNextRow(HvcColor& context, HvcColor& pure) override;
    void OutOfRangeColor(RgbColor& colour) override;
    int32_t SliderChannel() const override { return 2; }
};
