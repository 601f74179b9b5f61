/// Keeps the leak checker from blaming the game for what system libraries hold on to.

#ifdef __SANITIZE_ADDRESS__

/// The graphics driver's allocations would look leaked once it had been unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

#endif
