/*
 * Checks QbSystemRegistry::ApplicationPath against registry values placed before each lookup. Only
 * the fixed version key under the machine root is read. The answer is null when the name is null,
 * unknown or overlong, when the version differs, when the value exceeds 4095 characters, or when
 * the platform suite is missing.
 */
#include "FakeHostTest.h"

#include "host/QbSystemRegistry.h"

#include <string>

namespace {

class SystemRegistry : public FakeHostTest {
protected:
    // Builds the lookup string from the root number, the key and the ApplicationPath value name,
    // joined by '|'.
    void Register(const std::string& key, const std::string& value) {
        H().registry[std::to_string(BR_REGISTRY_LOCAL_MACHINE) + "|" + key + "|ApplicationPath"] =
            value;
    }
};

TEST_F(SystemRegistry, ReadsTheFixedVersionKey) {
    Register("SOFTWARE\\Adobe\\Photoshop\\9.0\\", "C:\\Program Files\\Adobe\\Photoshop CS2\\");
    QbSystemRegistry registry(BR_REGISTRY_LOCAL_MACHINE);
    const char* path = registry.ApplicationPath("Photoshop");
    ASSERT_NE(path, nullptr);
    EXPECT_STREQ(path, "C:\\Program Files\\Adobe\\Photoshop CS2\\");
    EXPECT_EQ(registry.ApplicationPath(nullptr), nullptr);
    EXPECT_EQ(registry.ApplicationPath("Photoshop Elements"), nullptr);
}

TEST_F(SystemRegistry, AnotherVersionOnlyAnswersNone) {
    Register("SOFTWARE\\Adobe\\Photoshop\\10.0\\", "C:\\PS10\\");
    QbSystemRegistry registry(BR_REGISTRY_LOCAL_MACHINE);
    EXPECT_EQ(registry.ApplicationPath("Photoshop"), nullptr);
}

// A value of 4095 characters still fits with its terminator, while 4096 and longer answer null.
// The registry object is built before the values change, so each call reads the value afresh.
TEST_F(SystemRegistry, ValueLongerThanTheBufferAnswersNone) {
    const std::string key = "SOFTWARE\\Adobe\\Photoshop\\9.0\\";
    QbSystemRegistry registry(BR_REGISTRY_LOCAL_MACHINE);
    Register(key, std::string(4095, 'x'));
    ASSERT_NE(registry.ApplicationPath("Photoshop"), nullptr);
    EXPECT_EQ(std::string(registry.ApplicationPath("Photoshop")).size(), 4095u);
    for (std::size_t length : {4096u, 4097u, 10000u}) {
        SCOPED_TRACE(length);
        Register(key, std::string(length, 'x'));
        EXPECT_EQ(registry.ApplicationPath("Photoshop"), nullptr);
    }
}

TEST_F(SystemRegistry, OverlongNameAnswersNone) {
    QbSystemRegistry registry(BR_REGISTRY_LOCAL_MACHINE);
    EXPECT_EQ(registry.ApplicationPath(std::string(1000, 'n').c_str()), nullptr);
}

TEST_F(SystemRegistry, WithoutThePlatformSuiteAnswersNone) {
    Register("SOFTWARE\\Adobe\\Photoshop\\9.0\\", "C:\\PS\\");
    H().missingSuites.insert(BR_PLATFORM_SUITE);
    QbSystemRegistry registry(BR_REGISTRY_LOCAL_MACHINE);
    EXPECT_EQ(registry.ApplicationPath("Photoshop"), nullptr);
}

} // namespace
