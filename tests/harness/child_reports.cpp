/*
 * Finds the first sanitizer report in a child's error output and turns it into a test failure. The
 * earliest match of four marker strings picks the line that heads the failure message.
 */
#include "child_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace brtest {

std::string FirstSanitizerReport(const std::string& err) {
    // What AddressSanitizer, LeakSanitizer and the undefined-behaviour
    // checker print at the start of a report.
    static constexpr std::array<std::string_view, 4> kMarkers = {
        "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "AddressSanitizer:DEADLYSIGNAL",
        ": runtime error: "};
    std::size_t first = std::string::npos;
    for (std::string_view marker : kMarkers) first = std::min(first, err.find(marker));
    if (first == std::string::npos) return {};
    // The whole line holding the marker is returned. If that is the last line and has no newline,
    // find gives npos and substr takes the rest of the text.
    const std::size_t start = err.rfind('\n', first);
    const std::size_t begin = start == std::string::npos ? 0 : start + 1;
    return err.substr(begin, err.find('\n', first) - begin);
}

void ExpectNoSanitizerReport(const std::string& program, const std::string& err) {
    const std::string report = FirstSanitizerReport(err);
    if (!report.empty())
        ADD_FAILURE() << program << " reported: " << report << "\n--- its error output ---\n"
                      << err;
}

} // namespace brtest
