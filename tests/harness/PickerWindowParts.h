// The picker window on the fake host, over the colour services the caller
// pointed the plug-in at: the incoming colour's parameter block, the colour
// state and the window built from its template. The gtest fixture and the
// fuzz targets share it, so every window under test is set up alike.
#pragma once

#include "FakeHost.h"

#include "picker/BrindelUI.h"

#include <cstdint>

class PickerWindowParts {
public:
    // The colour the host hands in unless a test asks for another.
    static BrPickerParams DefaultIncoming();

    PickerWindowParts() = default;
    ~PickerWindowParts() { Close(); }
    PickerWindowParts(const PickerWindowParts&) = delete;
    PickerWindowParts& operator=(const PickerWindowParts&) = delete;

    // Builds the window on the host's real colour services; false when the
    // window, its dialog or its colour hub is missing.
    bool Open(const BrPickerParams& incoming = DefaultIncoming());
    // Deletes the window, then the state it refers to.
    void Close();

    // The item, which must exist (a missing one aborts: every caller names
    // an item of the template).
    fake::Item& ItemOf(int32_t id) const;

    BrPickerParams params{};
    PickerColorState* state = nullptr;
    BrindelUI* window = nullptr;
    fake::Dialog* dialog = nullptr;
};
