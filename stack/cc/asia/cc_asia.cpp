// Call-control variants of Asia and the Pacific: au1, hkt and ntt.
// Parameters, services, readers, service recognition and binders.
#include "stack/cc/cc_variants.h"

using cc_sv::A;
using cc_sv::ets;
using cc_sv::with;
using namespace cc_rd;

namespace {

constexpr cc_service au1(uint8_t l)
{
    switch (l) {
    case 'X':
        return with(ets(l), {{13, A}, {14, A}, {17, 0x08}, {19, 0x10}, {21, 0x10},
                             {22, A}, {23, A}, {24, A}, {25, A}, {26, 6}, {27, 6}});
    case '1': return with(ets(l), {{9, A}, {10, A}, {11, A}});
    case '7': return with(ets(l), {{4, 0x08}, {9, A}});
    default: return ets(l);
    }
}
constexpr cc_service AU1_DESC[] = {
    au1('V'), au1('D'), au1('T'), au1('W'), au1('F'), au1('X'), au1('M'), au1('K'), au1('1'),
    au1('2'), au1('O'), au1('7'), au1('4'),
};
constexpr auto AU1_LIST = cc_sv::make_list(AU1_DESC);

constexpr cc_service hkt(uint8_t l)
{
    switch (l) {
    case 'V': case 'W': return with(ets(l), {{4, 0x10}});
    case '1': return with(ets(l), {{9, A}, {10, A}, {11, A}});
    case '7':
        return with(ets(l), {{4, 0x08}, {9, A}, {17, 0x11}, {19, 0x10}, {21, 0x10}, {22, 0x05},
                             {23, A}, {24, A}, {25, A}, {26, A}, {27, A}});
    default: return ets(l);
    }
}
constexpr cc_service HKT_DESC[] = {
    hkt('V'), hkt('X'), hkt('D'), hkt('T'), hkt('W'), hkt('F'), hkt('M'), hkt('K'), hkt('1'),
    hkt('2'), hkt('O'), hkt('7'), hkt('4'), hkt('0'), hkt('H'), hkt('I'), hkt('S'),
};
constexpr auto HKT_LIST = cc_sv::make_list(HKT_DESC);

constexpr cc_service ntt(uint8_t l)
{
    switch (l) {
    case 'V': case 'W': case 'F': case 'M': return with(ets(l), {{9, 0x02}});
    case '1': return with(ets(l), {{9, A}, {10, A}, {11, A}});
    case '7': return with(ets(l), {{4, 0x08}, {9, A}});
    case 'P':
        return with(ets('D'), {{1, 'P'}, {4, 0x08}, {5, 0x02}, {6, 0}, {7, 0}, {8, 0},
                               {9, A}, {10, A}, {11, A}, {12, A}, {13, 0x02}, {14, 0x06}});
    default: return ets(l);
    }
}
constexpr cc_service NTT_DESC[] = {
    ntt('V'), ntt('X'), ntt('P'), ntt('D'), ntt('T'), ntt('W'), ntt('F'), ntt('M'), ntt('K'),
    ntt('1'), ntt('2'), ntt('O'), ntt('7'), ntt('4'), ntt('0'), ntt('H'), ntt('I'), ntt('S'),
};
constexpr auto NTT_LIST = cc_sv::make_list(NTT_DESC);

constexpr slot_row AU1_SLOTS[] = {
    {CONN_IN, 'k', 1, 0}, {CONN_IN, 'p', 3, 0}, {CONN_IN, 'g', 4, 0}, {CONN_IN, 'i', 5, 0},
    {CONN_IN, 'h', 6, 0}, {CONN_IN, 'j', 7, 0},
    {CONN_CO, 'p', 1, 0},
    {CLEAR_IN, 'f', 0, FIELDS_ONLY}, {CLEAR_IN, 'p', 2, 0},
    {CLEAR_CO, 'f', 0, 0}, {CLEAR_CO, 'p', 1, 0},
    {INFO_IN, 'p', 0, 0}, {INFO_IN, 'h', 1, 0},
    {ALERT_IN, 'p', 1, 0},
    {CALL_PROC_IN, 'k', 0, 0}, {CALL_PROC_IN, 'p', 2, 0},
    {SETUP_ACK_IN, 'k', 0, 0}, {SETUP_ACK_IN, 'p', 2, 0},
    {PROGRESS_IN, 'p', 2, 0},
    {RESTART_IN, 'k', 0, NO_FIELDS}, {RESTART_IN, 'l', 2, 0},
};
constexpr pos_row AU1_POS[] = {
    {'f', 4, 2}, {'f', 5, 3}, {'g', 0, 5}, {'g', 46, 3}, {'h', 0, 3}, {'i', 0, 4}, {'j', 0, 4},
    {'k', 7, 4}, {'k', 8, 2}, {'l', 6, 1}, {'p', 0, 2},
};
constexpr variant AU1_RD = {AU1_SLOTS, uint8_t(std::size(AU1_SLOTS)), AU1_POS,
                            uint8_t(std::size(AU1_POS)), 1, 4, 5, 0};

constexpr slot_row HKT_SLOTS[] = {
    {CONN_IN, 'n', 0, 0}, {CONN_IN, 'k', 2, 0}, {CONN_IN, 'g', 5, 0}, {CONN_IN, 'i', 6, 0},
    {CONN_IN, 'h', 7, 0}, {CONN_IN, 'j', 8, 0}, {CONN_IN, 'e', 11, 0},
    {CONN_CO, 'k', 0, FIELD8_ONLY}, {CONN_CO, 'p', 2, 0}, {CONN_CO, 'e', 4, 0},
    {CLEAR_IN, 'f', 0, FIELDS_ONLY}, {CLEAR_IN, 'p', 2, 0}, {CLEAR_IN, 'e', 3, 0},
    {CLEAR_CO, 'f', 0, 0}, {SUSPEND_CO, 'f', 0, 0},
    {INFO_IN, 'n', 0, 0}, {INFO_IN, 'p', 2, 0},
    {CALL_PROC_IN, 'k', 0, 0}, {SETUP_ACK_IN, 'k', 0, 0},
    {RESTART_IN, 'k', 0, NO_FIELDS}, {RESTART_IN, 'p', 1, 0}, {RESTART_IN, 'l', 2, 0},
    {RESUME_CO, 'k', 0, FIELD8_ONLY}, {RESUME_CO, 'f', 1, 0},
};
constexpr pos_row HKT_POS[] = {
    {'e', 0, 2}, {'f', 4, 2}, {'f', 5, 3}, {'g', 0, 6}, {'g', 46, 4}, {'h', 0, 2}, {'i', 0, 4},
    {'j', 0, 4}, {'k', 7, 4}, {'k', 8, 3}, {'l', 6, 1}, {'p', 0, 2},
};
constexpr variant HKT_RD = {HKT_SLOTS, uint8_t(std::size(HKT_SLOTS)), HKT_POS,
                            uint8_t(std::size(HKT_POS)), 1, 4, 8, 1};

constexpr slot_row NTT_SLOTS[] = {
    {CONN_IN, 'k', 3, 0}, {CONN_IN, 'p', 7, 0}, {CONN_IN, 'g', 13, 0}, {CONN_IN, 'i', 14, 0},
    {CONN_IN, 'h', 15, 0}, {CONN_IN, 'j', 16, 0}, {CONN_IN, 'e', 20, 0},
    {CONN_CO, 'k', 0, FIELD8_ONLY}, {CONN_CO, 'p', 4, 0}, {CONN_CO, 'e', 9, 0},
    {CLEAR_IN, 'f', 0, FIELDS_ONLY}, {CLEAR_IN, 'p', 3, 0}, {CLEAR_IN, 'e', 6, 0},
    {CLEAR_CO, 'f', 0, 0}, {CLEAR_CO, 'p', 2, 0}, {CLEAR_CO, 'e', 5, 0},
    {INFO_IN, 'n', 0, 0}, {INFO_IN, 'p', 2, 0}, {INFO_IN, 'h', 8, 0},
    {SUSPEND_CO, 'f', 1, 0}, {SUSPEND_CO, 'p', 2, 0},
    {ALERT_IN, 'p', 3, 0}, {ALERT_IN, 'e', 7, 0},
    {USER_INFO_IN, 'e', 1, 0},
    {CALL_PROC_IN, 'k', 0, 0}, {CALL_PROC_IN, 'p', 2, 0},
    {PROGRESS_IN, 'f', 0, 0}, {PROGRESS_IN, 'p', 2, 0},
    {RESTART_IN, 'k', 0, NO_FIELDS}, {RESTART_IN, 'l', 2, FIELDS_ONLY},
    {RESUME_CO, 'k', 1, 0}, {RESUME_CO, 'f', 2, 0}, {RESUME_CO, 'p', 3, 0},
};
// The calling number has presentation and screening but no type or plan.
constexpr pos_row NTT_POS[] = {
    {'e', 0, 3}, {'f', 4, 4}, {'f', 5, 5}, {'g', 0, 4}, {'g', 46, 2}, {'h', 0, 2}, {'i', 0, 4},
    {'j', 0, 4}, {'k', 7, 5}, {'k', 8, 3}, {'l', 6, 1}, {'p', 0, 2},
};
constexpr variant NTT_RD = {NTT_SLOTS, uint8_t(std::size(NTT_SLOTS)), NTT_POS,
                            uint8_t(std::size(NTT_POS)), 1, 5, 11, 0};

} // namespace

extern "C" {

const uint8_t AU1_CC_PARAM_TAB[CC_PARAM_NB] = {1, 1, 5, 8, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0x10, 0x1f};
const uint8_t HKT_CC_PARAM_TAB[CC_PARAM_NB] = {1, 1, 5, 8, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0x10, 0x1f};
const uint8_t NTT_CC_PARAM_TAB[CC_PARAM_NB] = {1, 1, 5, 8, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0x10, 0x1f};

const cc_service* const* const AU1_T_CC_SERVICES = AU1_LIST.p;
const cc_service* const* const HKT_T_CC_SERVICES = HKT_LIST.p;
const cc_service* const* const NTT_T_CC_SERVICES = NTT_LIST.p;

CC_READER_FAMILY(au1, AU1_RD)
CC_READER_REMAINING(au1, AU1_RD)
CC_READER_FAMILY(hkt, HKT_RD)
CC_READER_REMAINING(hkt, HKT_RD)
CC_READER_FAMILY(ntt, NTT_RD)
CC_READER_REMAINING(ntt, NTT_RD)

uint8_t au1_net_checking_service(uint8_t)
{
    constexpr uint8_t BC = 0, PROGRESS = 2, LLC = 8, HLC = 9;
    switch (val(BC, 1)) {
    case 0x00: return 'V';
    case 0x10:
        if (present(PROGRESS))
            return 'V';
        if (!present(LLC))
            return 'U';
        switch (val(LLC, 6)) {
        case 0x03: return 'V';
        case 0xFF: return val(HLC, 1) == 0x04 ? 'F' : 'U';
        default:   return 'U';
        }
    case 0x08:
        switch (val(BC, 3)) {
        case 0x01: return val(BC, 5) == 0x0f && val(BC, 4) == 0 ? 'K' : '1';
        case 0x03: case 0x08: return '2';
        case 0x09: return 'X';
        default:   return val(HLC, 1) == 0x21 ? '4' : 'D';
        }
    case 0x11: return '7';
    case 0x18: return 'O';
    default:   return 'U';
    }
}

uint8_t hkt_net_checking_service(uint8_t)
{
    constexpr uint8_t BC = 1, PROGRESS = 3, LLC = 9, HLC = 10;
    const uint8_t group4 = val(HLC, 1) == 0x21 ? '4' : 'D';
    switch (val(BC, 1)) {
    case 0x00:
        if (val(BC, 2) != 0x10)
            return 'U';
        if (present(HLC))
            return val(HLC, 1) == 0x01 ? 'V' : 'U';
        return 'V';
    case 0x10:
        if (present(PROGRESS))
            return 'V';
        switch (val(BC, 4)) {
        case 0x03: return 'V';
        case 0xFF: return val(HLC, 1) == 0x04 ? 'F' : 'U';
        default:   return 'U';
        }
    case 0x08:
        if (present(PROGRESS))
            return 'D';
        if (uint8_t r = cc_rate_letter(val(BC, 2)))
            return r;
        switch (val(BC, 4)) {
        case 0x01: return cc_v110_info(BC, 7, 5, 18);
        case 0x07: return 'D';
        case 0x08:
            cc_l1_info(LLC, 7, 5, 18);
            return '2';
        case 0x09: return 'X';
        case 0xFF:
            if (!present(LLC))
                return group4;
            switch (val(LLC, 4)) {
            case 0x01: return cc_v110_info(LLC, 7, 5, 18);
            case 0x08:
                cc_l1_info(LLC, 7, 5, 18);
                return '2';
            case 0x09: return 'X';
            default:   return group4;
            }
        default: return group4;
        }
    case 0x11: return '7';
    case 0x18: return 'O';
    default:   return 'U';
    }
}

uint8_t ntt_net_checking_service(uint8_t)
{
    constexpr uint8_t BC = 2, PROGRESS = 5, LLC = 18, HLC = 19;
    if (!present(BC))
        return 'U';
    switch (val(BC, 1)) {
    case 0x00: return 'V';
    case 0x11: return '7';
    case 0x18: return 'O';
    case 0x10:
        if (present(PROGRESS) || val(BC, 6) == 0x03)
            return 'V';
        return val(BC, 6) == 0xFF && val(HLC, 2) == 0x04 ? 'F' : 'U';
    case 0x08: break;
    default: return 'U';
    }
    if (val(BC, 2) == 0x02)
        return 'P';
    if (uint8_t r = cc_rate_letter(val(BC, 3)))
        return r;
    uint8_t l1 = val(BC, 6);
    if (l1 == 0xFF && present(LLC)) {
        if (uint8_t r = cc_rate_letter(val(LLC, 5)))
            return r;
        l1 = val(LLC, 8);
        if (l1 != 0x01 && l1 != 0x08 && l1 != 0x09)
            l1 = 0xFF;
    }
    switch (l1) {
    case 0x01: return cc_v110_info(LLC, 11, 9, 23);   // no LLC: all 255, '1'
    case 0x08:
        cc_l1_info(LLC, 11, 9, 23);
        return '2';
    case 0x09: return 'X';
    default:   return val(HLC, 2) == 0x21 ? '4' : 'D';
    }
}

CC_VARIANT_TABLES(au1, AU1)
CC_VARIANT_TABLES(hkt, HKT)
CC_VARIANT_TABLES(ntt, NTT)

} // extern "C"
