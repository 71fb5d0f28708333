// A child process (brindel-host, brindel) built with sanitizers writes its
// reports to its error output and may still exit with the code a test
// expects (a leak found at exit after a Cancel answers 1, as Cancel does).
// Whoever starts a child passes its error output here, so a report fails the
// running test whatever the exit code said.
#pragma once

#include <string>

namespace brtest {

// True in a build with AddressSanitizer (g++ and clang name it differently).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kBuiltWithSanitizers = true;
#elif defined(__has_feature)
inline constexpr bool kBuiltWithSanitizers = __has_feature(address_sanitizer);
#else
inline constexpr bool kBuiltWithSanitizers = false;
#endif

// The line that starts the first sanitizer report in err, or "".
std::string FirstSanitizerReport(const std::string& err);

// Adds a test failure, with the child's whole error output, when err holds
// a sanitizer report.
void ExpectNoSanitizerReport(const std::string& program, const std::string& err);

} // namespace brtest
