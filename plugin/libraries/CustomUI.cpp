/*
 * Runs the colour libraries dialog over a colour record the caller owns, which every pick changes
 * in place. The constructor creates the dialog, its controls, the catalogue, the key tracker and
 * then the book popup; Run refetches the current book and snaps the colour to it before the modal
 * loop. Picks from the list, the screen or a new book all pass through TakeColorWith, which sets
 * the colour and calls Refresh to redraw warnings, swatch, list, slider and readout.
 */
#include "libraries/CustomUI.h"

#include "colour/ColorWarnings.h"
#include "host/AdmSuiteTable.h"
#include "host/HostProcedureGuard.h"
#include "libraries/QbBookPopup.h"
#include "libraries/QbColorLibraries.h"
#include "libraries/QbColorList.h"
#include "libraries/QbColorSlider.h"
#include "libraries/QbColorbook.h"
#include "platform/WindowServices.h"
#include "ui/Hook_Target_Scope.h"
#include "ui/Selected_Color_Display.h"
#include "ui/Warning_Color_Display.h"

#include <cstdio>
#include <optional>

namespace {

// Asks the host for every key stroke at the window's tracker.
constexpr int32_t kKeyStrokeMask = static_cast<int32_t>(0x80000000u);

} // namespace

CustomUI::CustomUI(PickerColorState* state, const char* name, int32_t resourceId)
    : Dialog_Runner(state != nullptr && state->params != nullptr ? state->params->pluginRef
                                                                 : nullptr),
      fColor(state != nullptr ? &state->color : nullptr) {
    // On failure no controls are made and the pointers keep their null defaults, which the
    // destructor's deletes accept.
    if (!Create(fPlugin, name, resourceId)) return;
    const BrADMItemSuite& items = adm::Item();
    for (int32_t id : {LibrariesItem::kOk, LibrariesItem::kPicker}) {
        if (BrADMItemRef item = GetItem(id))
            items.setNotifyProc(item, &Dialog_Runner::EndModalNotifier);
    }
    fSelected = new Selected_Color_Display(this, LibrariesItem::kSelectedColor, state);
    fGamutWarning = new Warning_Color_Display(this, LibrariesItem::kGamutWarningIcon, &fGamutColor);
    fWebWarning = new Warning_Color_Display(this, LibrariesItem::kWebWarningIcon, &fWebColor);
    fList = new QbColorList(this, LibrariesItem::kColorList);
    fSlider = new QbColorSlider(this, LibrariesItem::kPageSlider);
    // The catalogue must exist before the popup, whose constructor lists its titles and sets its
    // current book.
    fCatalogue.reset(new QbColorLibraries());
    const BrADMDialogSuite& dialog = adm::Dialog();
    // The tracker sees key strokes, so the list can take arrows and typed codes before the host
    // does.
    dialog.setTrackProc(fDialog, &WindowTracker);
    dialog.setMask(fDialog, kKeyStrokeMask);
    fPopup = new QbBookPopup(this, LibrariesItem::kBookPopup, fCatalogue.get());
    // Runs after the popup has restored the remembered book, so fBook is that book.
    FetchCurrentBook();
}

CustomUI::~CustomUI() {
    // Controls go before the dialog, so its destruction does not see them;
    // the popup stores the book choice as it goes.
    delete fSelected;
    delete fGamutWarning;
    delete fWebWarning;
    delete fList;
    delete fSlider;
    delete fPopup;
    // The catalogue goes after the popup, which holds a raw pointer to it.
    fCatalogue.reset();
}

void CustomUI::FetchCurrentBook() {
    fBook = fCatalogue != nullptr ? fCatalogue->CurrentBook() : nullptr;
}

int32_t CustomUI::Run() {
    if (fDialog == nullptr) return 0;
    // A book whose full read failed is read again each time the window opens.
    FetchCurrentBook();
    // Passing *fColor itself works: TakeColorWith only reads it in FindNearest before SetColor
    // changes it.
    if (fColor != nullptr) TakeColorWith(*fColor, false);
    Hook_Target_Scope target(this);
    return Dialog_Runner::Run();
}

bool CustomUI::OutsideMouse(int32_t, int32_t x, int32_t y) {
    const std::optional<platform::ScreenPixel> pixel = platform::ReadScreenPixel(x, y);
    if (!pixel) return false;
    TakeColor(ColorRecord(kRGBSpace, pixel->red, pixel->green, pixel->blue));
    return true;
}

void CustomUI::TakeColor(const ColorRecord& colour) { TakeColorWith(colour, false); }

void CustomUI::TakeBookColor(const ColorRecord& colour) { TakeColorWith(colour, true); }

// Exact takes come from list picks, whose entry is already the book's selection; otherwise the
// nearest entry becomes both the colour and the selection. With no book, or an entry without a
// colour, the colour is unchanged, yet Refresh still runs.
void CustomUI::TakeColorWith(const ColorRecord& colour, bool exactly) {
    if (fColor == nullptr) return;
    if (exactly) {
        fColor->SetColor(colour.Space(), colour.Component(0), colour.Component(1),
                         colour.Component(2), colour.Component(3));
    } else if (fBook != nullptr) {
        const Book_Index nearest = fBook->FindNearest(colour);
        ColorRecord entry;
        if (fBook->GetEntryColor(nearest, entry)) {
            fColor->SetColor(entry.Space(), entry.Component(0), entry.Component(1),
                             entry.Component(2), entry.Component(3));
            fBook->SetSelection(nearest);
        }
    }
    Refresh();
}

void CustomUI::ChooseBook(int32_t n) {
    if (fCatalogue == nullptr) return;
    // SetCurrent turns the popup's -1 (no entry) into book 0.
    fCatalogue->SetCurrent(n);
    FetchCurrentBook();
    if (fColor != nullptr) TakeColorWith(*fColor, false);
}

void CustomUI::ShowCurrentPage() {
    RedrawItem(LibrariesItem::kPageSlider);
    RedrawItem(LibrariesItem::kColorList);
    if (fDialog != nullptr) adm::Dialog().update(fDialog);
}

void CustomUI::Refresh() {
    UpdateWarnings();
    RedrawItem(LibrariesItem::kSelectedColor);
    RedrawItem(LibrariesItem::kColorList);
    RedrawItem(LibrariesItem::kPageSlider);
    UpdateReadout();
}

// Dereferences fColor unchecked: only Refresh calls it, and only TakeColorWith calls Refresh,
// after its null check.
void CustomUI::UpdateWarnings() {
    // The picker window's rule, on the two warnings this window shows.
    const ColorWarning web = WebSafeWarning(*fColor);
    ShowWarning(fWebWarning, fWebShown, web.shown, UpdateWarningSwatch(fWebColor, web));
    // Left as it is when the host cannot tell.
    if (const std::optional<ColorWarning> gamut = GamutWarning(*fColor))
        ShowWarning(fGamutWarning, fGamutShown, gamut->shown,
                    UpdateWarningSwatch(fGamutColor, *gamut));
}

// shown mirrors the screen and starts true, so the first update hides a warning that does not
// apply; a visible warning is redrawn only when its swatch colour changed.
void CustomUI::ShowWarning(Warning_Color_Display* warning, bool& shown, bool show,
                           bool colourChanged) {
    if (warning == nullptr) return;
    if (show != shown) {
        shown = show;
        warning->Show(show);
    } else if (shown && colourChanged) {
        warning->Redraw();
    }
}

void CustomUI::UpdateReadout() {
    if (fBook == nullptr || fColor == nullptr) return;
    const BrADMItemSuite& items = adm::Item();
    // The fourth slot, with its empty value and label, clears the fourth readout for Lab and RGB
    // books.
    int16_t c[4] = {};
    fColor->ConvertTo(fBook->ColorSpace(), c, nullptr);
    char values[4][16] = {};
    const char* labels[4] = {"", "", "", ""};
    switch (fBook->ColorSpace()) {
    // Byte 0 shows 100 and byte 128 shows 50: (255 - 128) * 100 / 255 = 49.8, and adding 0.5
    // truncates to 50.
    case kCMYKSpace:
        // Ink bytes count down: 0 is full ink.
        for (int i = 0; i < 4; ++i)
            std::snprintf(
                values[i], sizeof values[i], "%d",
                static_cast<int>(static_cast<float>(255 - c[i]) * 100.0f / 255.0f + 0.5f));
        labels[0] = "C:", labels[1] = "M:", labels[2] = "Y:", labels[3] = "K:";
        break;
    case kLabSpace:
        // L maps 0 to 255 onto 0 to 100; a and b are offset by 128, so byte 128 reads 0.
        std::snprintf(values[0], sizeof values[0], "%d",
                      static_cast<int>(static_cast<float>(c[0]) * 100.0f / 255.0f + 0.5f));
        std::snprintf(values[1], sizeof values[1], "%d", c[1] - 128);
        std::snprintf(values[2], sizeof values[2], "%d", c[2] - 128);
        labels[0] = "L:", labels[1] = "a:", labels[2] = "b:";
        break;
    default:
        for (int i = 0; i < 3; ++i) std::snprintf(values[i], sizeof values[i], "%d", c[i]);
        labels[0] = "R:", labels[1] = "G:", labels[2] = "B:";
        break;
    }
    for (int i = 0; i < 4; ++i) {
        if (BrADMItemRef item = GetItem(LibrariesItem::kFirstReadoutValue + i))
            items.setText(item, values[i]);
        if (BrADMItemRef item = GetItem(LibrariesItem::kFirstReadoutLabel + i))
            items.setText(item, labels[i]);
    }
}

BrBool CustomUI::WindowTracker(BrADMDialogRef dialog, BrADMTrackerRef tracker) {
    // Returns false for anything the list does not take, so the host goes on handling it.
    return host::GuardedTrack([&] {
        const BrADMTrackerSuite& track = adm::Tracker();
        if (track.getAction(tracker) != BR_ADM_ACTION_KEY_STROKE) return false;
        // FromDialog maps the host's dialog back to its runner; the cast refuses a runner of
        // another kind.
        auto* window = dynamic_cast<CustomUI*>(FromDialog(dialog));
        if (window == nullptr || window->fList == nullptr || !window->fList->HandleKey(tracker))
            return false;
        // Taken by the list: the host's own handling of the key does not run.
        track.abort(tracker);
        return true;
    });
}
