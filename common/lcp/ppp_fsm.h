// The option-negotiation automaton of PPP control protocols (RFC 1661
// state machine with our own transition table), its option lists, the
// restart timer and the building of control packets.  It knows nothing of
// the link that owns it: what it needs from there comes through the
// ppp_cp_ops table, so that LCP and the network-control protocols share it.
//
// Every function here runs with the owning link's lock held.
#pragma once

#include <sys/stream.h>
#include <sys/ddi.h>

#include <cstddef>
#include <cstdint>

constexpr int PPP_NOPTS_MAX = 257;       // option type slots per machine
constexpr int PPP_OPT_VALUE = 258;

// States.
enum : uint32_t {
    ST_INITIAL = 0, ST_STARTING, ST_CLOSED, ST_STOPPED, ST_CLOSING, ST_STOPPING,
    ST_REQSENT, ST_ACKRCVD, ST_ACKSENT, ST_OPENED
};
// Events.
enum : int {
    EV_UP = 0, EV_DOWN, EV_OPEN, EV_CLOSE, EV_TOP, EV_TOM, EV_RCRP, EV_RCRM, EV_RCA, EV_RCN,
    EV_RTR, EV_RTA, EV_RUC, EV_RXJP, EV_RXJM, EV_RXR, EV_RESERVED, EV_COUNT
};
// Layer events a machine raises (tlu, tld, tls, tlf, and the failures).
enum : int {
    LE_UP = 1, LE_DOWN = 2, LE_STARTED = 3, LE_FINISHED = 4,
    LE_AUTH_OK = 8, LE_PEER_FAILED = 9, LE_LOCAL_REFUSED = 10,
    LE_NEG_FAILED = 12, LE_OPT_LOST = 13, LE_LOOPBACK = 14
};
// Control packet codes.
enum : uint8_t {
    CP_CONF_REQ = 1, CP_CONF_ACK, CP_CONF_NAK, CP_CONF_REJ, CP_TERM_REQ, CP_TERM_ACK, CP_CODE_REJ,
    CP_PROTO_REJ, CP_ECHO_REQ, CP_ECHO_REP, CP_DISCARD_REQ, CP_IDENT, CP_TIME_REMAINING
};
// Option mode word bits.
constexpr uint32_t OPT_REFUSE    = 0x00000002;
constexpr uint32_t OPT_INSIST    = 0x00000008;
constexpr uint32_t OPT_NO_REQ    = 0x00010000;
constexpr uint32_t OPT_MANDATORY = 0x00040000;
constexpr uint32_t OPT_OFF       = 0x00010002;

// RFC 1661 4.6: Max-Failure, Configure-Naks sent without a Configure-Ack
// before a value the peer keeps asking for is rejected instead.
constexpr uint32_t PPP_MAX_FAILURE = 5;

// Results of a Configure-Request handler.
enum : int { OPT_ACK = 0, OPT_REJ = 1, OPT_NAK = 2, OPT_FATAL = 3, OPT_IGNORE = 4, OPT_DISCARD = 5, OPT_LOOP = 6 };

// Counters, in the order of the LCP counter block.
enum : int {
    C_INDEX = 0, C_PROTREJ_RX, C_PKTS_RX, C_OCTETS_RX, C_PKTS_TX, C_OCTETS_TX,
    C_CREQ_TX, C_CREQ_RX, C_CACK_TX, C_CACK_RX, C_CNAK_TX, C_CNAK_RX, C_CREJ_TX, C_CREJ_RX,
    C_TREQ_TX, C_TREQ_RX, C_TACK_TX, C_TACK_RX, C_CODEREJ_TX, C_CODEREJ_RX,
    C_ECHOREQ_TX, C_ECHOREQ_RX, C_ECHOREP_TX, C_ECHOREP_RX, C_ZERO24, C_DISCARD_RX,
    C_NCOUNTERS = 30
};

struct ppp_machine_t;
struct ppp_opt_t;
typedef int (*ppp_opt_handler_t)(ppp_machine_t *m, ppp_opt_t *o);

struct ppp_opt_t {
    uint8_t           type;
    uint8_t           len;                 // whole option, header included
    uint8_t           value[PPP_OPT_VALUE];
    ppp_opt_handler_t handler;
    int32_t           count;
    uint8_t           absent;
    ppp_opt_t        *next;
};

// What the automaton reads of its link.
struct ppp_cp_params {
    int      max_configure;
    uint32_t restart_ms;
    int      loop_max;
    int      looped;
    uint32_t peer_mru;
    uint32_t my_magic;
    uint32_t max_failure;   // Configure-Naks before a Reject (PPP_MAX_FAILURE)
};

// Link counters the automaton bumps.
enum : int { LC_CR_RETRANSMIT = 0, LC_TR_AFTER_FIRST, LC_BAD_CTL };

struct ppp_cp_ops {
    void (*params)(ppp_machine_t *m, ppp_cp_params *out);
    // A built control frame (FF 03 protocol ...) goes down the link.
    void (*output)(ppp_machine_t *m, mblk_t *frame);
    // Layer events (LE_*).
    void (*layer)(ppp_machine_t *m, int le);
    // One of this side's options was acknowledged.
    void (*record)(ppp_machine_t *m, const ppp_opt_t *o);
    // Queue a cross-protocol event code for this machine (timer expiry).
    void (*post)(ppp_machine_t *m, uint32_t code);
    // Codes beyond Code-Reject: returns the event to run, or -1 for none;
    // nullptr treats them as unknown codes. Takes the packet (rptr at code).
    int (*other_code)(ppp_machine_t *m, mblk_t *pkt);
    void (*count)(ppp_machine_t *m, int which);
    // After each step (state mirrors).
    void (*stepped)(ppp_machine_t *m);
};

struct ppp_machine_t {
    void             *link;
    queue_t          *rq;
    uint32_t          protocol;
    uint32_t          data_protocol;
    uint32_t          state;
    uint32_t          prev_state;
    uint8_t           req_id;
    uint32_t          id_counter;
    timeout_id_t      restart_timer;
    timeout_id_t      fired_timer;
    int32_t           restart_count;
    int32_t           loop_count;
    mblk_t           *last_req;
    mblk_t           *pending;
    uint32_t          mode[PPP_NOPTS_MAX];
    uint32_t          default_mode[PPP_NOPTS_MAX];
    ppp_opt_t        *peer_opts[PPP_NOPTS_MAX];
    ppp_opt_t        *my_opts[PPP_NOPTS_MAX];
    ppp_opt_t *const *imp_opts;
    uint32_t          nopts;
    uint32_t          counters[C_NCOUNTERS];
    uint32_t          requests_sent;
    uint32_t          resend_req;
    uint32_t          naks_sent;     // since our last Configure-Ack (Max-Failure)
    const ppp_cp_ops *ops;
    bool              lcp_rules;     // resend_req and the other LCP-only steps
};

// The table, for tests: high byte action, low byte next state, 0xFFFF illegal.
extern const uint16_t ppp_statetbl[EV_COUNT * 10];

void ppp_fsm_init(ppp_machine_t *m, void *link, queue_t *rq, const ppp_cp_ops *ops);
void ppp_fsm_release(ppp_machine_t *m);    // timer, packets, option lists
void lcp_fsm(ppp_machine_t *m, int event);
void ppp_action(ppp_machine_t *m, int action, uint32_t next);
// Restart-timer expiry (code 0x507 reached the machine).
void ppp_fsm_timeout(ppp_machine_t *m);
void ppp_start_restart_timer(ppp_machine_t *m);
void cancel_restart_timer(ppp_machine_t *m);
// One received control packet, rptr at its code byte; consumed.
void lcp_do_incoming_options(ppp_machine_t *m, mblk_t *mp, int multilink);

// Option lists.
int  ppp_add_opt(ppp_opt_t **list, uint8_t type, uint8_t len, const uint8_t *value, ppp_opt_handler_t h);
void lcp_remove_opt(ppp_opt_t **list, int type);
bool ppp_is_empty_opt(ppp_opt_t *const *list, int type);
void free_opts(ppp_opt_t **list, int n);
// Reads the option at *pos of buf[0..end): 0 when none (the read stops).
int  get_opt(const uint8_t *buf, size_t end, size_t *pos, ppp_opt_t *o);

// Packets: a new one with room for a frame header and 1500 bytes.
mblk_t *lcp_alloc_frame(uint16_t protocol, uint8_t code, uint8_t id);
void    cp_set_length(mblk_t *pkt);         // Length := bytes from the code on
// Puts FF 03 protocol in front of a packet whose rptr is at its code.
mblk_t *lcp_attach_framehdr(mblk_t *pkt, uint16_t protocol);
// Sends a control packet (rptr at code): header, counting, ops->output.
void    cp_send(ppp_machine_t *m, mblk_t *pkt);
uint8_t cp_next_id(ppp_machine_t *m);
