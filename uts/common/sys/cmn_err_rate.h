// Console lines that a peer or a local user can provoke once per message
// (a bad frame, an unknown code, a packet the driver cannot take) go
// through a limiter of log_rate.h on the kernel's clock: per place, the
// first LOG_RATE_BURST a minute in full, then the summary line
// "WARNING:WHO: N more WHAT not logged" with the next one logged.
//
//     static log_rate bad_fcs;
//     if (cmn_err_admit(&bad_fcs, "lcp", "bad FCS frames"))
//         cmn_err(CE_CONT, "unpack_ppp: Bad PPP frame FCS!\n");
//
// A limiter is the module's own state and takes no lock: put and service
// procedures, timeouts and the drivers' callbacks all run on the host's
// one scheduler thread.
#pragma once

#include <sys/cmn_err.h>
#include <sys/ddi.h>

#include "log_rate.h"

inline bool cmn_err_admit(log_rate *r, const char *who, const char *what)
{
    int64_t now_ms = static_cast<int64_t>(drv_hztousec(ddi_get_lbolt())) / 1000;
    return log_rate_pass(r, now_ms, who, what, [](const char *line) { cmn_err(CE_CONT, "%s", line); });
}
