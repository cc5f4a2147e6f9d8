/* Log functions of bcpppd.  In C, in a file of their own: the exported `log`
 * is not libm's log(double) (built with -fno-builtin-log). */
#include "bcp_log.h"

#include <errno.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

int parse_flag = 0;


static void emit(const char *fmt, va_list ap) { bcp_log_emit("pppd", fmt, ap); }

int log(int level, const char *fmt, ...)
{
    if (debug >= level) {
        va_list ap;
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
    bcp_log_fatal("PPP", "pppd", err, fmt, ap);
    va_end(ap);
    if (parse_flag == 0) {
        fputs("bcpppd not started: see error(s) in /var/opt/KRVLisdn/log\n", stdout);
        fflush(stdout);
    }
    exit(1);
}

void sign_log(const char *word)
{
    char line[81];
    bcp_sign_text(line, sizeof line, "PPP connection manager", word);
    log(0, "%s\n", line);
}
