// The base of every dialog item: the widget the item's handle points at. It
// holds what every kind shares (id, procedures, user data, font, a generic
// value) and dispatches tracking, notification and drawing to the plug-in's
// procedures or to the kind's default behaviour. Kinds that wrap a native Qt
// control draw the plug-in's drawing on an overlay above it.
#pragma once

#include "brindel/adm_item.h"
#include "brindel/resources.h"

#include <QPointer>
#include <QWidget>

namespace brhost::adm {

class AdmDialog;
class Drawer;
class ListModel;
struct Tracker;
struct Notifier;

class ItemWidget : public QWidget {
public:
    ItemWidget(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);
    ~ItemWidget() override;

    int32_t id() const { return id_; }
    int32_t kind() const { return kind_; }
    AdmDialog* dialog() const { return dialog_; }

    // Procedures and user data (null procedures mean the default behaviour).
    void* userData = nullptr;
    BrADMItemTrackProc trackProc = nullptr;
    BrADMItemNotifyProc notifyProc = nullptr;
    BrADMItemDestroyProc destroyProc = nullptr;
    BrADMItemFloatToTextProc floatToTextProc = nullptr;
    BrADMItemTextToFloatProc textToFloatProc = nullptr;
    void setDrawProc(BrADMItemDrawProc proc);
    BrADMItemDrawProc drawProc() const { return drawProc_; }

    // Sends a notification to the notify procedure (or the default).
    void notify(const char* type);
    // Hands an event to the track procedure (or the default); answers its result.
    bool track(Tracker& tracker);
    // Runs the destroy procedure once.
    void runDestroyProc();

    virtual bool defaultTrack(Tracker& tracker);
    virtual void defaultDraw(Drawer& drawer);
    virtual void defaultNotify(Notifier& notifier);

    // State; kinds override what they show natively.
    virtual void setItemText(const QString& text);
    virtual QString itemText() const { return text_; }
    virtual void setBooleanValue(bool value) { setFloatValue(value ? 1 : 0); }
    virtual bool booleanValue() const { return floatValue() != 0; }
    virtual void setIntValue(int32_t value) { setFloatValue(value); }
    virtual int32_t intValue() const;
    virtual void setFloatValue(double value);
    virtual double floatValue() const { return value_; }
    virtual void setMinValue(double value, bool isFloat);
    virtual void setMaxValue(double value, bool isFloat);
    virtual void setIncrements(int32_t small, int32_t large) {}
    virtual void setUnits(int32_t units) { units_ = units; }
    virtual void setMaxTextLength(int32_t length) { maxTextLength_ = length; }
    virtual void setPopupSliderLive(bool live) {}
    virtual ListModel* list() { return nullptr; }
    void setItemFont(int32_t font);
    int32_t itemFont() const { return font_; }

    // Edit fields take typed keys and commit on Return and focus loss.
    virtual bool isEditField() const { return false; }
    virtual void commitEdit() {}
    // Controls the plug-in draws that take the keyboard focus hear key
    // strokes at their track procedure.
    virtual bool takesKeyStrokes() const { return false; }
    // Gives the item the keyboard focus; an edit field's text is selected
    // whole, so what is typed next replaces it.
    virtual void activate();
    // The native control of the kind, or null for kinds the host paints.
    virtual QWidget* nativeWidget() const { return nullptr; }

    // The painter of a paint in progress on this item (for device contexts).
    QPainter* activePainter() const { return activePainter_; }
    // Paints the plug-in's drawing (or the default) with this painter.
    void paintItem(QPainter& painter);
    // Asks for (or forces) a redraw of the item and its overlay.
    void invalidateItem();
    void updateItemNow();

    // Delivers a key event to the native control, bypassing the host's key routing.
    void deliverKey(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void resizeEvent(QResizeEvent* event) override;
    // Kinds whose mouse events go to the track procedure.
    void setMouseTracked(bool tracked);
    virtual void applyFont();
    virtual void valueChanged() { update(); }
    // Puts the native control in place and remembers it.
    void adoptNative(QWidget* native);

    double value_ = 0;
    double min_ = 0, max_ = 0;
    bool hasMin_ = false, hasMax_ = false;
    bool floatRange_ = false;
    QString text_;
    int32_t units_ = BR_ADM_UNITS_NONE;
    int32_t maxTextLength_ = 0;
    int32_t resourceId_ = 0;
    uint32_t flags_ = 0;

private:
    void trackMouse(QMouseEvent* event, int32_t action);

    AdmDialog* dialog_;
    int32_t id_;
    int32_t kind_;
    int32_t font_ = BR_ADM_FONT_DIALOG;
    BrADMItemDrawProc drawProc_ = nullptr;
    bool mouseTracked_ = false;
    bool pressed_ = false;
    bool destroyed_ = false;
    QWidget* native_ = nullptr;
    QWidget* overlay_ = nullptr;
    QPainter* activePainter_ = nullptr;
};

// The item and dialog a widget belongs to, walking up from any child.
ItemWidget* itemOf(QWidget* widget);
AdmDialog* dialogOf(QWidget* widget);

} // namespace brhost::adm
