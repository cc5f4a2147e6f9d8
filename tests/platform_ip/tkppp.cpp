// A stand-in for pppctl in the IP tests (built as lib/tkppp/pppctl.so):
// it exports what ifppp.so looks up (ifppp_tab, ifppp_init, ifppp_ptp_dip)
// and serves each upper stream as a small DLPI provider that reflects
// what IP sends: an ICMP echo request comes back as the echo reply, a UDP
// datagram with its addresses and ports swapped, each as DL_UNITDATA_IND.
// A multipoint stream refuses data (DL_UDERROR_IND, DL_BADDATA).  Console
// lines tell the test what it saw.
#include <errno.h>
#include <string.h>

#include <sys/cmn_err.h>
#include <sys/ddi.h>
#include <sys/dlpi.h>
#include <sys/modctl.h>
#include <sys/stat.h>
#include <sys/stream.h>
#include <sys/sunddi.h>

#include "inet_sum.h"

namespace {

struct Upper {
    int      type;  // 1 point-to-point, 2 multipoint (by the driver behind the major)
    unsigned ppa, sap, state;
    unsigned long unitdata;
};

int up_open(queue_t *q, dev_t *devp, int, int sflag, cred_t *)
{
    if (q->q_ptr)
        return 0;
    if (sflag != CLONEOPEN)
        return ENXIO;
    static minor_t next = 1;
    auto *u = static_cast<Upper *>(kmem_zalloc(sizeof(Upper), KM_SLEEP));
    const char *drv = ddi_major_to_name(getmajor(*devp));
    u->type = drv && strcmp(drv, "ifmpoint") == 0 ? 2 : 1;
    u->state = DL_UNATTACHED;
    q->q_ptr = WR(q)->q_ptr = u;
    *devp = makedevice(getmajor(*devp), next++);
    cmn_err(CE_CONT, "tkppp: open by %s, type %d\n", drv ? drv : "?", u->type);
    qprocson(q);
    return 0;
}

int up_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    kmem_free(q->q_ptr, sizeof(Upper));
    q->q_ptr = WR(q)->q_ptr = nullptr;
    return 0;
}

// The packet turned into its answer in place; false when there is none.
bool reflect(unsigned char *ip, size_t n)
{
    size_t hl = static_cast<size_t>(ip[0] & 0x0f) * 4;
    if (n < 20 || (ip[0] >> 4) != 4 || hl < 20 || hl > n)
        return false;
    unsigned char a[4];
    memcpy(a, ip + 12, 4);
    memcpy(ip + 12, ip + 16, 4);
    memcpy(ip + 16, a, 4);
    unsigned char *l4 = ip + hl;
    size_t l4n = n - hl;
    if (ip[9] == 1 && l4n >= 8 && l4[0] == 8) {  // ICMP echo request -> reply
        l4[0] = 0;
        l4[2] = l4[3] = 0;
        uint16_t c = inet_sum(l4, l4n);
        l4[2] = static_cast<unsigned char>(c >> 8);
        l4[3] = static_cast<unsigned char>(c);
    } else if (ip[9] == 17 && l4n >= 8) {  // UDP: ports swapped, no checksum
        unsigned char p[2];
        memcpy(p, l4, 2);
        memcpy(l4, l4 + 2, 2);
        memcpy(l4 + 2, p, 2);
        l4[6] = l4[7] = 0;
    } else {
        return false;
    }
    ip[10] = ip[11] = 0;
    uint16_t c = inet_sum(ip, hl);
    ip[10] = static_cast<unsigned char>(c >> 8);
    ip[11] = static_cast<unsigned char>(c);
    return true;
}

void unitdata(queue_t *wq, Upper *u, mblk_t *mp)
{
    dl_unitdata_req_t r;
    memcpy(&r, mp->b_rptr, sizeof r);
    if (u->type == 2) {
        dluderrorind(wq, mp, nullptr, 0, DL_BADDATA, 0);
        return;
    }
    mblk_t *d = mp->b_cont ? msgpullup(mp->b_cont, -1) : nullptr;
    if (!d || r.dl_dest_addr_length != 0) {
        freemsg(d);
        dluderrorind(wq, mp, nullptr, 0, d ? DL_BADADDR : DL_BADDATA, 0);
        return;
    }
    if (u->unitdata++ == 0)
        cmn_err(CE_CONT, "tkppp: first DL_UNITDATA_REQ on ppa %u, %zu bytes\n", u->ppa, MBLKL(d));
    freemsg(mp);
    if (!reflect(d->b_rptr, MBLKL(d))) {
        freemsg(d);
        return;
    }
    mblk_t *ind = allocb(sizeof(dl_unitdata_ind_t), BPRI_MED);
    if (!ind) {
        freemsg(d);
        return;
    }
    DB_TYPE(ind) = M_PROTO;
    dl_unitdata_ind_t i = {DL_UNITDATA_IND, 0, sizeof i, 0, sizeof i, 0};
    memcpy(ind->b_wptr, &i, sizeof i);
    ind->b_wptr += sizeof i;
    ind->b_cont = d;
    qreply(wq, ind);
}

int up_wput(queue_t *q, mblk_t *mp)
{
    auto *u = static_cast<Upper *>(q->q_ptr);
    t_uscalar_t prim = 0;
    switch (DB_TYPE(mp)) {
    case M_PROTO:
    case M_PCPROTO:
        if (MBLKL(mp) < sizeof prim) {
            freemsg(mp);
            break;
        }
        memcpy(&prim, mp->b_rptr, sizeof prim);
        if (prim == DL_ATTACH_REQ && MBLKL(mp) >= DL_ATTACH_REQ_SIZE) {
            memcpy(&u->ppa, mp->b_rptr + 4, 4);
            u->state = DL_UNBOUND;
            cmn_err(CE_CONT, "tkppp: attach type %d ppa %u\n", u->type, u->ppa);
            dlokack(q, mp, DL_ATTACH_REQ);
        } else if (prim == DL_BIND_REQ && MBLKL(mp) >= DL_BIND_REQ_SIZE) {
            memcpy(&u->sap, mp->b_rptr + 4, 4);
            u->state = DL_IDLE;
            cmn_err(CE_CONT, "tkppp: bind ppa %u sap 0x%x\n", u->ppa, u->sap);
            dlbindack(q, mp, 0, nullptr, 0, 0, 0);
        } else if (prim == DL_UNITDATA_REQ && MBLKL(mp) >= DL_UNITDATA_REQ_SIZE && u->state == DL_IDLE) {
            unitdata(q, u, mp);
        } else {
            dlerrorack(q, mp, prim, DL_NOTSUPPORTED, 0);
        }
        break;
    case M_IOCTL:
        miocnak(q, mp, 0, EINVAL);
        break;
    case M_FLUSH:
        if (*mp->b_rptr & FLUSHR) {
            *mp->b_rptr &= ~FLUSHW;
            qreply(q, mp);
            break;
        }
        freemsg(mp);
        break;
    default:
        freemsg(mp);
    }
    return 0;
}

struct module_info up_minfo = {0, "ifppp", 0, INFPSZ, 32768, 128};
struct qinit up_r = {nullptr, nullptr, up_open, up_close, nullptr, &up_minfo, nullptr};
struct qinit up_w = {up_wput, nullptr, nullptr, nullptr, nullptr, &up_minfo, nullptr};

// the control device: nothing to do here
int ctl_open(queue_t *q, dev_t *, int, int, cred_t *)
{
    qprocson(q);
    return 0;
}
int ctl_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    return 0;
}
int ctl_wput(queue_t *q, mblk_t *mp)
{
    if (DB_TYPE(mp) == M_IOCTL)
        miocnak(q, mp, 0, EINVAL);
    else
        freemsg(mp);
    return 0;
}
struct module_info ctl_minfo = {0, "pppctl", 0, INFPSZ, 16384, 128};
struct qinit ctl_r = {nullptr, nullptr, ctl_open, ctl_close, nullptr, &ctl_minfo, nullptr};
struct qinit ctl_w = {ctl_wput, nullptr, nullptr, nullptr, nullptr, &ctl_minfo, nullptr};
struct streamtab ctl_tab = {&ctl_r, &ctl_w, nullptr, nullptr};

int ctl_attach(dev_info_t *dip, ddi_attach_cmd_t cmd)
{
    if (cmd != DDI_ATTACH)
        return DDI_FAILURE;
    return ddi_create_minor_node(dip, "pppctl", S_IFCHR, 0, DDI_PSEUDO, CLONE_DEV);
}
int ctl_detach(dev_info_t *dip, ddi_detach_cmd_t)
{
    ddi_remove_minor_node(dip, nullptr);
    return DDI_SUCCESS;
}
struct cb_ops ctl_cb = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, &ctl_tab, D_MP, CB_REV, nullptr, nullptr};
struct dev_ops ctl_ops = {DEVO_REV, 0, nullptr, nullptr, nullptr, ctl_attach, ctl_detach, nullptr, &ctl_cb,
                          nullptr, nullptr};
struct modldrv ldrv = {&mod_driverops, "stand-in pppctl", &ctl_ops};
struct modlinkage linkage = {MODREV_1, {&ldrv, nullptr, nullptr, nullptr}};

}  // namespace

extern "C" {
struct streamtab ifppp_tab = {&up_r, &up_w, nullptr, nullptr};
dev_info_t *ifppp_ptp_dip;
dev_info_t *ifppp_mtp_dip;
int ifppp_init(void) { return 0; }
}

int _init(void) { return mod_install(&linkage); }
int _fini(void) { return mod_remove(&linkage); }
int _info(struct modinfo *mi) { return mod_info(&linkage, mi); }
