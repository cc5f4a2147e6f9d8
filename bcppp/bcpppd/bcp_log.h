/* Log of bcpppd: "/var/opt/KRVLisdn/log", shared with the other daemons,
 * every line tagged "[pppd]".  Exported to the access module by name.
 *
 * The exported `log` collides with libm's log(double): it is defined in C
 * (bcp_log.c, built with -fno-builtin-log) and C++ code calls it through
 * this declaration bound to the same symbol. */
#ifndef BCP_LOG_H
#define BCP_LOG_H

#include <stdarg.h>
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

/* Shared with secured: the stream lines go to (the log once open, else
 * standard output) and one tagged line, "TIME   [TAG] " and the message,
 * written in one piece where it fits. */
FILE *bcp_log_stream(void);
void bcp_log_emit(const char *tag, const char *fmt, va_list ap);
/* The fatal-error block: "FATAL ERROR: WHO EXITED" banner, the tagged
 * message, "Error %d: %s" when err is not 0, the closing line. */
void bcp_log_fatal(const char *who, const char *tag, int err, const char *fmt, va_list ap);
/* A sign line's text: "WHO (pid) WORD date", cut to size - 1 characters. */
void bcp_sign_text(char *out, size_t size, const char *who, const char *word);

/* Test seam: the path open_log uses (default BCP_LOG_PATH). */
extern const char *bcp_log_path;

#ifdef __cplusplus
}
#endif

#endif
