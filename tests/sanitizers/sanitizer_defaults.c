/* Linked into every executable of the sanitize build, so tests, brindel-host
 * and brindel started by tests or by hand run with the same options, and the
 * one suppressions list applies everywhere. Options given in the environment
 * (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) are read after these. */

#include <dirent.h>
#include <stdlib.h>
#include <time.h>

__attribute__((visibility("default"))) const char* __asan_default_options(void) {
    return "check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1";
}

__attribute__((visibility("default"))) const char* __lsan_default_options(void) {
    return "suppressions=" BRINDEL_LEAK_SUPPRESSIONS ":print_suppressions=0";
}

__attribute__((visibility("default"))) const char* __ubsan_default_options(void) {
    return "print_stacktrace=1:halt_on_error=1";
}

/* A thread still ending when the process exits keeps its thread data until
 * its very last step; the leak check at exit reported that data as lost
 * (Qt's painting thread pool lets its threads end while static objects are
 * destroyed). This runs after those destructors, which were registered later,
 * and before the leak check, registered first: it gives the other threads up
 * to five seconds to be gone. */
static int otherThreadsRunning(void) {
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return 0;
    int count = 0;
    for (struct dirent* entry; (entry = readdir(tasks)) != NULL;)
        if (entry->d_name[0] != '.') ++count;
    closedir(tasks);
    return count - 1;
}

static void waitForEndingThreads(void) {
    const struct timespec step = {0, 5 * 1000 * 1000};
    for (int waited = 0; waited < 1000 && otherThreadsRunning() > 0; ++waited)
        nanosleep(&step, NULL);
}

__attribute__((constructor)) static void registerWaitForEndingThreads(void) {
    atexit(waitForEndingThreads);
}
