/*
 * Paints the item kinds the host draws itself. Static text and frames draw through the Drawer in
 * defaultDraw and let mouse events pass through to what lies under them. Pictures draw a bitmap
 * fetched once from the plug-in when the item is built. User items draw a focus frame on top of
 * the usual painting. Pictures and user items turn on mouse tracking. A user item can take
 * keyboard focus only when flagged as a Tab stop, and takes key strokes only when it also has a
 * track procedure.
 */
#include "hostapp/adm/painted_items.h"

#include "brindel/adm_keyboard.h"
#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/drawer.h"
#include "hostapp/adm/fonts.h"
#include "hostapp/adm/plugin_resources.h"

#include <QPainter>

namespace brhost::adm {

StaticTextItem::StaticTextItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : ItemWidget(dialog, tmpl) {
    // Labels never take clicks from the items they overlap.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StaticTextItem::defaultDraw(Drawer& drawer) {
    QPainter& p = drawer.painter();
    p.setFont(fontFor(itemFont()));
    // Disabled text uses the interface's disabled colour; enabled text is always black.
    p.setPen(isEnabled() ? QColor(0, 0, 0) : interfaceColour(BR_ADM_COLOUR_DISABLED, {}));
    const Qt::Alignment across =
        (flags_ & BR_ITEM_FLAG_RIGHT_ALIGNED) ? Qt::AlignRight : Qt::AlignLeft;
    // Text wraps inside the drawer's bounds starting from the top; the right-aligned flag changes
    // only the horizontal alignment.
    p.drawText(drawer.bounds(), across | Qt::AlignTop | Qt::TextWordWrap, itemText());
}

// The bitmap is looked up once here. A missing or malformed one leaves a null image, and then
// nothing is drawn.
PictureItem::PictureItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : ItemWidget(dialog, tmpl), image_(findBitmap(dialog->plugin(), tmpl.resourceId)) {
    setMouseTracked(true);
}

void PictureItem::defaultDraw(Drawer& drawer) {
    if (!image_.isNull()) drawer.painter().drawImage(QPoint(0, 0), image_);
}

UserItem::UserItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl) : ItemWidget(dialog, tmpl) {
    setMouseTracked(true);
    if (flags_ & BR_ITEM_FLAG_TAB_STOP) setFocusPolicy(Qt::StrongFocus);
}

// Both the Tab-stop flag and a track procedure are needed; a Tab-stop item without a track
// procedure can hold focus but hears no keys.
bool UserItem::takesKeyStrokes() const { return (flags_ & BR_ITEM_FLAG_TAB_STOP) && trackProc; }

void UserItem::paintEvent(QPaintEvent* event) {
    ItemWidget::paintEvent(event);
    if (!hasFocus()) return;
    // Two pixels along the edge, over whatever the plug-in drew there.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset by one pixel so the two-pixel pen, centred on the path, stays inside
    // the widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void UserItem::focusInEvent(QFocusEvent* event) {
    ItemWidget::focusInEvent(event);
    // Repaints so the focus frame appears; focusOutEvent does the same so it goes away.
    update();
}

void UserItem::focusOutEvent(QFocusEvent* event) {
    ItemWidget::focusOutEvent(event);
    update();
}

FrameItem::FrameItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl)
    : ItemWidget(dialog, tmpl) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameItem::defaultDraw(Drawer& drawer) {
    // The drawer's colour is saved and restored so the shadow colour does not carry over into
    // later drawing with the same drawer.
    const QColor saved = drawer.colour();
    drawer.setColour(interfaceColour(BR_ADM_COLOUR_SHADOW, drawer.background()));
    drawer.drawRect(drawer.bounds());
    drawer.setColour(saved);
}

} // namespace brhost::adm
