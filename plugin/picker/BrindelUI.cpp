/*
 * Builds and runs the picker window. The constructor creates the dialog, then the colour hub, the
 * two section triangles, the palette grid and the palette settings panel, and binds the
 * window-level buttons to static notifiers. Run loads the preferences and the state's colour, then
 * runs the dialog modally. Most public calls forward to the hub or panel and do nothing when it is
 * absent. Opening or closing a section resizes the window by heights measured from the dialog's
 * items, and a preference block passes through ApplySettings and CollectSettings in a fixed order.
 */
#include "picker/BrindelUI.h"

#include "host/AdmSuiteTable.h"
#include "host/HostProcedureGuard.h"
#include "host/PrefsBlock.h"
#include "host/QbPrefs.h"
#include "host/WebPages.h"
#include "palette/PalettePrefs.h"
#include "palette/Palette_Display_Handler.h"
#include "palette/QbRangeSelector.h"
#include "picker/ColorPlaneSelector.h"
#include "platform/WindowServices.h"
#include "resources/ResourceIds.h"
#include "selectors/ChannelTable.h"
#include "ui/Disclosure_Triangle.h"
#include "ui/Hook_Target_Scope.h"
#include "ui/Keyboard_Focus.h"

#include <cstdio>
#include <initializer_list>
#include <iterator>

namespace {

// The host's bold dialog font, for the section titles and the contrast value.
constexpr int32_t kBoldFont = BR_ADM_FONT_BOLD_DIALOG;

// The palette fields' pop-up buttons: they belong to the palette section
// although their ids lie outside its range.
constexpr int32_t kPaletteSectionPopups[] = {PickerItem::kAccuracyPopup, PickerItem::kDepthPopup,
                                             PickerItem::kProportionPopup};
// The section's items that hide with it (its bar and mark stay).
constexpr int32_t kFirstHidingPaletteItem = PickerItem::kProportionLabel;

} // namespace

BrindelUI::BrindelUI(PickerColorState* state, const char* name, int32_t resourceId)
    : Dialog_Runner(state != nullptr && state->params != nullptr ? state->params->pluginRef
                                                                 : nullptr),
      fState(state) {
    // When the dialog cannot be created, nothing below is made and every member stays null; Run
    // returns 0 when fDialog is null.
    if (!Create(fPlugin, name, resourceId)) return;
    const BrADMItemSuite& items = adm::Item();
    // The Color Libraries button ends the modal run rather than acting inside it.
    if (BrADMItemRef item = GetItem(PickerItem::kColorLibraries))
        items.setNotifyProc(item, &Dialog_Runner::EndModalNotifier);
    // First: a failure here leaves nothing of the window's own to free.
    if (fState != nullptr)
        fHub.reset(new ColorPlaneSelector(this, fState, PickerItem::kFirstChannelRadio,
                                          PickerItem::kLastChannelRadio));

    // The palette section starts open, matching fPaletteOpen and the height measured below; the
    // results triangle stays disabled until CreatePalette enables it.
    fPaletteTriangle = new Disclosure_Triangle(this, PickerItem::kPaletteSectionBar,
                                               &Picker_Window_Link::TogglePaletteSection);
    fPaletteTriangle->SetOpen(true);
    fResultsTriangle = new Disclosure_Triangle(this, PickerItem::kResultsSectionBar,
                                               &Picker_Window_Link::ToggleResultsSection);
    fResultsTriangle->Enable(false);
    fGrid = new Palette_Display_Handler(this, PickerItem::kPaletteGrid);

    // These three buttons are told apart by item id inside WindowNotifier.
    for (int32_t id : {PickerItem::kCreatePalette, PickerItem::kLogo, PickerItem::kHelpIcon}) {
        if (BrADMItemRef item = GetItem(id)) items.setNotifyProc(item, &WindowNotifier);
    }
    if (BrADMItemRef bar = GetItem(PickerItem::kPaletteScrollBar))
        items.setNotifyProc(bar, &ScrollBarNotifier);
    if (BrADMItemRef item = GetItem(PickerItem::kContrastValue)) items.setFont(item, kBoldFont);
    // The panel's sort icons choose the order themselves, on release.
    fPanel = new QbRangeSelector(this, PickerItem::kRangeRadio, PickerItem::kAutoRangeRadio);
    if (BrADMItemRef item = GetItem(PickerItem::kSavePalette))
        items.setNotifyProc(item, &WindowNotifier);
    for (int32_t id : {PickerItem::kResultsTitle, PickerItem::kFirstResultContrast,
                       PickerItem::kSecondResultContrast, PickerItem::kResultContrastLabel}) {
        if (BrADMItemRef item = GetItem(id)) items.setFont(item, kBoldFont);
    }

    // fSectionHeight is the gap between the bottom of the palette bar and the top of the results
    // bar, measured while the palette section is open: 300 and 420 give 120, the height
    // ShowPaletteSection later removes and restores. A missing bar leaves its rectangle all zero.
    BrRect results{}, palette{};
    if (BrADMItemRef item = GetItem(PickerItem::kResultsSectionBar))
        items.getBoundsRect(item, &results);
    if (BrADMItemRef item = GetItem(PickerItem::kPaletteSectionBar))
        items.getBoundsRect(item, &palette);
    fSectionHeight = results.top - palette.bottom;
    fPaletteOpen = true;
}

// Everything is freed in the body, before the base Dialog_Runner destructor runs: preferences,
// hub, panel, grid, then the triangles.
BrindelUI::~BrindelUI() {
    // The triangles are unbound and freed before the dialog goes, so the
    // dialog's destruction does not see them.
    delete fPrefs;
    fHub.reset();
    delete fPanel;
    delete fGrid;
    delete fPaletteTriangle;
    delete fResultsTriangle;
}

int32_t BrindelUI::Run() {
    if (fDialog == nullptr) return 0;
    // The preferences object is created on the first run only, so Prefs() is null before it.
    if (fPrefs == nullptr) fPrefs = new QbPrefs(this);
    fPrefs->LoadAndApply(true);
    // The colour is loaded after the preferences: with no flags the hub stores it into the current
    // quick swatch, which the preferences have just restored.
    if (fState != nullptr) {
        // A copy, so the record passed on is not fState->color itself, the storage ColourOf binds
        // the hub's model to.
        const ColorRecord colour = fState->color;
        SetCurrentColor(colour, ColorChangeFlags::None());
    }
    FocusChannelField();
    // This window is the hook target only for the modal run; the scope ends when Run returns.
    Hook_Target_Scope target(this);
    return Dialog_Runner::Run();
}

// A user who opens the window and types a number sets the channel shown.
void BrindelUI::FocusChannelField() {
    const ::Channel* channel = ChannelOfRadio(Channel());
    // No channel entry for the selected radio means no field gets the focus.
    if (channel == nullptr) return;
    BrADMItemRef field = GetItem(channel->fieldItem);
    // With Munsell notation on, its fields lie over the HVC ones.
    if (field != nullptr && !adm::Item().isVisible(field) && channel->model == kHvcGroup)
        field =
            GetItem(channel->fieldItem + PickerItem::kMunsellHueField - PickerItem::kHvcHueField);
    GiveKeyboardFocus(field);
}

// Every press and drag takes the colour under the pointer; the current quick
// swatch follows it like any other change.
bool BrindelUI::OutsideMouse(int32_t, int32_t x, int32_t y) {
    const std::optional<platform::ScreenPixel> pixel = platform::ReadScreenPixel(x, y);
    // When the screen pixel cannot be read, the event is reported unhandled and the colour stays
    // as it was.
    if (!pixel) return false;
    SetCurrentColor(ColorRecord(kRGBSpace, pixel->red, pixel->green, pixel->blue),
                    ColorChangeFlags::None());
    return true;
}

void BrindelUI::SetCurrentColor(const ColorRecord& colour, ColorChangeFlags flags) {
    if (fHub != nullptr) fHub->LoadColor(colour, flags);
    else if (fState != nullptr) fState->color = colour;
    // The panel takes the colour after the hub has loaded it, with the same flags, then refreshes
    // its swatches and contrasts.
    if (fPanel != nullptr) {
        fPanel->TakeColor(colour, flags);
        fPanel->RefreshPanel(flags);
    }
}

void BrindelUI::HexadecimalChanged(uint16_t red, uint16_t green, uint16_t blue) {
    if (fHub != nullptr) fHub->HexadecimalChanged(red, green, blue);
}

void BrindelUI::SetPlaneFromMarker(int32_t y, int32_t x) {
    if (fHub != nullptr) fHub->SetPlaneFromMarker(y, x);
}

void BrindelUI::SetSliderFromKnob(int32_t v) {
    if (fHub != nullptr) fHub->SetSliderFromKnob(v);
}

void BrindelUI::SetPaletteWebOnly(bool webOnly) {
    if (fPanel != nullptr) fPanel->SetPanelWebOnly(webOnly);
}

// Without a hub every getter falls back: the first channel radio here, unchecked boxes below; the
// setters then do nothing.
int32_t BrindelUI::Channel() const {
    return fHub != nullptr ? fHub->CurrentChannel() : PickerItem::kFirstChannelRadio;
}

void BrindelUI::SetChannel(int32_t radioItem) {
    if (fHub != nullptr) fHub->SelectChannel(radioItem);
}

bool BrindelUI::IsWebOnly() const { return fHub != nullptr && fHub->IsWebOnlyChecked(); }

void BrindelUI::SetWebOnly(bool webOnly) {
    if (fHub != nullptr) fHub->SetWebOnlyChecked(webOnly);
}

bool BrindelUI::IsMunsell() const { return fHub != nullptr && fHub->IsMunsellChecked(); }

void BrindelUI::SetMunsell(bool munsell) {
    if (fHub != nullptr) fHub->SetMunsellChecked(munsell);
}

int32_t BrindelUI::PaletteOrder() const { return fPanel != nullptr ? fPanel->SortOrder() : 0; }

void BrindelUI::SetPaletteOrder(int32_t order) {
    // An order outside 0..(last sort icon − first sort icon) changes nothing, not even the label.
    if (order < 0 || order > PickerItem::kLastSortIcon - PickerItem::kFirstSortIcon) return;
    if (fPanel != nullptr) fPanel->SetOrder(order);
    char format[256] = {}, sortName[64] = {}, label[320] = {};
    const BrADMBasicSuite& basic = adm::Basic();
    // Both strings come from the plug-in's string resources; the sort name's id is the first
    // name's id plus the order.
    basic.getIndexString(fPlugin, resources::kSortOrderLabelString, 0, format, sizeof format);
    basic.getIndexString(fPlugin, resources::kSortOrderNameStrings + order, 0, sortName,
                         sizeof sortName);
    // The forced terminators keep the scan below and the %s argument inside their buffers even
    // when a lookup fills a buffer completely.
    format[sizeof format - 1] = '\0';
    sortName[sizeof sortName - 1] = '\0';
    // The label's text comes from the module's own string table; only its
    // first %s is filled.
    const char* hole = nullptr;
    for (const char* p = format; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            hole = p;
            break;
        }
    }
    // The format is passed as an argument, never as the format string, so any other percent sign
    // in it prints literally. Example: "Sort: %s" with the name "Hue" copies the 6 characters
    // before the hole, then "Hue", then what follows the hole, giving "Sort: Hue".
    if (hole == nullptr) std::snprintf(label, sizeof label, "%s", format);
    else
        std::snprintf(label, sizeof label, "%.*s%s%s", static_cast<int>(hole - format), format,
                      sortName, hole + 2);
    if (BrADMItemRef item = GetItem(PickerItem::kSortOrderTitle)) adm::Item().setText(item, label);
    // The grid's scroll is reset for the new order, and the sort frame redraws so its black
    // outline moves to the new icon.
    UpdatePaletteScroll();
    RedrawItem(PickerItem::kSortFrame);
}

void BrindelUI::UpdatePaletteScroll() {
    if (fGrid != nullptr) fGrid->UpdateScroll();
}

void BrindelUI::SaveSettings() {
    if (fPrefs != nullptr) fPrefs->Store();
}

void BrindelUI::ApplySettings(const PrefsBlock& block) {
    // A flag is on only when stored as exactly 1; any other value turns it off.
    SetMunsell(block.munsell == 1);
    SetWebOnly(block.webOnly == 1);
    SetChannel(block.channel);
    // SetSectionOpen toggles only a section whose state differs, so each resize happens at most
    // once.
    SetSectionOpen(0, block.paletteOpen == 1);
    SetSectionOpen(1, block.resultsOpen == 1);
    ApplyPaletteSettings(block);
    if (fHub != nullptr) {
        // The quick swatches are restored before the current swatch index.
        for (int32_t i = 0; i < PrefsBlock::kSwatchCount; ++i)
            fHub->SetQuickSwatch(i, block.swatches[static_cast<std::size_t>(i)]);
        fHub->SetCurrentSwatch(block.currentSwatch); // ignored outside 0..11
    }
}

void BrindelUI::CollectSettings(PrefsBlock& block) {
    block.munsell = IsMunsell() ? 1 : 0;
    block.webOnly = IsWebOnly() ? 1 : 0;
    block.channel = static_cast<int16_t>(Channel());
    block.paletteOpen = IsSectionOpen(0) ? 1 : 0;
    block.resultsOpen = IsSectionOpen(1) ? 1 : 0;
    // Without a hub, the swatch entries and current swatch index keep the block's earlier values.
    if (fHub != nullptr) {
        for (int32_t i = 0; i < PrefsBlock::kSwatchCount; ++i) {
            // A swatch the hub cannot report leaves the block's stored entry as it was.
            if (const auto swatch = fHub->QuickSwatch(i))
                block.swatches[static_cast<std::size_t>(i)] = *swatch;
        }
        block.currentSwatch = static_cast<int16_t>(fHub->CurrentSwatch());
    }
    CollectPaletteSettings(block);
}

// The panel's share first (colours, mode, settings, selected half), then the
// order, then the palette it describes is built again.
void BrindelUI::ApplyPaletteSettings(const PrefsBlock& block) {
    if (fPanel != nullptr) ApplyPaletteFields(block, *fPanel);
    // The order is read back as its low byte.
    SetPaletteOrder(block.sortOrder & 0xFF);
    // A palette shown when the settings were stored is rebuilt from the kept result colours (not
    // fresh), which does not open the results section.
    if (block.paletteShown == 1) RecreatePalette();
}

void BrindelUI::CollectPaletteSettings(PrefsBlock& block) {
    block.paletteShown = PaletteCreated() ? 1 : 0;
    block.sortOrder = static_cast<int16_t>(PaletteOrder());
    if (fPanel != nullptr) CollectPaletteFields(block, *fPanel);
}

bool BrindelUI::IsSectionOpen(int32_t section) const {
    // Section 0 is the palette section; any other number reads the results triangle, and a missing
    // triangle reads as closed.
    const Disclosure_Triangle* triangle = section == 0 ? fPaletteTriangle : fResultsTriangle;
    return triangle != nullptr && triangle->IsOpen();
}

void BrindelUI::SetSectionOpen(int32_t section, bool open) {
    if (IsSectionOpen(section) == open) return;
    // Numbers other than 0 and 1 toggle nothing.
    if (section == 0) TogglePaletteSection();
    else if (section == 1) ToggleResultsSection();
}

void BrindelUI::TogglePaletteSection() {
    if (fPaletteTriangle == nullptr) return;
    const bool open = !fPaletteTriangle->IsOpen();
    fPaletteTriangle->SetOpen(open);
    fPaletteTriangle->Redraw();
    ShowPaletteSection(open);
    // Only on opening: showing the section shows every item in its range, and the panel then hides
    // and relabels the fields the selected mode does not use.
    if (open && fPanel != nullptr) fPanel->UpdateModeLabels();
}

void BrindelUI::ToggleResultsSection() {
    if (fResultsTriangle == nullptr) return;
    const bool open = !fResultsTriangle->IsOpen();
    fResultsTriangle->SetOpen(open);
    fResultsTriangle->Redraw();
    ShowResultsSection(open);
}

// Each call shifts everything by the full section height, so it must run only on a real change of
// state, as the toggle guarantees.
void BrindelUI::ShowPaletteSection(bool open) {
    const BrADMItemSuite& items = adm::Item();
    BrRect local{};
    GetRect(&local, true);
    // Example: with fSectionHeight 120, closing makes the window 120 pixels shorter and moves
    // every results item 120 pixels up; opening reverses both.
    const int32_t delta = open ? fSectionHeight : -fSectionHeight;
    SetSize(local.right - local.left, local.bottom - local.top + delta);
    for (int32_t id = kFirstHidingPaletteItem; id <= PickerItem::kLastPaletteSectionItem; ++id) {
        if (BrADMItemRef item = GetItem(id)) items.show(item, open ? 1 : 0);
    }
    // The pop-ups show again only when their fields' mode wants them, so a
    // closing section remembers which ones were shown.
    for (std::size_t i = 0; i < std::size(kPaletteSectionPopups); ++i) {
        BrADMItemRef item = GetItem(kPaletteSectionPopups[i]);
        if (item == nullptr) continue;
        if (!open) {
            fPopupShown[i] = items.isVisible(item) != 0;
            items.show(item, 0);
        } else {
            items.show(item, fPopupShown[i] ? 1 : 0);
        }
    }
    auto move = [&](BrADMItemRef item) {
        BrRect bounds{};
        items.getBoundsRect(item, &bounds);
        bounds.top += delta;
        bounds.bottom += delta;
        items.setBoundsRect(item, &bounds);
    };
    for (int32_t id = PickerItem::kFirstResultsItem; id <= PickerItem::kLastResultsItem; ++id) {
        if (BrADMItemRef item = GetItem(id)) move(item);
    }
    fPaletteOpen = open;
}

void BrindelUI::ShowResultsSection(bool open) {
    const BrADMItemSuite& items = adm::Item();
    BrRect local{}, bottomBar{}, triangle{};
    GetRect(&local, true);
    if (BrADMItemRef item = GetItem(PickerItem::kResultsBottom))
        items.getBoundsRect(item, &bottomBar);
    if (BrADMItemRef item = GetItem(PickerItem::kResultsSectionBar))
        items.getBoundsRect(item, &triangle);
    // delta is the distance from the results bar's bottom to the bottom bar's bottom: 500 and 640
    // give 140 pixels, added on opening and removed on closing.
    const int32_t delta = bottomBar.bottom - triangle.bottom;
    SetSize(local.right - local.left, local.bottom + (open ? delta : -delta));
    fResultsOpen = open;
}

void BrindelUI::CreatePalette(bool fresh) {
    if (fGrid == nullptr || fPanel == nullptr) return;
    fPanel->CreatePalette(fGrid, fresh);
    // The FromPaletteGrid flags make the panel recompute the results' contrasts for the new
    // palette.
    fPanel->RefreshPanel(ColorChangeFlags::FromPaletteGrid());
    fPaletteCreated = true;
    // The results triangle is enabled on every build; a rebuild from preferences leaves the
    // results section as the block set it.
    if (fResultsTriangle != nullptr) fResultsTriangle->Enable(true);
    UpdatePaletteScroll();
    fGrid->Redraw();
    if (fresh && !IsSectionOpen(1)) ToggleResultsSection();
}

void BrindelUI::WindowNotifier(BrADMItemRef item, BrADMNotifierRef notifier) {
    host::GuardedCall([&] {
        // Only user changes act; the work runs inside host::GuardedCall, and an item whose window
        // is not a BrindelUI is ignored.
        if (!adm::Notifier().isNotifierType(notifier, BR_ADM_USER_CHANGED)) return;
        auto* window = dynamic_cast<BrindelUI*>(FromItem(item));
        if (window == nullptr) return;
        const int32_t id = adm::Item().getId(item);
        // Web page 0 for the help icon, 1 for the logo; the Save Palette button does nothing
        // without a grid.
        if (id == PickerItem::kHelpIcon) host::OpenWebPage(window->fPlugin, 0);
        else if (id == PickerItem::kLogo) host::OpenWebPage(window->fPlugin, 1);
        else if (id == PickerItem::kCreatePalette) window->CreatePalette(true);
        else if (id == PickerItem::kSavePalette && window->fGrid != nullptr)
            window->fGrid->SavePalette();
    });
}

void BrindelUI::ScrollBarNotifier(BrADMItemRef item, BrADMNotifierRef notifier) {
    host::GuardedCall([&] {
        // No notifier type is checked: every scroll-bar notification redraws the grid.
        if (Dialog_Runner* window = FromItem(item)) window->RedrawItem(PickerItem::kPaletteGrid);
    });
}
