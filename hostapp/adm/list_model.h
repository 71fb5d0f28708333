// The entries of a pop-up list item, behind the List and Entry suites.
// Entries keep their handles while the list lives; selection is single.
#pragma once

#include <QString>

#include <memory>
#include <vector>

class QComboBox;

namespace brhost::adm {

class ListModel;

struct ListEntry {
    explicit ListEntry(ListModel* owner);
    ~ListEntry();
    ListEntry(const ListEntry&) = delete;
    ListEntry& operator=(const ListEntry&) = delete;
    ListModel* list;
};

class ListModel {
public:
    explicit ListModel(QComboBox* combo);
    ~ListModel();
    ListModel(const ListModel&) = delete;
    ListModel& operator=(const ListModel&) = delete;

    ListEntry* insert(const QString& text);
    int count() const { return int(entries_.size()); }
    ListEntry* entry(int index) const;
    ListEntry* active() const;
    int indexOf(const ListEntry* entry) const;
    void select(ListEntry* entry, bool select);
    void setText(ListEntry* entry, const QString& text);

private:
    QComboBox* combo_;
    std::vector<std::unique_ptr<ListEntry>> entries_;
};

} // namespace brhost::adm
