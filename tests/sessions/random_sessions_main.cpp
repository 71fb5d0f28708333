// The long run of random user sessions: seed after seed until the seeds or
// the time run out, printing each failing session whole (seed, scripts,
// output) and a progress line now and then.
#include "session_generator.h"
#include "session_runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Printed whole by --help, which exits 0 before any session runs; the exit codes listed are the
// ones main returns, with 1 also used when no temporary folder can be made.
constexpr const char* kUsage =
    R"(brindel_random_sessions [OPTIONS]

Runs seeded random user sessions against brindel-host and the plug-in module
and checks every pick. Exit code 0 when every session held, 1 when one failed,
2 on a bad command line.

  --first-seed N   the first seed (default 1)
  --seeds N        how many seeds at most (default: no limit)
  --minutes M      stop starting sessions after M minutes (default 1)
  --picks N        picks per session (default 3)
  --actions N      at most N user actions per pick (default 60)
  --limit S        a pick running longer than S seconds is hung (default 120)
  --plugin PATH    the plug-in module (default: the one built with this program)
  --folder DIR     the sessions' folder (default: a new one under $TMPDIR)
  --stop           stop at the first failing session
)";

// Accepts only a whole non-negative decimal: "", "12x" and "-3" are refused.
bool Number(const char* text, long long* value) {
    char* end = nullptr;
    *value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && *value >= 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace brtest::sessions;
    // A seed count of -1 means no limit; Number never yields a negative, so only the default can
    // reach the loop's "seeds < 0" test.
    long long firstSeed = 1, seeds = -1, minutes = 1, picks = 3, actions = 60, limit = 120;
    std::string plugin = BRINDEL_MODULE_PATH, folder;
    bool stop = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Points at the option's variable when the argument names a numeric option, else null;
        // with the --plugin and --folder tests below it decides whether the next argument is taken
        // as a value.
        long long* number = arg == "--first-seed" ? &firstSeed
                            : arg == "--seeds"    ? &seeds
                            : arg == "--minutes"  ? &minutes
                            : arg == "--picks"    ? &picks
                            : arg == "--actions"  ? &actions
                            : arg == "--limit"    ? &limit
                                                  : nullptr;
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--stop") {
            stop = true;
        } else if ((number || arg == "--plugin" || arg == "--folder") && i + 1 < argc) {
            const char* value = argv[++i];
            if (arg == "--plugin") {
                plugin = value;
            } else if (arg == "--folder") {
                folder = value;
            } else if (!Number(value, number)) {
                std::fprintf(stderr, "brindel_random_sessions: %s wants a number, not \"%s\"\n",
                             arg.c_str(), value);
                return 2;
            }
        } else {
            std::fprintf(stderr, "brindel_random_sessions: cannot use \"%s\" (see --help)\n",
                         arg.c_str());
            return 2;
        }
    }
    // An empty folder, the default or an explicit --folder "", makes a fresh temporary one that is
    // removed whole at the end; a given folder loses only its session subfolder.
    const bool ownFolder = folder.empty();
    if (ownFolder) {
        const char* tmp = std::getenv("TMPDIR");
        // mkdtemp rewrites the six X's in place, so it needs the string's own writable buffer;
        // with TMPDIR unset or empty the base is /tmp.
        std::string base = std::string(tmp && *tmp ? tmp : "/tmp") + "/brindel-sessions-XXXXXX";
        if (::mkdtemp(base.data()) == nullptr) {
            std::perror("brindel_random_sessions: mkdtemp");
            return 1;
        }
        folder = base;
    }

    GeneratorOptions generator;
    // Each value is raised to its minimum: one pick, three actions and a one-second limit, so
    // --picks 0 still runs one pick per session.
    generator.picks = int(std::max(1LL, picks));
    generator.maxActions = int(std::max(3LL, actions));
    RunOptions run;
    run.modulePath = plugin;
    // The scripts save screenshots and palettes under the same folder the runner uses, so the
    // cleanup at the end takes them too.
    run.folder = std::filesystem::path(folder) / "session";
    // Seconds to milliseconds: --limit 120 gives 120000.
    run.limitMs = int(std::max(1LL, limit) * 1000);
    generator.saveFolder = run.folder.string();

    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long long sessions = 0, pickCount = 0, actionCount = 0, skipped = 0, failures = 0;
    auto progress = [&](const char* what) {
        // The seed range relies on seeds running consecutively from firstSeed: five sessions from
        // seed 1 print 1..5.
        std::printf("%s: sessions %lld (seeds %lld..%lld), picks %lld, actions %lld (%lld on "
                    "items out of reach, skipped), failing %lld, %.0f s\n",
                    what, sessions, firstSeed, firstSeed + sessions - 1, pickCount, actionCount,
                    skipped, failures, elapsed());
        std::fflush(stdout);
    };
    // The mark moves by one minute per print, so after a session longer than a minute the next
    // passes may each print until it catches up.
    double nextProgress = 60;
    for (long long seed = firstSeed; seeds < 0 || seed < firstSeed + seeds; ++seed) {
        // Time is checked only before a session starts, so a running session finishes past the
        // limit; --minutes 0 starts none.
        if (elapsed() >= double(minutes) * 60) break;
        const SessionPlan plan = GenerateSession(uint64_t(seed), generator);
        const SessionResult result = RunSession(plan, run);
        ++sessions;
        pickCount += static_cast<long long>(result.picks.size());
        actionCount += plan.Actions();
        skipped += result.skipped;
        if (!result.faults.empty()) {
            ++failures;
            const std::string report = result.Report(plan);
            std::fwrite(report.data(), 1, report.size(), stdout);
            // Flushed at once so a failure shows even if a later session hangs or the run is
            // stopped.
            std::fflush(stdout);
            if (stop) break;
        }
        if (elapsed() >= nextProgress) {
            progress("progress");
            nextProgress += 60;
        }
    }
    progress("done");
    std::filesystem::remove_all(ownFolder ? std::filesystem::path(folder) : run.folder);
    // One failing session is enough for exit code 1.
    return failures == 0 ? 0 : 1;
}
