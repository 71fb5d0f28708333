// The items a random session acts on: every addressed item of the picker
// and libraries windows, read from the dialog templates the windows are
// built from, with its size on screen and what it is to a person using it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace brtest::sessions {

enum class ItemRole {
    Ending,      // OK and Cancel: end the pick
    Switch,      // "Color Libraries" / "Picker": hand over to the other window
    SavePalette, // opens the save dialog
    Button,      // any other push button
    Field,       // takes typed text
    Choice,      // check box or radio button
    PopupSlider, // a field's pop-up slider button
    BookPopup,   // the pop-up list of colour books
    Surface,     // drawn items, pictures, texts, frames, scroll bars
};

struct SessionItem {
    int32_t id = 0;
    ItemRole role = ItemRole::Surface;
    int width = 0; // pixels
    int height = 0;
};

enum class Window { Picker, Libraries };

const std::vector<SessionItem>& SessionItems(Window window);
// The items of those roles in that window (in template order).
std::vector<SessionItem> ItemsOf(Window window, std::initializer_list<ItemRole> roles);

// Ids the generator addresses by what they do.
struct WindowIds {
    int32_t ok, cancel, switchWindow;
};
WindowIds IdsOf(Window window);
int32_t CreatePaletteId();
int32_t PageSliderId();
int32_t ColorListId();

} // namespace brtest::sessions
