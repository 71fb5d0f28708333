// ADM Item Suite: a thin translation onto ItemWidget and its kinds.
#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/adm_suites.h"
#include "hostapp/adm/drawer.h"
#include "hostapp/adm/events.h"
#include "hostapp/adm/handles.h"
#include "hostapp/adm/item_widget.h"
#include "hostapp/adm/number_text.h"

namespace brhost::adm {
namespace {

// Every setter goes through this, so a null or unknown item ref turns the call into a no-op.
template <typename F> void with(BrADMItemRef ref, F&& f) {
    if (ItemWidget* item = toItem(ref)) f(*item);
}

void setUserData(BrADMItemRef r, void* data) {
    with(r, [&](ItemWidget& i) { i.userData = data; });
}
void* getUserData(BrADMItemRef r) {
    ItemWidget* i = toItem(r);
    return i ? i->userData : nullptr;
}
void setTrackProc(BrADMItemRef r, BrADMItemTrackProc p) {
    with(r, [&](ItemWidget& i) { i.trackProc = p; });
}
void setNotifyProc(BrADMItemRef r, BrADMItemNotifyProc p) {
    with(r, [&](ItemWidget& i) { i.notifyProc = p; });
}
void setDestroyProc(BrADMItemRef r, BrADMItemDestroyProc p) {
    with(r, [&](ItemWidget& i) { i.destroyProc = p; });
}
void setDrawProc(BrADMItemRef r, BrADMItemDrawProc p) {
    // Unlike the track, notify and destroy procedures, which are stored as plain fields, the draw
    // procedure is handed to setDrawProc.
    with(r, [&](ItemWidget& i) { i.setDrawProc(p); });
}
BrBool defaultTrack(BrADMItemRef r, BrADMTrackerRef t) {
    ItemWidget* i = toItem(r);
    Tracker* tracker = toTracker(t);
    // Answers false, without any default tracking, when either ref fails to resolve.
    return i && tracker && i->defaultTrack(*tracker);
}
void defaultDraw(BrADMItemRef r, BrADMDrawerRef d) {
    ItemWidget* i = toItem(r);
    Drawer* drawer = toDrawer(d);
    if (i && drawer) i->defaultDraw(*drawer);
}
void defaultNotify(BrADMItemRef r, BrADMNotifierRef n) {
    ItemWidget* i = toItem(r);
    Notifier* notifier = toNotifier(n);
    if (i && notifier) i->defaultNotify(*notifier);
}
int32_t getId(BrADMItemRef r) {
    ItemWidget* i = toItem(r);
    return i ? i->id() : 0;
}
BrADMDialogRef getDialog(BrADMItemRef r) {
    ItemWidget* i = toItem(r);
    return i ? dialogRef(i->dialog()) : nullptr;
}
BrWindowRef getWindow(BrADMItemRef r) {
    ItemWidget* i = toItem(r);
    // The window ref given to plugins is the item pointer itself; getWindowContext turns it back
    // with fromHandle<ItemWidget>.
    return i ? reinterpret_cast<BrWindowRef>(i) : nullptr;
}
BrBool isVisible(BrADMItemRef r) {
    ItemWidget* i = toItem(r);
    // Reads the item's own hidden flag, so an item not hidden itself but inside a hidden dialog
    // still counts as visible.
    return i && !i->isHidden();
}
void show(BrADMItemRef r, BrBool visible) {
    with(r, [&](ItemWidget& i) { i.setVisible(visible != 0); });
}
BrBool isEnabled(BrADMItemRef r) {
    ItemWidget* i = toItem(r);
    return i && i->isEnabled();
}
void enable(BrADMItemRef r, BrBool enabled) {
    with(r, [&](ItemWidget& i) { i.setEnabled(enabled != 0); });
}
void getBoundsRect(BrADMItemRef r, BrRect* rect) {
    with(r, [&](ItemWidget& i) {
        // Bounds are in the parent's coordinates (QWidget::geometry); the local rect below has the
        // same size placed at the origin.
        if (rect) *rect = toBrRect(i.geometry());
    });
}
void setBoundsRect(BrADMItemRef r, const BrRect* rect) {
    with(r, [&](ItemWidget& i) {
        if (!rect) return;
        const QRect bounds = toQRect(*rect);
        // A negative width or height drops the request; a zero size is accepted.
        if (bounds.width() >= 0 && bounds.height() >= 0) i.setGeometry(bounds);
    });
}
void getLocalRect(BrADMItemRef r, BrRect* rect) {
    with(r, [&](ItemWidget& i) {
        if (rect) *rect = toBrRect(QRect(QPoint(0, 0), i.size()));
    });
}
void invalidate(BrADMItemRef r) {
    with(r, [](ItemWidget& i) { i.invalidateItem(); });
}
void update(BrADMItemRef r) {
    with(r, [](ItemWidget& i) { i.updateItemNow(); });
}
void setMaxTextLength(BrADMItemRef r, int32_t length) {
    with(r, [&](ItemWidget& i) { i.setMaxTextLength(length); });
}
void setUnits(BrADMItemRef r, int32_t units) {
    with(r, [&](ItemWidget& i) { i.setUnits(units); });
}
void setText(BrADMItemRef r, const char* text) {
    with(r, [&](ItemWidget& i) { i.setItemText(QString::fromUtf8(text ? text : "")); });
}
void getText(BrADMItemRef r, char* text, int32_t maxLength) {
    ItemWidget* i = toItem(r);
    // With a null or unknown ref, copyOut still receives an empty string for the caller's buffer.
    copyOut(i ? i->itemText().toStdString() : std::string(), text, maxLength);
}
void setBooleanValue(BrADMItemRef r, BrBool value) {
    with(r, [&](ItemWidget& i) { i.setBooleanValue(value != 0); });
}
BrBool getBooleanValue(BrADMItemRef r) {
    ItemWidget* i = toItem(r);
    return i && i->booleanValue();
}
void setIntValue(BrADMItemRef r, int32_t value) {
    with(r, [&](ItemWidget& i) { i.setIntValue(value); });
}
int32_t getIntValue(BrADMItemRef r) {
    ItemWidget* i = toItem(r);
    return i ? i->intValue() : 0;
}
void setFloatValue(BrADMItemRef r, float value) {
    // The float widens to double for the item, and the getter narrows back to float, so a float
    // that is set comes back unchanged.
    with(r, [&](ItemWidget& i) { i.setFloatValue(value); });
}
float getFloatValue(BrADMItemRef r) {
    ItemWidget* i = toItem(r);
    return i ? float(i->floatValue()) : 0.0f;
}
void setMinIntValue(BrADMItemRef r, int32_t v) {
    // Int and float limits share the same double-valued setters; isFloat tells the item which kind
    // was set.
    with(r, [&](ItemWidget& i) { i.setMinValue(v, false); });
}
void setMaxIntValue(BrADMItemRef r, int32_t v) {
    with(r, [&](ItemWidget& i) { i.setMaxValue(v, false); });
}
void setMinFloatValue(BrADMItemRef r, float v) {
    with(r, [&](ItemWidget& i) { i.setMinValue(v, true); });
}
void setMaxFloatValue(BrADMItemRef r, float v) {
    with(r, [&](ItemWidget& i) { i.setMaxValue(v, true); });
}
void setSmallIncrement(BrADMItemRef r, int32_t v) {
    // Each step is set alone by passing 0 for the other one.
    with(r, [&](ItemWidget& i) { i.setIncrements(v, 0); });
}
void setLargeIncrement(BrADMItemRef r, int32_t v) {
    with(r, [&](ItemWidget& i) { i.setIncrements(0, v); });
}
void setFloatToTextProc(BrADMItemRef r, BrADMItemFloatToTextProc p) {
    with(r, [&](ItemWidget& i) { i.floatToTextProc = p; });
}
void setTextToFloatProc(BrADMItemRef r, BrADMItemTextToFloatProc p) {
    with(r, [&](ItemWidget& i) { i.textToFloatProc = p; });
}
void setFont(BrADMItemRef r, int32_t font) {
    with(r, [&](ItemWidget& i) { i.setItemFont(font); });
}
int32_t getFont(BrADMItemRef r) {
    ItemWidget* i = toItem(r);
    // Without an item the default font code comes back, not 0.
    return i ? i->itemFont() : BR_ADM_FONT_DEFAULT;
}
void setPopupSliderLive(BrADMItemRef r, BrBool live) {
    with(r, [&](ItemWidget& i) { i.setPopupSliderLive(live != 0); });
}
BrADMListRef getList(BrADMItemRef r) {
    ItemWidget* i = toItem(r);
    ListModel* list = i ? i->list() : nullptr;
    // An item with no list, or an unknown ref, gives a null list ref.
    return list ? listRef(list) : nullptr;
}

// clang-format off
const BrADMItemSuite kSuite = {
    .setUserData = setUserData,
    .getUserData = getUserData,
    .setTrackProc = setTrackProc,
    .setNotifyProc = setNotifyProc,
    .setDestroyProc = setDestroyProc,
    .setDrawProc = setDrawProc,
    .defaultTrack = defaultTrack,
    .defaultDraw = defaultDraw,
    .defaultNotify = defaultNotify,
    .getId = getId,
    .getDialog = getDialog,
    .getWindow = getWindow,
    .isVisible = isVisible,
    .show = show,
    .isEnabled = isEnabled,
    .enable = enable,
    .getBoundsRect = getBoundsRect,
    .setBoundsRect = setBoundsRect,
    .getLocalRect = getLocalRect,
    .invalidate = invalidate,
    .update = update,
    .setMaxTextLength = setMaxTextLength,
    .setUnits = setUnits,
    .setText = setText,
    .getText = getText,
    .setBooleanValue = setBooleanValue,
    .getBooleanValue = getBooleanValue,
    .setIntValue = setIntValue,
    .getIntValue = getIntValue,
    .setFloatValue = setFloatValue,
    .getFloatValue = getFloatValue,
    .setMinIntValue = setMinIntValue,
    .setMaxIntValue = setMaxIntValue,
    .setMinFloatValue = setMinFloatValue,
    .setMaxFloatValue = setMaxFloatValue,
    .setSmallIncrement = setSmallIncrement,
    .setLargeIncrement = setLargeIncrement,
    .setFloatToTextProc = setFloatToTextProc,
    .setTextToFloatProc = setTextToFloatProc,
    .setFont = setFont,
    .getFont = getFont,
    .setPopupSliderLive = setPopupSliderLive,
    .getList = getList,
};
// clang-format on

} // namespace

// One static table shared by every caller.
const BrADMItemSuite* itemSuite() { return &kSuite; }

} // namespace brhost::adm
