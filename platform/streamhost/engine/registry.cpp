// Drivers, modules, device nodes, the device tree and module loading.
#include "internal.h"

#include <sys/sunddi.h>
#include <sys/modctl.h>
#include <sys/sh_kernel.h>
#include <sys/kstat.h>
#include <sys/dlpi.h>
#include <sys/strsun.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <memory>

struct dev_info {
    std::string  name;
    sh::Driver  *drv = nullptr;
    void        *priv = nullptr;
};

namespace sh {

namespace {

struct NodeRec {
    std::string path, driver;
    minor_t     minor = 0;
    bool        clone = false;
    bool        dir = false;
    dev_info   *dip = nullptr;   // made by ddi_create_minor_node
};

struct Loaded {
    std::string  name;
    void        *handle = nullptr;
    modlinkage  *ml = nullptr;
    int        (*fini)(void) = nullptr;
};

std::vector<std::unique_ptr<Driver>> g_drivers;   // major = index + 1
std::vector<std::unique_ptr<Module>> g_modules;
std::vector<NodeRec>                 g_nodes;
std::vector<Node>                    g_node_view;
uint64_t                             g_node_gen = 1;
std::vector<std::unique_ptr<Loaded>> g_loaded;
Loaded                              *g_loading = nullptr;   // module whose _init is running
void                               (*g_at_shutdown[16])(void);
size_t                               g_n_at_shutdown = 0;

void rebuild_view()
{
    g_node_view.clear();
    for (auto &n : g_nodes)
        g_node_view.push_back(Node{n.path.c_str(), n.driver.c_str(), n.minor, n.clone, n.dir});
    ++g_node_gen;
}

}  // namespace

std::vector<Link *> g_links;

// The device information goes with its driver, also when the registry's
// tables are destroyed at the host's exit without an engine shutdown.
Driver::~Driver() { delete dip; }

Driver *driver_find(const std::string &name)
{
    for (auto &d : g_drivers)
        if (d && d->name == name)
            return d.get();
    return nullptr;
}

Driver *driver_by_major(major_t m)
{
    if (m == 0 || m > g_drivers.size())
        return nullptr;
    return g_drivers[m - 1].get();
}

Module *module_find(const std::string &name)
{
    for (auto &m : g_modules)
        if (m && m->name == name)
            return m.get();
    return nullptr;
}

size_t engine_nodes(const Node **out)
{
    *out = g_node_view.data();
    return g_node_view.size();
}

uint64_t engine_nodes_generation() { return g_node_gen; }

// Node lookup for head_open.
bool node_lookup(const char *path, std::string *driver, minor_t *minor, bool *clone)
{
    for (auto &n : g_nodes) {
        if (!n.dir && n.path == path) {
            *driver = n.driver;
            *minor = n.minor;
            *clone = n.clone;
            return true;
        }
    }
    return false;
}

bool node_of_driver(const std::string &driver, std::string *path)
{
    const NodeRec *best = nullptr;
    for (auto &n : g_nodes)
        if (!n.dir && n.driver == driver && (!best || (n.clone && !best->clone)))
            best = &n;
    if (best)
        *path = best->path;
    return best != nullptr;
}

void registry_shutdown_hooks()
{
    while (g_n_at_shutdown > 0)
        g_at_shutdown[--g_n_at_shutdown]();
}

void registry_clear()
{
    // unload modules in reverse order; their _fini may refuse, which is ignored here
    for (auto it = g_loaded.rbegin(); it != g_loaded.rend(); ++it) {
        if ((*it)->fini)
            (*it)->fini();
    }
    g_loaded.clear();  // handles stay open: code may still be referenced by stale pointers
    g_drivers.clear();
    g_modules.clear();
    g_nodes.clear();
    rebuild_view();
}

static int attach_devops(const char *name, struct dev_ops *ops, void *owner)
{
    if (!ops || !ops->devo_cb_ops || !ops->devo_cb_ops->cb_str)
        return EINVAL;
    if (driver_find(name))
        return EEXIST;
    int major = sh_register_driver(name, ops->devo_cb_ops->cb_str, ops->devo_cb_ops->cb_flag);
    if (major < 0)
        return EEXIST;
    Driver *d = driver_by_major(static_cast<major_t>(major));
    d->ops = ops;
    d->owner = owner;
    d->dip = new dev_info{name, d, nullptr};
    if (ops->devo_identify && ops->devo_identify(d->dip) != DDI_IDENTIFIED) {
        cmn_err(CE_WARN, "streamhost: driver %s not identified\n", name);
        return ENXIO;
    }
    if (ops->devo_attach && ops->devo_attach(d->dip, DDI_ATTACH) != DDI_SUCCESS) {
        cmn_err(CE_WARN, "streamhost: attach of driver %s failed\n", name);
        ddi_remove_minor_node(d->dip, nullptr);
        return ENXIO;
    }
    return 0;
}

static void unregister_driver(Driver *d)
{
    if (d->dip)
        ddi_remove_minor_node(d->dip, nullptr);
    for (auto &p : g_drivers)
        if (p.get() == d)
            p.reset();  // the major number is not reused
}

}  // namespace sh

using namespace sh;

// ---- registration API ----
extern "C" {

int sh_register_driver(const char *name, struct streamtab *st, int flags)
{
    if (!name || !*name || !st || !st->st_rdinit || !st->st_wrinit || !st->st_rdinit->qi_qopen ||
        driver_find(name))
        return -1;
    auto d = std::make_unique<Driver>();
    d->name = name;
    d->st = st;
    d->flags = flags;
    d->major = static_cast<major_t>(g_drivers.size() + 1);
    d->owner = g_loading;
    int major = static_cast<int>(d->major);
    g_drivers.push_back(std::move(d));
    return major;
}

int sh_register_devops(const char *name, struct dev_ops *ops) { return attach_devops(name, ops, g_loading); }

int sh_at_shutdown(void (*fn)(void))
{
    if (!fn)
        return EINVAL;
    if (g_n_at_shutdown == sizeof g_at_shutdown / sizeof g_at_shutdown[0])
        return ENOSPC;
    g_at_shutdown[g_n_at_shutdown++] = fn;
    return 0;
}

int sh_register_module(const char *name, struct streamtab *st, int flags)
{
    if (!name || !*name || std::strlen(name) > FMNAMESZ || !st || !st->st_rdinit || !st->st_wrinit ||
        !st->st_rdinit->qi_qopen)
        return EINVAL;
    if (module_find(name))
        return EEXIST;
    auto m = std::make_unique<Module>();
    m->name = name;
    m->st = st;
    m->flags = flags;
    m->owner = g_loading;
    g_modules.push_back(std::move(m));
    return 0;
}

static bool node_exists(const std::string &path)
{
    return std::any_of(g_nodes.begin(), g_nodes.end(), [&](const NodeRec &n) { return n.path == path; });
}

int sh_add_node(const char *path, const char *driver, minor_t minor, int clone)
{
    if (!path || path[0] != '/' || !driver)
        return EINVAL;
    if (!driver_find(driver))
        return ENOENT;
    if (node_exists(path))
        return EEXIST;
    g_nodes.push_back(NodeRec{path, driver, minor, clone != 0, false, nullptr});
    rebuild_view();
    return 0;
}

int sh_add_dir(const char *path)
{
    if (!path || path[0] != '/')
        return EINVAL;
    if (node_exists(path))
        return EEXIST;
    g_nodes.push_back(NodeRec{path, "", 0, false, true, nullptr});
    rebuild_view();
    return 0;
}

int sh_remove_node(const char *path)
{
    auto it = std::find_if(g_nodes.begin(), g_nodes.end(), [&](const NodeRec &n) { return n.path == path; });
    if (it == g_nodes.end())
        return ENOENT;
    g_nodes.erase(it);
    rebuild_view();
    return 0;
}

// ---- device tree ----

int ddi_create_minor_node(dev_info_t *dip, const char *name, int, minor_t minor, const char *, int flag)
{
    if (!dip || !name || !*name)
        return DDI_FAILURE;
    std::string path = std::string("/dev/") + name;
    if (node_exists(path))
        return DDI_FAILURE;
    g_nodes.push_back(NodeRec{path, dip->drv->name, minor, (flag & CLONE_DEV) != 0, false, dip});
    rebuild_view();
    return DDI_SUCCESS;
}

void ddi_remove_minor_node(dev_info_t *dip, const char *name)
{
    std::string path = name ? std::string("/dev/") + name : std::string();
    auto before = g_nodes.size();
    g_nodes.erase(std::remove_if(g_nodes.begin(), g_nodes.end(),
                                 [&](const NodeRec &n) { return n.dip == dip && (!name || n.path == path); }),
                  g_nodes.end());
    if (g_nodes.size() != before)
        rebuild_view();
}

int ddi_get_instance(dev_info_t *) { return 0; }
const char *ddi_get_name(dev_info_t *dip) { return dip->name.c_str(); }
const char *ddi_driver_name(dev_info_t *dip) { return dip->name.c_str(); }
major_t ddi_driver_major(dev_info_t *dip) { return dip->drv->major; }
void ddi_report_dev(dev_info_t *) {}
const char *ddi_major_to_name(major_t major)
{
    Driver *d = driver_by_major(major);
    return d ? d->name.c_str() : nullptr;
}
major_t ddi_name_to_major(const char *name)
{
    Driver *d = name ? driver_find(name) : nullptr;
    return d ? d->major : static_cast<major_t>(-1);
}
void *ddi_get_driver_private(dev_info_t *dip) { return dip->priv; }
void ddi_set_driver_private(dev_info_t *dip, void *data) { dip->priv = data; }

// ---- module linkage ----

struct mod_ops mod_driverops = {MOD_KIND_DRV};
struct mod_ops mod_strmodops = {MOD_KIND_STRMOD};

int mod_install(struct modlinkage *ml)
{
    if (!ml || ml->ml_rev != MODREV_1)
        return EINVAL;
    const char *modname = g_loading ? g_loading->name.c_str() : nullptr;
    for (int i = 0; i < MODMAXLINK && ml->ml_linkage[i]; ++i) {
        auto *ops = *static_cast<struct mod_ops **>(ml->ml_linkage[i]);
        if (ops == &mod_strmodops) {
            auto *sm = static_cast<struct modlstrmod *>(ml->ml_linkage[i]);
            int r = sh_register_module(sm->strmod_fmodsw->f_name, sm->strmod_fmodsw->f_str,
                                       sm->strmod_fmodsw->f_flag);
            if (r)
                return r;
        } else if (ops == &mod_driverops) {
            auto *md = static_cast<struct modldrv *>(ml->ml_linkage[i]);
            // A driver is named after its module file.
            if (!modname)
                return EINVAL;
            int r = attach_devops(modname, md->drv_dev_ops, g_loading);
            if (r)
                return r;
        } else {
            return EINVAL;
        }
    }
    if (g_loading)
        g_loading->ml = ml;
    return 0;
}

int mod_remove(struct modlinkage *ml)
{
    Loaded *owner = nullptr;
    for (auto &l : g_loaded)
        if (l->ml == ml)
            owner = l.get();
    if (!owner)
        return EINVAL;
    for (auto &d : g_drivers)
        if (d && d->owner == owner && d->streams > 0)
            return EBUSY;
    for (auto &m : g_modules)
        if (m && m->owner == owner && m->instances > 0)
            return EBUSY;
    for (auto &d : g_drivers) {
        if (d && d->owner == owner) {
            if (d->ops && d->ops->devo_detach && d->ops->devo_detach(d->dip, DDI_DETACH) != DDI_SUCCESS)
                return EBUSY;
            unregister_driver(d.get());
        }
    }
    g_modules.erase(std::remove_if(g_modules.begin(), g_modules.end(),
                                   [&](const std::unique_ptr<Module> &m) { return m->owner == owner; }),
                    g_modules.end());
    owner->ml = nullptr;
    return 0;
}

int mod_info(struct modlinkage *ml, struct modinfo *mi)
{
    if (!ml || !mi)
        return 0;
    std::memset(mi, 0, sizeof *mi);
    for (int i = 0; i < MODMAXLINK && ml->ml_linkage[i]; ++i) {
        auto *ops = *static_cast<struct mod_ops **>(ml->ml_linkage[i]);
        if (ops == &mod_strmodops)
            mi->mi_msg[i] = static_cast<struct modlstrmod *>(ml->ml_linkage[i])->strmod_linkinfo;
        else
            mi->mi_msg[i] = static_cast<struct modldrv *>(ml->ml_linkage[i])->drv_linkinfo;
    }
    for (auto &l : g_loaded)
        if (l->ml == ml)
            mi->mi_name = l->name.c_str();
    return 1;
}

static int load_module(const char *path, bool quiet, int depth = 0);

namespace {

// A symbol of the file itself, not of a library it pulls in.
const char *own_string(void *h, const char *path, const char *name)
{
    void *sym = dlsym(h, name);
    Dl_info info;
    if (!sym || !dladdr(sym, &info) || !info.dli_fname)
        return nullptr;
    char a[PATH_MAX], b[PATH_MAX];
    if (!realpath(info.dli_fname, a) || !realpath(path, b) || std::strcmp(a, b) != 0)
        return nullptr;
    return static_cast<const char *>(sym);
}

// "drv/pppctl misc/x": each named module, from the directory of the file
// that needs it, is loaded (its _init run) before that file's _init.
int load_dependencies(const char *path, const char *deps, int depth)
{
    std::string dir = path;
    auto slash = dir.rfind('/');
    dir = slash == std::string::npos ? std::string(".") : dir.substr(0, slash);
    std::string all = deps;
    size_t i = 0;
    while (i < all.size()) {
        size_t j = all.find_first_of(" \t", i);
        if (j == std::string::npos)
            j = all.size();
        std::string word = all.substr(i, j - i);
        i = j + 1;
        if (word.empty())
            continue;
        auto s = word.rfind('/');
        std::string name = s == std::string::npos ? word : word.substr(s + 1);
        bool have = std::any_of(g_loaded.begin(), g_loaded.end(),
                                [&](const std::unique_ptr<Loaded> &l) { return l->name == name; });
        if (have)
            continue;
        std::string file = dir + "/" + name + ".so";
        int r = depth > 8 ? ELOOP : load_module(file.c_str(), false, depth + 1);
        if (r != 0 && r != EEXIST) {
            cmn_err(CE_WARN, "streamhost: %s needs %s, which did not load (%d)\n", path, word.c_str(), r);
            return r;
        }
    }
    return 0;
}

}  // namespace

int sh_load_module(const char *path) { return load_module(path, false); }

// quiet: a failed dlopen is not reported (the directory loader retries)
static int load_module(const char *path, bool quiet, int depth)
{
    std::string base = path;
    if (auto s = base.rfind('/'); s != std::string::npos)
        base = base.substr(s + 1);
    if (base.size() > 3 && base.compare(base.size() - 3, 3, ".so") == 0)
        base.resize(base.size() - 3);
    if (base.compare(0, 3, "lib") == 0)
        base = base.substr(3);
    for (auto &l : g_loaded)
        if (l->name == base)
            return EEXIST;
    // global: a module may use what an earlier one exports (ifmpoint -> pppctl)
    void *h = dlopen(path, RTLD_NOW | RTLD_GLOBAL);
    if (!h) {
        const char *why = dlerror();
        if (!quiet)
            cmn_err(CE_WARN, "streamhost: cannot load %s: %s\n", path, why);
        return ENOEXEC;
    }
    auto init = reinterpret_cast<int (*)(void)>(dlsym(h, "sh_mod_init"));
    if (!init) {
        cmn_err(CE_WARN, "streamhost: %s has no _init\n", path);
        dlclose(h);
        return ENOEXEC;
    }
    if (const char *deps = own_string(h, path, "_depends_on")) {
        if (int r = load_dependencies(path, deps, depth)) {
            dlclose(h);
            return r;
        }
    }
    auto l = std::make_unique<Loaded>();
    l->name = base;
    l->handle = h;
    l->fini = reinterpret_cast<int (*)(void)>(dlsym(h, "sh_mod_fini"));
    Loaded *prev = g_loading;
    g_loading = l.get();
    g_loaded.push_back(std::move(l));
    int r = init();
    g_loading = prev;
    if (r != 0) {
        cmn_err(CE_WARN, "streamhost: _init of %s failed (%d)\n", path, r);
        Loaded *failed = g_loaded.back().get();
        // take back whatever it registered before failing
        for (auto &d : g_drivers)
            if (d && d->owner == failed)
                unregister_driver(d.get());
        g_modules.erase(std::remove_if(g_modules.begin(), g_modules.end(),
                                       [&](const std::unique_ptr<Module> &m) { return m->owner == failed; }),
                        g_modules.end());
        g_loaded.pop_back();
        dlclose(h);
        return r;
    }
    return 0;
}

int sh_load_module_dir(const char *dir)
{
    std::vector<std::string> files;
    if (DIR *d = opendir(dir)) {
        while (struct dirent *e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 3 && n.compare(n.size() - 3, 3, ".so") == 0)
                files.push_back(std::string(dir) + "/" + n);
        }
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    // A module that needs another one's symbols loads once that one has:
    // retry until a round makes no progress; the last round says why.
    size_t before = g_loaded.size();
    for (bool progress = true, quiet = true; !files.empty();) {
        if (!progress) {
            if (!quiet)
                break;
            quiet = false;
        }
        progress = false;
        for (auto it = files.begin(); it != files.end();) {
            int r = load_module(it->c_str(), quiet);
            if (r == 0 || r == EEXIST) {  // EEXIST: loaded already, as another one's dependency
                progress = true;
                it = files.erase(it);
            } else if (r != ENOEXEC) {
                it = files.erase(it);  // loaded but refused by its _init: no retry
            } else {
                ++it;
            }
        }
    }
    return static_cast<int>(g_loaded.size() - before);
}

}  // extern "C"

// ---- soft state ----
namespace {
struct SoftState {
    size_t             size;
    std::vector<void *> items;
};
}  // namespace

extern "C" {

int ddi_soft_state_init(void **state_p, size_t size, size_t n_items)
{
    if (!state_p || size == 0)
        return EINVAL;
    auto *ss = new SoftState{size, {}};
    ss->items.resize(n_items ? n_items : 1);
    *state_p = ss;
    return 0;
}

int ddi_soft_state_zalloc(void *state, int item)
{
    auto *ss = static_cast<SoftState *>(state);
    if (!ss || item < 0)
        return DDI_FAILURE;
    auto i = static_cast<size_t>(item);
    if (i >= ss->items.size())
        ss->items.resize(i + 1);
    if (ss->items[i])
        return DDI_FAILURE;
    ss->items[i] = kmem_zalloc(ss->size, KM_SLEEP);
    return DDI_SUCCESS;
}

void *ddi_get_soft_state(void *state, int item)
{
    auto *ss = static_cast<SoftState *>(state);
    if (!ss || item < 0 || static_cast<size_t>(item) >= ss->items.size())
        return nullptr;
    return ss->items[static_cast<size_t>(item)];
}

void ddi_soft_state_free(void *state, int item)
{
    auto *ss = static_cast<SoftState *>(state);
    void *p = ddi_get_soft_state(state, item);
    if (p) {
        kmem_free(p, ss->size);
        ss->items[static_cast<size_t>(item)] = nullptr;
    }
}

void ddi_soft_state_fini(void **state_p)
{
    if (!state_p || !*state_p)
        return;
    auto *ss = static_cast<SoftState *>(*state_p);
    for (void *p : ss->items)
        if (p)
            kmem_free(p, ss->size);
    delete ss;
    *state_p = nullptr;
}

}  // extern "C"

// Everything a kernel module file may call.  streamhost links the engine
// from a static library, which would leave out the pieces nothing inside
// streamhost uses; this table keeps them, so that module files resolve.
extern "C" __attribute__((used)) const void *const sh_kernel_exports[] = {
    reinterpret_cast<const void *>(&OTHERQ),
    reinterpret_cast<const void *>(&RD),
    reinterpret_cast<const void *>(&SAMESTR),
    reinterpret_cast<const void *>(&WR),
    reinterpret_cast<const void *>(&adjmsg),
    reinterpret_cast<const void *>(&allocb),
    reinterpret_cast<const void *>(&bcanput),
    reinterpret_cast<const void *>(&bcanputnext),
    reinterpret_cast<const void *>(&bufcall),
    reinterpret_cast<const void *>(&canput),
    reinterpret_cast<const void *>(&canputnext),
    reinterpret_cast<const void *>(&copyb),
    reinterpret_cast<const void *>(&copymsg),
    reinterpret_cast<const void *>(&crgetgid),
    reinterpret_cast<const void *>(&crgetrgid),
    reinterpret_cast<const void *>(&crgetruid),
    reinterpret_cast<const void *>(&crgetuid),
    reinterpret_cast<const void *>(&ddi_create_minor_node),
    reinterpret_cast<const void *>(&ddi_driver_major),
    reinterpret_cast<const void *>(&ddi_driver_name),
    reinterpret_cast<const void *>(&ddi_major_to_name),
    reinterpret_cast<const void *>(&ddi_name_to_major),
    reinterpret_cast<const void *>(&ddi_get_driver_private),
    reinterpret_cast<const void *>(&ddi_get_instance),
    reinterpret_cast<const void *>(&ddi_get_lbolt),
    reinterpret_cast<const void *>(&ddi_get_name),
    reinterpret_cast<const void *>(&ddi_get_soft_state),
    reinterpret_cast<const void *>(&ddi_get_time),
    reinterpret_cast<const void *>(&ddi_remove_minor_node),
    reinterpret_cast<const void *>(&ddi_report_dev),
    reinterpret_cast<const void *>(&ddi_set_driver_private),
    reinterpret_cast<const void *>(&ddi_soft_state_fini),
    reinterpret_cast<const void *>(&ddi_soft_state_free),
    reinterpret_cast<const void *>(&ddi_soft_state_init),
    reinterpret_cast<const void *>(&ddi_soft_state_zalloc),
    reinterpret_cast<const void *>(&desballoc),
    reinterpret_cast<const void *>(&dlbindack),
    reinterpret_cast<const void *>(&dlerrorack),
    reinterpret_cast<const void *>(&dlokack),
    reinterpret_cast<const void *>(&dlphysaddrack),
    reinterpret_cast<const void *>(&dluderrorind),
    reinterpret_cast<const void *>(&drv_getparm),
    reinterpret_cast<const void *>(&drv_hztousec),
    reinterpret_cast<const void *>(&drv_priv),
    reinterpret_cast<const void *>(&drv_usectohz),
    reinterpret_cast<const void *>(&drv_usecwait),
    reinterpret_cast<const void *>(&dupb),
    reinterpret_cast<const void *>(&dupmsg),
    reinterpret_cast<const void *>(&enableok),
    reinterpret_cast<const void *>(&esballoc),
    reinterpret_cast<const void *>(&esbbcall),
    reinterpret_cast<const void *>(&flushband),
    reinterpret_cast<const void *>(&flushq),
    reinterpret_cast<const void *>(&freeb),
    reinterpret_cast<const void *>(&freemsg),
    reinterpret_cast<const void *>(&freezestr),
    reinterpret_cast<const void *>(&getemajor),
    reinterpret_cast<const void *>(&geteminor),
    reinterpret_cast<const void *>(&gethrestime),
    reinterpret_cast<const void *>(&gethrtime),
    reinterpret_cast<const void *>(&getmajor),
    reinterpret_cast<const void *>(&getminor),
    reinterpret_cast<const void *>(&getq),
    reinterpret_cast<const void *>(&insq),
    reinterpret_cast<const void *>(&kmem_alloc),
    reinterpret_cast<const void *>(&kmem_free),
    reinterpret_cast<const void *>(&kmem_zalloc),
    reinterpret_cast<const void *>(&kstat_create),
    reinterpret_cast<const void *>(&kstat_delete),
    reinterpret_cast<const void *>(&kstat_install),
    reinterpret_cast<const void *>(&kstat_named_init),
    reinterpret_cast<const void *>(&linkb),
    reinterpret_cast<const void *>(&makedevice),
    reinterpret_cast<const void *>(&merror),
    reinterpret_cast<const void *>(&mexchange),
    reinterpret_cast<const void *>(&miocack),
    reinterpret_cast<const void *>(&miocnak),
    reinterpret_cast<const void *>(&miocpullup),
    reinterpret_cast<const void *>(&mkiocb),
    reinterpret_cast<const void *>(&mod_info),
    reinterpret_cast<const void *>(&mod_install),
    reinterpret_cast<const void *>(&mod_remove),
    reinterpret_cast<const void *>(&msgdsize),
    reinterpret_cast<const void *>(&msgpullup),
    reinterpret_cast<const void *>(&msgsize),
    reinterpret_cast<const void *>(&mutex_destroy),
    reinterpret_cast<const void *>(&mutex_enter),
    reinterpret_cast<const void *>(&mutex_exit),
    reinterpret_cast<const void *>(&mutex_init),
    reinterpret_cast<const void *>(&mutex_owned),
    reinterpret_cast<const void *>(&mutex_tryenter),
    reinterpret_cast<const void *>(&nodev),
    reinterpret_cast<const void *>(&noenable),
    reinterpret_cast<const void *>(&nulldev),
    reinterpret_cast<const void *>(&pullupmsg),
    reinterpret_cast<const void *>(&put),
    reinterpret_cast<const void *>(&putbq),
    reinterpret_cast<const void *>(&putctl),
    reinterpret_cast<const void *>(&putctl1),
    reinterpret_cast<const void *>(&putctl2),
    reinterpret_cast<const void *>(&putnext),
    reinterpret_cast<const void *>(&putnextctl),
    reinterpret_cast<const void *>(&putnextctl1),
    reinterpret_cast<const void *>(&putnextctl2),
    reinterpret_cast<const void *>(&putq),
    reinterpret_cast<const void *>(&qbufcall),
    reinterpret_cast<const void *>(&qenable),
    reinterpret_cast<const void *>(&qprocsoff),
    reinterpret_cast<const void *>(&qprocson),
    reinterpret_cast<const void *>(&qreply),
    reinterpret_cast<const void *>(&qsize),
    reinterpret_cast<const void *>(&qtimeout),
    reinterpret_cast<const void *>(&qunbufcall),
    reinterpret_cast<const void *>(&quntimeout),
    reinterpret_cast<const void *>(&rmvb),
    reinterpret_cast<const void *>(&rmvq),
    reinterpret_cast<const void *>(&rw_destroy),
    reinterpret_cast<const void *>(&rw_downgrade),
    reinterpret_cast<const void *>(&rw_enter),
    reinterpret_cast<const void *>(&rw_exit),
    reinterpret_cast<const void *>(&rw_init),
    reinterpret_cast<const void *>(&rw_lock_held),
    reinterpret_cast<const void *>(&rw_read_locked),
    reinterpret_cast<const void *>(&rw_tryenter),
    reinterpret_cast<const void *>(&rw_tryupgrade),
    reinterpret_cast<const void *>(&rw_write_held),
    reinterpret_cast<const void *>(&sh_add_dir),
    reinterpret_cast<const void *>(&sh_add_node),
    reinterpret_cast<const void *>(&sh_allocb_fail),
    reinterpret_cast<const void *>(&sh_allocb_failed),
    reinterpret_cast<const void *>(&sh_double_frees),
    reinterpret_cast<const void *>(&sh_console_copy),
    reinterpret_cast<const void *>(&sh_kstat_lookup),
    reinterpret_cast<const void *>(&sh_kstat_named),
    reinterpret_cast<const void *>(&sh_kstat_read),
    reinterpret_cast<const void *>(&sh_load_module),
    reinterpret_cast<const void *>(&sh_load_module_dir),
    reinterpret_cast<const void *>(&sh_now_ns),
    reinterpret_cast<const void *>(&sh_register_devops),
    reinterpret_cast<const void *>(&sh_register_driver),
    reinterpret_cast<const void *>(&sh_register_module),
    reinterpret_cast<const void *>(&sh_remove_node),
    reinterpret_cast<const void *>(&sh_time_of_day),
    reinterpret_cast<const void *>(&sh_unwatch_fd),
    reinterpret_cast<const void *>(&sh_watch_fd),
    reinterpret_cast<const void *>(&strqget),
    reinterpret_cast<const void *>(&strqset),
    reinterpret_cast<const void *>(&testb),
    reinterpret_cast<const void *>(&timeout),
    reinterpret_cast<const void *>(&unbufcall),
    reinterpret_cast<const void *>(&unfreezestr),
    reinterpret_cast<const void *>(&uniqtime),
    reinterpret_cast<const void *>(&unlinkb),
    reinterpret_cast<const void *>(&untimeout),
    reinterpret_cast<const void *>(&vcmn_err),
    reinterpret_cast<const void *>(&cmn_err),
    reinterpret_cast<const void *>(&panic),
    reinterpret_cast<const void *>(&sh_assfail),
    &mod_driverops,
    &mod_strmodops,
};
