#include "selectors/Make_Selector.h"

#include "selectors/HSB_Selectors.h"
#include "selectors/HVC_Selectors.h"
#include "selectors/Standard_Selectors.h"

std::unique_ptr<Color_Selector> MakeSelector(int32_t radioItem, Selector_Owner& owner) {
    const Channel* channel = ChannelOfRadio(radioItem);
    if (channel == nullptr) return nullptr;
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
