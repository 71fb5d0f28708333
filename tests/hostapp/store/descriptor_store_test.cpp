#include "hostapp/store/descriptor_store.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

namespace brhost {
namespace {

namespace fs = std::filesystem;
using testing::descriptorWith;
using testing::fileBytes;
using testing::sampleEntries;
using testing::writeBytes;

class DescriptorStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/brindel-store-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder_ = fs::path(name) / "brindel";
        file_ = folder_ / "descriptors.brds";
    }
    void TearDown() override { fs::remove_all(folder_.parent_path()); }

    // A store whose warnings are collected instead of printed.
    DescriptorStore store() {
        DescriptorStore s(file_);
        s.setWarningSink([this](const std::string& w) { warnings_.push_back(w); });
        return s;
    }

    // Every file in the folder other than the settings and their lock file.
    std::vector<fs::path> strayFiles() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(folder_)) {
            auto name = e.path().filename().string();
            if (name != "descriptors.brds" && name != "descriptors.brds.lock")
                found.push_back(e.path());
        }
        return found;
    }

    fs::path folder_;
    fs::path file_;
    std::vector<std::string> warnings_;
};

TEST_F(DescriptorStoreTest, MissingFileReadsAsEmptyWithoutWarning) {
    EXPECT_TRUE(store().load().empty());
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(DescriptorStoreTest, SavedEntriesReadBackInAnotherStore) {
    ASSERT_TRUE(store().save(sampleEntries()).ok);
    EXPECT_EQ(store().load(), sampleEntries());
    EXPECT_TRUE(strayFiles().empty());
}

// Two host processes one after the other, each changing its own key, keep
// both: an update reads the file again before writing.
TEST_F(DescriptorStoreTest, UpdatesKeepEntriesWrittenByAnotherStore) {
    DescriptorStore first = store();
    DescriptorStore second = store();
    first.load();
    second.load();
    ASSERT_TRUE(first.update("a", &sampleEntries().begin()->second).ok);
    ASSERT_TRUE(second.update("b", &sampleEntries().begin()->second).ok);
    auto entries = store().load();
    EXPECT_EQ(entries.count("a"), 1u);
    EXPECT_EQ(entries.count("b"), 1u);
    ASSERT_TRUE(first.update("a", nullptr).ok);
    EXPECT_EQ(store().load().count("a"), 0u);
}

TEST_F(DescriptorStoreTest, FailedSaveAtAnyStepLeavesTheOldFileAndNoTemporary) {
    ASSERT_TRUE(store().save(sampleEntries()).ok);
    const auto before = fileBytes(file_);
    const std::array steps = {SaveStep::CreateTemp, SaveStep::Write, SaveStep::SyncFile,
                              SaveStep::Rename};
    for (SaveStep failing : steps) {
        SCOPED_TRACE(int(failing));
        DescriptorStore s = store();
        s.setFaultHook([failing](SaveStep step) {
            return step == failing ? StepFault::Fail : StepFault::None;
        });
        StoreStatus status = s.update("new", &sampleEntries().begin()->second);
        EXPECT_FALSE(status.ok);
        EXPECT_FALSE(status.message.empty());
        EXPECT_EQ(fileBytes(file_), before);
        EXPECT_TRUE(strayFiles().empty());
    }
}

// After the rename the new settings are in place: a folder that cannot be
// synced is a warning, not a failed save.
TEST_F(DescriptorStoreTest, FolderSyncFailureAfterRenameIsAWarning) {
    DescriptorStore s = store();
    s.setFaultHook([](SaveStep step) {
        return step == SaveStep::SyncFolder ? StepFault::Fail : StepFault::None;
    });
    EXPECT_TRUE(s.save(sampleEntries()).ok);
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(store().load(), sampleEntries());
}

// A real write failure: the file size limit makes write() fail with EFBIG as
// a full disk fails it with ENOSPC.
TEST_F(DescriptorStoreTest, FullDiskLeavesTheOldFileAndNoTemporary) {
    ASSERT_TRUE(store().save(sampleEntries()).ok);
    const auto before = fileBytes(file_);
    DescriptorEntries bigger = sampleEntries();
    bigger["big"] = descriptorWith(1, std::vector<uint8_t>(100000, 1));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    StoreStatus status = store().save(bigger);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(status.ok);
    EXPECT_EQ(fileBytes(file_), before);
    EXPECT_TRUE(strayFiles().empty());
}

// A crash anywhere before the rename leaves the old settings readable; the
// stray temporary file is gone after the next save.
TEST_F(DescriptorStoreTest, CrashBeforeRenameKeepsTheOldSettings) {
    ASSERT_TRUE(store().save(sampleEntries()).ok);
    const auto before = fileBytes(file_);
    const std::array steps = {SaveStep::Write, SaveStep::SyncFile, SaveStep::Rename};
    for (SaveStep crashing : steps) {
        SCOPED_TRACE(int(crashing));
        DescriptorStore s = store();
        s.setFaultHook([crashing](SaveStep step) {
            return step == crashing ? StepFault::Crash : StepFault::None;
        });
        EXPECT_FALSE(s.update("new", &sampleEntries().begin()->second).ok);
        EXPECT_EQ(fileBytes(file_), before);
        EXPECT_EQ(strayFiles().size(), 1u);
        EXPECT_EQ(store().load(), sampleEntries());
        ASSERT_TRUE(store().save(sampleEntries()).ok);
        EXPECT_TRUE(strayFiles().empty());
    }
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(DescriptorStoreTest, UnreadableFileIsSetAsideWithAWarningAndKept) {
    ASSERT_TRUE(store().save(sampleEntries()).ok);
    auto torn = fileBytes(file_);
    torn.resize(torn.size() / 2);
    writeBytes(file_, torn);

    EXPECT_TRUE(store().load().empty());
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("could not be read"), std::string::npos) << warnings_[0];
    auto aside = strayFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(aside[0].filename().string().find(".unreadable-"), std::string::npos);
    EXPECT_EQ(fileBytes(aside[0]), torn);
    EXPECT_FALSE(fs::exists(file_));

    // Saving afterwards writes a fresh file and leaves the set-aside one be.
    ASSERT_TRUE(store().update("k", &sampleEntries().begin()->second).ok);
    EXPECT_EQ(fileBytes(aside[0]), torn);

    // A second damaged file gets a name of its own.
    writeBytes(file_, {1, 2, 3});
    store().load();
    EXPECT_EQ(strayFiles().size(), 2u);
}

// An update finds the damage too (the file broke while the host ran): it is
// set aside, not overwritten.
TEST_F(DescriptorStoreTest, UpdateSetsAsideAFileDamagedMeanwhile) {
    fs::create_directories(folder_);
    writeBytes(file_, {'B', 'R', 'D', 'S', 0});
    ASSERT_TRUE(store().update("k", &sampleEntries().begin()->second).ok);
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(strayFiles().size(), 1u);
    EXPECT_EQ(store().load().count("k"), 1u);
}

TEST(DescriptorStoreLocation, FollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string keep = saved ? saved : "";
    const char* savedHome = std::getenv("HOME");
    const std::string keepHome = savedHome ? savedHome : "";
    ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(DescriptorStore::defaultFile(),
              fs::path("/somewhere/config/brindel/descriptors.brds"));
    // A relative value is ignored, as the base-directory rules say.
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(DescriptorStore::defaultFile(),
              fs::path("/home/someone/.config/brindel/descriptors.brds"));
    ::setenv("HOME", keepHome.c_str(), 1);
    if (saved) {
        ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

} // namespace
} // namespace brhost
