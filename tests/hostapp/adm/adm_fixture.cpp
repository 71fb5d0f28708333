/*
 * Sets up one offscreen Qt application per process, fetches each dialog-manager suite from a fresh
 * registry before every test, and gathers what the test plug-in's notify, track and destroy
 * procedures see into a process-wide Recorder that SetUp resets. The record procedures append an
 * Event and then hand the call on to the default notify or track behaviour, so recording leaves
 * the dialog's behaviour as it was, except where abortKeys or trackAnswer say otherwise. Dialogs
 * made through create are remembered and destroyed in TearDown. runWith installs a one-shot shown
 * hook before starting a modal run, so the test's actions happen while the run is live.
 */
#include "adm_fixture.h"

#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/modal_runs.h"
#include "hostapp/suites/suite_registry.h"

#include <QApplication>

namespace admtest {
namespace {

// Built on first call and never deleted, so every test in the process shares one application. The
// offscreen platform is put into the environment before construction because Qt picks its platform
// when the application is made. argc and argv are static because the application keeps referring
// to them for its whole life.
QApplication& application() {
    static int argc = 1;
    static char name[] = "adm_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Reached through the host's own accessors rather than the fixture's members, because the record
// procedures are free functions with no fixture to hand.
const BrADMNotifierSuite* notifierSuite() { return brhost::adm::notifierSuite(); }
const BrADMTrackerSuite* trackerSuite() { return brhost::adm::trackerSuite(); }
const BrADMItemSuite* itemSuite() { return brhost::adm::itemSuite(); }

} // namespace

// Only track events carry actions; notifier, destroy and dialog-track events are skipped, so the
// result is the item track procedure's actions in arrival order.
std::vector<int32_t> Recorder::actions() const {
    std::vector<int32_t> out;
    for (const Event& e : events)
        if (e.what == "track") out.push_back(e.action);
    return out;
}

// An item of 0 matches events of every item, so count("destroy") totals all destroy calls; an item
// whose id really is 0 cannot be counted apart.
int Recorder::count(const std::string& what, int32_t item) const {
    int n = 0;
    for (const Event& e : events)
        if (e.what == what && (item == 0 || e.item == item)) ++n;
    return n;
}

Recorder& recorder() {
    static Recorder r;
    return r;
}

// Of the two types checked, the last one that matches wins, and what stays empty for any other
// notifier type. The EXPECT checks that the notifier names the item it was delivered to.
// defaultNotify runs after recording, so the item's own handling still happens.
void recordNotify(BrADMItemRef item, BrADMNotifierRef notifier) {
    Event e;
    e.item = itemSuite()->getId(item);
    for (const char* type : {BR_ADM_USER_CHANGED, BR_ADM_INTERMEDIATE_CHANGED})
        if (notifierSuite()->isNotifierType(notifier, type)) e.what = type;
    EXPECT_EQ(notifierSuite()->getItem(notifier), item);
    recorder().events.push_back(e);
    itemSuite()->defaultNotify(item, notifier);
}

// With abortKeys set, a key stroke is recorded, aborted and answered false, and the default
// tracking never runs. In every other case defaultTrack runs; a key stroke returns its answer,
// while any other action returns trackAnswer in its place.
BrBool recordTrack(BrADMItemRef item, BrADMTrackerRef tracker) {
    Event e;
    e.item = itemSuite()->getId(item);
    e.what = "track";
    e.action = trackerSuite()->getAction(tracker);
    trackerSuite()->getPoint(tracker, &e.point);
    e.character = trackerSuite()->getCharacter(tracker);
    e.shift = trackerSuite()->testModifier(tracker, BR_ADM_MODIFIER_SHIFT);
    recorder().events.push_back(e);
    if (e.action == BR_ADM_ACTION_KEY_STROKE && recorder().abortKeys) {
        trackerSuite()->abort(tracker);
        return false;
    }
    const BrBool handled = itemSuite()->defaultTrack(item, tracker);
    return e.action == BR_ADM_ACTION_KEY_STROKE ? handled : BrBool(recorder().trackAnswer);
}

// Records the item's id only, for tests to total through count("destroy").
void recordDestroy(BrADMItemRef item) {
    Event e;
    e.item = itemSuite()->getId(item);
    e.what = "destroy";
    recorder().events.push_back(e);
}

// Neither item nor point is recorded for dialog-level events. With abortKeys set every event is
// aborted, not only key strokes, yet the procedure still answers true.
BrBool recordDialogTrack(BrADMDialogRef, BrADMTrackerRef tracker) {
    Event e;
    e.what = "dialog-track";
    e.action = trackerSuite()->getAction(tracker);
    e.character = trackerSuite()->getCharacter(tracker);
    recorder().events.push_back(e);
    if (recorder().abortKeys) trackerSuite()->abort(tracker);
    return true;
}

// Replacing the recorder keeps events, abortKeys and trackAnswer from an earlier test out of this
// one. Each suite is looked up by the version number the test plug-in asks for; a null from any
// lookup fails here, and gtest then skips the test body.
void AdmTest::SetUp() {
    application();
    recorder() = Recorder{};
    // The suites as the plug-in reaches them: by name and version.
    brhost::SuiteRegistry registry;
    brhost::registerAdmSuites(registry);
    basic = static_cast<const BrADMBasicSuite*>(registry.find(BR_ADM_BASIC_SUITE, 8));
    dialogs = static_cast<const BrADMDialogSuite*>(registry.find(BR_ADM_DIALOG_SUITE, 8));
    items = static_cast<const BrADMItemSuite*>(registry.find(BR_ADM_ITEM_SUITE, 8));
    notifiers = static_cast<const BrADMNotifierSuite*>(registry.find(BR_ADM_NOTIFIER_SUITE, 2));
    trackers = static_cast<const BrADMTrackerSuite*>(registry.find(BR_ADM_TRACKER_SUITE, 1));
    drawer = static_cast<const BrADMDrawerSuite*>(registry.find(BR_ADM_DRAWER_SUITE, 5));
    lists = static_cast<const BrADMListSuite*>(registry.find(BR_ADM_LIST_SUITE, 3));
    entries = static_cast<const BrADMEntrySuite*>(registry.find(BR_ADM_ENTRY_SUITE, 5));
    ASSERT_TRUE(basic && dialogs && items && notifiers && trackers && drawer && lists && entries);
}

// The shown hook is cleared first, so a callback left by a test whose dialog never showed cannot
// fire in the next test.
void AdmTest::TearDown() {
    brhost::automation::onDialogShown(nullptr);
    for (BrADMDialogRef d : created_) dialogs->destroy(d); // stale handles are refused
    created_.clear();
}

// Every dialog gets the modal style; only non-null results are remembered, so a failed creation
// leaves nothing for TearDown.
BrADMDialogRef AdmTest::create(int32_t resourceId, BrADMDialogInitProc init, void* userData) {
    BrADMDialogRef d = dialogs->create(testPluginRef(), "Test", resourceId,
                                       BR_ADM_DIALOG_STYLE_MODAL, init, userData, 1);
    if (d) created_.push_back(d);
    return d;
}

// Reads the handle directly as the widget's address, with no lookup.
brhost::adm::AdmDialog* AdmTest::widget(BrADMDialogRef dialog) {
    return reinterpret_cast<brhost::adm::AdmDialog*>(dialog);
}

// The hook removes itself before calling act, so a dialog shown from within act, such as a nested
// run, does not trigger act again. runModal returns only when the run ends, so act has to end it,
// by a click, a key or endModal.
int32_t AdmTest::runWith(BrADMDialogRef dialog, std::function<void(brhost::adm::AdmDialog*)> act) {
    brhost::automation::onDialogShown([act](brhost::adm::AdmDialog* d) {
        brhost::automation::onDialogShown(nullptr);
        act(d);
    });
    return dialogs->runModal(dialog);
}

// An id of 0 grabs the whole dialog and a missing item gives a null image. The item's geometry is
// in the dialog's coordinates, so the image starts at the item's top-left pixel.
QImage AdmTest::grabItem(BrADMDialogRef dialog, int32_t id) {
    brhost::adm::AdmDialog* d = widget(dialog);
    if (id == 0) return d->grab().toImage();
    brhost::adm::ItemWidget* item = d->item(id);
    return item ? d->grab(item->geometry()).toImage() : QImage();
}

} // namespace admtest
