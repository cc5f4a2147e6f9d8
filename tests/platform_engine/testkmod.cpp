// A loadable kernel module for the module-loading test: the STREAMS
// module "tkmod" (passes everything) and the clone driver "tkdrv"
// (answers data with the same data).
#include <sys/stream.h>
#include <sys/ddi.h>
#include <sys/sunddi.h>
#include <sys/modctl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

dev_info_t *tk_dip;
int tk_minor_next = 1;

int tkmod_open(queue_t *q, dev_t *, int, int sflag, cred_t *)
{
    if (sflag != MODOPEN)
        return EINVAL;
    qprocson(q);
    return 0;
}
int tkmod_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    return 0;
}
int tk_pass(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}

int tkdrv_open(queue_t *q, dev_t *devp, int, int sflag, cred_t *)
{
    if (sflag != CLONEOPEN)
        return ENXIO;
    *devp = makedevice(getmajor(*devp), static_cast<minor_t>(tk_minor_next++));
    qprocson(q);
    return 0;
}
int tkdrv_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    return 0;
}
int tkdrv_wput(queue_t *q, mblk_t *mp)
{
    if (mp->b_datap->db_type == M_DATA)
        qreply(q, mp);
    else if (mp->b_datap->db_type == M_IOCTL)
        miocnak(q, mp, 0, EINVAL);
    else
        freemsg(mp);
    return 0;
}

struct module_info tk_minfo = {0x746b, "tk", 0, INFPSZ, 4096, 1024};
struct qinit tkmod_r = {tk_pass, nullptr, tkmod_open, tkmod_close, nullptr, &tk_minfo, nullptr};
struct qinit tkmod_w = {tk_pass, nullptr, nullptr, nullptr, nullptr, &tk_minfo, nullptr};
struct streamtab tkmod_info = {&tkmod_r, &tkmod_w, nullptr, nullptr};
struct qinit tkdrv_r = {tk_pass, nullptr, tkdrv_open, tkdrv_close, nullptr, &tk_minfo, nullptr};
struct qinit tkdrv_w = {tkdrv_wput, nullptr, nullptr, nullptr, nullptr, &tk_minfo, nullptr};
struct streamtab tkdrv_info = {&tkdrv_r, &tkdrv_w, nullptr, nullptr};

int tk_identify(dev_info_t *dip)
{
    return std::strcmp(ddi_get_name(dip), "tkdrv") == 0 ? DDI_IDENTIFIED : DDI_NOT_IDENTIFIED;
}
int tk_attach(dev_info_t *dip, ddi_attach_cmd_t cmd)
{
    if (cmd != DDI_ATTACH)
        return DDI_FAILURE;
    if (ddi_create_minor_node(dip, "tkdrv", S_IFCHR, 0, DDI_PSEUDO, CLONE_DEV) != DDI_SUCCESS)
        return DDI_FAILURE;
    tk_dip = dip;
    return DDI_SUCCESS;
}
int tk_detach(dev_info_t *dip, ddi_detach_cmd_t cmd)
{
    if (cmd != DDI_DETACH)
        return DDI_FAILURE;
    ddi_remove_minor_node(dip, nullptr);
    tk_dip = nullptr;
    return DDI_SUCCESS;
}

struct cb_ops tk_cb = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, &tkdrv_info, D_MP, CB_REV, nullptr, nullptr};
struct dev_ops tk_ops = {DEVO_REV, 0, nullptr, tk_identify, nullptr, tk_attach, tk_detach, nullptr, &tk_cb,
                         nullptr, nullptr};
struct fmodsw tk_fsw = {"tkmod", &tkmod_info, D_MP};
struct modlstrmod tk_lstrmod = {&mod_strmodops, "test module", &tk_fsw};
struct modldrv tk_ldrv = {&mod_driverops, "test driver", &tk_ops};
struct modlinkage tk_linkage = {MODREV_1, {&tk_lstrmod, &tk_ldrv, nullptr, nullptr}};

}  // namespace

int _init(void) { return mod_install(&tk_linkage); }
int _fini(void) { return mod_remove(&tk_linkage); }
int _info(struct modinfo *mi) { return mod_info(&tk_linkage, mi); }
