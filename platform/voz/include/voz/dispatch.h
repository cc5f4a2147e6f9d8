// The framework's dispatcher: InterViews' dpDispatcher for a process whose
// own poll loop serves the descriptors, so that it never waits itself. Its
// handlers are dpIOHandler objects.
#pragma once

// The library's scope headers name its classes dp… and its truth values
// os…; leave-scope takes the short names back out of our code.
#include <Dispatch/enter-scope.h>
#include <Dispatch/dispatcher.h>
#include <Dispatch/iohandler.h>
#include <Dispatch/leave-scope.h>
#include <OS/leave-scope.h>

class dpSLDispatcher : public dpDispatcher {
public:
    dpSLDispatcher();
    ~dpSLDispatcher() override;

    // Descriptors outside the library's masks are refused.
    void link(int fd, DispatcherMask mask, dpIOHandler *handler) override;
    dpIOHandler *handler(int fd, DispatcherMask mask) const override;
    void unlink(int fd) override;

    // One pass over what is marked ready; never waits.
    void dispatch() override;
    osboolean dispatch(long &sec, long &usec) override;

protected:
    osboolean dispatch(timeval *howlong) override;
    int waitFor(dpFdMask &r, dpFdMask &w, dpFdMask &e, timeval *howlong) override;
};
