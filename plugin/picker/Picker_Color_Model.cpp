/*
 * Moves the colour between the fields, the selectors and the hexadecimal field. Enter and EnterHex
 * write typed values into the caller-held record, Derive converts the record back out to every
 * group, and Warnings judges it. A caller enters first and derives after, skipping the typed group
 * so that its fields keep what was typed.
 */
#include "picker/Picker_Color_Model.h"

#include "picker/NumericFields.h"

namespace {

// The groups Derive converts, in the order the window shows them.
constexpr FieldGroup kDerivedGroups[] = {kHsbGroup, kHvcGroup, kRgbGroup, kLabGroup, kCmykGroup};

} // namespace

void Picker_Color_Model::Load(const ColorRecord& record) {
    fColour = record; // space and components; the web-only flag stays
}

void Picker_Color_Model::Enter(FieldGroup group) {
    const SelectorValues& typed = FieldValues(group);
    fColour.SetColor(SpaceOfGroup(group), typed[0], typed[1], typed[2], typed[3]);
    // The selector set takes the typed numbers directly, so the selectors do not depend on a round
    // trip through the record.
    if (IsSelectorModel(group)) SelectorValuesOf(group) = typed;
}

void Picker_Color_Model::EnterHex(uint16_t red, uint16_t green, uint16_t blue) {
    // The fourth component is written as 0.
    fColour.SetColor(kRGBSpace, static_cast<int16_t>(red), static_cast<int16_t>(green),
                     static_cast<int16_t>(blue), 0);
}

void Picker_Color_Model::Derive(FieldGroup skip) {
    for (FieldGroup group : kDerivedGroups) {
        if (group == skip) continue;
        const int32_t space = SpaceOfGroup(group);
        // Fields use the snapping conversion, and the selector sets use the unsnapped one from the
        // same colour.
        fColour.ConvertTo(space, FieldValues(group).data(), nullptr);
        if (IsSelectorModel(group))
            fColour.ConvertToUnsnapped(space, SelectorValuesOf(group).data(), nullptr);
    }
    // fHex is recomputed whatever skip is. For example, Derive(kRgbGroup) leaves the RGB fields as
    // typed but still refreshes the hexadecimal RGB.
    int16_t rgb[4] = {};
    fColour.ConvertTo(kRGBSpace, rgb, nullptr);
    fHex = {static_cast<uint16_t>(rgb[0]), static_cast<uint16_t>(rgb[1]),
            static_cast<uint16_t>(rgb[2])};
}

PickerWarnings Picker_Color_Model::Warnings(int32_t hvcHandle) const {
    return {HvcRangeWarning(fColour, hvcHandle), GamutWarning(fColour), WebSafeWarning(fColour)};
}

FieldGroup Picker_Color_Model::TypedGroupSkipped(FieldGroup group) const {
    return fColour.WebOnly() ? kNoGroup : group;
}

SelectorValues& Picker_Color_Model::SelectorValuesOf(FieldGroup model) {
    // Any group outside the four selector models lands in the RGB slot.
    return fSelectorValues[static_cast<std::size_t>(IsSelectorModel(model) ? model : kRgbGroup)];
}
