// ifmpoint: the multipoint interface driver, pppctl's interface
// multiplexor under the name "ifmpoint" ("/dev/ifmpoint").  Multipoint
// interfaces carry no traffic; the name serves socket ioctls and logs.
#include "ifppp_impl.h"

#include <sys/ifppp.h>
#include <sys/modctl.h>
#include <sys/stat.h>

#include <cstring>

namespace {

int mp_getinfo(dev_info_t *, ddi_info_cmd_t cmd, void *arg, void **result)
{
    minor_t m = getminor(reinterpret_cast<uintptr_t>(arg));
    if (cmd != DDI_INFO_DEVT2DEVINFO) {
        *result = reinterpret_cast<void *>(static_cast<uintptr_t>(m));
        return DDI_SUCCESS;
    }
    int r = DDI_FAILURE;
    mutex_enter(&ifppp_mutex);
    for (ifppp_str_t *s = ifppp_strup; s; s = s->next)
        if (s->minor == m && s->type == IFPPP_TYPE_MTP && s->ifp && s->ifp->dip) {
            *result = s->ifp->dip;
            r = DDI_SUCCESS;
            break;
        }
    mutex_exit(&ifppp_mutex);
    return r;
}

int mp_identify(dev_info_t *dip)
{
    return std::strcmp(ddi_get_name(dip), "ifmpoint") == 0 ? DDI_IDENTIFIED : DDI_NOT_IDENTIFIED;
}

void give_dip(dev_info_t *dip)
{
    mutex_enter(&ifppp_mutex);
    ifppp_mtp_dip = dip;
    for (ifppp_if_t *i = ifppp_ifs; i; i = i->next)
        if (i->type == IFPPP_TYPE_MTP)
            i->dip = dip;
    mutex_exit(&ifppp_mutex);
}

int mp_attach(dev_info_t *dip, ddi_attach_cmd_t cmd)
{
    if (cmd != DDI_ATTACH || ifppp_init() != 0)
        return DDI_FAILURE;
    if (ddi_create_minor_node(dip, "ifmpoint", S_IFCHR, static_cast<minor_t>(ddi_get_instance(dip)), DDI_PSEUDO,
                              CLONE_DEV) != DDI_SUCCESS) {
        ddi_remove_minor_node(dip, nullptr);
        return DDI_FAILURE;
    }
    give_dip(dip);
    return DDI_SUCCESS;
}

int mp_detach(dev_info_t *dip, ddi_detach_cmd_t cmd)
{
    if (cmd != DDI_DETACH)
        return DDI_FAILURE;
    ddi_remove_minor_node(dip, nullptr);
    give_dip(nullptr);
    return DDI_SUCCESS;
}

struct cb_ops mp_cb = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, &ifppp_tab, D_MP, CB_REV, nullptr, nullptr};
struct dev_ops mp_ops = {DEVO_REV, 0, mp_getinfo, mp_identify, nullptr, mp_attach, mp_detach, nullptr, &mp_cb,
                         nullptr, nullptr};
struct modldrv mp_ldrv = {&mod_driverops, "IP/Dialup isdn mtp interface", &mp_ops};
struct modlinkage mp_linkage = {MODREV_1, {&mp_ldrv, nullptr, nullptr, nullptr}};

}  // namespace

int _init(void) { return mod_install(&mp_linkage); }
int _fini(void) { return mod_remove(&mp_linkage); }
int _info(struct modinfo *mi) { return mod_info(&mp_linkage, mi); }
