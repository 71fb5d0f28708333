// What the plug-in relies on of the item suite, with the answer it expects,
// as one table: run against the fake host (so the plug-in's tests stand on
// what the real host does) and against the real host's suites.
#pragma once

#include "brindel/adm_item.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace contract {

using ItemSuite = BrADMItemSuite;

// One row of the contract: a label, a function that acts on a fresh field and renders what it
// reads back as text, and the text it must yield.
struct ItemCase {
    const char* operation;
    // Acts on a number field and answers what the plug-in then reads.
    std::string (*act)(const ItemSuite& items, BrADMItemRef field);
    const char* answer;
};

// The buffer starts zeroed, so a getText that writes nothing yields an empty string.
inline std::string Text(const ItemSuite& items, BrADMItemRef field) {
    char text[64] = {};
    items.getText(field, text, int32_t(sizeof text));
    return text;
}

// %g gives the shortest form, so 2.5f prints "2.5" and 12.25f prints "12.25"; both are exact in
// float, which lets the cases compare text.
inline std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

// Shows a value as "<value> units"; reads back what stands before " units".
inline BrBool UnitsToText(BrADMItemRef, float value, char* text, int32_t maxLength) {
    // snprintf cuts the text to maxLength bytes, terminator included.
    std::snprintf(text, size_t(maxLength), "%g units", double(value));
    return 1;
}
inline BrBool TextToUnits(BrADMItemRef, const char* text, float* value) {
    // Text without " units" is refused with 0 and leaves value untouched. atof reads the leading
    // number, so "12.25 units" gives 12.25.
    if (std::strstr(text, " units") == nullptr) return 0;
    *value = float(std::atof(text));
    return 1;
}

// A function-local static, so every caller shares one table.
inline const std::array<ItemCase, 10>& NumberFieldCases() {
    static const std::array<ItemCase, 10> cases{{
        {"an integer set is read back and shown as its text",
         [](const ItemSuite& s, BrADMItemRef f) {
             s.setIntValue(f, 42);
             return std::to_string(s.getIntValue(f)) + " '" + Text(s, f) + "'";
         },
         "42 '42'"},
        {"text set on a number field reads as its number",
         [](const ItemSuite& s, BrADMItemRef f) {
             s.setText(f, "17");
             return std::to_string(s.getIntValue(f));
         },
         "17"},
        {"a range limits typing, not values set by the plug-in",
         [](const ItemSuite& s, BrADMItemRef f) {
             s.setMinIntValue(f, 0);
             s.setMaxIntValue(f, 255);
             // A value set by the plug-in must pass through unchanged: 300 comes back although
             // typing is limited to 0..255.
             s.setIntValue(f, 300);
             return std::to_string(s.getIntValue(f));
         },
         "300"},
        {"a float set is read back",
         [](const ItemSuite& s, BrADMItemRef f) {
             s.setMinFloatValue(f, 0);
             s.setMaxFloatValue(f, 100);
             s.setFloatValue(f, 2.5f);
             return Number(s.getFloatValue(f));
         },
         "2.5"},
        {"the float-to-text procedure writes the text",
         [](const ItemSuite& s, BrADMItemRef f) {
             s.setFloatToTextProc(f, UnitsToText);
             s.setFloatValue(f, 7.5f);
             return Text(s, f);
         },
         "7.5 units"},
        {"the text-to-float procedure reads the text",
         [](const ItemSuite& s, BrADMItemRef f) {
             s.setTextToFloatProc(f, TextToUnits);
             s.setText(f, "12.25 units");
             return Number(s.getFloatValue(f));
         },
         "12.25"},
        {"increments are accepted on any item",
         [](const ItemSuite& s, BrADMItemRef f) {
             // Only checks that setting increments leaves the value alone.
             s.setSmallIncrement(f, 1);
             s.setLargeIncrement(f, 10);
             s.setIntValue(f, 5);
             return std::to_string(s.getIntValue(f));
         },
         "5"},
        {"hidden and disabled read back",
         [](const ItemSuite& s, BrADMItemRef f) {
             // Hiding and disabling first, then restoring, gives the digits visible, enabled,
             // visible, enabled: 0, 0, then 1, 1.
             s.show(f, 0);
             s.enable(f, 0);
             std::string answer = std::to_string(s.isVisible(f)) + std::to_string(s.isEnabled(f));
             s.show(f, 1);
             s.enable(f, 1);
             return answer + std::to_string(s.isVisible(f)) + std::to_string(s.isEnabled(f));
         },
         "0011"},
        {"bounds set are bounds read; the local rect starts at zero",
         [](const ItemSuite& s, BrADMItemRef f) {
             // The fields are top, left, bottom, right. The local rect is the bounds moved to 0,0,
             // so its bottom is 40 - 10 = 30 and its right is 120 - 20 = 100.
             const BrRect set{10, 20, 40, 120};
             s.setBoundsRect(f, &set);
             BrRect bounds{}, local{};
             s.getBoundsRect(f, &bounds);
             s.getLocalRect(f, &local);
             char text[64];
             std::snprintf(text, sizeof text, "%d %d %d %d / %d %d %d %d", bounds.top, bounds.left,
                           bounds.bottom, bounds.right, local.top, local.left, local.bottom,
                           local.right);
             return std::string(text);
         },
         "10 20 40 120 / 0 0 30 100"},
        {"user data is kept",
         [](const ItemSuite& s, BrADMItemRef f) {
             // A static marker has an address that stays valid and belongs to nothing else, so
             // equality shows that the same pointer came back.
             static int marker = 0;
             s.setUserData(f, &marker);
             return std::string(s.getUserData(f) == &marker ? "kept" : "lost");
         },
         "kept"},
    }};
    return cases;
}

// Runs every case on a fresh number field made by makeField.
template <typename MakeField>
void ExpectNumberFieldContract(const ItemSuite& items, MakeField makeField) {
    // Each case gets its own field, so state left by one case cannot change another's answer;
    // SCOPED_TRACE names the case in any failure.
    for (const ItemCase& c : NumberFieldCases()) {
        SCOPED_TRACE(c.operation);
        BrADMItemRef field = makeField();
        // ASSERT_NE returns from this function on a null field, which skips the remaining cases.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(c.act(items, field), c.answer);
    }
}

} // namespace contract
