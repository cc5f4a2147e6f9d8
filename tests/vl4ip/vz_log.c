/* bcpppd's log for the module's unit tests: every line to the test's
 * record and to standard error (what a death test reads). */
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

void vz_log_line(const char *line);

int log(int level, const char *fmt, ...)
{
    char line[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    (void)level;
    vz_log_line(line);
    fputs(line, stderr);
    return 0;
}

void fail(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vfprintf(stderr, fmt, ap);
    va_end(ap);
    abort();
}
