/*
 * Activates an item through the focus suite taken from the host's current basic suite; a missing
 * item, basic suite, acquire routine or a failed acquire returns with the focus unchanged.
 */
#include "ui/Keyboard_Focus.h"

#include "brindel/adm_keyboard.h"
#include "host/HostMemory.h"

void GiveKeyboardFocus(BrADMItemRef item) {
    const BrBasicSuite* basic = host::CurrentBasicSuite();
    if (item == nullptr || basic == nullptr || basic->acquireSuite == nullptr) return;
    const void* suite = nullptr;
    // Acquired for the one call and released at once: nothing stays held.
    if (basic->acquireSuite(BR_ADM_FOCUS_SUITE, BR_ADM_FOCUS_SUITE_VERSION, &suite) != BR_NO_ERR)
        return;
    // A successful acquire that yields no suite skips activation but still releases.
    if (suite != nullptr) static_cast<const BrADMFocusSuite*>(suite)->activate(item);
    if (basic->releaseSuite != nullptr)
        basic->releaseSuite(BR_ADM_FOCUS_SUITE, BR_ADM_FOCUS_SUITE_VERSION);
}
