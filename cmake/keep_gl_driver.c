/* Sanitizer builds only, linked into every program and test: Mesa unloads
 * its GL driver when the last context goes, before LeakSanitizer looks at
 * the end of the process. The blocks the driver still holds then have no
 * root and no module to name, and read as leaks of an unknown module in
 * every process that drew with GL. Loaded here for good, the driver stays
 * mapped to the end and its blocks stay reachable from its own globals. */

#include <dlfcn.h>

__attribute__((constructor)) static void keep_gl_driver(void) {
    /* Absent (no Mesa on the machine): nothing to keep. */
    dlopen(CORVANE_GL_DRIVER, RTLD_LAZY | RTLD_NODELETE);
}
