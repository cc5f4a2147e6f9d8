// Call-control variants of Europe: ets (the reference), bt2, tr6, vn3 and
// vn6. Parameters, services, readers, service recognition and binders.
#include "stack/cc/cc_variants.h"

using cc_sv::A;
using cc_sv::ets;
using cc_sv::with;
using namespace cc_rd;

namespace {

// ---------------------------------------------------------------------------
// Services.

constexpr cc_service ETS_DESC[] = {
    ets('V'), ets('X'), ets('D'), ets('T'), ets('W'), ets('F'), ets('M'), ets('K'), ets('1'),
    ets('2'), ets('O'), ets('7'), ets('4'), ets('0'), ets('H'), ets('I'), ets('S'),
};
constexpr auto ETS_LIST = cc_sv::make_list(ETS_DESC);

constexpr cc_service bt2(uint8_t l)
{
    switch (l) {
    case 'V': case 'W': return with(ets(l), {{4, 0x10}});
    case '1': return with(ets(l), {{9, A}, {10, A}, {11, A}});
    case '7': return with(ets(l), {{4, 0x08}, {9, A}});
    default: return ets(l);
    }
}
constexpr cc_service BT2_DESC[] = {
    bt2('V'), bt2('D'), bt2('T'), bt2('W'), bt2('F'), bt2('X'), bt2('M'), bt2('K'), bt2('1'),
    bt2('2'), bt2('O'), bt2('7'), bt2('4'), bt2('0'), bt2('H'), bt2('I'), bt2('S'),
};
constexpr auto BT2_LIST = cc_sv::make_list(BT2_DESC);

// 1TR6 carries the service in the service indicator and its additional
// information; BC, HLC and LLC are not used.
constexpr cc_service tr6(uint8_t l)
{
    cc_service s = ets(l);
    s.f[SV_HLC_CODING] = A;
    s.f[SV_HLC_ID] = A;
    s.f[SV_BC_CAP] = A;
    for (int i = SV_BC_MODE; i <= SV_BC_L3; ++i)
        s.f[i] = 0;
    s.f[SV_LLC_CAP] = A;
    uint8_t si = 7, ai = 0;
    switch (l) {
    case 'V': case 'W': case 'M': si = 1; ai = 2; break;
    case 'F': si = 2; ai = 2; break;
    case 'O': si = 0x10; ai = 3; break;
    default: break;
    }
    s.f[SV_TR6_SI] = si;
    s.f[SV_TR6_AI] = ai;
    return s;
}
constexpr cc_service TR6_DESC[] = {
    tr6('V'), tr6('D'), tr6('T'), tr6('W'), tr6('F'), tr6('X'), tr6('M'), tr6('K'), tr6('1'),
    tr6('2'), tr6('O'), tr6('7'), tr6('4'),
};
constexpr auto TR6_LIST = cc_sv::make_list(TR6_DESC);

constexpr cc_service vn3(uint8_t l)
{
    cc_service s = ets(l);
    switch (l) {
    case 'D': case 'T': case 'X': case 'K': case '1': case '2': case 'O': case '7': case 'S':
        s = with(s, {{2, 2}, {3, 0x7f}});
        break;
    default: break;
    }
    switch (l) {
    case 'X':
        return with(s, {{13, A}, {14, A}, {17, 0x08}, {19, 0x10}, {21, 0x10}, {22, 0x09},
                        {23, A}, {24, A}, {25, A}, {26, 6}, {27, 6}});
    case 'K':
        return with(s, {{9, A}, {10, A}, {11, A}, {12, A}, {17, 0x08}, {19, 0x10}, {21, 0x10},
                        {22, 0x01}, {25, 0x0f}, {26, A}, {27, A}});
    case '1':
        return with(s, {{9, A}, {10, A}, {11, A}, {17, 0x08}, {19, 0x10}, {21, 0x10},
                        {22, 0x01}, {25, A}, {26, A}, {27, A}});
    case '2':
        return with(s, {{17, 0x08}, {19, 0x10}, {21, 0x10}, {22, 0x08}, {23, 0x01},
                        {25, A}, {26, A}, {27, A}});
    case 'O':
        return with(s, {{4, 0x08}});
    case 'S':
        return with(s, {{6, 0x10}, {8, 0x10}, {17, 0x08}, {19, 0x11}, {21, 0x11},
                        {22, A}, {23, A}, {24, A}, {25, A}, {26, A}, {27, A}});
    default:
        return s;
    }
}
constexpr cc_service VN3_DESC[] = {
    vn3('V'), vn3('D'), vn3('T'), vn3('W'), vn3('F'), vn3('X'), vn3('M'), vn3('K'), vn3('1'),
    vn3('2'), vn3('O'), vn3('7'), vn3('4'), vn3('S'),
};
constexpr auto VN3_LIST = cc_sv::make_list(VN3_DESC);

constexpr auto VN6_LIST = cc_sv::make_list(ETS_DESC);   // byte for byte the ets services

// ---------------------------------------------------------------------------
// Readers.

constexpr slot_row ETS_SLOTS[] = {
    {CONN_IN, 'n', 0, 0}, {CONN_IN, 'k', 2, 0}, {CONN_IN, 'p', 6, 0}, {CONN_IN, 'g', 8, 0},
    {CONN_IN, 'i', 9, 0}, {CONN_IN, 'h', 10, 0}, {CONN_IN, 'j', 11, 0}, {CONN_IN, 'e', 14, 0},
    {CONN_CO, 'k', 0, FIELD8_ONLY}, {CONN_CO, 'p', 3, 0}, {CONN_CO, 'e', 6, 0}, {CONN_CO, 'q', 7, 0},
    {CLEAR_IN, 'f', 0, FIELDS_ONLY}, {CLEAR_IN, 'p', 3, 0}, {CLEAR_IN, 'e', 4, 0}, {CLEAR_IN, 'q', 5, 0},
    {CLEAR_CO, 'f', 0, 0}, {CLEAR_CO, 'p', 2, 0}, {CLEAR_CO, 'e', 3, 0}, {CLEAR_CO, 'q', 4, 0},
    {INFO_IN, 'n', 0, 0}, {INFO_IN, 'p', 2, 0}, {INFO_IN, 'h', 4, 0}, {INFO_IN, 'q', 5, 0},
    {SUSPEND_CO, 'f', 0, 0}, {SUSPEND_CO, 'p', 1, 0},
    {ALERT_IN, 'p', 3, 0}, {ALERT_IN, 'e', 4, 0},
    {USER_INFO_IN, 'e', 1, 0},
    {CALL_PROC_IN, 'k', 0, 0}, {CALL_PROC_IN, 'p', 2, 0},
    {SETUP_ACK_IN, 'k', 0, 0}, {SETUP_ACK_IN, 'p', 2, 0},
    {PROGRESS_IN, 'f', 0, 0}, {PROGRESS_IN, 'p', 2, 0},
    {RESTART_IN, 'k', 0, NO_FIELDS}, {RESTART_IN, 'l', 2, 0},
    {RESUME_CO, 'k', 0, 0}, {RESUME_CO, 'f', 1, 0}, {RESUME_CO, 'p', 2, 0},
    {NOTIFY_IN, 'p', 1, 0},
};
constexpr pos_row ETS_POS[] = {
    {'e', 0, 3}, {'f', 4, 4}, {'f', 5, 5}, {'g', 0, 6}, {'g', 46, 4}, {'h', 0, 4}, {'i', 0, 4},
    {'j', 0, 4}, {'k', 7, 4}, {'k', 8, 2}, {'l', 6, 1}, {'p', 0, 2}, {'q', 0, 7}, {'q', 9, 3},
    {'q', 10, 4}, {'q', 11, 5}, {'q', 12, 7}, {'q', 13, 8}, {'q', 14, 9},
};
constexpr variant ETS_RD = {ETS_SLOTS, uint8_t(std::size(ETS_SLOTS)), ETS_POS,
                            uint8_t(std::size(ETS_POS)), 1, 4, 8, 0};

constexpr slot_row BT2_SLOTS[] = {
    {CONN_IN, 'k', 1, 0}, {CONN_IN, 'p', 3, 0}, {CONN_IN, 'g', 4, 0}, {CONN_IN, 'h', 5, 0},
    {CONN_IN, 'j', 6, 0},
    {CONN_CO, 'k', 0, FIELD8_ONLY}, {CONN_CO, 'p', 1, 0},
    {CLEAR_IN, 'f', 0, FIELDS_ONLY}, {CLEAR_IN, 'p', 1, 0},
    {CLEAR_CO, 'f', 0, 0}, {CLEAR_CO, 'p', 1, 0},
    {INFO_IN, 'p', 0, 0},
    {SUSPEND_CO, 'f', 0, 0},
    {ALERT_IN, 'p', 1, 0},
    {CALL_PROC_IN, 'k', 0, 0}, {CALL_PROC_IN, 'p', 1, 0},
    {SETUP_ACK_IN, 'k', 0, 0},
    {PROGRESS_IN, 'f', 0, 0}, {PROGRESS_IN, 'p', 2, 0},
    {RESUME_CO, 'k', 0, 0}, {RESUME_CO, 'f', 1, 0},
    {NOTIFY_IN, 'p', 1, 0},
};
constexpr pos_row BT2_POS[] = {
    {'f', 4, 2}, {'f', 5, 3}, {'g', 0, 5}, {'g', 46, 3}, {'h', 0, 2}, {'j', 0, 2},
    {'k', 7, 3}, {'k', 8, 2}, {'p', 0, 2},
};
constexpr variant BT2_RD = {BT2_SLOTS, uint8_t(std::size(BT2_SLOTS)), BT2_POS,
                            uint8_t(std::size(BT2_POS)), 1, 3, 6, 0};

constexpr uint8_t SPF_FACILITY_IN = 'k';

constexpr slot_row TR6_SLOTS[] = {
    {CONN_IN, 'k', 0, 0}, {CONN_IN, 'p', 2, 0}, {CONN_IN, 'g', 3, 0}, {CONN_IN, 'h', 4, 0},
    {CONN_CO, 'p', 1, 0},
    {CLEAR_IN, 'f', 0, FIELDS_ONLY}, {CLEAR_IN, 'p', 3, 0},
    {CLEAR_CO, 'f', 0, 0}, {CLEAR_CO, 'p', 2, 0},
    {INFO_IN, 'p', 1, 0}, {INFO_IN, 'h', 2, 0},
    {SUSPEND_CO, 'f', 0, 0}, {SUSPEND_CO, 'p', 1, 0},
    {ALERT_IN, 'p', 0, 0},
    {SPF_FACILITY_IN, 'p', 1, 0},
    {USER_INFO_IN, 'e', 1, 0},
    {CALL_PROC_IN, 'k', 0, 0}, {CALL_PROC_IN, 'p', 1, 0},
    {SETUP_ACK_IN, 'k', 0, 0}, {SETUP_ACK_IN, 'p', 1, 0},
    {RESUME_CO, 'k', 0, 0}, {RESUME_CO, 'f', 1, 0}, {RESUME_CO, 'p', 2, 0},
    {SPF_FACILITY_CO, 'p', 1, 0},
    {SPF_REGISTRATION_CO, 'p', 1, 0},
};
// 1TR6 user-user information has no protocol byte.
constexpr pos_row TR6_POS[] = {
    {'e', 0, 2}, {'f', 4, 1}, {'f', 5, 2}, {'g', 0, 4}, {'h', 0, 4}, {'k', 7, 3}, {'k', 8, 2},
    {'p', 0, 2},
};
constexpr variant TR6_RD = {TR6_SLOTS, uint8_t(std::size(TR6_SLOTS)), TR6_POS,
                            uint8_t(std::size(TR6_POS)), 1, 3, 4, 0};

constexpr slot_row VN3_SLOTS[] = {
    {CONN_IN, 'k', 2, 0}, {CONN_IN, 'p', 5, 0}, {CONN_IN, 'g', 7, 0}, {CONN_IN, 'i', 8, 0},
    {CONN_IN, 'h', 9, 0}, {CONN_IN, 'j', 10, 0}, {CONN_IN, 'e', 14, 0},
    {CONN_CO, 'k', 0, FIELD8_ONLY}, {CONN_CO, 'p', 1, 0}, {CONN_CO, 'e', 3, 0},
    {CLEAR_IN, 'f', 0, FIELDS_ONLY}, {CLEAR_IN, 'm', 1, 0}, {CLEAR_IN, 'p', 2, 0},
    {CLEAR_IN, 'e', 4, 0},
    {CLEAR_CO, 'f', 0, 0}, {CLEAR_CO, 'm', 1, 0}, {CLEAR_CO, 'p', 2, 0}, {CLEAR_CO, 'e', 3, 0},
    {INFO_IN, 'm', 0, 0}, {INFO_IN, 'p', 1, 0}, {INFO_IN, 'n', 3, 0}, {INFO_IN, 'h', 5, 0},
    {SUSPEND_CO, 'f', 0, 0}, {SUSPEND_CO, 'p', 1, 0},
    {ALERT_IN, 'p', 1, 0}, {ALERT_IN, 'e', 2, 0},
    {USER_INFO_IN, 'e', 1, 0},
    {CALL_PROC_IN, 'k', 0, 0}, {CALL_PROC_IN, 'p', 2, 0},
    {SETUP_ACK_IN, 'k', 0, 0}, {SETUP_ACK_IN, 'p', 1, 0},
    {RESTART_IN, 'k', 0, NO_FIELDS}, {RESTART_IN, 'l', 2, FIELDS_ONLY},
    {RESUME_CO, 'k', 0, 0}, {RESUME_CO, 'f', 1, 0}, {RESUME_CO, 'p', 2, 0},
    {SPF_FACILITY_CO, 'f', 0, 0}, {SPF_FACILITY_CO, 'p', 1, 0},
    {SPF_REGISTRATION_CO, 'f', 0, 0}, {SPF_REGISTRATION_CO, 'p', 1, 0},
};
// Facilities: action, code, then the charging units at 12.
constexpr pos_row VN3_POS[] = {
    {'e', 0, 3}, {'f', 4, 1}, {'f', 5, 2}, {'g', 0, 6}, {'h', 0, 4}, {'i', 0, 3}, {'j', 0, 3},
    {'k', 7, 3}, {'k', 8, 2}, {'l', 6, 1}, {'m', 1, 1}, {'m', 2, 2}, {'m', 3, 12}, {'p', 0, 2},
};
constexpr variant VN3_RD = {VN3_SLOTS, uint8_t(std::size(VN3_SLOTS)), VN3_POS,
                            uint8_t(std::size(VN3_POS)), 1, 3, 4, 0};

constexpr slot_row VN6_SLOTS[] = {
    {CONN_IN, 'n', 0, 0}, {CONN_IN, 'k', 2, 0}, {CONN_IN, 'p', 6, 0}, {CONN_IN, 'g', 8, 0},
    {CONN_IN, 'i', 9, 0}, {CONN_IN, 'h', 10, 0}, {CONN_IN, 'j', 11, 0}, {CONN_IN, 'e', 14, 0},
    {CONN_CO, 'k', 0, FIELD8_ONLY}, {CONN_CO, 'p', 3, 0}, {CONN_CO, 'e', 7, 0},
    {CLEAR_IN, 'f', 0, FIELDS_ONLY}, {CLEAR_IN, 'm', 1, 0}, {CLEAR_IN, 'p', 6, 0},
    {CLEAR_IN, 'e', 8, 0},
    {CLEAR_CO, 'f', 0, 0}, {CLEAR_CO, 'm', 1, 0}, {CLEAR_CO, 'p', 5, 0}, {CLEAR_CO, 'e', 6, 0},
    {INFO_IN, 'n', 0, 0}, {INFO_IN, 'm', 1, 0}, {INFO_IN, 'p', 3, 0}, {INFO_IN, 'h', 5, 0},
    {SUSPEND_CO, 'f', 0, 0}, {SUSPEND_CO, 'p', 1, 0},
    {ALERT_IN, 'p', 3, 0}, {ALERT_IN, 'e', 4, 0},
    {USER_INFO_IN, 'e', 2, 0},
    {CALL_PROC_IN, 'k', 0, 0}, {CALL_PROC_IN, 'p', 3, 0},
    {SETUP_ACK_IN, 'k', 0, 0}, {SETUP_ACK_IN, 'p', 2, 0},
    {PROGRESS_IN, 'f', 0, 0},
    {RESTART_IN, 'k', 0, NO_FIELDS}, {RESTART_IN, 'l', 2, FIELDS_ONLY},
    {RESUME_CO, 'k', 0, 0}, {RESUME_CO, 'f', 1, 0}, {RESUME_CO, 'p', 2, 0},
    {SPF_FACILITY_CO, 'f', 1, 0}, {SPF_FACILITY_CO, 'p', 2, 0},
    {SPF_REGISTRATION_CO, 'f', 0, 0}, {SPF_REGISTRATION_CO, 'p', 1, 0},
    {SPF_REGISTRATION_CO, 'm', 2, FIELDS_ONLY | NO_FIELDS | STR_NO_LEN},
};
// Facilities: action, code, the charging units at 8; the registered
// number at 13.
constexpr pos_row VN6_POS[] = {
    {'e', 0, 3}, {'f', 4, 4}, {'f', 5, 5}, {'g', 0, 6}, {'h', 0, 4}, {'i', 0, 4}, {'j', 0, 4},
    {'k', 7, 4}, {'k', 8, 2}, {'l', 6, 1}, {'m', 0, 13}, {'m', 1, 1}, {'m', 2, 2}, {'m', 3, 8},
    {'p', 0, 2},
};
constexpr variant VN6_RD = {VN6_SLOTS, uint8_t(std::size(VN6_SLOTS)), VN6_POS,
                            uint8_t(std::size(VN6_POS)), 1, 4, 8, 0};

} // namespace

extern "C" {

const uint8_t ETS_CC_PARAM_TAB[CC_PARAM_NB] = {1, 1, 5, 8, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0x10, 0x1f};
const uint8_t BT2_CC_PARAM_TAB[CC_PARAM_NB] = {1, 0, 5, 8, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0x10, 0x1f};
const uint8_t TR6_CC_PARAM_TAB[CC_PARAM_NB] = {0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0x10, 0x1f};
const uint8_t VN3_CC_PARAM_TAB[CC_PARAM_NB] = {1, 1, 5, 8, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0x10, 0x1f};
const uint8_t VN6_CC_PARAM_TAB[CC_PARAM_NB] = {1, 1, 5, 8, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0x10, 0x1f};

const cc_service* const* const ETS_T_CC_SERVICES = ETS_LIST.p;
const cc_service* const* const BT2_T_CC_SERVICES = BT2_LIST.p;
const cc_service* const* const TR6_T_CC_SERVICES = TR6_LIST.p;
const cc_service* const* const VN3_T_CC_SERVICES = VN3_LIST.p;
const cc_service* const* const VN6_T_CC_SERVICES = VN6_LIST.p;

CC_READER_FAMILY(ets, ETS_RD)
CC_READER_REMAINING(ets, ETS_RD)
CC_READER_FAMILY(bt2, BT2_RD)
CC_READER_REMAINING(bt2, BT2_RD)
CC_READER_FAMILY(tr6, TR6_RD)
CC_READER_REMAINING(tr6, TR6_RD)
CC_READER_FAMILY(vn3, VN3_RD)
CC_READER_REMAINING(vn3, VN3_RD)
CC_READER_FAMILY(vn6, VN6_RD)
CC_READER_REMAINING(vn6, VN6_RD)

uint8_t cc_rate_letter(uint8_t rate)
{
    switch (rate) {
    case 0x11: return 'S';
    case 0x13: return '0';
    case 0x15: return 'H';
    case 0x17: return 'I';
    default:   return 0;
    }
}

uint8_t cc_v110_info(uint8_t slot, uint8_t ur, uint8_t sync, uint8_t stop)
{
    cc_layer_1_info[0] = val(slot, ur);
    cc_layer_1_info[1] = val(slot, sync);
    if (cc_layer_1_info[0] == 0x0f && cc_layer_1_info[1] == 0)
        return 'K';
    for (uint8_t i = 0; i < 3; ++i)
        cc_layer_1_info[2 + i] = val(slot, uint8_t(stop + i));
    return '1';
}

void cc_l1_info(uint8_t slot, uint8_t ur, uint8_t sync, uint8_t stop)
{
    cc_layer_1_info[0] = val(slot, ur);
    cc_layer_1_info[1] = val(slot, sync);
    for (uint8_t i = 0; i < 3; ++i)
        cc_layer_1_info[2 + i] = val(slot, uint8_t(stop + i));
}

// The service of a bearer capability and HLC identification in ETSI and
// VN6; 0 for unrestricted digital that is not interworking, which the
// rate and protocols decide.
static uint8_t cap_letter(uint8_t cap, uint8_t hlc_id)
{
    switch (cap) {
    case 0x00: return 'V';
    case 0x10:
        if (cc_interworking == 1)
            return 'V';
        switch (hlc_id) {
        case 0x01: return 'M';
        case 0x04: return 'F';
        default:   return 'V';
        }
    case 0x11: return '7';
    case 0x18: return 'O';
    case 0x08: return cc_interworking == 1 ? 'D' : 0;
    default:   return 'U';
    }
}

uint8_t ets_net_checking_service(uint8_t)
{
    constexpr uint8_t BC = 1, PROGRESS = 4, LLC = 12, HLC = 13;
    if (present(PROGRESS))
        cc_interworking = 1;
    if (uint8_t r = cap_letter(val(BC, 2), val(HLC, 2)))
        return r;
    if (uint8_t r = cc_rate_letter(val(BC, 4)))
        return r;
    switch (val(BC, 7)) {
    case 0x01: return cc_v110_info(BC, 10, 8, 16);
    case 0x07: return 'D';
    case 0x09: return 'X';
    case 0xFF:
        if (val(BC, 22) == 0x06)
            return 'X';
        if (present(LLC)) {
            if (uint8_t r = cc_rate_letter(val(LLC, 5)))
                return r;
            switch (val(LLC, 8)) {
            case 0x01: return cc_v110_info(LLC, 11, 9, 23);
            case 0x08:
                cc_l1_info(LLC, 11, 9, 23);
                return '2';
            case 0x09: return 'X';
            default: break;
            }
        }
        break;
    default: break;
    }
    return val(HLC, 2) == 0x21 ? '4' : 'D';
}

uint8_t bt2_net_checking_service(uint8_t)
{
    constexpr uint8_t BC = 0, HLC = 8;
    switch (val(BC, 2)) {
    case 0x00: return 'V';
    case 0x10:
        switch (val(BC, 3)) {
        case 0x03: return 'V';
        case 0xFF: return val(HLC, 1) == 0x04 ? 'F' : 'U';
        default:   return 'U';
        }
    case 0x08:
        switch (val(BC, 3)) {
        case 0x01: return cc_v110_info(BC, 5, 4, 7);
        case 0x03: case 0x08: return 'U';
        default: return val(HLC, 1) == 0x21 ? '4' : 'D';
        }
    case 0x11: return '7';
    case 0x18: return 'O';
    default:   return 'U';
    }
}

// 1TR6: the service indicator alone.
uint8_t tr6_net_checking_service(uint8_t)
{
    constexpr uint8_t SI = 5;
    if (!present(SI))
        return 'U';
    const uint8_t ai = val(SI, 2);
    switch (val(SI, 1)) {
    case 0x01: return 'V';
    case 0x02: return ai == 0x02 ? 'F' : ai == 0x03 ? 'M' : 'U';
    case 0x10: return ai == 0x03 ? 'O' : 'U';
    case 0x07: return val(SI, 8) == 0x09 && val(SI, 4) == 0x02 ? 'K' : 'D';
    case 0x08: return 'X';
    default:   return 'U';
    }
}

// VN3: data services carry the national HLC (coding 2, 0x7F) and their
// rate adaption in the LLC; a call from a non-ISDN network is interworking.
uint8_t vn3_net_checking_service(uint8_t)
{
    constexpr uint8_t BC = 1, PROGRESS = 4, LLC = 12, HLC = 13;
    const uint8_t coding = val(HLC, 1), id = val(HLC, 3);
    if (present(PROGRESS) || (present(HLC) && coding == 0x02 && id == 0x00))
        cc_interworking = 1;
    if (!present(BC))
        return 'U';
    uint8_t r = 'D';
    switch (val(BC, 1)) {
    case 0x00: return 'V';
    case 0x11: return '7';
    case 0x18: return 'O';
    case 0x10:
        if (cc_interworking == 1)
            return 'V';
        if (!present(HLC))
            return 'M';
        switch (id) {
        case 0x01: return 'V';
        case 0x04: return coding == 0x00 ? 'F' : 'U';
        default:   return 'M';
        }
    case 0x08:
        if (cc_interworking == 1)
            return 'D';
        if (present(HLC)) {
            if (coding == 0x00 && id == 0x21)
                return '4';
            if (!(coding == 0x02 && id == 0x7F))
                r = 'U';
        }
        break;
    default: return 'U';
    }
    if (!present(LLC))
        return r;
    if (uint8_t rate = cc_rate_letter(val(LLC, 4)))
        return rate;
    switch (val(LLC, 7)) {
    case 0x01: return cc_v110_info(LLC, 10, 8, 16);
    case 0x08:
        cc_l1_info(LLC, 10, 8, 16);
        return '2';
    case 0x09: return val(LLC, 21) == 0x06 && val(LLC, 22) == 0x06 ? 'X' : r;
    default:   return r;
    }
}

uint8_t vn6_net_checking_service(uint8_t)
{
    constexpr uint8_t BC = 1, PROGRESS = 4, LLC = 12, HLC = 13;
    if (present(PROGRESS))
        cc_interworking = 1;
    if (uint8_t r = cap_letter(val(BC, 2), val(HLC, 3)))   // no BC: 'U'
        return r;
    if (uint8_t r = cc_rate_letter(val(BC, 4)))
        return r;
    switch (val(BC, 7)) {
    case 0x01: return cc_v110_info(BC, 10, 8, 16);
    case 0x07: return 'D';
    case 0x09: return 'X';
    case 0xFF: break;
    default:   return 'O';
    }
    if (val(BC, 22) == 0x06)
        return 'X';
    if (present(LLC)) {
        switch (val(LLC, 8)) {
        case 0x01: return cc_v110_info(LLC, 11, 9, 23);
        case 0x08:
            cc_l1_info(LLC, 11, 9, 23);
            return '2';
        case 0x09: return 'X';
        default: break;
        }
    }
    return val(HLC, 3) == 0x21 ? '4' : 'D';
}

CC_VARIANT_TABLES(ets, ETS)
CC_VARIANT_TABLES(bt2, BT2)
CC_VARIANT_TABLES(tr6, TR6)
CC_VARIANT_TABLES(vn3, VN3)
CC_VARIANT_TABLES(vn6, VN6)

} // extern "C"
