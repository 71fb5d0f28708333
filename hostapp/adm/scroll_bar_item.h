// A scroll bar on QScrollBar: integer value, range and steps; every move the
// user makes is "ADM User Changed Notifier".
#pragma once

#include "hostapp/adm/item_widget.h"

class QScrollBar;

namespace brhost::adm {

class ScrollBarItem : public ItemWidget {
public:
    ScrollBarItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
    void setFloatValue(double value) override;
    double floatValue() const override;
    void setMinValue(double value, bool isFloat) override;
    void setMaxValue(double value, bool isFloat) override;
    void setIncrements(int32_t small, int32_t large) override;
    QWidget* nativeWidget() const override;

private:
    QScrollBar* bar_;
};

} // namespace brhost::adm
