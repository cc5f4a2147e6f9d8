// Network-signalling management, entity 'M' (entry mns).
//
// Between system management 'z' and network signalling 'S': checks and
// relays the network-signalling records (CONFIG_RQ from 'z' goes to 'S' as
// 'A'; the answer 'a' goes to 'z' as CONFIG_CO), turns the interface and
// TEI notices into requests for the accesses concerned ('D', 'd', 'F'),
// asks 'S' to replay suspended procedures when congestion ends ('G'), and
// passes the reports of 'S' up to 'z' as ERROR_REPORT_IN.
#pragma once

#include <cstdint>

#include "stack/services/message.h"

extern "C" {

// Answer codes of mns_config.
constexpr uint8_t MNS_CFG_NO_MEMORY = 71;
constexpr uint8_t MNS_CFG_NA        = 72;   // already configured / missing
constexpr uint8_t MNS_CFG_NAI_RANGE = 73;
constexpr uint8_t MNS_CFG_CALLS     = 77;   // more than 32 call contexts

// One node per configured access.
struct mns_na {
    mns_na* next;
    uint8_t nai;
    uint8_t dl_nai;
    uint8_t ces;
};

extern mns_na*  p_mns_tree;
extern mns_na*  p_mnsna;
extern message* p_rcv_msg_mns;
extern buffer*  p_buffer_mns;
extern message* p_snd_msg_mns;

uint8_t mns(message* m);
int     mns_var_init(int arg);
// Checks one network-signalling record; 2 or 71, 72, 73, 77.
uint8_t mns_config(uint8_t* record, uint16_t size);
uint8_t mns_build_object(uint8_t* record);
uint8_t mns_access_na(uint8_t nai);
void    mns_access_first_na(void);
void    mns_access_next_na(void);
void    mns_send_ns(uint8_t code, uint8_t nai, uint8_t conn_id);
void    mns_retransmit(uint8_t code, uint8_t entity);
// A copy of the received message to 'S' for every access on data link
// `nai` (255: every access); for 'F' only the access whose CES is data
// word 3.
void    mns_retransmit_na(uint8_t code, uint8_t nai);

} // extern "C"
