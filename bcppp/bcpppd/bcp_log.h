/* Log of bcpppd: "/var/opt/KRVLisdn/log", shared with the other daemons,
 * every line tagged "[pppd]".  Exported to the access module by name.
 *
 * The exported `log` collides with libm's log(double): it is defined in C
 * (bcp_log.c, built with -fno-builtin-log) and C++ code calls it through
 * this declaration bound to the same symbol. */
#ifndef BCP_LOG_H
#define BCP_LOG_H

#include <stdio.h>

#define BCP_LOG_PATH "/var/opt/KRVLisdn/log"

/* A harness that calls libm's log itself (libFuzzer) builds with another
 * symbol. */
#ifndef BCP_LOG_SYMBOL
#define BCP_LOG_SYMBOL "log"
#endif

#ifdef __cplusplus
int log(int level, const char *fmt, ...) __asm__(BCP_LOG_SYMBOL) __attribute__((format(printf, 2, 3)));
extern "C" {
#else
int log(int level, const char *fmt, ...) __asm__(BCP_LOG_SYMBOL) __attribute__((format(printf, 2, 3)));
#endif

extern int debug;
extern int parse_flag;
extern FILE *log_file;

__attribute__((noreturn, format(printf, 1, 2))) void fail(const char *fmt, ...);
char *timestamp(void);
void open_log(void);
long get_log_size(void);
void sign_log(const char *word);

/* Test seam: the path open_log uses (default BCP_LOG_PATH). */
extern const char *bcp_log_path;

#ifdef __cplusplus
}
#endif

#endif
