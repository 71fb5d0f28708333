// The pop-up slider button: a small button that opens a horizontal slider
// under it. The value is a float in the item's range (0..100 unless set).
// Dragging reports "ADM Intermediate Changed Notifier" when the item is live;
// letting go reports "ADM User Changed Notifier" and closes the slider.
#pragma once

#include "hostapp/adm/item_widget.h"

#include <QPointer>

namespace brhost::adm {

class SliderPopup;

class PopupSliderItem : public ItemWidget {
public:
    PopupSliderItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
    ~PopupSliderItem() override;
    void setPopupSliderLive(bool live) override { live_ = live; }
    bool live() const { return live_; }
    double minimum() const { return hasMin_ ? min_ : 0; }
    double maximum() const { return hasMax_ && max_ > minimum() ? max_ : 100; }
    void defaultDraw(Drawer& drawer) override;
    // The slider currently open, or null.
    QWidget* popup() const;

    // From the slider: the user moved it to value (dragging, or where the
    // button was let go), or let go of it.
    void sliderMoved(double value, bool dragging);
    void sliderReleased();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool live_ = false;
    QPointer<SliderPopup> popup_;
};

} // namespace brhost::adm
