// What the layer-4 module expects of call control ('C'), which lives in the
// same process: its network-access tree, its current objects and its
// access functions, bound by name when sigstackd loads the module.
//
// Only the leading bytes of the objects are read, so they are declared here
// on their own rather than through call control's headers:
//   network-access block  {next block, first call block, network-access object}
//   network-access object {nai, physical interface, access type, status, ...}
//   call context          {conn_id, user entity, user sapi, state, ...}
//
// The references are weak: a daemon built without call control's objects
// still loads the module, which then finds no network access (every call
// request is refused) instead of failing at load time.
#pragma once

#include <cstdint>

extern "C" {

struct l4x_cc_na {
    uint8_t nai;
    uint8_t ph_nai;
    uint8_t type;          // 1 basic rate, 2 primary rate
    uint8_t status;        // 2 once configured
};

struct l4x_cc_call {
    uint8_t conn_id;
    uint8_t user_ent;
    uint8_t user_sapi;
    uint8_t state;         // 0 idle
};

struct l4x_cc_na_block {
    l4x_cc_na_block* p_next;
    void*            p_first_call;
    l4x_cc_na        na;   // first bytes of the object (aligned at 16)
};

extern l4x_cc_na_block* p_cc_tree __attribute__((weak));
extern l4x_cc_na*       p_cc_na __attribute__((weak));
extern l4x_cc_call*     p_cc_call __attribute__((weak));

// 2 found (p_cc_na set), 3 not found.
uint8_t cc_access_na(uint8_t nai) __attribute__((weak));
// p_cc_call = first / next call context of p_cc_na (null at the end).
int cc_access_first_call(int x) __attribute__((weak));
int cc_access_next_call(int x) __attribute__((weak));

// ACU data areas: the five text slots of a display block hold the offset of
// the text from the start of the primitive's data area (a 64-bit address
// does not fit a 32-bit slot).

} // extern "C"
