// One widget class per item kind: buttons, pictures, user items, scroll bar,
// pop-up slider, pop-up list, static text and frames.
#include "adm_fixture.h"

#include "hostapp/adm/handles.h"
#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/popup_slider_item.h"

#include <QApplication>

namespace admtest {
namespace {

using brhost::adm::AdmDialog;
namespace automation = brhost::automation;

// Runs the all-items dialog with act, then ends it.
class ItemsTest : public AdmTest {
protected:
    // Because ASSERT_NE sits in SetUp, a failed create skips the test body, so no test calls at()
    // on a null dialog.
    void SetUp() override {
        AdmTest::SetUp();
        d = create(kDialogAll);
        ASSERT_NE(d, nullptr);
    }
    // Runs act inside the modal run of this fixture's dialog, then ends it with kOk. The run
    // returns even when act leaves the dialog open, so act's steps must finish before it returns.
    void run(std::function<void(AdmDialog*)> act) {
        runWith(d, [this, act](AdmDialog* w) {
            act(w);
            dialogs->endModal(d, kOk, false);
        });
    }
    // Looks up an item of this fixture's dialog by id.
    BrADMItemRef at(int32_t id) { return item(d, id); }
    BrADMDialogRef d = nullptr;
};

// The disabled button also gets a notify procedure, so its zero count shows that the click was not
// delivered at all, not merely that nobody listened.
TEST_F(ItemsTest, PushButtonNotifiesAndDisabledButtonDoesNot) {
    items->setNotifyProc(at(kPush), recordNotify);
    items->setNotifyProc(at(kDisabled), recordNotify);
    run([](AdmDialog* w) {
        automation::click(w, kPush);
        automation::click(w, kDisabled);
    });
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kPush), 1);
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kDisabled), 0);
}

// A value set from code reports nothing. The single user click then flips the true value to false
// and notifies once.
TEST_F(ItemsTest, CheckBoxTogglesAndValuesSetFromCodeAreNotEchoed) {
    items->setNotifyProc(at(kCheck), recordNotify);
    items->setBooleanValue(at(kCheck), true);
    EXPECT_TRUE(items->getBooleanValue(at(kCheck)));
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED), 0);
    run([](AdmDialog* w) { automation::click(w, kCheck); });
    EXPECT_FALSE(items->getBooleanValue(at(kCheck)));
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kCheck), 1);
}

// The radio group of the test plug-in selects only what it allows.
bool allowSelection = true;
// Records the notification before deciding anything, so refused clicks still count. When selection
// is allowed, it sets kRadioA and kRadioB true only where the id matches the notified item, which
// leaves exactly one of the two selected. When refused, it changes no value.
void radioGroup(BrADMItemRef item, BrADMNotifierRef notifier) {
    recordNotify(item, notifier);
    const BrADMItemSuite* items = brhost::adm::itemSuite();
    if (!allowSelection) return;
    BrADMDialogRef d = items->getDialog(item);
    for (int32_t id : {kRadioA, kRadioB})
        items->setBooleanValue(brhost::adm::dialogSuite()->getItem(d, id),
                               id == items->getId(item));
}

// With allowSelection false, the click on kRadioB notifies but leaves kRadioA selected, so the
// host itself never moves the selection. allowSelection is a namespace global, so it is set back
// to true before the second run.
TEST_F(ItemsTest, RadioButtonSelectionIsThePluginsDecision) {
    items->setNotifyProc(at(kRadioA), radioGroup);
    items->setNotifyProc(at(kRadioB), radioGroup);
    items->setBooleanValue(at(kRadioA), true);
    allowSelection = false;
    run([](AdmDialog* w) { automation::click(w, kRadioB); });
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kRadioB), 1);
    EXPECT_TRUE(items->getBooleanValue(at(kRadioA)));
    EXPECT_FALSE(items->getBooleanValue(at(kRadioB)));
    allowSelection = true;
    run([](AdmDialog* w) { automation::click(w, kRadioB); });
    EXPECT_FALSE(items->getBooleanValue(at(kRadioA)));
    EXPECT_TRUE(items->getBooleanValue(at(kRadioB)));
}

TEST_F(ItemsTest, UserItemTracksPressDragAndReleaseWithPointsAndModifiers) {
    items->setTrackProc(at(kUser), recordTrack);
    items->setNotifyProc(at(kUser), recordNotify);
    run([](AdmDialog* w) {
        automation::drag(w, kUser, QPoint(5, 6), QPoint(45, 26), 2, Qt::ShiftModifier);
    });
    // A two-step drag yields four track calls. The second one lies half way: 5 + (45 - 5) / 2 =
    // 25.
    const std::vector<int32_t> expected = {2, 1, 1, -2};
    EXPECT_EQ(recorder().actions(), expected);
    ASSERT_GE(recorder().events.size(), 4u);
    EXPECT_EQ(recorder().events[0].point.h, 5);
    EXPECT_EQ(recorder().events[0].point.v, 6);
    EXPECT_EQ(recorder().events[1].point.h, 25); // half way
    EXPECT_EQ(recorder().events[3].point.h, 45);
    EXPECT_TRUE(recorder().events[0].shift);
    // The track procedure answered true at the release: the item is notified.
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kUser), 1);
}

// With trackAnswer false, the release brings no notification. The drag ends at (-20, 200), outside
// the item, and the third event reports that point unclamped.
TEST_F(ItemsTest, DragLeavingTheItemKeepsTrackingOutsideIt) {
    items->setTrackProc(at(kUser), recordTrack);
    recorder().trackAnswer = false;
    items->setNotifyProc(at(kUser), recordNotify);
    run([](AdmDialog* w) { automation::drag(w, kUser, QPoint(10, 10), QPoint(-20, 200), 1); });
    ASSERT_EQ(recorder().actions().size(), 3u);
    EXPECT_EQ(recorder().events[2].point.h, -20);
    EXPECT_EQ(recorder().events[2].point.v, 200);
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED), 0);
}

TEST_F(ItemsTest, PictureShowsItsBitmapAndIsClickable) {
    items->setNotifyProc(at(kPicture), recordNotify);
    run([&](AdmDialog* w) {
        // Pixels (0,0) and (3,1) are checked against the fixture's two bitmap colours while the
        // dialog is shown.
        const QImage image = grabItem(d, kPicture);
        EXPECT_EQ(image.pixel(0, 0), kBitmapRed);
        EXPECT_EQ(image.pixel(3, 1), kBitmapBlue);
        automation::click(w, kPicture, QPoint(1, 1));
    });
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kPicture), 1);
}

TEST_F(ItemsTest, ScrollBarKeepsRangeAndStepsAndNotifiesUserMoves) {
    BrADMItemRef bar = at(kScroll);
    items->setNotifyProc(bar, recordNotify);
    items->setMinIntValue(bar, 0);
    items->setMaxIntValue(bar, 10);
    items->setSmallIncrement(bar, 1);
    items->setLargeIncrement(bar, 5);
    items->setIntValue(bar, 3);
    EXPECT_EQ(items->getIntValue(bar), 3);
    // Values from code are clamped too: 50 becomes the maximum 10.
    items->setIntValue(bar, 50); // clamped by the range
    EXPECT_EQ(items->getIntValue(bar), 10);
    // Setting 0 from code notifies nobody, and it places the thumb at the top before the click.
    items->setFloatValue(bar, 0);
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED), 0);
    run([](AdmDialog* w) {
        // A click low in the trough pages down.
        const QRect bounds = automation::readItem(w, kScroll).bounds;
        // The click lands mid-width, 20 pixels above the bottom, below the thumb. It pages down by
        // the large increment, 0 + 5 = 5.
        automation::click(w, kScroll, QPoint(bounds.width() / 2, bounds.height() - 20));
    });
    EXPECT_EQ(items->getIntValue(bar), 5);
    // At least one notification is required, not exactly one.
    EXPECT_GE(recorder().count(BR_ADM_USER_CHANGED, kScroll), 1);
}

// Both modes run on the same dialog, and the recorder is reset each pass. Dragging to -400, far
// past the left end, clamps the value to the minimum 0. When live, each of the three drag steps
// reports an intermediate change. Either way, the release gives one user change and closes the
// popup.
TEST_F(ItemsTest, PopupSliderReportsIntermediateChangesOnlyWhenLive) {
    for (bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "not live");
        recorder() = Recorder{};
        BrADMItemRef slider = at(kSlider);
        items->setNotifyProc(slider, recordNotify);
        items->setPopupSliderLive(slider, live);
        items->setMinFloatValue(slider, 0);
        items->setMaxFloatValue(slider, 100);
        items->setFloatValue(slider, 50);
        EXPECT_FLOAT_EQ(items->getFloatValue(slider), 50);
        run([](AdmDialog* w) {
            // Press on the button opens the slider; drag far left then let go.
            automation::drag(w, kSlider, QPoint(3, 3), QPoint(-400, 3), 3);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr); // closed on release
        });
        EXPECT_FLOAT_EQ(items->getFloatValue(slider), 0);
        EXPECT_EQ(recorder().count(BR_ADM_INTERMEDIATE_CHANGED, kSlider), live ? 3 : 0);
        EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kSlider), 1);
    }
}

TEST_F(ItemsTest, PopupListEntriesSelectionAndUserChoice) {
    BrADMItemRef popup = at(kList);
    BrADMListRef list = items->getList(popup);
    ASSERT_NE(list, nullptr);
    // Only list items have a list, so a push button answers null.
    EXPECT_EQ(items->getList(at(kPush)), nullptr);
    items->setNotifyProc(popup, recordNotify);
    BrADMEntryRef first = lists->insertEntry(list, "First");
    BrADMEntryRef second = lists->insertEntry(list, "Second");
    lists->insertEntry(list, "Third");
    EXPECT_EQ(lists->numberOfEntries(list), 3);
    EXPECT_EQ(lists->getActiveEntry(list), nullptr); // appending selects nothing
    EXPECT_EQ(lists->getEntry(list, 1), second);
    // Entry indices start at 0, so index 3 of three entries is out of range and gives null.
    EXPECT_EQ(lists->getEntry(list, 3), nullptr);
    EXPECT_EQ(entries->getIndex(second), 1);
    entries->select(second, true);
    EXPECT_EQ(lists->getActiveEntry(list), second);
    entries->select(second, false);
    EXPECT_EQ(lists->getActiveEntry(list), nullptr);
    entries->setText(first, "Renamed");
    entries->select(first, true);
    char text[32];
    // The popup's text is the active entry's text, so renaming the first entry and then selecting
    // it reads back "Renamed".
    items->getText(popup, text, sizeof text);
    EXPECT_STREQ(text, "Renamed");
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED), 0);
    // Selection and renaming from code notified nothing. The user's choice of index 2, "Third",
    // notifies once.
    run([](AdmDialog* w) { automation::chooseEntry(w, kList, 2); });
    EXPECT_EQ(entries->getIndex(lists->getActiveEntry(list)), 2);
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kList), 1);
}

TEST_F(ItemsTest, ShowEnableTextAndFont) {
    BrADMItemRef label = at(kStatic);
    items->setText(label, "Changed");
    char text[4];
    // A 4-byte buffer keeps three characters plus the terminator.
    items->getText(label, text, sizeof text); // cut and terminated
    EXPECT_STREQ(text, "Cha");
    items->show(label, false);
    EXPECT_FALSE(items->isVisible(label));
    items->show(label, true);
    EXPECT_TRUE(items->isVisible(label));
    items->enable(at(kPush), false);
    EXPECT_FALSE(items->isEnabled(at(kPush)));
    items->setFont(label, BR_ADM_FONT_BOLD_DIALOG);
    EXPECT_EQ(items->getFont(label), BR_ADM_FONT_BOLD_DIALOG);
    int data = 3;
    // The pointer comes back as stored. data outlives every use in this test.
    items->setUserData(label, &data);
    EXPECT_EQ(items->getUserData(label), &data);
    EXPECT_NE(items->getWindow(label), nullptr);
}

TEST_F(ItemsTest, StaticTextKeepsItsAlignment) {
    // Dark pixels of the text, counted per half of each label.
    auto halves = [](const QImage& image) {
        std::pair<int, int> count{0, 0};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)).lightness() < 100)
                    (x < image.width() / 2 ? count.first : count.second) += 1;
        return count;
    };
    items->setText(at(kStatic), "ii");
    run([&](AdmDialog*) {
        const auto left = halves(grabItem(d, kStatic));
        // The right-aligned label is checked with whatever text the dialog gives it.
        const auto right = halves(grabItem(d, kRightText));
        EXPECT_GT(left.first, 0);
        EXPECT_EQ(left.second, 0);
        EXPECT_EQ(right.first, 0);
        EXPECT_GT(right.second, 0);
    });
}

// Escape ends this run, so no endModal follows, and the typed "x" is never committed.
TEST_F(ItemsTest, ClosingTheWindowDoesNotCommitTheFieldBeingTyped) {
    items->setNotifyProc(at(kText), recordNotify);
    runWith(d, [](AdmDialog* w) {
        automation::typeText(w, kText, "x");
        automation::pressKey(w, Qt::Key_Escape, kText);
    });
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kText), 0);
}

// Marks the top-left corner of a native item red.
void markCorner(BrADMItemRef item, BrADMDrawerRef drawer) {
    // The default drawing comes first, so the native control keeps its look. The red square is
    // filled over it with full-scale 16-bit red.
    brhost::adm::itemSuite()->defaultDraw(item, drawer);
    const BrRGBColor red{0xFFFF, 0, 0};
    const BrRect corner{0, 0, 4, 4};
    brhost::adm::drawerSuite()->setRGBColor(drawer, &red);
    brhost::adm::drawerSuite()->fillRect(drawer, &corner);
}

TEST_F(ItemsTest, DrawingOnANativeControlLiesOverItAndLetsClicksThrough) {
    items->setDrawProc(at(kPush), markCorner);
    items->setNotifyProc(at(kPush), recordNotify);
    run([&](AdmDialog* w) {
        const QImage image = grabItem(d, kPush);
        EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(255, 0, 0));
        // Only the corner is red; the bottom middle of the button keeps the native look.
        EXPECT_NE(QColor(image.pixel(image.width() / 2, image.height() - 3)), QColor(255, 0, 0));
        // The click lands on the red drawing, yet the button still receives it and notifies once.
        automation::click(w, kPush, QPoint(2, 2)); // on the drawing: the button takes it
    });
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kPush), 1);
    // A null draw procedure restores the host drawing, so the corner is no longer red.
    items->setDrawProc(at(kPush), nullptr); // the host's own look again
    run([&](AdmDialog*) { EXPECT_NE(QColor(grabItem(d, kPush).pixel(1, 1)), QColor(255, 0, 0)); });
}

TEST_F(ItemsTest, FrameIsAGreyOutline) {
    run([&](AdmDialog*) {
        const QImage image = grabItem(d, kFrame);
        // The outline is checked on the left edge (0, 40) and the top edge (40, 0), both mid grey
        // 128.
        EXPECT_EQ(QColor(image.pixel(0, 40)), QColor(128, 128, 128));
        EXPECT_EQ(QColor(image.pixel(40, 0)), QColor(128, 128, 128));
    });
}

} // namespace
} // namespace admtest
