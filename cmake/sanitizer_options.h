#pragma once
// Included once by the main file of each program. In a build with the sanitizers (REMVARA_SANITIZE)
// CMake names the leak suppressions file, and the program reads it whoever starts it (ctest, a test
// that runs the database creator, a developer at the shell); undefined behaviour ends the program with
// its stack, so a test that meets it fails. LSAN_OPTIONS and UBSAN_OPTIONS still add to or override
// these.
#ifdef REMVARA_LSAN_SUPPRESSIONS
extern "C" const char* __lsan_default_options() {
    return "suppressions=" REMVARA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
#endif
