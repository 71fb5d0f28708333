// The picker window: the modal dialog the pick runs. This shell builds the
// dialog with every item, routes the window-level buttons, opens and closes
// its two sections, and takes colours from the screen during its run. The
// colour hub owns the colour controls; the palette grid and palette settings
// bind in beside it.
#pragma once

#include "host/PickerParams.h"
#include "host/Settings_Window.h"
#include "resources/PickerItems.h"
#include "ui/Dialog_Runner.h"
#include "ui/Window_Links.h"

#include <memory>

class ColorPlaneSelector;
class Disclosure_Triangle;
class Palette_Display_Handler;
class QbPrefs;
class QbRangeSelector;

class BrindelUI : public Dialog_Runner, public Picker_Window_Link, public Settings_Window {
public:
    BrindelUI(PickerColorState* state, const char* name, int32_t resourceId);
    ~BrindelUI() override;

    // Applies the stored settings and the current colour, then runs the
    // window modally with itself as the mouse watch's target: 1 OK,
    // 2 Cancel, 1000 "Color Libraries".
    int32_t Run() override;
    // Takes the screen colour under the pointer.
    bool OutsideMouse(int32_t kind, int32_t x, int32_t y) override;
    void TogglePaletteSection() override;
    void ToggleResultsSection() override;

    // Stores the window's settings, when it has its preferences.
    void SaveSettings();

    // The colour being edited becomes the record: the hub loads it, then the
    // palette settings take it.
    void SetCurrentColor(const ColorRecord& colour, ColorChangeFlags flags) override;
    void HexadecimalChanged(uint16_t red, uint16_t green, uint16_t blue) override;
    // The panel's order, its label and frame, and the palette regenerated.
    void SetPaletteOrder(int32_t order) override;
    void SetPlaneFromMarker(int32_t y, int32_t x) override;
    void SetSliderFromKnob(int32_t v) override;
    int32_t PaletteOrder() const override;
    // The scroll bar after a new palette list: back at the top.
    void UpdatePaletteScroll();

    ColorPlaneSelector* Hub() const override { return fHub.get(); }

    // The preferences' view of the window (ApplySettings puts a block into
    // the controls in the order they depend on each other).
    void ApplySettings(const PrefsBlock& block) override;
    void CollectSettings(PrefsBlock& block) override;
    // Channel radio item; 1020 without a hub.
    int32_t Channel() const;
    void SetChannel(int32_t radioItem);
    bool IsWebOnly() const;
    void SetWebOnly(bool webOnly);
    bool IsMunsell() const;
    void SetMunsell(bool munsell);
    // "Only Web Colors" as the palette settings see it.
    void SetPaletteWebOnly(bool webOnly) override;

    bool IsSectionOpen(int32_t section) const;
    void SetSectionOpen(int32_t section, bool open);
    bool PaletteCreated() const { return fPaletteCreated; }
    // Builds the palette again from the restored settings.
    void RecreatePalette() { CreatePalette(false); }
    // The preferences; null until the first run.
    QbPrefs* Prefs() const { return fPrefs; }
    // The palette settings panel and grid; null when the dialog has none.
    QbRangeSelector* Panel() const { return fPanel; }
    Palette_Display_Handler* Grid() const { return fGrid; }
    // The height the palette section adds when open (pixels).
    int32_t SectionHeight() const { return fSectionHeight; }

private:
    // The palette settings' share of the stored block.
    void ApplyPaletteSettings(const PrefsBlock& block);
    void CollectPaletteSettings(PrefsBlock& block);

    // Focuses the current channel's numeric field with its text selected.
    void FocusChannelField();

    void ShowPaletteSection(bool open);
    void ShowResultsSection(bool open);
    // The "Create Palette" sequence: the panel builds the palette into the
    // grid; the first one enables the results (and, from the button, opens
    // them).
    void CreatePalette(bool fresh);

    static void WindowNotifier(BrADMItemRef item, BrADMNotifierRef notifier);
    static void ScrollBarNotifier(BrADMItemRef item, BrADMNotifierRef notifier);

    // Owned here, so a construction that fails after it frees it too.
    std::unique_ptr<ColorPlaneSelector> fHub;
    Disclosure_Triangle* fPaletteTriangle = nullptr;
    Disclosure_Triangle* fResultsTriangle = nullptr;
    PickerColorState* fState;
    bool fPaletteCreated = false;
    bool fResultsOpen = false;
    bool fPaletteOpen = false;
    int32_t fSectionHeight = 0;
    QbPrefs* fPrefs = nullptr;
    Palette_Display_Handler* fGrid = nullptr;
    QbRangeSelector* fPanel = nullptr;
    bool fPopupShown[3] = {false, false, false};
};
