// A stand-in access module for the daemon's process tests: it binds to the
// daemon's log by name and places no calls.
#include <cstdint>

extern "C" int log(int level, const char *fmt, ...);

extern "C" int bcl_init(int argc, char **argv)
{
    log(0, "test module: bcl_init argc %d\n", argc);
    return 0;
}

extern "C" int bcl_call_req(int32_t *, const void *) { return 0; }
extern "C" int bcl_disc_req(int32_t *slot)
{
    *slot = -1;
    return 0;
}
