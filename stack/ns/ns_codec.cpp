// Message codec (Q.931 message structure: protocol discriminator, call
// reference, message type, information elements), driven by the variant's
// message table and element catalogue.
#include "stack/ns/ns_codec.h"

#include <cstring>

#include "stack/ns/ns_ie_prog.h"
#include "stack/services/entity.h"

extern "C" {

uint8_t*  p_spdu = nullptr;
uint8_t*  p_spdu_end = nullptr;
uint8_t*  p_ie = nullptr;
uint8_t*  p_ie_end = nullptr;
uint8_t   spdu_id = 0xFF;
uint8_t   ssdu_id = 0xFF;
uint8_t   ie_id = 0;
uint8_t   ie_codeset = 0;
uint8_t   ie_instance = 0;
uint8_t   event_id_ns = 0;
uint8_t   drc = 0;
uint8_t   direction = 0;
uint8_t   i_ie_x = 0;
uint16_t  i_ie_offset = 0;
uint8_t   ie_end_found = 0;
uint8_t   ie_optional_octet = 0;
uint8_t   ie_if_flag = 0;
uint8_t   ret_code_ns = 0;
uint8_t   i_call_ref_lgth = 0;
uint32_t  i_call_ref = 0;
uint8_t   protocol_discr = 0;

void ns_codec_reset_event(void) {
    spdu_id = 0xFF;
    ssdu_id = 0xFF;
    nb_error = 0;
    ns_fatal_error_flag = 0;
    ie_instance = 0;
    reset_ie_i(0);
}

} // extern "C"

namespace {

constexpr uint8_t MSG_SETUP = 0x05, MSG_RESTART = 0x46, MSG_RESTART_ACK = 0x4E;
constexpr uint8_t MSG_RELEASE = 0x4D, MSG_RELEASE_COMPLETE = 0x5A, MSG_STATUS = 0x7D;
constexpr uint8_t MSG_0x63 = 0x63, MSG_0xF7 = 0xF7, MSG_0xFD = 0xFD;
constexpr uint8_t IE_CHAN_ID = 0x18, IE_RESTART_IND = 0x79;

uint8_t diag_here() { return uint8_t(p_ie - p_spdu); }

// Records an error at the cursor; true when it was fatal.
bool rec(uint8_t code, uint8_t value, uint8_t diag) { return error_set(code, value, diag) == 'F'; }
bool rec(uint8_t code, uint8_t value = 0) { return rec(code, value, diag_here()); }

uint8_t eval(uint8_t msg_type, uint8_t id) {
    ns_uchar_fct_2u f = p_uchar_fct_2u_table ? p_uchar_fct_2u_table[0] : nullptr;
    drc = f ? f(msg_type, id) : NS_OPT;
    return drc;
}

uint8_t presence_of(const ns_ie_row& r) { return r.presence == NS_COND ? eval(spdu_id, r.id) : r.presence; }

bool restart_rules() { return spdu_id == MSG_RESTART && p_tab_spdu_param[14] == 1; }

// The first-clearing flag of the current call (working byte A 3).
void set_first_clearing() {
    uint8_t st = ns_call_state();
    ns_call_work_a()[3] = (st == 11 || st == 12 || st == 19) ? 0 : 1;
}

// Value octets of the call reference, the flag bit left out.
bool call_ref_value_zero() { return (i_call_ref >> 1) == 0; }

uint8_t* element_end(uint8_t* id_octet, bool& past) {
    bool have_len = id_octet + 1 < p_spdu_end;
    uint8_t* e = have_len ? id_octet + 2 + id_octet[1] : p_spdu_end;
    past = !have_len || e > p_spdu_end;
    return past ? p_spdu_end : e;
}

} // namespace

extern "C" {

uint8_t is_ie_comprehension_required(uint8_t id, uint8_t codeset) {
    return codeset == 0 && (id >> 4) == 0 ? RES_DONE : RES_FAILED;
}

uint8_t r_spdu_ie_so(const ns_ie_so_row* so, uint8_t id) {
    const ns_ie_so_row* row = nullptr;
    for (const ns_ie_so_row* r = so; r && r->id != NS_IE_END; ++r)
        if (r->id == id) { row = r; break; }
    if (!row) return rec('P', id, 15) ? RES_FAILED : RES_DONE;
    if (id == 0x30 || id == 0x50) {
        uint8_t* at = p_ie;
        if (check_ie(NS_CODESET_SO, id) != RES_DONE) return rec('P', id, 15) ? RES_FAILED : RES_DONE;
        ie_codeset = NS_CODESET_SO;
        ie_id = id;
        ie_instance = 0;
        ie_implicit_val_x(NS_CODESET_SO, id, 0);
        p_ie_end = p_ie + 1;
        uint8_t r = exec_spdu_ie(NS_CODESET_SO, id, 0);
        p_ie = at;
        if (r != RES_DONE && rec(row->presence == NS_MAND ? 'W' : 'X', id, 15)) return RES_FAILED;
    }
    set_ie_i(NS_CODESET_SO, id);
    return RES_DONE;
}

uint8_t r_spdu_ie_so_check_mandatory(const ns_ie_so_row* so) {
    for (const ns_ie_so_row* r = so; r && r->id != NS_IE_END; ++r)
        if (r->presence == NS_MAND && is_ie_i(NS_CODESET_SO, r->id) != 6 && rec('Q', r->id, 15))
            return RES_FAILED;
    return RES_DONE;
}

uint8_t r_spdu_ie(const ns_ie_row* list, const ns_ie_so_row* so, uint8_t C) {
    const uint8_t* par = p_tab_spdu_param;
    const uint8_t  fct = ns_na_function();
    const bool     all = C == 0xFF;
    uint8_t cur_cs = 0, locked = 0, prev_id = 0;
    bool    restart_seen = false;
    int     cursor = 0;

    while (p_ie < p_spdu_end) {
        ie_id = *p_ie;
        if (ie_id & 0x80) {
            // Single-octet elements are taken in one pass only (the first,
            // codeset 0, when the element part is decoded per codeset):
            // else each would be registered and checked once per pass.
            const uint8_t kind = (ie_id >> 4) & 7;
            if (!all && C != 0 && kind != 1) { ++p_ie; continue; }
            switch (kind) {
            case 1:
                if (!(ie_id & 0x08)) {
                    if (par[8] == 1) cur_cs = locked = ie_id & 7;
                    else if (rec('P', ie_id, 15)) return RES_FAILED;
                } else {
                    if (par[9] == 1) cur_cs = ie_id & 7;
                    else if (rec('P', ie_id, 15)) return RES_FAILED;
                }
                break;
            case 2:
                if (r_spdu_ie_so(so, ie_id & 0x7F) != RES_DONE) return RES_FAILED;
                break;
            case 3:
                if (r_spdu_ie_so(so, 0x30) != RES_DONE) return RES_FAILED;
                break;
            case 5:
                if (r_spdu_ie_so(so, 0x50) != RES_DONE) return RES_FAILED;
                break;
            default:
                if (rec('V', 0, 15)) return RES_FAILED;
            }
            ++p_ie;
            continue;
        }

        bool     past = false;
        uint8_t* id_at = p_ie;
        uint8_t* elem_end = element_end(p_ie, past);
        uint8_t  len = past ? 0 : p_ie[1];
        auto step_over = [&] { p_ie = elem_end; cur_cs = locked; };

        if (!all && C != cur_cs) { step_over(); continue; }

        if (check_ie(cur_cs, ie_id) != RES_DONE) {
            bool q = p_tab_net_proc_param[1] == 1 && is_ie_comprehension_required(ie_id, cur_cs) == RES_DONE;
            if (rec(q ? 'Q' : 'P', ie_id, cur_cs)) return RES_FAILED;
            step_over();
            continue;
        }
        if (len == 0 && !past && par[10] == 1) { step_over(); continue; }
        p_ie = past ? p_spdu_end : id_at + 2;
        p_ie_end = elem_end;
        const unsigned total = past ? 0x1FF : unsigned(len) + 2;

        if (!all)
            while (list[cursor].id != NS_IE_END && list[cursor].codeset != C) ++cursor;
        const int     cursor_start = cursor;
        const uint8_t errors_before = nb_error;
        const uint8_t fatal_before = ns_fatal_error_flag;
        bool          recorded = false;
        auto R = [&](uint8_t code, uint8_t v, uint8_t d) { recorded = true; return rec(code, v, d); };

        while (list[cursor].id != NS_IE_END && list[cursor].id <= ie_id) {
            const ns_ie_row& row = list[cursor];
            if (!(row.recv & fct) || (!all && row.codeset != C)) { ++cursor; continue; }
            if (row.id != ie_id || row.codeset != cur_cs) {
                if (presence_of(row) == NS_MAND && R('Q', row.id, row.codeset)) return RES_FAILED;
                ++cursor;
                continue;
            }
            ie_instance = nb_ie_i(cur_cs, ie_id);
            ie_codeset = cur_cs;
            bool over_capacity = !ns_ie_instance_fits(cur_cs, ie_id, ie_instance);
            if (ie_instance < row.occ && !over_capacity) {
                uint8_t pres = row.presence;
                if (restart_rules() && ie_id == IE_CHAN_ID) pres = NS_MAND;
                if (restart_rules() && ie_id == IE_RESTART_IND) restart_seen = true;
                if (pres == NS_COND) pres = eval(spdu_id, ie_id);
                bool bad_len = false;
                uint8_t code = 0;
                if (pres == NS_MAND) {
                    if (total < row.min) code = 'S';
                    else if (past || total > unsigned(row.max) + p_net_param->mx_additional_octet) code = 'T';
                } else if (pres == NS_OPT) {
                    if (past || total < row.min || total > unsigned(row.max) + p_net_param->mx_additional_octet) code = 'U';
                } else {
                    code = 'P';
                }
                bad_len = code != 0;
                if (bad_len) {
                    if (R(code, ie_id, cur_cs)) return RES_FAILED;
                } else {
                    direction = NS_DIR_SPDU_DEC;
                    ie_implicit_val_x(cur_cs, ie_id, ie_instance);
                    if (len == 0) {
                        set_ie_i(cur_cs, ie_id);
                    } else {
                        p_ie = id_at + 2;
                        p_ie_end = elem_end;
                        if (exec_spdu_ie(cur_cs, ie_id, ie_instance) == RES_DONE) set_ie_i(cur_cs, ie_id);
                        else if (R(pres == NS_MAND ? 'W' : 'X', ie_id, cur_cs)) return RES_FAILED;
                    }
                }
            }
            bool next_same = elem_end + 1 < p_spdu_end && *elem_end == ie_id;
            if (ie_instance != 0 || next_same) {
                // Beyond the list's limit, or beyond what the instance area holds.
                if ((ie_instance >= row.occ || over_capacity) && R('R', row.id, row.codeset)) return RES_FAILED;
            } else if (over_capacity && R('R', row.id, row.codeset)) {
                return RES_FAILED;
            }
            if (next_same) break;
            ++cursor;
        }

        if (!recorded && nb_error == errors_before && ns_fatal_error_flag == fatal_before &&
            nb_ie_i(cur_cs, ie_id) == 0) {
            bool found = false;
            for (int k = 0; k < cursor && list[k].id != NS_IE_END; ++k)
                if (list[k].id == ie_id && list[k].codeset == cur_cs && (list[k].recv & fct)) { found = true; break; }
            p_ie = id_at;
            if (found) {
                if (restart_rules() && ie_id == IE_CHAN_ID && restart_seen && rec('Q', ie_id, cur_cs))
                    return RES_FAILED;
                if (rec('5', ie_id, cur_cs)) return RES_FAILED;
            } else if (rec('P', ie_id, cur_cs)) {
                return RES_FAILED;
            }
            cursor = cursor_start;
            ie_id = prev_id;
        }
        p_ie = elem_end;
        cur_cs = locked;
        prev_id = ie_id;
    }

    for (; list[cursor].id != NS_IE_END; ++cursor) {
        const ns_ie_row& row = list[cursor];
        if (!(row.recv & fct) || (!all && row.codeset != C)) continue;
        if (presence_of(row) == NS_MAND && rec('Q', row.id, row.codeset)) return RES_FAILED;
    }
    return r_spdu_ie_so_check_mandatory(so);
}

uint8_t r_spdu(void) {
    direction = NS_DIR_SPDU_DEC;
    const uint8_t* par = p_tab_spdu_param;
    const long     n = p_spdu && p_spdu_end > p_spdu ? p_spdu_end - p_spdu : 0;
    const bool     bri = ns_na_interface_type() == NS_BRI;
    const uint8_t  kmin = bri ? par[2] : par[5];
    const uint8_t  kmax = bri ? par[3] : par[6];
    bool force_unknown = false;

    p_ie = p_spdu;
    // A message shorter than its header cannot be read further.
    if (n < kmin + 3) { rec('O', 0, 0); return RES_FAILED; }
    protocol_discr = p_spdu[0];
    p_ie = p_spdu + 1;
    i_call_ref_lgth = *p_ie & 0x0F;
    if (n < i_call_ref_lgth + 3) { rec('O', 0, 0); return RES_FAILED; }
    if (i_call_ref_lgth < kmin || i_call_ref_lgth > kmax) {
        if (rec('A')) {
            spdu_id = p_spdu[kmin + 2];
            return RES_FAILED;
        }
    }

    if (i_call_ref_lgth == 0) {
        ++p_ie;
        spdu_id = *p_ie;
        if (rec('6', spdu_id)) return RES_FAILED;
    } else {
        uint8_t flag_octet = p_spdu[2];
        if (i_call_ref_load(i_call_ref_lgth) != RES_DONE && rec('B')) return RES_FAILED;
        p_ie = p_spdu + 2 + i_call_ref_lgth;
        spdu_id = *p_ie;
        if (spdu_id == 0 && par[11] >= 2) {
            ++p_ie;
            if (p_ie >= p_spdu_end) { rec('O', 0, 0); return RES_FAILED; }
            spdu_id = *p_ie;
            if (!(spdu_id & 0x80)) force_unknown = true;
        }
        if (call_ref_value_zero() && rec('J', spdu_id)) return RES_FAILED;

        uint8_t ces = ns_dl_current() ? ns_dl_ces() : 0;
        bool wrong_link = spdu_id == MSG_SETUP ? (ns_na_connection_type() == 2 && ces != 0)
                                               : (ces == 0 && spdu_id != MSG_0xF7);
        if (wrong_link && rec('2')) return RES_FAILED;

        const bool exists = ns_access_call_ref(i_call_ref) == RES_DONE;
        switch (spdu_id) {
        case MSG_SETUP:
            if ((flag_octet & 0x80) && rec('F')) return RES_FAILED;
            if (exists && rec('D')) return RES_FAILED;
            break;
        case MSG_0xFD:
            if (exists && rec('D')) return RES_FAILED;
            break;
        case MSG_RESTART:
        case MSG_RESTART_ACK:
            if (par[14] != 1) {
                if (rec('M', spdu_id)) return RES_FAILED;
            } else {
                bool bad = par[12] == 1 ? (!call_ref_value_zero() && !exists) : !call_ref_value_zero();
                if (bad && rec('C')) return RES_FAILED;
                ns_na_set_call_ref_lgth(i_call_ref_lgth);
            }
            break;
        case MSG_RELEASE:
        case MSG_RELEASE_COMPLETE:
            if (!exists) {
                if (rec('C') && spdu_id == MSG_RELEASE_COMPLETE) {
                    event_id_ns = 's';
                    ns_uchar_fct_2p ei = p_uchar_fct_2p_table ? p_uchar_fct_2p_table[0] : nullptr;
                    drc = ei ? ei(51, ns_dl_current() ? ns_dl_ces() : 0) : 0;
                }
                return RES_FAILED;
            }
            set_first_clearing();
            break;
        case MSG_STATUS:
        case MSG_0x63:
            if (!(call_ref_value_zero() && par[12] != 1) && !exists && rec('E')) return RES_FAILED;
            break;
        case MSG_0xF7:
            break;
        default:
            if (!exists && rec('C')) return RES_FAILED;
        }
    }

    uint8_t ri = force_unknown ? RES_NO_INDEX : ns_access_tab_spdu(spdu_id);
    const uint8_t fct = ns_na_function();
    const uint8_t itf = ns_na_interface_type();
    if (ri == RES_NO_INDEX || !(p_tab_spdu[ri].itf & itf) || !(p_tab_spdu[ri].recv & fct))
        return rec('M', spdu_id) ? RES_FAILED : RES_DONE;
    const ns_tab_spdu_row& row = p_tab_spdu[ri];

    ++p_ie;
    uint8_t* body = p_ie;
    if (par[7]) {
        static const uint8_t passes[] = {0, 5, 6, 7};
        for (uint8_t cs : passes) {
            p_ie = body;
            r_spdu_ie(row.ie, row.ie_so, cs);
            if (ns_fatal_error_flag) return RES_FAILED;
        }
    } else {
        p_ie = body;
        r_spdu_ie(row.ie, row.ie_so, 0xFF);
        if (ns_fatal_error_flag) return RES_FAILED;
    }
    event_id_ns = row.event;
    return nb_error ? RES_FAILED : RES_DONE;
}

// ---------------------------------------------------------------------------
// Encoding

static bool put_octet(uint8_t v) {
    if (p_ie >= p_spdu_end) return false;
    *p_ie++ = v;
    return true;
}

uint8_t s_spdu_ie_so(const ns_ie_so_row* so) {
    const uint8_t fct = ns_na_function();
    for (const ns_ie_so_row* r = so; r && r->id != NS_IE_END; ++r) {
        if (!(r->send & fct)) continue;
        bool registered = is_ie_i(NS_CODESET_SO, r->id) == 6;
        if (!registered) {
            uint8_t pres = r->presence == NS_COND ? eval(spdu_id, r->id) : r->presence;
            if (pres != NS_MAND) continue;
        }
        if (p_ie >= p_spdu_end) return RES_FAILED;
        *p_ie = uint8_t(r->id + 0x80);
        // The congestion level and the repeat indicator carry a value in
        // their one octet, which their program writes.
        if (r->id == 0x30 || r->id == 0x50) {
            if (!registered) ie_implicit_val_x(NS_CODESET_SO, r->id, 0);
            ie_codeset = NS_CODESET_SO;
            ie_id = r->id;
            if (exec_spdu_ie(NS_CODESET_SO, r->id, 0) != RES_DONE) return RES_FAILED;
        } else {
            ++p_ie;
        }
    }
    return RES_DONE;
}

uint8_t s_spdu_ie(const ns_ie_row* list, const ns_ie_so_row* so) {
    const uint8_t* par = p_tab_spdu_param;
    const uint8_t  fct = ns_na_function();
    uint8_t last_shift = 0;
    for (const ns_ie_row* r = list; r->id != NS_IE_END; ++r) {
        if (!(r->send & fct)) continue;
        uint8_t pres = r->presence == NS_COND ? eval(spdu_id, r->id) : r->presence;
        uint8_t n = nb_ie_i(r->codeset, r->id);
        if (n == 0) {
            if (pres != NS_MAND) continue;
            ie_implicit_val_x(r->codeset, r->id, 0);
            n = 1;
        }
        if (n > r->occ) n = r->occ;
        while (n > 0 && !ns_ie_instance_fits(r->codeset, r->id, uint8_t(n - 1))) --n;
        if (pres == NS_EXCL) continue;
        for (uint8_t i = 0; i < n; ++i) {
            if (r->codeset != last_shift) {
                if (par[9] == 1) {
                    if (!put_octet(uint8_t(0x98 + r->codeset))) return RES_FAILED;
                } else {
                    if (!put_octet(uint8_t(0x90 + r->codeset))) return RES_FAILED;
                    last_shift = r->codeset;
                }
            }
            if (!put_octet(r->id)) return RES_FAILED;
            ie_codeset = r->codeset;
            ie_id = r->id;
            ie_instance = i;
            uint8_t res = exec_spdu_ie(r->codeset, r->id, i);
            if (res != RES_DONE) return res;
        }
    }
    return s_spdu_ie_so(so);
}

uint8_t s_spdu(uint8_t type, uint16_t* lgth) {
    direction = NS_DIR_SPDU_ENC;
    const uint8_t* par = p_tab_spdu_param;
    p_ie = p_spdu;
    if (!put_octet(par[0])) return RES_FAILED;
    if (i_call_ref_lgth == 0) {
        if (!put_octet(0)) return RES_FAILED;
    } else {
        uint8_t cl = ns_call_current() ? ns_call_ref_lgth() : i_call_ref_lgth;
        if (p_spdu_end - p_ie < long(cl) + 1) return RES_FAILED;
        spdu_call_ref_load(cl);
    }
    uint8_t ri = ns_access_tab_spdu(type);
    if (ri == RES_NO_INDEX) return 'M';
    const ns_tab_spdu_row& row = p_tab_spdu[ri];
    if (!(row.send & ns_na_function())) trap(323, "s_spdu");
    if ((type == MSG_RELEASE || type == MSG_RELEASE_COMPLETE) && ns_call_current()) set_first_clearing();
    if ((type & 0x80) && par[11] >= 2 && !put_octet(0)) return RES_FAILED;
    if (!put_octet(type)) return RES_FAILED;
    spdu_id = type;
    uint8_t r = s_spdu_ie(row.ie, row.ie_so);
    direction = NS_DIR_SPDU_ENC;
    if (r == RES_DONE && nb_error == 0) {
        *lgth = uint16_t(p_ie - p_spdu);
        return RES_DONE;
    }
    return RES_FAILED;
}

} // extern "C"
