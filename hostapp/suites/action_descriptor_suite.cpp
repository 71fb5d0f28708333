/*
 * Implements the action descriptor suite over a process-wide map from plug-in reference to owned
 * Descriptor. newDescriptorRef derives each reference from its descriptor's address and records
 * it. descriptorFromRef accepts only references still in the map, so the data functions answer
 * BR_ERR_BAD_PARAMETER for freed or foreign ones. free erases the map entry, which destroys the
 * descriptor.
 */
#include "hostapp/suites/action_descriptor_suite.h"

#include <memory>
#include <unordered_map>

namespace brhost {
namespace {

std::unordered_map<BrDescriptorRef, std::unique_ptr<Descriptor>>& live() {
    // A function-local static is built on first use, so calls from other translation units during
    // start-up still find the map.
    static std::unordered_map<BrDescriptorRef, std::unique_ptr<Descriptor>> descriptors;
    return descriptors;
}

BrErr make(BrDescriptorRef* descriptor) {
    if (!descriptor) return BR_ERR_BAD_PARAMETER;
    *descriptor = newDescriptorRef({});
    return BR_NO_ERR;
}

BrErr free(BrDescriptorRef descriptor) {
    // erase returns the number removed, so an unknown or already freed reference answers an error
    // instead of freeing twice.
    return live().erase(descriptor) ? BR_NO_ERR : BR_ERR_BAD_PARAMETER;
}

BrErr putData(BrDescriptorRef ref, uint32_t key, int32_t length, const void* data) {
    Descriptor* descriptor = descriptorFromRef(ref);
    // A zero length with null data stores an empty value under the key.
    if (!descriptor || length < 0 || (length > 0 && !data)) return BR_ERR_BAD_PARAMETER;
    const auto* bytes = static_cast<const uint8_t*>(data);
    descriptor->put(key, Descriptor::Bytes(bytes, bytes + length));
    return BR_NO_ERR;
}

BrErr getDataLength(BrDescriptorRef ref, uint32_t key, int32_t* length) {
    Descriptor* descriptor = descriptorFromRef(ref);
    if (!descriptor || !length) return BR_ERR_BAD_PARAMETER;
    const Descriptor::Bytes* bytes = descriptor->find(key);
    if (!bytes) return BR_ERR_NOT_FOUND;
    *length = int32_t(bytes->size());
    return BR_NO_ERR;
}

// No buffer size is passed: data must hold the length getDataLength answered. An empty value
// succeeds without touching data, even when it is null.
BrErr getData(BrDescriptorRef ref, uint32_t key, void* data) {
    Descriptor* descriptor = descriptorFromRef(ref);
    if (!descriptor) return BR_ERR_BAD_PARAMETER;
    const Descriptor::Bytes* bytes = descriptor->find(key);
    if (!bytes) return BR_ERR_NOT_FOUND;
    if (bytes->empty()) return BR_NO_ERR;
    if (!data) return BR_ERR_BAD_PARAMETER;
    std::copy(bytes->begin(), bytes->end(), static_cast<uint8_t*>(data));
    return BR_NO_ERR;
}

constexpr BrActionDescriptorSuite kActionDescriptorSuite = {
    .make = make,
    .free = free,
    .putData = putData,
    .getDataLength = getDataLength,
    .getData = getData,
};

} // namespace

BrDescriptorRef newDescriptorRef(Descriptor descriptor) {
    auto owned = std::make_unique<Descriptor>(std::move(descriptor));
    // The heap address is unique while the descriptor lives, so two live descriptors never share a
    // reference.
    auto ref = reinterpret_cast<BrDescriptorRef>(owned.get());
    live().emplace(ref, std::move(owned));
    return ref;
}

Descriptor* descriptorFromRef(BrDescriptorRef ref) {
    auto it = live().find(ref);
    return it == live().end() ? nullptr : it->second.get();
}

size_t liveDescriptors() { return live().size(); }

void registerActionDescriptorSuite(SuiteRegistry& registry) {
    registry.add(BR_ACTION_DESCRIPTOR_SUITE, BR_ACTION_DESCRIPTOR_SUITE_VERSION,
                 &kActionDescriptorSuite);
}

} // namespace brhost
