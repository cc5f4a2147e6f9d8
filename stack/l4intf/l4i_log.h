/* Daemon log of sigstackd: "/var/opt/KRVLisdn/log", shared with the other
 * daemons, unbuffered.  Exported to the layer-4 module by name.
 *
 * The exported name `log` collides with libm's log(double).  It is defined in
 * C (l4i_log.c, built with -fno-builtin-log).  C++ code gets an overload with
 * C++ linkage bound to the same symbol, so it can call log(level, fmt, ...)
 * even where <cmath> is included; nothing in the system calls libm's log. */
#ifndef L4I_LOG_H
#define L4I_LOG_H

#include <stdio.h>

#define L4I_LOG_PATH "/var/opt/KRVLisdn/log"

/* The symbol of the log function: "log" in the daemon.  A test harness that
 * itself calls libm's log (libFuzzer does) builds the shell's sources with
 * another name. */
#ifndef L4I_LOG_SYMBOL
#define L4I_LOG_SYMBOL "log"
#endif

#ifdef __cplusplus
int log(int level, const char *fmt, ...) __asm__(L4I_LOG_SYMBOL)
    __attribute__((format(printf, 2, 3)));
extern "C" {
#else
int log(int level, const char *fmt, ...) __asm__(L4I_LOG_SYMBOL)
    __attribute__((format(printf, 2, 3)));
#endif

/* Debug level: 0-9 from -d or debug_level; the module may set any value. */
extern int debug;

/* Stream written by the log functions: standard output until open_log. */
extern FILE *log_file;

int log1(int level, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
__attribute__((noreturn, format(printf, 1, 2))) void fail(const char *fmt, ...);
char *timestamp(void);
void open_log(void);

/* Test seam: the log path open_log uses (default L4I_LOG_PATH). */
extern const char *l4i_log_path;

#ifdef __cplusplus
}
#endif

#endif
