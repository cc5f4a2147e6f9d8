// A test STREAMS module "ccploss" pushed under lcp: it loses one frame of
// CCP-compressed data going down, the n-th after CCPLOSS_IOC_DROP {int n},
// and the next CCP packet of a code after CCPLOSS_IOC_DROP_CCP {int code}
// (every other message passes).  After CCPLOSS_IOC_MLP_UP it hands
// multilink fragments coming up (00 3D ...) up as M_CTL, as lcp does.
#include <sys/ddi.h>
#include <sys/kmem.h>
#include <sys/modctl.h>
#include <sys/stream.h>
#include <sys/strsun.h>
#include <sys/sunddi.h>

#include "ccploss.h"

#include <cerrno>
#include <cstring>

namespace {

struct Loss {
    int to_drop;   // 0: none
    int seen;
    int ccp_code;  // 0: none
    int mlp_up;
};

int loss_open(queue_t *q, dev_t *, int, int sflag, cred_t *)
{
    if (sflag != MODOPEN)
        return EINVAL;
    auto *l = static_cast<Loss *>(kmem_zalloc(sizeof(Loss), KM_SLEEP));
    q->q_ptr = WR(q)->q_ptr = l;
    qprocson(q);
    return 0;
}

int loss_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    kmem_free(q->q_ptr, sizeof(Loss));
    q->q_ptr = WR(q)->q_ptr = nullptr;
    return 0;
}

int loss_rput(queue_t *q, mblk_t *mp)
{
    auto *l = static_cast<Loss *>(q->q_ptr);
    if (l->mlp_up && DB_TYPE(mp) == M_DATA && MBLKL(mp) >= 2 && mp->b_rptr[0] == 0x00 && mp->b_rptr[1] == 0x3D)
        DB_TYPE(mp) = M_CTL;
    putnext(q, mp);
    return 0;
}

// The frame's protocol field: its offset in b (the first bytes).
size_t proto_at(const mblk_t *mp, uint8_t (&b)[12], size_t *n)
{
    *n = 0;
    for (const mblk_t *m = mp; m && *n < sizeof b; m = m->b_cont)
        for (const uint8_t *p = m->b_rptr; p < m->b_wptr && *n < sizeof b; p++)
            b[(*n)++] = *p;
    size_t at = (*n >= 2 && b[0] == 0xFF && b[1] == 0x03) ? 2 : 0;
    if (*n >= at + 2 && b[at] == 0x00 && b[at + 1] == 0x3D)
        at += 6;   // multilink, long sequence numbers
    return at;
}

// FF 03 00 FD, or 00 FD behind the multilink header, or the short forms.
bool compressed(const mblk_t *mp)
{
    uint8_t b[12] = {};
    size_t n;
    size_t at = proto_at(mp, b, &n);
    return (n > at && b[at] == 0xFD) || (n > at + 1 && b[at] == 0x00 && b[at + 1] == 0xFD);
}

bool ccp_of_code(const mblk_t *mp, int code)
{
    uint8_t b[12] = {};
    size_t n;
    size_t at = proto_at(mp, b, &n);
    return n > at + 2 && b[at] == 0x80 && b[at + 1] == 0xFD && b[at + 2] == code;
}

int loss_wput(queue_t *q, mblk_t *mp)
{
    auto *l = static_cast<Loss *>(q->q_ptr);
    if (DB_TYPE(mp) == M_IOCTL) {
        auto *ioc = reinterpret_cast<struct iocblk *>(mp->b_rptr);
        if (ioc->ioc_cmd == CCPLOSS_IOC_DROP && mp->b_cont && MBLKL(mp->b_cont) >= sizeof(int)) {
            std::memcpy(&l->to_drop, mp->b_cont->b_rptr, sizeof(int));
            l->seen = 0;
            miocack(q, mp, 0, 0);
            return 0;
        }
        if (ioc->ioc_cmd == CCPLOSS_IOC_DROP_CCP && mp->b_cont && MBLKL(mp->b_cont) >= sizeof(int)) {
            std::memcpy(&l->ccp_code, mp->b_cont->b_rptr, sizeof(int));
            miocack(q, mp, 0, 0);
            return 0;
        }
        if (ioc->ioc_cmd == CCPLOSS_IOC_MLP_UP) {
            l->mlp_up = 1;
            miocack(q, mp, 0, 0);
            return 0;
        }
        putnext(q, mp);
        return 0;
    }
    if (DB_TYPE(mp) == M_DATA && l->to_drop && compressed(mp) && ++l->seen == l->to_drop) {
        l->to_drop = 0;
        freemsg(mp);
        return 0;
    }
    if (DB_TYPE(mp) == M_DATA && l->ccp_code && ccp_of_code(mp, l->ccp_code)) {
        l->ccp_code = 0;
        freemsg(mp);
        return 0;
    }
    putnext(q, mp);
    return 0;
}

struct module_info loss_minfo = {0x6c73, "ccploss", 0, INFPSZ, 65536, 1024};
struct qinit loss_r = {loss_rput, nullptr, loss_open, loss_close, nullptr, &loss_minfo, nullptr};
struct qinit loss_w = {loss_wput, nullptr, nullptr, nullptr, nullptr, &loss_minfo, nullptr};
struct streamtab loss_info = {&loss_r, &loss_w, nullptr, nullptr};
struct fmodsw loss_fsw = {"ccploss", &loss_info, D_MP};
struct modlstrmod loss_lstrmod = {&mod_strmodops, "loses a compressed frame", &loss_fsw};
struct modlinkage loss_linkage = {MODREV_1, {&loss_lstrmod, nullptr, nullptr, nullptr}};

}  // namespace

int _init(void) { return mod_install(&loss_linkage); }
int _fini(void) { return mod_remove(&loss_linkage); }
int _info(struct modinfo *mi) { return mod_info(&loss_linkage, mi); }
