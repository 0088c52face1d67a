// Compiled into every tool and test, and into the game when it is built with the sanitizers, so that their runs
// report only the game's own leaks.

/// The system's OpenGL driver, and the desktop bus that SDL talks to, keep what they allocate. This is read only by
/// the leak sanitizer.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libEGL\nleak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libSDL2-2\nleak:libdbus-1\n";
}

#if defined(__SANITIZE_ADDRESS__)
/// Keeps every library loaded to the end, so that the leak sanitizer can still name the driver that a leak came
/// from (an unloaded one is an unknown module, which no suppression matches).
extern "C" int dlclose(void*) { return 0; }
#endif
