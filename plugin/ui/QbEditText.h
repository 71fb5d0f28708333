// A number field: binds an edit item to a value somebody else owns (a 16-bit
// stored component or a float setting), shows it on the scale people read
// (colour/FieldKind.h gives the kinds), reads what is typed back into it and
// calls its owner after each change. It can take over the pop-up slider
// button the dialog places at its id + 10000.
#pragma once

#include "colour/FieldKind.h"
#include "ui/Custom_Draw_Control.h"

class QbEditText : public Custom_Draw_Control {
public:
    // Called with the field and the owner given at construction.
    using Handler = void (*)(QbEditText* field, void* owner);

    // Integer mode: value is a stored component on the kind's byte scale.
    QbEditText(Dialog_Runner* window, FieldKind kind, int32_t itemId, int16_t* value,
               Handler typing, void* owner, Handler change);
    // Float mode: value is a setting on the scale shown.
    QbEditText(Dialog_Runner* window, FieldKind kind, int32_t itemId, float* value, Handler typing,
               void* owner, Handler change);
    // Forgets the slider (the slider item stays with the dialog).
    ~QbEditText() override;

    // Shows the bound value; moves an attached slider to match.
    void Update() override;
    // The host's tracking; after a key stroke, when there is a typing
    // handler, reads the text and calls it.
    bool Track(BrADMTrackerRef tracker) override;
    // A committed change reads the text, shows the stored value and calls
    // the change handler.
    void Notify(BrADMNotifierRef notifier) override;
    // Frames an attached slider, then lets the host draw the field.
    void Draw(BrADMDrawerRef drawer) override;
    // Shows or hides the field and its slider.
    virtual void SetVisible(bool visible);
    // The range of the float kinds, of kind 8 and of the slider.
    virtual void SetFloatRange(float minimum, float maximum);
    // Applies the kind's text length, units and ranges; false, changing
    // nothing, for a kind outside 0..12.
    virtual bool SetKind(int32_t kind);
    virtual FieldKind GetKind() const { return fKind; }
    // true: takes over the pop-up slider at id + 10000 when the picker
    // window has one; false forgets it.
    virtual void AttachSlider(bool attach);
    virtual bool IsBold() const;
    virtual void SetBold(bool bold);

    // Reads the item's text into the bound value; false, leaving the value
    // as it is, when the text is no number.
    bool ReadText();
    float Minimum() const { return fMinimum; }
    float Maximum() const { return fMaximum; }
    BrADMItemRef Slider() const { return fSlider; }
    bool IsFloat() const { return fFloatValue != nullptr; }

    // The slider's frame colour: a light grey against the dialog.
    static constexpr BrRGBColor kSliderFrame = {166 * 257, 166 * 257, 170 * 257};
    static constexpr int32_t kSliderWidth = 16;

private:
    QbEditText(Dialog_Runner* window, FieldKind kind, int32_t itemId, int16_t* intValue,
               float* floatValue, Handler typing, void* owner, Handler change);

    // The number the field shows for the bound value.
    double ShownNumber() const;
    // Stores a number read from the screen into the bound value.
    void StoreNumber(double number);
    // The slider frame's rectangle in dialog coordinates.
    BrRect SliderFrameRect() const;
    void ForgetSlider() noexcept;

    static void SliderNotifyProc(BrADMItemRef slider, BrADMNotifierRef notifier);
    static void SliderDrawProc(BrADMItemRef slider, BrADMDrawerRef drawer);
    static BrBool RatioToTextProc(BrADMItemRef item, float value, char* text, int32_t maxLength);
    static BrBool TextToRatioProc(BrADMItemRef item, const char* text, float* value);
    // The field whose slider an item is, or null.
    static QbEditText* OfSlider(BrADMItemRef slider);

    int16_t* fIntValue;
    float* fFloatValue;
    Handler fTyping;
    Handler fChange;
    void* fOwner;
    FieldKind fKind = FieldKind::Unset;
    float fMinimum = 0.0f;
    float fMaximum = 0.0f;
    BrADMItemRef fSlider = nullptr;
};
