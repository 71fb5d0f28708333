// Dialogs from templates, their procedures and modal runs.
#include "adm_fixture.h"

#include "hostapp/adm/handles.h"
#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/modal_runs.h"
#include "hostapp/adm/window_services.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <array>

namespace admtest {
namespace {

using brhost::adm::AdmDialog;
namespace automation = brhost::automation;

// Reset by the test before create, so a non-null value proves the init procedure ran and saw this
// very handle.
BrADMDialogRef initSeen = nullptr;
BrErr rememberDialog(BrADMDialogRef dialog) {
    initSeen = dialog;
    return BR_NO_ERR;
}
// An init procedure that fails, which makes create return null.
BrErr refuse(BrADMDialogRef) { return BR_ERR_BAD_PARAMETER; }

// The expectations treat the template as dialog units, with x scaled by 3/2 and y by 7/4: 260 x
// 130 units become 390 x 227 pixels, and the user item's top at 72 units lands at 126 after
// integer division.
TEST_F(AdmTest, DialogIsBuiltFromTemplateInDialogUnits) {
    int userData = 7;
    initSeen = nullptr;
    BrADMDialogRef d = create(kDialogAll, rememberDialog, &userData);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(initSeen, d); // the init procedure ran before create returned
    EXPECT_EQ(dialogs->getUserData(d), &userData);

    BrRect local{};
    dialogs->getLocalRect(d, &local);
    EXPECT_EQ(local.right, 260 * 3 / 2);
    EXPECT_EQ(local.bottom, 130 * 7 / 4);

    BrRect bounds{};
    items->getBoundsRect(item(d, kUser), &bounds);
    EXPECT_EQ(bounds.left, 15);
    EXPECT_EQ(bounds.top, 72 * 7 / 4);
    EXPECT_EQ(bounds.right - bounds.left, 60);
    EXPECT_EQ(bounds.bottom - bounds.top, 70);
    // An item's local rectangle starts at 0,0 in its own coordinates, whatever its place in the
    // dialog.
    items->getLocalRect(item(d, kUser), &local);
    EXPECT_EQ(local.left, 0);
    EXPECT_EQ(local.right, 60);

    EXPECT_FALSE(items->isVisible(item(d, kHidden)));
    EXPECT_TRUE(items->isVisible(item(d, kStatic)));
    EXPECT_FALSE(items->isEnabled(item(d, kDisabled)));
    EXPECT_EQ(items->getId(item(d, kCheck)), kCheck);
    EXPECT_EQ(items->getDialog(item(d, kCheck)), d);
    EXPECT_EQ(item(d, 999), nullptr);
    char text[16];
    items->getText(item(d, kPush), text, sizeof text);
    EXPECT_STREQ(text, "Push");
}

// The fixture's create remembers none of these null results. The last call goes to the suite
// directly with a null plug-in reference.
TEST_F(AdmTest, CreationFailsForMissingTemplateOrRefusingInit) {
    EXPECT_EQ(create(4242), nullptr);
    EXPECT_EQ(create(kDialogHuge), nullptr);
    EXPECT_EQ(create(kDialogAll, refuse), nullptr);
    EXPECT_EQ(dialogs->create(nullptr, "x", kDialogAll, 0, nullptr, nullptr, 0), nullptr);
}

// Made with the suite's create rather than the fixture's, so TearDown never sees it; the test
// destroys it itself.
TEST_F(AdmTest, DestroyRunsEveryDestroyProcedureOnceAndRefusesTheHandles) {
    BrADMDialogRef d =
        dialogs->create(testPluginRef(), "Doomed", kDialogAll, 0, nullptr, nullptr, 0);
    ASSERT_NE(d, nullptr);
    BrADMItemRef check = item(d, kCheck);
    // Three items get the destroy procedure, so exactly three destroy events are expected, and a
    // second destroy must add none.
    for (int32_t id : {kCheck, kUser, kList}) items->setDestroyProc(item(d, id), recordDestroy);
    dialogs->destroy(d);
    EXPECT_EQ(recorder().count("destroy"), 3);
    // After destroy the old handles read as empty: no user data, and an item id of 0.
    EXPECT_EQ(dialogs->getUserData(d), nullptr);
    EXPECT_EQ(items->getId(check), 0);
    dialogs->destroy(d); // a second destroy of a stale handle is harmless
    EXPECT_EQ(recorder().count("destroy"), 3);
}

// A window that closes itself for good from one of its own buttons.
void destroyOwnDialog(BrADMItemRef item, BrADMNotifierRef) {
    // A free procedure has no fixture, so the suites come from the host's accessors; the dialog
    // destroyed is the one owning the clicked item.
    const BrADMItemSuite* items = brhost::adm::itemSuite();
    brhost::adm::dialogSuite()->destroy(items->getDialog(item));
    // The handles are refused at once, while this procedure still runs.
    EXPECT_EQ(items->getId(item), 0);
}

// Made outside the fixture's create, so TearDown does not destroy it again. Item 10 carries a
// destroy procedure to show that destroying from inside a notify procedure still runs it exactly
// once.
TEST_F(AdmTest, DialogDestroyedFromItsOwnProcedureEndsItsRunSafely) {
    BrADMDialogRef d =
        dialogs->create(testPluginRef(), "Self", kDialogSmall, 0, nullptr, nullptr, 0);
    items->setNotifyProc(item(d, kOk), destroyOwnDialog);
    items->setDestroyProc(item(d, 10), recordDestroy);
    const int32_t ended = runWith(d, [](AdmDialog* w) { automation::click(w, kOk); });
    EXPECT_EQ(ended, kCancel); // a run whose dialog went away counts as cancelled
    EXPECT_EQ(recorder().count("destroy", 10), 1);
    // Processes pending deferred deletions, so none is left over for the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(AdmTest, SizeAndBoundsFollowTheHost) {
    BrADMDialogRef d = create(kDialogSmall);
    // The refused call leaves no trace, so the size read back is the second call's 300 x 120.
    dialogs->setSize(d, 100000, 120); // absurd sizes are refused
    dialogs->setSize(d, 300, 120);
    BrRect local{};
    dialogs->getLocalRect(d, &local);
    EXPECT_EQ(local.right, 300);
    EXPECT_EQ(local.bottom, 120);
    BrRect screen{};
    dialogs->getBoundsRect(d, &screen);
    EXPECT_EQ(screen.right - screen.left, 300);
    // BrRect runs top, left, bottom, right, as the fields read back show: {5, 6, 25, 46} is top 5,
    // left 6, bottom 25, right 46.
    const BrRect moved{5, 6, 25, 46};
    items->setBoundsRect(item(d, 10), &moved);
    BrRect back{};
    items->getBoundsRect(item(d, 10), &back);
    EXPECT_EQ(back.top, 5);
    EXPECT_EQ(back.left, 6);
    EXPECT_EQ(back.bottom, 25);
    EXPECT_EQ(back.right, 46);
}

// One way to end a run: the action done once the dialog shows, and the item id the run must
// return.
struct EndCase {
    const char* name;
    std::function<void(AdmDialog*)> act;
    int32_t expected;
};

TEST_F(AdmTest, ModalRunEndsWithTheItemThatEndedIt) {
    // Each case builds its own dialog. A click or key ends the run with the item it triggers, 1
    // for OK and 2 for Cancel, while endModal may end it with any id, such as 1000.
    const std::array cases = {
        EndCase{"click OK", [](AdmDialog* d) { automation::click(d, kOk); }, 1},
        EndCase{"click Cancel", [](AdmDialog* d) { automation::click(d, kCancel); }, 2},
        EndCase{"Return presses the default button",
                [](AdmDialog* d) { automation::pressKey(d, Qt::Key_Return); }, 1},
        EndCase{"Escape is Cancel", [](AdmDialog* d) { automation::pressKey(d, Qt::Key_Escape); },
                2},
        EndCase{"endModal with another id",
                [this](AdmDialog* d) { dialogs->endModal(brhost::adm::dialogRef(d), 1000, false); },
                1000},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        BrADMDialogRef d = create(kDialogSmall);
        EXPECT_EQ(runWith(d, c.act), c.expected);
        // lastModalEndItem still holds the same id after runModal has returned.
        EXPECT_EQ(brhost::adm::lastModalEndItem(), c.expected);
        EXPECT_FALSE(widget(d)->isVisible()); // the run's end closes the window
    }
}

// Return must not end a run in a template with no default button; if it did, the run would end
// before endModal and the result would differ from kPush.
TEST_F(AdmTest, ReturnWithoutDefaultButtonDoesNotEndTheRun) {
    BrADMDialogRef d = create(kDialogNoDefault);
    const int32_t ended = runWith(d, [this](AdmDialog* w) {
        automation::pressKey(w, Qt::Key_Return);
        // Still running: end it with the other button's id.
        dialogs->endModal(brhost::adm::dialogRef(w), kPush, false);
    });
    EXPECT_EQ(ended, kPush);
}

// The outer dialog's push button runs the small dialog modally from its
// notify procedure, as a window opening another window does.
struct Nested {
    const BrADMDialogSuite* dialogs;
    BrADMDialogRef outer;
    BrADMDialogRef inner;
    // The inner run's end item, written from inside the outer run.
    int32_t innerResult = 0;
    bool outerRunningDuringInner = false;
};
// Points at the test's state only while that test runs; openInner reads it because a notify
// procedure gets no context of its own.
Nested* nested = nullptr;

// runModal blocks until the inner run ends, so the outer endModal only happens once the inner
// dialog is done.
void openInner(BrADMItemRef, BrADMNotifierRef) {
    nested->innerResult = nested->dialogs->runModal(nested->inner);
    nested->dialogs->endModal(nested->outer, kOk, false);
}

TEST_F(AdmTest, ModalRunsNestAndEndInnermostFirst) {
    Nested state{dialogs, create(kDialogAll), create(kDialogSmall)};
    nested = &state;
    items->setNotifyProc(item(state.outer, kPush), openInner);
    // One hook serves both dialogs and stays installed through both runs, unlike runWith's
    // one-shot hook: Push on the outer dialog, Cancel on the inner.
    automation::onDialogShown([&](AdmDialog* d) {
        if (d == widget(state.outer)) return (void)automation::click(d, kPush);
        // The outer dialog stays in its run while the inner one runs.
        state.outerRunningDuringInner = brhost::adm::modalDepth() == 2;
        automation::click(d, kCancel);
    });
    // The whole nesting happens inside this call: the outer shows, Push is clicked, the inner runs
    // to Cancel, and the outer ends with kOk.
    const int32_t outerResult = dialogs->runModal(state.outer);
    automation::onDialogShown(nullptr);
    EXPECT_EQ(state.innerResult, kCancel);
    EXPECT_TRUE(state.outerRunningDuringInner);
    EXPECT_EQ(outerResult, kOk);
    EXPECT_EQ(brhost::adm::lastModalEndItem(), kOk); // the outermost run's item
    nested = nullptr;
}

TEST_F(AdmTest, DialogTrackerGetsKeyStrokesOnlyWhenItsMaskAsks) {
    BrADMDialogRef d = create(kDialogSmall);
    dialogs->setTrackProc(d, recordDialogTrack);
    // Without the mask bit the tracker hears nothing.
    runWith(d, [](AdmDialog* w) {
        automation::pressKey(w, 'A', 0, {}, "a");
        automation::pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(recorder().count("dialog-track"), 0);

    // With the key-stroke bit set and abortKeys on, each key reaches recordDialogTrack and is
    // aborted there, so Escape cannot cancel and endModal has to end the run.
    dialogs->setMask(d, BR_ADM_MASK_KEY_STROKES);
    recorder().abortKeys = true;
    const int32_t ended = runWith(d, [this, d](AdmDialog* w) {
        automation::pressKey(w, Qt::Key_Down);
        automation::pressKey(w, Qt::Key_Escape); // aborted: the run goes on
        dialogs->endModal(d, kOk, false);
    });
    EXPECT_EQ(ended, kOk);
    ASSERT_EQ(recorder().count("dialog-track"), 2);
    // No item procedures are set, so the first two events are the dialog tracker's, one per key.
    EXPECT_EQ(recorder().events[0].action, BR_ADM_ACTION_KEY_STROKE);
    EXPECT_EQ(recorder().events[0].character, 31); // down arrow
    EXPECT_EQ(recorder().events[1].character, 27);
}

// Counts calls to item 10's draw procedure; the run resets it first so paints from showing the
// window are not counted.
int paints = 0;
void countPaint(BrADMItemRef, BrADMDrawerRef) { ++paints; }

TEST_F(AdmTest, InvalidateThenUpdateRedrawsAtOnce) {
    BrADMDialogRef d = create(kDialogSmall);
    items->setDrawProc(item(d, 10), countPaint);
    // The checks run inside the modal run while the dialog is shown, and each update has to paint
    // before it returns for the counts to match.
    runWith(d, [this, d](AdmDialog*) {
        paints = 0;
        BrRect r{0, 0, 20, 20};
        dialogs->invalidateRect(d, &r);
        dialogs->update(d);
        // Only a lower bound is checked for the dialog-wide update.
        EXPECT_GE(paints, 1);
        int before = paints;
        // items->update paints the item once even though nothing invalidated it.
        items->update(item(d, 10));
        EXPECT_EQ(paints, before + 1);
        // An invalidated item is redrawn by the dialog's update.
        before = paints;
        items->invalidate(item(d, 10));
        dialogs->update(d);
        EXPECT_EQ(paints, before + 1);
        dialogs->update(d); // nothing left to redraw
        EXPECT_EQ(paints, before + 1);
        dialogs->endModal(d, kOk, false);
    });
}

} // namespace
} // namespace admtest
