// Shared mechanical check of a variant's element programs: opcodes known,
// tests balanced, every list and procedure named exists, and primitive
// programs free of the message-only opcodes.
#pragma once

#include <gtest/gtest.h>

#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_tables.h"

namespace codec_test {

inline void expect_program_well_formed(const ns_variant_tabs* T, const char* name, const ns_instr* prog, bool ssdu) {
    SCOPED_TRACE(name);
    ASSERT_EQ(prog[0].op, NS_OP_START);
    int depth = 0, n = 0;
    for (const ns_instr* in = prog; in->op != NS_OP_END; ++in, ++n) {
        ASSERT_LT(n, 400);
        ASSERT_LE(in->op, NS_OP_MAX);
        switch (in->op) {
        case NS_OP_IFEQ: ++depth; ASSERT_LE(depth, 5); break;
        case NS_OP_IFIN: ++depth; EXPECT_TRUE(in->a9 > 0 && in->a9 < T->size_tab_tabl); break;
        case NS_OP_ELSE: EXPECT_GT(depth, 0); break;
        case NS_OP_ENDIF: --depth; ASSERT_GE(depth, 0); break;
        case NS_OP_CALL: EXPECT_NE(in->proc, nullptr); break;
        case NS_OP_FIELD: {
            uint8_t list = ssdu ? in->a1 : in->a3;
            EXPECT_TRUE(list > 0 && list < T->size_tab_tabl);
            break;
        }
        case NS_OP_XFIELD: {
            uint8_t list = ssdu ? in->a1 : in->a3;
            EXPECT_TRUE(list > 0 && list < T->size_tab_tabx);
            break;
        }
        case NS_OP_STRING:
            if (ssdu) { EXPECT_TRUE(in->a1 <= in->a2 && in->a3 >= 1 && in->a3 <= 4); }
            break;
        case NS_OP_GRPEND: case NS_OP_GRPNEXT: case NS_OP_NEXT: case NS_OP_OPT:
            EXPECT_FALSE(ssdu) << "opcode " << int(in->op) << " in a primitive program";
            break;
        default: break;
        }
    }
    EXPECT_EQ(depth, 0);
}

} // namespace codec_test
