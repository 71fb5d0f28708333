// Push buttons, check boxes and radio buttons on Qt's buttons. A radio button
// never changes its own state: a click only notifies, the plug-in decides
// which button of a group is selected.
#pragma once

#include "adm/item_widget.h"

class QAbstractButton;

namespace brhost::adm {

class ButtonItem : public ItemWidget {
public:
    ButtonItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
    void setItemText(const QString& text) override;
    QString itemText() const override;
    void setBooleanValue(bool value) override;
    bool booleanValue() const override;
    void setFloatValue(double value) override { setBooleanValue(value != 0); }
    double floatValue() const override { return booleanValue() ? 1 : 0; }
    QWidget* nativeWidget() const override;

private:
    QAbstractButton* button_;
};

} // namespace brhost::adm
