/*
 * Kernel console.  Lines go to the console log named at engine start
 * (appended, flushed per call):
 *   CE_CONT  the text as given
 *   CE_NOTE  "NOTICE: <text>\n"
 *   CE_WARN  "WARNING: <text>\n"
 *   CE_PANIC "PANIC: <text>\n", then streamhost aborts
 * A leading '!' or '^' in the format is accepted and dropped.
 */
#ifndef SYS_CMN_ERR_H
#define SYS_CMN_ERR_H

#include <stdarg.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CE_CONT   0
#define CE_NOTE   1
#define CE_WARN   2
#define CE_PANIC  3
#define CE_IGNORE 4

void cmn_err(int level, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void vcmn_err(int level, const char *fmt, va_list ap);
void panic(const char *fmt, ...) __attribute__((format(printf, 1, 2), noreturn));

#ifdef __cplusplus
}
#endif

#endif
