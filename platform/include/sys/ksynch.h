/*
 * Kernel mutexes and reader/writer locks.  Real locks, not recursive.
 * Misuse panics (CE_PANIC): entering a mutex this thread holds, exiting
 * one it does not hold, destroying a held lock, rw_exit without a hold,
 * taking a rwlock as writer while this thread holds it in any mode.
 */
#ifndef SYS_KSYNCH_H
#define SYS_KSYNCH_H

#include <pthread.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum { MUTEX_ADAPTIVE = 0, MUTEX_SPIN = 1, MUTEX_DRIVER = 4, MUTEX_DEFAULT = 6 } kmutex_type_t;
typedef enum { RW_DRIVER = 2, RW_DEFAULT = 4 } krw_type_t;
typedef enum { RW_WRITER = 0, RW_READER = 1 } krw_t;

typedef struct kmutex {
    pthread_mutex_t m;
    pthread_t       owner;
    int             held;
    int             magic;
    const char     *name;
} kmutex_t;

typedef struct krwlock {
    pthread_mutex_t  meta;      /* guards the fields below */
    pthread_cond_t   cv;
    pthread_t        writer;
    int              write_held;
    int              readers;
    int              wwait;     /* writers waiting */
    int              magic;
    const char      *name;
} krwlock_t;

void mutex_init(kmutex_t *mp, const char *name, kmutex_type_t type, void *arg);
void mutex_destroy(kmutex_t *mp);
void mutex_enter(kmutex_t *mp);
void mutex_exit(kmutex_t *mp);
int  mutex_tryenter(kmutex_t *mp);   /* 1 acquired, 0 busy */
int  mutex_owned(const kmutex_t *mp);  /* held by this thread */

void rw_init(krwlock_t *rwlp, const char *name, krw_type_t type, void *arg);
void rw_destroy(krwlock_t *rwlp);
void rw_enter(krwlock_t *rwlp, krw_t enter_type);
void rw_exit(krwlock_t *rwlp);
int  rw_tryenter(krwlock_t *rwlp, krw_t enter_type);
void rw_downgrade(krwlock_t *rwlp);
int  rw_tryupgrade(krwlock_t *rwlp);
int  rw_read_locked(krwlock_t *rwlp);  /* held by some reader */
int  rw_write_held(krwlock_t *rwlp);   /* held as writer by this thread */
int  rw_lock_held(krwlock_t *rwlp);

#ifdef __cplusplus
}
#endif

#endif
