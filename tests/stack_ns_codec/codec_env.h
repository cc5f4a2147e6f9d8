// Test stand-ins for what the codec needs from the network-signalling core
// and the stack runtime, plus a fixture that makes the ETSI tables current.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "stack/ns/asia/ntt_hkt_tables.h"
#include "stack/ns/asia/au1_tables.h"
#include "stack/ns/europe/bt2_tables.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/ns/europe/tr6_tables.h"
#include "stack/ns/europe/vn_tables.h"
#include "stack/ns/usa/at5_tables.h"
#include "stack/ns/usa/dms_tables.h"
#include "stack/ns/usa/ni2_tables.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_ie_prog.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/services/entity.h"

namespace codec_test {

// An internal consistency failure reached from a test.
struct trapped : std::runtime_error {
    int code;
    trapped(int c, const char* n) : std::runtime_error(n ? n : "trap"), code(c) {}
};

struct fake_call {
    uint32_t ref = 0;
    uint8_t  state = 0;
    uint8_t  ref_lgth = 1;
    uint8_t  conn_id = 255;
    uint8_t  wa[12] = {0, 'C', 0, 0, 0, 1, 0, 1, 255, 0, 0, 0};
    uint8_t  wb[24] = {};
};

struct fake_core {
    uint8_t nai = 0, function = FG_TE_NET, itf = NS_BRI, conn_type = 2, subscription = 0;
    uint8_t operator_code = ETS_OPERATOR_CODE, global_cr_lgth = 1;
    uint8_t dl_current = 1, ces = 1, tei = 64, spid = 0;
    std::vector<fake_call> calls;
    int current = -1;            // index in calls, -1 none
    uint8_t checking = 1;
    struct report { uint8_t code; std::vector<uint8_t> data; };
    std::vector<report> reports;
};
extern fake_core core;

// Makes the ETSI tables current and resets the fake core and the event.
void use_ets();
// The same for the National ISDN-2 and DMS-100 tables.
void use_ni2();
void use_dms();
void use_at5();
void use_tr6();
void use_ntt();
void use_hkt();
void use_au1();
void use_vn3();
void use_vn6();
void use_bt2();
void new_event(uint8_t origination = 'd');

// Internal call reference of a call this side (0) or the network (1) began.
uint32_t internal_ref(uint8_t value, bool network_originated);
fake_call& add_call(uint32_t ref, uint8_t state);

// Decodes one received message; the error letters recorded, in order.
struct decoded { uint8_t result; std::string errors; };
decoded decode(const std::vector<uint8_t>& msg);

// Encodes message `type` from the registered instances.
struct encoded { uint8_t result; std::vector<uint8_t> bytes; };
encoded encode(uint8_t type, uint32_t call_ref, uint8_t cr_lgth = 1);

std::string error_letters();
std::string hex(const std::vector<uint8_t>& v);

} // namespace codec_test
