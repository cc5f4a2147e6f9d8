// The dispatcher bridge to bcpppd's poll loop.
#include "otdispatcher.h"

#include <poll.h>

#include "bcp_fds.h"

// The events bcpppd is given per mask.
static_assert(POLLIN == 1 && POLLOUT == 4 && POLLHUP == 16);

namespace {

// The wrappers' one step: the descriptor marked ready for the mask, then
// one pass when the dispatcher took it.
int serve(uint32_t fd, dpDispatcher::DispatcherMask mask)
{
    dpDispatcher &d = dpDispatcher::instance();
    if (d.setReady(int(fd), mask))
        d.dispatch();
    return 0;
}

}  // namespace

int input_wrapper(int, uint32_t fd) { return serve(fd, dpDispatcher::ReadMask); }
int output_wrapper(int, uint32_t fd) { return serve(fd, dpDispatcher::WriteMask); }
int except_wrapper(int, uint32_t fd) { return serve(fd, dpDispatcher::ExceptMask); }

dpOTDispatcher::dpOTDispatcher() = default;
dpOTDispatcher::~dpOTDispatcher() = default;

void dpOTDispatcher::startTimer(long, long, dpIOHandler *) {}
void dpOTDispatcher::stopTimer(dpIOHandler *) {}

void dpOTDispatcher::attach(int fd, DispatcherMask mask, dpIOHandler *handler)
{
    // The library ends the process on a mask it does not know: such a
    // mask is attached nowhere.
    if (mask != ReadMask && mask != WriteMask && mask != ExceptMask)
        return;
    dpDispatcher::attach(fd, mask, handler);
    switch (mask) {
    case ReadMask: add_to_fds(fd, POLLIN, input_wrapper, uint32_t(fd)); break;
    case WriteMask: add_to_fds(fd, POLLOUT, output_wrapper, uint32_t(fd)); break;
    case ExceptMask: add_to_fds(fd, POLLHUP, except_wrapper, uint32_t(fd)); break;
    default: break;
    }
}

void dpOTDispatcher::detach(int fd)
{
    dpDispatcher::detach(fd);
    delete_from_fds(fd);
}
