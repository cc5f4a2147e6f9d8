// Element-program interpreter, message side.
//
// Decoding never reads at or past p_ie_end; encoding never writes at or past
// p_spdu_end. Both limits come from the received message or the buffer, so
// a bad element is refused (3), never a fault.
#include "stack/ns/ns_ie_prog.h"

#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_err.h"
#include "stack/ns/ns_inst.h"
#include "stack/services/entity.h"

namespace ns_prog {

void cond_stack::push(bool holds) {
    if (level + 1 >= 6) trap(330, "ie program: IF nesting");
    uint8_t skipped = entry[level] != 0 ? 1 : (holds ? 0 : 1);
    entry[++level] = skipped;
}

void cond_stack::flip() {
    if (level == 0) trap(330, "ie program: ELSE without IF");
    if (entry[level - 1] == 0) entry[level] ^= 1;
}

void cond_stack::pop() {
    if (level == 0) trap(330, "ie program: ENDIF without IF");
    --level;
}

} // namespace ns_prog


namespace {

uint8_t abs_octet(uint16_t which) {
    return which == NS_ABS_DIRECTION ? direction : ie_if_flag;
}

uint8_t& fld(uint16_t off) { return ns_ie_inst()[off]; }

uint8_t* text_of(uint16_t off) {
    uint8_t* p;
    std::memcpy(&p, ns_ie_inst() + off, sizeof p);
    return p;
}

void set_text(uint16_t off, uint8_t* p) { std::memcpy(ns_ie_inst() + off, &p, sizeof p); }

bool if_holds(const ns_instr& in) {
    uint8_t v = in.a1 ? abs_octet(in.field) : fld(in.field);
    bool holds = in.op == NS_OP_IFEQ ? v == in.a9 : find_tabl(v, in.a9) == RES_DONE;
    return in.a8 ? !holds : holds;
}

// Copies a message text in or out with conversion conv and check chk (the
// element-program string rules). `terminate` appends a 0 after a checked
// copy (decoding). Caller has checked room for lgth (+1) octets.
bool convert(uint8_t* dst, const uint8_t* src, uint8_t lgth, uint8_t conv, uint8_t chk, bool terminate) {
    if (!dst || !src) return false;
    switch (conv) {
    case 1:
        for (uint8_t i = 0; i < lgth; ++i) {
            uint8_t c = src[i];
            dst[i] = c;
            bool ok = chk == 1 ? c < 0x80
                    : chk == 2 ? (c >= '0' && c <= '9')
                    : chk == 3 ? ((c >= '0' && c <= '9') || c == '*' || c == '#')
                    : true;
            if (!ok) return false;
        }
        if (terminate) dst[lgth] = 0;
        return true;
    case 2:
        std::memcpy(dst, src, lgth);
        return true;
    case 3:
        for (uint8_t i = 0; i < lgth; ++i) {
            dst[i] = src[i];
            if (find_tabl(src[i], chk) != RES_DONE) return false;
        }
        dst[lgth] = 0;
        return true;
    default:
        return true;
    }
}

bool conv_appends(uint8_t conv, bool decoding) { return conv == 3 || (conv == 1 && decoding); }

// ---------------------------------------------------------------------------
// Decoding

struct decoder {
    uint8_t    cur = 0;
    bool       grp_ended = false;

    void reload() { cur = p_ie < p_ie_end ? *p_ie : 0; }
    void advance() { if (p_ie < p_ie_end) ++p_ie; reload(); }

    // Value of a field instruction; false = fail.
    bool value(const ns_instr& in, uint8_t& v) {
        if (ie_end_found) {
            if (!ie_optional_octet) return false;
            v = 0xFF;
            return true;
        }
        v = (cur >> in.a1) & in.a2;
        return true;
    }

    static bool allowed(uint8_t op) { return op <= NS_OP_MAX; }
    static uint8_t end(const ns_instr& in) { return in.proc ? in.proc() : RES_DONE; }
    static bool holds(const ns_instr& in) { return if_holds(in); }
    void start() { grp_ended = false; reload(); }
    static void after() { if (p_ie >= p_ie_end) ie_end_found = 1; }

    uint8_t step(const ns_instr& in) {
        bool field_ins = in.op == NS_OP_FIELD || in.op == NS_OP_XFIELD || in.op == NS_OP_CONST ||
                         in.op == NS_OP_RAW || in.op == NS_OP_STRING || in.op == NS_OP_GRPNEXT;
        if (field_ins && grp_ended) return RES_DONE;
        uint8_t v = 0;
        switch (in.op) {
        case NS_OP_FIELD:
            if (!value(in, v)) return RES_FAILED;
            if (v != 0xFF || !ie_end_found) {
                if (find_tabl(v, in.a3) != RES_DONE) return RES_FAILED;
            }
            fld(in.field) = v;
            break;
        case NS_OP_XFIELD:
            if (!value(in, v)) return RES_FAILED;
            if (!ie_end_found && find_tabx(v, in.a3, fld(in.field)) != RES_DONE) return RES_FAILED;
            fld(in.field2) = v;
            break;
        case NS_OP_CONST:
            if (!value(in, v)) return RES_FAILED;
            if (!ie_end_found && v != in.a3) return RES_FAILED;
            fld(in.field) = v;
            break;
        case NS_OP_RAW:
            if (!value(in, v)) return RES_FAILED;
            fld(in.field) = v;
            break;
        case NS_OP_SPARE:
            break;
        case NS_OP_GRPNEXT:
            if (ie_end_found) return ie_optional_octet ? RES_DONE : RES_FAILED;
            if (cur & 0x80) grp_ended = true;
            advance();
            break;
        case NS_OP_GRPEND:
            if (grp_ended) { grp_ended = false; break; }
            if (ie_end_found) break;
            for (;;) {
                if (p_ie >= p_ie_end) return RES_FAILED;
                uint8_t o = *p_ie++;
                if (o & 0x80) break;
                if (p_ie >= p_ie_end) return RES_FAILED;
            }
            reload();
            break;
        case NS_OP_NEXT:
            if (!ie_end_found) advance();
            break;
        case NS_OP_OPT:
            ie_optional_octet = 1;
            break;
        case NS_OP_STRING: {
            if (ie_end_found) {
                if (!ie_optional_octet) return RES_FAILED;
                fld(in.field) = 0;
                set_text(in.field2, nullptr);
                break;
            }
            uint8_t n = static_cast<uint8_t>(p_ie_end - p_ie);
            fld(in.field) = n;
            bool room = ns_ind_buffer_room() >= uint16_t(n) + 1;
            bool ok = room && convert(p_ind_buffer, p_ie, n, in.a1, in.a2, conv_appends(in.a1, true));
            p_ie = p_ie_end;
            reload();
            if (!ok) {
                fld(in.field) = 0;
                set_text(in.field2, nullptr);
                return RES_FAILED;
            }
            set_text(in.field2, p_ind_buffer);
            p_ind_buffer += n + 1;
            break;
        }
        case NS_OP_CALL:
            if (in.proc && in.proc() != RES_DONE) return RES_FAILED;
            break;
        case NS_OP_NOP:
            break;
        default:
            trap(304, "r_exec_spdu_ie: opcode");
        }
        return RES_DONE;
    }
};

// ---------------------------------------------------------------------------
// Encoding

enum oct_state : uint8_t { EMPTY, WRITTEN, CLOSED };

struct encoder {
    oct_state  st = EMPTY;
    bool       in_group = false;

    static bool room() { return p_ie < p_spdu_end; }
    static void advance() { ++p_ie; if (room()) *p_ie = 0; }
    static void put(uint8_t v, uint8_t shift, uint8_t mask) {
        uint8_t m = uint8_t(mask << shift);
        *p_ie = uint8_t((*p_ie & ~m) | ((v << shift) & m));
    }
    static uint8_t bad_value() {   // error '1'; 3 when fatal
        return error_set('1', 0, uint8_t(p_ie - p_spdu)) == 'F' ? RES_FAILED : RES_DONE;
    }

    static bool allowed(uint8_t op) { return op <= NS_OP_MAX; }
    static uint8_t end(const ns_instr& in) { return in.proc ? in.proc() : RES_DONE; }
    static bool holds(const ns_instr& in) { return if_holds(in); }
    void start() { st = EMPTY; in_group = false; }
    static void after() {}

    uint8_t write_value(const ns_instr& in, uint8_t v, bool ok) {
        if (v == 0xFF && in_group) {
            if (st == WRITTEN) return bad_value();
            return RES_DONE;
        }
        if (ns_checking_mode() && !ok && bad_value() != RES_DONE) return RES_FAILED;
        if (!room()) return RES_FAILED;
        put(v, in.a1, in.a2);
        st = WRITTEN;
        return RES_DONE;
    }

    uint8_t step(const ns_instr& in) {
        bool field_ins = in.op == NS_OP_FIELD || in.op == NS_OP_XFIELD || in.op == NS_OP_CONST ||
                         in.op == NS_OP_RAW || in.op == NS_OP_STRING || in.op == NS_OP_SPARE;
        if (field_ins && st == CLOSED) return RES_DONE;
        switch (in.op) {
        case NS_OP_FIELD: {
            uint8_t v = fld(in.field);
            return write_value(in, v, v != 0xFF ? find_tabl(v, in.a3) == RES_DONE : find_tabl(v, in.a3) == RES_DONE);
        }
        case NS_OP_XFIELD: {
            uint8_t v = fld(in.field2);
            return write_value(in, v, find_tabx(v, in.a3, fld(in.field)) == RES_DONE);
        }
        case NS_OP_CONST: {
            uint8_t v = fld(in.field);
            if (!room()) return RES_FAILED;
            if (v == 0xFF) { put(in.a3, in.a1, in.a2); break; }
            if (ns_checking_mode() && v != in.a3 && bad_value() != RES_DONE) return RES_FAILED;
            put(v, in.a1, in.a2);
            st = WRITTEN;
            break;
        }
        case NS_OP_RAW: {
            uint8_t v = fld(in.field);
            if (v == 0xFF) break;
            if (!room()) return RES_FAILED;
            put(v, in.a1, in.a2);
            st = WRITTEN;
            break;
        }
        case NS_OP_SPARE:
            if (!room()) return RES_FAILED;
            put(0, in.a1, in.a2);
            break;
        case NS_OP_GRPNEXT:
            if (st == CLOSED) break;
            if (!room()) return RES_FAILED;
            if (!in_group || st == WRITTEN) {
                *p_ie &= 0x7F;
                advance();
                in_group = true;
                st = EMPTY;
            } else {                       // the octet got no value: the previous one ends the group
                if (p_ie > p_spdu) p_ie[-1] |= 0x80;
                st = CLOSED;
            }
            break;
        case NS_OP_GRPEND:
            if (st == EMPTY) {
                if (!in_group && bad_value() != RES_DONE) return RES_FAILED;
                if (p_ie > p_spdu) p_ie[-1] |= 0x80;
            } else if (st == WRITTEN) {
                if (!room()) return RES_FAILED;
                *p_ie |= 0x80;
                advance();
            }
            st = EMPTY;
            in_group = false;
            break;
        case NS_OP_NEXT:
            if (!room()) return RES_FAILED;
            advance();
            st = EMPTY;
            break;
        case NS_OP_OPT:
            ie_optional_octet = 1;
            break;
        case NS_OP_STRING: {
            uint8_t* t = text_of(in.field2);
            uint8_t n = t ? fld(in.field) : 0;
            if (n == 0xFF) n = 0;
            bool term = t && conv_appends(in.a1, false);
            if (n == 0 && !term && in_group && st == EMPTY) {
                // Nothing follows the group's continuation: as for an
                // octet without a value, the previous octet ends the group.
                if (p_ie > p_spdu) p_ie[-1] |= 0x80;
                st = CLOSED;
                break;
            }
            if (!t) break;
            if (p_spdu_end - p_ie < long(n) + (term ? 1 : 0)) return RES_FAILED;
            if (ns_checking_mode()) {
                if (!convert(p_ie, t, n, in.a1, in.a2, false) && bad_value() != RES_DONE) return RES_FAILED;
            } else {
                std::memcpy(p_ie, t, n);
            }
            p_ie += n;
            if (room()) *p_ie = 0;
            st = EMPTY;
            break;
        }
        case NS_OP_CALL:
            if (in.proc && in.proc() != RES_DONE) return RES_FAILED;
            break;
        case NS_OP_NOP:
            break;
        default:
            trap(304, "s_exec_spdu_ie: opcode");
        }
        return RES_DONE;
    }
};

} // namespace

extern "C" {

uint8_t* p_ie_inst_area = nullptr;

uint8_t* ns_ie_inst(void) { return p_ie_inst_area + i_ie_offset; }

uint8_t ns_checking_mode(void) { return read_checking_mode(); }

uint8_t r_exec_spdu_ie(const ns_instr* prog) {
    decoder d;
    return ns_prog::run_program(d, prog, 304, "r_exec_spdu_ie: opcode");
}
uint8_t s_exec_spdu_ie(const ns_instr* prog) {
    encoder e;
    return ns_prog::run_program(e, prog, 304, "s_exec_spdu_ie: opcode");
}

uint8_t exec_spdu_ie(uint8_t codeset, uint8_t id, uint8_t instance) {
    uint8_t row = ns_access_tab_ie(uint16_t(codeset * 256 + id));
    if (row == RES_NO_INDEX) trap(303, "exec_spdu_ie");
    const ns_tab_ie_row& r = p_tab_ie[row];
    if (!ns_ie_instance_fits(codeset, id, instance)) return RES_FAILED;
    i_ie_x = instance;
    i_ie_offset = uint16_t(instance * r.inst_size);
    ie_optional_octet = 0;
    p_ie_inst_area = r.area;
    if (!r.prog) return RES_DONE;
    if (direction == NS_DIR_SPDU_DEC) {
        ie_end_found = 0;
        uint8_t res = r_exec_spdu_ie(r.prog);
        ret_code_ns = res;
        if (res == RES_DONE && p_ie != p_ie_end) return RES_FAILED;
        return res;
    }
    if (codeset == NS_CODESET_SO) {
        uint8_t res = s_exec_spdu_ie(r.prog);
        ret_code_ns = res;
        return res;
    }
    if (p_ie >= p_spdu_end) return RES_FAILED;
    uint8_t* lgth = p_ie;
    ++p_ie;
    if (p_ie < p_spdu_end) *p_ie = 0;
    uint8_t res = s_exec_spdu_ie(r.prog);
    ret_code_ns = res;
    long n = p_ie - lgth - 1;
    if (n > 255) return RES_FAILED;
    *lgth = uint8_t(n);
    return res;
}

uint8_t find_tabl(uint8_t value, uint8_t list) {
    if (list == 0 || !p_net_param || list >= p_net_param->size_tab_tabl) return RES_FAILED;
    const ns_tabl_row& r = p_tab_tabl[list];
    if (!r.values) trap(332, "find_tabl");
    for (uint8_t i = 0; i < r.nb; ++i)
        if (r.values[i] == value) return RES_DONE;
    return RES_FAILED;
}

uint8_t find_tabx(uint8_t value, uint8_t list, uint8_t key) {
    if (list == 0 || !p_net_param || list >= p_net_param->size_tab_tabx) return RES_FAILED;
    const ns_tabx_row& r = p_tab_tabx[list];
    if (!r.subs) trap(332, "find_tabx");
    for (uint8_t i = 0; i < r.nb; ++i) {
        const ns_tabx_sub& s = r.subs[i];
        if (s.lgth == 0 || s.octets[0] != key) continue;
        for (uint8_t k = 1; k < s.lgth; ++k)
            if (s.octets[k] == value) return RES_DONE;
        return RES_FAILED;
    }
    return RES_FAILED;
}

uint8_t check_ie(uint8_t codeset, uint8_t id) {
    return ns_access_tab_ie(uint16_t(codeset * 256 + id)) == RES_NO_INDEX ? RES_FAILED : RES_DONE;
}

uint8_t check_convert(uint8_t* dst, const uint8_t* src, uint8_t lgth, uint8_t mode, uint8_t cls) {
    if (!dst || !src) return RES_FAILED;
    if (mode == 1 || mode == 3) {
        bool term = mode == 3 || direction == NS_DIR_SPDU_DEC;
        return convert(dst, src, lgth, mode, cls, term) ? RES_DONE : RES_FAILED;
    }
    if (mode == 2) std::memcpy(dst, src, lgth);
    return RES_DONE;
}

} // extern "C"
