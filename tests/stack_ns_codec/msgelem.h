// Helpers of the element-procedure tests: a message received from its
// elements, the same call's message sent from what was decoded or filled
// in, and instances registered by hand.
#pragma once

#include <string>

#include "codec_env.h"
#include "wire_helpers.h"

namespace msgelem {

using wire::bytes;
using wire::cat;

constexpr uint8_t CR = 0x05;

// Basic rate: one call-reference octet; primary rate: two, the low-order
// octet first as the test core lays them out.
inline bytes header(uint8_t pd, uint8_t type, uint8_t itf, uint8_t cr = CR) {
    if (itf == NS_PRI) return {pd, 0x02, cr, 0x00, type};
    return {pd, 0x01, cr, type};
}

// `type` with `body` from the network, on a call the network began (a
// SETUP opens one; the global call reference 0 names none). `cr` is the
// call reference octet as received.
inline codec_test::decoded receive(uint8_t pd, uint8_t type, const bytes& body, uint8_t itf = NS_BRI,
                                   uint8_t cr = CR) {
    using namespace codec_test;
    core.itf = itf;
    new_event('d');
    core.calls.clear();
    core.current = -1;
    core.ces = type == 0x05 ? 0 : 1;
    if (type != 0x05 && cr != 0) add_call(internal_ref(cr & 0x7F, !(cr & 0x80)), 10).ref_lgth = itf == NS_PRI ? 2 : 1;
    return decode(cat({header(pd, type, itf, cr), body}));
}

// `type` sent on a call this side began, from the instances registered.
inline codec_test::encoded send(uint8_t type, uint8_t itf = NS_BRI) {
    using namespace codec_test;
    core.itf = itf;
    core.calls.clear();
    core.current = -1;
    if (type != 0x05) {
        add_call(internal_ref(CR, false), 10).ref_lgth = itf == NS_PRI ? 2 : 1;
        core.current = 0;
    }
    nb_error = 0;
    return encode(type, internal_ref(CR, false), itf == NS_PRI ? 2 : 1);
}

// A fresh event for sending, with element (codeset, id) registered with its
// sending defaults.
inline void sending_event() {
    codec_test::new_event('C');
}
template <class T> T& fill(T* area, uint8_t codeset, uint8_t id) {
    direction = NS_DIR_SPDU_ENC;
    ie_implicit_val_x(codeset, id, 0);
    set_ie_i(codeset, id);
    return area[0];
}

inline std::string text(const uint8_t* p, uint8_t n) {
    return p && n != 0xFF ? std::string(reinterpret_cast<const char*>(p), n) : std::string();
}

} // namespace msgelem
