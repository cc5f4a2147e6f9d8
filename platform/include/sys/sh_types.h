/* SVR4 kernel scalar types not provided by Linux <sys/types.h>. */
#ifndef SYS_SH_TYPES_H
#define SYS_SH_TYPES_H

#include <sys/types.h>
#include <stdint.h>
#include <stddef.h>
#include <time.h>
#include <sys/sh_layout.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char  uchar_t;
typedef unsigned short ushort_t;
typedef unsigned int   uint_t;
typedef unsigned long  ulong_t;
typedef uint32_t       major_t;
typedef uint32_t       minor_t;
typedef uint32_t       t_uscalar_t;
typedef int32_t        t_scalar_t;
typedef int64_t        hrtime_t;       /* nanoseconds, monotonic */
typedef struct timespec timestruc_t;
typedef enum { B_FALSE = 0, B_TRUE = 1 } boolean_t;

#define NODEV ((dev_t)-1)

#ifdef __cplusplus
}
#endif

#endif
