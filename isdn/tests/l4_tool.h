// Messages of the layer-4 test caller and answerer: the log line to
// standard output and the fatal line to standard error, both with the
// program's tag ("[l4send]" unless set), and the alarm that ends a wait.
#pragma once

#include <sys/types.h>

// The tag of every line: each program names itself.
void set_log_tag(const char* name);
int log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void fail(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// SIGALRM handler: fail("time out\n").
void sigalarm(int);
void catch_sigalarm();

struct l4_conn_ind;
// Reads one l4_conn_co or l4_conn_in (want) from the pipe; any failure ends
// the program with "<who>: getmsg failed", "<who>: invalid message format"
// or "<who>: unknown message type <code>".
void get_l4_conn_record(int fd, int want, const char* who, l4_conn_ind* r);

// Receives a descriptor with I_RECVFD on fd and checks who sent it (root,
// our own user or the configured group). Gives the descriptor, -1 when the
// ioctl failed (errno set) or -2 when the sender was refused (the
// descriptor is closed then).
int recv_checked_fd(int fd, uid_t* sender);
