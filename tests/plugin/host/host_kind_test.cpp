/*
 * Checks how the host kind comes from a module path and which host versions are accepted. The kind
 * is read from the exact file name after the last backslash. A different case, a trailing
 * backslash, an extra suffix, a forward-slash path or an empty string all give no kind.
 */
#include "host/HostKind.h"
#include "host/PluginCreation.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(HostKind, ComesFromTheNameAfterTheLastBackslash) {
    struct Case {
        const char* path;
        std::optional<HostKind> kind;
    };
    const std::array<Case, 9> cases{{
        {"C:\\Program Files\\Adobe\\Photoshop CS2\\Photoshop.exe", HostKind::FullEditor},
        {"Photoshop.exe", HostKind::FullEditor},
        {"D:\\PSE\\PhotoshopElementsEditor.exe", HostKind::ElementsEditor},
        {"C:\\Adobe\\photoshop.exe", std::nullopt},
        {"C:\\Adobe\\PHOTOSHOP.EXE", std::nullopt},
        {"C:\\Adobe\\Photoshop.exe\\", std::nullopt},
        {"C:\\Adobe\\Photoshop.exe.bak", std::nullopt},
        {"/usr/bin/Photoshop.exe", std::nullopt},
        {"", std::nullopt},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(host::HostKindFromModulePath(c.path), c.kind);
    }
}

TEST(HostKind, MinimumVersions) {
    // The version packs the major number in the high 16 bits. The full editor needs at least 8.0,
    // so 7 with 0xFFFF below is refused; the elements editor needs at least 4.0.
    EXPECT_FALSE(host::IsSupportedHost(HostKind::FullEditor, 7 << 16 | 0xFFFF));
    EXPECT_TRUE(host::IsSupportedHost(HostKind::FullEditor, 8 << 16));
    EXPECT_FALSE(host::IsSupportedHost(HostKind::ElementsEditor, 3 << 16 | 0x0900));
    EXPECT_TRUE(host::IsSupportedHost(HostKind::ElementsEditor, 4 << 16));
    // The largest positive major is still accepted.
    EXPECT_TRUE(host::IsSupportedHost(HostKind::FullEditor, 0x7FFF << 16));
}

} // namespace
