/*
 * Keeps a combo box's rows and a vector of owned entry handles in step, so row i of the combo is
 * entries_[i] and an entry's index is found by scanning for its pointer. Each entry and each model
 * registers itself as live when built and unregisters when destroyed. Selection changes made here
 * run under a signal blocker, so the combo emits no selection signals for them.
 */
#include "hostapp/adm/list_model.h"

#include "hostapp/adm/handles.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace brhost::adm {

ListEntry::ListEntry(ListModel* owner) : list(owner) { registerLive(this); }
ListEntry::~ListEntry() { unregisterLive(this); }

ListModel::ListModel(QComboBox* combo) : combo_(combo) { registerLive(this); }
ListModel::~ListModel() { unregisterLive(this); }

ListEntry* ListModel::insert(const QString& text) {
    const QSignalBlocker block(combo_);
    // On an empty combo, addItem makes the new row current, so the prior index (-1 when empty) is
    // saved first and put back after.
    const int selected = combo_->currentIndex();
    combo_->addItem(text);
    // Appending never selects: the plug-in chooses the selection.
    combo_->setCurrentIndex(selected);
    entries_.push_back(std::make_unique<ListEntry>(this));
    return entries_.back().get();
}

ListEntry* ListModel::entry(int index) const {
    // Out-of-range indices, including the -1 of a combo with nothing selected, answer null.
    return index >= 0 && index < count() ? entries_[size_t(index)].get() : nullptr;
}

ListEntry* ListModel::active() const { return entry(combo_->currentIndex()); }

int ListModel::indexOf(const ListEntry* entry) const {
    for (int i = 0; i < count(); ++i)
        if (entries_[size_t(i)].get() == entry) return i;
    return -1;
}

// An entry that is not in this list is ignored. Deselecting clears the combo's selection only when
// that entry is the current one.
void ListModel::select(ListEntry* entry, bool select) {
    const int index = indexOf(entry);
    if (index < 0) return;
    const QSignalBlocker block(combo_);
    if (select) combo_->setCurrentIndex(index);
    else if (combo_->currentIndex() == index) combo_->setCurrentIndex(-1);
}

void ListModel::setText(ListEntry* entry, const QString& text) {
    const int index = indexOf(entry);
    if (index >= 0) combo_->setItemText(index, text);
}

} // namespace brhost::adm
