// The picker window on the fake host over the real colour services, for the
// palette grid, its sort order, the settings panel and "Save Palette".
#pragma once

#include "PickerWindowTest.h"

#include "palette/PaletteGenerator.h"
#include "palette/Palette_Display_Handler.h"
#include "palette/QbRangeSelector.h"
#include "picker/BrindelUI.h"

#include <vector>

class PaletteWindowTest : public PickerWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PickerWindowTest::SetUp());
        space = colour->HvcHandle();
        ASSERT_NE(window->Grid(), nullptr);
        ASSERT_NE(window->Panel(), nullptr);
    }

    Palette_Display_Handler& Grid() { return *window->Grid(); }
    QbRangeSelector& Panel() { return *window->Panel(); }
    // A list of n distinct entries (value and hue run through the bytes).
    static std::vector<HvcColor> Entries(std::size_t n) {
        std::vector<HvcColor> list;
        for (std::size_t i = 0; i < n; ++i)
            list.push_back(PackColor(static_cast<int32_t>(i * 7), static_cast<int32_t>(i), 10));
        return list;
    }
    // Presses, as a person does, a mouse button over a grid position.
    void Press(int32_t x, int32_t y, int32_t action = BR_ADM_ACTION_BUTTON_PRESSED) {
        fake::Track(ItemOf(PickerItem::kPaletteGrid), action, {x, y});
    }
    void ClickItem(int32_t id, BrPoint at = {3, 3}) {
        fake::Track(ItemOf(id), BR_ADM_ACTION_BUTTON_PRESSED, at);
        fake::Track(ItemOf(id), BR_ADM_ACTION_BUTTON_RELEASED, at);
    }
    // The palette the generator gives for the panel's settings and colours.
    std::vector<HvcColor> Expected(const Palette_Settings& settings, HvcColor first,
                                   HvcColor second, int32_t order) {
        return GeneratePalette(MakePaletteSpec(settings, first, second), space, order);
    }

    int32_t space = -1;
};
