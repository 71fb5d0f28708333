// A pop-up list on QComboBox; its entries are the List and Entry suites'.
// Choosing an entry is "ADM User Changed Notifier".
#pragma once

#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/list_model.h"

class QComboBox;

namespace brhost::adm {

class PopupListItem : public ItemWidget {
public:
    PopupListItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
    ~PopupListItem() override;
    ListModel* list() override { return &list_; }
    void setFloatValue(double value) override;
    double floatValue() const override;
    QString itemText() const override;
    QWidget* nativeWidget() const override;
    // The user choosing entry index (also what automation does).
    void choose(int index);

private:
    QComboBox* combo_;
    ListModel list_;
};

} // namespace brhost::adm
