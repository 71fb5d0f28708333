/*
 * Stands in for the colour hub. Each recording-owner call is logged, and a commit also copies the
 * record's four components into the value set of its space. Commits and refreshes end by redrawing
 * the attached views, if any. SelectorTest::SetUp builds the real field and slider with a routine
 * that displays nothing and points the owner at the dialog window. Test_Map keeps a planar byte
 * buffer prefilled with 0xEE, so any byte a painter never wrote still reads 0xEE.
 */
#include "SelectorFixture.h"

void Recording_Owner::SetCurrentColor(const ColorRecord& colour, ColorChangeFlags) {
    commits.push_back(colour);
    SelectorValues* values = colour.Space() == kHSBSpace   ? &hsb
                             : colour.Space() == kRGBSpace ? &rgb
                             : colour.Space() == kLabSpace ? &lab
                             : colour.Space() == kHVCSpace ? &hvc
                                                           : nullptr;
    // A record in any other space is still logged in commits, but no value set changes.
    if (values != nullptr)
        for (int i = 0; i < 4; ++i) (*values)[i] = colour.Component(i);
    if (views != nullptr) views->RedrawSelectorViews();
}

void Recording_Owner::UpdateControls(int32_t firstId, int32_t lastId) {
    updatedFields.emplace_back(firstId, lastId);
}

void Recording_Owner::Refresh(FieldGroup groupToSkip, ColorChangeFlags) {
    refreshes.push_back(groupToSkip);
    if (views != nullptr) views->RedrawSelectorViews();
}

Control_Runner* Recording_Owner::GetControl(int32_t itemId) {
    return window != nullptr ? window->GetControl(itemId) : nullptr;
}

SelectorValues& Recording_Owner::ValuesOf(FieldGroup model) {
    switch (model) {
    case kHsbGroup: return hsb;
    case kLabGroup: return lab;
    case kHvcGroup: return hvc;
    // Every group other than HSB, Lab and HVC reads the RGB set.
    default: return rgb;
    }
}

void SelectorTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(PickerDialogTest::SetUp());
    field = new Color_Flag_Handler(window, PickerItem::kColorField, &fake::DisplayNothing);
    slider = new Hue_Slider_Handler(window, PickerItem::kChannelSlider, &fake::DisplayNothing);
    owner.window = window;
}

void SelectorTest::GiveOwnerDistinctValues() {
    owner.hsb = {120, 200, 90, 0};
    owner.rgb = {200, 50, 10, 0};
    owner.lab = {180, 100, 140, 0};
    owner.hvc = {10, 200, 40, 0};
}

Test_Map::Test_Map(int32_t width, int32_t height)
    : fBytes(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0xEE) {
    fMap.version = 1;
    fMap.bounds = BrRect{0, 0, height, width};
    fMap.rowBytes = width;
    fMap.colBytes = 1;
    fMap.planeBytes = width * height;
    fMap.baseAddr = fBytes.data();
}

uint8_t Test_Map::At(int32_t channel, int32_t row, int32_t column) const {
    // Planar addressing, plane, then row, then column. With width 256, (1, 2, 3) is byte 65536 +
    // 512 + 3.
    return fBytes[static_cast<size_t>(channel * fMap.planeBytes + row * fMap.rowBytes + column)];
}
