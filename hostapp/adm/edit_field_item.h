// Text and number edit fields on QLineEdit. Keys reach the track procedure as
// key strokes before they are typed; a change is committed on Return or when
// the field loses the focus, which is when the plug-in hears "ADM User Changed
// Notifier". Number fields read and write their value through the text (with
// the float procedures when set), keep typed values inside their integer or
// float range, and show their units beside the number.
#pragma once

#include "hostapp/adm/item_widget.h"

class QLabel;
class QLineEdit;

namespace brhost::adm {

// What both edit kinds share; number fields add the value through the text.
class EditFieldItem : public ItemWidget {
public:
    ~EditFieldItem() override;

    void setItemText(const QString& text) override;
    QString itemText() const override;
    void setIntValue(int32_t value) override;
    int32_t intValue() const override;
    void setFloatValue(double value) override;
    double floatValue() const override;
    void setBooleanValue(bool value) override { setIntValue(value ? 1 : 0); }
    bool booleanValue() const override { return intValue() != 0; }
    void setUnits(int32_t units) override;
    void setMaxTextLength(int32_t length) override;

    bool isEditField() const override { return true; }
    void commitEdit() override;
    void activate() override;
    QWidget* nativeWidget() const override;

protected:
    EditFieldItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isNumber() const { return kind() == BR_ITEM_NUMBER_EDIT; }
    // The number the text reads as, or false.
    bool readNumber(const QString& text, double* value) const;
    QString formatValue(double value) const;
    void showValue(double value);
    double clampToRange(double value) const;
    void placeUnits();

    QLineEdit* edit_;
    QLabel* unitLabel_;
    bool floatMode_ = false;
    // A field given a float value or a float range shows fractions; others
    // show whole numbers (a typed fraction is kept until the owner rewrites
    // it, and intValue rounds it).
    bool holdsFloats() const { return floatMode_ || floatRange_; }
    double committed_ = 0;
    QString committedText_;
};

// Free text.
class TextEditItem : public EditFieldItem {
public:
    TextEditItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
        : EditFieldItem(dialog, tmpl) {}
};

// A number with units, ranges and float procedures.
class NumberEditItem : public EditFieldItem {
public:
    NumberEditItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
        : EditFieldItem(dialog, tmpl) {}
};

} // namespace brhost::adm
