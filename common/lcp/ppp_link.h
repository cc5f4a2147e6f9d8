// The link record of the lcp module and the machines it holds.
#pragma once

#include "chap_md5.h"
#include "ppp_async.h"
#include "ppp_fsm.h"

#include <sys/ksynch.h>
#include <sys/ppp_lcp.h>

#include <cstdint>

struct ppp_link_t;

struct lqm_machine_t {
    ppp_link_t  *link;
    queue_t     *q;
    uint32_t     last_rx[12];     // last report received, host order
    uint32_t     SaveInLQRs, SaveInPackets, SaveInDiscards, SaveInErrors, SaveInOctets;
    uint32_t     OutLQRs;
    uint32_t     InLQRs;
    uint32_t     InOctets;
    timeout_id_t timer, fired_timer;
};

struct chap_machine_t {
    queue_t     *q;
    uint16_t     chall_counter;
    uint32_t     state;
    timeout_id_t chall_timer, resp_timer;
    int          chall_retries, resp_retries;
    timeout_id_t fired_chall, fired_resp;
    uint8_t      chall_value[10];
    uint8_t      chall_size;
    int          local_set;
    uint8_t      secret_len, secret[255], name_len, name[255];
    int          identified;
    uint8_t      exp_secret_len, exp_secret[255], exp_name_len, exp_name[255];
    uint8_t      peer_name_len, peer_name[255];
    int          max_retries;
    uint32_t     restart_ms;
    mblk_t      *response;       // this side's last Response (rptr at code)
    mblk_t      *result;         // Success or Failure built for the peer
    mblk_t      *chall_copy;
    mblk_t      *stored_chall;   // the peer's challenge while it is not identified
    uint8_t      resp_id;
    ppp_link_t  *link;
};

struct pap_machine_t {
    queue_t     *q;
    uint32_t     state;
    timeout_id_t req_timer;
    int          retries;
    timeout_id_t fired_req;
    timeout_id_t wait_timer, fired_wait;
    uint32_t     local_proto;
    uint8_t      id_len, id[255], pw_len, pw[255];
    uint32_t     exp_proto;
    uint8_t      exp_id_len, exp_id[255], exp_pw_len, exp_pw[255];
    isdn_passwd_t stored_req;
    uint8_t      challenge[516];
    int          card_mode;
    timeout_id_t token_timer, authc_timer;
    int          token_sends;
    int          identified;
    uint8_t      stored_req_id;
    int          max_retries;
    uint32_t     restart_ms, wait_ms;
    mblk_t      *pending;        // last Ack or Nak built for the peer
    mblk_t      *last_req;       // this side's last request (rptr at code)
    int16_t      req_counter;
    ppp_link_t  *link;
};

struct ppp_link_t {
    kmutex_t       lock;
    int            device_up, open, linked;
    void          *bundle;
    queue_t       *rq;
    int            type;
    ppp_machine_t  lcp;
    lqm_machine_t  lqm;
    chap_machine_t chap;
    pap_machine_t  pap;
    // frame counters
    uint32_t frames_tx, reserved_tx, octets_tx, frames_rx, rx_zero1, rx_zero2, fcs_errors, octets_rx;
    uint8_t  lcp_status[LCP_STATUS_SIZE];
    // status record
    uint8_t  lcp_state, lcp_prev_state;
    timestruc_t lcp_changed;
    // error record
    uint16_t last_unknown_proto, last_invalid_proto;
    uint32_t invalid_protos, long_frames, bad_ctl_packets, short_frames, cr_retransmits, tr_after_first;
    // data counters
    uint32_t raw_frames_rx, raw_octets_rx, raw_frames_tx, raw_octets_tx;
    uint16_t name_len;
    char     name[256];
    int          echo_on;
    uint32_t     echo_interval, echo_max, echo_unanswered;
    timeout_id_t echo_timer;
    timeout_id_t retry_timer;
    int          retry_pending;
    // asynchronous receive
    mblk_t      *pib;            // partial frame
    ppp_deframer rx;
    mblk_t      *held;           // rest of an input block holding more than one frame
    mblk_t      *ncp_first;      // network-control frames waiting for the link to be linked
    int          ncp_count;
    // negotiated
    uint32_t lqm_protocol, auth_remote, auth_local;
    int      auth_remote_done, auth_local_done, looped;
    uint32_t lqr_tx_period;      // hundredths of a second, the peer's request
    uint32_t lqr_rx_period;      // what this side asked the peer for
    uint32_t lqr_agreed;
    int      mib_index;
    int      untraced;           // pushed without privilege: not the system's link
};

// Status block fields.
inline uint32_t ls32(const ppp_link_t *l, size_t off) { return ppp_be32(l->lcp_status + off); }
inline uint16_t ls16(const ppp_link_t *l, size_t off) { return ppp_be16(l->lcp_status + off); }
inline void set_ls32(ppp_link_t *l, size_t off, uint32_t v) { ppp_put32(l->lcp_status + off, v); }
inline void set_ls16(ppp_link_t *l, size_t off, uint32_t v) { ppp_put16(l->lcp_status + off, v); }

inline ppp_link_t *link_of(ppp_machine_t *m) { return static_cast<ppp_link_t *>(m->link); }

// ---- lcp_mod.cpp ----
void ppp_cross_fsm(ppp_link_t *l, uint32_t code, uint32_t protocol, int urgent);
void lcp_notify_lm(ppp_link_t *l, uint32_t type, uint32_t protocol, const uint8_t *data, size_t len);
void lcp_do_internal_event(ppp_link_t *l, int event, uint32_t protocol);
void lcp_reneg(ppp_link_t *l);
uint32_t lcp_rand(void);
void tracemsg(ppp_link_t *l, mblk_t *mp, uint32_t direction);
// ---- lcp_frame.cpp ----
void    lcp_frame_putnext(ppp_link_t *l, mblk_t *frame);
mblk_t *lcp_alloc_raw_frame(uint16_t protocol);
void    lcp_send_protocol_reject(ppp_link_t *l, uint16_t protocol, const uint8_t *info, size_t n);
mblk_t *lcp_getframe(ppp_link_t *l, queue_t *rq);
void    ppp_rx_dispatch(ppp_link_t *l, queue_t *rq, mblk_t *mp, bool *stop);
void    lcp_free_rx(ppp_link_t *l);
void    lcp_release_held_ncp(ppp_link_t *l, queue_t *rq);
// ---- lcp_opts.cpp ----
int  lcp_initialize(void);
void lcp_terminate(void);
void lcp_alloc_machine(ppp_link_t *l);
void lcp_free_machine(ppp_link_t *l);
int  lcp_set_conf(ppp_link_t *l, const ppp_conf_t *c);
int  lcp_set_auth(ppp_link_t *l, uint16_t local, uint16_t remote);
void lcp_get_conf(ppp_link_t *l, ppp_conf_t *c);
void lcp_do_external_event(ppp_link_t *l, uint32_t code);
void lcp_echo_start(ppp_link_t *l);
void lcp_auth_phase(ppp_link_t *l);
void lcp_echo_stop(ppp_link_t *l);
// ---- pap.cpp ----
void pap_alloc_machine(ppp_link_t *l);
void pap_free_machine(ppp_link_t *l);
void pap_do_external_event(ppp_link_t *l, uint32_t code);
void pap_do_incoming_options(ppp_link_t *l, mblk_t *mp);
int  pap_do_ioctl(ppp_link_t *l, int cmd, const uint8_t *data, size_t len);
extern int ppp_sec_server;
// ---- chap.cpp ----
void chap_alloc_machine(ppp_link_t *l);
void chap_free_machine(ppp_link_t *l);
void chap_do_external_event(ppp_link_t *l, uint32_t code);
void chap_do_incoming_options(ppp_link_t *l, mblk_t *mp);
int  chap_do_ioctl(ppp_link_t *l, int cmd, const uint8_t *data, size_t len);
// ---- lqm.cpp ----
void lqm_alloc_machine(ppp_link_t *l);
void lqm_free_machine(ppp_link_t *l);
void lqm_do_external_event(ppp_link_t *l, uint32_t code);
void lqm_do_incoming_options(ppp_link_t *l, mblk_t *mp);
void ppp_rx_lqr(ppp_link_t *l);
extern "C" void ppp_tx_lqr(lqm_machine_t *q, mblk_t *frame);
// ---- helpers shared by the authentication and quality protocols ----
// A received packet (rptr at its code) made one block and checked: at
// least 4 bytes and a Length within it (the rest is cut off). nullptr when
// malformed (counted) or no memory; the input is consumed.
mblk_t *cp_pullup_checked(ppp_link_t *l, mblk_t *mp);
// PPP_NEED_VALIDATION / PPP_NEED_TOKEN: the 516-byte block after the header.
void lcp_notify_block(ppp_link_t *l, uint32_t type, const uint8_t block[516]);
// Timers in milliseconds (0 when none could be armed).
timeout_id_t ppp_timeout_ms(void (*fn)(void *), void *arg, uint32_t ms);
void ppp_untimeout(timeout_id_t *id);
