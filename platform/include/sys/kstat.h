/*
 * Named kernel statistics.  Drivers create, fill and install them; tests
 * and tools read them through sh_kstat_lookup / sh_kstat_read.
 */
#ifndef SYS_KSTAT_H
#define SYS_KSTAT_H

#include <sys/sh_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KSTAT_STRLEN 31

#define KSTAT_TYPE_RAW   0
#define KSTAT_TYPE_NAMED 1

#define KSTAT_DATA_CHAR   0
#define KSTAT_DATA_INT32  1
#define KSTAT_DATA_UINT32 2
#define KSTAT_DATA_INT64  3
#define KSTAT_DATA_UINT64 4

#define KSTAT_READ  0
#define KSTAT_WRITE 1

#define KSTAT_FLAG_VIRTUAL    0x01
#define KSTAT_FLAG_WRITABLE   0x04
#define KSTAT_FLAG_PERSISTENT 0x08

typedef struct kstat_named {
    char  name[KSTAT_STRLEN];
    uchar_t data_type;
    union {
        char     c[16];
        int32_t  i32;
        uint32_t ui32;
        int64_t  i64;
        uint64_t ui64;
    } value;
} kstat_named_t;

typedef struct kstat {
    char      ks_module[KSTAT_STRLEN];
    int       ks_instance;
    char      ks_name[KSTAT_STRLEN];
    char      ks_class[KSTAT_STRLEN];
    uchar_t   ks_type;
    uchar_t   ks_flags;
    void     *ks_data;              /* ks_ndata kstat_named_t for KSTAT_TYPE_NAMED */
    uint_t    ks_ndata;
    size_t    ks_data_size;
    int     (*ks_update)(struct kstat *, int rw);   /* 0 or errno; default: nothing */
    void     *ks_private;
    void     *ks_lock;              /* kmutex_t * held around ks_update, or 0 */
    int       ks_installed;         /* engine */
} kstat_t;

SH_LAYOUT(kstat_named_t, 48);

kstat_t *kstat_create(const char *module, int instance, const char *name,
                      const char *ks_class, uchar_t type, uint_t ndata, uchar_t flags);
void     kstat_named_init(kstat_named_t *knp, const char *name, uchar_t data_type);
void     kstat_install(kstat_t *ksp);
void     kstat_delete(kstat_t *ksp);

/* Readers (engine side): an installed kstat by module/instance/name (name 0
 * = any), then a read through ks_update(KSTAT_READ).  0 if none. */
kstat_t *sh_kstat_lookup(const char *module, int instance, const char *name);
int      sh_kstat_read(kstat_t *ksp);
const kstat_named_t *sh_kstat_named(kstat_t *ksp, const char *name);

#ifdef __cplusplus
}
#endif

#endif
