// The RGB and Lab channel selectors. Every channel of their bitmaps is one
// component of the model, so they paint by filling the three channel planes
// directly: the slider channel ramps down the slider (and is uniform over
// the field); the field's y channel ramps down the rows and its x channel
// across the columns; on the slider the other two channels show a neutral
// level in the left half and their current values in the right half.
// Lab bitmaps go to the host in Lab (image mode 9) and are never snapped.
#pragma once

#include "selectors/Color_Selector.h"

class RGB_Selector : public Color_Selector {
public:
    class RGB_Update_Check;

    SelectorValues& Values() override { return fValues; }
    int32_t PixelMode() const override { return BR_IMAGE_MODE_RGB; }
    ::FieldGroup FieldGroup() const override { return kRgbGroup; }
    UpdateCheck MakeUpdateCheck(BrPixelMap* slider, BrPixelMap* plane,
                                Selector_Owner& window) override;
    void Commit(Selector_Owner& window) override;
    // The index of the slider channel in the value set.
    virtual int32_t SliderChannel() const = 0;

    // The level of the two other channels in the slider's left half.
    static constexpr uint8_t kNeutralLevel = 0;

protected:
    explicit RGB_Selector(SelectorValues& values) : fValues(values) {}
    SelectorValues& fValues;
};

class RGB_Selector::RGB_Update_Check : public Color_Selector::Check_For_Update {
public:
    using Check_For_Update::Check_For_Update;
};

class Lab_Selector : public Color_Selector {
public:
    class Lab_Update_Check;

    SelectorValues& Values() override { return fValues; }
    int32_t PixelMode() const override { return BR_IMAGE_MODE_LAB; }
    ::FieldGroup FieldGroup() const override { return kLabGroup; }
    // Lab bitmaps are never snapped: web-only stays off.
    bool IsWebOnly() const override { return false; }
    void SetWebOnly(bool) override { fWebOnly = 0; }
    UpdateCheck MakeUpdateCheck(BrPixelMap* slider, BrPixelMap* plane,
                                Selector_Owner& window) override;
    void Commit(Selector_Owner& window) override;
    virtual int32_t SliderChannel() const = 0;

    // Mid lightness and the neutral a and b.
    static constexpr uint8_t kNeutralLevel = 127;

protected:
    explicit Lab_Selector(SelectorValues& values) : fValues(values) {}
    SelectorValues& fValues;
};

class Lab_Selector::Lab_Update_Check : public Color_Selector::Check_For_Update {
public:
    using Check_For_Update::Check_For_Update;
};

// A selector of Model with component S on the slider, X across and Y up the
// field.
template <class Model, int32_t S, int32_t X, int32_t Y> class Standard_Selector : public Model {
public:
    static constexpr int32_t kSlider = S, kPlaneX = X, kPlaneY = Y;

    int32_t PlaneY() const override { return this->fValues[Y]; }
    int32_t PlaneX() const override { return this->fValues[X]; }
    int32_t SliderValue() const override { return this->fValues[S]; }
    void SetPlaneY(int32_t v) override { this->fValues[Y] = static_cast<int16_t>(v); }
    void SetPlaneX(int32_t v) override { this->fValues[X] = static_cast<int16_t>(v); }
    void SetSliderValue(int32_t v) override { this->fValues[S] = static_cast<int16_t>(v); }
    int32_t SliderChannel() const override { return S; }

    void FillSliderChannel0(uint8_t* b, uint8_t* e, int32_t row) override {
        FillSlider(0, b, e, row);
    }
    void FillSliderChannel1(uint8_t* b, uint8_t* e, int32_t row) override {
        FillSlider(1, b, e, row);
    }
    void FillSliderChannel2(uint8_t* b, uint8_t* e, int32_t row) override {
        FillSlider(2, b, e, row);
    }
    void FillPlaneChannel0(uint8_t* b, uint8_t* e, int32_t row) override {
        FillPlane(0, b, e, row);
    }
    void FillPlaneChannel1(uint8_t* b, uint8_t* e, int32_t row) override {
        FillPlane(1, b, e, row);
    }
    void FillPlaneChannel2(uint8_t* b, uint8_t* e, int32_t row) override {
        FillPlane(2, b, e, row);
    }

protected:
    explicit Standard_Selector(SelectorValues& values) : Model(values) {}

private:
    void FillSlider(int32_t channel, uint8_t* begin, uint8_t* end, int32_t rowBytes);
    void FillPlane(int32_t channel, uint8_t* begin, uint8_t* end, int32_t rowBytes);
};

// The model's first, second or third component on the slider.
template <class Model> class Standard_X_Selector : public Standard_Selector<Model, 0, 2, 1> {
protected:
    using Standard_Selector<Model, 0, 2, 1>::Standard_Selector;
};
template <class Model> class Standard_Y_Selector : public Standard_Selector<Model, 1, 2, 0> {
protected:
    using Standard_Selector<Model, 1, 2, 0>::Standard_Selector;
};
template <class Model> class Standard_Z_Selector : public Standard_Selector<Model, 2, 1, 0> {
protected:
    using Standard_Selector<Model, 2, 1, 0>::Standard_Selector;
};

class Red_Selector final : public Standard_X_Selector<RGB_Selector> {
public:
    explicit Red_Selector(SelectorValues& values) : Standard_X_Selector(values) {}
};
class Green_Selector final : public Standard_Y_Selector<RGB_Selector> {
public:
    explicit Green_Selector(SelectorValues& values) : Standard_Y_Selector(values) {}
};
class Blue_Selector final : public Standard_Z_Selector<RGB_Selector> {
public:
    explicit Blue_Selector(SelectorValues& values) : Standard_Z_Selector(values) {}
};
class L_Selector final : public Standard_X_Selector<Lab_Selector> {
public:
    explicit L_Selector(SelectorValues& values) : Standard_X_Selector(values) {}
};
class A_Selector final : public Standard_Y_Selector<Lab_Selector> {
public:
    explicit A_Selector(SelectorValues& values) : Standard_Y_Selector(values) {}
};
class B_Selector final : public Standard_Z_Selector<Lab_Selector> {
public:
    explicit B_Selector(SelectorValues& values) : Standard_Z_Selector(values) {}
};

extern template class Standard_Selector<RGB_Selector, 0, 2, 1>;
extern template class Standard_Selector<RGB_Selector, 1, 2, 0>;
extern template class Standard_Selector<RGB_Selector, 2, 1, 0>;
extern template class Standard_Selector<Lab_Selector, 0, 2, 1>;
extern template class Standard_Selector<Lab_Selector, 1, 2, 0>;
extern template class Standard_Selector<Lab_Selector, 2, 1, 0>;
