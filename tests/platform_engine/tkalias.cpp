// tkalias.so: a driver of its own name over the STREAMS table another
// module file exports (tkenv.so's multiplexor), linked against that file
// and declaring that it depends on it.
#include <sys/stream.h>
#include <sys/ddi.h>
#include <sys/sunddi.h>
#include <sys/modctl.h>
#include <sys/stat.h>

#include <cstring>

extern "C" struct streamtab tkenv_mux_tab;

char _depends_on[] = "drv/tkenv";

namespace {
int al_identify(dev_info_t *dip)
{
    return std::strcmp(ddi_get_name(dip), "tkalias") == 0 ? DDI_IDENTIFIED : DDI_NOT_IDENTIFIED;
}
int al_attach(dev_info_t *dip, ddi_attach_cmd_t cmd)
{
    if (cmd != DDI_ATTACH)
        return DDI_FAILURE;
    return ddi_create_minor_node(dip, "tkalias", S_IFCHR, 0, DDI_PSEUDO, CLONE_DEV);
}
int al_detach(dev_info_t *dip, ddi_detach_cmd_t cmd)
{
    if (cmd != DDI_DETACH)
        return DDI_FAILURE;
    ddi_remove_minor_node(dip, nullptr);
    return DDI_SUCCESS;
}
struct cb_ops al_cb = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, &tkenv_mux_tab, D_MP, CB_REV, nullptr, nullptr};
struct dev_ops al_ops = {DEVO_REV, 0, nullptr, al_identify, nullptr, al_attach, al_detach, nullptr, &al_cb,
                         nullptr, nullptr};
struct modldrv al_ldrv = {&mod_driverops, "tkenv under another name", &al_ops};
struct modlinkage al_linkage = {MODREV_1, {&al_ldrv, nullptr, nullptr, nullptr}};
}  // namespace

int _init(void) { return mod_install(&al_linkage); }
int _fini(void) { return mod_remove(&al_linkage); }
int _info(struct modinfo *mi) { return mod_info(&al_linkage, mi); }
