// "shctl": control of the host for tests outside its process (/dev/shctl):
// message-block allocations failing on command, named kstats read.
// Root only.
#include <sys/stream.h>
#include <sys/ddi.h>
#include <sys/kstat.h>
#include <sys/sh_kernel.h>
#include <sys/strsun.h>
#include "testdrv.h"
#include "tdcommon.h"

#include <cerrno>
#include <cstring>

namespace {

int shctl_open(queue_t *q, dev_t *devp, int, int sflag, cred_t *)
{
    static minor_t next = 1;
    if (sflag == MODOPEN)
        return EINVAL;
    if (sflag == CLONEOPEN)
        *devp = makedevice(getmajor(*devp), next++);
    qprocson(q);
    return 0;
}

int shctl_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    return 0;
}

int shctl_wput(queue_t *q, mblk_t *mp)
{
    if (DB_TYPE(mp) == M_FLUSH) {
        td_flush_at_end(q, mp);
        return 0;
    }
    if (DB_TYPE(mp) != M_IOCTL) {
        freemsg(mp);
        return 0;
    }
    auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
    if (drv_priv(ioc->ioc_cr) != 0) {
        miocnak(q, mp, 0, EPERM);
        return 0;
    }
    switch (ioc->ioc_cmd) {
    case SHCTL_IOC_ALLOCB_FAIL: {
        int v[2];
        if (ioc->ioc_count != sizeof v || miocpullup(mp, sizeof v) != 0) {
            miocnak(q, mp, 0, EINVAL);
            return 0;
        }
        std::memcpy(v, mp->b_cont->b_rptr, sizeof v);
        sh_allocb_fail(v[0], v[1]);
        cmn_err(CE_NOTE, "streamhost: allocations fail: after %d, %d of them\n", v[0], v[1]);
        miocack(q, mp, 0, 0);
        return 0;
    }
    case SHCTL_IOC_ALLOCB_FAILED: {
        long n = sh_allocb_failed();
        miocack(q, mp, 0, n > 0x7fffffff ? 0x7fffffff : static_cast<int>(n));
        return 0;
    }
    case SHCTL_IOC_KSTAT: {
        constexpr size_t kMax = 16, kIn = 36;
        if (ioc->ioc_count < kIn || miocpullup(mp, kIn) != 0) {
            miocnak(q, mp, 0, EINVAL);
            return 0;
        }
        char module[32];
        int instance;
        std::memcpy(module, mp->b_cont->b_rptr, sizeof module);
        module[sizeof module - 1] = '\0';
        std::memcpy(&instance, mp->b_cont->b_rptr + 32, sizeof instance);
        kstat_t *ks = sh_kstat_lookup(module, instance, nullptr);
        if (!ks || ks->ks_type != KSTAT_TYPE_NAMED || sh_kstat_read(ks) != 0) {
            miocnak(q, mp, 0, ENOENT);
            return 0;
        }
        size_t n = ks->ks_ndata < kMax ? ks->ks_ndata : kMax;
        size_t len = n * sizeof(kstat_named_t);
        mblk_t *d = allocb(len ? len : 1, BPRI_MED);
        if (!d) {
            miocnak(q, mp, 0, ENOSR);
            return 0;
        }
        std::memcpy(d->b_wptr, ks->ks_data, len);
        d->b_wptr += len;
        freemsg(mp->b_cont);
        mp->b_cont = d;
        miocack(q, mp, static_cast<int>(len), static_cast<int>(n));
        return 0;
    }
    default:
        miocnak(q, mp, 0, EINVAL);
        return 0;
    }
}

struct module_info shctl_minfo = {0x5348, "shctl", 0, INFPSZ, 4096, 1024};
struct qinit shctl_rinit = {nullptr, nullptr, shctl_open, shctl_close, nullptr, &shctl_minfo, nullptr};
struct qinit shctl_winit = {shctl_wput, nullptr, nullptr, nullptr, nullptr, &shctl_minfo, nullptr};

}  // namespace

struct streamtab shctl_info = {&shctl_rinit, &shctl_winit, nullptr, nullptr};
