/*
 * Implements the basic suite over one static state set by installBasicSuite: suites are looked up
 * in the registry and blocks are forwarded to the accounting. Acquisitions are counted per name
 * and version, so each release must match an earlier successful acquire.
 */
#include "hostapp/suites/basic_suite.h"

#include <map>
#include <string>

namespace brhost {
namespace {

struct BasicSuiteState {
    const SuiteRegistry* registry = nullptr;
    BlockAccounting* blocks = nullptr;
    // Acquisitions not yet released, so a release without one is refused.
    std::map<std::pair<std::string, int32_t>, int> held;
};

BasicSuiteState& state() {
    static BasicSuiteState s;
    return s;
}

BrErr acquireSuite(const char* name, int32_t version, const void** suite) {
    if (!suite) return BR_ERR_BAD_PARAMETER;
    *suite = nullptr;
    if (!name || !state().registry) return BR_ERR_BAD_PARAMETER;
    const void* table = state().registry->find(name, version);
    if (!table) return BR_ERR_SUITE_NOT_FOUND;
    // Counted only after the lookup succeeds, so a failed acquire needs no release.
    ++state().held[{name, version}];
    *suite = table;
    return BR_NO_ERR;
}

BrErr releaseSuite(const char* name, int32_t version) {
    if (!name) return BR_ERR_BAD_PARAMETER;
    auto it = state().held.find({name, version});
    if (it == state().held.end()) return BR_ERR_SUITE_NOT_FOUND;
    // Two acquires give a count of 2; two releases erase the entry, and a third release answers
    // BR_ERR_SUITE_NOT_FOUND.
    if (--it->second == 0) state().held.erase(it);
    return BR_NO_ERR;
}

BrErr allocateBlock(size_t size, void** block) {
    // Before installBasicSuite, every allocation answers no memory.
    if (!state().blocks) return BR_ERR_NO_MEMORY;
    return state().blocks->allocate(size, block);
}

BrErr freeBlock(void* block) {
    if (!state().blocks) return BR_ERR_BAD_PARAMETER;
    return state().blocks->free(block);
}

constexpr BrBasicSuite kBasicSuite = {
    .acquireSuite = acquireSuite,
    .releaseSuite = releaseSuite,
    .allocateBlock = allocateBlock,
    .freeBlock = freeBlock,
};

} // namespace

const BrBasicSuite* installBasicSuite(const SuiteRegistry& registry, BlockAccounting& blocks) {
    // Installing again also drops the counts of suites still held.
    state() = BasicSuiteState{&registry, &blocks, {}};
    return &kBasicSuite;
}

} // namespace brhost
