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

int debug = 0;
int parse_flag = 0;
FILE *log_file = NULL;
const char *bcp_log_path = BCP_LOG_PATH;

static FILE *current_log(void) { return log_file ? log_file : stdout; }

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

/* One line in one write where it fits: the daemons share the log. */
static void emit(const char *fmt, va_list ap)
{
    FILE *out = current_log();
    char line[4096];
    int n = snprintf(line, sizeof line, "%s   [pppd] ", timestamp());
    va_list cp;
    va_copy(cp, ap);
    int m = vsnprintf(line + n, sizeof line - (size_t)n, fmt, cp);
    va_end(cp);
    if (m >= 0 && (size_t)(n + m) < sizeof line) {
        fwrite(line, 1, (size_t)(n + m), out);
    } else {
        fprintf(out, "%s   [pppd] ", timestamp());
        vfprintf(out, fmt, ap);
    }
    fflush(out);
}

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
    FILE *out = current_log();
    va_list ap;

    fputs("******************** FATAL ERROR: PPP EXITED ********************\n", out);
    va_start(ap, fmt);
    emit(fmt, ap);
    va_end(ap);
    /* Some messages carry no line end of their own: keep the lines apart. */
    char probe[4096];
    va_start(ap, fmt);
    int n = vsnprintf(probe, sizeof probe, fmt, ap);
    va_end(ap);
    if (n > 0 && (size_t)n < sizeof probe && probe[n - 1] != '\n')
        fputc('\n', out);
    if (err != 0 && strerror(err) != NULL)
        fprintf(out, "         Error %d: %s\n", err, strerror(err));
    fputs("*****************************************************************\n", out);
    fflush(out);
    if (parse_flag == 0) {
        fputs("bcpppd not started: see error(s) in /var/opt/KRVLisdn/log\n", stdout);
        fflush(stdout);
    }
    exit(1);
}

void open_log(void)
{
    FILE *f = freopen(bcp_log_path, "a", stderr);
    if (f == NULL) {
        log(42, "open_log: fopen failed\n");
        return;
    }
    setvbuf(f, NULL, _IONBF, 0);
    log_file = f;
}

long get_log_size(void)
{
    struct stat st;
    if (stat(bcp_log_path, &st) != 0)
        return -1;
    return (long)st.st_size;
}

void sign_log(const char *word)
{
    char line[81];
    char date[40];
    time_t now = time(NULL);
    struct tm tmv;

    date[0] = '\0';
    if (now != (time_t)-1 && localtime_r(&now, &tmv) != NULL)
        strftime(date, sizeof date, "%x", &tmv);
    snprintf(line, sizeof line, "PPP connection manager (%d) %s %s", (int)getpid(), word, date);
    log(0, "%s\n", line);
}
