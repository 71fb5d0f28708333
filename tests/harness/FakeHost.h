// An in-process stand-in for the host's suites, for unit tests of the
// plug-in's host, window and control layers. Dialogs are built from the
// module's own templates; a test scripts what happens during each modal run
// and reads back what the plug-in asked of the host.
#pragma once

#include "brindel/sdk.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fake {

struct Dialog;

struct Item {
    int32_t id = 0;
    int32_t kind = 0;
    Dialog* dialog = nullptr;
    BrRect bounds{};
    std::string text;
    int32_t maxTextLength = 0;
    int32_t units = 0;
    int32_t font = 0;
    bool visible = true;
    bool enabled = true;
    bool booleanValue = false;
    int32_t intValue = 0;
    float floatValue = 0;
    // Ranges given to number fields and sliders (set when given).
    bool hasIntRange = false, hasFloatRange = false;
    int32_t minInt = 0, maxInt = 0;
    float minFloat = 0, maxFloat = 0;
    // Scroll bar steps (arrows, page).
    int32_t smallIncrement = 0, largeIncrement = 0;
    bool popupSliderLive = false;
    BrADMItemFloatToTextProc floatToText = nullptr;
    BrADMItemTextToFloatProc textToFloat = nullptr;
    void* userData = nullptr;
    BrADMItemTrackProc track = nullptr;
    BrADMItemNotifyProc notify = nullptr;
    BrADMItemDestroyProc destroy = nullptr;
    BrADMItemDrawProc draw = nullptr;
    int32_t invalidations = 0;
    int32_t updates = 0;
    // A pop-up list's entries and the selected one (-1: none).
    std::vector<std::unique_ptr<struct Entry>> entries;
    int32_t selectedEntry = -1;
    int32_t defaultTracks = 0;
    int32_t defaultDraws = 0;
    int32_t defaultNotifies = 0;

    BrADMItemRef Ref() { return reinterpret_cast<BrADMItemRef>(this); }
};

// One entry of a pop-up list.
struct Entry {
    Item* item = nullptr;
    int32_t index = 0;
    std::string text;
};

struct Dialog {
    std::string name;
    int32_t resourceId = 0;
    void* userData = nullptr;
    bool shown = false;
    int32_t width = 0, height = 0;
    std::vector<std::unique_ptr<Item>> items;
    std::vector<int32_t> endIds; // stack: one per modal run in progress
    int32_t runs = 0;
    int32_t invalidatedRects = 0;
    int32_t updates = 0; // redraw-now requests
    BrADMDialogTrackProc track = nullptr;
    int32_t mask = 0;

    Item* Find(int32_t id);
    BrADMDialogRef Ref() { return reinterpret_cast<BrADMDialogRef>(this); }
};

struct Notifier {
    std::string type;
    Item* item;
};

struct Tracker {
    int32_t action;
    BrPoint point;
    int32_t character = 0;
    int32_t modifiers = 0; // BR_ADM_MODIFIER_ bits held
};

// One drawer call with what it drew: the rectangle (empty for calls without
// one), the drawer's colour at the time (interface colours black and white
// as RGB, others as -1 in interfaceColour) and the text it drew.
struct DrawOp {
    std::string op;
    BrRect rect{};
    BrRGBColor colour{};
    int32_t interfaceColour = -1;
    std::string text;
};

// A timer of the Platform Suite, ticking on the fake clock.
struct Timer {
    uint64_t due = 0;
    int32_t period = 0;
    BrTimerProc proc = nullptr;
    void* data = nullptr;
};

// The fake's display-pixels routine: draws nothing, answers success.
BrErr DisplayNothing(const BrPixelMap* map, const BrRect* source, int32_t row, int32_t column,
                     BrDeviceContext context);

// Everything the fake host knows and records. Reset between tests.
struct Host {
    // Configuration.
    int32_t version = 9 << 16; // packed host version
    bool versionReadable = true;
    std::string moduleFileName = "C:\\Program Files\\Adobe\\Photoshop CS2\\Photoshop.exe";
    std::set<std::string> missingSuites; // acquisition refused ('S!Fd')
    int64_t failAllocationAt = 0;        // refuse the N-th allocation (0: never)
    bool failAllAllocationsFromThen = false;
    std::map<std::string, std::string> registry; // "root|key|value" -> text
    uint8_t screenPixel[3] = {0, 0, 0};
    bool screenReadable = true;
    bool windowContexts = true;
    int32_t pendingError = 0;
    BrDisplayPixelsProc displayPixels = &DisplayNothing;

    // What the plug-in does during each modal run, first run first. A run
    // whose script does not end it ends with the default button (1).
    std::deque<std::function<void(Dialog&)>> runScripts;

    // The descriptor registry: key -> (data key -> bytes); persistence is
    // not played.
    using DescriptorData = std::map<uint32_t, std::vector<uint8_t>>;
    std::map<std::string, DescriptorData> descriptorRegistry;
    bool descriptorsWork = true;

    // Records.
    std::set<DescriptorData*> liveDescriptors;
    int64_t allocations = 0;
    std::set<void*> liveBlocks;
    std::map<std::string, int32_t> acquired; // net acquisitions per suite name
    std::vector<std::string> alerts, urls, messageBoxes, debugLines;
    std::vector<int32_t> cursors;
    std::vector<std::string> drawing; // drawer calls, one word each
    std::vector<DrawOp> drawOps;      // the same calls with their rectangles and colours
    BrRGBColor penColour{};           // the drawer's colour
    int32_t penInterfaceColour = BR_ADM_COLOUR_BLACK;
    // The save-file dialog: each call takes the next answer (absent: the
    // user cancels); what it was asked is kept.
    std::deque<std::string> saveAnswers;
    std::vector<std::string> savePrompts, saveFilters;
    int32_t savePathLength = 0; // the buffer length the last call offered
    // The clock of the tick count and the timers: it moves only by AdvanceClock.
    uint64_t clock = 1000000;
    std::map<BrTimerId, Timer> timers;
    BrTimerId nextTimer = 1;
    std::vector<std::unique_ptr<Dialog>> dialogs;
    int32_t liveDialogs = 0;
    BrMouseWatchProc watch = nullptr;
    int32_t watchInstalls = 0;
    int32_t watchRemovals = 0;
};

Host& host();
void Reset();
// Resets this host and puts it behind the plug-in as a fresh full editor:
// nothing is left of an earlier run (the plug-in's suites and module state).
void AttachFreshHost();

const BrBasicSuite* BasicSuite();

// The dialog created most recently with that name, or null.
Dialog* FindDialog(const std::string& name);

// Host-side events on an item, as the host delivers them (OK and Cancel
// without a notify procedure end the run, as the host's default does).
void Notify(Item& item, const char* type = BR_ADM_USER_CHANGED);
bool Track(Item& item, int32_t action, BrPoint point, int32_t modifiers = 0);
// A key stroke at the dialog's tracker (when it asked for key strokes);
// answers whether the tracker took it.
bool Key(Dialog& dialog, int32_t character);
// Moves the clock forward, firing the timers that fall due on the way in
// order, each with the clock at its due moment.
void AdvanceClock(uint32_t ms);
// The entry index selected in a pop-up list item, as the user would.
void ChooseEntry(Item& item, int32_t index);
void Draw(Item& item);
// What the drawer drew since drawOps was last cleared, one line per shape,
// state changes left out: "fillRect L T R B #RRGGBB" (the colour for
// outlines and fills; 16-bit values that are no 8-bit value x 257 show as
// #RRRRGGGGBBBB, interface colours other than black and white as ui<N>),
// "clearRect L T R B", "clear", "saveClip", "subtractClipRect L T R B",
// "restoreClip".
std::vector<std::string> Shapes();
// The mouse watch sees an event on another window; answers its result.
int32_t Mouse(int32_t message, int32_t hitTest, BrPoint point, int32_t code = BR_WATCH_ACTION);

// A picker parameter block with this fake's suites.
BrPickerParams PickerParams(int16_t space, uint16_t c0, uint16_t c1, uint16_t c2, uint16_t c3 = 0);
BrAboutParams AboutParams();

// Calls PluginMain with a fresh data slot; answers the result code.
int16_t CallPluginMain(int16_t selector, void* params);

} // namespace fake
