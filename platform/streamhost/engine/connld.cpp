// connld: pushed on a pipe end that is attached to a path.  The front-end
// sees it with head_has_connld and makes a new pipe for every open of the
// path; in the stream itself the module passes everything through.
#include "internal.h"

#include <cerrno>

namespace {

int connld_open(queue_t *q, dev_t *, int, int sflag, cred_t *)
{
    if (sflag != MODOPEN)
        return ENXIO;
    qprocson(q);
    return 0;
}

int connld_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    return 0;
}

int connld_put(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}

struct module_info connld_minfo = {0x434c, "connld", 0, INFPSZ, 0, 0};
struct qinit connld_rinit = {connld_put, nullptr, connld_open, connld_close, nullptr, &connld_minfo, nullptr};
struct qinit connld_winit = {connld_put, nullptr, nullptr, nullptr, nullptr, &connld_minfo, nullptr};
struct streamtab connld_info = {&connld_rinit, &connld_winit, nullptr, nullptr};

}  // namespace

namespace sh {
void testdrv_register();

void builtin_register()
{
    sh_register_module("connld", &connld_info, D_MP);
    testdrv_register();
}
}  // namespace sh
