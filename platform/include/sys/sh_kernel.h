/*
 * streamhost's own kernel services for drivers built into or loaded by
 * streamhost: registration of drivers, modules and device nodes,
 * descriptors a driver wants watched by the event loop, the clock.
 *
 * All of these are called on the scheduler thread (from engine start-up,
 * a module's _init, a put/service procedure, a timeout or a watch
 * callback).
 */
#ifndef SYS_SH_KERNEL_H
#define SYS_SH_KERNEL_H

#include <sys/sh_types.h>

#ifdef __cplusplus
extern "C" {
#endif

struct streamtab;
struct dev_ops;

/* A STREAMS driver by name.  flags: D_MP etc.  Its major number is given
 * back (>= 1), or -1 if the name is taken or the table is invalid.  The
 * driver's open is called as qi_qopen(rq, &dev, oflag, sflag, cred) with
 * sflag CLONEOPEN on a clone node (it sets *dev to the new minor with
 * makedevice(getmajor(*dev), m)) and 0 otherwise. */
int sh_register_driver(const char *name, struct streamtab *st, int flags);

/* A driver given by device operations: the engine registers
 * ops->devo_cb_ops->cb_str under name, then calls identify (if any) and
 * attach(DDI_ATTACH), which makes its nodes with ddi_create_minor_node.
 * 0, or an errno (EEXIST, ENXIO when identify/attach fail). */
int sh_register_devops(const char *name, struct dev_ops *ops);

/* A pushable STREAMS module by name (at most 8 characters).  0 or EEXIST. */
int sh_register_module(const char *name, struct streamtab *st, int flags);

/* A device node: opening path opens driver's minor (clone: the driver
 * picks the minor).  Parent directories are implied.  0, EEXIST or ENOENT
 * (unknown driver).  sh_add_dir declares a directory that must exist even
 * when empty.  sh_remove_node drops a node (open streams stay). */
int sh_add_node(const char *path, const char *driver, minor_t minor, int clone);
int sh_add_dir(const char *path);
int sh_remove_node(const char *path);

/* Load a kernel module file (shared object with _init/_fini/_info, see
 * <sys/modctl.h>): 0 or errno.  sh_load_module_dir loads every "*.so" of
 * a directory in name order and returns how many loaded. */
int sh_load_module(const char *path);
int sh_load_module_dir(const char *dir);

/* Descriptors owned by a driver (e.g. a socket to the ISDN simulator).
 * events/revents are poll(2) bits.  cb runs on the scheduler thread from
 * the front-end's event loop, never from inside another engine call;
 * engine work it causes runs before the loop sleeps again.  One watch per
 * fd; watching it again replaces cb/arg/events.  sh_unwatch_fd is safe
 * from inside cb. */
typedef void (*sh_fd_cb_t)(int fd, int revents, void *arg);
int  sh_watch_fd(int fd, int events, sh_fd_cb_t cb, void *arg);
void sh_unwatch_fd(int fd);

/* The end of an engine lifetime, for a driver built into streamhost: fn
 * runs once every stream is closed, before timeouts, watches and the
 * registry are dropped, so that the driver frees what it holds and the
 * next lifetime can attach it afresh.  Hooks run last registered first
 * and are then forgotten.  0 or ENOSPC (at most 16). */
int sh_at_shutdown(void (*fn)(void));

/* The engine's clock (monotonic, nanoseconds; controllable in tests) and
 * the time of day.  Timeouts, lbolt and ioctl timers all follow sh_now_ns. */
int64_t sh_now_ns(void);
void    sh_time_of_day(struct timespec *ts);

/* Message-block allocation failing on command, so that tests reach the
 * out-of-memory paths of kernel code: after `skip` more allocations
 * succeed, the next `count` fail (-1: every one until called again;
 * 0 ends it at once).  Every allocation of a block counts: allocb,
 * esballoc, dupb, copyb and what is built on them (dupmsg, copymsg,
 * msgpullup, pullupmsg, putctl...).  Messages made for users (their
 * putmsg, the M_IOCTL of their ioctl) never fail.  sh_allocb_failed:
 * allocations refused so far. */
void sh_allocb_fail(long skip, long count);
long sh_allocb_failed(void);

/* A message block freed a second time is not freed again: the console
 * says so and this count grows. */
long sh_double_frees(void);

/* Console log text so far (tests): a NUL-terminated copy of everything
 * cmn_err wrote since engine start; the caller frees it with free(). */
char *sh_console_copy(void);

#ifdef __cplusplus
}
#endif

#endif
