// The script form of the automation layer.
#include "adm_fixture.h"

#include "hostapp/adm/modal_runs.h"
#include "hostapp/automation/script.h"

#include <QImage>
#include <QTemporaryDir>

#include <array>

namespace admtest {
namespace {

namespace automation = brhost::automation;

TEST_F(AdmTest, ScriptRefusesStepsItCannotRead) {
    // An optional point is given whole or not at all.
    const std::array bad = {"jump 3",        "click",          "drag 1 2 3",
                            "choose 14",     "expect 3 text",  "click 4 10",
                            "press 4 1 2 3", "press-screen 5", "drag-window 1 2 3 4 5 6"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        automation::Script script;
        QString error;
        EXPECT_FALSE(script.load(QString("# comment\n\n") + line, &error));
        EXPECT_TRUE(error.startsWith("line 3:")) << error.toStdString();
    }
}

TEST_F(AdmTest, ScriptDrivesTheDialogAsItOpens) {
    QTemporaryDir folder;
    const QString shot = folder.filePath("dialog.png");
    BrADMDialogRef d = create(kDialogAll);
    items->setNotifyProc(item(d, kText), recordNotify);
    items->setNotifyProc(item(d, kCheck), recordNotify);
    items->setText(item(d, kText), "");
    automation::Script script;
    QString error;
    ASSERT_TRUE(script.load("wait Test\n"
                            "type 7 hello world\n"
                            "key Tab\n"
                            "commit\n"
                            "click 4\n"
                            "expect 4 value 1\n"
                            "expect 7 text hello world\n"
                            "expect 16 visible 0\n"
                            "expect 17 enabled 0\n"
                            "print 7\n"
                            "screenshot " +
                                shot +
                                "\n"
                                "key Return\n",
                            &error))
        << error.toStdString();
    QStringList printed;
    script.setOutput([&](const QString& line) { printed << line; });
    script.start();
    EXPECT_FALSE(script.finished()); // waiting for the dialog
    EXPECT_EQ(dialogs->runModal(d), kOk);
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kText), 1);
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kCheck), 1);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].startsWith("item 7 text=\"hello world\"")) << printed[0].toStdString();
    const QImage image(shot);
    EXPECT_EQ(image.width(), 260 * 3 / 2);
}

TEST_F(AdmTest, FailedExpectationEndsTheRunAsCancelled) {
    BrADMDialogRef d = create(kDialogSmall);
    automation::Script script;
    ASSERT_TRUE(script.load("expect 1 text Nope\nclick 1\n", nullptr));
    script.setOutput([](const QString&) {});
    script.start();
    EXPECT_EQ(dialogs->runModal(d), kCancel);
    ASSERT_EQ(script.errors().size(), 1);
    EXPECT_EQ(script.errors()[0], "line 1: item 1 text is \"OK\", expected \"Nope\"");
    // Later dialogs are cancelled too, so nothing waits for a user.
    EXPECT_EQ(dialogs->runModal(d), kCancel);
}

TEST_F(AdmTest, OffscreenDialogAfterTheLastStepIsCancelledAndReported) {
    BrADMDialogRef d = create(kDialogSmall);
    automation::Script script;
    ASSERT_TRUE(script.load("click 1\n", nullptr));
    script.start();
    EXPECT_EQ(dialogs->runModal(d), kOk);
    EXPECT_TRUE(script.errors().isEmpty());
    EXPECT_EQ(dialogs->runModal(d), kCancel);
    ASSERT_EQ(script.errors().size(), 1);
    EXPECT_EQ(script.errors()[0], "dialog \"Test\" opened after the last step; cancelled");
}

} // namespace
} // namespace admtest

namespace admtest {
namespace {

// Offscreen, a wait that cannot be met (another dialog opened, or one that
// should have ended stays open) fails naming the line instead of hanging.
TEST_F(AdmTest, OffscreenWaitThatCannotBeMetFailsInsteadOfHanging) {
    struct Case {
        int32_t dialog;
        const char* script;
        const char* error;
    };
    const std::array cases = {
        Case{kDialogSmall, "wait Libraries\nclick 1\n",
             "line 1: waiting for \"Libraries\", but \"Test\" opened"},
        Case{kDialogAll, "wait Test\nclick 4\nwait Libraries\nclick 1\n",
             "line 3: waiting for \"Libraries\", but \"Test\" stays open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        BrADMDialogRef d = create(c.dialog);
        automation::Script script;
        ASSERT_TRUE(script.load(c.script, nullptr));
        script.start();
        EXPECT_EQ(dialogs->runModal(d), kCancel);
        ASSERT_EQ(script.errors().size(), 1);
        EXPECT_EQ(script.errors()[0], c.error);
    }
}

} // namespace
} // namespace admtest

namespace admtest {
namespace {

// The push button of the test plug-in asks for a file name, then alerts.
void saveThenAlert(BrADMItemRef, BrADMNotifierRef) {
    const BrADMBasicSuite* basic = brhost::adm::basicSuite();
    char path[512];
    const bool saved = basic->standardSaveDialog("Save Palette", "Swatches|*.aco", nullptr, nullptr,
                                                 path, sizeof path);
    basic->alert(saved ? path : "not saved");
}

TEST_F(AdmTest, ScriptAnswersHostWindowsAndClosesTheOnesItDidNotExpect) {
    QTemporaryDir folder;
    BrADMDialogRef d = create(kDialogAll);
    items->setNotifyProc(item(d, kPush), saveThenAlert);
    automation::Script script;
    ASSERT_TRUE(
        script.load("save " + folder.filePath("p") + "\nclick 3\nclick 3\nclick 1\n", nullptr));
    QStringList printed;
    script.setOutput([&](const QString& line) { printed << line; });
    script.start();
    EXPECT_EQ(dialogs->runModal(d), kOk);
    EXPECT_TRUE(script.errors().isEmpty());
    const QStringList expected = {"alert: " + folder.filePath("p.aco"),
                                  "save dialog cancelled: Save Palette", "alert: not saved"};
    EXPECT_EQ(printed, expected);
}

} // namespace
} // namespace admtest

namespace admtest {
namespace {

// The About box is created as "About Brindel": a name with a space.
TEST_F(AdmTest, WaitTakesTheRestOfTheLineAsTheDialogName) {
    BrADMDialogRef d = dialogs->create(testPluginRef(), "About Test", kDialogSmall,
                                       BR_ADM_DIALOG_STYLE_MODAL, nullptr, nullptr, 1);
    ASSERT_NE(d, nullptr);
    automation::Script script;
    QString error;
    ASSERT_TRUE(script.load("wait About Test\nclick 1\n", &error)) << error.toStdString();
    script.start();
    EXPECT_EQ(dialogs->runModal(d), kOk);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    dialogs->destroy(d);
}

// Keys go with their modifiers: Home, then Shift+End selects the whole text,
// which the next typed character replaces; Ctrl+A selects it all the same.
TEST_F(AdmTest, KeyStepsCarryTheirModifiers) {
    for (const char* select : {"key Home\nkey Shift+End\n", "key Ctrl+A\n"}) {
        SCOPED_TRACE(select);
        BrADMDialogRef d = create(kDialogAll);
        items->setText(item(d, kText), "");
        automation::Script script;
        QString error;
        ASSERT_TRUE(script.load(QString("wait Test\ntype 7 abc\n") + select +
                                    "type 7 x\nexpect 7 text x\nclick 1\n",
                                &error))
            << error.toStdString();
        script.start();
        EXPECT_EQ(dialogs->runModal(d), kOk);
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    }
}

// Typed text is everything after the item id and one space: blanks of any
// kind, leading, trailing or alone, are typed too; a CR of a CRLF file is not.
TEST_F(AdmTest, TypedTextKeepsItsBlanks) {
    struct Case {
        const char* line;
        const char* typed; // UTF-8
    };
    const std::array cases = {Case{"type 7 ab \n", "ab "}, Case{"type 7 \xC2\xA0 \n", "\xC2\xA0 "},
                              Case{"type 7  two\r\n", " two"}, Case{"type 7 x\r\n", "x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        BrADMDialogRef d = create(kDialogAll);
        items->setText(item(d, kText), "");
        automation::Script script;
        QString error;
        ASSERT_TRUE(script.load(QString("wait Test\n") + c.line + "click 1\n", &error))
            << error.toStdString();
        script.start();
        EXPECT_EQ(dialogs->runModal(d), kOk);
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
        char text[64] = {};
        items->getText(item(d, kText), text, sizeof text);
        EXPECT_STREQ(text, c.typed);
    }
}

} // namespace
} // namespace admtest

namespace admtest {
namespace {

// Offscreen, a script that stops while its dialog still runs must not leave
// the host waiting for a user who is not there.
TEST_F(AdmTest, OffscreenDialogLeftOpenByTheLastStepIsCancelledAndReported) {
    BrADMDialogRef d = create(kDialogAll);
    automation::Script script;
    ASSERT_TRUE(script.load("wait Test\nclick 4\n", nullptr));
    script.start();
    EXPECT_EQ(dialogs->runModal(d), kCancel);
    EXPECT_EQ(items->getBooleanValue(item(d, kCheck)), 1) << "the steps ran first";
    ASSERT_EQ(script.errors().size(), 1);
    EXPECT_EQ(script.errors()[0], "dialog \"Test\" still open after the last step; cancelled");
}

// "reach user" acts only where a person could: a hidden or disabled item is
// passed over (and said so), whatever the step; "reach any" acts again.
TEST_F(AdmTest, ReachUserSkipsItemsAPersonCouldNotReach) {
    BrADMDialogRef d = create(kDialogAll);
    items->show(item(d, kCheck), false);
    items->setNotifyProc(item(d, kDisabled), recordNotify);
    items->setText(item(d, kText), "");
    automation::Script script;
    ASSERT_TRUE(script.load("reach user\n"
                            "click 4\n"
                            "drag 4 1 1 30 30\n"
                            "key Space 4\n"
                            "click 17\n"
                            "type 17 abc\n"
                            "type 7 abc\n"
                            "expect 7 text abc\n"
                            "reach any\n"
                            "click 4\n"
                            "click 1\n",
                            nullptr));
    QStringList printed;
    script.setOutput([&](const QString& line) { printed << line; });
    script.start();
    EXPECT_EQ(dialogs->runModal(d), kOk);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    const QStringList expected = {
        "skipped: line 2: item 4 hidden", "skipped: line 3: item 4 hidden",
        "skipped: line 4: item 4 hidden", "skipped: line 5: item 17 disabled",
        "skipped: line 6: item 17 disabled"};
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(items->getBooleanValue(item(d, kCheck)), 1) << "only the last click reached it";
    EXPECT_EQ(recorder().count(BR_ADM_USER_CHANGED, kDisabled), 0);
}

} // namespace
} // namespace admtest
