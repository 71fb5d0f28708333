#include "hostapp/app/call_series.h"

#include "hostapp/app/exit_codes.h"
#include "hostapp/app/process_usage.h"
#include "hostapp/suites/action_descriptor_suite.h"
#include "hostapp/suites/ui_timers.h"

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <optional>

namespace brhost {
namespace {

void reportCall(uint64_t index, int code, uint64_t asked, uint64_t refused,
                const HostSession& session) {
    std::printf("run %" PRIu64 ": exit=%d blocks=%" PRIu64 " refused=%" PRIu64
                " live-blocks=%zu descriptors=%zu files=%d timers=%d rss-kb=%" PRId64 "\n",
                index, code, asked, refused, session.blocks().liveBlocks(), liveDescriptors(),
                openFileCount(), runningUiTimers(), residentKilobytes());
    std::fflush(stdout);
}

} // namespace

int runCallSeries(HostSession& session, const HostOptions& options, const PluginCall& call) {
    const bool sweep = options.failAllocationFrom != 0;
    if (!sweep && !options.repeat) return call(session, options);

    // A sweep ends by itself at the first call that ran untouched.
    const uint64_t calls = options.repeat.value_or(std::numeric_limits<uint64_t>::max());
    // Every call of a sweep starts from the settings the first one found, so
    // each walks the same blocks and only the refused one differs.
    std::optional<DescriptorRegistry::Snapshot> settings;
    if (sweep) settings = session.settings().snapshot();
    int code = kExitOk;
    for (uint64_t i = 0; i < calls; ++i) {
        const uint64_t refuse = sweep ? options.failAllocationFrom + i : 0;
        if (sweep) {
            const StoreStatus restored = session.settings().restore(*settings);
            if (!restored.ok)
                std::fprintf(stderr, "brindel-host: cannot restore the settings: %s\n",
                             restored.message.c_str());
            session.refuseBlock(refuse);
        }
        const uint64_t askedBefore = session.blocks().allocations();
        const uint64_t refusedBefore = session.blocks().refusals();
        code = call(session, options);
        const bool refused = session.blocks().refusals() != refusedBefore;
        reportCall(i + 1, code, session.blocks().allocations() - askedBefore, refused ? refuse : 0,
                   session);
        if (sweep && !refused) break;
    }
    // A block the last call never reached must not be refused later.
    session.refuseBlock(0);
    return code;
}

} // namespace brhost
