// What a control may ask of the window that owns its item. Controls see
// their window only through these small interfaces, never through the
// window classes themselves, so ui/ does not depend on picker/ or
// libraries/.
#pragma once

#include "colour/ColorRecord.h"

#include <cstdint>

class ColorPlaneSelector;
class QbColorbook;

// How a colour reaches the picker window's SetCurrentColor. The flags travel
// as bits (bit 0 keeps the current quick swatch, bit 1 marks a colour picked
// from the palette grid); the type keeps a dropped flag visible.
class ColorChangeFlags {
public:
    constexpr ColorChangeFlags() = default;
    static constexpr ColorChangeFlags None() { return ColorChangeFlags(0); }
    static constexpr ColorChangeFlags KeepQuickSwatch() {
        return ColorChangeFlags(kKeepQuickSwatch);
    }
    static constexpr ColorChangeFlags FromPaletteGrid() {
        return ColorChangeFlags(kFromPaletteGrid);
    }
    // From stored bits; bits without a meaning are dropped.
    static constexpr ColorChangeFlags FromBits(int32_t bits) {
        return ColorChangeFlags(bits & (kKeepQuickSwatch | kFromPaletteGrid));
    }

    constexpr ColorChangeFlags operator|(ColorChangeFlags other) const {
        return ColorChangeFlags(fBits | other.fBits);
    }
    constexpr bool KeepsQuickSwatch() const { return (fBits & kKeepQuickSwatch) != 0; }
    constexpr bool IsFromPaletteGrid() const { return (fBits & kFromPaletteGrid) != 0; }
    constexpr int32_t Bits() const { return fBits; }
    constexpr bool operator==(const ColorChangeFlags&) const = default;

private:
    static constexpr int32_t kKeepQuickSwatch = 1;
    static constexpr int32_t kFromPaletteGrid = 2;
    constexpr explicit ColorChangeFlags(int32_t bits) : fBits(bits) {}
    int32_t fBits = 0;
};

// The picker window, as its controls see it.
class Picker_Window_Link {
public:
    // The colour being edited becomes the record.
    virtual void SetCurrentColor(const ColorRecord& colour, ColorChangeFlags flags) = 0;
    // A colour typed in the hexadecimal field.
    virtual void HexadecimalChanged(uint16_t red, uint16_t green, uint16_t blue) = 0;
    // The palette's sort order (0..5), chosen by a sort icon.
    virtual void SetPaletteOrder(int32_t order) = 0;
    // From the colour field: y = 255 - marker row, x = marker column (0..255).
    // A window without the colour field ignores it.
    virtual void SetPlaneFromMarker(int32_t y, int32_t x) {}
    // From the channel slider: v = 255 - knob position (0..255).
    virtual void SetSliderFromKnob(int32_t v) {}
    // The current sort order; 0 (HVC) where there is no palette panel.
    virtual int32_t PaletteOrder() const { return 0; }
    // The colour hub; null until it is bound in.
    virtual ColorPlaneSelector* Hub() const = 0;
    // "Only Web Colors" for the palette settings panel; nothing where there
    // is no panel.
    virtual void SetPaletteWebOnly(bool webOnly) {}
    // The disclosure triangles' actions.
    virtual void TogglePaletteSection() = 0;
    virtual void ToggleResultsSection() = 0;

protected:
    ~Picker_Window_Link() = default;
};

// The colour libraries window, as its controls see it.
class Libraries_Window_Link {
public:
    // A colour taken from the screen or a warning swatch: the nearest colour
    // of the current book becomes the colour being edited (and its entry the
    // selection). Without a book the colour stays as it is.
    virtual void TakeColor(const ColorRecord& colour) = 0;
    // A book entry chosen in the list: its colour becomes the colour being
    // edited exactly as it is.
    virtual void TakeBookColor(const ColorRecord& colour) = 0;
    // The book shown (read in full when it was chosen), or null.
    virtual QbColorbook* CurrentBook() = 0;
    // The user chose book n of the popup (-1: none chosen).
    virtual void ChooseBook(int32_t n) = 0;
    // The book's current page changed: list and slider show it at once.
    virtual void ShowCurrentPage() = 0;

protected:
    ~Libraries_Window_Link() = default;
};
