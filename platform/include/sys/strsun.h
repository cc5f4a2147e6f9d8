/* Convenience macros over <sys/stream.h> (MBLKL, DB_TYPE, ...). */
#ifndef SYS_STRSUN_H
#define SYS_STRSUN_H
#include <sys/stream.h>
#endif
