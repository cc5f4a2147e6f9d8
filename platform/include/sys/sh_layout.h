/* Size checks of fixed layouts, in C and C++ alike. */
#ifndef SYS_SH_LAYOUT_H
#define SYS_SH_LAYOUT_H
#ifdef __cplusplus
#define SH_LAYOUT(type, size) static_assert(sizeof(type) == (size), #type " layout")
#else
#define SH_LAYOUT(type, size) _Static_assert(sizeof(type) == (size), #type " layout")
#endif
#endif
