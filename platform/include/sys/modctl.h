/*
 * Module linkage of loadable kernel modules.
 *
 * A module file is a shared object in the module directory.  streamhost
 * loads it with dlopen and calls its _init(); _init calls mod_install()
 * with the module's modlinkage, which registers the STREAMS modules
 * (modlstrmod) and drivers (modldrv) it holds; a driver is then
 * identified and attached.  _fini calls mod_remove(); _info calls
 * mod_info().
 *
 * The ELF loader owns the symbols _init and _fini of every shared
 * object, so this header renames the module entry points: a module
 * still writes `int _init(void)`, the symbol is sh_mod_init.
 */
#ifndef SYS_MODCTL_H
#define SYS_MODCTL_H

#include <sys/sh_types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define _init sh_mod_init
#define _fini sh_mod_fini
#define _info sh_mod_info

struct streamtab;
struct dev_ops;

struct mod_ops { int mo_kind; };
#define MOD_KIND_DRV    1
#define MOD_KIND_STRMOD 2
extern struct mod_ops mod_driverops;
extern struct mod_ops mod_strmodops;

struct fmodsw {
    char              f_name[9];    /* FMNAMESZ + 1 */
    struct streamtab *f_str;
    int               f_flag;       /* D_MP, ... */
};

struct modldrv {
    struct mod_ops *drv_modops;     /* &mod_driverops */
    const char     *drv_linkinfo;
    struct dev_ops *drv_dev_ops;
};

struct modlstrmod {
    struct mod_ops *strmod_modops;  /* &mod_strmodops */
    const char     *strmod_linkinfo;
    struct fmodsw  *strmod_fmodsw;
};

#define MODREV_1   1
#define MODMAXLINK 4
struct modlinkage {
    int   ml_rev;                   /* MODREV_1 */
    void *ml_linkage[MODMAXLINK];   /* modldrv / modlstrmod pointers, 0-terminated */
};

struct modinfo {
    int         mi_id;
    const char *mi_name;
    const char *mi_msg[MODMAXLINK];
};

int mod_install(struct modlinkage *);
int mod_remove(struct modlinkage *);     /* EBUSY while a stream uses it */
int mod_info(struct modlinkage *, struct modinfo *);

int _init(void);
int _fini(void);
int _info(struct modinfo *);

/* Optional: the modules this file needs loaded first, as words
 * "drv/NAME" or "strmod/NAME" (or "misc/NAME") separated by blanks, e.g.
 *     char _depends_on[] = "drv/pppctl";
 * streamhost loads NAME.so from the same directory (running its _init)
 * before running this file's _init. */
extern char _depends_on[];

#ifdef __cplusplus
}
#endif

#endif
