// ifppp.so: the point-to-point interface driver.  It names pppctl's
// interface multiplexor "ifppp" (the clone device "/dev/ifppp"), as
// ifmpoint names it "ifmpoint": same STREAMS table, its own major number,
// so that pppctl's open tells the two kinds apart by the driver behind the
// major.  pppctl's table and routines are looked up by name once pppctl.so
// has loaded.
#include <dlfcn.h>
#include <errno.h>
#include <string.h>

#include <sys/cmn_err.h>
#include <sys/ddi.h>
#include <sys/modctl.h>
#include <sys/stat.h>
#include <sys/stream.h>
#include <sys/sunddi.h>

char _depends_on[] = "drv/pppctl";

// Built a second time for the tests as their stand-in multipoint driver.
#ifdef IFPPP_AS_MULTIPOINT
#define IF_NAME "ifmpoint"
#define IF_DIP "ifppp_mtp_dip"
#else
#define IF_NAME "ifppp"
#define IF_DIP "ifppp_ptp_dip"
#endif

namespace {

int (*p_init)(void);
dev_info_t **p_ptp_dip;
dev_info_t *g_dip;

int ifppp_getinfo(dev_info_t *, ddi_info_cmd_t cmd, void *arg, void **result)
{
    if (cmd == DDI_INFO_DEVT2DEVINFO) {
        if (!g_dip)
            return DDI_FAILURE;
        *result = g_dip;
        return DDI_SUCCESS;
    }
    *result = reinterpret_cast<void *>(static_cast<uintptr_t>(getminor(reinterpret_cast<uintptr_t>(arg))));
    return DDI_SUCCESS;
}

int ifppp_identify(dev_info_t *dip)
{
    return strcmp(ddi_get_name(dip), IF_NAME) == 0 ? DDI_IDENTIFIED : DDI_NOT_IDENTIFIED;
}

int ifppp_attach(dev_info_t *dip, ddi_attach_cmd_t cmd)
{
    if (cmd != DDI_ATTACH || p_init() != 0)
        return DDI_FAILURE;
    if (ddi_create_minor_node(dip, IF_NAME, S_IFCHR, 0, DDI_PSEUDO, CLONE_DEV) != DDI_SUCCESS) {
        ddi_remove_minor_node(dip, nullptr);
        return DDI_FAILURE;
    }
    g_dip = dip;
    *p_ptp_dip = dip;
    return DDI_SUCCESS;
}

int ifppp_detach(dev_info_t *dip, ddi_detach_cmd_t cmd)
{
    if (cmd != DDI_DETACH)
        return DDI_FAILURE;
    ddi_remove_minor_node(dip, nullptr);
    g_dip = nullptr;
    *p_ptp_dip = nullptr;
    return DDI_SUCCESS;
}

struct cb_ops ifppp_cb = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, D_MP, CB_REV, nullptr, nullptr};
struct dev_ops ifppp_ops = {DEVO_REV, 0, ifppp_getinfo, ifppp_identify, nullptr, ifppp_attach, ifppp_detach,
                            nullptr, &ifppp_cb, nullptr, nullptr};
struct modldrv ifppp_ldrv = {&mod_driverops, "IP/Dialup isdn ptp interface", &ifppp_ops};
struct modlinkage ifppp_linkage = {MODREV_1, {&ifppp_ldrv, nullptr, nullptr, nullptr}};

}  // namespace

int _init(void)
{
    auto *tab = static_cast<struct streamtab *>(dlsym(RTLD_DEFAULT, "ifppp_tab"));
    p_init = reinterpret_cast<int (*)(void)>(dlsym(RTLD_DEFAULT, "ifppp_init"));
    p_ptp_dip = static_cast<dev_info_t **>(dlsym(RTLD_DEFAULT, IF_DIP));
    if (!tab || !p_init || !p_ptp_dip) {
        cmn_err(CE_WARN, IF_NAME ": pppctl's ifppp_tab, ifppp_init or " IF_DIP " is missing\n");
        return ENXIO;
    }
    ifppp_cb.cb_str = tab;
    return mod_install(&ifppp_linkage);
}

int _fini(void) { return mod_remove(&ifppp_linkage); }

int _info(struct modinfo *mi) { return mod_info(&ifppp_linkage, mi); }
