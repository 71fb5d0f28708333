/*
 * Pins the picker dialog template to fixed data. Three tests cover it: the title, font and window
 * placement; each item's id, kind, text, rectangle, bitmap and right alignment, in resource order;
 * and the flags marking the single vertical scroll bar, the disabled slider buttons and no hidden
 * items. kExpectedItems is compared row by row with the template's items array, so reordering the
 * template fails as surely as changing an item.
 */
#include "resources/DialogTemplates.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string_view>

namespace {

// One row of the expected table, mirroring a template item: bitmap stands for resourceId and
// rightAligned for the right-aligned flag bit.
struct ExpectedItem {
    int32_t id;
    int32_t kind;
    const char* text;
    int16_t x, y, width, height;
    // Zero for every non-picture; each picture names its bitmap id, from 100 to 112.
    int32_t bitmap;
    // Set only on a few static labels, such as 1083 and 1068.
    bool rightAligned;
};

// The picker window's item table, in resource order. The ids are written
// as numbers on purpose: the template is built from the item enum, and this
// table holds the enum to the numbers the host and the stored settings know.
constexpr ExpectedItem kExpectedItems[] = {
    {1, BR_ITEM_DEFAULT_BUTTON, "OK", 359, 17, 61, 14, 0, false},
    {2, BR_ITEM_PUSH_BUTTON, "Cancel", 359, 34, 61, 14, 0, false},
    {1000, BR_ITEM_PUSH_BUTTON, "Color Libraries", 359, 53, 61, 14, 0, false},
    {1001, BR_ITEM_NUMBER_EDIT, nullptr, 245, 78, 26, 14, 0, false},
    {1002, BR_ITEM_NUMBER_EDIT, nullptr, 245, 94, 26, 14, 0, false},
    {1003, BR_ITEM_NUMBER_EDIT, nullptr, 245, 110, 26, 14, 0, false},
    {1004, BR_ITEM_NUMBER_EDIT, nullptr, 245, 130, 26, 14, 0, false},
    {1005, BR_ITEM_NUMBER_EDIT, nullptr, 245, 146, 26, 14, 0, false},
    {1006, BR_ITEM_NUMBER_EDIT, nullptr, 245, 162, 26, 14, 0, false},
    {1007, BR_ITEM_NUMBER_EDIT, nullptr, 308, 78, 26, 14, 0, false},
    {1008, BR_ITEM_NUMBER_EDIT, nullptr, 308, 94, 26, 14, 0, false},
    {1009, BR_ITEM_NUMBER_EDIT, nullptr, 308, 110, 26, 14, 0, false},
    {1010, BR_ITEM_NUMBER_EDIT, nullptr, 308, 130, 26, 14, 0, false},
    {1011, BR_ITEM_NUMBER_EDIT, nullptr, 308, 146, 26, 14, 0, false},
    {1012, BR_ITEM_NUMBER_EDIT, nullptr, 308, 162, 26, 14, 0, false},
    {1013, BR_ITEM_NUMBER_EDIT, nullptr, 308, 177, 26, 14, 0, false},
    {1014, BR_ITEM_NUMBER_EDIT, nullptr, 374, 146, 26, 14, 0, false},
    {1015, BR_ITEM_NUMBER_EDIT, nullptr, 374, 162, 26, 14, 0, false},
    {1016, BR_ITEM_NUMBER_EDIT, nullptr, 374, 177, 26, 14, 0, false},
    {1017, BR_ITEM_TEXT_EDIT, nullptr, 374, 146, 42, 14, 0, false},
    {1018, BR_ITEM_TEXT_EDIT, nullptr, 374, 162, 42, 14, 0, false},
    {1019, BR_ITEM_TEXT_EDIT, nullptr, 374, 177, 42, 14, 0, false},
    {1119, BR_ITEM_TEXT_EDIT, nullptr, 226, 177, 45, 14, 0, false},
    {1020, BR_ITEM_RADIO_BUTTON, "H:", 221, 80, 21, 10, 0, false},
    {1021, BR_ITEM_RADIO_BUTTON, "S:", 221, 96, 21, 10, 0, false},
    {1022, BR_ITEM_RADIO_BUTTON, "B:", 221, 112, 21, 10, 0, false},
    {1023, BR_ITEM_RADIO_BUTTON, "R:", 221, 131, 21, 10, 0, false},
    {1024, BR_ITEM_RADIO_BUTTON, "G:", 221, 147, 21, 10, 0, false},
    {1025, BR_ITEM_RADIO_BUTTON, "B:", 221, 163, 21, 10, 0, false},
    {1026, BR_ITEM_RADIO_BUTTON, "L:", 288, 79, 20, 10, 0, false},
    {1027, BR_ITEM_RADIO_BUTTON, "a:", 288, 95, 20, 10, 0, false},
    {1028, BR_ITEM_RADIO_BUTTON, "b:", 288, 111, 20, 10, 0, false},
    {1029, BR_ITEM_RADIO_BUTTON, "H:", 353, 147, 21, 10, 0, false},
    {1030, BR_ITEM_RADIO_BUTTON, "V:", 353, 163, 21, 10, 0, false},
    {1031, BR_ITEM_RADIO_BUTTON, "C:", 353, 179, 21, 10, 0, false},
    {1036, BR_ITEM_CHECK_BOX, "Only Web Colors", 7, 178, 93, 10, 0, false},
    {1047, BR_ITEM_CHECK_BOX, "Munsell Notation", 352, 133, 71, 8, 0, false},
    {1049, BR_ITEM_PICTURE, nullptr, 350, 72, 70, 34, 100, false},
    {1103, BR_ITEM_SCROLL_BAR, nullptr, 417, 262, 10, 69, 0, false},
    {1079, BR_ITEM_PUSH_BUTTON, "Create Palette", 359, 216, 61, 12, 0, false},
    {1064, BR_ITEM_STATIC_TEXT, "#", 214, 180, 8, 8, 0, false},
    {1054, BR_ITEM_STATIC_TEXT, "°", 272, 80, 13, 8, 0, false},
    {1055, BR_ITEM_STATIC_TEXT, "%", 272, 97, 13, 8, 0, false},
    {1056, BR_ITEM_STATIC_TEXT, "%", 272, 112, 13, 8, 0, false},
    {1061, BR_ITEM_STATIC_TEXT, "°", 401, 147, 13, 8, 0, false},
    {1062, BR_ITEM_STATIC_TEXT, "%", 401, 164, 13, 8, 0, false},
    {1063, BR_ITEM_STATIC_TEXT, "%", 401, 179, 13, 8, 0, false},
    {1032, BR_ITEM_STATIC_TEXT, "%", 335, 132, 8, 8, 0, false},
    {1033, BR_ITEM_STATIC_TEXT, "%", 335, 148, 8, 8, 0, false},
    {1034, BR_ITEM_STATIC_TEXT, "%", 335, 165, 8, 8, 0, false},
    {1035, BR_ITEM_STATIC_TEXT, "%", 335, 180, 8, 8, 0, false},
    {1048, BR_ITEM_PICTURE, nullptr, 378, 109, 17, 15, 112, false},
    {1065, BR_ITEM_STATIC_TEXT, "Quick Swatches", 294, 17, 59, 8, 0, false},
    {1057, BR_ITEM_STATIC_TEXT, "C:", 298, 131, 8, 8, 0, false},
    {1058, BR_ITEM_STATIC_TEXT, "M:", 298, 147, 8, 8, 0, false},
    {1059, BR_ITEM_STATIC_TEXT, "Y:", 298, 163, 8, 8, 0, false},
    {1060, BR_ITEM_STATIC_TEXT, "K:", 298, 179, 8, 8, 0, false},
    {1053, BR_ITEM_STATIC_TEXT, "Select a Color:", 8, 10, 75, 8, 0, false},
    {1073, BR_ITEM_STATIC_TEXT, "20", 54, 217, 43, 8, 0, false},
    {1071, BR_ITEM_STATIC_TEXT, "Contrast:", 53, 202, 41, 8, 0, false},
    {1037, BR_ITEM_USER, nullptr, 7, 21, 175, 150, 0, false},
    {1038, BR_ITEM_USER, nullptr, 184, 21, 30, 150, 0, false},
    {1039, BR_ITEM_USER, nullptr, 221, 21, 51, 47, 0, false},
    {1041, BR_ITEM_USER, nullptr, 232, 9, 10, 9, 0, false},
    {1043, BR_ITEM_USER, nullptr, 276, 31, 10, 9, 0, false},
    {1045, BR_ITEM_USER, nullptr, 276, 58, 10, 9, 0, false},
    {1040, BR_ITEM_PICTURE, nullptr, 221, 9, 10, 9, 102, false},
    {1042, BR_ITEM_PICTURE, nullptr, 276, 21, 10, 9, 104, false},
    {1044, BR_ITEM_PICTURE, nullptr, 276, 48, 10, 9, 103, false},
    {1046, BR_ITEM_USER, nullptr, 295, 27, 58, 40, 0, false},
    {1066, BR_ITEM_USER, nullptr, 0, 192, 438, 6, 0, false},
    {1067, BR_ITEM_USER, nullptr, 217, 192, 6, 6, 0, false},
    {1092, BR_ITEM_USER, nullptr, 0, 232, 438, 6, 0, false},
    {1093, BR_ITEM_USER, nullptr, 218, 231, 6, 6, 0, false},
    {1072, BR_ITEM_USER, nullptr, 3, 201, 48, 26, 0, false},
    {1102, BR_ITEM_USER, nullptr, 0, 262, 417, 69, 0, false},
    {1074, BR_ITEM_RADIO_BUTTON, "Range", 104, 202, 37, 10, 0, false},
    {1075, BR_ITEM_RADIO_BUTTON, "Proportional", 150, 202, 56, 10, 0, false},
    {1076, BR_ITEM_RADIO_BUTTON, "Auto-Range", 104, 217, 54, 10, 0, false},
    {1083, BR_ITEM_STATIC_TEXT, "between:", 313, 202, 51, 8, 0, true},
    {1084, BR_ITEM_STATIC_TEXT, "and", 387, 202, 14, 8, 0, true},
    {1068, BR_ITEM_STATIC_TEXT, "Proportion:", 220, 202, 42, 8, 0, true},
    {1085, BR_ITEM_NUMBER_EDIT, nullptr, 263, 200, 42, 12, 0, false},
    {11085, BR_ITEM_POPUP_SLIDER, nullptr, 309, 216, 42, 12, 0, false},
    {1082, BR_ITEM_NUMBER_EDIT, nullptr, 263, 200, 42, 12, 0, false},
    {1069, BR_ITEM_STATIC_TEXT, "Accuracy:", 187, 218, 40, 8, 0, true},
    {1077, BR_ITEM_NUMBER_EDIT, nullptr, 230, 216, 42, 12, 0, false},
    {11077, BR_ITEM_POPUP_SLIDER, nullptr, 309, 216, 42, 12, 0, false},
    {1070, BR_ITEM_STATIC_TEXT, "Depth:", 280, 218, 26, 8, 0, true},
    {1078, BR_ITEM_NUMBER_EDIT, nullptr, 309, 216, 42, 12, 0, false},
    {11078, BR_ITEM_POPUP_SLIDER, nullptr, 309, 216, 42, 12, 0, false},
    {1105, BR_ITEM_PUSH_BUTTON, "Save Palette", 184, 333, 62, 14, 0, false},
    {1094, BR_ITEM_STATIC_TEXT, "Palette Results:", 3, 240, 66, 20, 0, false},
    {1106, BR_ITEM_STATIC_TEXT, "Contrast Range:", 76, 240, 60, 8, 0, false},
    {1117, BR_ITEM_STATIC_TEXT, "Result contrast", 76, 251, 48, 8, 0, false},
    {1108, BR_ITEM_STATIC_TEXT, "between:", 125, 251, 38, 8, 0, true},
    {1112, BR_ITEM_STATIC_TEXT, "10.0", 216, 251, 20, 8, 0, false},
    {1113, BR_ITEM_STATIC_TEXT, "20.0", 306, 251, 20, 8, 0, false},
    {1109, BR_ITEM_USER, nullptr, 167, 241, 46, 19, 0, false},
    {1111, BR_ITEM_USER, nullptr, 256, 241, 46, 19, 0, false},
    {1095, BR_ITEM_STATIC_TEXT, "Palette sort order: HVC", 336, 240, 90, 8, 0, false},
    {1096, BR_ITEM_PICTURE, nullptr, 338, 250, 11, 10, 106, false},
    {1097, BR_ITEM_PICTURE, nullptr, 352, 250, 11, 10, 107, false},
    {1098, BR_ITEM_PICTURE, nullptr, 366, 250, 11, 10, 108, false},
    {1099, BR_ITEM_PICTURE, nullptr, 380, 250, 11, 10, 109, false},
    {1100, BR_ITEM_PICTURE, nullptr, 394, 250, 11, 10, 110, false},
    {1101, BR_ITEM_PICTURE, nullptr, 408, 250, 11, 10, 111, false},
    {1086, BR_ITEM_USER, nullptr, 368, 200, 15, 12, 0, false},
    {1087, BR_ITEM_USER, nullptr, 403, 200, 15, 12, 0, false},
    {1088, BR_ITEM_FRAME, nullptr, 97, 198, 331, 33, 0, false},
    {1089, BR_ITEM_FRAME, nullptr, 179, 214, 251, 17, 0, false},
    {1090, BR_ITEM_FRAME, nullptr, 213, 198, 217, 17, 0, false},
    {1091, BR_ITEM_FRAME, nullptr, -1, 198, 98, 33, 0, false},
    {1114, BR_ITEM_FRAME, nullptr, -1, 238, 74, 25, 0, false},
    {1115, BR_ITEM_FRAME, nullptr, 73, 238, 256, 25, 0, false},
    {1116, BR_ITEM_FRAME, nullptr, 328, 238, 100, 25, 0, false},
    {1104, BR_ITEM_USER, nullptr, 0, 331, 427, 19, 0, false},
};

// Maps a null text to a marker, so EXPECT_EQ can compare and print both sides and a missing text
// differs from an empty one.
std::string_view TextOf(const char* text) { return text ? text : "<none>"; }

TEST(PickerDialog, HasTheWindowsTitleFontAndPlacement) {
    const BrDialogTemplate& dialog = resources::PickerDialog();
    EXPECT_STREQ(dialog.title, "Brindel - Professional Edition");
    EXPECT_STREQ(dialog.fontName, "MS Sans Serif");
    EXPECT_EQ(dialog.fontSize, 8);
    // Placement and size are checked exactly as stored in the template.
    EXPECT_EQ(dialog.x, 34);
    EXPECT_EQ(dialog.y, 40);
    EXPECT_EQ(dialog.width, 427);
    EXPECT_EQ(dialog.height, 238);
}

TEST(PickerDialog, ItemsMatchTheTableInOrder) {
    const BrDialogTemplate& dialog = resources::PickerDialog();
    // Asserting on the count first keeps the loop from indexing past the expected table.
    ASSERT_EQ(dialog.itemCount, int32_t(std::size(kExpectedItems)));
    for (int32_t i = 0; i < dialog.itemCount; ++i) {
        const BrDialogItemTemplate& item = dialog.items[i];
        const ExpectedItem& want = kExpectedItems[i];
        SCOPED_TRACE(want.id);
        // Matching ids at each index also pin the order. Some rows share a rectangle, such as 1014
        // and 1017 at (374, 146) or the three slider buttons at (309, 216), and the test keeps
        // them that way.
        EXPECT_EQ(item.id, want.id);
        EXPECT_EQ(item.kind, want.kind);
        EXPECT_EQ(TextOf(item.text), TextOf(want.text));
        EXPECT_EQ(item.x, want.x);
        EXPECT_EQ(item.y, want.y);
        EXPECT_EQ(item.width, want.width);
        EXPECT_EQ(item.height, want.height);
        EXPECT_EQ(item.resourceId, want.bitmap);
        // Only the right-aligned bit is checked here; the next test covers the vertical, disabled
        // and hidden bits.
        EXPECT_EQ((item.flags & BR_ITEM_FLAG_RIGHT_ALIGNED) != 0, want.rightAligned);
    }
}

TEST(PickerDialog, ScrollBarIsVerticalAndOnlySliderButtonsStartDisabled) {
    const BrDialogTemplate& dialog = resources::PickerDialog();
    for (int32_t i = 0; i < dialog.itemCount; ++i) {
        const BrDialogItemTemplate& item = dialog.items[i];
        SCOPED_TRACE(item.id);
        // Checked in both directions: the flag must be set on 1103 and clear on every other item.
        EXPECT_EQ((item.flags & BR_ITEM_FLAG_VERTICAL) != 0, item.id == 1103);
        // Disabled exactly on the popup sliders, the three buttons whose ids are 10000 above their
        // fields.
        EXPECT_EQ((item.flags & BR_ITEM_FLAG_DISABLED) != 0, item.kind == BR_ITEM_POPUP_SLIDER);
        EXPECT_EQ(item.flags & BR_ITEM_FLAG_HIDDEN, 0u);
    }
}

} // namespace
