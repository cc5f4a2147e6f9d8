// pppctl's records: interfaces, their entries (one per peer or link), the
// upper streams, the bundle; shared by pppctl.so and ifmpoint.so.
#pragma once

#include <sys/ddi.h>
#include <sys/kstat.h>
#include <sys/ksynch.h>
#include <sys/stream.h>
#include <sys/sunddi.h>

#include "ccpcomp.h"
#include "ppp_fsm.h"
#include "vjcomp.h"

#include <cstdint>

struct ifppp_if_t;
struct ifppp_bundle_t;

struct ifppp_entry_t {
    ifppp_entry_t *next, *prev;
    uint8_t        addr[4];
    int            muxid;
    queue_t       *lowerq;        // read queue of the linked lcp stream
    mblk_t        *waiting;       // DL_UNITDATA_REQ messages chained by b_next
    int            nwaiting;
    uint32_t       activity;
    timestruc_t    act_time;
    int            idle_count;
    int            idle_time;
    ifppp_if_t    *ifp;
    // The latest multilink sequence number this link delivered, valid
    // while mlp_gen equals its bundle's rx_gen.
    uint32_t       mlp_seq, mlp_gen;
    // A multilink peer may take a moment after LCP to join the link to its
    // bundle, and refuses multilink frames until then: the link carries
    // bundle frames once the peer has sent one on it, or at join_at.
    uint8_t        joined;
    clock_t        join_at;
};

constexpr size_t NCP_RESULTS_SIZE = 232;

// The network-control link record of a bundle (IPCP, CCP).
struct ifppp_link_t {
    kmutex_t        lock;
    ifppp_bundle_t *bundle;
    int             type;          // 1: a bundle link
    ppp_machine_t   ipcp;
    ppp_machine_t   ccp;
    int             vj_tx_slots, vj_tx_cslot, vj_rx_slots, vj_rx_cslot;   // negotiated
    uint8_t         results[NCP_RESULTS_SIZE];
    int             loop_allowance;
    uint8_t         last_reset_id;     // of our last CCP Reset-Request
    timeout_id_t    reset_timer;       // asks again while it goes unanswered
    uint32_t        reset_req_rx, reset_ack_rx, reset_req_tx;
    // Each machine's held Configure-Request and the encapsulation it was
    // built for (1: behind the multilink header).
    const mblk_t   *req_seen[2];
    uint8_t         req_encaps[2];
};

constexpr int MLP_SLOTS = 256;
constexpr uint32_t MLP_SEQ_MASK = 0xFFFFFF;
constexpr uint32_t MLP_B = 0x80000000u, MLP_E = 0x40000000u;

struct mlp_slot {
    uint32_t flags_seq;   // B, E, sequence number
    uint32_t age;         // ticks
    mblk_t  *mp;
};

// The first three fields in this order: the link record, the interface,
// the multilink flag.
struct ifppp_bundle_t {
    ifppp_link_t *link;
    ifppp_if_t   *ifp;
    uint8_t       mlp;
    kmutex_t      frag_lock;
    kmutex_t      send_lock;
    uint32_t      rx_flags;       // bit 0: waiting for the first fragment
    uint32_t      last_rcvd, last_dlvd, passes;
    uint32_t      rx_gen;         // advanced by each restart of the receive side
    mlp_slot      slots[MLP_SLOTS];
    uint16_t      local_mrru, remote_mrru, local_mru, remote_mru;
    uint8_t       vj_small_only;
    int           traffic_open;   // IPCP has opened
    int           vj_tx, vj_rx, ccp_tx, ccp_rx;
    uint32_t      tx_seq;
    vj_state      vj;
    ccp_state     ccp;
    uint32_t      ip_stats[10];   // ip_pkt_in / ip_pkt_out
    // Control frames sent while no link is linked, chained by b_next; the
    // first link to be linked sends them (under the global lock).
    mblk_t       *held;
    int           nheld;
};

enum { IFS_IPACKETS, IFS_IERRORS, IFS_OPACKETS, IFS_OERRORS, IFS_NOCANPUT, IFS_ALLOCBFAIL, IFS_N };

struct ifppp_if_t {
    dev_info_t     *dip;
    const char     *name;          // "ifppp" or "ifmpoint"
    unsigned        unit;
    uint8_t         type;
    uint32_t        stats[IFS_N];
    kstat_t        *ksp;
    ifppp_entry_t  *entries;
    ifppp_if_t     *next;
    queue_t        *eventq;
    ifppp_bundle_t *bundle;
    timeout_id_t    join_timer;    // the next join_at of a linked entry
};

struct ifppp_str_t {
    ifppp_str_t *next;
    queue_t     *rq;
    ifppp_if_t  *ifp;
    uint32_t     state;
    uint32_t     sap;
    minor_t      minor;
    uint8_t      addr[4];
    uint8_t      type;
    uint8_t      raw, promisc;
    uint8_t      privileged;   // opened by a privileged caller
};

extern "C" {
extern ifppp_if_t  *ifppp_ifs;
extern ifppp_str_t *ifppp_strup;
extern kmutex_t     ifppp_mutex;
extern dev_info_t  *ifppp_ptp_dip;
extern dev_info_t  *ifppp_mtp_dip;
extern struct streamtab ifppp_tab;
extern struct streamtab ifmpoint_tab;
int  ifppp_init(void);
void ifppp_uninit(void);
}

// Inside pppctl.so.
ifppp_if_t    *ifppp_find_if(uint32_t type, uint32_t unit);
ifppp_entry_t *ifppp_new_entry(ifppp_if_t *ifp, const uint8_t *addr);
void           ifppp_remove_entry(ifppp_entry_t *e);
void           ifppp_tellcm(ifppp_if_t *ifp, uint32_t code, uint32_t muxid, mblk_t *data);
ifppp_bundle_t *ifppp_bundle_alloc(void);
void           ifppp_bundle_free(ifppp_bundle_t *b);
int            ifppp_stats_create(ifppp_if_t *ifp);
int            ifppp_dlpi_init(void);
void           ifppp_dlpi_uninit(void);
void           ifppp_send_waiting(ifppp_if_t *ifp);
void           ifppp_hold_ncp(ifppp_bundle_t *b, mblk_t *frame);
ifppp_entry_t *ifppp_carrier(ifppp_if_t *ifp);   // round robin over the linked, joined entries
void           ifppp_join(ifppp_entry_t *e);     // e carries bundle frames from now on
void           ifppp_join_later(ifppp_entry_t *e);
mblk_t        *ifppp_take_held(ifppp_bundle_t *b);   // the chain, oldest first
void           ifppp_free_held(ifppp_bundle_t *b);

// Network-control protocols.
ifppp_link_t *ifppp_link_alloc(ifppp_bundle_t *b);
void          ifppp_link_free(ifppp_link_t *l);
int           ifppp_ncp_set_conf(ifppp_link_t *l, uint16_t proto, const uint8_t *conf);
int           ifppp_ncp_event(ifppp_link_t *l, uint32_t proto, uint32_t code);   // EINVAL for an unknown one
void          ifppp_do_incoming_options(ifppp_link_t *l, uint16_t proto, mblk_t *mp, int multilink);
uint32_t      ifppp_ipcp_state(const ifppp_bundle_t *b);
uint32_t      ifppp_ccp_state(const ifppp_bundle_t *b);
// A compressed datagram could not be undone: the reset exchange or a
// restart of CCP, as the receive side's reset state asks.
void          ifppp_ccp_rx_failed(ifppp_bundle_t *b);
void          ifppp_send_ccp_reset_request(ifppp_link_t *l, uint32_t proto, uint8_t value);   // link lock held
void          ifppp_ncp_proto_reject(ifppp_link_t *l, uint32_t proto);
void          ifppp_ncp_lower_event(ifppp_link_t *l, uint32_t proto, uint32_t code);
ifppp_entry_t *ifppp_round_robin(ifppp_if_t *ifp);

// Multilink.
mblk_t *mlp_attach_hdr(ifppp_bundle_t *b, mblk_t *data, uint16_t proto);   // data consumed; 0 on failure
// from: the link the fragment came on (its entry is on b->ifp's list),
// or none.  Entered with the global lock and the fragment-queue lock held.
mblk_t *mlp_reassemble(ifppp_bundle_t *b, mblk_t *frag, ifppp_entry_t *from = nullptr);
void    mlp_timer(ifppp_bundle_t *b);
void    mlp_reset(ifppp_bundle_t *b);        // IFPPP_SET_BUNDLE's restart of both sides
void    mlp_free_fragments(ifppp_bundle_t *b);
extern "C" void ip_pkt_in(ifppp_bundle_t *b, mblk_t *mp, uint8_t proto);
extern "C" void ip_pkt_out(ifppp_bundle_t *b, mblk_t *mp, uint8_t proto);
