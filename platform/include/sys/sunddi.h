/*
 * Device tree of streamhost: one dev_info per attached driver (instance 0).
 * ddi_create_minor_node adds a device node "/dev/<name>" (sh_add_node for
 * other paths); CLONE_DEV makes it a clone node.
 */
#ifndef SYS_SUNDDI_H
#define SYS_SUNDDI_H

#include <sys/sh_types.h>
#include <sys/conf.h>
#include <sys/ddi.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DDI_SUCCESS        0
#define DDI_FAILURE        (-1)
#define DDI_IDENTIFIED     0
#define DDI_NOT_IDENTIFIED (-1)
#define DDI_PSEUDO         "ddi_pseudo"
#define CLONE_DEV          0x1

/* S_IFCHR comes from <sys/stat.h> */
int         ddi_create_minor_node(dev_info_t *dip, const char *name, int spec_type,
                                  minor_t minor, const char *node_type, int flag);
void        ddi_remove_minor_node(dev_info_t *dip, const char *name);  /* 0 = all of dip */
int         ddi_get_instance(dev_info_t *dip);
const char *ddi_get_name(dev_info_t *dip);
const char *ddi_driver_name(dev_info_t *dip);
major_t     ddi_driver_major(dev_info_t *dip);
void        ddi_report_dev(dev_info_t *dip);
/* The driver behind a major number (getmajor of a dev_t): its name, or 0
 * for a number no driver has; and the other way (-1 for an unknown name). */
const char *ddi_major_to_name(major_t major);
major_t     ddi_name_to_major(const char *name);
void       *ddi_get_driver_private(dev_info_t *dip);
void        ddi_set_driver_private(dev_info_t *dip, void *data);

/* Per-instance soft state: an array of zeroed items of one size. */
int   ddi_soft_state_init(void **state_p, size_t size, size_t n_items);  /* 0 or EINVAL */
int   ddi_soft_state_zalloc(void *state, int item);   /* DDI_SUCCESS / DDI_FAILURE (taken or bad) */
void *ddi_get_soft_state(void *state, int item);      /* 0 if not allocated */
void  ddi_soft_state_free(void *state, int item);
void  ddi_soft_state_fini(void **state_p);

#ifdef __cplusplus
}
#endif

#endif
