// The nineteen numeric fields of the picker window, in the order the colour
// hub creates them: each shows one component of one model's field values.
// The HVC components have two views, the percent fields (1014..1016) and
// the Munsell notation fields (1017..1019); "Munsell Notation" decides which
// one is visible. The rows of the twelve channel fields agree with the
// channel table (checked below).
#pragma once

#include "selectors/ChannelTable.h"

#include <array>
#include <cstdint>

struct NumericField {
    int32_t item;
    FieldKind kind;
    FieldGroup group;
    int32_t component;
};

// clang-format off
inline constexpr std::array<NumericField, 19> kNumericFields{{
    {PickerItem::kHsbHueField,        FieldKind::HsbHue,       kHsbGroup,  0},
    {PickerItem::kHsbSaturationField, FieldKind::Percent,      kHsbGroup,  1},
    {PickerItem::kHsbBrightnessField, FieldKind::Percent,      kHsbGroup,  2},
    {PickerItem::kRedField,           FieldKind::RgbComponent, kRgbGroup,  0},
    {PickerItem::kGreenField,         FieldKind::RgbComponent, kRgbGroup,  1},
    {PickerItem::kBlueField,          FieldKind::RgbComponent, kRgbGroup,  2},
    {PickerItem::kLabLField,          FieldKind::Percent,      kLabGroup,  0},
    {PickerItem::kLabAField,          FieldKind::LabAxis,      kLabGroup,  1},
    {PickerItem::kLabBField,          FieldKind::LabAxis,      kLabGroup,  2},
    {PickerItem::kCyanField,          FieldKind::CmykPercent,  kCmykGroup, 0},
    {PickerItem::kMagentaField,       FieldKind::CmykPercent,  kCmykGroup, 1},
    {PickerItem::kYellowField,        FieldKind::CmykPercent,  kCmykGroup, 2},
    {PickerItem::kBlackField,         FieldKind::CmykPercent,  kCmykGroup, 3},
    {PickerItem::kMunsellHueField,    FieldKind::MunsellHue,   kHvcGroup,  0},
    {PickerItem::kMunsellValueField,  FieldKind::MunsellUnits, kHvcGroup,  1},
    {PickerItem::kMunsellChromaField, FieldKind::MunsellUnits, kHvcGroup,  2},
    {PickerItem::kHvcHueField,        FieldKind::HvcHue,       kHvcGroup,  0},
    {PickerItem::kHvcValueField,      FieldKind::Percent,      kHvcGroup,  1},
    {PickerItem::kHvcChromaField,     FieldKind::Percent,      kHvcGroup,  2},
}};
// clang-format on

// The first and last item of each group's fields (UpdateControls ranges);
// the HVC group spans both of its views.
struct FieldRange {
    int32_t first;
    int32_t last;
};
constexpr FieldRange FieldsOfGroup(FieldGroup group) {
    switch (group) {
    case kHsbGroup: return {PickerItem::kHsbHueField, PickerItem::kHsbBrightnessField};
    case kRgbGroup: return {PickerItem::kRedField, PickerItem::kBlueField};
    case kLabGroup: return {PickerItem::kLabLField, PickerItem::kLabBField};
    case kCmykGroup: return {PickerItem::kCyanField, PickerItem::kBlackField};
    case kHvcGroup: return {PickerItem::kHvcHueField, PickerItem::kMunsellChromaField};
    default: return {0, -1};
    }
}

// The colour-record space of a group's values.
constexpr ColorSpace SpaceOfGroup(FieldGroup group) {
    switch (group) {
    case kHsbGroup: return kHSBSpace;
    case kLabGroup: return kLabSpace;
    case kHvcGroup: return kHVCSpace;
    case kCmykGroup: return kCMYKSpace;
    default: return kRGBSpace;
    }
}

// The row of a numeric field item; null for any other item.
constexpr const NumericField* NumericFieldOfItem(int32_t item) {
    for (const NumericField& field : kNumericFields)
        if (field.item == item) return &field;
    return nullptr;
}

namespace numeric_fields_detail {
// Compares rows by value, not through NumericFieldOfItem: g++ cannot fold a
// pointer's null test in a constant expression when built with sanitizers.
constexpr bool AgreesWithChannels() {
    for (const Channel& channel : kChannels) {
        bool agrees = false;
        for (const NumericField& field : kNumericFields)
            if (field.item == channel.fieldItem)
                agrees = field.kind == channel.fieldKind && field.group == channel.model &&
                         field.component == channel.component;
        if (!agrees) return false;
    }
    return true;
}
} // namespace numeric_fields_detail
static_assert(numeric_fields_detail::AgreesWithChannels(),
              "the channel table and the numeric fields name the same fields alike");
