/*
 * Serves a fixed set of dialog templates, a string list, a bitmap and a cursor from static data
 * through one resource lookup, and hands that lookup to the host as a single process-wide loaded
 * plug-in. Each dialog template points into a static item array, and the lookup returns the
 * address of the matched object with its byte size, so every pointer it gives out stays valid for
 * the life of the program. Tests reach the plug-in through testPlugin or testPluginRef, and both
 * return the same static instance.
 */
#include "test_plugin.h"

#include "brindel/resources.h"

#include <iterator>

namespace admtest {
namespace {

// One item of each kind the host supports. The picture item alone names a resource, kBitmap, which
// findResource answers with the 4 x 2 bitmap. The last three entries each carry one flag (hidden,
// disabled, right-aligned) so tests can check how the host treats it.
const BrDialogItemTemplate kAllItems[] = {
    {kOk, BR_ITEM_DEFAULT_BUTTON, 200, 10, 50, 14, "OK", 0, 0},
    {kCancel, BR_ITEM_PUSH_BUTTON, 200, 30, 50, 14, "Cancel", 0, 0},
    {kPush, BR_ITEM_PUSH_BUTTON, 200, 50, 50, 14, "Push", 0, 0},
    {kCheck, BR_ITEM_CHECK_BOX, 10, 10, 60, 10, "Check", 0, 0},
    {kRadioA, BR_ITEM_RADIO_BUTTON, 10, 24, 40, 10, "A", 0, 0},
    {kRadioB, BR_ITEM_RADIO_BUTTON, 60, 24, 40, 10, "B", 0, 0},
    {kText, BR_ITEM_TEXT_EDIT, 10, 40, 60, 14, "text", 0, 0},
    {kNumber, BR_ITEM_NUMBER_EDIT, 80, 40, 40, 14, nullptr, 0, 0},
    {kStatic, BR_ITEM_STATIC_TEXT, 10, 60, 80, 8, "Label", 0, 0},
    {kPicture, BR_ITEM_PICTURE, 100, 60, 10, 8, nullptr, kBitmap, 0},
    {kUser, BR_ITEM_USER, 10, 72, 40, 40, nullptr, 0, 0},
    {kScroll, BR_ITEM_SCROLL_BAR, 60, 72, 8, 40, nullptr, 0, BR_ITEM_FLAG_VERTICAL},
    {kSlider, BR_ITEM_POPUP_SLIDER, 80, 72, 10, 8, nullptr, 0, 0},
    {kList, BR_ITEM_POPUP_LIST, 100, 72, 60, 14, nullptr, 0, 0},
    {kFrame, BR_ITEM_FRAME, 5, 5, 190, 120, nullptr, 0, 0},
    {kHidden, BR_ITEM_STATIC_TEXT, 10, 120, 40, 8, "hidden", 0, BR_ITEM_FLAG_HIDDEN},
    {kDisabled, BR_ITEM_PUSH_BUTTON, 200, 70, 50, 14, "Off", 0, BR_ITEM_FLAG_DISABLED},
    {kRightText, BR_ITEM_STATIC_TEXT, 120, 100, 60, 8, "ii", 0, BR_ITEM_FLAG_RIGHT_ALIGNED},
};

// The item count comes from std::size, so adding an entry to kAllItems keeps the count in step
// without any other edit.
const BrDialogTemplate kAll = {
    "All items", "MS Sans Serif", 8, 20, 20, 260, 130, int32_t(std::size(kAllItems)), kAllItems};

// The user item uses the literal id 10; the window-service tests address it as item 10 of
// kDialogSmall.
const BrDialogItemTemplate kSmallItems[] = {
    {kOk, BR_ITEM_DEFAULT_BUTTON, 80, 10, 40, 14, "OK", 0, 0},
    {kCancel, BR_ITEM_PUSH_BUTTON, 80, 30, 40, 14, "Cancel", 0, 0},
    {10, BR_ITEM_USER, 10, 10, 60, 40, nullptr, 0, 0},
};
const BrDialogTemplate kSmall = {
    "Small", "MS Sans Serif", 8, 300, 20, 130, 60, int32_t(std::size(kSmallItems)), kSmallItems};

const BrDialogItemTemplate kNoDefaultItems[] = {
    {kOk, BR_ITEM_PUSH_BUTTON, 10, 10, 40, 14, "One", 0, 0},
    {kPush, BR_ITEM_PUSH_BUTTON, 10, 30, 40, 14, "Three", 0, 0},
};
// Neither button is marked default, and the ids skip 2, so the dialog has no Cancel item.
const BrDialogTemplate kNoDefault = {
    "Plain",        "MS Sans Serif", 8, 20, 200, 60, 50, int32_t(std::size(kNoDefaultItems)),
    kNoDefaultItems};

// Shares kNoDefault's items; only the title, the origin 0,0 and the width 30000 differ.
const BrDialogTemplate kHuge = {
    "Huge",         "MS Sans Serif", 8, 0, 0, 30000, 50, int32_t(std::size(kNoDefaultItems)),
    kNoDefaultItems};

const char* const kStringEntries[] = {"https://example.org/support", "Second", nullptr};
// The count of 3 includes the trailing nullptr entry.
const BrStringList kStringList = {3, kStringEntries};

// Stored row by row: each of the 2 rows is red, red, blue, blue, which gives the left-half red,
// right-half blue picture.
const uint32_t kBitmapPixels[] = {kBitmapRed, kBitmapRed, kBitmapBlue, kBitmapBlue,
                                  kBitmapRed, kBitmapRed, kBitmapBlue, kBitmapBlue};
const BrBitmap kBitmapData = {4, 2, kBitmapPixels};

// These 32 * 32 = 1024 pixels are not const, because findResource fills them each time the cursor
// is looked up rather than in an initializer.
uint32_t cursorPixels[32 * 32];
const BrCursor kCursorData = {{32, 32, cursorPixels}, 2, 15};

// Matches on type and id together and returns a pointer into static data, setting *size when size
// is not null. Any pair it does not know yields nullptr and a size of 0.
const void* findResource(uint32_t type, int32_t id, uint32_t* size) {
    // sizeof covers only the object that is found. For kAll this is sizeof(BrDialogTemplate), not
    // the item array that the template points to.
    auto answer = [&](const auto& data) -> const void* {
        if (size) *size = uint32_t(sizeof data);
        return &data;
    };
    if (type == BR_RESOURCE_DIALOG && id == kDialogAll) return answer(kAll);
    if (type == BR_RESOURCE_DIALOG && id == kDialogSmall) return answer(kSmall);
    if (type == BR_RESOURCE_DIALOG && id == kDialogNoDefault) return answer(kNoDefault);
    if (type == BR_RESOURCE_DIALOG && id == kDialogHuge) return answer(kHuge);
    // kStrings and kCursor share the id 16100. Only the type test keeps the string list and the
    // cursor apart.
    if (type == BR_RESOURCE_STRINGS && id == kStrings) return answer(kStringList);
    if (type == BR_RESOURCE_BITMAP && id == kBitmap) return answer(kBitmapData);
    if (type == BR_RESOURCE_CURSOR && id == kCursor) {
        // Every cursor lookup refills all 1024 pixels with the same value, so each caller gets
        // identical pixels.
        for (uint32_t& p : cursorPixels) p = 0xFF000000u;
        return answer(kCursorData);
    }
    if (size) *size = 0;
    return nullptr;
}

} // namespace

// The function-local static is built on the first call only, with just findResource and name set.
// Every later call returns the same address.
brhost::LoadedPlugin* testPlugin() {
    static brhost::LoadedPlugin plugin = [] {
        brhost::LoadedPlugin p;
        p.findResource = findResource;
        p.name = "ADM test plug-in";
        return p;
    }();
    return &plugin;
}

// Wraps the same static plug-in as the reference type the host's API takes.
BrPluginRef testPluginRef() { return brhost::toPluginRef(testPlugin()); }

} // namespace admtest
