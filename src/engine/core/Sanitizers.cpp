// Built with the thread sanitizer (the tsan preset), every program of ours passes over what it reports from within the
// libraries that are not built with it: it cannot see the order that their own atomics and locks keep, and takes it
// for a race. A race is passed over when either of its two accesses runs within such a library; one between two
// accesses of our own is always reported. The list is here rather than in a file, so that the build, the tests and
// the campaigns all have it without being told.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() {
    return
        // Mesa: software GL and its threads.
        "race:libgallium\n"
        "race:libLLVM\n"
        "race:libGLX_mesa\n"
        "race:libEGL_mesa\n"
        "race:libglapi\n"
        "race:swrast_dri\n"
        // HarfBuzz, with which the asset build shapes text.
        "race:libharfbuzz\n"
        // The web server that the tests answer the game's requests with.
        "race:libcpp-httplib\n";
}
#endif
