// NTT and Hong Kong variants: the primitive element procedures their
// tables will call.
#pragma once

#include <cstdint>

#include "stack/ns/ns_tables.h"

extern "C" {

uint8_t ntt_calling_pres_ssdu(void);
uint8_t ntt_chan_id_ssdu(void);
uint8_t ntt_chan_id_chan_nb_ssdu(void);
uint8_t ntt_spf_fac_ssdu(void);
uint8_t hkt_chan_id_chan_nb_ssdu(void);
uint8_t hkt_chan_id_ssdu(void);

} // extern "C"
