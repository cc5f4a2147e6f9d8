#ifndef SYS_DEBUG_H
#define SYS_DEBUG_H

#ifdef __cplusplus
extern "C" {
#endif

/* A programming error: logs and aborts streamhost (CE_PANIC). */
void sh_assfail(const char *expr, const char *file, int line) __attribute__((noreturn));

#define ASSERT(EX) ((void)((EX) || (sh_assfail(#EX, __FILE__, __LINE__), 0)))
#define VERIFY(EX) ASSERT(EX)

#ifdef __cplusplus
}
#endif

#endif
