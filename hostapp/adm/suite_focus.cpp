// ADM Focus Suite: the keyboard focus on an item.
#include "hostapp/adm/adm_suites.h"
#include "hostapp/adm/handles.h"
#include "hostapp/adm/item_widget.h"

namespace brhost::adm {
namespace {

void activate(BrADMItemRef r) {
    if (ItemWidget* item = toItem(r)) item->activate();
}

} // namespace

const BrADMFocusSuite* focusSuite() {
    static const BrADMFocusSuite suite{.activate = activate};
    return &suite;
}

} // namespace brhost::adm
