// What brindel-host prints for a series of calls in one process (--repeat,
// --fail-alloc-from): after each call a line "run I: key=value ...", and
// before it whatever the call itself printed (its JSON, alert lines).
#pragma once

#include "host_process.h"

#include <map>
#include <string>
#include <vector>

namespace brtest {

struct SeriesCall {
    long index = 0;
    // exit, blocks, refused, live-blocks, descriptors, files, timers, rss-kb
    std::map<std::string, long> figures;
    // The call's own output (in out; err is not split by call).
    HostRun printed;

    // The figure under key; -1 when the line lacks it.
    long operator[](const std::string& key) const;
};

// The calls in the order they ran; text after the last report line is left out.
std::vector<SeriesCall> SplitSeries(const std::string& out);

} // namespace brtest
