// A recording owner for the selectors: it holds the four value sets and the
// HVC space, records every commit, refresh and field update, and plays the
// colour hub's part of a commit (the committed record becomes the value set
// of its model again, as the hub's refresh does). Its controls are the real
// colour field and slider bound to the picker dialog on the fake host.
#pragma once

#include "PickerDialogTest.h"
#include "selectors/Color_Selector.h"
#include "selectors/Selector_Views.h"
#include "ui/Color_Flag_Handler.h"
#include "ui/Dialog_Runner.h"
#include "ui/Hue_Slider_Handler.h"

#include <utility>
#include <vector>

class Recording_Owner : public Selector_Owner {
public:
    void SetCurrentColor(const ColorRecord& colour, ColorChangeFlags flags) override;
    void UpdateControls(int32_t firstId, int32_t lastId) override;
    void Refresh(FieldGroup groupToSkip, ColorChangeFlags flags) override;
    Control_Runner* GetControl(int32_t itemId) override;
    SelectorValues& ValuesOf(FieldGroup model) override;
    const int32_t& HvcSpaceHandle() const override { return hvcSpace; }
    bool IsWebOnlyChecked() override { return webOnly; }

    SelectorValues hsb{}, rgb{}, lab{}, hvc{};
    int32_t hvcSpace = -1;
    bool webOnly = false;
    Dialog_Runner* window = nullptr;
    // Called by Refresh, as the hub ends its refresh with a redraw.
    Selector_Views* views = nullptr;

    std::vector<ColorRecord> commits;
    std::vector<std::pair<int32_t, int32_t>> updatedFields;
    std::vector<FieldGroup> refreshes;
};

// The fake host with the picker dialog, the two controls bound to it and a
// recording owner; pixel maps and selectors are the test's to make.
class SelectorTest : public PickerDialogTest<> {
protected:
    void SetUp() override;
    // HSB 120,200,90; RGB 200,50,10; Lab 180,100,140; HVC 10,200,40: no two
    // components of a model alike, so a test tells which one a channel reads.
    void GiveOwnerDistinctValues();

    Recording_Owner owner;
    Color_Flag_Handler* field = nullptr;
    Hue_Slider_Handler* slider = nullptr;
};

// A standalone planar map of width x height with its own buffer.
class Test_Map {
public:
    Test_Map(int32_t width, int32_t height);
    BrPixelMap& Map() { return fMap; }
    uint8_t At(int32_t channel, int32_t row, int32_t column) const;

private:
    std::vector<uint8_t> fBytes;
    BrPixelMap fMap{};
};
