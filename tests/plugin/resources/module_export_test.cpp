/*
 * Loads the built module with dlopen, finds its exported resource lookup by name and asks it for
 * the property list, whose byte 4 must hold the property count of nine.
 */
#include "brindel/resources.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

TEST(ModuleExport, TheLoadedModuleAnswersThePropertyListThroughItsLookup) {
    void* module = dlopen(BRINDEL_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto find = reinterpret_cast<BrFindResourceProc>(dlsym(module, BR_FIND_RESOURCE_NAME));
    ASSERT_NE(find, nullptr) << dlerror();
    uint32_t size = 0;
    const auto* bytes = static_cast<const uint8_t*>(find(BR_RESOURCE_PIPL, BR_PIPL_ID, &size));
    ASSERT_NE(bytes, nullptr);
    EXPECT_GE(size, 8u);
    EXPECT_EQ(bytes[4], 9); // property count
    dlclose(module);
}

} // namespace
