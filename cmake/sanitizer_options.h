#pragma once
// Included once by the main file of each program. In a build with the sanitizers (REMVARA_SANITIZE)
// CMake names the leak suppressions file, and the program reads it whoever starts it (ctest, a test
// that runs the database creator, a developer at the shell); undefined behaviour ends the program with
// its stack, so a test that meets it fails. ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS still add to
// or override these.
#ifdef REMVARA_LSAN_SUPPRESSIONS
extern "C" const char* __lsan_default_options() {
    return "suppressions=" REMVARA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
// AddressSanitizer follows each block of dynamic thread-local storage that a library opened at run time
// asks for, so that the leak check at exit scans it. It takes the block's bounds from a header glibc
// 2.19 kept 16 bytes before a block that starts 16 bytes into a page; glibc 2.36 keeps no such header, so
// the bounds it reads there are whatever lies in that place, and the scan at exit faults in the leak
// checker's own thread ("Tracer caught signal 11 … LeakSanitizer has encountered a fatal error"): a test
// program whose tests all passed fails, as often as a block falls so (the size of the environment is
// enough to move it). Without that following, no test program reports a leak more.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
