/*
 * Emulates the plugin's host for tests: one global Host record holds all the state, and the suite
 * tables that acquireSuite hands out read and write it in place of real windows, memory, registry
 * and timers. Dialogs are built from the resource templates with their coordinates scaled; items,
 * list entries, notifiers and trackers are plain objects whose addresses serve as the opaque refs.
 * Drawing calls are logged as DrawOps, which Shapes later turns into text lines. Tests drive a
 * window through Notify, Track, Key, Draw, ChooseEntry, Mouse and AdvanceClock, which call the
 * procedures the plugin installed. Memory blocks and descriptors sit in live sets, so a free or
 * lookup of something not live aborts and leftovers stay countable; Reset and AttachFreshHost wipe
 * everything between runs.
 */
#include "FakeHost.h"

#include "host/AdmSuiteTable.h"
#include "host/GlobalSuites.h"
#include "host/HostKind.h"
#include "host/HostMemory.h"
#include "host/PluginMain.h"
#include "resources/DialogTemplates.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace fake {

namespace {

// Every suite callback and helper below shares this one record; Reset destroys and rebuilds it in
// the same storage, so references taken from host() keep pointing at it.
Host gHost;

// The refs handed to the plugin are the addresses of the fake's own objects, so each conversion is
// only a reinterpret_cast back.
Item* ItemOf(BrADMItemRef ref) { return reinterpret_cast<Item*>(ref); }
Dialog* DialogOf(BrADMDialogRef ref) { return reinterpret_cast<Dialog*>(ref); }
Notifier* NotifierOf(BrADMNotifierRef ref) { return reinterpret_cast<Notifier*>(ref); }
Tracker* TrackerOf(BrADMTrackerRef ref) { return reinterpret_cast<Tracker*>(ref); }

// Copies at most maxLength - 1 characters and always terminates: "12345" into maxLength 4 gives
// "123". A null buffer or a length of zero or less writes nothing.
void CopyOut(const std::string& text, char* buffer, int32_t maxLength) {
    if (buffer == nullptr || maxLength <= 0) return;
    const std::size_t n =
        std::min<std::size_t>(text.size(), static_cast<std::size_t>(maxLength - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// Logs the name to the plain drawing list and a DrawOp carrying the current pen, so Shapes can
// print each shape in the colour it was drawn with; a missing rect or text is logged as an empty
// one.
void Record(const char* what, const BrRect* rect = nullptr, const char* text = nullptr) {
    gHost.drawing.emplace_back(what);
    DrawOp op{what, rect != nullptr ? *rect : BrRect{}, gHost.penColour, gHost.penInterfaceColour,
              text != nullptr ? text : ""};
    gHost.drawOps.push_back(op);
}

// interfaceColour is -1 for an RGB pen and a host colour code otherwise; Shapes uses it to choose
// between ui<code> and a hex colour.
void SetPen(const BrRGBColor& colour, int32_t interfaceColour) {
    gHost.penColour = colour;
    gHost.penInterfaceColour = interfaceColour;
}

// A list ref is the popup item itself (see getList), so the list calls reach the item's entries
// directly.
Entry* EntryOf(BrADMEntryRef ref) { return reinterpret_cast<Entry*>(ref); }
Item* ListOf(BrADMListRef ref) { return reinterpret_cast<Item*>(ref); }

// ---- ADM suites -------------------------------------------------------------

const BrADMBasicSuite kAdmBasic = {
    .getIndexString =
        [](BrPluginRef, int32_t id, int32_t index, char* buffer, int32_t maxLength) {
            const BrStringList* list = resources::FindStringList(id);
            std::string text;
            // An unknown list id or an index out of range gives an empty string, not a failure.
            if (list != nullptr && index >= 0 && index < list->count) text = list->strings[index];
            CopyOut(text, buffer, maxLength);
        },
    .alert = [](const char* text) { gHost.alerts.emplace_back(text); },
    .getPendingError = [](int32_t* error, int32_t* detail) -> int32_t {
        // Reports the error the test stored in pendingError, always with detail 0, and answers
        // whether one is pending.
        if (error != nullptr) *error = gHost.pendingError;
        if (detail != nullptr) *detail = 0;
        return gHost.pendingError != 0;
    },
    .setCursor = [](BrPluginRef, int32_t id) { gHost.cursors.push_back(id); },
    .textToNumber = [](const char* text, double* value) -> BrBool {
        // Succeeds whenever strtod consumed at least one character, so "12abc" reads as 12, while
        // "abc" fails with value 0.
        char* end = nullptr;
        *value = std::strtod(text, &end);
        return end != text;
    },
    .numberToText = [](double value, int32_t, int32_t, char* buffer,
                       int32_t maxLength) { CopyOut(std::to_string(value), buffer, maxLength); },
    .standardSaveDialog = [](const char* prompt, const char* filter, const char*, const char*,
                             char* path, int32_t maxLength) -> BrBool {
        // The prompt, filter and buffer size are recorded for the test to check; the answer comes
        // from the saveAnswers queue, and an empty queue returns 0 as a cancel would.
        gHost.savePrompts.emplace_back(prompt != nullptr ? prompt : "");
        gHost.saveFilters.emplace_back(filter != nullptr ? filter : "");
        gHost.savePathLength = maxLength;
        if (gHost.saveAnswers.empty()) return 0;
        const std::string answer = gHost.saveAnswers.front();
        gHost.saveAnswers.pop_front();
        // Answers longer than the buffer fill it unterminated, as a careless
        // host would.
        if (path != nullptr && maxLength > 0) {
            // With maxLength 8 and the answer "abcdefghij", n is 8 and no NUL is written; with
            // "abc", n is 4 and the NUL is copied too.
            const std::size_t n =
                std::min<std::size_t>(answer.size() + 1, static_cast<std::size_t>(maxLength));
            std::memcpy(path, answer.c_str(), n);
        }
        return 1;
    },
};

// Each item's destroy proc runs first, so the plugin can free what it attached, and then the items
// go. The Dialog itself stays in gHost.dialogs, where FindDialog can still find it, while
// liveDialogs counts it as gone.
void DestroyDialog(Dialog* dialog) {
    for (auto& item : dialog->items) {
        if (item->destroy != nullptr) item->destroy(item->Ref());
    }
    dialog->items.clear();
    --gHost.liveDialogs;
}

const BrADMDialogSuite kAdmDialog = {
    .create = [](BrPluginRef, const char* name, int32_t resourceId, int32_t,
                 BrADMDialogInitProc init, void* userData, int32_t) -> BrADMDialogRef {
        // An unknown resource id fails before anything is made or counted.
        const BrDialogTemplate* tmpl = resources::FindDialogTemplate(resourceId);
        if (tmpl == nullptr) return nullptr;
        auto dialog = std::make_unique<Dialog>();
        dialog->name = name != nullptr ? name : "";
        dialog->resourceId = resourceId;
        dialog->userData = userData;
        // Template units scale by 3/2 across and 7/4 down, with integer division: a 200 by 100
        // template makes a 300 by 175 dialog.
        dialog->width = tmpl->width * 3 / 2;
        dialog->height = tmpl->height * 7 / 4;
        for (int32_t i = 0; i < tmpl->itemCount; ++i) {
            const BrDialogItemTemplate& t = tmpl->items[i];
            auto item = std::make_unique<Item>();
            item->id = t.id;
            item->kind = t.kind;
            item->dialog = dialog.get();
            // Items scale the same way: x 10, y 20, width 50 and height 12 give left 15, top 35,
            // right 90, bottom 56.
            const int32_t left = t.x * 3 / 2, top = t.y * 7 / 4;
            item->bounds = BrRect{top, left, top + t.height * 7 / 4, left + t.width * 3 / 2};
            item->text = t.text != nullptr ? t.text : "";
            // Every item starts visible and enabled unless its template flags say hidden or
            // disabled.
            item->visible = (t.flags & BR_ITEM_FLAG_HIDDEN) == 0;
            item->enabled = (t.flags & BR_ITEM_FLAG_DISABLED) == 0;
            dialog->items.push_back(std::move(item));
        }
        // The dialog is stored and counted before init runs, so init can set up its items through
        // the suites. A failing init tears it down through DestroyDialog, and create returns null.
        Dialog* raw = dialog.get();
        gHost.dialogs.push_back(std::move(dialog));
        ++gHost.liveDialogs;
        if (init != nullptr && init(raw->Ref()) != BR_NO_ERR) {
            DestroyDialog(raw);
            return nullptr;
        }
        return raw->Ref();
    },
    .getUserData = [](BrADMDialogRef d) { return DialogOf(d)->userData; },
    .show = [](BrADMDialogRef d, BrBool show) { DialogOf(d)->shown = show != 0; },
    .runModal = [](BrADMDialogRef d) -> int32_t {
        // Each run pushes a 0 slot for endModal or Notify to fill, then plays the next queued run
        // script, if there is one, against this dialog; nested runs each get their own slot. If
        // nothing ends the run, the result is 1, the OK id.
        Dialog* dialog = DialogOf(d);
        ++dialog->runs;
        dialog->endIds.push_back(0);
        if (!gHost.runScripts.empty()) {
            auto script = std::move(gHost.runScripts.front());
            gHost.runScripts.pop_front();
            script(*dialog);
        }
        const int32_t id = dialog->endIds.back() != 0 ? dialog->endIds.back() : 1;
        dialog->endIds.pop_back();
        return id;
    },
    .endModal =
        [](BrADMDialogRef d, int32_t itemId, BrBool) {
            // Only the innermost run's slot is set, and only while it is still 0, so the first end
            // in a run wins over any later one.
            Dialog* dialog = DialogOf(d);
            if (!dialog->endIds.empty() && dialog->endIds.back() == 0)
                dialog->endIds.back() = itemId;
        },
    .destroy = [](BrADMDialogRef d) { DestroyDialog(DialogOf(d)); },
    .getItem = [](BrADMDialogRef d, int32_t itemId) -> BrADMItemRef {
        // An id that is not in the dialog gives a null ref.
        Item* item = DialogOf(d)->Find(itemId);
        return item != nullptr ? item->Ref() : nullptr;
    },
    .getLocalRect =
        [](BrADMDialogRef d, BrRect* r) {
            *r = BrRect{0, 0, DialogOf(d)->height, DialogOf(d)->width};
        },
    .getBoundsRect =
        [](BrADMDialogRef d, BrRect* r) {
            *r = BrRect{100, 100, 100 + DialogOf(d)->height, 100 + DialogOf(d)->width};
        },
    .setSize =
        [](BrADMDialogRef d, int32_t w, int32_t h) {
            // Later getLocalRect and getBoundsRect calls report the new size; the items keep their
            // bounds.
            DialogOf(d)->width = w;
            DialogOf(d)->height = h;
        },
    .invalidateRect = [](BrADMDialogRef d, const BrRect*) { ++DialogOf(d)->invalidatedRects; },
    .update = [](BrADMDialogRef d) { ++DialogOf(d)->updates; },
    .setTrackProc = [](BrADMDialogRef d, BrADMDialogTrackProc p) { DialogOf(d)->track = p; },
    .setMask = [](BrADMDialogRef d, int32_t mask) { DialogOf(d)->mask = mask; },
};

const BrADMItemSuite kAdmItem = {
    .setUserData = [](BrADMItemRef i, void* data) { ItemOf(i)->userData = data; },
    .getUserData = [](BrADMItemRef i) { return ItemOf(i)->userData; },
    .setTrackProc = [](BrADMItemRef i, BrADMItemTrackProc p) { ItemOf(i)->track = p; },
    .setNotifyProc = [](BrADMItemRef i, BrADMItemNotifyProc p) { ItemOf(i)->notify = p; },
    .setDestroyProc = [](BrADMItemRef i, BrADMItemDestroyProc p) { ItemOf(i)->destroy = p; },
    .setDrawProc = [](BrADMItemRef i, BrADMItemDrawProc p) { ItemOf(i)->draw = p; },
    .defaultTrack = [](BrADMItemRef i, BrADMTrackerRef) -> BrBool {
        // Counts the fallback so tests can see that the plugin passed tracking on, and reports the
        // event handled.
        ++ItemOf(i)->defaultTracks;
        return 1;
    },
    .defaultDraw = [](BrADMItemRef i, BrADMDrawerRef) { ++ItemOf(i)->defaultDraws; },
    .defaultNotify = [](BrADMItemRef i, BrADMNotifierRef) { ++ItemOf(i)->defaultNotifies; },
    .getId = [](BrADMItemRef i) { return ItemOf(i)->id; },
    .getDialog = [](BrADMItemRef i) { return ItemOf(i)->dialog->Ref(); },
    .getWindow = [](BrADMItemRef i) { return reinterpret_cast<BrWindowRef>(i); },
    .isVisible = [](BrADMItemRef i) -> BrBool { return ItemOf(i)->visible; },
    .show = [](BrADMItemRef i, BrBool show) { ItemOf(i)->visible = show != 0; },
    .isEnabled = [](BrADMItemRef i) -> BrBool { return ItemOf(i)->enabled; },
    .enable = [](BrADMItemRef i, BrBool enable) { ItemOf(i)->enabled = enable != 0; },
    .getBoundsRect = [](BrADMItemRef i, BrRect* r) { *r = ItemOf(i)->bounds; },
    .setBoundsRect = [](BrADMItemRef i, const BrRect* r) { ItemOf(i)->bounds = *r; },
    .getLocalRect =
        [](BrADMItemRef i, BrRect* r) {
            // Local coordinates put the item's top-left at 0,0: bounds from top 35, left 15 to
            // bottom 56, right 90 give a height of 21 and a width of 75.
            const BrRect& b = ItemOf(i)->bounds;
            *r = BrRect{0, 0, b.bottom - b.top, b.right - b.left};
        },
    .invalidate = [](BrADMItemRef i) { ++ItemOf(i)->invalidations; },
    .update = [](BrADMItemRef i) { ++ItemOf(i)->updates; },
    .setMaxTextLength = [](BrADMItemRef i, int32_t n) { ItemOf(i)->maxTextLength = n; },
    .setUnits = [](BrADMItemRef i, int32_t u) { ItemOf(i)->units = u; },
    .setText = [](BrADMItemRef i,
                  const char* text) { ItemOf(i)->text = text != nullptr ? text : ""; },
    .getText = [](BrADMItemRef i, char* text,
                  int32_t maxLength) { CopyOut(ItemOf(i)->text, text, maxLength); },
    .setBooleanValue = [](BrADMItemRef i, BrBool v) { ItemOf(i)->booleanValue = v != 0; },
    .getBooleanValue = [](BrADMItemRef i) -> BrBool { return ItemOf(i)->booleanValue; },
    // A number field shows its integer value as its text, as the host does.
    .setIntValue =
        [](BrADMItemRef i, int32_t v) {
            // The integer is stored for every kind, so getIntValue can fall back on it when a
            // number field's text is not a number.
            ItemOf(i)->intValue = v;
            if (ItemOf(i)->kind == BR_ITEM_NUMBER_EDIT) ItemOf(i)->text = std::to_string(v);
        },
    // A number field answers what its text reads, as typed text is read.
    .getIntValue =
        [](BrADMItemRef i) {
            // Parsable text is clamped to int32 and rounded to the nearest whole number: "12.6"
            // gives 13, "7x" gives 7 and "1e12" gives 2147483647. Empty, non-numeric, infinite or
            // NaN text falls back to the stored intValue.
            Item* item = ItemOf(i);
            if (item->kind != BR_ITEM_NUMBER_EDIT) return item->intValue;
            char* end = nullptr;
            const double typed = std::strtod(item->text.c_str(), &end);
            const bool number = end != item->text.c_str() && std::isfinite(typed);
            return number ? static_cast<int32_t>(
                                std::lround(std::clamp(typed, -2147483648.0, 2147483647.0)))
                          : item->intValue;
        },
    // A field with a float-to-text procedure shows its value through it.
    .setFloatValue =
        [](BrADMItemRef i, float v) {
            // The text changes only when the procedure reports success. The last byte is forced to
            // NUL in case the procedure filled all 64 bytes without one.
            Item* item = ItemOf(i);
            item->floatValue = v;
            char text[64] = {};
            if (item->floatToText != nullptr &&
                item->floatToText(i, v, text, int32_t(sizeof text))) {
                text[sizeof text - 1] = '\0';
                item->text = text;
            }
        },
    // A field with a text-to-float procedure reads its value through it.
    .getFloatValue =
        [](BrADMItemRef i) {
            // If the procedure refuses the text, the stored value is answered, discarding anything
            // it wrote to value; without a procedure the stored value is answered as it is.
            Item* item = ItemOf(i);
            float value = item->floatValue;
            if (item->textToFloat != nullptr && !item->textToFloat(i, item->text.c_str(), &value))
                value = item->floatValue;
            return value;
        },
    .setMinIntValue =
        [](BrADMItemRef i, int32_t v) {
            // Setting either bound marks the range as present; the other bound keeps whatever it
            // held before.
            ItemOf(i)->hasIntRange = true;
            ItemOf(i)->minInt = v;
        },
    .setMaxIntValue =
        [](BrADMItemRef i, int32_t v) {
            ItemOf(i)->hasIntRange = true;
            ItemOf(i)->maxInt = v;
        },
    .setMinFloatValue =
        [](BrADMItemRef i, float v) {
            // As with the integer range, one bound alone marks the float range as present.
            ItemOf(i)->hasFloatRange = true;
            ItemOf(i)->minFloat = v;
        },
    .setMaxFloatValue =
        [](BrADMItemRef i, float v) {
            ItemOf(i)->hasFloatRange = true;
            ItemOf(i)->maxFloat = v;
        },
    .setSmallIncrement = [](BrADMItemRef i, int32_t v) { ItemOf(i)->smallIncrement = v; },
    .setLargeIncrement = [](BrADMItemRef i, int32_t v) { ItemOf(i)->largeIncrement = v; },
    .setFloatToTextProc = [](BrADMItemRef i,
                             BrADMItemFloatToTextProc p) { ItemOf(i)->floatToText = p; },
    .setTextToFloatProc = [](BrADMItemRef i,
                             BrADMItemTextToFloatProc p) { ItemOf(i)->textToFloat = p; },
    .setFont = [](BrADMItemRef i, int32_t font) { ItemOf(i)->font = font; },
    .getFont = [](BrADMItemRef i) { return ItemOf(i)->font; },
    .setPopupSliderLive = [](BrADMItemRef i,
                             BrBool live) { ItemOf(i)->popupSliderLive = live != 0; },
    .getList = [](BrADMItemRef i) -> BrADMListRef {
        // Only popup lists have a list, and its ref is the item itself; every other kind gives
        // null.
        return ItemOf(i)->kind == BR_ITEM_POPUP_LIST ? reinterpret_cast<BrADMListRef>(i) : nullptr;
    },
};

const BrADMNotifierSuite kAdmNotifier = {
    .isNotifierType = [](BrADMNotifierRef n, const char* type) -> BrBool {
        return NotifierOf(n)->type == type;
    },
    .getItem = [](BrADMNotifierRef n) { return NotifierOf(n)->item->Ref(); },
};

const BrADMTrackerSuite kAdmTracker = {
    .getAction = [](BrADMTrackerRef t) { return TrackerOf(t)->action; },
    .getPoint = [](BrADMTrackerRef t, BrPoint* p) { *p = TrackerOf(t)->point; },
    .testModifier = [](BrADMTrackerRef t, int32_t modifier) -> BrBool {
        // True only when every bit of the asked modifier is held; asking about 0 is always false.
        return modifier != 0 && (TrackerOf(t)->modifiers & modifier) == modifier;
    },
    .getCharacter = [](BrADMTrackerRef t) -> int32_t { return TrackerOf(t)->character; },
    .abort = [](BrADMTrackerRef) {},
};

const BrADMDrawerSuite kAdmDrawer = {
    // The drawer of fake::Draw is the item: its bounds are the item's local rectangle.
    .getBoundsRect =
        [](BrADMDrawerRef d, BrRect* r) {
            const BrRect& b = reinterpret_cast<Item*>(d)->bounds;
            *r = BrRect{0, 0, b.bottom - b.top, b.right - b.left};
        },
    .clear = [](BrADMDrawerRef) { Record("clear"); },
    .clearRect = [](BrADMDrawerRef, const BrRect* r) { Record("clearRect", r); },
    .setRGBColor =
        [](BrADMDrawerRef, const BrRGBColor* c) {
            // An RGB pen sets the interface colour to -1, so Shapes prints the RGB value.
            SetPen(*c, -1);
            Record("setRGBColor");
        },
    .setColor =
        [](BrADMDrawerRef, int32_t colour) {
            // Black and white also get their RGB values and print as hex; any other code leaves an
            // all-zero RGB and prints by its code.
            if (colour == BR_ADM_COLOUR_BLACK) SetPen(BrRGBColor{0, 0, 0}, colour);
            else if (colour == BR_ADM_COLOUR_WHITE) SetPen(BrRGBColor{65535, 65535, 65535}, colour);
            else SetPen(BrRGBColor{}, colour);
            // The code goes into the log name, and Shapes skips the entry by its setColor prefix.
            gHost.drawing.push_back("setColor " + std::to_string(colour));
            gHost.drawOps.push_back(
                DrawOp{gHost.drawing.back(), BrRect{}, gHost.penColour, colour, ""});
        },
    .drawRect = [](BrADMDrawerRef, const BrRect* r) { Record("drawRect", r); },
    .fillRect = [](BrADMDrawerRef, const BrRect* r) { Record("fillRect", r); },
    .drawOval = [](BrADMDrawerRef, const BrRect* r) { Record("drawOval", r); },
    .drawLine =
        [](BrADMDrawerRef, const BrPoint* from, const BrPoint* to) {
            // The line's ends as the rectangle's top-left and bottom-right.
            const BrRect ends{from->v, from->h, to->v, to->h};
            // Shapes prints a line by its name alone, so these ends reach only tests that read
            // drawOps directly.
            Record("drawLine", &ends);
        },
    .drawUpArrow = [](BrADMDrawerRef, const BrRect* r) { Record("drawUpArrow", r); },
    .drawDownArrow = [](BrADMDrawerRef, const BrRect* r) { Record("drawDownArrow", r); },
    .drawLeftArrow = [](BrADMDrawerRef, const BrRect* r) { Record("drawLeftArrow", r); },
    .drawRightArrow = [](BrADMDrawerRef, const BrRect* r) { Record("drawRightArrow", r); },
    .drawOpenArrow = [](BrADMDrawerRef, const BrRect* r) { Record("drawOpenArrow", r); },
    .drawClosedArrow = [](BrADMDrawerRef, const BrRect* r) { Record("drawClosedArrow", r); },
    .drawRaisedRect = [](BrADMDrawerRef, const BrRect* r) { Record("drawRaisedRect", r); },
    .drawSunkenRect = [](BrADMDrawerRef, const BrRect* r) { Record("drawSunkenRect", r); },
    .drawTextInRect = [](BrADMDrawerRef, const BrRect* r, const char* text,
                         int32_t) { Record("drawTextInRect", r, text); },
    .saveClip = [](BrADMDrawerRef) { Record("saveClip"); },
    .subtractClipRect = [](BrADMDrawerRef, const BrRect* r) { Record("subtractClipRect", r); },
    .restoreClip = [](BrADMDrawerRef) { Record("restoreClip"); },
    .drawTextLeftInRect = [](BrADMDrawerRef, const BrRect* r, const char* text,
                             int32_t) { Record("drawTextLeftInRect", r, text); },
};

const BrADMListSuite kAdmList = {
    .insertEntry = [](BrADMListRef l, const char* text) -> BrADMEntryRef {
        // Each entry takes its position as its index. The returned ref is the Entry's own address,
        // which stays valid as the vector grows because the vector holds unique_ptrs.
        Item* item = ListOf(l);
        auto entry = std::make_unique<Entry>();
        entry->item = item;
        entry->index = static_cast<int32_t>(item->entries.size());
        entry->text = text != nullptr ? text : "";
        item->entries.push_back(std::move(entry));
        return reinterpret_cast<BrADMEntryRef>(item->entries.back().get());
    },
    .numberOfEntries = [](BrADMListRef l) -> int32_t {
        return static_cast<int32_t>(ListOf(l)->entries.size());
    },
    .getEntry = [](BrADMListRef l, int32_t index) -> BrADMEntryRef {
        // An index out of range gives null.
        Item* item = ListOf(l);
        if (index < 0 || index >= static_cast<int32_t>(item->entries.size())) return nullptr;
        return reinterpret_cast<BrADMEntryRef>(
            item->entries[static_cast<std::size_t>(index)].get());
    },
    .getActiveEntry = [](BrADMListRef l) -> BrADMEntryRef {
        // No selection (-1) or a selection beyond the entries gives null.
        Item* item = ListOf(l);
        const int32_t selected = item->selectedEntry;
        if (selected < 0 || selected >= static_cast<int32_t>(item->entries.size())) return nullptr;
        return reinterpret_cast<BrADMEntryRef>(
            item->entries[static_cast<std::size_t>(selected)].get());
    },
};

const BrADMEntrySuite kAdmEntry = {
    .select =
        [](BrADMEntryRef e, BrBool select) {
            // Selecting moves the item's single selection to this entry; deselecting clears it
            // only if this entry holds it.
            Entry* entry = EntryOf(e);
            if (select != 0) entry->item->selectedEntry = entry->index;
            else if (entry->item->selectedEntry == entry->index) entry->item->selectedEntry = -1;
        },
    .getIndex = [](BrADMEntryRef e) -> int32_t { return EntryOf(e)->index; },
    .setText = [](BrADMEntryRef e,
                  const char* text) { EntryOf(e)->text = text != nullptr ? text : ""; },
};

// ---- host suites ------------------------------------------------------------

const BrPropertySuite kProperty = {
    .getProperty = [](uint32_t signature, uint32_t key, int32_t index, intptr_t* value) -> BrErr {
        // Only the version property at index 0 under the host signature is known, and only while
        // versionReadable is set; every other request is not found and leaves value untouched.
        if (!gHost.versionReadable || signature != BR_HOST_SIGNATURE ||
            key != BR_PROPERTY_VERSION || index != 0)
            return BR_ERR_NOT_FOUND;
        *value = gHost.version;
        return BR_NO_ERR;
    },
};

const BrFileListSuite kFileList = {
    .browseUrl = [](const char* url) -> BrErr {
        // The URL is recorded, not opened.
        gHost.urls.emplace_back(url);
        return BR_NO_ERR;
    },
};

using DescriptorData = Host::DescriptorData;

// Every descriptor operation resolves its ref here.
DescriptorData* DescriptorOf(BrDescriptorRef ref) {
    auto* data = reinterpret_cast<DescriptorData*>(ref);
    if (gHost.liveDescriptors.count(data) == 0) std::abort(); // freed or never made
    return data;
}

// Copies the given map into a new heap descriptor and adds it to the live set; Reset deletes any
// that are still live.
BrDescriptorRef NewDescriptor(const DescriptorData& from) {
    auto* data = new DescriptorData(from);
    gHost.liveDescriptors.insert(data);
    return reinterpret_cast<BrDescriptorRef>(data);
}

// Descriptors are heap maps from key to bytes. While descriptorsWork is false, make fails as out
// of memory and hands back null.
const BrActionDescriptorSuite kActionDescriptor = {
    .make = [](BrDescriptorRef* out) -> BrErr {
        *out = gHost.descriptorsWork ? NewDescriptor({}) : nullptr;
        return gHost.descriptorsWork ? BR_NO_ERR : BR_ERR_NO_MEMORY;
    },
    .free = [](BrDescriptorRef ref) -> BrErr {
        // Freeing a ref twice aborts, because the first free removed it from the live set.
        DescriptorData* data = DescriptorOf(ref);
        gHost.liveDescriptors.erase(data);
        delete data;
        return BR_NO_ERR;
    },
    .putData = [](BrDescriptorRef ref, uint32_t key, int32_t length, const void* bytes) -> BrErr {
        // A negative length is refused before anything is copied; a length of zero stores an empty
        // value under the key.
        if (length < 0) return BR_ERR_BAD_PARAMETER;
        const auto* p = static_cast<const uint8_t*>(bytes);
        (*DescriptorOf(ref))[key] = std::vector<uint8_t>(p, p + length);
        return BR_NO_ERR;
    },
    .getDataLength = [](BrDescriptorRef ref, uint32_t key, int32_t* length) -> BrErr {
        DescriptorData* data = DescriptorOf(ref);
        auto it = data->find(key);
        if (it == data->end()) return BR_ERR_NOT_FOUND;
        *length = static_cast<int32_t>(it->second.size());
        return BR_NO_ERR;
    },
    .getData = [](BrDescriptorRef ref, uint32_t key, void* bytes) -> BrErr {
        // Copies the whole stored length, so the caller must first make room for as many bytes as
        // getDataLength reports.
        DescriptorData* data = DescriptorOf(ref);
        auto it = data->find(key);
        if (it == data->end()) return BR_ERR_NOT_FOUND;
        std::memcpy(bytes, it->second.data(), it->second.size());
        return BR_NO_ERR;
    },
};

const BrDescriptorRegistrySuite kDescriptorRegistry = {
    .registerDescriptor = [](const char* key, BrDescriptorRef ref, uint8_t) -> BrErr {
        // Stores a copy of the contents under the key, replacing any earlier entry; the caller
        // still owns ref, and the last argument is ignored.
        gHost.descriptorRegistry[key] = *DescriptorOf(ref);
        return BR_NO_ERR;
    },
    .get = [](const char* key, BrDescriptorRef* out) -> BrErr {
        *out = nullptr;
        // Each get hands out a new live descriptor copied from the stored map, which needs its own
        // free; a missing key leaves out null.
        auto it = gHost.descriptorRegistry.find(key);
        if (it == gHost.descriptorRegistry.end()) return BR_ERR_NOT_FOUND;
        *out = NewDescriptor(it->second);
        return BR_NO_ERR;
    },
};

// The watch ref is the address of the single watch slot, so removeMouseWatch can recognise it.
BrMouseWatchRef WatchRef() { return reinterpret_cast<BrMouseWatchRef>(&gHost.watch); }

const BrPlatformSuite kPlatform = {
    .getScreenPixel = [](int32_t, int32_t, uint8_t rgb[3]) -> BrBool {
        // Answers the test's screenPixel for any point, but only while screenReadable is set.
        if (!gHost.screenReadable) return 0;
        std::memcpy(rgb, gHost.screenPixel, 3);
        return 1;
    },
    .getWindowContext = [](BrWindowRef w) -> BrDeviceContext {
        // The window ref, which getWindow makes from the item ref, serves as the context while
        // windowContexts is set.
        return gHost.windowContexts ? reinterpret_cast<BrDeviceContext>(w) : nullptr;
    },
    .releaseWindowContext = [](BrWindowRef, BrDeviceContext) {},
    .installMouseWatch = [](BrMouseWatchProc proc) -> BrMouseWatchRef {
        // Only one watch at a time: a second install returns null and leaves the first in place.
        if (gHost.watch != nullptr) return nullptr;
        gHost.watch = proc;
        ++gHost.watchInstalls;
        return WatchRef();
    },
    .removeMouseWatch =
        [](BrMouseWatchRef ref) {
            // A ref other than the slot's is ignored.
            if (ref == WatchRef()) {
                gHost.watch = nullptr;
                ++gHost.watchRemovals;
            }
        },
    .startTimer = [](int32_t firstDelay, int32_t period, BrTimerProc proc,
                     void* data) -> BrTimerId {
        // A null proc, a negative first delay or a period of zero or less gives id 0. Otherwise
        // the timer is first due firstDelay ms after the current clock: at clock 1000, a delay of
        // 50 and a period of 20 fire at 1050, 1070 and so on, as AdvanceClock passes them.
        if (proc == nullptr || firstDelay < 0 || period <= 0) return 0;
        const BrTimerId id = gHost.nextTimer++;
        gHost.timers[id] =
            Timer{gHost.clock + static_cast<uint64_t>(firstDelay), period, proc, data};
        return id;
    },
    .stopTimer = [](BrTimerId id) { gHost.timers.erase(id); },
    .messageBox = [](const char* text, const char*,
                     int32_t) { gHost.messageBoxes.emplace_back(text); },
    .readRegistryString = [](uint32_t root, const char* key, const char* value, char* buffer,
                             int32_t size) -> BrBool {
        // The lookup key joins root, key and value with |, so root 1, key "A" and value "B" look
        // up "1|A|B". A missing entry, or one whose text and NUL exceed size, fails without
        // writing.
        auto it = gHost.registry.find(std::to_string(root) + "|" + key + "|" + value);
        if (it == gHost.registry.end() || static_cast<int32_t>(it->second.size()) + 1 > size)
            return 0;
        std::memcpy(buffer, it->second.c_str(), it->second.size() + 1);
        return 1;
    },
    .getHostModuleFileName =
        [](char* buffer, int32_t maxLength) { CopyOut(gHost.moduleFileName, buffer, maxLength); },
    .debugOutput = [](const char* text) { gHost.debugLines.emplace_back(text); },
    .getTickCount = []() -> uint32_t { return static_cast<uint32_t>(gHost.clock); },
};

// Built on first use; acquireSuite finds each table by suite name here.
const std::map<std::string, const void*>& SuiteTables() {
    static const std::map<std::string, const void*> tables = {
        {BR_ADM_BASIC_SUITE, &kAdmBasic},
        {BR_ADM_DIALOG_SUITE, &kAdmDialog},
        {BR_ADM_ITEM_SUITE, &kAdmItem},
        {BR_ADM_NOTIFIER_SUITE, &kAdmNotifier},
        {BR_ADM_TRACKER_SUITE, &kAdmTracker},
        {BR_ADM_DRAWER_SUITE, &kAdmDrawer},
        {BR_ADM_LIST_SUITE, &kAdmList},
        {BR_ADM_ENTRY_SUITE, &kAdmEntry},
        {BR_PROPERTY_SUITE, &kProperty},
        {BR_FILE_LIST_SUITE, &kFileList},
        {BR_ACTION_DESCRIPTOR_SUITE, &kActionDescriptor},
        {BR_DESCRIPTOR_REGISTRY_SUITE, &kDescriptorRegistry},
        {BR_PLATFORM_SUITE, &kPlatform},
    };
    return tables;
}

const BrBasicSuite kBasic = {
    .acquireSuite = [](const char* name, int32_t, const void** suite) -> BrErr {
        *suite = nullptr;
        // Names listed in missingSuites fail as though the host lacked them. Each success adds to
        // acquired[name], and releaseSuite subtracts one without checking, so an unbalanced pair
        // leaves a count other than zero.
        auto it = SuiteTables().find(name);
        if (it == SuiteTables().end() || gHost.missingSuites.count(name) != 0)
            return BR_ERR_SUITE_NOT_FOUND;
        *suite = it->second;
        ++gHost.acquired[name];
        return BR_NO_ERR;
    },
    .releaseSuite = [](const char* name, int32_t) -> BrErr {
        --gHost.acquired[name];
        return BR_NO_ERR;
    },
    .allocateBlock = [](size_t size, void** block) -> BrErr {
        *block = nullptr;
        // Every request is counted, failed or not. With failAllocationAt 3, the third request
        // fails, and with failAllAllocationsFromThen set, so does each later one; 0 turns failures
        // off.
        ++gHost.allocations;
        const int64_t n = gHost.failAllocationAt;
        if (n != 0 &&
            (gHost.allocations == n || (gHost.failAllAllocationsFromThen && gHost.allocations > n)))
            return BR_ERR_NO_MEMORY;
        *block = std::malloc(size == 0 ? 1 : size);
        // A request for zero bytes got a one-byte block above, so each success is a distinct live
        // entry that freeBlock can match.
        gHost.liveBlocks.insert(*block);
        return BR_NO_ERR;
    },
    .freeBlock = [](void* block) -> BrErr {
        // Freeing null is allowed and does nothing.
        if (block == nullptr) return BR_NO_ERR;
        if (gHost.liveBlocks.erase(block) == 0) std::abort(); // freed twice or never ours
        std::free(block);
        return BR_NO_ERR;
    },
};

} // namespace

// Returns the first item with that id in template order, or null.
Item* Dialog::Find(int32_t id) {
    for (auto& item : items) {
        if (item->id == id) return item.get();
    }
    return nullptr;
}

// Tests set up and inspect the fake through this reference.
Host& host() { return gHost; }

// Frees every block and descriptor still live, then destroys and rebuilds gHost in place, so every
// counter, queue and map returns to its default.
void Reset() {
    for (void* block : gHost.liveBlocks) std::free(block);
    for (Host::DescriptorData* data : gHost.liveDescriptors) delete data;
    gHost.~Host();
    new (&gHost) Host();
}

// Rebuilds the fake first, then points the plugin's host layer at this basic suite as a full
// editor and marks the module fresh; FuzzPicker calls it before opening each window.
void AttachFreshHost() {
    Reset();
    adm::ForgetSuites();
    host::ReleaseGlobalSuites();
    host::SetCurrentBasicSuite(BasicSuite());
    host::SetCurrentHostKind(HostKind::FullEditor);
    host::SetFreshModule(true);
}

const BrBasicSuite* BasicSuite() { return &kBasic; }

// Searches newest first, so when a window has been opened twice the later one is found; destroyed
// dialogs are still in the list.
Dialog* FindDialog(const std::string& name) {
    for (auto it = gHost.dialogs.rbegin(); it != gHost.dialogs.rend(); ++it) {
        if ((*it)->name == name) return it->get();
    }
    return nullptr;
}

// A notify proc installed by the plugin handles the event alone; without one, the host's own
// handling below applies.
void Notify(Item& item, const char* type) {
    Notifier notifier{type, &item};
    if (item.notify != nullptr) {
        item.notify(item.Ref(), reinterpret_cast<BrADMNotifierRef>(&notifier));
        return;
    }
    // The host's own handling: OK and Cancel end the run with their id.
    const bool button = item.kind == BR_ITEM_PUSH_BUTTON || item.kind == BR_ITEM_DEFAULT_BUTTON;
    Dialog& dialog = *item.dialog;
    // As in endModal, only the innermost run's empty slot is set: OK (1) or Cancel (2) during a
    // run ends it with that id, and outside a run it does nothing.
    if (button && (item.id == 1 || item.id == 2) && std::string(type) == BR_ADM_USER_CHANGED &&
        !dialog.endIds.empty() && dialog.endIds.back() == 0)
        dialog.endIds.back() = item.id;
}

// A pixel display procedure that draws nothing and always reports success.
BrErr DisplayNothing(const BrPixelMap*, const BrRect*, int32_t, int32_t, BrDeviceContext) {
    return BR_NO_ERR;
}

// Sends one event with no character. A false result means the item has no track proc, or its proc
// did not handle the event.
bool Track(Item& item, int32_t action, BrPoint point, int32_t modifiers) {
    Tracker tracker{action, point, 0, modifiers};
    if (item.track == nullptr) return false;
    return item.track(item.Ref(), reinterpret_cast<BrADMTrackerRef>(&tracker)) != 0;
}

// Keys reach the dialog only when it has a track proc and the top bit of its mask is set;
// otherwise they are dropped and false is returned.
bool Key(Dialog& dialog, int32_t character) {
    if (dialog.track == nullptr || (dialog.mask & int32_t(0x80000000u)) == 0) return false;
    Tracker tracker{BR_ADM_ACTION_KEY_STROKE, BrPoint{}, character};
    return dialog.track(dialog.Ref(), reinterpret_cast<BrADMTrackerRef>(&tracker)) != 0;
}

// Fires due timers in due-time order up to the clock plus ms, setting the clock to each due time
// before calling the proc. A timer is rescheduled before its call, so it can fire several times in
// one advance: at clock 0, a timer due at 10 with period 4 and an advance of 20 fire at 10, 14 and
// 18, and the clock ends at 20. The search restarts every round, so timers a proc starts or stops
// are taken into account.
void AdvanceClock(uint32_t ms) {
    const uint64_t until = gHost.clock + ms;
    for (;;) {
        auto next = gHost.timers.end();
        for (auto it = gHost.timers.begin(); it != gHost.timers.end(); ++it) {
            if (it->second.due <= until &&
                (next == gHost.timers.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == gHost.timers.end()) break;
        // A copy is taken because the proc may stop, and so erase, its own timer.
        const Timer tick = next->second;
        next->second.due += static_cast<uint64_t>(tick.period);
        gHost.clock = tick.due;
        tick.proc(tick.data);
    }
    gHost.clock = until;
}

// The selection is set directly and then notified, as a user's choice would be; an index outside
// the entries makes getActiveEntry answer null.
void ChooseEntry(Item& item, int32_t index) {
    item.selectedEntry = index;
    Notify(item);
}

// The item's address is passed as the drawer, and the drawer suite reads its bounds from it; an
// item without a draw proc draws nothing.
void Draw(Item& item) {
    if (item.draw != nullptr) item.draw(item.Ref(), reinterpret_cast<BrADMDrawerRef>(&item));
}

// Turns the recorded drawOps into text lines. Pen changes are dropped, clear, clip and line ops
// print by name, clearRect and subtractClipRect add their rectangle, and every other op adds its
// rectangle and pen colour.
std::vector<std::string> Shapes() {
    auto colourText = [](const DrawOp& op) {
        const int32_t ui = op.interfaceColour;
        // Interface colours other than black and white print as ui<code>. Everything else prints
        // as hex, with two digits per channel when every channel is a multiple of 257: 65535
        // prints as FF, while a channel of 1000 forces four digits per channel, such as 03E8.
        if (ui >= 0 && ui != BR_ADM_COLOUR_BLACK && ui != BR_ADM_COLOUR_WHITE)
            return "ui" + std::to_string(ui);
        const BrRGBColor& c = op.colour;
        char text[16];
        if (c.red % 257 == 0 && c.green % 257 == 0 && c.blue % 257 == 0)
            std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red / 257, c.green / 257,
                          c.blue / 257);
        else std::snprintf(text, sizeof text, "#%04X%04X%04X", c.red, c.green, c.blue);
        return std::string(text);
    };
    auto rectText = [](const BrRect& r) {
        // Printed in the order left, top, right, bottom.
        return " " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
               std::to_string(r.right) + " " + std::to_string(r.bottom);
    };
    std::vector<std::string> shapes;
    for (const DrawOp& op : gHost.drawOps) {
        if (op.op == "setRGBColor" || op.op.rfind("setColor", 0) == 0) continue;
        if (op.op == "clear" || op.op == "saveClip" || op.op == "restoreClip" ||
            op.op == "drawLine")
            shapes.push_back(op.op);
        else if (op.op == "clearRect" || op.op == "subtractClipRect")
            shapes.push_back(op.op + rectText(op.rect));
        else shapes.push_back(op.op + rectText(op.rect) + " " + colourText(op));
    }
    return shapes;
}

// Forwards one mouse message to the installed watch, with the code passed first; without a watch
// it answers 0.
int32_t Mouse(int32_t message, int32_t hitTest, BrPoint point, int32_t code) {
    return gHost.watch != nullptr ? gHost.watch(code, message, hitTest, point) : 0;
}

// Aims the parameters at this fake: host signature, basic suite, the host record as the plugin
// ref, and the display procedure the test configured, with the colour given in the given space.
BrPickerParams PickerParams(int16_t space, uint16_t c0, uint16_t c1, uint16_t c2, uint16_t c3) {
    BrPickerParams params{};
    params.hostSignature = BR_HOST_SIGNATURE;
    params.sourceSpace = space;
    params.colour[0] = c0;
    params.colour[1] = c1;
    params.colour[2] = c2;
    params.colour[3] = c3;
    params.basicSuite = &kBasic;
    params.pluginRef = reinterpret_cast<BrPluginRef>(&gHost);
    params.displayPixels = gHost.displayPixels;
    return params;
}

BrAboutParams AboutParams() {
    BrAboutParams params{};
    params.basicSuite = &kBasic;
    params.pluginRef = reinterpret_cast<BrPluginRef>(&gHost);
    return params;
}

// slot starts at zero on every call and is discarded; result starts at 12345 and is returned as
// PluginMain leaves it.
int16_t CallPluginMain(int16_t selector, void* params) {
    intptr_t slot = 0;
    int16_t result = 12345;
    PluginMain(selector, params, &slot, &result);
    return result;
}

} // namespace fake
