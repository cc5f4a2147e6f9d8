// Module file that needs a symbol of another module file (so it loads
// only after that one, whatever the order of the names).
#include <sys/stream.h>
#include <sys/modctl.h>

#include <cerrno>

extern "C" int tk_base_value(void);

namespace {
int dep_open(queue_t *q, dev_t *, int, int sflag, cred_t *) { return sflag == MODOPEN ? (qprocson(q), 0) : EINVAL; }
int dep_put(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}
struct module_info dep_minfo = {2, "tkdep", 0, INFPSZ, 1024, 128};
struct qinit dep_r = {dep_put, nullptr, dep_open, nullptr, nullptr, &dep_minfo, nullptr};
struct qinit dep_w = {dep_put, nullptr, nullptr, nullptr, nullptr, &dep_minfo, nullptr};
struct streamtab dep_info = {&dep_r, &dep_w, nullptr, nullptr};
struct fmodsw dep_fsw = {"tkdep", &dep_info, D_MP};
struct modlstrmod dep_lstrmod = {&mod_strmodops, "dependent module", &dep_fsw};
struct modlinkage dep_linkage = {MODREV_1, {&dep_lstrmod, nullptr, nullptr, nullptr}};
}  // namespace

int _init(void) { return tk_base_value() == 42 ? mod_install(&dep_linkage) : EINVAL; }
int _fini(void) { return mod_remove(&dep_linkage); }
int _info(struct modinfo *mi) { return mod_info(&dep_linkage, mi); }
