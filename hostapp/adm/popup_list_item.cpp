/*
 * Wraps a non-editable combo box as a dialog item, with a list model that works on the same combo.
 * A user's activation of an entry, or a call to choose, reports a user change. setFloatValue
 * changes the selection with signals blocked.
 */
#include "hostapp/adm/popup_list_item.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace brhost::adm {
namespace {
QComboBox* makeCombo() {
    auto* combo = new QComboBox;
    combo->setEditable(false);
    return combo;
}
} // namespace

PopupListItem::PopupListItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : ItemWidget(dialog, tmpl), combo_(makeCombo()), list_(combo_) {
    adoptNative(combo_);
    QObject::connect(combo_, &QComboBox::activated, this, [this] { notify(BR_ADM_USER_CHANGED); });
}

PopupListItem::~PopupListItem() = default;

void PopupListItem::setFloatValue(double value) {
    const QSignalBlocker block(combo_);
    // The value is truncated toward zero to pick the row, so 2.7 selects index 2.
    combo_->setCurrentIndex(int(value));
}

double PopupListItem::floatValue() const { return combo_->currentIndex(); }

QString PopupListItem::itemText() const { return combo_->currentText(); }

QWidget* PopupListItem::nativeWidget() const { return combo_; }

void PopupListItem::choose(int index) {
    // Out-of-range indices and a disabled item do nothing. The blocker is released before notify,
    // so notify sends the only notification.
    if (index < 0 || index >= combo_->count() || !isEnabled()) return;
    {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(index);
    }
    notify(BR_ADM_USER_CHANGED);
}

} // namespace brhost::adm
