/* The log file and time stamp shared by bcpppd and secured (each has its
 * own log, fail and sign_log).  In C beside them: see bcp_log.h. */
#include "bcp_log.h"

#include <stdarg.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

int debug = 0;
FILE *log_file = NULL;
const char *bcp_log_path = BCP_LOG_PATH;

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

FILE *bcp_log_stream(void) { return log_file ? log_file : stdout; }

/* One line in one write where it fits: the daemons share the log. */
void bcp_log_emit(const char *tag, const char *fmt, va_list ap)
{
    FILE *out = bcp_log_stream();
    char line[4096];
    int n = snprintf(line, sizeof line, "%s   [%s] ", timestamp(), tag);
    va_list cp;
    va_copy(cp, ap);
    int m = vsnprintf(line + n, sizeof line - (size_t)n, fmt, cp);
    va_end(cp);
    if (m >= 0 && (size_t)(n + m) < sizeof line) {
        fwrite(line, 1, (size_t)(n + m), out);
    } else {
        fprintf(out, "%s   [%s] ", timestamp(), tag);
        vfprintf(out, fmt, ap);
    }
    fflush(out);
}

void bcp_log_fatal(const char *who, const char *tag, int err, const char *fmt, va_list ap)
{
    FILE *out = bcp_log_stream();
    va_list cp;

    fprintf(out, "******************** FATAL ERROR: %s EXITED ********************\n", who);
    va_copy(cp, ap);
    bcp_log_emit(tag, fmt, cp);
    va_end(cp);
    /* Some messages carry no line end of their own: keep the lines apart. */
    char probe[4096];
    va_copy(cp, ap);
    int n = vsnprintf(probe, sizeof probe, fmt, cp);
    va_end(cp);
    if (n > 0 && (size_t)n < sizeof probe && probe[n - 1] != '\n')
        fputc('\n', out);
    if (err != 0 && strerror(err) != NULL)
        fprintf(out, "         Error %d: %s\n", err, strerror(err));
    fputs("*****************************************************************\n", out);
    fflush(out);
}

void bcp_sign_text(char *out, size_t size, const char *who, const char *word)
{
    char date[40];
    time_t now = time(NULL);
    struct tm tmv;

    date[0] = '\0';
    if (now != (time_t)-1 && localtime_r(&now, &tmv) != NULL)
        strftime(date, sizeof date, "%x", &tmv);
    snprintf(out, size, "%s (%d) %s %s", who, (int)getpid(), word, date);
}
