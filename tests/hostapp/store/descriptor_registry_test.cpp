/*
 * Tests DescriptorRegistry over a DescriptorStore file. Adding with the flag true writes the entry
 * through to the file, and adding with false keeps it in memory only and drops the key from the
 * file. get answers an independent copy, and restoring a snapshot puts back both memory and file.
 * Each test gets a fresh folder from mkdtemp. The store's file lies in a "brindel" subfolder that
 * the test never creates, so the first save must create it.
 */
#include "hostapp/store/descriptor_registry.h"
#include "test_entries.h"

#include <gtest/gtest.h>

namespace brhost {
namespace {

namespace fs = std::filesystem;

class DescriptorRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in this writable array.
        char name[] = "/tmp/brindel-registry-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root_ = name;
    }
    // Removes the whole temporary tree, subfolder included.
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
    // With a null store the registry works in memory only.
    DescriptorRegistry registry(nullptr);
    registry.add("k", testing::descriptorWith(1, {1}), true);
    auto copy = registry.get("k");
    ASSERT_TRUE(copy);
    // Changing the copy must leave the registry's descriptor holding {1}.
    copy->put(1, {2});
    EXPECT_EQ(*registry.get("k")->find(1), std::vector<uint8_t>{1});
    EXPECT_FALSE(registry.get("missing"));
}

// A restored snapshot brings back changed, removed and added entries alike,
// in memory and in the file, and keeps session-only entries out of the file.
TEST_F(DescriptorRegistryTest, RestoredSnapshotUndoesEveryChangeInMemoryAndFile) {
    const Descriptor before = testing::descriptorWith(1, {1, 2, 3});
    const Descriptor after = testing::descriptorWith(1, {9});
    DescriptorStore store(file());
    DescriptorRegistry registry(&store);
    ASSERT_TRUE(registry.add("changed", before, true).ok);
    ASSERT_TRUE(registry.add("session", before, false).ok);
    const DescriptorRegistry::Snapshot snapshot = registry.snapshot();

    ASSERT_TRUE(registry.add("changed", after, true).ok);
    ASSERT_TRUE(registry.add("added", after, true).ok);
    // "session" turns persistent here, so the restore must make it session-only again. That is why
    // the file then holds "changed" alone.
    ASSERT_TRUE(registry.add("session", after, true).ok);
    ASSERT_TRUE(registry.restore(snapshot).ok);

    EXPECT_EQ(registry.get("changed"), before);
    EXPECT_EQ(registry.get("session"), before);
    EXPECT_FALSE(registry.get("added"));
    const DescriptorEntries stored = DescriptorStore(file()).load();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.at("changed"), before);
}

} // namespace
} // namespace brhost
