/*
 * Answers one property, the host version, from a value stored at registration.
 */
#include "hostapp/suites/property_suite.h"

#include "brindel/host_suites.h"
#include "brindel/plugin_main.h"

namespace brhost {
namespace {

// Zero until registerPropertySuite runs.
uint32_t hostVersion = 0;

BrErr getProperty(uint32_t signature, uint32_t key, int32_t index, intptr_t* value) {
    if (!value) return BR_ERR_BAD_PARAMETER;
    // Any other signature, key or index is not found; version 9.0.0, for example, packs to 9 << 16
    // = 589824.
    if (signature != BR_HOST_SIGNATURE || key != BR_PROPERTY_VERSION || index != 0)
        return BR_ERR_NOT_FOUND;
    *value = intptr_t(hostVersion);
    return BR_NO_ERR;
}

constexpr BrPropertySuite kPropertySuite = {
    .getProperty = getProperty,
};

} // namespace

void registerPropertySuite(SuiteRegistry& registry, uint32_t packedVersion) {
    hostVersion = packedVersion;
    registry.add(BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION, &kPropertySuite);
}

} // namespace brhost
