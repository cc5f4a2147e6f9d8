/*
 * User side of the STREAMS interface: getmsg/putmsg and friends, fattach,
 * isastream.  open, close, read, write, ioctl, poll and pipe keep their
 * libc declarations; libstreams gives them STREAMS meaning on stream
 * descriptors.  Programs link libstreams before libc.
 */
#ifndef STROPTS_H
#define STROPTS_H

#include <sys/stropts_defs.h>
#include <sys/ioctl.h>

#ifdef __cplusplus
extern "C" {
#endif

int getmsg(int fd, struct strbuf *ctlptr, struct strbuf *dataptr, int *flagsp);
int getpmsg(int fd, struct strbuf *ctlptr, struct strbuf *dataptr, int *bandp, int *flagsp);
int putmsg(int fd, const struct strbuf *ctlptr, const struct strbuf *dataptr, int flags);
int putpmsg(int fd, const struct strbuf *ctlptr, const struct strbuf *dataptr, int band, int flags);
int isastream(int fd);
int fattach(int fd, const char *path);
int fdetach(const char *path);

/*
 * Transparent ioctls whose code does not carry its argument size
 * (BSD-style codes do: bits 29-31 direction, 16-28 size).  dir is a
 * combination of STR_IOC_IN (copy the argument to the driver) and
 * STR_IOC_OUT (copy the driver's answer back).  Returns 0, or -1 with
 * errno ENOSPC when the table is full.
 */
#define STR_IOC_IN   1
#define STR_IOC_OUT  2
int str_register_ioctl(unsigned int cmd, unsigned int size, int dir);

#ifdef __cplusplus
}
#endif

#endif /* STROPTS_H */
