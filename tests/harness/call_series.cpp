/*
 * Splits brindel-host's output for a series of calls into one record per report line. Each record
 * holds that line's key=value figures and the text printed since the previous report line.
 */
#include "call_series.h"

#include <cstdlib>
#include <sstream>

namespace brtest {

long SeriesCall::operator[](const std::string& key) const {
    const auto it = figures.find(key);
    return it == figures.end() ? -1 : it->second;
}

std::vector<SeriesCall> SplitSeries(const std::string& out) {
    std::vector<SeriesCall> calls;
    std::istringstream lines(out);
    std::string line;
    std::string printed;
    while (std::getline(lines, line)) {
        // A line counts as a report only if it starts with "run " and holds ": exit="; any other
        // line is kept for the next call's printed output.
        if (!line.starts_with("run ") || line.find(": exit=") == std::string::npos) {
            printed += line + "\n";
            continue;
        }
        SeriesCall call;
        // strtol stops at the colon, so "run 3: exit=0" gives index 3; words without '=' are
        // skipped below.
        call.index = std::strtol(line.c_str() + 4, nullptr, 10);
        std::istringstream words(line.substr(line.find(':') + 1));
        std::string word;
        while (words >> word) {
            const auto eq = word.find('=');
            if (eq == std::string::npos) continue;
            call.figures[word.substr(0, eq)] = std::strtol(word.c_str() + eq + 1, nullptr, 10);
        }
        call.printed.out = printed;
        printed.clear();
        calls.push_back(std::move(call));
    }
    return calls;
}

} // namespace brtest
