// The security-card hooks: lcp's PAP token mode on a link, token
// requests to secured and the reply FIFO.  Here they are the named calls
// only; they change nothing until the security card is supported.
#pragma once

#include <cstdint>

#include "bcp_path.h"

void do_sec_card_ioctl(bcp_path_t *p, int link);
void ppp_need_token(uint8_t *msg);
void create_sec_fifo();
