// Data-link internals shared by the files of stack/dl: the object tree,
// the current objects and the procedures the state handlers call.
#pragma once

#include <cstdint>

#include "stack/dl/lapd_frame.h"
#include "stack/services/entity.h"
#include "stack/services/message.h"
#include "stack/services/timer.h"

// ---------------------------------------------------------------------------
// Primitive codes (to and from 'd' / 'l').
constexpr uint8_t DL_EST_RQ        = 'A';
constexpr uint8_t DL_REL_RQ        = 'C';
constexpr uint8_t DL_DA_RQ         = 'E';
constexpr uint8_t DL_U_DA_RQ       = 'F';
constexpr uint8_t DL_IDLE_RQ       = 'G';
constexpr uint8_t DL_BUSY_RQ       = '(';
constexpr uint8_t DL_CLEAR_BUSY_RQ = '[';
constexpr uint8_t DL_EST_IN        = 'a';
constexpr uint8_t DL_EST_CO        = 'b';
constexpr uint8_t DL_REL_IN        = 'c';
constexpr uint8_t DL_REL_CO        = 'd';
constexpr uint8_t DL_DA_IN         = 'e';
constexpr uint8_t DL_U_DA_IN       = 'f';
constexpr uint8_t DL_IDLE_CO       = 'g';
constexpr uint8_t DL_FC_BUSY_IN    = ')';
constexpr uint8_t DL_FC_CLEAR_IN   = ']';
constexpr uint8_t DL_ACK_PENDING   = '*';

constexpr uint8_t DL_CONGESTION_RQ       = 'Q';
constexpr uint8_t DL_CLEAR_CONGESTION_RQ = 'R';
constexpr uint8_t MDL_ASSIGN_RQ   = 'H';
constexpr uint8_t MDL_ASSIGN_IN   = 'h';
constexpr uint8_t MDL_REMOVE_RQ   = 'I';
constexpr uint8_t MDL_ERR_RS      = 'M';
constexpr uint8_t MDL_U_DA_RQ     = 'N';
constexpr uint8_t MDL_U_DA_IN     = 'n';
constexpr uint8_t MDL_XID_IN      = 'o';
constexpr uint8_t MDL_XID_CO      = 'p';
constexpr uint8_t MDL_ERR_IN      = 'm';

// With the physical layer (same letters as stack/ph/ph.h).
constexpr uint8_t DL_PH_ACT_RQ   = 'A';
constexpr uint8_t DL_PH_DATA_RQ  = 'C';
constexpr uint8_t DL_PH_CLEAR_RQ = 'E';
constexpr uint8_t DL_PH_ACT_IN   = 'a';
constexpr uint8_t DL_PH_DEACT_IN = 'b';
constexpr uint8_t DL_PH_DATA_IN  = 'c';

// Timer events.
constexpr uint8_t DL_TI_T200 = '0';
constexpr uint8_t DL_TI_T203 = '3';

// Internal events.
constexpr uint8_t EV_UI_SEND   = 0;
constexpr uint8_t EV_I_SEND    = 25;
constexpr uint8_t EV_NOT_FOUND = 64;
constexpr uint8_t EV_NOTHING   = '~';

// Frame codes of send_frame.
constexpr uint8_t FR_I = 1, FR_SABM = 2, FR_SABME = 3, FR_DISC = 4, FR_UI = 5,
                  FR_UA = 9, FR_DM = 10, FR_RR_CMD = 14, FR_RR_RSP = 15,
                  FR_RNR_CMD = 16, FR_RNR_RSP = 17, FR_REJ_RSP = 19;

// MDL_ASSIGN_RQ data offsets.
constexpr uint8_t ASSIGN_N201_TX = 0, ASSIGN_N201_RX = 2, ASSIGN_K = 4,
                  ASSIGN_T200 = 8, ASSIGN_TEI = 12, ASSIGN_SIZE = 16;

// ---------------------------------------------------------------------------
// dl_config record layout.
constexpr uint16_t DLC_BLOCK_NB   = 3;
constexpr uint16_t DLC_BLOCK      = 4;
constexpr uint16_t DLC_BLOCK_SIZE = 152;
constexpr uint16_t DLC_RECORD_SIZE = 160;
// Block offsets.
constexpr uint8_t DLB_NAI = 0, DLB_TYPE = 1, DLB_FCT = 2, DLB_CHANNEL_NB = 3,
                  DLB_SAP_NB = 4, DLB_TEI = 5, DLB_ASSIGN_MASK = 8,
                  DLB_REMOVAL_MASK = 10, DLB_SAP_ROWS = 12, DLB_SAP_ROW_SIZE = 28,
                  DLB_SAP_ROW_MAX = 5;
// SAP row offsets.
constexpr uint8_t DLR_SAPI = 0, DLR_ENTITY = 1, DLR_MODULO = 2, DLR_K = 3,
                  DLR_TI_0 = 4, DLR_TI_1 = 8, DLR_TI_TAP = 12, DLR_RC_NB = 16,
                  DLR_DLCEP_NB = 17, DLR_N201 = 18, DLR_L3_ENTITY = 20,
                  DLR_FC_LOW = 21, DLR_FC_HIGH = 22, DLR_CONG_EXEMPT = 23;
static_assert(DLB_SAP_ROWS + DLB_SAP_ROW_MAX * DLB_SAP_ROW_SIZE == DLC_BLOCK_SIZE);

uint16_t rd16(const uint8_t* p);
uint32_t rd32(const uint8_t* p);
void     wr16(uint8_t* p, uint16_t v);
void     wr32(uint8_t* p, uint32_t v);

// ---------------------------------------------------------------------------
// Objects.

struct dl_queue_t {
    message* head;
    message* tail;
};

struct dlchan_t {
    uint8_t    chan_nb;
    char       act_state;     // '1' deactivated, '2' requested, '3' active
    uint8_t    nai;
    char       served_by;     // 'n' or 'd'
    char       phys_entity;   // 'D' for channel 0, 'c' otherwise
    dl_queue_t held;
};

struct dlsap_t;

struct dlcep_t {
    dlcep_t* next;
    dlsap_t* sap;
    uint8_t  ces;
    uint8_t  tei;
    uint8_t  chan;
    uint16_t n201_tx;
    uint16_t n201_rx;
    uint8_t  k;
    uint32_t t200;
    uint32_t t203;
    char     own_busy;
    char     mgt_busy;
    uint8_t  reject_pending;
    char     peer_busy;
    char     upper_busy;
    char     fc_state;
    uint8_t  i_count;
    uint8_t  v_s, v_a, v_r;
    uint8_t  rc;
    char     state;
    uint8_t  ack_pending;
    uint8_t  idle_wanted;
    uint8_t  reject_exception;
    uint8_t  upper_initiated;
    uint8_t  cr_rcv_cmd, cr_rcv_rsp, cr_snd_cmd, cr_snd_rsp;
    uint8_t  t200_running, t200_seq;
    timer_cell* t200_cell;
    uint8_t  t203_running, t203_seq;
    timer_cell* t203_cell;      // null: no T203
    dl_queue_t q[2];            // 0 UI queue, 1 I queue
    message* last_sent;
    uint8_t  ui_send_wanted, i_send_wanted;
};

struct dlsap_t {
    dlsap_t* next;
    dlcep_t* first_cep;
    uint8_t  sapi;
    uint8_t  modulo;
    uint8_t  i_size;
    char     entity_id;
    char     upper_entity;
    uint8_t  cong_exempt;
    uint8_t  n200;
    uint16_t n201;
    uint8_t  k;
    uint32_t t200;
    uint8_t  fc_low, fc_high;
};

struct dlna_t {
    dlna_t*   next;
    dlsap_t*  first_sap;
    dlchan_t* chans;
    uint8_t   nai;
    uint8_t   type;
    uint8_t   sap_nb;
    uint8_t   chan_nb;
};

// ---------------------------------------------------------------------------
// Current objects and entity state.

extern dlna_t*   p_dl_tree;
extern dlna_t*   p_dlna;
extern dlchan_t* p_dlchan;
extern dlsap_t*  p_dlsap;
extern dlcep_t*  p_dlcep;
extern uint8_t   dl_entity_id;
extern uint8_t   event_id_dl;
extern message*  p_rcv_msg_dl;
extern message*  p_snd_msg_dl;
extern buffer*   p_buffer_dl;
extern uint8_t   dl_init_flag;
extern lapd::receive_fr_t receive_fr;
extern lapd::send_fr_t    send_fr;

// Received frame bytes while a PH_DATA_IN is being processed (reports).
extern const uint8_t* dl_rx_frame;
extern uint16_t       dl_rx_lgth;

// Object access (2 found, 3 not found).
uint8_t dl_access_na(uint8_t nai);
uint8_t dl_access_chan(uint8_t nai, uint8_t chan);
uint8_t dl_access_object(uint8_t nai, uint8_t sapi, uint8_t key, uint8_t value);
void    dl_access_first_dlsap();
void    dl_access_next_dlsap();
void    dl_access_first_dlcep();
void    dl_access_next_dlcep();
void    dl_process();
bool    checking_mode();

// Primitives (dl_prim.cpp).
uint8_t dl_rcv();
void    dl_snd(uint8_t to, uint8_t code);
void    dl_snd_msg(message* m, uint8_t to, uint8_t code);
void    dl_snd_new(uint8_t to, uint8_t code);
void    dl_send_to_mdl_report(uint8_t kind, uint8_t letter);
inline void dl_send_to_mdl_error(uint8_t letter) { dl_send_to_mdl_report('r', letter); }

// Queues (dl_queue.cpp).
bool     q_empty(const dl_queue_t& q);
void     q_append(dl_queue_t& q, message* m);
message* q_take_head(dl_queue_t& q);
message* dl_copy_msg(message* m);
bool     marked_written(const message* m);
void     give_up_frame(message* f);
void     in_queue(int qn, message* m);
message* out_queue(int qn);
void     discard_queue(int qn);
message* get_next_i_queue_entry();
void     set_acknowledged(uint8_t nr);
void     reset_unacknowledged();
message* get_last_transmitted_i_frame();
void     strip_header(message* m, uint8_t size);
uint8_t  dl_test_na_chan_activation();
uint8_t  dl_process_act_dea_in(uint8_t code);
void     dl_discard_queue_incoming_rq_co();
void     dl_in_queue(message* m);
message* dl_out_queue();
void     dl_queue_check(int qn);

// Frames (dl_prim.cpp).
void send_frame(uint8_t code, uint8_t pf, message* info = nullptr);

// States and shared procedures (dl_state.cpp, dl_mfo.cpp).
void    switch_state();
void    broadcast();
void    s_mfo();
void    s_timer_recovery();
void    establish_dl();
void    clear_exception_conditions();
void    transmit_enquiry();
void    enquiry_response();
void    error_recovery();
uint8_t able_to_establish();
void    dl_load_parameter();
void    dl_init_with_configuration_param();
uint8_t e_unnumb();
uint8_t e_fr_err();
uint8_t xid_process();
void    unexpected_ev();
void    set_state(char s);
void    enter_mfo();
void    dl_start_timer();
void    dl_stop_timer();
void    dl_start_timer_t203();
void    dl_stop_timer_t203();
inline void dl_restart_timer() { dl_start_timer(); }
inline void dl_restart_timer_t203() { dl_start_timer_t203(); }
uint8_t modulo_inc(uint8_t v);
uint8_t modulo_dec(uint8_t v);
void    remove_to_state1();   // MDL_REMOVE_RQ: TEI 255, parameters back
