// The kinds the host paints itself: static text, pictures from the plug-in's
// bitmaps, user items (drawn by the plug-in's draw procedure) and grey
// frames. Pictures and user items take the mouse: presses, drags and the
// release go to the track procedure as actions 2, 1 and -2.
#pragma once

#include "hostapp/adm/item_widget.h"

#include <QImage>

namespace brhost::adm {

class StaticTextItem : public ItemWidget {
public:
    StaticTextItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
    void defaultDraw(Drawer& drawer) override;
};

class PictureItem : public ItemWidget {
public:
    PictureItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
    void defaultDraw(Drawer& drawer) override;

private:
    QImage image_;
};

// A user item marked as a Tab stop takes the keyboard focus, shows it with a
// frame along its edge and hears key strokes at its track procedure.
class UserItem : public ItemWidget {
public:
    UserItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
    bool takesKeyStrokes() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class FrameItem : public ItemWidget {
public:
    FrameItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
    void defaultDraw(Drawer& drawer) override;
};

} // namespace brhost::adm
