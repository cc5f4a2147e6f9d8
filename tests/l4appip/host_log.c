/* The test host's `log` (the daemon's signature, not libm's): lines to
 * standard error with the level, as the module writes them. */
#include <stdarg.h>
#include <stdio.h>

int log(int level, const char *fmt, ...)
{
    va_list ap;
    fprintf(stderr, "[host %d] ", level);
    va_start(ap, fmt);
    int n = vfprintf(stderr, fmt, ap);
    va_end(ap);
    fflush(stderr);
    return n;
}
