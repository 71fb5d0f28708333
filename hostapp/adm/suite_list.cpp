// ADM List and Entry Suites: a thin translation onto ListModel.
#include "hostapp/adm/adm_suites.h"
#include "hostapp/adm/handles.h"
#include "hostapp/adm/list_model.h"

namespace brhost::adm {
namespace {

BrADMEntryRef insertEntry(BrADMListRef r, const char* text) {
    ListModel* l = toList(r);
    // A null text inserts an entry whose text is empty.
    return l ? entryRef(l->insert(QString::fromUtf8(text ? text : ""))) : nullptr;
}
int32_t numberOfEntries(BrADMListRef r) {
    ListModel* l = toList(r);
    return l ? l->count() : 0;
}
BrADMEntryRef getEntry(BrADMListRef r, int32_t index) {
    ListModel* l = toList(r);
    // Bounds checks on index are left to ListModel::entry; a null entry gives a null ref.
    ListEntry* e = l ? l->entry(index) : nullptr;
    return e ? entryRef(e) : nullptr;
}
BrADMEntryRef getActiveEntry(BrADMListRef r) {
    ListModel* l = toList(r);
    ListEntry* e = l ? l->active() : nullptr;
    return e ? entryRef(e) : nullptr;
}

void select(BrADMEntryRef r, BrBool selected) {
    // Each entry call reaches its list through the entry's own list pointer, so an entry ref alone
    // is enough.
    if (ListEntry* e = toEntry(r)) e->list->select(e, selected != 0);
}
int32_t getIndex(BrADMEntryRef r) {
    ListEntry* e = toEntry(r);
    // -1 marks a null or unknown entry ref, where the list calls answer 0 or null.
    return e ? e->list->indexOf(e) : -1;
}
void setText(BrADMEntryRef r, const char* text) {
    if (ListEntry* e = toEntry(r)) e->list->setText(e, QString::fromUtf8(text ? text : ""));
}

const BrADMListSuite kListSuite = {
    .insertEntry = insertEntry,
    .numberOfEntries = numberOfEntries,
    .getEntry = getEntry,
    .getActiveEntry = getActiveEntry,
};
const BrADMEntrySuite kEntrySuite = {
    .select = select,
    .getIndex = getIndex,
    .setText = setText,
};

} // namespace

const BrADMListSuite* listSuite() { return &kListSuite; }
const BrADMEntrySuite* entrySuite() { return &kEntrySuite; }

} // namespace brhost::adm
