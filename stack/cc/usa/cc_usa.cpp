// Call-control variants of North America: at5, dms and ni2. Parameters,
// services, readers, service recognition and binders.
#include "stack/cc/cc_variants.h"

using cc_sv::A;
using cc_sv::ets;
using cc_sv::with;
using namespace cc_rd;

namespace {

// at5: fields 9 to 13 are the number of layer descriptions and up to two
// {layer, protocol} pairs; the LLC block has the same shape from field 22.
constexpr cc_service at5(uint8_t l)
{
    switch (l) {
    case 'V': case 'W': case 'F': case 'M':
        return with(ets(l), {{2, A}, {3, A}, {9, 1}, {10, 1}, {11, 2}, {14, 0}});
    case 'K': return with(ets(l), {{10, 1}, {11, 1}, {12, A}, {14, 0}});
    case '1': return with(ets(l), {{9, 0}, {10, A}, {11, A}, {14, 0}});
    case 'D': case 'T': case '2': return with(ets(l), {{9, 0}, {14, 0}});
    case 'O': case '7': return with(ets(l), {{4, 0x08}, {9, 0}, {14, 0}});
    case '4': return with(ets(l), {{2, A}, {3, A}, {9, 0}, {14, 0}});
    case 'X':
        return with(ets(l), {{5, 0x02}, {6, 0}, {7, A}, {8, A}, {9, 2}, {10, 2}, {11, 6},
                             {12, 3}, {13, 6}, {14, 0}, {17, 0x08}, {18, 0x02}, {19, 0},
                             {20, A}, {21, A}, {22, 2}, {23, 2}, {24, 6}, {25, 3}, {26, 6}});
    default: return ets(l);
    }
}
constexpr cc_service AT5_DESC[] = {
    at5('V'), at5('X'), at5('K'), at5('D'), at5('T'), at5('W'), at5('F'), at5('M'), at5('1'),
    at5('2'), at5('O'), at5('7'), at5('4'),
};
constexpr auto AT5_LIST = cc_sv::make_list(AT5_DESC);

// The wide-band services of dms and ni2: 64 kbit/s in the BC, the rate in the LLC.
constexpr cc_service dms_wide(uint8_t l)
{
    cc_service e = ets(l);
    return with(e, {{6, 0x10}, {8, 0x10}, {17, 0x08}, {19, e.f[SV_BC_RATE]},
                    {21, e.f[SV_BC_RATE_DO]}, {22, A}, {23, A}, {24, A}, {25, A}, {26, A},
                    {27, A}});
}
constexpr cc_service dms_video()
{
    return with(ets('O'), {{4, 0x08}, {17, 0x18}, {19, 0x10}, {21, 0x10}, {22, A}, {23, A},
                           {24, A}, {25, A}, {26, A}, {27, A}});
}

constexpr cc_service dms(uint8_t l)
{
    switch (l) {
    case 'V': case 'W': return with(ets(l), {{4, 0x10}, {9, 0x02}});
    case 'F': case 'M': return with(ets(l), {{9, 0x02}});
    case '1': return with(ets(l), {{9, A}, {10, A}, {11, A}});
    case 'O': return dms_video();
    case '0': case 'H': case 'I': case 'S': return dms_wide(l);
    default: return ets(l);
    }
}
constexpr cc_service DMS_DESC[] = {
    dms('V'), dms('X'), dms('D'), dms('T'), dms('W'), dms('F'), dms('M'), dms('K'), dms('1'),
    dms('2'), dms('O'), dms('7'), dms('4'), dms('0'), dms('H'), dms('I'), dms('S'),
};
constexpr auto DMS_LIST = cc_sv::make_list(DMS_DESC);

constexpr cc_service ni2(uint8_t l)
{
    switch (l) {
    case 'V': case 'W': case 'F': case 'M': return with(ets(l), {{9, 0x02}});
    case '1': return with(ets(l), {{9, A}, {10, A}, {11, A}});
    case 'O': return dms_video();
    case '0': case 'H': case 'I': case 'S': return dms_wide(l);
    case 'R': return with(ets('D'), {{1, 'R'}, {6, 0x18}, {8, 0x18}});
    default: return ets(l);
    }
}
constexpr cc_service NI2_DESC[] = {
    ni2('V'), ni2('K'), ni2('X'), ni2('D'), ni2('T'), ni2('W'), ni2('F'), ni2('M'), ni2('1'),
    ni2('2'), ni2('O'), ni2('7'), ni2('4'), ni2('0'), ni2('H'), ni2('I'), ni2('R'), ni2('S'),
};
constexpr auto NI2_LIST = cc_sv::make_list(NI2_DESC);

constexpr slot_row AT5_SLOTS[] = {
    {CONN_IN, 'k', 1, 0}, {CONN_IN, 'h', 4, 0}, {CONN_IN, 'g', 5, 0}, {CONN_IN, 'e', 7, 0},
    {CONN_IN, '~', 9, 0}, {CONN_IN, 'p', 12, AT5_DISPLAY},
    {CONN_CO, 'k', 0, FIELD8_ONLY}, {CONN_CO, 'e', 3, 0}, {CONN_CO, 'p', 5, 0},
    {CLEAR_IN, 'f', 0, FIELDS_ONLY}, {CLEAR_IN, 'e', 2, 0}, {CLEAR_IN, 'p', 7, 0},
    {CLEAR_CO, 'f', 0, 0}, {CLEAR_CO, 'e', 2, 0}, {CLEAR_CO, 'p', 7, 0},
    {INFO_IN, 'p', 7, 0},
    {ALERT_IN, 'e', 2, 0}, {ALERT_IN, 'p', 3, 0},
    {CALL_PROC_IN, 'k', 0, 0}, {CALL_PROC_IN, 'p', 2, 0},
    {SETUP_ACK_IN, 'k', 0, 0}, {SETUP_ACK_IN, 'p', 2, 0},
    {PROGRESS_IN, 'f', 0, 0}, {PROGRESS_IN, 'p', 4, 0},
    {SPF_FACILITY_CO, '|', 0, 0}, {SPF_FACILITY_CO, 'f', 1, 0}, {SPF_FACILITY_CO, 'k', 2, 0},
    {SPF_FACILITY_CO, '{', 5, 0}, {SPF_FACILITY_CO, '}', 7, 0}, {SPF_FACILITY_CO, 'p', 10, 0},
};
constexpr pos_row AT5_POS[] = {
    {'e', 0, 2}, {'f', 4, 2}, {'f', 5, 3}, {'g', 0, 4}, {'h', 0, 4}, {'k', 7, 3}, {'k', 8, 2},
    {'p', 0, 5}, {'p', 42, 3}, {'{', 43, 1}, {'|', 44, 1}, {'}', 45, 1}, {'~', 47, 1},
};
constexpr variant AT5_RD = {AT5_SLOTS, uint8_t(std::size(AT5_SLOTS)), AT5_POS,
                            uint8_t(std::size(AT5_POS)), 1, 3, 7, 0};

constexpr slot_row DMS_SLOTS[] = {
    {CONN_IN, 'k', 1, 0}, {CONN_IN, 'g', 6, 0}, {CONN_IN, 'i', 7, 0}, {CONN_IN, 'h', 8, 0},
    {CONN_IN, 'j', 9, 0}, {CONN_IN, 'p', 15, 0},
    {CONN_CO, 'k', 1, FIELD8_ONLY},
    {CLEAR_IN, 'f', 0, FIELDS_ONLY},
    {CLEAR_CO, 'f', 0, 0}, {PROGRESS_IN, 'f', 0, 0},
    {CALL_PROC_IN, 'k', 0, 0}, {SETUP_ACK_IN, 'k', 0, 0},
    {RESTART_IN, 'l', 0, 0}, {RESTART_IN, 'k', 1, NO_FIELDS},
    {NOTIFY_IN, 'p', 8, 0},
};
constexpr pos_row DMS_POS[] = {
    {'f', 4, 3}, {'f', 5, 4}, {'g', 0, 6}, {'h', 0, 4}, {'i', 0, 4}, {'j', 0, 4},
    {'k', 7, 6}, {'k', 8, 3}, {'l', 6, 1}, {'p', 0, 4},
};
constexpr variant DMS_RD = {DMS_SLOTS, uint8_t(std::size(DMS_SLOTS)), DMS_POS,
                            uint8_t(std::size(DMS_POS)), 1, 6, 7, 0};

constexpr slot_row NI2_SLOTS[] = {
    {CONN_IN, 'k', 1, 0}, {CONN_IN, 'g', 8, 0}, {CONN_IN, 'i', 9, 0}, {CONN_IN, 'h', 10, 0},
    {CONN_IN, 'j', 11, 0}, {CONN_IN, 'p', 21, 0},
    {CONN_CO, 'k', 0, FIELD8_ONLY}, {CONN_CO, 'p', 5, 0},
    {CLEAR_IN, 'f', 0, FIELDS_ONLY}, {CLEAR_IN, 'p', 7, 0},
    {CLEAR_CO, 'f', 0, 0}, {CLEAR_CO, 'p', 6, 0},
    {INFO_IN, 'h', 8, 0}, {INFO_IN, 'p', 10, 0},
    {ALERT_IN, 'p', 3, 0},
    {CALL_PROC_IN, 'k', 0, 0}, {CALL_PROC_IN, 'p', 9, 0},
    {SETUP_ACK_IN, 'k', 0, 0}, {SETUP_ACK_IN, 'p', 5, 0},
    {PROGRESS_IN, 'f', 0, 0}, {PROGRESS_IN, 'p', 4, 0},
    {RESTART_IN, 'k', 0, NO_FIELDS}, {RESTART_IN, 'l', 1, 0},
    {NOTIFY_IN, 'p', 11, 0},
};
constexpr pos_row NI2_POS[] = {
    {'f', 4, 3}, {'f', 5, 4}, {'g', 0, 6}, {'g', 46, 4}, {'h', 0, 4}, {'i', 0, 4}, {'j', 0, 4},
    {'k', 7, 5}, {'k', 8, 3}, {'l', 6, 1}, {'p', 0, 2},
};
constexpr variant NI2_RD = {NI2_SLOTS, uint8_t(std::size(NI2_SLOTS)), NI2_POS,
                            uint8_t(std::size(NI2_POS)), 2, 5, 9, 0};

uint8_t llc_protocol_letter(uint8_t protocol)
{
    switch (protocol) {
    case 6:  return 'X';
    case 24: return 'O';
    default: return 'D';
    }
}

} // namespace

extern "C" {

const uint8_t AT5_CC_PARAM_TAB[CC_PARAM_NB] = {0, 0, 5, 8, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0x18, 0x17};
const uint8_t DMS_CC_PARAM_TAB[CC_PARAM_NB] = {1, 1, 5, 8, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0x18, 0x17};
const uint8_t NI2_CC_PARAM_TAB[CC_PARAM_NB] = {1, 1, 5, 8, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0x18, 0x17};

const cc_service* const* const AT5_T_CC_SERVICES = AT5_LIST.p;
const cc_service* const* const DMS_T_CC_SERVICES = DMS_LIST.p;
const cc_service* const* const NI2_T_CC_SERVICES = NI2_LIST.p;

CC_READER_FAMILY(at5, AT5_RD)
CC_READER_FAMILY(dms, DMS_RD)
CC_READER_REMAINING(dms, DMS_RD)
CC_READER_FAMILY(ni2, NI2_RD)
CC_READER_REMAINING(ni2, NI2_RD)

uint8_t at5_get_remaining_ie_instance(uint8_t code, uint8_t letter)
{
    at5_display = 0;
    return cc_rd::remaining(AT5_RD, code, letter);
}

uint8_t at5_net_checking_service(uint8_t)
{
    constexpr uint8_t BC = 0, PROGRESS = 2, LLC = 6;
    switch (val(BC, 1)) {
    case 0x00: return 'V';
    case 0x10:
        if (present(PROGRESS))
            return 'V';
        return val(BC, 6) == 2 ? 'V' : 'U';
    case 0x08:
        switch (val(BC, 6)) {
        case 1:    return 'K';
        case 6:    return 'X';
        case 0xFF: return present(LLC) ? llc_protocol_letter(val(LLC, 9)) : 'D';
        default:   return 'D';
        }
    case 0x11: return '7';
    case 0x18: return 'O';
    default:   return 'U';
    }
}

uint8_t dms_net_checking_service(uint8_t)
{
    constexpr uint8_t BC = 0, PROGRESS = 3, LLC = 11, HLC = 12;
    switch (val(BC, 1)) {
    case 0x00: return 'V';
    case 0x10:
        if (present(PROGRESS))
            return 'V';
        switch (val(BC, 2)) {
        case 0x02: return 'V';
        case 0xFF: return val(HLC, 2) == 0x04 ? 'F' : 'U';
        default:   return 'U';
        }
    case 0x08:
        switch (val(BC, 2)) {
        case 0x01: return 'K';
        case 0xFF:
            if (!present(LLC))
                return 'D';
            if (uint8_t r = cc_rate_letter(val(LLC, 5)))
                return r;
            switch (val(LLC, 8)) {
            case 9:  return 'X';
            case 24: return 'O';
            default: return 'D';
            }
        default: return val(HLC, 2) == 0x21 ? '4' : 'U';
        }
    case 0x11: return '7';
    case 0x18: return 'O';
    default:   return 'U';
    }
}

uint8_t ni2_net_checking_service(uint8_t)
{
    constexpr uint8_t BC = 0, PROGRESS = 2, LLC = 15, HLC = 16;
    auto rate = [](uint8_t r) -> uint8_t { return r == 0x18 ? 'R' : cc_rate_letter(r); };
    switch (val(BC, 1)) {
    case 0x00: return 'V';
    case 0x10:
        if (present(PROGRESS))
            return 'V';
        switch (val(BC, 5)) {
        case 0x02: return 'V';
        case 0xFF: return val(HLC, 2) == 0x04 ? 'F' : 'U';
        default:   return 'U';
        }
    case 0x08:
        if (uint8_t r = rate(val(BC, 3)))
            return r;
        if (val(BC, 5) == 0x01)
            return 'K';
        if (!present(LLC))
            return 'D';
        if (uint8_t r = rate(val(LLC, 5)))
            return r;
        return llc_protocol_letter(val(LLC, 9));
    case 0x11: return '7';
    case 0x18: return 'O';
    default:   return 'U';
    }
}

CC_VARIANT_TABLES(at5, AT5)
CC_VARIANT_TABLES(dms, DMS)
CC_VARIANT_TABLES(ni2, NI2)

} // extern "C"
