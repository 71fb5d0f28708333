// A small colour picker for the host's command-line tests. It does what the
// real plug-in does at the host boundary without any window: checks the
// host's module name and version, takes memory blocks, keeps a run counter
// in the persistent descriptor registry, and answers the complement of an RGB
// colour (other spaces come back unchanged).
//
// BRINDEL_TEST_PICKER selects misbehaviour: "leak" keeps a block, "fail"
// answers -50; "heap-leak", "heap-overflow" and "overflowing-sum" commit the
// faults a sanitize build must report (and the tests must then notice).
#include "test_property_list.h"

#include "brindel/sdk.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kSettingsKey = "brindel-test-picker";
constexpr uint32_t kCounterKey = BR_FOURCC('r', 'u', 'n', 's');

std::string mode() {
    const char* m = std::getenv("BRINDEL_TEST_PICKER");
    return m ? m : "";
}

template <typename Suite>
const Suite* acquire(const BrBasicSuite* basic, const char* name, int32_t version) {
    const void* suite = nullptr;
    return basic->acquireSuite(name, version, &suite) == BR_NO_ERR
               ? static_cast<const Suite*>(suite)
               : nullptr;
}

// The host checks the real plug-in makes before creating anything.
bool hostAccepted(const BrBasicSuite* basic, const BrPlatformSuite* platform) {
    auto* property = acquire<BrPropertySuite>(basic, BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION);
    intptr_t version = 0;
    if (!property ||
        property->getProperty(BR_HOST_SIGNATURE, BR_PROPERTY_VERSION, 0, &version) != 0)
        return false;
    basic->releaseSuite(BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION);
    char path[260];
    platform->getHostModuleFileName(path, sizeof path);
    const char* slash = std::strrchr(path, '\\');
    const std::string name = slash ? slash + 1 : path;
    const int32_t major = int32_t(version >> 16);
    if (name == "Photoshop.exe") return major >= 8;
    if (name == "PhotoshopElementsEditor.exe") return major >= 4;
    return false;
}

// Counts runs in the registry; answers the count after this run.
int32_t countRun(const BrBasicSuite* basic) {
    auto* registry = acquire<BrDescriptorRegistrySuite>(basic, BR_DESCRIPTOR_REGISTRY_SUITE,
                                                        BR_DESCRIPTOR_REGISTRY_SUITE_VERSION);
    auto* actions = acquire<BrActionDescriptorSuite>(basic, BR_ACTION_DESCRIPTOR_SUITE,
                                                     BR_ACTION_DESCRIPTOR_SUITE_VERSION);
    if (!registry || !actions) return -1;
    int32_t runs = 0;
    BrDescriptorRef stored = nullptr;
    if (registry->get(kSettingsKey, &stored) == BR_NO_ERR) {
        int32_t length = 0;
        if (actions->getDataLength(stored, kCounterKey, &length) == BR_NO_ERR && length == 4)
            actions->getData(stored, kCounterKey, &runs);
        actions->free(stored);
    }
    ++runs;
    BrDescriptorRef d = nullptr;
    actions->make(&d);
    actions->putData(d, kCounterKey, 4, &runs);
    registry->registerDescriptor(kSettingsKey, d, 1);
    actions->free(d);
    basic->releaseSuite(BR_DESCRIPTOR_REGISTRY_SUITE, BR_DESCRIPTOR_REGISTRY_SUITE_VERSION);
    basic->releaseSuite(BR_ACTION_DESCRIPTOR_SUITE, BR_ACTION_DESCRIPTOR_SUITE_VERSION);
    return runs;
}

// Three blocks, as an object graph would take; all or none.
bool takeBlocks(const BrBasicSuite* basic, bool leakOne) {
    void* blocks[3] = {};
    for (auto& block : blocks) {
        if (basic->allocateBlock(16, &block) != BR_NO_ERR) {
            for (void* b : blocks) basic->freeBlock(b);
            return false;
        }
    }
    for (int i = leakOne ? 1 : 0; i < 3; ++i) basic->freeBlock(blocks[i]);
    return true;
}

// The faults behind the sanitizer modes, out of sight of the optimiser.
void commitFault(const std::string& kind) {
    if (kind == "heap-leak") {
        void* volatile lost = std::malloc(48);
        (void)lost;
    } else if (kind == "heap-overflow") {
        char* volatile bytes = static_cast<char*>(std::malloc(8));
        bytes[8] = 1;
        std::free(bytes);
    } else if (kind == "overflowing-sum") {
        volatile int32_t big = INT32_MAX;
        big = big + 1;
    }
}

int16_t pick(BrPickerParams* params) {
    commitFault(mode());
    const BrBasicSuite* basic = params->basicSuite;
    auto* platform = acquire<BrPlatformSuite>(basic, BR_PLATFORM_SUITE, BR_PLATFORM_SUITE_VERSION);
    if (!platform || params->hostSignature != BR_HOST_SIGNATURE || !hostAccepted(basic, platform))
        return BR_RESULT_HOST_INSUFFICIENT;
    if (!takeBlocks(basic, mode() == "leak")) return BR_RESULT_OUT_OF_MEMORY;
    if (mode() == "fail") return BR_RESULT_BAD_PARAMETER;

    char folder[4096] = "";
    platform->readRegistryString(BR_REGISTRY_LOCAL_MACHINE, "SOFTWARE\\Adobe\\Photoshop\\9.0\\",
                                 "ApplicationPath", folder, sizeof folder);
    const std::string line =
        "runs=" + std::to_string(countRun(basic)) + " install=" + std::string(folder);
    platform->debugOutput(line.c_str());

    params->resultSpace = params->sourceSpace;
    if (params->sourceSpace == BR_SPACE_RGB) {
        for (int i = 0; i < 3; ++i) params->colour[i] = uint16_t(65535 - params->colour[i]);
    }
    return BR_RESULT_OK;
}

} // namespace

BR_EXPORT const void* BrindelFindResource(uint32_t type, int32_t id, uint32_t* size) {
    static const std::vector<uint8_t> list = brtest::PropertyListBuilder()
                                                 .word(BR_PIPL_KIND, BR_PIPL_KIND_PICKER)
                                                 .pascal(BR_PIPL_NAME, "Test Picker")
                                                 .cString(BR_PIPL_ENTRY_X86, "TestPickerMain")
                                                 .bytes();
    if (type != BR_RESOURCE_PIPL || id != BR_PIPL_ID) return nullptr;
    if (size) *size = uint32_t(list.size());
    return list.data();
}

// Named by the property list, not by convention: the host must read it there.
BR_EXPORT void TestPickerMain(int16_t selector, void* params, intptr_t* data, int16_t* result) {
    if (!params) {
        *result = BR_RESULT_BAD_PARAMETER;
        return;
    }
    if (selector == BR_SELECTOR_ABOUT) {
        auto* about = static_cast<BrAboutParams*>(params);
        *result = about->basicSuite && about->pluginRef ? BR_RESULT_OK : BR_RESULT_BAD_PARAMETER;
        return;
    }
    *result = selector == BR_SELECTOR_PICK ? pick(static_cast<BrPickerParams*>(params)) : 0;
}
