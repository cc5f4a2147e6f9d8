// Path records of bcpppd: one per remote system, a fixed 2648-byte layout
// (the statistics reply hands whole records to the monitor).  In memory the
// words are native; bcp_path_wire() gives the big-endian form.  The list
// link and the credential texts are 32-bit references (the build is 64-bit).
#pragma once

#include <cstddef>
#include <cstdint>

enum : int32_t {
    LS_INACTIVE = 0, LS_HUNTING = 1, LS_CALL_BACK = 2, LS_DIALING = 3, LS_CONNECTED = 4,
    LS_PPP = 5, LS_PPP_RENEGOTIATE = 6, LS_HANGING_UP = 7, LS_IP = 8
};

constexpr int BCP_MAXLINKS = 10;
constexpr int BCP_MAXTEXT = 255;

struct bcp_link_t {
    char calling_number[54];
    char called_number[54];
    int32_t grouping;
    int32_t ph_nai;
    int32_t profile;
    uint8_t service;
    uint8_t reserved[3];
};
static_assert(sizeof(bcp_link_t) == 124);

struct bcp_endpoint_t {
    uint8_t length;
    uint8_t reserved1[7];
    uint8_t eclass;
    uint8_t reserved2[7];
    uint8_t address[20];
    uint8_t reserved3[4];
};
static_assert(sizeof(bcp_endpoint_t) == 40);

// Socket address as the record holds it: family, port, IPv4 address (in
// network order), 8 zero bytes.
struct bcp_sockaddr_t {
    uint16_t family;
    uint16_t port;
    uint8_t addr[4];
    uint8_t zero[8];
};
static_assert(sizeof(bcp_sockaddr_t) == 16);

struct bcp_connname_t {
    uint16_t pppConnNameLen;
    char pppConnName[256];
};

using bcp_ref = uint32_t;   // 0: none / the shared empty text

struct bcp_path_t {
    bcp_ref next;
    int32_t s[10];
    int32_t cns_id[10];
    int32_t mux;
    int32_t mux_id[10];
    int32_t if_type;
    int32_t if_unit;
    int32_t if_wildcard;
    int32_t negotiate_address;
    bcp_sockaddr_t peer_ip_address;
    bcp_link_t link[10];
    int32_t link_state[10];
    int32_t default_route;
    uint32_t ipcp_async_map;
    int32_t ipcp_compression;
    int32_t reserved1452;
    int32_t lcp_compression;
    int32_t lcp_mru;
    int32_t max_restarts;
    int32_t restart_timer;
    int32_t lcp_encapsulation;
    int32_t lcp_mrru;
    int32_t lcp_sseqnum;
    int32_t reserved1484;
    bcp_endpoint_t lcp_endpoint;
    int32_t encapsulate_cp;
    int32_t reserved1532;
    int32_t ccp;
    int32_t compression;
    uint16_t stac_history_number;
    uint16_t reserved1546;
    int32_t stac_check_mode;
    int32_t stac_performance_flag;
    int32_t stac_performance_mode;
    int32_t require_authentication;
    bcp_ref pap_peer_id;
    bcp_ref pap_peer_password;
    bcp_ref chap_peer_name;
    bcp_ref chap_peer_secret;
    int32_t will_do_authentication;
    bcp_ref pap_id;
    bcp_ref pap_password;
    bcp_ref chap_name;
    bcp_ref chap_secret;
    int32_t pap_token;
    int32_t media;
    int32_t type;
    int32_t bandwidth_controller;
    int32_t hunt_mode;
    uint32_t hunting_timer;
    int32_t callback;
    int32_t overlap_sending;
    int32_t disabled;
    int32_t inactivity_timeout;
    int32_t callback_timeout;
    int32_t reenable_timeout;
    int32_t network;
    int32_t ipsetup_timeout;
    uint32_t callback_timer;
    uint32_t reenable_timer;
    int32_t reserved1664[10];
    int32_t direction[10];
    bcp_connname_t conn_name;
    uint16_t reserved2002;
    uint8_t last_raw_stat[10][20];
    int32_t b_channel[10];
    int32_t link_rate[10];
    int32_t mib_index[10];
    int32_t hiwat;
    int32_t lowat;
    int32_t clamp;
    int32_t hits_up;
    int32_t hits_down;
    int32_t hicnt;
    int32_t locnt;
    int32_t nlinks;
    int32_t bandwidth;
    int32_t link_retry_count;
    int32_t link_suspend_timer;
    int32_t in_rate[10];
    int32_t out_rate[10];
    uint32_t suspend_timer[10];
    int32_t link_attempts[10];
    int32_t security_card;
    int32_t echo_on;
    int32_t echo_interval;
    int32_t echo_retries;
    int32_t reserved2544[4];
    int32_t mp_up;
    uint16_t local_mru;
    uint16_t remote_mru;
    uint16_t local_mrru;
    uint16_t remote_mrru;
    int32_t vj_up;
    int32_t ccp_up;
    uint32_t local_addr;
    uint32_t first_dst_addr;
    uint32_t last_dst_addr;
    uint32_t orig_addr;
    int32_t ip_spoofing;
    int32_t call_nai[10];
    int32_t ipcp_vj_flag;
    uint32_t ipsetup_timer;   // id of the running "ipsetup" timer, 0 when none
};
constexpr size_t BCP_PATH_SIZE = 2648;
static_assert(sizeof(bcp_path_t) == BCP_PATH_SIZE);
static_assert(offsetof(bcp_path_t, s) == 4 && offsetof(bcp_path_t, cns_id) == 44);
static_assert(offsetof(bcp_path_t, mux) == 84 && offsetof(bcp_path_t, mux_id) == 88);
static_assert(offsetof(bcp_path_t, if_type) == 128 && offsetof(bcp_path_t, peer_ip_address) == 144);
static_assert(offsetof(bcp_path_t, link) == 160 && offsetof(bcp_path_t, link_state) == 1400);
static_assert(offsetof(bcp_path_t, default_route) == 1440 && offsetof(bcp_path_t, lcp_mru) == 1460);
static_assert(offsetof(bcp_path_t, lcp_endpoint) == 1488 && offsetof(bcp_path_t, encapsulate_cp) == 1528);
static_assert(offsetof(bcp_path_t, stac_history_number) == 1544);
static_assert(offsetof(bcp_path_t, stac_check_mode) == 1548);
static_assert(offsetof(bcp_path_t, pap_peer_id) == 1564 && offsetof(bcp_path_t, chap_secret) == 1596);
static_assert(offsetof(bcp_path_t, media) == 1604 && offsetof(bcp_path_t, hunting_timer) == 1620);
static_assert(offsetof(bcp_path_t, reenable_timer) == 1660 && offsetof(bcp_path_t, direction) == 1704);
static_assert(offsetof(bcp_path_t, conn_name) == 1744);
static_assert(offsetof(bcp_path_t, conn_name.pppConnName) == 1746);
static_assert(offsetof(bcp_path_t, last_raw_stat) == 2004 && offsetof(bcp_path_t, b_channel) == 2204);
static_assert(offsetof(bcp_path_t, mib_index) == 2284 && offsetof(bcp_path_t, hiwat) == 2324);
static_assert(offsetof(bcp_path_t, nlinks) == 2352 && offsetof(bcp_path_t, in_rate) == 2368);
static_assert(offsetof(bcp_path_t, suspend_timer) == 2448 && offsetof(bcp_path_t, security_card) == 2528);
static_assert(offsetof(bcp_path_t, mp_up) == 2560 && offsetof(bcp_path_t, local_mru) == 2564);
static_assert(offsetof(bcp_path_t, vj_up) == 2572 && offsetof(bcp_path_t, local_addr) == 2580);
static_assert(offsetof(bcp_path_t, ip_spoofing) == 2596 && offsetof(bcp_path_t, call_nai) == 2600);
static_assert(offsetof(bcp_path_t, ipcp_vj_flag) == 2640);

// Texts owned by records, by reference.  Reference 0 is the shared empty
// text, never freed.
const char *bcp_text(bcp_ref ref);
bcp_ref bcp_text_new(const char *text);   // 0 for an empty text; UINT32_MAX: no memory
void bcp_text_free(bcp_ref ref);
// The eight credential texts of a record, in record order.
bcp_ref *bcp_path_texts(bcp_path_t *p, int i);
constexpr int BCP_PATH_TEXTS = 8;

// Records by reference: allocated zeroed (nullptr when out of memory).
bcp_path_t *bcp_path_alloc();
bcp_path_t *bcp_path_at(bcp_ref ref);
bcp_ref bcp_path_ref(const bcp_path_t *p);
void bcp_path_release(bcp_path_t *p);   // the record only, not its texts

// Head of the path list (exported).
extern "C" bcp_ref paths;
bcp_path_t *bcp_path_first();
bcp_path_t *bcp_path_next(const bcp_path_t *p);

// The record as it goes on the wire: words and halves big-endian.
void bcp_path_wire(const bcp_path_t *p, uint8_t out[BCP_PATH_SIZE]);

// For the access module, which walks the list from `paths`: when ref names
// a record, its wire form into out (unless null) and its successor's
// reference into next; 0 when ref names none.
extern "C" int bcp_path_wire_ref(bcp_ref ref, uint8_t *out, bcp_ref *next);
