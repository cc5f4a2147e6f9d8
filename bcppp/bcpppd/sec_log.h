/* Log of secured: the shared log "/var/opt/KRVLisdn/log" (the file, its
 * opening and the time stamp are bcpppd's, bcp_log.h), every line tagged
 * "[secd]".  log, fail and sign_log are secured's own (sec_log.c). */
#ifndef SEC_LOG_H
#define SEC_LOG_H

#include "bcp_log.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Lines since the last size check (tests). */
extern int sec_log_lines;

#ifdef __cplusplus
}
#endif

#endif
