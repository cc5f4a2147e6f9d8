// Module file that exports a symbol another module file needs.
#include <sys/stream.h>
#include <sys/modctl.h>

#include <cerrno>

extern "C" int tk_base_value(void) { return 42; }

namespace {
int base_open(queue_t *q, dev_t *, int, int sflag, cred_t *) { return sflag == MODOPEN ? (qprocson(q), 0) : EINVAL; }
int base_put(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}
struct module_info base_minfo = {1, "tkbase", 0, INFPSZ, 1024, 128};
struct qinit base_r = {base_put, nullptr, base_open, nullptr, nullptr, &base_minfo, nullptr};
struct qinit base_w = {base_put, nullptr, nullptr, nullptr, nullptr, &base_minfo, nullptr};
struct streamtab base_info = {&base_r, &base_w, nullptr, nullptr};
struct fmodsw base_fsw = {"tkbase", &base_info, D_MP};
struct modlstrmod base_lstrmod = {&mod_strmodops, "base module", &base_fsw};
struct modlinkage base_linkage = {MODREV_1, {&base_lstrmod, nullptr, nullptr, nullptr}};
}  // namespace

int _init(void) { return mod_install(&base_linkage); }
int _fini(void) { return mod_remove(&base_linkage); }
int _info(struct modinfo *mi) { return mod_info(&base_linkage, mi); }
