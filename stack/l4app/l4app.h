// Layer-4 module l4app: entity 'A' inside sigstackd. Applications place and
// accept calls over STREAMS pipes (the L4 FIFO protocol); call control
// exchanges ACU primitives with the module; each connected call's B channel
// is opened here and its descriptor handed to the application.
//
// One thread: entry points and poll callbacks are never re-entered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stropts.h>
#include <sys/stat.h>

#include "stack/l4app/l4_expect.h"
#include "stack/services/message.h"

// ---------------------------------------------------------------------------
// ACU primitives exchanged with call control (one character each).

constexpr uint8_t ACU_SAPI_CALL_L4 = 'a';     // primitives about a call
constexpr uint8_t ACU_SAPI_MGT_L4 = 'A';      // management, no call
constexpr uint8_t ACU_MGT_CONN_ID_L4 = 127;   // "no call" / any call of the access

enum : uint8_t {
    L4_ACU_CONN_RQ = 'A', L4_ACU_CONN_IN = 'a', L4_ACU_CONN_RS = 'B', L4_ACU_CONN_CO = 'b',
    L4_ACU_CLEAR_RQ = 'C', L4_ACU_CLEAR_IN = 'c', L4_ACU_CLEAR_RS = 'D', L4_ACU_CLEAR_CO = 'd',
    L4_ACU_ALERT_IN = 'e', L4_ACU_PROGRESS_IN = 'f', L4_ACU_DIGIT_RQ = 'N', L4_ACU_DIGIT_CO = 'n',
    L4_ACU_FACILITY_RQ = 'O', L4_ACU_FACILITY_CO = 'p', L4_ACU_SETUP_REPORT_IN = 't',
    L4_ACU_ERR_IN = '?',
};

// Data offsets read by the state machine.
constexpr int ACU_CONN_IN_CALLING_SIZE = 75, ACU_CONN_IN_CALLED_SIZE = 76;
constexpr int ACU_CONN_IN_DISPLAY = 80, ACU_CONN_IN_DEST_CALL_APPEAR = 116;
constexpr int ACU_CONN_IN_NUMBERS = 120;
constexpr int ACU_CONN_CO_B_CHAN = 4, ACU_CONN_CO_DISPLAY = 80;
constexpr int ACU_ALERT_IN_DISPLAY = 4;
constexpr int ACU_DISPLAY_SIZE = 36;          // count, 5 types, pad, 5 offsets, 5 sizes, pad
constexpr int ACU_FAC_CODE = 2, ACU_FAC_CAUSE = 3, ACU_FAC_BUTTON_TYPE = 96;
constexpr int ACU_FAC_MODULE = 97, ACU_FAC_BUTTON = 98, ACU_FAC_CALL_APPEAR = 99;
constexpr int ACU_FAC_SWITCHHOOK = 100, ACU_FAC_CONN_ID = 101, ACU_FAC_B_CHAN = 102;
constexpr int ACU_FAC_DATA_SIZE = 104;

// Services whose connect requests the module passes on.
constexpr char L4_CONN_RQ_SERVICES[] = "0124" "7DFHIKMOPRSTVWX";

// ---------------------------------------------------------------------------
// Call context: one per call the module handles.

enum l4_state : int {
    L4_ST_INACTIVE = 0,
    L4_ST_SUPP_PENDING = 1,      // facility 25, 28 or 29 asked
    L4_ST_SUPP_NO_B = 2,         // B channel given up
    L4_ST_SUPP_202 = 3,          // facility 202 asked
    L4_ST_FAC_26 = 4,            // facility 26 asked
    L4_ST_INCOMING = 6,
    L4_ST_OUTGOING = 7,
    L4_ST_OVERLAP_SENDING = 8,
    L4_ST_CONNECTED = 9,
    L4_ST_CLEARING = 10,
    L4_ST_FREED = 11,
};

struct l4_context {
    l4_context* next;
    int     bchannel_fd;         // -1 none
    int     pipe_fd;             // -1 none
    int     handle;              // poll handle of pipe_fd, 0 none
    uint8_t conn_id;             // 255 none
    uint8_t channel_id;
    int     rate;                // kbit/s reported to the application
    int     overlap;
    int     nai;                 // -1 none
    int     profile;             // 1 A, 2 B, -1 any
    int     ph_nai;
    uint8_t service;
    char*   called_number;
    char*   calling_number;
    int     state;
    uint8_t call_appear;
    uint8_t destination_call_appearance;
};

extern l4_context* contexts;

// ---------------------------------------------------------------------------
// Platform calls, replaceable by tests (the defaults are the real calls).

struct l4_sys_ops {
    int (*open)(const char* path, int flags);
    int (*close)(int fd);
    int (*ioctl)(int fd, unsigned long request, void* arg);
    int (*getmsg)(int fd, struct strbuf* ctl, struct strbuf* data, int* flags);
    int (*putmsg)(int fd, const struct strbuf* ctl, const struct strbuf* data, int flags);
    int (*lstat)(const char* path, struct stat* st);
    int (*isastream)(int fd);
};
extern l4_sys_ops l4_sys;
void l4_sys_reset(void);

// Group whose members may use the FIFOs besides root and the daemon's
// user (-1 none); read from the environment by l4m_init.
extern long l4_peer_gid;

// ---------------------------------------------------------------------------
// Contexts and identifiers.

l4_context* allocate_context(void);
void        release_context(l4_context* cp);
l4_context* get_context_by_pipe_fd(int fd);
l4_context* get_context_by_bchannel_fd(int fd);
l4_context* get_context_by_nai_and_connid(uint8_t nai, uint8_t conn_id);
void        print_context_list(void);

int     l4_get_cc_profile_nb(int ph, int* a, int* b);
uint8_t l4_access_nai(int nai, uint8_t* status);
int     get_ph_nai(int nai);
int     l4_get_busy_context_nb(void);
uint8_t l4_access_conn_id(uint8_t id);
int     l4_get_free_connid(void);
uint8_t alloc_nai_and_connid(int ph, int profile, int* nai, uint8_t* conn_id);

// ---------------------------------------------------------------------------
// FIFO protocol and B channel.

void create_fifo(void);
void delete_fifo_path(void);
int  accept_fifo_connection(int handle, int fd, short revents, long arg);
int  get_fifo_msg(int handle, int fd, short revents, long arg);
int  send_l4_conn_in(l4_context* cp);
int  send_l4_conn_co(l4_context* cp);
int  send_l4_fac_co(int fd, uint8_t code, uint8_t button_type, uint8_t call_appear,
                    uint8_t cause, uint8_t b_channel, uint8_t ph_nai);
uint8_t l4_b_init_open(l4_context* cp, int channel);
// Opens the listener FIFO for writing without blocking, after checking the
// path (a FIFO, no link, owned by a trusted user). -1 on failure (logged).
int  open_listener_fifo(void);

// ---------------------------------------------------------------------------
// ACU state machine.

void        l4_rcv(void);
const char* acu_prim(uint8_t code);
void        format_clear_ret_code(const uint8_t* data, char* text);
void        log_acu_clear_in_ret_code(const uint8_t* data);
void        log_acu_clear_co_ret_code(const uint8_t* data);
int         pipe_hangup(int handle, int fd, short revents, long arg);
int         pipe_mgmt_hangup(int handle, int fd, short revents, long arg);
// True for the services whose B channel the module can format.
bool        l4_b_service_supported(uint8_t service);

// ---------------------------------------------------------------------------
// ACU requests.

int     send_l4_conn_rq(l4_context* cp);
int     send_l4_digit_rq(l4_context* cp);
int     send_l4_conn_rs(l4_context* cp);
int     send_l4_clear_rs(l4_context* cp);
int     send_l4_clear_rq(l4_context* cp);
uint8_t send_l4_fac_rq(const uint8_t* record, l4_context* cp);

// Entry points (C linkage: bound by name by sigstackd).
extern "C" {
int l4m_init(int argc, char** argv);
int l4m_mesg(message* m);
int l4m_audit(int code, message* m);
}
