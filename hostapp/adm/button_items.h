// Push buttons, check boxes and radio buttons on Qt's buttons. A radio button
// never changes its own state: a click only notifies, the plug-in decides
// which button of a group is selected.
#pragma once

#include "hostapp/adm/item_widget.h"

class QAbstractButton;

namespace brhost::adm {

// What the three button kinds share: a Qt button whose click is "ADM User
// Changed Notifier".
class ButtonItem : public ItemWidget {
public:
    void setItemText(const QString& text) override;
    QString itemText() const override;
    void setBooleanValue(bool value) override;
    bool booleanValue() const override;
    void setFloatValue(double value) override { setBooleanValue(value != 0); }
    double floatValue() const override { return booleanValue() ? 1 : 0; }
    QWidget* nativeWidget() const override;

protected:
    ButtonItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl, QAbstractButton* button);

private:
    QAbstractButton* button_;
};

// Push buttons; the default button is pressed by Return.
class PushButtonItem : public ButtonItem {
public:
    PushButtonItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
};

class CheckBoxItem : public ButtonItem {
public:
    CheckBoxItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
};

class RadioButtonItem : public ButtonItem {
public:
    RadioButtonItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
};

} // namespace brhost::adm
