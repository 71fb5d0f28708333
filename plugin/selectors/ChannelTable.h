// The twelve channels of the picker window, one row each: the radio button
// that chooses the channel, the model and component it runs along the
// slider, the two components spanning the colour field, and the numeric
// field (with its kind and unit label) that shows the same component. The
// colour hub, the selectors and the fields all read their wiring from here.
#pragma once

#include "colour/ColorSpace.h"
#include "colour/FieldKind.h"
#include "resources/PickerItems.h"

#include <array>
#include <cstdint>

// The numeric-field groups, in the numbering the colour hub's Refresh skips
// by: the four selector models, then CMYK and the hexadecimal field.
enum FieldGroup : int32_t {
    kNoGroup = 0,
    kHsbGroup = 1,
    kRgbGroup = 2,
    kLabGroup = 3,
    kHvcGroup = 4,
    kCmykGroup = 5,
    kHexGroup = 6,
};

struct Channel {
    int32_t radioItem;
    FieldGroup model;
    ColorSpace space;        // the model's colour-record space
    int32_t component;       // the slider channel's index in the model's value set
    int32_t planeXComponent; // left to right
    int32_t planeYComponent; // bottom to top
    int32_t fieldItem;
    FieldKind fieldKind;
    int32_t unitLabelItem; // 0: the field has no unit label
};

// clang-format off
inline constexpr std::array<Channel, 12> kChannels{{
    // radio                         model      space      c  x  y  field                             kind                      unit label
    {PickerItem::kHsbHueRadio,        kHsbGroup, kHSBSpace, 0, 1, 2, PickerItem::kHsbHueField,        FieldKind::HsbHue,        PickerItem::kHsbHueUnit},
    {PickerItem::kHsbSaturationRadio, kHsbGroup, kHSBSpace, 1, 0, 2, PickerItem::kHsbSaturationField, FieldKind::Percent,       PickerItem::kHsbSaturationUnit},
    {PickerItem::kHsbBrightnessRadio, kHsbGroup, kHSBSpace, 2, 0, 1, PickerItem::kHsbBrightnessField, FieldKind::Percent,       PickerItem::kHsbBrightnessUnit},
    {PickerItem::kRedRadio,           kRgbGroup, kRGBSpace, 0, 2, 1, PickerItem::kRedField,           FieldKind::RgbComponent,  0},
    {PickerItem::kGreenRadio,         kRgbGroup, kRGBSpace, 1, 2, 0, PickerItem::kGreenField,         FieldKind::RgbComponent,  0},
    {PickerItem::kBlueRadio,          kRgbGroup, kRGBSpace, 2, 1, 0, PickerItem::kBlueField,          FieldKind::RgbComponent,  0},
    {PickerItem::kLabLRadio,          kLabGroup, kLabSpace, 0, 2, 1, PickerItem::kLabLField,          FieldKind::Percent,       0},
    {PickerItem::kLabARadio,          kLabGroup, kLabSpace, 1, 2, 0, PickerItem::kLabAField,          FieldKind::LabAxis,       0},
    {PickerItem::kLabBRadio,          kLabGroup, kLabSpace, 2, 1, 0, PickerItem::kLabBField,          FieldKind::LabAxis,       0},
    {PickerItem::kHvcHueRadio,        kHvcGroup, kHVCSpace, 0, 2, 1, PickerItem::kHvcHueField,        FieldKind::HvcHue,        PickerItem::kHvcHueUnit},
    {PickerItem::kHvcValueRadio,      kHvcGroup, kHVCSpace, 1, 2, 0, PickerItem::kHvcValueField,      FieldKind::Percent,       PickerItem::kHvcValueUnit},
    {PickerItem::kHvcChromaRadio,     kHvcGroup, kHVCSpace, 2, 1, 0, PickerItem::kHvcChromaField,     FieldKind::Percent,       PickerItem::kHvcChromaUnit},
}};
// clang-format on

// The row of a channel radio button; null for any other item.
constexpr const Channel* ChannelOfRadio(int32_t radioItem) {
    for (const Channel& channel : kChannels)
        if (channel.radioItem == radioItem) return &channel;
    return nullptr;
}
