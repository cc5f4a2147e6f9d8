// AT&T 5ESS element procedures: the layer-octet decisions of bearer
// capability and low layer compatibility, the management-information
// parameter list, feature buttons and lamps, call appearances and the other
// call reference, on the message and on the primitive side.
#include <cstring>

#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/ns/usa/at5_tables.h"
#include "stack/services/entity.h"

using namespace at5_prog;

namespace {

template <class T> T& inst() { return *reinterpret_cast<T*>(ns_ie_inst()); }

bool encoding() { return direction == NS_DIR_SPDU_ENC; }
bool decoding() { return direction == NS_DIR_SPDU_DEC; }
bool bri() { return ns_na_interface_type() == NS_BRI; }
uint8_t run(const ns_instr* prog) { return decoding() ? r_exec_spdu_ie(prog) : s_exec_spdu_ie(prog); }
bool left() { return p_ie < p_ie_end; }
bool room(long n) { return p_spdu_end - p_ie >= n; }
bool in_1_254(uint8_t v) { return v >= 1 && v <= 254; }

constexpr uint8_t TYPE_SETUP = 0x05;
constexpr uint8_t WB_KEYPAD_IN_SETUP = 0;

// Primitive side: one value octet in or out.
bool ssdu_take(uint8_t& v) {
    if (p_ssdu_val >= p_ssdu_end) return false;
    v = *p_ssdu_val++;
    return true;
}
bool ssdu_put(uint8_t v) {
    if (p_ssdu_val >= p_ssdu_end) return false;
    *p_ssdu_val++ = v;
    return true;
}

} // namespace

extern "C" {

// ---------------------------------------------------------------------------
// Message side

uint8_t at5_keypad_spdu(void) {
    if (spdu_id == TYPE_SETUP && ns_call_current()) ns_call_work_b()[WB_KEYPAD_IN_SETUP] = 1;
    return RES_DONE;
}

uint8_t at5_bc_is_layer_spdu(void) {
    auto& b = inst<ns_i_bc>();
    ie_if_flag = 1;
    if (decoding()) {
        if (!left()) { b.layer_octets_marker = 0; ie_if_flag = 0; }
        else b.layer_octets_marker = 1;
    } else if (b.layer_octets_marker == 0) {
        ie_if_flag = 0;
    }
    return RES_DONE;
}

uint8_t at5_bc_layer_nb_spdu(void) {
    auto& b = inst<ns_i_bc>();
    ie_if_flag = 0;
    if (decoding()) {
        if (left()) { b.layer_octets_marker = 2; ie_if_flag = 1; }
    } else if (b.layer_octets_marker == 2) {
        ie_if_flag = 1;
    }
    return RES_DONE;
}

uint8_t at5_llc_4a_spdu(void) {
    auto& l = inst<ns_i_llc>();
    ie_if_flag = 1;
    if (encoding()) {
        bool usual = l.structure == 0 || (l.structure == 1 && l.transfer_mode == 0) ||
                     (l.structure == 4 && l.transfer_mode == 2);
        if (usual && l.symmetry == 0 && l.destination_rate == l.transfer_rate) ie_if_flag = 0;
    }
    return RES_DONE;
}

uint8_t at5_llc_spdu(void) {
    auto& l = inst<ns_i_llc>();
    if (l.transfer_capability == 9 && l.transfer_rate != 16) return RES_FAILED;
    if (decoding()) {
        l.destination_rate = l.transfer_rate;
        if (l.structure == 0) l.structure = l.transfer_mode == 2 ? 4 : 1;
    }
    return RES_DONE;
}

uint8_t at5_llc_4b_spdu(void) { return ets_llc_4b_spdu(); }

uint8_t at5_llc_layer_nb_spdu(void) {
    auto& l = inst<ns_i_llc>();
    ie_if_flag = 0;
    if (decoding()) {
        if (left()) { l.second_layer_marker = 2; ie_if_flag = 1; }
    } else if (l.second_layer_marker == 2) {
        ie_if_flag = 1;
    }
    return RES_DONE;
}

// The parameter list after the fixed octets. Identifiers ascend; bit 8 of
// an identifier octet announces a length and a value. Parameters past the
// record's two slots are checked and passed over; a parameter 1 text
// longer than the record holds is refused.
static uint8_t man_decode(ns_i_managmnt& m) {
    m.parameter_count = 0;
    bool accepted = !left();
    uint8_t prev = 0;
    while (left()) {
        uint8_t o = *p_ie++;
        uint8_t id = o & 0x7F;
        if (id <= prev) return RES_FAILED;
        prev = id;
        uint8_t k = m.parameter_count;
        bool kept = k < NS_MAN_PARAMS;
        if (kept) m.param[k].identifier = id;
        if (!(o & 0x80)) continue;
        if (!left()) return RES_FAILED;
        uint8_t lgth = *p_ie++;
        if (kept) m.param[k].length = lgth;
        switch (id) {
        case 1:
            if (p_ie_end - p_ie < lgth || lgth > NS_MAN_TEXT_MAX) return RES_FAILED;
            for (uint8_t i = 0; i < lgth; ++i) {
                if (p_ie[i] & 0x80) return RES_FAILED;
                if (kept) m.parameter_text[i] = p_ie[i];
            }
            if (kept) m.parameter_text[lgth] = 0;
            p_ie += lgth;
            accepted = true;
            break;
        case 2:
            if (p_ie_end - p_ie < 2) return RES_FAILED;
            if (kept) {
                m.param[k].value_octet = p_ie[0];
                m.param[k].value = p_ie[1] & 0x7F;
                m.param[k].value_flag = p_ie[1] >> 7;
            }
            p_ie += 2;
            accepted = true;
            break;
        default:
            if (p_ie_end - p_ie < lgth) return RES_FAILED;
            p_ie += lgth;
            break;
        }
        if (kept) m.parameter_count = uint8_t(k + 1);
    }
    return accepted ? RES_DONE : RES_FAILED;
}

static uint8_t man_encode(ns_i_managmnt& m) {
    uint8_t n = m.parameter_count == 0xFF ? 0 : m.parameter_count;
    if (n > NS_MAN_PARAMS) n = NS_MAN_PARAMS;
    m.parameter_count = 0;
    uint8_t prev = 0;
    for (uint8_t k = 0; k < n; ++k) {
        const ns_i_man_param& p = m.param[k];
        if (p.identifier <= prev) return RES_FAILED;
        prev = p.identifier;
        uint8_t o = uint8_t((p.identifier & 0x07) | 0x80);
        switch (p.identifier) {
        case 1:
            if (p.length > NS_MAN_TEXT_MAX || !room(2 + p.length)) return RES_FAILED;
            *p_ie++ = o;
            *p_ie++ = p.length;
            for (uint8_t i = 0; i < p.length; ++i) {
                if (m.parameter_text[i] & 0x80) return RES_FAILED;
                *p_ie++ = m.parameter_text[i];
            }
            break;
        case 2:
            if (!room(4)) return RES_FAILED;
            *p_ie++ = o;
            *p_ie++ = p.length;
            *p_ie++ = p.value_octet;
            *p_ie++ = uint8_t((p.value & 0x07) | ((p.value_flag & 1) << 7));
            break;
        default:
            if (!room(1)) return RES_FAILED;
            *p_ie++ = o;
            break;
        }
        m.parameter_count = uint8_t(k + 1);
    }
    return RES_DONE;
}

uint8_t at5_spdu_man_parameters(void) {
    auto& m = inst<ns_i_managmnt>();
    return decoding() ? man_decode(m) : man_encode(m);
}

uint8_t at5_check_1_254_spdu(uint8_t* field) {
    if (decoding()) {
        if (!left() || !in_1_254(*p_ie)) return RES_FAILED;
        *field = *p_ie++;
        return RES_DONE;
    }
    if (!in_1_254(*field) || !room(1)) return RES_FAILED;
    *p_ie++ = *field;
    return RES_DONE;
}

// The selected call appearance may be 0 from the network, never from us.
uint8_t at5_check_sca_spdu(uint8_t* field) {
    if (decoding()) {
        if (!left() || *p_ie == 0xFF) return RES_FAILED;
        *field = *p_ie++;
        return RES_DONE;
    }
    return at5_check_1_254_spdu(field);
}

uint8_t at5_feature_act_spdu(void) { return at5_check_1_254_spdu(&inst<ns_i_feature_act>().button_number); }

uint8_t at5_sel_call_appear_spdu(void) { return at5_check_sca_spdu(&inst<ns_i_call_appear>().call_appearance_number); }
uint8_t at5_ori_call_appear_spdu(void) { return at5_check_1_254_spdu(&inst<ns_i_call_appear>().call_appearance_number); }
uint8_t at5_dest_call_appear_spdu(void) { return at5_check_1_254_spdu(&inst<ns_i_call_appear>().call_appearance_number); }

uint8_t at5_feature_ind_init_spdu(void) {
    auto& f = inst<ns_i_feature_ind>();
    f.first_item = 1;
    f.item_index = 0;
    return RES_DONE;
}

// Items until the element ends (a loop where one call per item would
// recurse); every octet is bounded by the element and the lists.
uint8_t at5_feature_ind_spdu(void) {
    auto& f = inst<ns_i_feature_ind>();
    if (!decoding()) return RES_FAILED;     // received only
    for (;;) {
        const uint8_t k = f.item_index;
        uint8_t limit = NS_FEATURE_IND_AB;
        switch (f.status_type) {
        case 0: {
            if (p_ie_end - p_ie < 2) return RES_FAILED;
            uint8_t a = p_ie[0], c = p_ie[1];
            if (a == 0 || a == 0xFD || a == 0xFF || c > 7) return RES_FAILED;
            f.list_a[k] = a;
            f.list_c[k] = c;
            p_ie += 2;
            break;
        }
        case 1: {
            if (at5_check_1_254_spdu(&f.list_a[k]) != RES_DONE || !left()) return RES_FAILED;
            uint8_t o = *p_ie;
            if ((o & 0x80) || (o & 0x1F) > 7) return RES_FAILED;
            f.list_b[k] = uint8_t((o >> 5) & 0x03);
            f.list_c[k] = o & 0x1F;
            ++p_ie;
            break;
        }
        case 2:
            limit = NS_FEATURE_IND_C;
            if (f.first_item) {
                f.first_item = 0;
                if (at5_check_1_254_spdu(&f.leading_value_1) != RES_DONE) return RES_FAILED;
                if (at5_check_1_254_spdu(&f.leading_value_2) != RES_DONE) return RES_FAILED;
            }
            if (!left()) return RES_FAILED;
            f.list_c[k] = *p_ie++;
            break;
        case 7:
            return run(AT5_FEATURE_IND_MS_SPDU_ref);
        default:
            return RES_FAILED;
        }
        if (!left()) return RES_DONE;
        if (k + 1 >= limit) return RES_FAILED;
        f.item_index = uint8_t(k + 1);
    }
}

// The element names another call of this access by its call reference:
// looked up as the message's own reference is, then everything as it was.
uint8_t at5_call_ref_to_conn_id(void) {
    const uint32_t ref = i_call_ref;
    const uint8_t  ref_lgth = i_call_ref_lgth;
    void* const    call = ns_call_handle();
    const uint8_t  lgth = p_ie[-1];
    const uint8_t* par = p_tab_spdu_param;
    const uint8_t  lo = bri() ? par[2] : par[5], hi = bri() ? par[3] : par[6];
    uint8_t r = RES_FAILED;
    if (lgth >= lo && lgth <= hi) {
        if (lgth == 0) {
            r = RES_DONE;
        } else if (p_ie_end - p_ie >= lgth) {
            uint8_t* const value_end = p_ie + lgth;
            --p_ie;                                  // on the length octet
            const uint8_t loaded = i_call_ref_load(lgth);
            // The loader need not move p_ie: the element ends after the value.
            p_ie = value_end;
            if (loaded == RES_DONE) {
                r = ns_access_call_ref(i_call_ref);
                if (r == RES_DONE) inst<ns_i_other_call_ref>().conn_id = ns_call_conn_id();
            }
        }
    }
    i_call_ref = ref;
    i_call_ref_lgth = ref_lgth;
    ns_call_set_handle(call);
    return r == RES_DONE ? RES_DONE : RES_FAILED;
}

uint8_t at5_chan_id_spdu(void) {
    auto& ch = inst<ns_i_chan_id>();
    if (decoding()) {
        uint8_t want = bri() ? 0 : 1;
        if (ch.interface_type != want) return RES_FAILED;
    }
    if (ch.interface_type == 0) return RES_DONE;
    if (ch.channel_selection == 0 || ch.channel_selection == 3) ie_optional_octet = 1;
    return run(AT5_CHAN_ID_PRI_P_ref);
}

// ---------------------------------------------------------------------------
// Primitive side

uint8_t at5_chan_id_chan_nb_ssdu(void) { return ets_chan_id_chan_nb_ssdu(); }
uint8_t at5_chan_id_ssdu(void) { return ets_chan_id_ssdu(); }

uint8_t at5_check_1_254_ssdu(uint8_t* field) {
    if (direction == NS_DIR_SSDU_DEC) {
        uint8_t v = 0;
        if (!ssdu_take(v) || !in_1_254(v)) return RES_FAILED;
        *field = v;
        return RES_DONE;
    }
    if (!in_1_254(*field)) return RES_FAILED;
    return ssdu_put(*field) ? RES_DONE : RES_FAILED;
}

uint8_t at5_check_sca_ssdu(uint8_t* field) {
    if (direction == NS_DIR_SSDU_DEC) return at5_check_1_254_ssdu(field);
    if (*field == 0xFF) return RES_FAILED;
    return ssdu_put(*field) ? RES_DONE : RES_FAILED;
}

uint8_t at5_ori_call_appear_ssdu(void) { return at5_check_1_254_ssdu(&inst<ns_i_call_appear>().call_appearance_number); }
uint8_t at5_dest_call_appear_ssdu(void) { return at5_check_1_254_ssdu(&inst<ns_i_call_appear>().call_appearance_number); }
uint8_t at5_sel_call_appear_ssdu(void) { return at5_check_sca_ssdu(&inst<ns_i_call_appear>().call_appearance_number); }
uint8_t at5_feature_act_ssdu(void) { return at5_check_1_254_ssdu(&inst<ns_i_feature_act>().button_number); }

uint8_t at5_feature_ind_init_ssdu(void) {
    auto& f = inst<ns_i_feature_ind>();
    f.first_item = 1;
    f.ssdu_item_index = 0;
    return RES_DONE;
}

// Written for call control only: the last item index, then every item the
// message carried (a loop where one call per item would recurse).
uint8_t at5_feature_ind_ssdu(void) {
    auto& f = inst<ns_i_feature_ind>();
    if (direction != NS_DIR_SSDU_ENC) return RES_FAILED;
    if (f.status_type == 7) return s_exec_ssdu_ie(AT5_SSDU_FEATURE_IND_MS_ref);
    if (f.status_type != 0 && f.status_type != 1 && f.status_type != 2) return RES_FAILED;
    const uint8_t limit = f.status_type == 2 ? NS_FEATURE_IND_C : NS_FEATURE_IND_AB;
    if (f.item_index >= limit) return RES_FAILED;
    for (;;) {
        const uint8_t k = f.ssdu_item_index;
        if (k >= limit) return RES_FAILED;
        if (f.first_item) {
            f.first_item = 0;
            if (f.status_type == 2 && (at5_check_1_254_ssdu(&f.leading_value_1) != RES_DONE ||
                                       at5_check_1_254_ssdu(&f.leading_value_2) != RES_DONE))
                return RES_FAILED;
            if (!ssdu_put(f.item_index)) return RES_FAILED;
        }
        switch (f.status_type) {
        case 0: {
            uint8_t a = f.list_a[k];
            if (a == 0 || a == 0xFD || a == 0xFF || !ssdu_put(a)) return RES_FAILED;
            if (f.list_c[k] > 7 || !ssdu_put(f.list_c[k])) return RES_FAILED;
            break;
        }
        case 1:
            if (at5_check_1_254_ssdu(&f.list_a[k]) != RES_DONE) return RES_FAILED;
            if (f.list_b[k] > 3 || !ssdu_put(f.list_b[k])) return RES_FAILED;
            if (f.list_c[k] > 7 || !ssdu_put(f.list_c[k])) return RES_FAILED;
            break;
        default:
            if (!ssdu_put(f.list_c[k])) return RES_FAILED;
            break;
        }
        f.ssdu_item_index = uint8_t(k + 1);
        if (k == f.item_index) return RES_DONE;
    }
}

// From call control: the other call named by its connection identifier
// becomes the call-reference flag and value this side sends for it.
uint8_t at5_conn_id_to_call_ref(void) {
    if (direction != NS_DIR_SSDU_DEC) return RES_DONE;
    auto& o = inst<ns_i_other_call_ref>();
    void* const call = ns_call_handle();
    uint8_t r = ns_access_conn_id('A', o.conn_id);
    if (r == RES_DONE) {
        uint32_t ref = ns_call_ref();
        o.flag_bit = uint8_t(ref & 1);
        o.call_reference_value = uint8_t((ref >> 1) & 0x7F);
    }
    ns_call_set_handle(call);
    return r == RES_DONE ? RES_DONE : RES_FAILED;
}

} // extern "C"
