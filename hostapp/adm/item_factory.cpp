/*
 * Builds the item widget for one dialog template entry. The class is chosen by the template's
 * kind, and the template's hidden and disabled flags are applied afterwards. The new widget comes
 * back already parented to the dialog.
 */
#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/button_items.h"
#include "hostapp/adm/edit_field_item.h"
#include "hostapp/adm/painted_items.h"
#include "hostapp/adm/popup_list_item.h"
#include "hostapp/adm/popup_slider_item.h"
#include "hostapp/adm/scroll_bar_item.h"

namespace brhost::adm {

ItemWidget* createItem(AdmDialog* dialog, const BrDialogItemTemplate& tmpl) {
    ItemWidget* item = nullptr;
    switch (tmpl.kind) {
    case BR_ITEM_PUSH_BUTTON:
    // Default buttons share the push-button class; the kind the item keeps from the template tells
    // them apart.
    case BR_ITEM_DEFAULT_BUTTON: item = new PushButtonItem(dialog, tmpl); break;
    case BR_ITEM_CHECK_BOX: item = new CheckBoxItem(dialog, tmpl); break;
    case BR_ITEM_RADIO_BUTTON: item = new RadioButtonItem(dialog, tmpl); break;
    case BR_ITEM_TEXT_EDIT: item = new TextEditItem(dialog, tmpl); break;
    case BR_ITEM_NUMBER_EDIT: item = new NumberEditItem(dialog, tmpl); break;
    case BR_ITEM_STATIC_TEXT: item = new StaticTextItem(dialog, tmpl); break;
    case BR_ITEM_PICTURE: item = new PictureItem(dialog, tmpl); break;
    case BR_ITEM_SCROLL_BAR: item = new ScrollBarItem(dialog, tmpl); break;
    case BR_ITEM_POPUP_SLIDER: item = new PopupSliderItem(dialog, tmpl); break;
    case BR_ITEM_POPUP_LIST: item = new PopupListItem(dialog, tmpl); break;
    case BR_ITEM_FRAME: item = new FrameItem(dialog, tmpl); break;
    default: item = new UserItem(dialog, tmpl); break; // unknown kinds: plain user items
    }
    // The flags are applied after construction, so each class's constructor works on a visible,
    // enabled widget whatever the template says.
    if (tmpl.flags & BR_ITEM_FLAG_HIDDEN) item->hide();
    if (tmpl.flags & BR_ITEM_FLAG_DISABLED) item->setEnabled(false);
    return item;
}

} // namespace brhost::adm
