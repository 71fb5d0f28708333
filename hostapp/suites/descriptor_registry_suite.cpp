/*
 * Exposes the host DescriptorRegistry to the plug-in through a two-function table.
 * registerDescriptorRegistrySuite must run first to set the registry pointer; until then both
 * functions answer BR_ERR_BAD_PARAMETER. Descriptors cross by copy: registering copies from a live
 * action-descriptor reference, and get hands out a new reference the plug-in frees through the
 * action descriptor suite.
 */
#include "hostapp/suites/descriptor_registry_suite.h"

#include "hostapp/suites/action_descriptor_suite.h"

#include <cstdio>
#include <cstring>

namespace brhost {
namespace {

DescriptorRegistry* registry = nullptr;

bool validKey(const char* key) {
    // strlen counts bytes, matching the 1 to 4096 byte limit the registry and file format keep.
    return key && *key && std::strlen(key) <= kMaxDescriptorKeyLength;
}

BrErr registerDescriptor(const char* key, BrDescriptorRef ref, uint8_t persistent) {
    const Descriptor* descriptor = descriptorFromRef(ref);
    if (!registry || !validKey(key) || !descriptor) return BR_ERR_BAD_PARAMETER;
    // Any non-zero byte means persistent.
    StoreStatus status = registry->add(key, *descriptor, persistent != 0);
    if (status.ok) return BR_NO_ERR;
    // The plug-in treats a failed save as not worth a message; the user
    // should still learn that the settings were not kept.
    std::fprintf(stderr, "brindel-host: warning: settings not saved: %s\n", status.message.c_str());
    // The key already passed validKey, so add stored the entry in memory; only writing it to the
    // store failed.
    return BR_ERR_CANT;
}

BrErr get(const char* key, BrDescriptorRef* out) {
    if (!out) return BR_ERR_BAD_PARAMETER;
    *out = nullptr;
    if (!registry || !validKey(key)) return BR_ERR_BAD_PARAMETER;
    auto descriptor = registry->get(key);
    if (!descriptor) return BR_ERR_NOT_FOUND;
    *out = newDescriptorRef(std::move(*descriptor));
    return BR_NO_ERR;
}

constexpr BrDescriptorRegistrySuite kDescriptorRegistrySuite = {
    .registerDescriptor = registerDescriptor,
    .get = get,
};

} // namespace

void registerDescriptorRegistrySuite(SuiteRegistry& suites, DescriptorRegistry& descriptors) {
    registry = &descriptors;
    suites.add(BR_DESCRIPTOR_REGISTRY_SUITE, BR_DESCRIPTOR_REGISTRY_SUITE_VERSION,
               &kDescriptorRegistrySuite);
}

} // namespace brhost
