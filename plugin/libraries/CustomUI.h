// The colour libraries window (dialog 16002): a book popup, the chosen
// book's colours page by page in a list with a page slider, the selected
// colour with its web-safe and CMYK gamut warnings, and a readout of the
// colour's CMYK or Lab values. It works on the colour being edited itself:
// what the user picks here is at once the current colour. It ends with OK,
// Cancel or "Picker" (back to the picker window).
#pragma once

#include "host/PickerParams.h"
#include "resources/LibrariesItems.h"
#include "ui/Dialog_Runner.h"
#include "ui/Window_Links.h"

#include <memory>

class QbBookPopup;
class QbColorLibraries;
class QbColorList;
class QbColorSlider;
class Selected_Color_Display;
class Warning_Color_Display;

class CustomUI : public Dialog_Runner, public Libraries_Window_Link {
public:
    CustomUI(PickerColorState* state, const char* name, int32_t resourceId);
    ~CustomUI() override;

    // Snaps the current colour to the nearest colour of the current book,
    // then runs the window modally with itself as the mouse watch's target:
    // 1 OK, 2 Cancel, 1000 "Picker".
    int32_t Run() override;
    // Selects the book colour nearest to the screen colour under the pointer.
    bool OutsideMouse(int32_t kind, int32_t x, int32_t y) override;

    void TakeColor(const ColorRecord& colour) override;
    void TakeBookColor(const ColorRecord& colour) override;
    QbColorbook* CurrentBook() override { return fBook; }
    void ChooseBook(int32_t n) override;
    void ShowCurrentPage() override;

    QbColorLibraries* Catalogue() const { return fCatalogue.get(); }
    QbColorList* List() const { return fList; }
    QbColorSlider* Slider() const { return fSlider; }
    QbBookPopup* Popup() const { return fPopup; }
    bool GamutWarningShown() const { return fGamutShown; }
    bool WebWarningShown() const { return fWebShown; }

private:
    // Exactly: the colour as it is; otherwise the nearest book colour.
    void TakeColorWith(const ColorRecord& colour, bool exactly);
    void Refresh();
    void UpdateWarnings();
    void ShowWarning(Warning_Color_Display* warning, bool& shown, bool show, bool colourChanged);
    void UpdateReadout();
    // The catalogue's current book, read in full when it is not yet.
    void FetchCurrentBook();

    static BrBool WindowTracker(BrADMDialogRef dialog, BrADMTrackerRef tracker);

    ColorRecord* fColor = nullptr;
    // The controls belong to their items; the window keeps them at hand.
    bool fGamutShown = true;
    bool fWebShown = true;
    ColorRecord fGamutColor;
    ColorRecord fWebColor;
    Selected_Color_Display* fSelected = nullptr;
    Warning_Color_Display* fGamutWarning = nullptr;
    Warning_Color_Display* fWebWarning = nullptr;
    QbColorList* fList = nullptr;
    QbColorSlider* fSlider = nullptr;
    QbBookPopup* fPopup = nullptr;
    std::unique_ptr<QbColorLibraries> fCatalogue;
    QbColorbook* fBook = nullptr;
};
