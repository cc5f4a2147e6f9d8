// Element-program interpreter, message side (decode and encode), and the
// element operations the programs and their procedures use.
#pragma once

#include <cstdint>
#include <cstring>

#include "stack/ns/ns_tables.h"
#include "stack/services/entity.h"

extern "C" {

// Runs the program of element (codeset, id) for one instance in the current
// `direction`. 2 accepted, other refused. trap 303 when the catalogue has
// no such element; an instance beyond the element's capacity is refused (3).
uint8_t exec_spdu_ie(uint8_t codeset, uint8_t id, uint8_t instance);
uint8_t r_exec_spdu_ie(const ns_instr* prog);
uint8_t s_exec_spdu_ie(const ns_instr* prog);

uint8_t find_tabl(uint8_t value, uint8_t list);
uint8_t find_tabx(uint8_t value, uint8_t list, uint8_t key);
uint8_t check_ie(uint8_t codeset, uint8_t id);       // 2 known, 3
// mode 1 checked copy, 2 plain copy, 3 list-checked copy; 2 or 3.
uint8_t check_convert(uint8_t* dst, const uint8_t* src, uint8_t lgth, uint8_t mode, uint8_t cls);

// The current element's instance record (area + i_ie_offset).
uint8_t* ns_ie_inst(void);
// 1 in checking mode (values tested when encoding).
uint8_t ns_checking_mode(void);

} // extern "C"

namespace ns_prog {

constexpr ns_instr I(uint8_t op, uint8_t a1 = 0, uint8_t a2 = 0, uint8_t a3 = 0,
                     uint16_t field = 0, uint16_t field2 = 0, uint8_t a8 = 0, uint8_t a9 = 0,
                     ns_proc_fn proc = nullptr) {
    return ns_instr{op, a1, a2, a3, field, field2, a8, a9, {}, proc};
}

template <class T> T absent() {
    T t;
    std::memset(static_cast<void*>(&t), 0xFF, sizeof t);
    return t;
}

// Condition stack shared by the message and primitive interpreters.
struct cond_stack {
    uint8_t entry[6];
    int     level;
    void start() { level = 0; entry[0] = 0; }
    bool active() const { return entry[level] == 0; }
    // IFEQ / IFIN: `holds` only consulted when the current level is active.
    void push(bool holds);
    void flip();    // ELSE
    void pop();     // ENDIF
};

// The instruction loop shared by the four interpreters (message and
// primitive, both directions). M supplies: allowed(op) (else trap), end(in),
// holds(in) for the IF group, start(), step(in) for the other instructions
// while the condition is active, and after() run behind every instruction
// but END.
template <class M> uint8_t run_program(M& m, const ns_instr* prog, int trap_code, const char* trap_name) {
    cond_stack cs;
    cs.start();
    for (const ns_instr* pc = prog;; ++pc) {
        const ns_instr& in = *pc;
        if (!m.allowed(in.op)) trap(trap_code, trap_name);
        if (in.op == NS_OP_END) return m.end(in);
        switch (in.op) {
        case NS_OP_IFEQ:
        case NS_OP_IFIN: cs.push(cs.active() && m.holds(in)); break;
        case NS_OP_ELSE: cs.flip(); break;
        case NS_OP_ENDIF: cs.pop(); break;
        case NS_OP_START: cs.start(); m.start(); break;
        default:
            if (cs.active()) {
                if (uint8_t r = m.step(in); r != RES_DONE) return r;
            }
        }
        m.after();
    }
}

} // namespace ns_prog
