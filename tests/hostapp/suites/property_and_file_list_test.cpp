/*
 * Checks that the property suite answers only the host version property, packed from the
 * configured version. Also checks that the file-list suite passes only http, https and mailto
 * addresses to the opener it was registered with. Each test builds its own SuiteRegistry and finds
 * the suite by name and version.
 */
#include "hostapp/suites/file_list_suite.h"
#include "hostapp/suites/host_config.h"
#include "hostapp/suites/property_suite.h"

#include "brindel/host_suites.h"
#include "brindel/plugin_main.h"

#include <gtest/gtest.h>

#include <array>

namespace brhost {
namespace {

TEST(PropertySuite, AnswersTheConfiguredVersionOnly) {
    SuiteRegistry registry;
    registerPropertySuite(registry, packVersion(9, 0, 2));
    auto* suite = static_cast<const BrPropertySuite*>(
        registry.find(BR_PROPERTY_SUITE, BR_PROPERTY_SUITE_VERSION));
    ASSERT_NE(suite, nullptr);
    intptr_t value = 0;
    ASSERT_EQ(suite->getProperty(BR_HOST_SIGNATURE, BR_PROPERTY_VERSION, 0, &value), BR_NO_ERR);
    // packVersion(9, 0, 2) reads back as 9*65536 + 2 = 589826: the first part lands above the low
    // 16 bits and the last part in them, with the middle part 0 here.
    EXPECT_EQ(value, 9 * 65536 + 2);
    // Another property key, another signature or a nonzero index each fail. A null output answers
    // BR_ERR_BAD_PARAMETER.
    EXPECT_NE(suite->getProperty(BR_HOST_SIGNATURE, BR_FOURCC('n', 'a', 'm', 'e'), 0, &value),
              BR_NO_ERR);
    EXPECT_NE(suite->getProperty(BR_FOURCC('X', 'X', 'X', 'X'), BR_PROPERTY_VERSION, 0, &value),
              BR_NO_ERR);
    EXPECT_NE(suite->getProperty(BR_HOST_SIGNATURE, BR_PROPERTY_VERSION, 1, &value), BR_NO_ERR);
    EXPECT_EQ(suite->getProperty(BR_HOST_SIGNATURE, BR_PROPERTY_VERSION, 0, nullptr),
              BR_ERR_BAD_PARAMETER);
}

TEST(FileListSuite, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    SuiteRegistry registry;
    // The opener records the URL instead of opening it, so the test sees exactly which addresses
    // got through.
    registerFileListSuite(registry, [&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* suite = static_cast<const BrFileListSuite*>(
        registry.find(BR_FILE_LIST_SUITE, BR_FILE_LIST_SUITE_VERSION));
    ASSERT_NE(suite, nullptr);
    struct Case {
        const char* url;
        bool opens;
    };
    // File URLs, bare paths, script URLs and the empty string must be refused before the opener is
    // ever called.
    const std::array<Case, 7> cases = {{
        {"https://example.org/brindel", true},
        {"http://example.org", true},
        {"mailto:someone@example.org", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"", false},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        EXPECT_EQ(suite->browseUrl(c.url) == BR_NO_ERR, c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    }
    EXPECT_EQ(suite->browseUrl(nullptr), BR_ERR_BAD_PARAMETER);
}

} // namespace
} // namespace brhost
