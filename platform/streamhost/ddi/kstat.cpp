// Named kernel statistics.
#include <sys/kstat.h>
#include <sys/ksynch.h>
#include <sys/kmem.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {
std::vector<kstat_t *> g_kstats;

void copy_name(char *dst, const char *src)
{
    std::strncpy(dst, src ? src : "", KSTAT_STRLEN - 1);
    dst[KSTAT_STRLEN - 1] = '\0';
}

int default_update(kstat_t *, int rw) { return rw == KSTAT_WRITE ? EACCES : 0; }
}  // namespace

extern "C" {

kstat_t *kstat_create(const char *module, int instance, const char *name, const char *ks_class,
                      uchar_t type, uint_t ndata, uchar_t flags)
{
    auto *ksp = static_cast<kstat_t *>(kmem_zalloc(sizeof(kstat_t), KM_SLEEP));
    copy_name(ksp->ks_module, module);
    copy_name(ksp->ks_name, name);
    copy_name(ksp->ks_class, ks_class);
    ksp->ks_instance = instance;
    ksp->ks_type = type;
    ksp->ks_flags = flags;
    ksp->ks_ndata = ndata;
    ksp->ks_data_size = type == KSTAT_TYPE_NAMED ? ndata * sizeof(kstat_named_t) : ndata;
    if (!(flags & KSTAT_FLAG_VIRTUAL) && ksp->ks_data_size)
        ksp->ks_data = kmem_zalloc(ksp->ks_data_size, KM_SLEEP);
    ksp->ks_update = default_update;
    return ksp;
}

void kstat_named_init(kstat_named_t *knp, const char *name, uchar_t data_type)
{
    std::memset(knp, 0, sizeof *knp);
    copy_name(knp->name, name);
    knp->data_type = data_type;
}

void kstat_install(kstat_t *ksp)
{
    if (!ksp || ksp->ks_installed)
        return;
    ksp->ks_installed = 1;
    g_kstats.push_back(ksp);
}

void kstat_delete(kstat_t *ksp)
{
    if (!ksp)
        return;
    g_kstats.erase(std::remove(g_kstats.begin(), g_kstats.end(), ksp), g_kstats.end());
    if (!(ksp->ks_flags & KSTAT_FLAG_VIRTUAL) && ksp->ks_data)
        kmem_free(ksp->ks_data, ksp->ks_data_size);
    kmem_free(ksp, sizeof(kstat_t));
}

kstat_t *sh_kstat_lookup(const char *module, int instance, const char *name)
{
    for (kstat_t *k : g_kstats)
        if (std::strcmp(k->ks_module, module) == 0 && k->ks_instance == instance &&
            (!name || std::strcmp(k->ks_name, name) == 0))
            return k;
    return nullptr;
}

int sh_kstat_read(kstat_t *ksp)
{
    auto *lock = static_cast<kmutex_t *>(ksp->ks_lock);
    if (lock)
        mutex_enter(lock);
    int r = ksp->ks_update ? ksp->ks_update(ksp, KSTAT_READ) : 0;
    if (lock)
        mutex_exit(lock);
    return r;
}

const kstat_named_t *sh_kstat_named(kstat_t *ksp, const char *name)
{
    if (ksp->ks_type != KSTAT_TYPE_NAMED || !ksp->ks_data)
        return nullptr;
    auto *kn = static_cast<const kstat_named_t *>(ksp->ks_data);
    for (uint_t i = 0; i < ksp->ks_ndata; ++i)
        if (std::strcmp(kn[i].name, name) == 0)
            return &kn[i];
    return nullptr;
}

}  // extern "C"
