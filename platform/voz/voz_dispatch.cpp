// The framework's dispatcher over InterViews' dpDispatcher.
#include "voz/dispatch.h"

#include <sys/select.h>
#include <sys/time.h>

namespace {

// The library keeps its masks as select sets.
bool in_masks(int fd) { return fd >= 0 && fd < FD_SETSIZE; }

}  // namespace

dpSLDispatcher::dpSLDispatcher() = default;
dpSLDispatcher::~dpSLDispatcher() = default;

void dpSLDispatcher::link(int fd, DispatcherMask mask, dpIOHandler *h)
{
    if (in_masks(fd))
        dpDispatcher::link(fd, mask, h);
}

dpIOHandler *dpSLDispatcher::handler(int fd, DispatcherMask mask) const
{
    return in_masks(fd) ? dpDispatcher::handler(fd, mask) : nullptr;
}

void dpSLDispatcher::unlink(int fd)
{
    if (in_masks(fd))
        dpDispatcher::unlink(fd);
}

void dpSLDispatcher::dispatch()
{
    timeval none = {0, 0};
    dispatch(&none);
}

osboolean dpSLDispatcher::dispatch(long &sec, long &usec)
{
    timeval none = {0, 0};
    osboolean r = dispatch(&none);
    sec = 0;
    usec = 0;
    return r;
}

osboolean dpSLDispatcher::dispatch(timeval *)
{
    timeval none = {0, 0};
    return dpDispatcher::dispatch(&none);
}

// The process's loop waits; a pass only serves what was marked ready.
int dpSLDispatcher::waitFor(dpFdMask &, dpFdMask &, dpFdMask &, timeval *) { return 0; }
