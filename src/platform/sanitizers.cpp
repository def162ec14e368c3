// The sanitizers look these up by name when the program is built with them.

/// Fontconfig and D-Bus keep their state for the life of the process in forms that the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Halves the time of a run by hand. The test preset turns the costly checks back on.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32:allocator_release_to_os_interval_ms=-1:malloc_context_size=12:"
           "detect_stack_use_after_return=0";
}
