// A module the host must refuse. Built three ways:
//   TEST_KIND      the kind in its property list ('8BCM' is a picker)
//   TEST_ENTRY     defined when PluginMain is exported
//   TEST_NO_LOOKUP defined when the resource lookup is not exported at all
#include "test_property_list.h"

#include "brindel/plugin_main.h"

#ifndef TEST_NO_LOOKUP
BR_EXPORT const void* BrindelFindResource(uint32_t type, int32_t id, uint32_t* size) {
    static const std::vector<uint8_t> list = brtest::PropertyListBuilder()
                                                 .word(BR_PIPL_KIND, TEST_KIND)
                                                 .pascal(BR_PIPL_NAME, "Refused")
                                                 .cString(BR_PIPL_ENTRY_X86, "PluginMain")
                                                 .bytes();
    if (type != BR_RESOURCE_PIPL || id != BR_PIPL_ID) return nullptr;
    if (size) *size = uint32_t(list.size());
    return list.data();
}
#endif

#ifdef TEST_ENTRY
BR_EXPORT void PluginMain(int16_t, void*, intptr_t*, int16_t* result) { *result = 0; }
#endif
