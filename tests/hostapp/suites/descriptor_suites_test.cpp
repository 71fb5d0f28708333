/*
 * Exercises the action-descriptor and descriptor-registry suites the way a plug-in reaches them,
 * by name and version through a SuiteRegistry, over a DescriptorRegistry backed by a
 * DescriptorStore file in a scratch folder. Each test gets its own folder. connect() rebuilds the
 * store, the registry and both suite lookups, so a second call reads the same file afresh, as a
 * new host process would. TearDown requires every descriptor made to have been freed before the
 * folder is deleted. The tests cover a persistent round trip, refusal of bad keys and stale
 * references, and a save failure injected through the store's fault hook.
 */
#include "hostapp/suites/action_descriptor_suite.h"
#include "hostapp/suites/descriptor_registry_suite.h"

#include <gtest/gtest.h>

#include <array>

namespace brhost {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kSettingsKey = BR_FOURCC('Q', 'b', '0', '6');
constexpr const char* kRegistryKey = "4F72FCD0-E952-11D8-A01B-0030657D12DD";

class DescriptorSuitesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/brindel-suites-XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so name holds the created path; a null result
        // means there is no scratch folder, and the test stops here.
        ASSERT_NE(::mkdtemp(name), nullptr);
        root_ = name;
        connect();
    }
    void TearDown() override {
        // This check runs before the folder is removed. A nonzero count of live descriptors fails
        // the test with the leak message.
        EXPECT_EQ(liveDescriptors(), 0u) << "a descriptor leaked";
        fs::remove_all(root_);
    }
    // A fresh registry over the same file, as a new host process has.
    void connect() {
        // The store file sits under root_/brindel. The registry is handed the store by raw
        // pointer, and both are rebuilt on every call.
        store_ = std::make_unique<DescriptorStore>(root_ / "brindel" / "descriptors.brds");
        registry_ = std::make_unique<DescriptorRegistry>(store_.get());
        // Registering the suites is what lets the find calls below return non-null; the registry
        // suite is bound to the current *registry_.
        registerActionDescriptorSuite(suites_);
        registerDescriptorRegistrySuite(suites_, *registry_);
        actions_ = static_cast<const BrActionDescriptorSuite*>(
            suites_.find(BR_ACTION_DESCRIPTOR_SUITE, BR_ACTION_DESCRIPTOR_SUITE_VERSION));
        registrySuite_ = static_cast<const BrDescriptorRegistrySuite*>(
            suites_.find(BR_DESCRIPTOR_REGISTRY_SUITE, BR_DESCRIPTOR_REGISTRY_SUITE_VERSION));
        ASSERT_NE(actions_, nullptr);
        ASSERT_NE(registrySuite_, nullptr);
    }

    fs::path root_;
    SuiteRegistry suites_;
    std::unique_ptr<DescriptorStore> store_;
    std::unique_ptr<DescriptorRegistry> registry_;
    const BrActionDescriptorSuite* actions_ = nullptr;
    const BrDescriptorRegistrySuite* registrySuite_ = nullptr;
};

// The plug-in's settings round: put 212 bytes, register persistently, and
// read them back in a later "process".
TEST_F(DescriptorSuitesTest, SettingsBlockSurvivesANewRegistry) {
    // Each byte is i*7 cut to 8 bits; index 40 gives 280 mod 256 = 24. A swapped or shifted byte
    // therefore shows up in the compare.
    std::array<uint8_t, 212> block{};
    for (size_t i = 0; i < block.size(); ++i) block[i] = uint8_t(i * 7);

    BrDescriptorRef d = nullptr;
    ASSERT_EQ(actions_->make(&d), BR_NO_ERR);
    ASSERT_EQ(actions_->putData(d, kSettingsKey, int32_t(block.size()), block.data()), BR_NO_ERR);
    // The last argument 1 asks for a persistent registration, which writes the store. The
    // failed-save test uses 0 for a session-only one.
    ASSERT_EQ(registrySuite_->registerDescriptor(kRegistryKey, d, 1), BR_NO_ERR);
    // The reference is freed before reconnecting, so the leak count stays zero and the read below
    // can only come from what the store saved.
    ASSERT_EQ(actions_->free(d), BR_NO_ERR);

    connect();
    BrDescriptorRef got = nullptr;
    ASSERT_EQ(registrySuite_->get(kRegistryKey, &got), BR_NO_ERR);
    int32_t length = 0;
    // The length is asked for first so the caller can size its buffer; it must equal the 212 bytes
    // put.
    ASSERT_EQ(actions_->getDataLength(got, kSettingsKey, &length), BR_NO_ERR);
    ASSERT_EQ(length, 212);
    std::array<uint8_t, 212> read{};
    ASSERT_EQ(actions_->getData(got, kSettingsKey, read.data()), BR_NO_ERR);
    EXPECT_EQ(read, block);
    EXPECT_EQ(actions_->free(got), BR_NO_ERR);
}

TEST_F(DescriptorSuitesTest, MissingKeysAndBadReferencesAnswerErrors) {
    // got starts as a non-null junk pointer, so the next check shows that a failed get clears the
    // output.
    BrDescriptorRef got = reinterpret_cast<BrDescriptorRef>(this);
    EXPECT_NE(registrySuite_->get(kRegistryKey, &got), BR_NO_ERR);
    EXPECT_EQ(got, nullptr);
    EXPECT_NE(registrySuite_->get(nullptr, &got), BR_NO_ERR);
    // Null, empty and 5000-character keys must each be refused.
    EXPECT_NE(registrySuite_->get("", &got), BR_NO_ERR);
    EXPECT_NE(registrySuite_->get(std::string(5000, 'k').c_str(), &got), BR_NO_ERR);

    BrDescriptorRef d = nullptr;
    ASSERT_EQ(actions_->make(&d), BR_NO_ERR);
    int32_t length = -1;
    // A fresh descriptor holds nothing under the key, so both the length read and the data read
    // fail.
    EXPECT_NE(actions_->getDataLength(d, kSettingsKey, &length), BR_NO_ERR);
    EXPECT_NE(actions_->getData(d, kSettingsKey, &length), BR_NO_ERR);
    // A negative length, and a null source with a nonzero length, are both rejected.
    EXPECT_NE(actions_->putData(d, kSettingsKey, -1, &length), BR_NO_ERR);
    EXPECT_NE(actions_->putData(d, kSettingsKey, 4, nullptr), BR_NO_ERR);
    EXPECT_NE(registrySuite_->registerDescriptor(std::string(5000, 'k').c_str(), d, 1), BR_NO_ERR);
    ASSERT_EQ(actions_->free(d), BR_NO_ERR);

    // A freed or foreign reference is refused, not followed.
    EXPECT_NE(actions_->free(d), BR_NO_ERR);
    // A zero-length put with a null source is otherwise well formed, so the refusal comes from the
    // freed reference alone.
    EXPECT_NE(actions_->putData(d, kSettingsKey, 0, nullptr), BR_NO_ERR);
    EXPECT_NE(registrySuite_->registerDescriptor(kRegistryKey, d, 1), BR_NO_ERR);
    EXPECT_NE(actions_->getDataLength(reinterpret_cast<BrDescriptorRef>(this), 1, &length),
              BR_NO_ERR);
}

// The registry suite reports a save that failed instead of claiming success.
TEST_F(DescriptorSuitesTest, FailedSaveIsAnswered) {
    // The hook is consulted at each save step. Failing only Write makes a persistent registration
    // answer BR_ERR_CANT.
    store_->setFaultHook(
        [](SaveStep step) { return step == SaveStep::Write ? StepFault::Fail : StepFault::None; });
    BrDescriptorRef d = nullptr;
    ASSERT_EQ(actions_->make(&d), BR_NO_ERR);
    EXPECT_EQ(registrySuite_->registerDescriptor(kRegistryKey, d, 1), BR_ERR_CANT);
    // Flag 0 registers for the session only, and this is expected to succeed even with the write
    // step failing.
    EXPECT_EQ(registrySuite_->registerDescriptor("session only", d, 0), BR_NO_ERR);
    // The result is not checked here, but TearDown still requires the descriptor to be freed.
    actions_->free(d);
}

} // namespace
} // namespace brhost
