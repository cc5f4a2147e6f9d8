/* Credentials handed to open, close and ioctl. */
#ifndef SYS_CRED_H
#define SYS_CRED_H

#include <sys/sh_types.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct cred {
    uid_t cr_uid;    /* effective */
    gid_t cr_gid;
    uid_t cr_ruid;   /* real */
    gid_t cr_rgid;
    pid_t cr_pid;    /* process that made the call (informational) */
} cred_t;

uid_t crgetuid(const cred_t *);
gid_t crgetgid(const cred_t *);
uid_t crgetruid(const cred_t *);
gid_t crgetrgid(const cred_t *);
/* 0 when the credentials are privileged (uid 0), else EPERM */
int drv_priv(const cred_t *);

#ifdef __cplusplus
}
#endif

#endif
