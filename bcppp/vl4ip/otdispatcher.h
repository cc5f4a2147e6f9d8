// dpOTDispatcher: the framework's dispatcher inside bcpppd. Every
// descriptor the framework attaches is also entered in bcpppd's poll
// table; when bcpppd's poll finds it ready, its wrapper marks it ready
// here and runs one dispatch pass, which calls the framework's handler.
// So the framework is served from bcpppd's loop, on its one thread. The
// framework's timers are not served.
#pragma once

#include <cstdint>

#include "voz/dispatch.h"

class dpOTDispatcher : public dpSLDispatcher {
public:
    dpOTDispatcher();
    ~dpOTDispatcher() override;

    void startTimer(long sec, long usec, dpIOHandler *handler) override;
    void stopTimer(dpIOHandler *handler) override;

protected:
    void attach(int fd, DispatcherMask mask, dpIOHandler *handler) override;
    void detach(int fd) override;
};

// bcpppd's callbacks for the three masks: (table index, descriptor).
int input_wrapper(int index, uint32_t fd);
int output_wrapper(int index, uint32_t fd);
int except_wrapper(int index, uint32_t fd);
