/*
 * Builds, for each of the two windows, the list of addressed items read from its dialog template,
 * each with a role and a size in pixels. RoleOfKind gives the role from the item's kind, and the
 * window's role table then overrides it for ids whose kind alone would mislead, such as OK or the
 * book pop-up. SessionItems reads both templates once, on its first call, and keeps them in
 * function-local statics. ItemsOf and the id functions answer the generator from those lists and
 * the item constants.
 */
#include "session_items.h"

#include "resources/DialogTemplates.h"
#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"

#include <algorithm>
#include <utility>

namespace brtest::sessions {
namespace {

// The items whose role their kind alone does not tell.
// clang-format off
constexpr std::pair<int32_t, ItemRole> kPickerRoles[] = {
    {PickerItem::kOk, ItemRole::Ending},
    {PickerItem::kCancel, ItemRole::Ending},
    {PickerItem::kColorLibraries, ItemRole::Switch},
    {PickerItem::kSavePalette, ItemRole::SavePalette},
};
constexpr std::pair<int32_t, ItemRole> kLibrariesRoles[] = {
    {LibrariesItem::kOk, ItemRole::Ending},
    {LibrariesItem::kCancel, ItemRole::Ending},
    {LibrariesItem::kPicker, ItemRole::Switch},
    {LibrariesItem::kBookPopup, ItemRole::BookPopup},
};
// clang-format on

ItemRole RoleOfKind(int32_t kind) {
    // Any kind not listed, drawn items, pictures, static texts, frames and scroll bars among them,
    // falls to Surface.
    switch (kind) {
    case BR_ITEM_PUSH_BUTTON:
    case BR_ITEM_DEFAULT_BUTTON: return ItemRole::Button;
    case BR_ITEM_TEXT_EDIT:
    case BR_ITEM_NUMBER_EDIT: return ItemRole::Field;
    case BR_ITEM_CHECK_BOX:
    case BR_ITEM_RADIO_BUTTON: return ItemRole::Choice;
    case BR_ITEM_POPUP_SLIDER: return ItemRole::PopupSlider;
    case BR_ITEM_POPUP_LIST: return ItemRole::BookPopup;
    default: return ItemRole::Surface;
    }
}

// N is the length of the role table, so the loop can walk a plain array passed by reference.
template <std::size_t N>
std::vector<SessionItem> Read(const BrDialogTemplate& dialog,
                              const std::pair<int32_t, ItemRole> (&roles)[N]) {
    std::vector<SessionItem> items;
    for (int32_t i = 0; i < dialog.itemCount; ++i) {
        const BrDialogItemTemplate& t = dialog.items[i];
        if (t.id <= 0) continue; // nobody addresses it
        SessionItem item;
        item.id = t.id;
        item.role = RoleOfKind(t.kind);
        for (const auto& [id, role] : roles)
            if (id == t.id) item.role = role;
        // Dialog units to pixels, as the host lays the windows out.
        item.width = std::max(1, t.width * 3 / 2);
        item.height = std::max(1, t.height * 7 / 4);
        items.push_back(item);
    }
    return items;
}

} // namespace

const std::vector<SessionItem>& SessionItems(Window window) {
    static const std::vector<SessionItem> picker = Read(resources::PickerDialog(), kPickerRoles);
    static const std::vector<SessionItem> libraries =
        Read(resources::LibrariesDialog(), kLibrariesRoles);
    // Both lists are built on the first call whichever window is asked for.
    return window == Window::Picker ? picker : libraries;
}

std::vector<SessionItem> ItemsOf(Window window, std::initializer_list<ItemRole> roles) {
    std::vector<SessionItem> found;
    for (const SessionItem& item : SessionItems(window))
        if (std::find(roles.begin(), roles.end(), item.role) != roles.end()) found.push_back(item);
    return found;
}

WindowIds IdsOf(Window window) {
    if (window == Window::Picker)
        return {PickerItem::kOk, PickerItem::kCancel, PickerItem::kColorLibraries};
    return {LibrariesItem::kOk, LibrariesItem::kCancel, LibrariesItem::kPicker};
}

int32_t CreatePaletteId() { return PickerItem::kCreatePalette; }
int32_t PageSliderId() { return LibrariesItem::kPageSlider; }
int32_t ColorListId() { return LibrariesItem::kColorList; }

} // namespace brtest::sessions
