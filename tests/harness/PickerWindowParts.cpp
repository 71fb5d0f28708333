/*
 * Builds the picker window over the fake host in a fixed order: Open copies the incoming
 * parameters, points them at the host's colour services, then builds the colour state over that
 * copy and the window over the state. Close deletes them in the reverse order.
 */
#include "PickerWindowParts.h"

#include "hostapp/colour/colour_engine.h"
#include "picker/ColorPlaneSelector.h"
#include "resources/ResourceIds.h"

#include <cstdlib>

BrPickerParams PickerWindowParts::DefaultIncoming() {
    return fake::PickerParams(BR_SPACE_RGB, 0x8000, 0x4000, 0x2000);
}

bool PickerWindowParts::Open(const BrPickerParams& incoming) {
    params = incoming;
    params.colourServices = brhost::colourServices;
    state = new PickerColorState(&params);
    window = new BrindelUI(state, "Brindel", resources::kPickerDialogId);
    dialog = fake::FindDialog("Brindel");
    return dialog != nullptr && window->Hub() != nullptr;
}

void PickerWindowParts::Close() {
    delete window;
    window = nullptr;
    delete state;
    state = nullptr;
    dialog = nullptr;
}

fake::Item& PickerWindowParts::ItemOf(int32_t id) const {
    fake::Item* item = dialog != nullptr ? dialog->Find(id) : nullptr;
    // Aborting instead of returning a null reference stops a test or fuzz run at once.
    if (item == nullptr) std::abort();
    return *item;
}
