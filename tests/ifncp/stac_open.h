// A bundle's Stac state as CCP leaves it when it opens, for the tests and
// the fuzz entry that drive the datagram code directly.
#pragma once

#include "ccpcomp.h"

inline void stac_open(ccp_state *s, uint16_t type, uint8_t check, uint8_t extra, uint32_t unit)
{
    ppp_ccpinit(s, 1);
    s->tx_type = s->rx_type = type;
    s->tx_check = s->rx_check = check;
    s->tx_extra = s->rx_extra = extra;
    s->tx_seq = s->rx_seq = 1;
    s->tx_cc = s->rx_cc = 0;
    s->flags = 2;
    s->perf = 7;
    s->reset = CCP_RESET_NONE;
    s->local_unit = s->remote_unit = unit;
}
