/* Linked into every executable of the sanitize build, so tests, brindel-host
 * and brindel started by tests or by hand run with the same options, and the
 * one suppressions list applies everywhere. Options given in the environment
 * (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) are read after these. */

__attribute__((visibility("default"))) const char* __asan_default_options(void) {
    return "check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1";
}

__attribute__((visibility("default"))) const char* __lsan_default_options(void) {
    return "suppressions=" BRINDEL_LEAK_SUPPRESSIONS ":print_suppressions=0";
}

__attribute__((visibility("default"))) const char* __ubsan_default_options(void) {
    return "print_stacktrace=1:halt_on_error=1";
}
