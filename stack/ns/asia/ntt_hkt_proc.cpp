// NTT and Hong Kong primitive element procedures: the calling number
// withheld from call control, and the channel-number lists.
#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/usa/ni2_tables.h"
#include "stack/services/entity.h"

namespace {

template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }
uint8_t len(uint8_t n) { return n == 0xFF ? 0 : n; }

} // namespace

extern "C" {

// Presentation restricted (1) or not available (2): call control gets no
// digits. An absent indicator (no octet 3a) is presentation allowed.
uint8_t ntt_calling_pres_ssdu(void) {
    auto& n = inst<ns_i_calling_nb>();
    if (direction == NS_DIR_SSDU_ENC && n.presentation_indicator != 0 && n.presentation_indicator != 0xFF)
        n.digit_count = 0;
    return RES_DONE;
}

uint8_t ntt_chan_id_ssdu(void) { return ni2_chan_id_ssdu(); }
uint8_t ntt_chan_id_chan_nb_ssdu(void) { return ets_chan_id_chan_nb_ssdu(); }
uint8_t ntt_spf_fac_ssdu(void) { return ets_spf_fac_ssdu(); }

uint8_t hkt_chan_id_chan_nb_ssdu(void) {
    auto& ch = inst<ns_i_chan_id>();
    if (direction == NS_DIR_SSDU_ENC && ch.channel_list)
        for (uint8_t i = 0; i < len(ch.channel_list_length); ++i) ch.channel_list[i] &= 0x7F;
    return RES_DONE;
}

uint8_t hkt_chan_id_ssdu(void) {
    auto& ch = inst<ns_i_chan_id>();
    uint8_t n = len(ch.channel_list_length);
    if (direction == NS_DIR_SSDU_DEC && i_chan_id[0].number_map == 0 && ch.channel_list && n != 0)
        ch.channel_list[n - 1] |= 0x80;
    return RES_DONE;
}

} // extern "C"
