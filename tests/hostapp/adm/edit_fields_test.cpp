// Text and number edit fields: key strokes at the track procedure, commits,
// units, ranges, float procedures and maximum length.
#include "adm_fixture.h"

#include "hostapp/adm/item_widget.h"

#include <QLabel>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace admtest {
namespace {

using brhost::adm::AdmDialog;
namespace automation = brhost::automation;

class EditFieldsTest : public AdmTest {
protected:
    void SetUp() override {
        AdmTest::SetUp();
        d = create(kDialogAll);
        ASSERT_NE(d, nullptr);
        for (int32_t id : {kText, kNumber, kPush}) {
            items->setNotifyProc(item(d, id), recordNotify);
            items->setTrackProc(item(d, id), recordTrack);
        }
    }
    // Types into a cleared field, then ends the run with act's last step.
    int32_t typeInto(int32_t id, const QString& text, std::function<void(AdmDialog*)> then) {
        items->setText(item(d, id), "");
        return runWith(d, [=, this](AdmDialog* w) {
            automation::typeText(w, id, text);
            then(w);
            if (brhost::automation::runningDialog() == w) dialogs->endModal(d, kCancel, false);
        });
    }
    std::string text(int32_t id) {
        char buffer[64];
        items->getText(item(d, id), buffer, sizeof buffer);
        return buffer;
    }
    BrADMDialogRef d = nullptr;
};

TEST_F(EditFieldsTest, KeyStrokesReachTheTrackProcedureBeforeTheyAreTyped) {
    const int32_t ended =
        typeInto(kText, "ab", [](AdmDialog* w) { automation::pressKey(w, Qt::Key_Return, kText); });
    EXPECT_EQ(ended, kOk); // Return commits, then presses the default button
    EXPECT_EQ(text(kText), "ab");
    const std::vector<int32_t> strokes = {-15, -15, -15};
    EXPECT_EQ(recorder().actions(), strokes);
    EXPECT_EQ(recorder().events[0].character, 'a');
    EXPECT_EQ(recorder().events[1].character, 'b');
    EXPECT_EQ(recorder().events[2].character, 13);
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kText), 1);
}

TEST_F(EditFieldsTest, AbortedKeyStrokesAreNotTyped) {
    recorder().abortKeys = true;
    typeInto(kText, "xyz", [](AdmDialog*) {});
    EXPECT_EQ(text(kText), "");
    EXPECT_EQ(recorder().actions().size(), 3u);
}

TEST_F(EditFieldsTest, LosingTheFocusCommitsOnceBeforeTheClickedItemHears) {
    typeInto(kText, "q", [](AdmDialog* w) { automation::click(w, kPush); });
    ASSERT_EQ(recorder().count(BR_ADM_USER_CHANGED), 2);
    std::vector<int32_t> order;
    for (const Event& e : recorder().events)
        if (e.what == BR_ADM_USER_CHANGED) order.push_back(e.item);
    EXPECT_EQ(order, (std::vector<int32_t>{kText, kPush}));
}

// Tab leaves the field, so what was typed is committed then, once, even in
// a window that gets no focus events (offscreen).
TEST_F(EditFieldsTest, TabCommitsTheFieldItLeavesOnce) {
    typeInto(kNumber, "42", [](AdmDialog* w) {
        automation::pressKey(w, Qt::Key_Tab, kNumber);
        automation::commitFocused(w);
    });
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kNumber), 1);
    EXPECT_EQ(text(kNumber), "42");
    // Whatever item the Tab reaches, it leaves the field with the focus.
    recorder() = Recorder{};
    typeInto(kText, "q", [](AdmDialog* w) { automation::pressKey(w, Qt::Key_Tab, kPush); });
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kText), 1);
}

// A script's key at another field goes there with the focus, as a
// person's would: the field left is committed, and no text stays typed in a
// field without the focus.
TEST_F(EditFieldsTest, KeysAtAFieldTakeTheFocusThereFirst) {
    typeInto(kText, "q", [](AdmDialog* w) {
        automation::pressKey(w, Qt::Key_Backspace, kNumber);
        EXPECT_EQ(w->focusWidget(), w->item(kNumber)->nativeWidget());
    });
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kText), 1);
}

TEST_F(EditFieldsTest, MaximumLengthCutsWhatIsTyped) {
    items->setMaxTextLength(item(d, kText), 3);
    typeInto(kText, "12345", [](AdmDialog*) {});
    EXPECT_EQ(text(kText), "123");
}

TEST_F(EditFieldsTest, NumberFieldShowsUnitsBesideTheNumber) {
    BrADMItemRef field = item(d, kNumber);
    items->setUnits(field, BR_ADM_UNITS_PERCENT);
    items->setIntValue(field, 42);
    EXPECT_EQ(text(kNumber), "42");
    EXPECT_EQ(items->getIntValue(field), 42);
    auto* widget = reinterpret_cast<brhost::adm::ItemWidget*>(field);
    bool unitShown = false;
    for (QLabel* label : widget->findChildren<QLabel*>())
        unitShown = unitShown || (label->isVisibleTo(widget) && label->text() == "%");
    EXPECT_TRUE(unitShown);
    items->setUnits(field, BR_ADM_UNITS_DEGREES);
    items->setFloatValue(field, 12.5f);
    EXPECT_EQ(text(kNumber), "12.50");
    EXPECT_FLOAT_EQ(items->getFloatValue(field), 12.5f);
}

struct RangeCase {
    const char* typed;
    bool floatMode;
    const char* shown;
    bool notified;
};

// A fraction inside the range stays as typed: the owner reads the text and
// applies its own rule (the host rounding it first made 9.6 read as 10).
TEST_F(EditFieldsTest, TypedNumbersAreKeptInsideTheRange) {
    // clang-format off
    const std::array cases = {
        RangeCase{"500", false, "255", true},  RangeCase{"-3", false, "0", true},
        RangeCase{"77", false, "77", true},    RangeCase{"12.6", false, "12.6", true},
        RangeCase{"abc", false, "10", false},  RangeCase{"9", true, "5.00", true},
        RangeCase{"0.1", true, "0.50", true},  RangeCase{"2.25", true, "2.25", true},
    };
    // clang-format on
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.typed);
        recorder() = Recorder{};
        BrADMItemRef field = item(d, kNumber);
        if (c.floatMode) {
            items->setMinFloatValue(field, 0.5f);
            items->setMaxFloatValue(field, 5.0f);
            items->setFloatValue(field, 1.0f);
        } else {
            items->setMinIntValue(field, 0);
            items->setMaxIntValue(field, 255);
            items->setIntValue(field, 10);
        }
        runWith(d, [&](AdmDialog* w) {
            items->setText(field, c.floatMode ? "1.00" : "10");
            automation::typeText(w, kNumber, "\b\b\b\b");
            automation::typeText(w, kNumber, c.typed);
            automation::commitFocused(w);
            dialogs->endModal(d, kCancel, false);
        });
        EXPECT_EQ(text(kNumber), c.shown);
        EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kNumber), c.notified ? 1 : 0);
    }
}

// A field the plug-in gives only a float range and text (never a float
// value) still takes fractions: 1.5 is not rounded to 2.
TEST_F(EditFieldsTest, AFloatRangeAloneKeepsTypedFractions) {
    BrADMItemRef field = item(d, kNumber);
    items->setMinFloatValue(field, 0.5f);
    items->setMaxFloatValue(field, 5.0f);
    runWith(d, [&](AdmDialog* w) {
        items->setText(field, "0.50");
        automation::typeText(w, kNumber, "\b\b\b\b");
        automation::typeText(w, kNumber, "1.5");
        automation::commitFocused(w);
        dialogs->endModal(d, kCancel, false);
    });
    EXPECT_EQ(text(kNumber), "1.5");
    EXPECT_FLOAT_EQ(items->getFloatValue(field), 1.5f);
}

// A ratio field's float procedures: "1:x".
BrBool ratioToText(BrADMItemRef, float value, char* text, int32_t maxLength) {
    if (!text) return false;
    std::snprintf(text, size_t(maxLength), "1:%g", double(value));
    return true;
}
BrBool textToRatio(BrADMItemRef, const char* text, float* value) {
    const char* colon = std::strchr(text, ':');
    double number = 0;
    if (!brhost::adm::basicSuite()->textToNumber(colon ? colon + 1 : text, &number)) return false;
    *value = float(number);
    return true;
}

TEST_F(EditFieldsTest, FloatProceduresFormatAndReadTheText) {
    BrADMItemRef field = item(d, kNumber);
    items->setFloatToTextProc(field, ratioToText);
    items->setTextToFloatProc(field, textToRatio);
    items->setFloatValue(field, 2.0f);
    EXPECT_EQ(text(kNumber), "1:2");
    items->setText(field, "1:3.5");
    EXPECT_FLOAT_EQ(items->getFloatValue(field), 3.5f);
    items->setText(field, "nonsense"); // unreadable: the last value stands
    EXPECT_FLOAT_EQ(items->getFloatValue(field), 3.5f);
}

} // namespace
} // namespace admtest
