// A dialog built from one of the plug-in's dialog templates: a top-level
// window whose children are the items, placed in dialog units.
#pragma once

#include "brindel/adm_types.h"
#include "brindel/resources.h"

#include <QRegion>
#include <QWidget>

#include <vector>

namespace brhost::adm {

class ItemWidget;

class AdmDialog : public QWidget {
public:
    AdmDialog(BrPluginRef plugin, const BrDialogTemplate& tmpl, const QString& name);
    ~AdmDialog() override;

    BrPluginRef plugin() const { return plugin_; }
    const QString& name() const { return name_; }
    int32_t resourceId = 0;
    void* userData = nullptr;
    BrADMDialogTrackProc trackProc = nullptr;
    int32_t mask = 0;

    // The first item of that id, or null.
    ItemWidget* item(int32_t id) const;
    const std::vector<ItemWidget*>& items() const { return items_; }
    QColor background() const;

    // Marks a rectangle (dialog coordinates) and redraws what is marked.
    void invalidateRect(const QRect& rect);
    void updateNow();

    // Return and Escape: press the default button, or Cancel (item 2).
    void pressDefault();
    void pressCancel();
    // Commits the edit field that has the keyboard focus, as losing focus does.
    void commitFocusedEdit();
    // Wants key strokes at the dialog's tracker.
    bool wantsKeyStrokes() const;

    // Hiding takes the focus away without committing what was typed.
    void setVisible(bool visible) override;
    bool isHiding() const { return hiding_; }

    // Runs every item's destroy procedure (template order), then deletes them.
    void destroyItems();
    // The suite's destroy: ends its runs, runs the destroy procedures and
    // refuses the handles at once; the widgets go now, or once the event
    // being handled on them is over.
    void retire();
    // Destroyed by the plug-in: its items call no procedure any more.
    bool isRetired() const { return retired_; }
    // Counts procedures of this dialog in progress.
    int busy = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    BrPluginRef plugin_;
    QString name_;
    std::vector<ItemWidget*> items_;
    QRegion dirty_;
    bool retired_ = false;
    bool hiding_ = false;
};

class DialogBusy {
public:
    explicit DialogBusy(AdmDialog* dialog) : dialog_(dialog) { ++dialog_->busy; }
    ~DialogBusy() { --dialog_->busy; }
    DialogBusy(const DialogBusy&) = delete;
    DialogBusy& operator=(const DialogBusy&) = delete;

private:
    AdmDialog* dialog_;
};

// The item factory: one widget class per item kind.
ItemWidget* createItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl);

} // namespace brhost::adm
