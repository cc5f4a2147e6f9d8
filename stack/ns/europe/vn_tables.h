// VN3 and VN6 variants: the primitive element procedures their tables will
// call.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"

extern "C" {

uint8_t vn3_chan_id_ssdu(void);
uint8_t vn3_llc_ssdu_check_modem(void);
uint8_t vn3_uui_protocol_ssdu(void);
uint8_t vn3_user_fac_protocol_ssdu(void);
uint8_t vn3_spf_fac_ssdu(void);
uint8_t vn6_user_fac_protocol_ssdu(void);
uint8_t vn6_get_spf_fac_ssdu(void);
uint8_t vn6_chan_id_chan_nb_ssdu(void);
uint8_t vn6_chan_id_ssdu(void);

} // extern "C"
