/*
 * Wraps Qt buttons as dialog items. The constructor adopts a ready-made button, copies the
 * template text onto it and turns every click into a user-changed notification. The three kinds
 * differ only in the button the factory functions build. The radio button keeps its state on a
 * click and has auto-exclusivity off, so only setBooleanValue changes what is selected.
 */
#include "hostapp/adm/button_items.h"

#include "hostapp/adm/radio_groups.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace brhost::adm {
namespace {

// A click leaves the button as it is: the plug-in decides the selection.
class PluginDecidedRadio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // Qt calls this on a click to toggle the check state; leaving it empty keeps the state until
    // setBooleanValue sets it.
    void nextCheckState() override {}
};

} // namespace

ButtonItem::ButtonItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl, QAbstractButton* button)
    : ItemWidget(dialog, tmpl), button_(button) {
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
    // Push buttons are not checkable, so their boolean lives only in value_, which booleanValue
    // reads back.
    if (!button_->isCheckable()) {
        value_ = value ? 1 : 0;
        return;
    }
    // Blocks toggled and the button's other signals while the host sets the state.
    const QSignalBlocker block(button_);
    button_->setChecked(value);
    if (kind() == BR_ITEM_RADIO_BUTTON) refreshRadioTabStops(dialog());
}

bool ButtonItem::booleanValue() const {
    return button_->isCheckable() ? button_->isChecked() : value_ != 0;
}

QWidget* ButtonItem::nativeWidget() const { return button_; }

namespace {
QPushButton* makePushButton(bool isDefault) {
    auto* push = new QPushButton;
    push->setDefault(isDefault);
    push->setAutoDefault(false); // Return is routed by the host, not by Qt
    return push;
}
QRadioButton* makeRadio() {
    auto* radio = new PluginDecidedRadio;
    // With auto-exclusivity on, Qt would uncheck the group's other buttons itself; off, only the
    // plug-in's calls decide.
    radio->setAutoExclusive(false);
    return radio;
}
} // namespace

PushButtonItem::PushButtonItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : ButtonItem(dialog, tmpl, makePushButton(tmpl.kind == BR_ITEM_DEFAULT_BUTTON)) {}

CheckBoxItem::CheckBoxItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : ButtonItem(dialog, tmpl, new QCheckBox) {}

RadioButtonItem::RadioButtonItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : ButtonItem(dialog, tmpl, makeRadio()) {}

} // namespace brhost::adm
