// A channel selector: for one of the picker's twelve channels it paints the
// slider and colour-field bitmaps, tells where the slider knob and the field
// marker belong, and turns knob and marker positions back into its model's
// value set. Every axis runs over 0..255; the field's y axis and the slider
// have 255 at the top.
//
// The virtual operations keep the order of the selector interface: the
// root paints through the six channel fills (the RGB and Lab selectors
// supply them); the HSB and HVC selectors replace both renders with a
// cursor walk over their model.
#pragma once

#include "brindel/pixel_map.h"
#include "host/HostMemory.h"
#include "selectors/ChannelTable.h"
#include "selectors/Selector_Owner.h"

#include <cstdint>
#include <memory>

class Color_Selector : public HostObject {
public:
    class Check_For_Update;
    using UpdateCheck = std::unique_ptr<Check_For_Update>;

    Color_Selector(const Color_Selector&) = delete;
    Color_Selector& operator=(const Color_Selector&) = delete;

    virtual ~Color_Selector();
    // The model's value set.
    virtual SelectorValues& Values() = 0;
    // The host image mode of the painted bitmaps: 3 (RGB planes) or 9 (Lab).
    virtual int32_t PixelMode() const = 0;
    // The numeric-field group of the model.
    virtual ::FieldGroup FieldGroup() const = 0;
    virtual bool IsWebOnly() const;
    // While set, every painted component is snapped to the web-safe levels.
    virtual void SetWebOnly(bool webOnly);
    // Paint the whole slider / colour-field bitmap.
    virtual void RenderSlider(BrPixelMap& slider);
    virtual void RenderPlane(BrPixelMap& plane);
    // The current values of the field's y and x channels and of the slider
    // channel, 0..255.
    virtual int32_t PlaneY() const = 0;
    virtual int32_t PlaneX() const = 0;
    virtual int32_t SliderValue() const = 0;
    // A guard for a change of the colour that comes from elsewhere (a typed
    // field, the hexadecimal field, "Only Web Colors"): when it is destroyed
    // it repaints what the change needs and puts knob and marker back.
    // Either map may be null.
    virtual UpdateCheck MakeUpdateCheck(BrPixelMap* slider, BrPixelMap* plane,
                                        Selector_Owner& window) = 0;
    // Write one channel (0..255) into the value set.
    virtual void SetPlaneY(int32_t v) = 0;
    virtual void SetPlaneX(int32_t v) = 0;
    virtual void SetSliderValue(int32_t v) = 0;
    // Pushes the value set into the window's colour.
    virtual void Commit(Selector_Owner& window) = 0;
    // Paint one channel plane [begin, end) of the slider or field bitmap,
    // rows of rowBytes bytes. The root paints nothing.
    virtual void FillSliderChannel0(uint8_t* begin, uint8_t* end, int32_t rowBytes);
    virtual void FillSliderChannel1(uint8_t* begin, uint8_t* end, int32_t rowBytes);
    virtual void FillSliderChannel2(uint8_t* begin, uint8_t* end, int32_t rowBytes);
    virtual void FillPlaneChannel0(uint8_t* begin, uint8_t* end, int32_t rowBytes);
    virtual void FillPlaneChannel1(uint8_t* begin, uint8_t* end, int32_t rowBytes);
    virtual void FillPlaneChannel2(uint8_t* begin, uint8_t* end, int32_t rowBytes);

protected:
    Color_Selector() = default;

    // The Commit of every model: the value set as a record of the model's
    // space (web-only clear) to the window, then the model's numeric fields
    // show it.
    void CommitAs(Selector_Owner& window, ColorSpace space, int32_t firstField, int32_t lastField);

    uint8_t fWebOnly = 0;
};

// Made before a change of the colour and destroyed when it is complete. The
// destructor compares the value set with the copy taken here and repaints:
// both bitmaps when two or three components changed; the field alone when
// only the slider channel changed; otherwise the slider alone. Then knob and
// marker go to the final values.
class Color_Selector::Check_For_Update : public HostObject {
public:
    Check_For_Update(BrPixelMap* slider, BrPixelMap* plane, Selector_Owner& window,
                     Color_Selector& selector, int32_t sliderChannel);
    Check_For_Update(const Check_For_Update&) = delete;
    Check_For_Update& operator=(const Check_For_Update&) = delete;
    virtual ~Check_For_Update();

    // What the destructor repaints, as decided from the value set now.
    struct Repaint {
        bool slider;
        bool plane;
    };
    Repaint Decide() const;

private:
    BrPixelMap* fSlider;
    BrPixelMap* fPlane;
    Selector_Owner& fWindow;
    Color_Selector& fSelector;
    int16_t fBefore[3];
    int32_t fSliderChannel;
};

// Puts the slider knob (item value 255 - SliderValue) and the field marker
// (column PlaneX, row 255 - PlaneY) where the selector's values say, and
// invalidates both controls; does nothing when either control is missing.
void PlaceKnobAndMarker(Selector_Owner& window, const Color_Selector& selector);

// The byte a painted component shows while web-only is on: 0, 51, 102,
// 153, 204 or 255.
uint8_t WebSafeByte(uint8_t v);
