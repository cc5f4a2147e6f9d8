/*
 * Kernel memory.  kmem_free must be given the size that was allocated:
 * a mismatch is a programming error and panics.
 */
#ifndef SYS_KMEM_H
#define SYS_KMEM_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KM_SLEEP   0x0
#define KM_NOSLEEP 0x1

void *kmem_alloc(size_t size, int flag);   /* 0 only for KM_NOSLEEP on failure */
void *kmem_zalloc(size_t size, int flag);
void  kmem_free(void *buf, size_t size);

#ifdef __cplusplus
}
#endif

#endif
