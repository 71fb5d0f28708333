/*
 * Backs an edit field item with a QLineEdit and a unit label laid over its right end. Typed text
 * is taken only when editing finishes while the dialog is not hiding. commitEdit then checks a
 * number field's text, clamps it to the range and notifies a user change. committed_ and
 * committedText_ keep the last accepted value and text. The value getters read the current text
 * and fall back to committed_.
 */
#include "hostapp/adm/edit_field_item.h"

#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/handles.h"
#include "hostapp/adm/number_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace brhost::adm {

EditFieldItem::EditFieldItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : ItemWidget(dialog, tmpl), edit_(new QLineEdit), unitLabel_(new QLabel(this)) {
    adoptNative(edit_);
    edit_->setFrame(true);
    // The label lies over the edit, so mouse clicks pass through it to the edit.
    unitLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    unitLabel_->hide();
    setItemText(text_);
    // Losing the focus commits what was typed (not the window closing).
    QObject::connect(edit_, &QLineEdit::editingFinished, this, [this] {
        if (!this->dialog()->isHiding()) commitEdit();
    });
}

// Stops the editingFinished lambda from running on this item once its destruction has begun.
EditFieldItem::~EditFieldItem() { QObject::disconnect(edit_, nullptr, this, nullptr); }

QWidget* EditFieldItem::nativeWidget() const { return edit_; }

void EditFieldItem::setItemText(const QString& text) {
    // Blocking signals and clearing the modified flag keep host-set text from counting as a user
    // edit in commitEdit.
    const QSignalBlocker block(edit_);
    edit_->setText(text);
    edit_->setModified(false);
    committedText_ = edit_->text();
    double value = 0;
    if (readNumber(committedText_, &value)) committed_ = value;
}

QString EditFieldItem::itemText() const { return edit_->text(); }

bool EditFieldItem::readNumber(const QString& text, double* value) const {
    const QByteArray utf8 = text.toUtf8();
    if (textToFloatProc) {
        float f = 0;
        // A failing proc means the text is not a number; a non-finite result is refused too.
        if (!textToFloatProc(itemRef(const_cast<EditFieldItem*>(this)), utf8.constData(), &f))
            return false;
        *value = f;
        return std::isfinite(*value);
    }
    return parseNumber(utf8.constData(), value);
}

QString EditFieldItem::formatValue(double value) const {
    if (floatToTextProc) {
        char buffer[256] = {};
        if (floatToTextProc(itemRef(const_cast<EditFieldItem*>(this)), float(value), buffer,
                            int32_t(sizeof buffer))) {
            // Forces a terminator in case the proc filled the whole buffer.
            buffer[sizeof buffer - 1] = '\0';
            return QString::fromUtf8(buffer);
        }
    }
    return QString::fromStdString(formatNumber(value, holdsFloats() ? 2 : 0, BR_ADM_UNITS_NONE));
}

void EditFieldItem::showValue(double value) {
    // Whole-number fields round first, so 2.5 shows and commits as 3.
    if (!holdsFloats()) value = std::round(value);
    setItemText(formatValue(value));
    committed_ = value;
}

void EditFieldItem::setIntValue(int32_t value) {
    floatMode_ = false;
    showValue(value);
}

void EditFieldItem::setFloatValue(double value) {
    floatMode_ = true;
    showValue(value);
}

int32_t EditFieldItem::intValue() const {
    double value = committed_;
    if (!readNumber(edit_->text(), &value)) value = committed_;
    // The clamp keeps lround within int32_t: 3e10 becomes 2147483647.
    return int32_t(std::lround(std::clamp(value, -2147483648.0, 2147483647.0)));
}

double EditFieldItem::floatValue() const {
    double value = committed_;
    if (!readNumber(edit_->text(), &value)) value = committed_;
    return value;
}

double EditFieldItem::clampToRange(double value) const {
    if (hasMin_ && value < min_) value = min_;
    if (hasMax_ && value > max_) value = max_;
    return value;
}

void EditFieldItem::activate() {
    ItemWidget::activate();
    edit_->selectAll();
}

void EditFieldItem::commitEdit() {
    // Unchanged text commits nothing and sends no notification, so a repeated editingFinished does
    // no harm.
    if (!edit_->isModified()) return;
    edit_->setModified(false);
    if (isNumber()) {
        double value = 0;
        if (!readNumber(edit_->text(), &value)) {
            // Not a number: the field goes back to what it showed.
            setItemText(committedText_);
            return;
        }
        // Only a number outside the range is rewritten; a fraction typed
        // into a whole-number field stays as typed, for the owner to read
        // (it has its own rule, such as cutting the fraction off).
        const double kept = clampToRange(value);
        // With a maximum of 100, typing 150 rewrites the field to 100.
        if (kept != value) showValue(kept);
        committed_ = kept;
    }
    committedText_ = edit_->text();
    notify(BR_ADM_USER_CHANGED);
}

void EditFieldItem::setUnits(int32_t units) {
    units_ = units;
    const QString suffix = QString::fromUtf8(unitSuffix(units));
    unitLabel_->setText(suffix);
    unitLabel_->setVisible(!suffix.isEmpty());
    placeUnits();
}

void EditFieldItem::placeUnits() {
    const QLabel* label = unitLabel_;
    if (label->isHidden()) {
        edit_->setTextMargins(0, 0, 0, 0);
        return;
    }
    // The width is the text's advance plus 3 pixels, with the label 2 pixels from the right edge.
    // The same width becomes the edit's right text margin, so typed text stops short of the label.
    const int width = label->fontMetrics().horizontalAdvance(label->text()) + 3;
    unitLabel_->setGeometry(this->width() - width - 2, 0, width, height());
    unitLabel_->raise();
    edit_->setTextMargins(0, 0, width, 0);
}

void EditFieldItem::setMaxTextLength(int32_t length) {
    maxTextLength_ = length;
    // Zero or less falls back to 32767, which is Qt's own default.
    edit_->setMaxLength(length > 0 ? length : 32767);
}

void EditFieldItem::resizeEvent(QResizeEvent* event) {
    ItemWidget::resizeEvent(event);
    // The label's place depends on the item's width, so it is recomputed on every resize.
    placeUnits();
}

} // namespace brhost::adm
