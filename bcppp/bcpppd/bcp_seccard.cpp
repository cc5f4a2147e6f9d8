// Security-card hooks without the card: nothing is switched on, a token
// request is dropped (lcp's PAP gives up after its get-token timer).
#include "bcp_seccard.h"

#include "bcp_log.h"

void do_sec_card_ioctl(bcp_path_t *, int) {}

void ppp_need_token(uint8_t *) { log(5, "ppp_need_token\n"); }

void create_sec_fifo() {}
