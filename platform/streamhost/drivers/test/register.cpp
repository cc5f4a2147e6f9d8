// Registration of the test drivers and modules at engine start.
#include <sys/stream.h>
#include <sys/sh_kernel.h>
#include "testdrv.h"
#include "tdcommon.h"

extern struct streamtab echo_info, pair_info, testmod_info, testmux_info, shctl_info;

namespace sh {

void testdrv_register()
{
    echo_init();
    pair_init();
    testmod_init();
    testmux_init();
    sh_register_driver("echo", &echo_info, D_MP);
    sh_add_node("/dev/echo", "echo", 0, 1);
    sh_add_node("/dev/echo1", "echo", 1, 0);
    sh_register_driver("pair", &pair_info, D_MP);
    sh_add_node("/dev/pair/0", "pair", 0, 0);
    sh_add_node("/dev/pair/1", "pair", 1, 0);
    sh_register_module("testmod", &testmod_info, D_MP);
    sh_register_driver("testmux", &testmux_info, D_MP);
    sh_add_node("/dev/testmux", "testmux", 0, 1);
    sh_register_driver("shctl", &shctl_info, D_MP);
    sh_add_node("/dev/shctl", "shctl", 0, 1);
}

}  // namespace sh

void td_flush_at_end(queue_t *wq, mblk_t *mp)
{
    if (*mp->b_rptr & FLUSHW)
        flushq(wq, FLUSHDATA);
    if (*mp->b_rptr & FLUSHR) {
        flushq(RD(wq), FLUSHDATA);
        *mp->b_rptr &= ~FLUSHW;
        qreply(wq, mp);
    } else {
        freemsg(mp);
    }
}

int td_forward_srv(queue_t *q, queue_t *(*where)(queue_t *q))
{
    mblk_t *mp;
    while ((mp = getq(q))) {
        queue_t *to = where(q);
        if (!to) {
            freemsg(mp);  // nowhere to go
            continue;
        }
        if (mp->b_datap->db_type < QPCTL && !canputnext(to)) {
            putbq(q, mp);
            break;
        }
        putnext(to, mp);
    }
    return 0;
}

int td_pass_srv(queue_t *q)
{
    return td_forward_srv(q, [](queue_t *self) { return self; });
}

int td_pass_put(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}
