// The libc functions behind our stand-ins, found once with RTLD_NEXT.
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "ls_internal.h"

namespace ls {

namespace {

Real g_real;
bool g_ready;

template <typename F>
void find(F &slot, const char *name)
{
    void *p = dlsym(RTLD_NEXT, name);
    if (p == nullptr) {
        // Without libc's own function nothing can work; say so once.
        static const char msg[] = "libstreams: missing libc symbol\n";
        ssize_t r = ::syscall(SYS_write, 2, msg, sizeof msg - 1);
        (void)r;
        abort();
    }
    slot = reinterpret_cast<F>(p);
}

void resolve()
{
    find(g_real.open, "open");
    find(g_real.open64, "open64");
    find(g_real.openat, "openat");
    find(g_real.openat64, "openat64");
    find(g_real.close, "close");
    find(g_real.read, "read");
    find(g_real.write, "write");
    find(g_real.ioctl, "ioctl");
    find(g_real.poll, "poll");
    find(g_real.pipe, "pipe");
    find(g_real.dup2, "dup2");
    find(g_real.dup3, "dup3");
    __atomic_store_n(&g_ready, true, __ATOMIC_RELEASE);
}

__attribute__((constructor)) void init_real() { resolve(); }

} // namespace

const Real &real()
{
    if (!__atomic_load_n(&g_ready, __ATOMIC_ACQUIRE))
        resolve();
    return g_real;
}

} // namespace ls
