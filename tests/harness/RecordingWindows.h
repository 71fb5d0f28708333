// Windows for control tests: real host dialogs behind a Dialog_Runner that
// answers the window links and records what the controls asked of them.
#pragma once

#include "ui/Dialog_Runner.h"
#include "ui/Window_Links.h"

#include <utility>
#include <vector>

namespace fake {

// The picker window as its controls see it (built from dialog 16001).
class RecordingPickerWindow : public Dialog_Runner, public Picker_Window_Link {
public:
    explicit RecordingPickerWindow(BrPluginRef plugin) : Dialog_Runner(plugin) {}

    void SetCurrentColor(const ColorRecord& colour, ColorChangeFlags flags) override {
        colours.emplace_back(colour, flags);
    }
    void HexadecimalChanged(uint16_t, uint16_t, uint16_t) override {}
    void SetPaletteOrder(int32_t) override {}
    ColorPlaneSelector* Hub() const override { return nullptr; }
    void TogglePaletteSection() override {}
    void ToggleResultsSection() override {}

    std::vector<std::pair<ColorRecord, ColorChangeFlags>> colours;
};

// The colour libraries window as its controls see it (dialog 16002).
class RecordingLibrariesWindow : public Dialog_Runner, public Libraries_Window_Link {
public:
    explicit RecordingLibrariesWindow(BrPluginRef plugin) : Dialog_Runner(plugin) {}

    void TakeColor(const ColorRecord& colour) override { taken.push_back(colour); }
    // A window without books: the rest of the link does nothing.
    void TakeBookColor(const ColorRecord& colour) override { taken.push_back(colour); }
    QbColorbook* CurrentBook() override { return nullptr; }
    void ChooseBook(int32_t) override {}
    void ShowCurrentPage() override {}

    std::vector<ColorRecord> taken;
};

} // namespace fake
