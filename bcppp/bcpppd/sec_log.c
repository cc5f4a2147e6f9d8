/* Log functions of secured.  In C, in a file of their own: the exported
 * `log` is not libm's log(double) (built with -fno-builtin-log). */
#include "sec_log.h"

#include <errno.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

int sec_log_lines = 0;

enum { SEC_LOG_CHECK_LINES = 100, SEC_LOG_MAX_BYTES = 1000000 };


static void emit(const char *fmt, va_list ap) { bcp_log_emit("secd", fmt, ap); }

/* Every 101st line looks at the file's size.  The stream appends, so the
 * lines still go to the end after it is set back. */
static void size_check(void)
{
    if (++sec_log_lines <= SEC_LOG_CHECK_LINES)
        return;
    sec_log_lines = 0;
    if (get_log_size() > SEC_LOG_MAX_BYTES) {
        FILE *out = bcp_log_stream();
        fseek(out, 0L, SEEK_SET);
        fprintf(out, "%s   [secd] log wrapped-around\n", timestamp());
        fflush(out);
    }
}

int log(int level, const char *fmt, ...)
{
    if (debug >= level) {
        va_list ap;
        size_check();
        va_start(ap, fmt);
        emit(fmt, ap);
        va_end(ap);
    }
    return 0;
}

void fail(const char *fmt, ...)
{
    int err = errno;
    va_list ap;
    va_start(ap, fmt);
    bcp_log_fatal("SECD", "secd", err, fmt, ap);
    va_end(ap);
    exit(1);
}

void sign_log(const char *word)
{
    char text[81];
    bcp_sign_text(text, sizeof text, "SECD Secure Daemon", word);
    log(0, "SECD %s\n", text);
}
