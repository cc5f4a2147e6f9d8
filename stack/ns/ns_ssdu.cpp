// Primitive (SSDU) engine.
//
// Primitives come from call control, but their element values come from
// received messages: every offset, chain and text is checked against the
// body's end and the string store, and a body that does not fit is refused
// or cut, never a fault.
#include "stack/ns/ns_ssdu.h"

#include <cstring>

#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/services/entity.h"

extern "C" {

uint8_t* p_ssdu = nullptr;
uint8_t* p_ssdu_end = nullptr;
uint8_t* p_ssdu_val = nullptr;
buffer*  p_ssdu_buffer = nullptr;
uint8_t  nb_ie_model = 0;
uint8_t  ssdu_ie_codeset_old = 0xFF;
uint8_t  ssdu_ie_id_old = 0xFF;

void assignment(void* address, uint32_t value) { std::memcpy(address, &value, sizeof value); }

} // extern "C"


namespace {

constexpr uint8_t CONGESTION = 0x30;

bool has_values(uint8_t cs, uint8_t id) { return cs != NS_CODESET_SO || id == CONGESTION; }

bool fatal(uint8_t code, uint8_t v, uint8_t d) { return error_set(code, v, d) == 'F'; }
bool fatal_ie(uint8_t code) { return fatal(code, ie_id, ie_codeset); }

uint8_t& fld(uint16_t off) { return ns_ie_inst()[off]; }
uint8_t* text_of(uint16_t off) { uint8_t* p; std::memcpy(&p, ns_ie_inst() + off, sizeof p); return p; }
void set_text(uint16_t off, uint8_t* p) { std::memcpy(ns_ie_inst() + off, &p, sizeof p); }

// An IF tests an instance field, or (a1 = 1) the direction or ie_if_flag.
bool if_holds(const ns_instr& in) {
    uint8_t v = in.a1 == 1 ? (in.field == NS_ABS_DIRECTION ? direction : ie_if_flag) : fld(in.field);
    bool holds = in.op == NS_OP_IFEQ ? v == in.a9 : find_tabl(v, in.a9) == RES_DONE;
    return in.a8 ? !holds : holds;
}

bool char_ok(uint8_t c, uint8_t chk) {
    switch (chk) {
    case 1: return c < 0x80;
    case 2: return c >= '0' && c <= '9';
    case 3: return (c >= '0' && c <= '9') || c == '*' || c == '#';
    default: return true;
    }
}

// What the two primitive interpreters share: the opcodes primitive programs
// use (any other is a table fault), IF on an instance field or the direction.
struct primitive_machine {
    static bool allowed(uint8_t op) {
        switch (op) {
        case NS_OP_FIELD: case NS_OP_XFIELD: case NS_OP_CONST: case NS_OP_RAW: case NS_OP_SPARE:
        case NS_OP_STRING: case NS_OP_CALL: case NS_OP_NOP: case NS_OP_IFEQ: case NS_OP_ELSE:
        case NS_OP_ENDIF: case NS_OP_START: case NS_OP_END:
            return true;
        default:
            return false;
        }
    }
    static bool holds(const ns_instr& in) { return if_holds(in); }
    static void start() {}
    static void after() {}
};

// ---------------------------------------------------------------------------

struct reader : primitive_machine {

    bool next(uint8_t& v) {
        if (p_ssdu_val >= p_ssdu_end) return false;
        v = *p_ssdu_val++;
        return true;
    }

    static uint8_t end(const ns_instr& in) {
        if (!in.proc || in.proc() == RES_DONE) return RES_DONE;
        if (nb_error == 0) fatal_ie('b');
        return RES_FAILED;
    }

    uint8_t step(const ns_instr& in) {
        uint8_t v = 0;
        switch (in.op) {
        case NS_OP_FIELD:
        case NS_OP_XFIELD: {
            if (!next(v)) return fatal_ie('b') ? RES_FAILED : RES_DONE;
            if (v == 0xFF) break;
            bool ok = in.op == NS_OP_FIELD ? find_tabl(v, in.a1) == RES_DONE
                                           : find_tabx(v, in.a1, fld(in.field)) == RES_DONE;
            if (!ok && fatal_ie('b')) return RES_FAILED;
            fld(in.op == NS_OP_FIELD ? in.field : in.field2) = v;
            break;
        }
        case NS_OP_CONST:
            if (!next(v)) return fatal_ie('b') ? RES_FAILED : RES_DONE;
            if (v == 0xFF) break;
            if (v != in.a1 && fatal_ie('b')) return RES_FAILED;
            fld(in.field) = v;
            break;
        case NS_OP_RAW:
            if (!next(v)) return fatal_ie('b') ? RES_FAILED : RES_DONE;
            fld(in.field) = v;
            break;
        case NS_OP_SPARE:
            p_ssdu_val += in.a1;
            break;
        case NS_OP_STRING:
            return string(in);
        case NS_OP_CALL:
            if (in.proc && in.proc() != RES_DONE) {
                if (nb_error == 0) fatal_ie('b');
                return RES_FAILED;
            }
            break;
        default:
            break;
        }
        return RES_DONE;
    }

    uint8_t string(const ns_instr& in) {
        const uint8_t mn = in.a1, mx = in.a2, chk = in.a3;
        set_text(in.field2, p_ind_buffer);
        uint8_t L = 0;
        if (!next(L)) return fatal_ie('b') ? RES_FAILED : RES_DONE;
        uint8_t* slot = p_ssdu_val;
        if (chk != 4 ? L > mx + 1 : L > mx) {
            if (fatal_ie('e')) return RES_FAILED;
            L = chk != 4 ? uint8_t(mx + 1) : mx;
        }
        // The text must lie in the body and fit the string store.
        if (slot + L > p_ssdu_end || ns_ind_buffer_room() < L) {
            if (fatal_ie(slot + L > p_ssdu_end ? 'b' : 'e')) return RES_FAILED;
            L = 0;
        }
        uint8_t count = 0;
        if (chk == 4) {
            std::memcpy(p_ind_buffer, slot, L);
            p_ind_buffer += L;
            count = L;
        } else {
            for (uint8_t i = 0; i < L; ++i) {
                uint8_t c = slot[i];
                *p_ind_buffer++ = c;
                if (c == 0) break;
                if (!char_ok(c, chk) && fatal_ie('d')) return RES_FAILED;
                ++count;
            }
        }
        if (count < mn && fatal_ie('e')) return RES_FAILED;
        fld(in.field) = count;
        p_ssdu_val = slot + mx + 1;
        return RES_DONE;
    }
};

struct writer : primitive_machine {

    static bool put(uint8_t v) {
        if (p_ssdu_val >= p_ssdu_end) return false;
        *p_ssdu_val++ = v;
        return p_ssdu_val < p_ssdu_end;
    }

    static uint8_t end(const ns_instr& in) {
        if (!in.proc) return RES_DONE;
        ret_code_ns = in.proc();
        return ret_code_ns == RES_DONE ? RES_DONE : RES_FAILED;
    }

    uint8_t step(const ns_instr& in) {
        switch (in.op) {
        case NS_OP_FIELD: case NS_OP_CONST: case NS_OP_RAW:
            if (!put(fld(in.field))) return RES_FAILED;
            break;
        case NS_OP_XFIELD:
            if (!put(fld(in.field2))) return RES_FAILED;
            break;
        case NS_OP_SPARE:
            for (uint8_t i = 0; i < in.a1; ++i)
                if (!put(0xFF)) return RES_FAILED;
            break;
        case NS_OP_STRING: {
            uint8_t  L = fld(in.field);
            uint8_t* t = text_of(in.field2);
            if (L == 0xFF || !t) L = 0;
            const uint8_t chk = in.a3;
            if (L == 0) {
                if (!put(0)) return RES_FAILED;
                if (chk != 4 && !put(0)) return RES_FAILED;
                break;
            }
            long need = chk == 4 ? 1 + L : 2 + L;
            if (p_ssdu_end - p_ssdu_val <= need) return RES_FAILED;
            *p_ssdu_val++ = chk == 4 ? L : uint8_t(L + 1);
            std::memcpy(p_ssdu_val, t, L);
            p_ssdu_val += L;
            if (chk != 4) *p_ssdu_val++ = 0;
            break;
        }
        case NS_OP_CALL:
            if (in.proc && in.proc() != RES_DONE) return RES_FAILED;
            break;
        default:
            break;
        }
        return RES_DONE;
    }
};

const ns_tab_ie_row* cat_row(uint8_t cs, uint8_t id) {
    uint8_t r = ns_access_tab_ie(uint16_t(cs * 256 + id));
    return r == RES_NO_INDEX ? nullptr : &p_tab_ie[r];
}

void select_instance(const ns_tab_ie_row* r, uint8_t x) {
    i_ie_x = x;
    i_ie_offset = uint16_t(x * (r ? r->inst_size : 0));
    p_ie_inst_area = r ? r->area : nullptr;
}

} // namespace

extern "C" {

uint8_t r_exec_ssdu_ie(const ns_instr* prog) {
    reader r;
    return ns_prog::run_program(r, prog, 310, "r_exec_ssdu_ie: opcode");
}
uint8_t s_exec_ssdu_ie(const ns_instr* prog) {
    writer w;
    return ns_prog::run_program(w, prog, 310, "s_exec_ssdu_ie: opcode");
}

uint8_t r_ssdu(void) {
    direction = NS_DIR_SSDU_DEC;
    p_ie = p_ssdu;
    uint8_t ri = ns_access_tab_ssdu(ssdu_id);
    if (ri == RES_NO_INDEX || !(p_tab_ssdu[ri].side & ns_na_function()))
        return fatal(ssdu_id == 0xFF ? 'a' : 'a', ssdu_id, 0) ? RES_FAILED : RES_DONE;
    const ns_tab_ssdu_row& row = p_tab_ssdu[ri];
    const long body = p_ssdu_end > p_ssdu ? p_ssdu_end - p_ssdu : 0;

    for (uint8_t k = 0; k < row.nb; ++k) {
        const ns_ssdu_ie_row& e = row.ie[k];
        ie_codeset = e.codeset;
        ie_id = e.id;
        const ns_tab_ie_row* cr = cat_row(e.codeset, e.id);
        select_instance(cr, 0);
        if (has_values(e.codeset, e.id)) ie_implicit_val_x(e.codeset, e.id, 0);
        if (!e.in_use) continue;
        uint8_t off = p_ie < p_ssdu_end ? *p_ie : 0;
        ++p_ie;
        if (off == 0) {
            if (e.presence == NS_MAND && fatal_ie('c')) return RES_FAILED;
            continue;
        }
        set_ie_i(e.codeset, e.id);
        if (!has_values(e.codeset, e.id)) continue;
        const uint8_t mx = e.max ? e.max : 1;
        for (uint8_t x = 0; off != 0; ++x) {
            if (x >= mx || !ns_ie_instance_fits(e.codeset, e.id, x)) {
                if (fatal_ie('n')) return RES_FAILED;
                break;
            }
            if (off >= body) {   // an instance outside the body
                if (fatal_ie('b')) return RES_FAILED;
                break;
            }
            if (x > 0) {
                ie_implicit_val_x(e.codeset, e.id, x);
                set_ie_i(e.codeset, e.id);
            }
            select_instance(cr, x);
            p_ssdu_val = p_ssdu + off + 1;
            if (e.prog && r_exec_ssdu_ie(e.prog) != RES_DONE) return RES_FAILED;
            off = p_ssdu[off];
        }
    }
    return RES_DONE;
}

uint8_t s_ssdu(uint8_t code, uint16_t* lgth) {
    direction = NS_DIR_SSDU_ENC;
    ssdu_id = code;
    p_ie = p_ssdu;
    uint8_t ri = ns_access_tab_ssdu(code);
    if (ri == RES_NO_INDEX) return fatal('a', code, 0) ? RES_FAILED : RES_DONE;
    const ns_tab_ssdu_row& row = p_tab_ssdu[ri];
    if (p_ssdu_end - p_ssdu <= row.nb) return RES_FAILED;
    std::memset(p_ssdu, 0, row.nb);
    uint8_t* cursor = p_ssdu + row.nb;
    ssdu_ie_codeset_old = ssdu_ie_id_old = 0xFF;
    nb_ie_model = 0;
    bool cut = false;   // offsets past 255: the later elements are left out

    auto align = [&]() -> bool {
        while ((cursor - p_ssdu) & 3) {
            if (cursor >= p_ssdu_end) return false;
            *cursor++ = 0;
        }
        return true;
    };

    for (uint8_t k = 0; k < row.nb; ++k) {
        const ns_ssdu_ie_row& e = row.ie[k];
        if (!e.in_use) continue;
        i_ie_x = 0;
        ie_codeset = e.codeset;
        ie_id = e.id;
        nb_ie_model = (e.codeset == ssdu_ie_codeset_old && e.id == ssdu_ie_id_old) ? uint8_t(nb_ie_model + 1) : 1;
        ssdu_ie_codeset_old = e.codeset;
        ssdu_ie_id_old = e.id;
        uint8_t n = nb_ie_i(e.codeset, e.id);
        const ns_tab_ie_row* cr = cat_row(e.codeset, e.id);
        while (n > 0 && has_values(e.codeset, e.id) && !ns_ie_instance_fits(e.codeset, e.id, uint8_t(n - 1))) --n;
        if (cut || n == 0 || n < nb_ie_model) { *p_ie++ = 0; continue; }
        uint8_t* link = p_ie;
        for (uint8_t x = 0; x < n; ++x) {
            if (!align()) return RES_FAILED;
            if (cursor - p_ssdu > 255) { cut = true; break; }
            if (cursor >= p_ssdu_end) return RES_FAILED;
            *link = uint8_t(cursor - p_ssdu);
            link = cursor;
            *cursor = 0;
            select_instance(cr, x);
            p_ssdu_val = cursor + 1;
            if (has_values(e.codeset, e.id) && e.prog) {
                if (p_ssdu_val >= p_ssdu_end) return RES_FAILED;
                if (s_exec_ssdu_ie(e.prog) != RES_DONE) return RES_FAILED;
            }
            cursor = p_ssdu_val;
            if (!align()) return RES_FAILED;
        }
        ++p_ie;
    }
    uint16_t n = uint16_t(cursor - p_ssdu);
    *lgth = n;
    if (p_ssdu_buffer) p_ssdu_buffer->data_size = n;
    return RES_DONE;
}

} // extern "C"
