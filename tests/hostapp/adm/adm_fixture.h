// The fixture every dialog-manager test uses: one offscreen application, the
// suites as the plug-in acquires them, and a recorder the test plug-in's
// procedures write into.
#pragma once

#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/adm_suites.h"
#include "hostapp/automation/automation.h"
#include "test_plugin.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace admtest {

// What the procedures saw, in order.
struct Event {
    int32_t item = 0;
    std::string what; // notifier type, "track", "destroy", "dialog-track"
    int32_t action = 0;
    BrPoint point{};
    int32_t character = 0;
    bool shift = false;
};

struct Recorder {
    std::vector<Event> events;
    // Set by a test to abort key strokes in track procedures.
    bool abortKeys = false;
    // Answer of the user item's track procedure.
    bool trackAnswer = true;
    std::vector<int32_t> actions() const;
    int count(const std::string& what, int32_t item = 0) const;
};

Recorder& recorder();

class AdmTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    BrADMDialogRef create(int32_t resourceId, BrADMDialogInitProc init = nullptr,
                          void* userData = nullptr);
    BrADMItemRef item(BrADMDialogRef dialog, int32_t id) { return dialogs->getItem(dialog, id); }
    static brhost::adm::AdmDialog* widget(BrADMDialogRef dialog);
    // Runs the dialog modally and calls act once it is shown.
    int32_t runWith(BrADMDialogRef dialog, std::function<void(brhost::adm::AdmDialog*)> act);
    // The dialog (or an item of it) rendered as the screen shows it.
    static QImage grabItem(BrADMDialogRef dialog, int32_t id);

    const BrADMBasicSuite* basic = nullptr;
    const BrADMDialogSuite* dialogs = nullptr;
    const BrADMItemSuite* items = nullptr;
    const BrADMNotifierSuite* notifiers = nullptr;
    const BrADMTrackerSuite* trackers = nullptr;
    const BrADMDrawerSuite* drawer = nullptr;
    const BrADMListSuite* lists = nullptr;
    const BrADMEntrySuite* entries = nullptr;

private:
    std::vector<BrADMDialogRef> created_;
};

// Procedures of the test plug-in (they record into recorder()).
void recordNotify(BrADMItemRef item, BrADMNotifierRef notifier);
BrBool recordTrack(BrADMItemRef item, BrADMTrackerRef tracker);
void recordDestroy(BrADMItemRef item);
BrBool recordDialogTrack(BrADMDialogRef dialog, BrADMTrackerRef tracker);

} // namespace admtest
