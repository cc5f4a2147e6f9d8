/*
 * DDI/DKI routines that are not about messages or queues: clock, device
 * numbers, credentials.  HZ is 100.
 */
#ifndef SYS_DDI_H
#define SYS_DDI_H

#include <sys/sh_types.h>
#include <sys/time.h>
#include <sys/cred.h>
#include <sys/kmem.h>
#include <sys/ksynch.h>
#include <sys/cmn_err.h>
#include <sys/debug.h>

#ifdef __cplusplus
extern "C" {
#endif

#define HZ 100

clock_t  drv_usectohz(clock_t usec);    /* rounded up */
clock_t  drv_hztousec(clock_t ticks);

/* drv_getparm parameters */
#define LBOLT  1    /* clock ticks of the monotonic clock, since boot (clock_t) */
#define TIME   2    /* time of day in seconds (time_t) */
#define PPID   3    /* pid of the caller of the current open/close/ioctl (pid_t) */
#define UCRED  4    /* cred_t * of that caller */
int      drv_getparm(unsigned int parm, void *valuep);  /* 0, or -1 for an unknown parm */
clock_t  ddi_get_lbolt(void);
time_t   ddi_get_time(void);
hrtime_t gethrtime(void);                /* monotonic nanoseconds */
void     gethrestime(timestruc_t *tp);   /* time of day */
void     uniqtime(struct timeval *tv);   /* time of day */
void     drv_usecwait(clock_t usec);     /* busy wait: returns at once here */

major_t  getmajor(dev_t dev);
minor_t  getminor(dev_t dev);
dev_t    makedevice(major_t maj, minor_t min);
major_t  getemajor(dev_t dev);
minor_t  geteminor(dev_t dev);

int      nodev(void);    /* ENXIO */
int      nulldev(void);  /* 0 */

#ifdef __cplusplus
}
#endif

#endif
