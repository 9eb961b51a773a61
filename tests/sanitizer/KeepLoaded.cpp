// Preloaded into every test under the sanitizers: libraries that SDL and the
// system load at run time (GL and audio drivers) stay loaded until exit, so
// what they still hold at exit stays reachable from their data and their
// frames keep their names in a report, instead of reading "<unknown module>".
#include <dlfcn.h>

extern "C" int dlclose(void* /*handle*/) { return 0; }
