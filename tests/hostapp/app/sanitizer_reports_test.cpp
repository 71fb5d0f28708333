// In the sanitize build a fault inside brindel-host (here committed by the
// test picker it loads) must fail the test that ran the host, even where the
// exit code alone would pass: the report reaches the test through the
// child's error output.
#include "child_reports.h"
#include "host_cli_fixture.h"

#include <gtest/gtest-spi.h>

#include <array>

namespace brtest {
namespace {

TEST_F(HostCliTest, ASanitizerReportOfTheHostFailsTheTest) {
    if (!kBuiltWithSanitizers) GTEST_SKIP() << "only the sanitize build reports faults";
    struct Case {
        const char* fault;
        const char* report;
    };
    const std::array<Case, 3> cases = {{
        {"heap-leak", "ERROR: LeakSanitizer: detected memory leaks"},
        {"heap-overflow", "ERROR: AddressSanitizer: heap-buffer-overflow"},
        {"overflowing-sum", "runtime error: signed integer overflow"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        ::testing::TestPartResultArray failures;
        {
            const ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            pick({}, {{"BRINDEL_TEST_PICKER", c.fault}});
        }
        ASSERT_EQ(failures.size(), 1);
        const std::string message = failures.GetTestPartResult(0).message();
        EXPECT_TRUE(contains(message, c.report)) << message;
    }
}

TEST(ChildReports, FindsTheFirstReportLineAndNothingInCleanOutput) {
    EXPECT_EQ(FirstSanitizerReport("brindel-host: no such file\n"), "");
    EXPECT_EQ(FirstSanitizerReport(""), "");
    EXPECT_EQ(FirstSanitizerReport("ok\n==7==ERROR: LeakSanitizer: detected memory leaks\n\nx\n"),
              "==7==ERROR: LeakSanitizer: detected memory leaks");
    EXPECT_EQ(FirstSanitizerReport("a.cpp:3:9: runtime error: load of null pointer"),
              "a.cpp:3:9: runtime error: load of null pointer");
}

} // namespace
} // namespace brtest
