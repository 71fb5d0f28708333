#include "hostapp/store/descriptor_registry.h"
#include "test_entries.h"

#include <gtest/gtest.h>

namespace brhost {
namespace {

namespace fs = std::filesystem;

class DescriptorRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/brindel-registry-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root_ = name;
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path file() const { return root_ / "brindel" / "descriptors.brds"; }

    fs::path root_;
};

TEST_F(DescriptorRegistryTest, PersistentEntriesOutliveTheRegistrySessionOnesDoNot) {
    const Descriptor settings = testing::descriptorWith(0x51623036, std::vector<uint8_t>(212, 7));
    {
        DescriptorStore store(file());
        DescriptorRegistry registry(&store);
        ASSERT_TRUE(registry.add("kept", settings, true).ok);
        ASSERT_TRUE(registry.add("session", settings, false).ok);
        EXPECT_EQ(registry.get("session"), settings);
    }
    DescriptorStore store(file());
    DescriptorRegistry registry(&store);
    EXPECT_EQ(registry.get("kept"), settings);
    EXPECT_FALSE(registry.get("session"));

    // Registered again for the session only, the key stops persisting.
    ASSERT_TRUE(registry.add("kept", settings, false).ok);
    DescriptorStore later(file());
    EXPECT_EQ(later.load().count("kept"), 0u);
}

TEST_F(DescriptorRegistryTest, GetAnswersACopy) {
    DescriptorRegistry registry(nullptr);
    registry.add("k", testing::descriptorWith(1, {1}), true);
    auto copy = registry.get("k");
    ASSERT_TRUE(copy);
    copy->put(1, {2});
    EXPECT_EQ(*registry.get("k")->find(1), std::vector<uint8_t>{1});
    EXPECT_FALSE(registry.get("missing"));
}

} // namespace
} // namespace brhost
