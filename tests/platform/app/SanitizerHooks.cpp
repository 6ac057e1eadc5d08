// The sanitizers' own hooks, read at start whatever the environment says.

// SDL, the GL dispatch and Mesa's software rasteriser keep process-wide allocations (driver
// tables, compiled shaders, thread pools) until exit; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:libGLX\nleak:libEGL\nleak:libGLdispatch\nleak:libglapi\nleak:swrast_dri\n"
           "leak:libgallium\nleak:libLLVM\nleak:libdbus\nleak:libX11\nleak:libdrm\n";
}
