#include "adm/button_items.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace brhost::adm {
namespace {

class PluginDecidedRadio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

QAbstractButton* makeButton(int32_t kind) {
    switch (kind) {
    case BR_ITEM_CHECK_BOX: return new QCheckBox;
    case BR_ITEM_RADIO_BUTTON: {
        auto* radio = new PluginDecidedRadio;
        radio->setAutoExclusive(false);
        return radio;
    }
    default: {
        auto* push = new QPushButton;
        push->setDefault(kind == BR_ITEM_DEFAULT_BUTTON);
        push->setAutoDefault(false);
        return push;
    }
    }
}

} // namespace

ButtonItem::ButtonItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : ItemWidget(dialog, tmpl), button_(makeButton(tmpl.kind)) {
    adoptNative(button_);
    button_->setText(text_);
    QObject::connect(button_, &QAbstractButton::clicked, this,
                     [this] { notify(BR_ADM_USER_CHANGED); });
}

void ButtonItem::setItemText(const QString& text) {
    text_ = text;
    button_->setText(text);
}

QString ButtonItem::itemText() const { return button_->text(); }

void ButtonItem::setBooleanValue(bool value) {
    if (!button_->isCheckable()) {
        value_ = value ? 1 : 0;
        return;
    }
    const QSignalBlocker block(button_);
    button_->setChecked(value);
}

bool ButtonItem::booleanValue() const {
    return button_->isCheckable() ? button_->isChecked() : value_ != 0;
}

QWidget* ButtonItem::nativeWidget() const { return button_; }

} // namespace brhost::adm
