// Security-card token rounds: lcp's PAP token mode on a link, token
// requests to secured and the reply FIFO on which the token comes back.
#pragma once

#include <stropts.h>
#include <sys/stat.h>
#include <cstdint>

#include "bcp_path.h"
#include "uts/common/sys/log_rate.h"

void do_sec_card_ioctl(bcp_path_t *p, int link);
void ppp_need_token(uint8_t *msg);
void create_sec_fifo();
void delete_sec_fifo();

// Descriptor callbacks of the main loop.
int accept_sec_fifo_connection(int index, uint32_t arg);
int do_sec_token_ioctl(int index, uint32_t arg);
int hangup(int index, uint32_t arg);

// The system calls of the token rounds (tests replace them).
struct bcp_sec_sys_ops {
    int (*open)(const char *path, int flags);
    int (*close)(int fd);
    int (*ioctl)(int fd, unsigned long req, void *arg);
    int (*getmsg)(int fd, strbuf *c, strbuf *d, int *flags);
    int (*putmsg)(int fd, const strbuf *c, const strbuf *d, int flags);
    int (*lstat)(const char *path, struct stat *st);
    int (*fstat)(int fd, struct stat *st);
};
extern bcp_sec_sys_ops bcp_sec_sys;
void bcp_sec_sys_reset();
// The rate of the refusals logged at the reply FIFO (tests start it afresh).
extern log_rate bcp_sec_refusals;
