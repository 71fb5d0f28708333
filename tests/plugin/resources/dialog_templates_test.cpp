/*
 * Checks the three built-in dialog templates: each is found by its id and is well formed, the two
 * hand-laid dialogs keep their items inside the window and apart, and the picker's slider buttons,
 * the libraries dialog and the about dialog have the expected items. kDialogs pairs each dialog id
 * with the function that returns its template, so each test can compare the lookup's pointer with
 * the object itself.
 */
#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Linear search that returns the first item with the id, or nullptr; since id -1 may repeat, only
// the first such item can be found.
const BrDialogItemTemplate* ItemOf(const BrDialogTemplate& dialog, int32_t id) {
    for (int32_t i = 0; i < dialog.itemCount; ++i)
        if (dialog.items[i].id == id) return &dialog.items[i];
    return nullptr;
}

// Rectangles are half-open: one ending at x 10 and one starting at x 10 touch without overlapping,
// because 10 < 10 fails.
bool Overlap(const BrDialogItemTemplate& a, const BrDialogItemTemplate& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

struct DialogCase {
    const char* name;
    int32_t id;
    const BrDialogTemplate& (*dialog)();
};

const DialogCase kDialogs[] = {
    {"picker", resources::kPickerDialogId, &resources::PickerDialog},
    {"libraries", resources::kLibrariesDialogId, &resources::LibrariesDialog},
    {"about", resources::kAboutDialogId, &resources::AboutDialog},
};

TEST(DialogTemplates, AreFoundByIdAndWellFormed) {
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.name);
        const BrDialogTemplate& dialog = c.dialog();
        EXPECT_EQ(resources::FindDialogTemplate(c.id), &dialog);
        EXPECT_STREQ(dialog.fontName, "MS Sans Serif");
        EXPECT_EQ(dialog.fontSize, 8);
        ASSERT_GT(dialog.itemCount, 0);
        ASSERT_NE(dialog.items, nullptr);
        std::set<int32_t> ids;
        for (int32_t i = 0; i < dialog.itemCount; ++i) {
            const BrDialogItemTemplate& item = dialog.items[i];
            SCOPED_TRACE(item.id);
            // Id -1 may repeat; any other id must be new to the set.
            EXPECT_TRUE(item.id == -1 || ids.insert(item.id).second) << "id used twice";
            EXPECT_GT(item.width, 0);
            EXPECT_GT(item.height, 0);
            // The kind must lie in the enum range from push button to frame, and a nonzero
            // resourceId is required on pictures and allowed on nothing else.
            EXPECT_GE(item.kind, BR_ITEM_PUSH_BUTTON);
            EXPECT_LE(item.kind, BR_ITEM_FRAME);
            EXPECT_EQ(item.resourceId != 0, item.kind == BR_ITEM_PICTURE);
        }
    }
    // 16000 belongs to the property list, not to a dialog, and 16004 is one past the last dialog
    // id, 16003.
    EXPECT_EQ(resources::FindDialogTemplate(16000), nullptr);
    EXPECT_EQ(resources::FindDialogTemplate(16004), nullptr);
}

// The two dialogs laid out here (not copied from a table) keep every item
// inside the window and apart from the others.
TEST(DialogTemplates, LibrariesAndAboutItemsFitAndDoNotOverlap) {
    // The picker is left out of this loop; its table places several items on the same rectangle,
    // such as 1085 and 1082.
    for (const DialogCase& c : {kDialogs[1], kDialogs[2]}) {
        SCOPED_TRACE(c.name);
        const BrDialogTemplate& dialog = c.dialog();
        for (int32_t i = 0; i < dialog.itemCount; ++i) {
            const BrDialogItemTemplate& a = dialog.items[i];
            SCOPED_TRACE(a.id);
            EXPECT_GE(a.x, 0);
            EXPECT_GE(a.y, 0);
            EXPECT_LE(a.x + a.width, dialog.width);
            EXPECT_LE(a.y + a.height, dialog.height);
            // Each pair is checked once, because j starts after i.
            for (int32_t j = i + 1; j < dialog.itemCount; ++j)
                EXPECT_FALSE(Overlap(a, dialog.items[j])) << "overlaps " << dialog.items[j].id;
        }
    }
}

TEST(PickerDialog, EverySliderButtonSitsOnItsField) {
    const BrDialogTemplate& dialog = resources::PickerDialog();
    int sliders = 0;
    for (int32_t i = 0; i < dialog.itemCount; ++i) {
        if (dialog.items[i].kind != BR_ITEM_POPUP_SLIDER) continue;
        ++sliders;
        // A slider button's id is its field's id plus 10000, so 11085 belongs to 1085.
        const BrDialogItemTemplate* field = ItemOf(dialog, dialog.items[i].id - 10000);
        ASSERT_NE(field, nullptr) << dialog.items[i].id;
        EXPECT_EQ(field->kind, BR_ITEM_NUMBER_EDIT);
    }
    EXPECT_EQ(sliders, 3);
}

TEST(LibrariesDialog, HasTheWindowsItems) {
    // Numbers on purpose: they hold the item enum the template is built from
    // to the ids the host knows.
    struct Expected {
        int32_t id;
        int32_t kind;
        const char* text;
        int32_t bitmap;
    };
    const Expected expected[] = {
        {1, BR_ITEM_DEFAULT_BUTTON, "OK", 0},
        {2, BR_ITEM_PUSH_BUTTON, "Cancel", 0},
        {1000, BR_ITEM_PUSH_BUTTON, "Picker", 0},
        {1002, BR_ITEM_POPUP_LIST, nullptr, 0},
        {1005, BR_ITEM_STATIC_TEXT, "Book:", 0},
        {1004, BR_ITEM_USER, nullptr, 0},
        {1003, BR_ITEM_USER, nullptr, 0},
        {1001, BR_ITEM_USER, nullptr, 0},
        {1042, BR_ITEM_PICTURE, nullptr, resources::kGamutWarningBitmapId},
        {1043, BR_ITEM_USER, nullptr, 0},
        {1044, BR_ITEM_PICTURE, nullptr, resources::kWebWarningBitmapId},
        {1045, BR_ITEM_USER, nullptr, 0},
        {1057, BR_ITEM_STATIC_TEXT, nullptr, 0},
        {1058, BR_ITEM_STATIC_TEXT, nullptr, 0},
        {1059, BR_ITEM_STATIC_TEXT, nullptr, 0},
        {1060, BR_ITEM_STATIC_TEXT, nullptr, 0},
        {1032, BR_ITEM_STATIC_TEXT, nullptr, 0},
        {1033, BR_ITEM_STATIC_TEXT, nullptr, 0},
        {1034, BR_ITEM_STATIC_TEXT, nullptr, 0},
        {1035, BR_ITEM_STATIC_TEXT, nullptr, 0},
        {1006, BR_ITEM_STATIC_TEXT, "Type a color name to select it in the color list.", 0},
    };
    const BrDialogTemplate& dialog = resources::LibrariesDialog();
    EXPECT_STREQ(dialog.title, "Color Libraries");
    // Equal counts plus every expected id found means no other items exist, since the first test
    // keeps ids unique.
    EXPECT_EQ(dialog.itemCount, int32_t(std::size(expected)));
    for (const Expected& want : expected) {
        SCOPED_TRACE(want.id);
        const BrDialogItemTemplate* item = ItemOf(dialog, want.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind, want.kind);
        // Null and empty text count as the same, because both map to an empty string.
        EXPECT_EQ(std::string(item->text ? item->text : ""), want.text ? want.text : "");
        EXPECT_EQ(item->resourceId, want.bitmap);
    }
    // A page of 8 colours gets rows of 32 pixels in the 260-pixel list.
    EXPECT_EQ(ItemOf(dialog, 1004)->height * 7 / 4, 260);
}

TEST(AboutDialog, ShowsThePictureAcrossTheTopAndTheButtons) {
    const BrDialogTemplate& dialog = resources::AboutDialog();
    EXPECT_STREQ(dialog.title, "About Brindel - Professional Edition");
    // Four items: the picture, OK, a second push button and the one id -1 line.
    ASSERT_EQ(dialog.itemCount, 4);

    // Looked up by number on purpose, as the host does.
    const BrDialogItemTemplate* picture = ItemOf(dialog, 1081);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->kind, BR_ITEM_PICTURE);
    EXPECT_EQ(picture->resourceId, resources::kAboutPictureBitmapId);
    EXPECT_EQ(picture->x, 0);
    EXPECT_EQ(picture->y, 0);
    EXPECT_EQ(picture->width, dialog.width);
    // With integer division the picture must be at least 234 wide (233 * 3 / 2 = 349) and 125 high
    // (124 * 7 / 4 = 217).
    EXPECT_GE(picture->width * 3 / 2, 350); // room for the whole picture
    EXPECT_GE(picture->height * 7 / 4, 218);

    const BrDialogItemTemplate* ok = ItemOf(dialog, 1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->kind, BR_ITEM_DEFAULT_BUTTON);
    EXPECT_STREQ(ok->text, "OK");
    const BrDialogItemTemplate* maker = ItemOf(dialog, 1080);
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->kind, BR_ITEM_PUSH_BUTTON);
    EXPECT_STREQ(maker->text, "Quenby");
    const BrDialogItemTemplate* line = ItemOf(dialog, -1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->kind, BR_ITEM_STATIC_TEXT);
    EXPECT_STREQ(line->text, "Brindel - Professional v1.4.2");
    // The line's top edge may not rise above the picture's bottom edge.
    EXPECT_GE(line->y, picture->y + picture->height); // under the picture
}

} // namespace
