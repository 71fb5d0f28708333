/*
 * Builds the selector for a channel radio item, bound to the owner's value set for that item's
 * model. HVC selectors also get a reference to the owner's HVC space handle. Compile-time checks
 * tie each selector class's slider, x and y components to the channel table's row for its radio
 * item, so a table edit that disagrees with a class stops the build.
 */
#include "selectors/Make_Selector.h"

#include "selectors/HSB_Selectors.h"
#include "selectors/HVC_Selectors.h"
#include "selectors/Standard_Selectors.h"

namespace {

// Each class puts on its axes the components the channel table names.
// (Rows are compared by value: g++ with sanitizers cannot fold a null test of
// a pointer into the table in a constant expression.)
template <class Selector> constexpr bool FollowsTable(int32_t radioItem) {
    // The first row with the item decides. An item with no row yields false, which also fails its
    // static_assert.
    for (const Channel& channel : kChannels)
        if (channel.radioItem == radioItem)
            return channel.component == Selector::kSlider &&
                   channel.planeXComponent == Selector::kPlaneX &&
                   channel.planeYComponent == Selector::kPlaneY;
    return false;
}
static_assert(FollowsTable<HSB_Hue_Selector>(PickerItem::kHsbHueRadio));
static_assert(FollowsTable<Saturation_Selector>(PickerItem::kHsbSaturationRadio));
static_assert(FollowsTable<Brightness_Selector>(PickerItem::kHsbBrightnessRadio));
static_assert(FollowsTable<Red_Selector>(PickerItem::kRedRadio));
static_assert(FollowsTable<Green_Selector>(PickerItem::kGreenRadio));
static_assert(FollowsTable<Blue_Selector>(PickerItem::kBlueRadio));
static_assert(FollowsTable<L_Selector>(PickerItem::kLabLRadio));
static_assert(FollowsTable<A_Selector>(PickerItem::kLabARadio));
static_assert(FollowsTable<B_Selector>(PickerItem::kLabBRadio));
static_assert(FollowsTable<HVC_Hue_Selector>(PickerItem::kHvcHueRadio));
static_assert(FollowsTable<Value_Selector>(PickerItem::kHvcValueRadio));
static_assert(FollowsTable<Chroma_Selector>(PickerItem::kHvcChromaRadio));

} // namespace

std::unique_ptr<Color_Selector> MakeSelector(int32_t radioItem, Selector_Owner& owner) {
    // The table lookup rejects unknown items before the owner is asked for a value set. The
    // switch's default still returns null for any item the table has but the switch lacks.
    const Channel* channel = ChannelOfRadio(radioItem);
    if (channel == nullptr) return nullptr;
    // Selectors of one model share this set, so switching between red and green keeps the same RGB
    // values.
    SelectorValues& values = owner.ValuesOf(channel->model);
    switch (radioItem) {
    case PickerItem::kHsbHueRadio: return std::make_unique<HSB_Hue_Selector>(values);
    case PickerItem::kHsbSaturationRadio: return std::make_unique<Saturation_Selector>(values);
    case PickerItem::kHsbBrightnessRadio: return std::make_unique<Brightness_Selector>(values);
    case PickerItem::kRedRadio: return std::make_unique<Red_Selector>(values);
    case PickerItem::kGreenRadio: return std::make_unique<Green_Selector>(values);
    case PickerItem::kBlueRadio: return std::make_unique<Blue_Selector>(values);
    case PickerItem::kLabLRadio: return std::make_unique<L_Selector>(values);
    case PickerItem::kLabARadio: return std::make_unique<A_Selector>(values);
    case PickerItem::kLabBRadio: return std::make_unique<B_Selector>(values);
    case PickerItem::kHvcHueRadio:
        return std::make_unique<HVC_Hue_Selector>(values, owner.HvcSpaceHandle());
    case PickerItem::kHvcValueRadio:
        return std::make_unique<Value_Selector>(values, owner.HvcSpaceHandle());
    case PickerItem::kHvcChromaRadio:
        return std::make_unique<Chroma_Selector>(values, owner.HvcSpaceHandle());
    default: return nullptr;
    }
}
