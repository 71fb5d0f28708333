// Dialog 16001, the picker window. The window grows at run time: the palette
// section (items 1066..1091) and the palette results (1092..1117) lie below
// the first 238 units; the template's height ends just under the 1092 bar,
// so the results start out of view.
#include "resources/DialogItems.h"
#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"

#include <array>

namespace resources {
namespace {

constexpr int32_t kDefault = BR_ITEM_DEFAULT_BUTTON;
constexpr int32_t kButton = BR_ITEM_PUSH_BUTTON;
constexpr int32_t kNumber = BR_ITEM_NUMBER_EDIT;
constexpr int32_t kEdit = BR_ITEM_TEXT_EDIT;
constexpr int32_t kRadio = BR_ITEM_RADIO_BUTTON;
constexpr int32_t kCheck = BR_ITEM_CHECK_BOX;
constexpr int32_t kText = BR_ITEM_STATIC_TEXT;
constexpr int32_t kUser = BR_ITEM_USER;
constexpr int32_t kFrame = BR_ITEM_FRAME;
constexpr int32_t kPopup = BR_ITEM_POPUP_SLIDER;

constexpr uint32_t kRight = BR_ITEM_FLAG_RIGHT_ALIGNED;
// The pop-up slider buttons stay inert until a field takes them over.
constexpr uint32_t kInert = BR_ITEM_FLAG_DISABLED;

constexpr std::array kItems{
    Item(1, kDefault, "OK", 359, 17, 61, 14),
    Item(2, kButton, "Cancel", 359, 34, 61, 14),
    Item(1000, kButton, "Color Libraries", 359, 53, 61, 14),
    // Channel fields: HSB, RGB, Lab, CMYK, HVC.
    Item(1001, kNumber, nullptr, 245, 78, 26, 14),
    Item(1002, kNumber, nullptr, 245, 94, 26, 14),
    Item(1003, kNumber, nullptr, 245, 110, 26, 14),
    Item(1004, kNumber, nullptr, 245, 130, 26, 14),
    Item(1005, kNumber, nullptr, 245, 146, 26, 14),
    Item(1006, kNumber, nullptr, 245, 162, 26, 14),
    Item(1007, kNumber, nullptr, 308, 78, 26, 14),
    Item(1008, kNumber, nullptr, 308, 94, 26, 14),
    Item(1009, kNumber, nullptr, 308, 110, 26, 14),
    Item(1010, kNumber, nullptr, 308, 130, 26, 14),
    Item(1011, kNumber, nullptr, 308, 146, 26, 14),
    Item(1012, kNumber, nullptr, 308, 162, 26, 14),
    Item(1013, kNumber, nullptr, 308, 177, 26, 14),
    Item(1014, kNumber, nullptr, 374, 146, 26, 14),
    Item(1015, kNumber, nullptr, 374, 162, 26, 14),
    Item(1016, kNumber, nullptr, 374, 177, 26, 14),
    // Munsell notation fields over the HVC ones, and the hexadecimal field.
    Item(1017, kEdit, nullptr, 374, 146, 42, 14),
    Item(1018, kEdit, nullptr, 374, 162, 42, 14),
    Item(1019, kEdit, nullptr, 374, 177, 42, 14),
    Item(1119, kEdit, nullptr, 226, 177, 45, 14),
    // Channel choice.
    Item(1020, kRadio, "H:", 221, 80, 21, 10),
    Item(1021, kRadio, "S:", 221, 96, 21, 10),
    Item(1022, kRadio, "B:", 221, 112, 21, 10),
    Item(1023, kRadio, "R:", 221, 131, 21, 10),
    Item(1024, kRadio, "G:", 221, 147, 21, 10),
    Item(1025, kRadio, "B:", 221, 163, 21, 10),
    Item(1026, kRadio, "L:", 288, 79, 20, 10),
    Item(1027, kRadio, "a:", 288, 95, 20, 10),
    Item(1028, kRadio, "b:", 288, 111, 20, 10),
    Item(1029, kRadio, "H:", 353, 147, 21, 10),
    Item(1030, kRadio, "V:", 353, 163, 21, 10),
    Item(1031, kRadio, "C:", 353, 179, 21, 10),
    Item(1036, kCheck, "Only Web Colors", 7, 178, 93, 10),
    Item(1047, kCheck, "Munsell Notation", 352, 133, 71, 8),
    Picture(1049, kLogoBitmapId, 350, 72, 70, 34),
    Item(1103, BR_ITEM_SCROLL_BAR, nullptr, 417, 262, 10, 69, BR_ITEM_FLAG_VERTICAL),
    Item(1079, kButton, "Create Palette", 359, 216, 61, 12),
    // Unit and field labels.
    Item(1064, kText, "#", 214, 180, 8, 8),
    Item(1054, kText, "°", 272, 80, 13, 8),
    Item(1055, kText, "%", 272, 97, 13, 8),
    Item(1056, kText, "%", 272, 112, 13, 8),
    Item(1061, kText, "°", 401, 147, 13, 8),
    Item(1062, kText, "%", 401, 164, 13, 8),
    Item(1063, kText, "%", 401, 179, 13, 8),
    Item(1032, kText, "%", 335, 132, 8, 8),
    Item(1033, kText, "%", 335, 148, 8, 8),
    Item(1034, kText, "%", 335, 165, 8, 8),
    Item(1035, kText, "%", 335, 180, 8, 8),
    Picture(1048, kHelpIconBitmapId, 378, 109, 17, 15),
    Item(1065, kText, "Quick Swatches", 294, 17, 59, 8),
    Item(1057, kText, "C:", 298, 131, 8, 8),
    Item(1058, kText, "M:", 298, 147, 8, 8),
    Item(1059, kText, "Y:", 298, 163, 8, 8),
    Item(1060, kText, "K:", 298, 179, 8, 8),
    Item(1053, kText, "Select a Color:", 8, 10, 75, 8),
    Item(1073, kText, "20", 54, 217, 43, 8),
    Item(1071, kText, "Contrast:", 53, 202, 41, 8),
    // Colour field, slider, selected colour, warning swatches, quick swatches.
    Item(1037, kUser, nullptr, 7, 21, 175, 150),
    Item(1038, kUser, nullptr, 184, 21, 30, 150),
    Item(1039, kUser, nullptr, 221, 21, 51, 47),
    Item(1041, kUser, nullptr, 232, 9, 10, 9),
    Item(1043, kUser, nullptr, 276, 31, 10, 9),
    Item(1045, kUser, nullptr, 276, 58, 10, 9),
    Picture(1040, kHvcWarningBitmapId, 221, 9, 10, 9),
    Picture(1042, kGamutWarningBitmapId, 276, 21, 10, 9),
    Picture(1044, kWebWarningBitmapId, 276, 48, 10, 9),
    Item(1046, kUser, nullptr, 295, 27, 58, 40),
    // Section bars with their disclosure triangles.
    Item(1066, kUser, nullptr, 0, 192, 438, 6),
    Item(1067, kUser, nullptr, 217, 192, 6, 6),
    Item(1092, kUser, nullptr, 0, 232, 438, 6),
    Item(1093, kUser, nullptr, 218, 231, 6, 6),
    // Palette section.
    Item(1072, kUser, nullptr, 3, 201, 48, 26),
    Item(1102, kUser, nullptr, 0, 262, 417, 69),
    Item(1074, kRadio, "Range", 104, 202, 37, 10),
    Item(1075, kRadio, "Proportional", 150, 202, 56, 10),
    Item(1076, kRadio, "Auto-Range", 104, 217, 54, 10),
    Item(1083, kText, "between:", 313, 202, 51, 8, kRight),
    Item(1084, kText, "and", 387, 202, 14, 8, kRight),
    Item(1068, kText, "Proportion:", 220, 202, 42, 8, kRight),
    Item(1085, kNumber, nullptr, 263, 200, 42, 12),
    Item(11085, kPopup, nullptr, 309, 216, 42, 12, kInert),
    Item(1082, kNumber, nullptr, 263, 200, 42, 12),
    Item(1069, kText, "Accuracy:", 187, 218, 40, 8, kRight),
    Item(1077, kNumber, nullptr, 230, 216, 42, 12),
    Item(11077, kPopup, nullptr, 309, 216, 42, 12, kInert),
    Item(1070, kText, "Depth:", 280, 218, 26, 8, kRight),
    Item(1078, kNumber, nullptr, 309, 216, 42, 12),
    Item(11078, kPopup, nullptr, 309, 216, 42, 12, kInert),
    // Palette results.
    Item(1105, kButton, "Save Palette", 184, 333, 62, 14),
    Item(1094, kText, "Palette Results:", 3, 240, 66, 20),
    Item(1106, kText, "Contrast Range:", 76, 240, 60, 8),
    Item(1117, kText, "Result contrast", 76, 251, 48, 8),
    Item(1108, kText, "between:", 125, 251, 38, 8, kRight),
    Item(1112, kText, "10.0", 216, 251, 20, 8),
    Item(1113, kText, "20.0", 306, 251, 20, 8),
    Item(1109, kUser, nullptr, 167, 241, 46, 19),
    Item(1111, kUser, nullptr, 256, 241, 46, 19),
    Item(1095, kText, "Palette sort order: HVC", 336, 240, 90, 8),
    Picture(1096, kFirstSortIconBitmapId + 0, 338, 250, 11, 10),
    Picture(1097, kFirstSortIconBitmapId + 1, 352, 250, 11, 10),
    Picture(1098, kFirstSortIconBitmapId + 2, 366, 250, 11, 10),
    Picture(1099, kFirstSortIconBitmapId + 3, 380, 250, 11, 10),
    Picture(1100, kFirstSortIconBitmapId + 4, 394, 250, 11, 10),
    Picture(1101, kFirstSortIconBitmapId + 5, 408, 250, 11, 10),
    Item(1086, kUser, nullptr, 368, 200, 15, 12),
    Item(1087, kUser, nullptr, 403, 200, 15, 12),
    Item(1088, kFrame, nullptr, 97, 198, 331, 33),
    Item(1089, kFrame, nullptr, 179, 214, 251, 17),
    Item(1090, kFrame, nullptr, 213, 198, 217, 17),
    Item(1091, kFrame, nullptr, -1, 198, 98, 33),
    Item(1114, kFrame, nullptr, -1, 238, 74, 25),
    Item(1115, kFrame, nullptr, 73, 238, 256, 25),
    Item(1116, kFrame, nullptr, 328, 238, 100, 25),
    Item(1104, kUser, nullptr, 0, 331, 427, 19),
};

constexpr BrDialogTemplate kDialog{
    "Brindel - Professional Edition", kDialogFont,  kDialogFontSize, 34, 40, 427, 238,
    int32_t(kItems.size()),           kItems.data()};

} // namespace

const BrDialogTemplate& PickerDialog() { return kDialog; }

} // namespace resources
