// ADM Notifier and Tracker Suites: read-outs of the event being handled.
#include "hostapp/adm/adm_suites.h"
#include "hostapp/adm/events.h"
#include "hostapp/adm/handles.h"

#include <cstring>

namespace brhost::adm {
namespace {

BrBool isNotifierType(BrADMNotifierRef r, const char* type) {
    Notifier* n = toNotifier(r);
    // A null type or an unknown ref answers false.
    return n && type && n->type == type;
}
BrADMItemRef notifierItem(BrADMNotifierRef r) {
    Notifier* n = toNotifier(r);
    return n ? itemRef(n->item) : nullptr;
}

int32_t getAction(BrADMTrackerRef r) {
    Tracker* t = toTracker(r);
    // Without a live tracker each read-out answers 0.
    return t ? t->action : 0;
}
void getPoint(BrADMTrackerRef r, BrPoint* point) {
    Tracker* t = toTracker(r);
    if (t && point) *point = BrPoint{t->point.x(), t->point.y()};
}
BrBool testModifier(BrADMTrackerRef r, int32_t modifier) {
    Tracker* t = toTracker(r);
    // True only when every bit of the mask is held: a mask of shift and control fails when only
    // shift is down, and a zero mask is always false.
    return t && modifier != 0 && (t->modifiers & modifier) == modifier;
}
int32_t getCharacter(BrADMTrackerRef r) {
    Tracker* t = toTracker(r);
    return t ? t->character : 0;
}
void abort(BrADMTrackerRef r) {
    // Only marks the tracker; the code that reads aborted decides what stopping means.
    if (Tracker* t = toTracker(r)) t->aborted = true;
}

const BrADMNotifierSuite kNotifierSuite = {
    .isNotifierType = isNotifierType,
    .getItem = notifierItem,
};
const BrADMTrackerSuite kTrackerSuite = {
    .getAction = getAction,
    .getPoint = getPoint,
    .testModifier = testModifier,
    .getCharacter = getCharacter,
    .abort = abort,
};

} // namespace

const BrADMNotifierSuite* notifierSuite() { return &kNotifierSuite; }
const BrADMTrackerSuite* trackerSuite() { return &kTrackerSuite; }

} // namespace brhost::adm
