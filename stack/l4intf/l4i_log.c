/* Log functions of sigstackd.  Kept in C, in a file of their own, because the
 * exported `log` is not libm's log(double) (built with -fno-builtin-log). */
#include "l4i_log.h"

#include <errno.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

int debug = 0;
FILE *log_file = NULL;
const char *l4i_log_path = L4I_LOG_PATH;

static FILE *current_log(void)
{
    return log_file ? log_file : stdout;
}

char *timestamp(void)
{
    static char text[9];
    time_t now;
    struct tm tmv;

    text[0] = '\0';
    if (time(&now) == (time_t)-1 || localtime_r(&now, &tmv) == NULL)
        return text;
    if (strftime(text, sizeof text, "%X", &tmv) == 0)
        text[0] = '\0';
    return text;
}

/* One line goes out in one write where it fits, so that the daemons sharing
 * the append-only log do not interleave inside each other's lines. */
static void emit(int prefix, const char *fmt, va_list ap)
{
    FILE *out = current_log();
    char line[4096];
    int n = 0;
    va_list cp;

    if (prefix)
        n = snprintf(line, sizeof line, "%s [isdn] ", timestamp());
    va_copy(cp, ap);
    int m = vsnprintf(line + n, sizeof line - (size_t)n, fmt, cp);
    va_end(cp);
    if (m >= 0 && (size_t)(n + m) < sizeof line) {
        fwrite(line, 1, (size_t)(n + m), out);
    } else {
        if (prefix)
            fprintf(out, "%s [isdn] ", timestamp());
        vfprintf(out, fmt, ap);
    }
    fflush(out);
}

int log(int level, const char *fmt, ...)
{
    if (debug >= level) {
        va_list ap;
        va_start(ap, fmt);
        emit(1, fmt, ap);
        va_end(ap);
    }
    return level;
}

int log1(int level, const char *fmt, ...)
{
    if (debug >= level) {
        va_list ap;
        va_start(ap, fmt);
        emit(0, fmt, ap);
        va_end(ap);
    }
    return level;
}

void fail(const char *fmt, ...)
{
    int err = errno;
    FILE *out = current_log();
    va_list ap;

    fputs("******************** FATAL ERROR: ISDN EXITED ********************\n", out);
    va_start(ap, fmt);
    emit(1, fmt, ap);
    va_end(ap);
    /* Some messages carry no newline of their own: keep the lines apart. */
    va_start(ap, fmt);
    char probe[4096];
    int n = vsnprintf(probe, sizeof probe, fmt, ap);
    va_end(ap);
    if (n > 0 && (size_t)n < sizeof probe && probe[n - 1] != '\n')
        fputc('\n', out);
    if (err != 0)
        fprintf(out, "         Error %d: %s\n", err, strerror(err));
    fputs("******************************************************************\n", out);
    fflush(out);
    exit(1);
}

void open_log(void)
{
    FILE *f = freopen(l4i_log_path, "a", stderr);
    if (f == NULL) {
        log(42, "open_log: fopen failed\n");
        return;
    }
    setvbuf(f, NULL, _IONBF, 0);
    log_file = f;
}
