/*
 * Character/STREAMS driver entry points and device operations.  Only the
 * fields a STREAMS driver uses are read: cb_str, cb_flag, and getinfo,
 * identify, attach, detach of dev_ops.
 */
#ifndef SYS_CONF_H
#define SYS_CONF_H

#include <sys/sh_types.h>
#include <sys/cred.h>

#ifdef __cplusplus
extern "C" {
#endif

struct streamtab;
typedef struct dev_info dev_info_t;

typedef enum { DDI_INFO_DEVT2DEVINFO = 0, DDI_INFO_DEVT2INSTANCE = 1 } ddi_info_cmd_t;
typedef enum { DDI_ATTACH = 0, DDI_RESUME = 1 } ddi_attach_cmd_t;
typedef enum { DDI_DETACH = 0, DDI_SUSPEND = 1 } ddi_detach_cmd_t;
typedef enum { DDI_RESET_FORCE = 0 } ddi_reset_cmd_t;

struct cb_ops {
    int  (*cb_open)(dev_t *, int, int, cred_t *);
    int  (*cb_close)(dev_t, int, int, cred_t *);
    int  (*cb_strategy)(void *);
    int  (*cb_print)(dev_t, char *);
    int  (*cb_dump)(dev_t, char *, int, int);
    int  (*cb_read)(dev_t, void *, cred_t *);
    int  (*cb_write)(dev_t, void *, cred_t *);
    int  (*cb_ioctl)(dev_t, int, intptr_t, int, cred_t *, int *);
    int  (*cb_devmap)(void);
    int  (*cb_mmap)(void);
    int  (*cb_segmap)(void);
    int  (*cb_chpoll)(void);
    int  (*cb_prop_op)(void);
    struct streamtab *cb_str;    /* STREAMS information */
    int   cb_flag;               /* D_MP, ... */
    int   cb_rev;
    int  (*cb_aread)(void);
    int  (*cb_awrite)(void);
};

#define DEVO_REV 3
#define CB_REV   1

struct dev_ops {
    int  devo_rev;
    int  devo_refcnt;
    int  (*devo_getinfo)(dev_info_t *, ddi_info_cmd_t, void *arg, void **result);
    int  (*devo_identify)(dev_info_t *);     /* DDI_IDENTIFIED / DDI_NOT_IDENTIFIED; 0 = nulldev */
    int  (*devo_probe)(dev_info_t *);
    int  (*devo_attach)(dev_info_t *, ddi_attach_cmd_t);
    int  (*devo_detach)(dev_info_t *, ddi_detach_cmd_t);
    int  (*devo_reset)(dev_info_t *, ddi_reset_cmd_t);
    struct cb_ops *devo_cb_ops;
    void *devo_bus_ops;
    int  (*devo_power)(dev_info_t *, int, int);
};

/* entry points that do nothing (they match any cb_ops/dev_ops slot through a cast) */
int nodev(void);
int nulldev(void);

#ifdef __cplusplus
}
#endif

#endif
