// isdnattach.so: a kernel module file whose only work is to attach the ISDN
// driver built into streamhost, for a streamhost that does not call
// isdn_attach() itself:  streamhost --isdn te,te --module .../isdnattach.so
#include <errno.h>
#include <string.h>

#include <sys/modctl.h>

#include "isdn.h"

extern "C" int _init(void)
{
    int r = isdn_attach();
    return r == EBUSY ? 0 : r;  // already attached by streamhost
}

extern "C" int _fini(void)
{
    return EBUSY;  // the driver lives as long as streamhost
}

extern "C" int _info(struct modinfo *mi)
{
    memset(mi, 0, sizeof *mi);
    mi->mi_name = "isdnattach";
    mi->mi_msg[0] = "attaches the built-in ISDN driver";
    return 0;
}
