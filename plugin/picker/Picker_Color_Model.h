// The picker's colour state, without any window: the colour being edited
// (the one master copy), what each model's number fields show, the
// selectors' value sets, the hexadecimal field's RGB and the three
// warnings. Everything is derived from the colour by conversion; Load,
// Enter, EnterHex and SetWebOnly are the only ways the colour changes.
// The colour hub writes what Derive gives into its controls.
#pragma once

#include "colour/ColorRecord.h"
#include "colour/ColorWarnings.h"
#include "selectors/ChannelTable.h"
#include "selectors/Selector_Owner.h"

#include <array>
#include <cstdint>
#include <optional>

// The three warnings: HVC range, CMYK gamut (nothing when the host cannot
// tell) and web-safe.
struct PickerWarnings {
    ColorWarning hvcRange;
    std::optional<ColorWarning> gamut;
    ColorWarning webSafe;
};

class Picker_Color_Model {
public:
    // colour: the colour being edited, held by the caller.
    explicit Picker_Color_Model(ColorRecord& colour) : fColour(colour) {}

    const ColorRecord& Colour() const { return fColour; }

    // The record's space and components become the colour; its web-only
    // flag stays the model's. Space 11 is stored as RGB.
    void Load(const ColorRecord& record);
    // The group's field values (just stored by a field) become the colour,
    // in the group's space; a selector model's value set takes them too.
    void Enter(FieldGroup group);
    // An RGB colour typed in the hexadecimal field becomes the colour.
    void EnterHex(uint16_t red, uint16_t green, uint16_t blue);
    void SetWebOnly(bool webOnly) { fColour.SetWebOnly(webOnly); }

    // Every group but skip converted from the colour: the fields' values
    // snapped to web-safe levels while the colour is, the selectors' never;
    // and the hexadecimal RGB (snapped), which the hexadecimal field holds
    // even while it keeps a text being typed.
    void Derive(FieldGroup skip);
    // The three warnings' verdicts for the colour.
    PickerWarnings Warnings(int32_t hvcHandle) const;
    // The group a committed field change leaves as typed: the typed group,
    // or none while the colour is snapped (then it too shows the snapped
    // colour).
    FieldGroup TypedGroupSkipped(FieldGroup group) const;

    // Bound to the number fields (stable addresses).
    SelectorValues& FieldValues(FieldGroup group) { return fFieldValues[Index(group)]; }
    const SelectorValues& FieldValues(FieldGroup group) const { return fFieldValues[Index(group)]; }
    // The value set of a selector model (HSB, RGB, Lab, HVC); RGB's for any
    // other group.
    SelectorValues& SelectorValuesOf(FieldGroup model);
    const std::array<uint16_t, 3>& HexRgb() const { return fHex; }

    static bool IsSelectorModel(FieldGroup group) {
        return group == kHsbGroup || group == kRgbGroup || group == kLabGroup || group == kHvcGroup;
    }

private:
    static std::size_t Index(FieldGroup group) {
        return group > kNoGroup && group < kHexGroup ? static_cast<std::size_t>(group) : 0;
    }

    ColorRecord& fColour;
    // Indexed by FieldGroup (slot 0 unused): HSB, RGB, Lab, HVC, CMYK.
    std::array<SelectorValues, kHexGroup> fFieldValues{};
    std::array<SelectorValues, kCmykGroup> fSelectorValues{};
    std::array<uint16_t, 3> fHex{};
};
