// Dialog 16001, the picker window. The window grows at run time: the palette
// section (items 1066..1091) and the palette results (1092..1117) lie below
// the first 238 units; the template's height ends just under the 1092 bar,
// so the results start out of view.
#include "brindel/adm_keyboard.h"
#include "resources/DialogItems.h"
#include "resources/DialogTemplates.h"
#include "resources/PickerItems.h"
#include "resources/ResourceIds.h"

#include <array>

namespace resources {
namespace {

// Short aliases for the item kinds keep each row of kItems readable; kDefault is used by the OK
// button alone, so OK is the window's one default button.
constexpr int32_t kDefault = BR_ITEM_DEFAULT_BUTTON;
constexpr int32_t kButton = BR_ITEM_PUSH_BUTTON;
// Numeric edits hold the sixteen channel values (HSB, RGB, Lab, CMYK, HVC) and the four palette
// settings: proportion, contrast, accuracy and depth.
constexpr int32_t kNumber = BR_ITEM_NUMBER_EDIT;
// Free-text edits are used only for the three Munsell fields and the hex field. Each Munsell field
// starts at the same point as its HVC field but is 42 units wide instead of 26.
constexpr int32_t kEdit = BR_ITEM_TEXT_EDIT;
// Radios choose the slider's channel for HSB, RGB, Lab and HVC, and choose Range, Proportional or
// Auto-Range for the palette. CMYK has no radios: its fields are labelled by the static C:, M:, Y:
// and K: texts.
constexpr int32_t kRadio = BR_ITEM_RADIO_BUTTON;
// Only two check boxes use this kind: Only Web Colors and Munsell Notation.
constexpr int32_t kCheck = BR_ITEM_CHECK_BOX;
constexpr int32_t kText = BR_ITEM_STATIC_TEXT;
// Every kUser item has a null title. They cover the colour field, channel slider, selected colour,
// warning and quick swatches, section bars and marks, contrast meter, palette grid, result and
// base swatches, and the results bottom strip.
constexpr int32_t kUser = BR_ITEM_USER;
// The frames tile the two lower sections edge to edge. For example, kContrastFrame starts at x =
// -1 and is 98 wide, so it ends at 97, where kPanelFrame begins. kResultsTitleFrame ends at 73,
// where kResultsContrastFrame starts.
constexpr int32_t kFrame = BR_ITEM_FRAME;
// All three pop-up sliders share the depth field's rectangle (309, 216, 42, 12), whichever field
// they belong to. Each one carries kInert.
constexpr int32_t kPopup = BR_ITEM_POPUP_SLIDER;

// Right-aligned labels end just short of the control they name. For example, "Proportion:" covers
// 220 + 42 = 262 and its field starts at 263; "Depth:" ends at 306 and its field starts at 309.
// "between:" and "and" end at 364 and 401, just before the base swatches at 368 and 403.
constexpr uint32_t kRight = BR_ITEM_FLAG_RIGHT_ALIGNED;
// The colour field and the slider are steered from the keyboard too.
constexpr uint32_t kTabStop = BR_ITEM_FLAG_TAB_STOP;
// The pop-up slider buttons stay inert until a field takes them over.
constexpr uint32_t kInert = BR_ITEM_FLAG_DISABLED;

// Each Item takes an id, a kind, a title or null, then x, y, width and height in dialog units, and
// optionally flags; Picture takes a bitmap id where the title would be. Some items share a
// rectangle. The Munsell fields lie over the HVC fields, kContrastField over kProportionField at
// (263, 200), and the depth field under the three pop-ups. The palette grid is 417 wide and its
// scroll bar, at x = 417, is 10 wide, which fills the window's 427 units. The six sort icons step
// 14 units from x = 338 and use bitmaps 106 to 111.
constexpr std::array kItems{
    Item(PickerItem::kOk, kDefault, "OK", 359, 17, 61, 14),
    Item(PickerItem::kCancel, kButton, "Cancel", 359, 34, 61, 14),
    Item(PickerItem::kColorLibraries, kButton, "Color Libraries", 359, 53, 61, 14),
    // Channel fields: HSB, RGB, Lab, CMYK, HVC.
    Item(PickerItem::kHsbHueField, kNumber, nullptr, 245, 78, 26, 14),
    Item(PickerItem::kHsbSaturationField, kNumber, nullptr, 245, 94, 26, 14),
    Item(PickerItem::kHsbBrightnessField, kNumber, nullptr, 245, 110, 26, 14),
    Item(PickerItem::kRedField, kNumber, nullptr, 245, 130, 26, 14),
    Item(PickerItem::kGreenField, kNumber, nullptr, 245, 146, 26, 14),
    Item(PickerItem::kBlueField, kNumber, nullptr, 245, 162, 26, 14),
    Item(PickerItem::kLabLField, kNumber, nullptr, 308, 78, 26, 14),
    Item(PickerItem::kLabAField, kNumber, nullptr, 308, 94, 26, 14),
    Item(PickerItem::kLabBField, kNumber, nullptr, 308, 110, 26, 14),
    Item(PickerItem::kCyanField, kNumber, nullptr, 308, 130, 26, 14),
    Item(PickerItem::kMagentaField, kNumber, nullptr, 308, 146, 26, 14),
    Item(PickerItem::kYellowField, kNumber, nullptr, 308, 162, 26, 14),
    Item(PickerItem::kBlackField, kNumber, nullptr, 308, 177, 26, 14),
    Item(PickerItem::kHvcHueField, kNumber, nullptr, 374, 146, 26, 14),
    Item(PickerItem::kHvcValueField, kNumber, nullptr, 374, 162, 26, 14),
    Item(PickerItem::kHvcChromaField, kNumber, nullptr, 374, 177, 26, 14),
    // Munsell notation fields over the HVC ones, and the hexadecimal field.
    Item(PickerItem::kMunsellHueField, kEdit, nullptr, 374, 146, 42, 14),
    Item(PickerItem::kMunsellValueField, kEdit, nullptr, 374, 162, 42, 14),
    Item(PickerItem::kMunsellChromaField, kEdit, nullptr, 374, 177, 42, 14),
    Item(PickerItem::kHexField, kEdit, nullptr, 226, 177, 45, 14),
    // Channel choice.
    Item(PickerItem::kHsbHueRadio, kRadio, "H:", 221, 80, 21, 10),
    Item(PickerItem::kHsbSaturationRadio, kRadio, "S:", 221, 96, 21, 10),
    Item(PickerItem::kHsbBrightnessRadio, kRadio, "B:", 221, 112, 21, 10),
    Item(PickerItem::kRedRadio, kRadio, "R:", 221, 131, 21, 10),
    Item(PickerItem::kGreenRadio, kRadio, "G:", 221, 147, 21, 10),
    Item(PickerItem::kBlueRadio, kRadio, "B:", 221, 163, 21, 10),
    Item(PickerItem::kLabLRadio, kRadio, "L:", 288, 79, 20, 10),
    Item(PickerItem::kLabARadio, kRadio, "a:", 288, 95, 20, 10),
    Item(PickerItem::kLabBRadio, kRadio, "b:", 288, 111, 20, 10),
    Item(PickerItem::kHvcHueRadio, kRadio, "H:", 353, 147, 21, 10),
    Item(PickerItem::kHvcValueRadio, kRadio, "V:", 353, 163, 21, 10),
    Item(PickerItem::kHvcChromaRadio, kRadio, "C:", 353, 179, 21, 10),
    Item(PickerItem::kOnlyWebColors, kCheck, "Only Web Colors", 7, 178, 93, 10),
    Item(PickerItem::kMunsellNotation, kCheck, "Munsell Notation", 352, 133, 71, 8),
    Picture(PickerItem::kLogo, kLogoBitmapId, 350, 72, 70, 34),
    Item(PickerItem::kPaletteScrollBar, BR_ITEM_SCROLL_BAR, nullptr, 417, 262, 10, 69,
         BR_ITEM_FLAG_VERTICAL),
    Item(PickerItem::kCreatePalette, kButton, "Create Palette", 359, 216, 61, 12),
    // Unit and field labels.
    Item(PickerItem::kHexLabel, kText, "#", 214, 180, 8, 8),
    Item(PickerItem::kHsbHueUnit, kText, "°", 272, 80, 13, 8),
    Item(PickerItem::kHsbSaturationUnit, kText, "%", 272, 97, 13, 8),
    Item(PickerItem::kHsbBrightnessUnit, kText, "%", 272, 112, 13, 8),
    Item(PickerItem::kHvcHueUnit, kText, "°", 401, 147, 13, 8),
    Item(PickerItem::kHvcValueUnit, kText, "%", 401, 164, 13, 8),
    Item(PickerItem::kHvcChromaUnit, kText, "%", 401, 179, 13, 8),
    Item(PickerItem::kCyanUnit, kText, "%", 335, 132, 8, 8),
    Item(PickerItem::kMagentaUnit, kText, "%", 335, 148, 8, 8),
    Item(PickerItem::kYellowUnit, kText, "%", 335, 165, 8, 8),
    Item(PickerItem::kBlackUnit, kText, "%", 335, 180, 8, 8),
    Picture(PickerItem::kHelpIcon, kHelpIconBitmapId, 378, 109, 17, 15),
    Item(PickerItem::kQuickSwatchesLabel, kText, "Quick Swatches", 294, 17, 59, 8),
    Item(PickerItem::kCyanLabel, kText, "C:", 298, 131, 8, 8),
    Item(PickerItem::kMagentaLabel, kText, "M:", 298, 147, 8, 8),
    Item(PickerItem::kYellowLabel, kText, "Y:", 298, 163, 8, 8),
    Item(PickerItem::kBlackLabel, kText, "K:", 298, 179, 8, 8),
    Item(PickerItem::kSelectColorLabel, kText, "Select a Color:", 8, 10, 75, 8),
    Item(PickerItem::kContrastValue, kText, "20", 54, 217, 43, 8),
    Item(PickerItem::kContrastTitle, kText, "Contrast:", 53, 202, 41, 8),
    // Colour field, slider, selected colour, warning swatches, quick swatches.
    Item(PickerItem::kColorField, kUser, nullptr, 7, 21, 175, 150, kTabStop),
    Item(PickerItem::kChannelSlider, kUser, nullptr, 184, 21, 30, 150, kTabStop),
    Item(PickerItem::kSelectedColor, kUser, nullptr, 221, 21, 51, 47),
    Item(PickerItem::kHvcWarningSwatch, kUser, nullptr, 232, 9, 10, 9),
    Item(PickerItem::kGamutWarningSwatch, kUser, nullptr, 276, 31, 10, 9),
    Item(PickerItem::kWebWarningSwatch, kUser, nullptr, 276, 58, 10, 9),
    Picture(PickerItem::kHvcWarningIcon, kHvcWarningBitmapId, 221, 9, 10, 9),
    Picture(PickerItem::kGamutWarningIcon, kGamutWarningBitmapId, 276, 21, 10, 9),
    Picture(PickerItem::kWebWarningIcon, kWebWarningBitmapId, 276, 48, 10, 9),
    Item(PickerItem::kQuickSwatches, kUser, nullptr, 295, 27, 58, 40),
    // Section bars with their disclosure triangles.
    Item(PickerItem::kPaletteSectionBar, kUser, nullptr, 0, 192, 438, 6),
    Item(PickerItem::kPaletteSectionMark, kUser, nullptr, 217, 192, 6, 6),
    Item(PickerItem::kResultsSectionBar, kUser, nullptr, 0, 232, 438, 6),
    Item(PickerItem::kResultsSectionMark, kUser, nullptr, 218, 231, 6, 6),
    // Palette section.
    Item(PickerItem::kContrastMeter, kUser, nullptr, 3, 201, 48, 26),
    Item(PickerItem::kPaletteGrid, kUser, nullptr, 0, 262, 417, 69),
    Item(PickerItem::kRangeRadio, kRadio, "Range", 104, 202, 37, 10),
    Item(PickerItem::kProportionalRadio, kRadio, "Proportional", 150, 202, 56, 10),
    Item(PickerItem::kAutoRangeRadio, kRadio, "Auto-Range", 104, 217, 54, 10),
    Item(PickerItem::kBetweenLabel, kText, "between:", 313, 202, 51, 8, kRight),
    Item(PickerItem::kAndLabel, kText, "and", 387, 202, 14, 8, kRight),
    Item(PickerItem::kProportionLabel, kText, "Proportion:", 220, 202, 42, 8, kRight),
    Item(PickerItem::kProportionField, kNumber, nullptr, 263, 200, 42, 12),
    Item(PickerItem::kProportionPopup, kPopup, nullptr, 309, 216, 42, 12, kInert),
    Item(PickerItem::kContrastField, kNumber, nullptr, 263, 200, 42, 12),
    Item(PickerItem::kAccuracyLabel, kText, "Accuracy:", 187, 218, 40, 8, kRight),
    Item(PickerItem::kAccuracyField, kNumber, nullptr, 230, 216, 42, 12),
    Item(PickerItem::kAccuracyPopup, kPopup, nullptr, 309, 216, 42, 12, kInert),
    Item(PickerItem::kDepthLabel, kText, "Depth:", 280, 218, 26, 8, kRight),
    Item(PickerItem::kDepthField, kNumber, nullptr, 309, 216, 42, 12),
    Item(PickerItem::kDepthPopup, kPopup, nullptr, 309, 216, 42, 12, kInert),
    // Palette results.
    Item(PickerItem::kSavePalette, kButton, "Save Palette", 184, 333, 62, 14),
    Item(PickerItem::kResultsTitle, kText, "Palette Results:", 3, 240, 66, 20),
    Item(PickerItem::kContrastRangeLabel, kText, "Contrast Range:", 76, 240, 60, 8),
    Item(PickerItem::kResultContrastLabel, kText, "Result contrast", 76, 251, 48, 8),
    Item(PickerItem::kResultBetweenLabel, kText, "between:", 125, 251, 38, 8, kRight),
    Item(PickerItem::kFirstResultContrast, kText, "10.0", 216, 251, 20, 8),
    Item(PickerItem::kSecondResultContrast, kText, "20.0", 306, 251, 20, 8),
    Item(PickerItem::kFirstResultSwatch, kUser, nullptr, 167, 241, 46, 19),
    Item(PickerItem::kSecondResultSwatch, kUser, nullptr, 256, 241, 46, 19),
    Item(PickerItem::kSortOrderTitle, kText, "Palette sort order: HVC", 336, 240, 90, 8),
    Picture(PickerItem::kFirstSortIcon, kFirstSortIconBitmapId + 0, 338, 250, 11, 10),
    Picture(PickerItem::kFirstSortIcon + 1, kFirstSortIconBitmapId + 1, 352, 250, 11, 10),
    Picture(PickerItem::kFirstSortIcon + 2, kFirstSortIconBitmapId + 2, 366, 250, 11, 10),
    Picture(PickerItem::kFirstSortIcon + 3, kFirstSortIconBitmapId + 3, 380, 250, 11, 10),
    Picture(PickerItem::kFirstSortIcon + 4, kFirstSortIconBitmapId + 4, 394, 250, 11, 10),
    Picture(PickerItem::kLastSortIcon, kFirstSortIconBitmapId + 5, 408, 250, 11, 10),
    Item(PickerItem::kFirstBaseSwatch, kUser, nullptr, 368, 200, 15, 12),
    Item(PickerItem::kSecondBaseSwatch, kUser, nullptr, 403, 200, 15, 12),
    Item(PickerItem::kPanelFrame, kFrame, nullptr, 97, 198, 331, 33),
    Item(PickerItem::kSettingsFrame, kFrame, nullptr, 179, 214, 251, 17),
    Item(PickerItem::kBetweenFrame, kFrame, nullptr, 213, 198, 217, 17),
    Item(PickerItem::kContrastFrame, kFrame, nullptr, -1, 198, 98, 33),
    Item(PickerItem::kResultsTitleFrame, kFrame, nullptr, -1, 238, 74, 25),
    Item(PickerItem::kResultsContrastFrame, kFrame, nullptr, 73, 238, 256, 25),
    Item(PickerItem::kSortFrame, kFrame, nullptr, 328, 238, 100, 25),
    Item(PickerItem::kResultsBottom, kUser, nullptr, 0, 331, 427, 19),
};

// The window's width and height are 427 by 238 at (34, 40). 238 is where kResultsSectionBar ends
// (232 + 6), so the palette section rows from 192 show while the results rows from 240 to 350 do
// not. The item count comes from kItems.size(), so adding or removing a row needs no other edit.
// The template points into kItems, which has static storage.
constexpr BrDialogTemplate kDialog{
    "Brindel - Professional Edition", kDialogFont,  kDialogFontSize, 34, 40, 427, 238,
    int32_t(kItems.size()),           kItems.data()};

} // namespace

// The function returns a reference to a namespace-scope constexpr object. That object lives for
// the whole program, so the reference never dangles, and every call yields the same template.
const BrDialogTemplate& PickerDialog() { return kDialog; }

} // namespace resources
