// 1TR6 call states and error handler through the real network-signalling
// entity 'S' on the stack runtime: scripted network messages (protocol
// discriminator 0x41, national elements after a shift to codeset 6),
// primitives built with the variant's own primitive table, a manual clock;
// point-to-point and point-to-multipoint accesses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "etsi_paths.h"
#include "stack/ns/europe/tr6_csc.h"
#include "stack/ns/europe/tr6_tables.h"
#include "stack/ns/ns_inst.h"

using namespace etsi_test;

namespace {

constexpr int FREED = -1;
constexpr uint8_t OUT = 0, IN = 254, NET_CR = 0x05;
constexpr uint8_t PTP = 1, MP = 2;

// Elements as the network sends them.
const bytes CHAN_B1 = {0x18, 0x01, 0x89};
const bytes SHIFT6 = {0x96};
const bytes DATE = {0x03, 0x0E, '2', '4', '.', '1', '2', '.', '9', '6', '-', '1', '8', ':', '3', '0'};
const bytes EMPTY_DATE = {0x03, 0x00};
const bytes CALLED_STATUS = {0x07, 0x01, 0x01};
bytes cause6(uint8_t c) { return {0x08, 0x02, uint8_t(0x80 | c), 0xC5}; }
// Network-specific facilities of telephony (service 1): a facility
// without parameters (code 14, additional information 0), and a shift
// (code 18) whose additional information is 1 and parameter digit 1.
const bytes SPF_FAC_PLAIN = {0x20, 0x04, 0x00, 0x0E, 0x01, 0x00};
const bytes SPF_FAC_SHIFT = {0x20, 0x05, 0x00, 0x12, 0x01, 0x01, '1'};
const bytes FAC_SELECT = {0x05, 0x02, 0x0F, 0x01};

bytes tr6_msg(uint8_t type, uint8_t cr, std::initializer_list<bytes> ies = {})
{
    bytes m = {0x41, 0x01, cr, type};
    for (const bytes& x : ies) append(m, x);
    return m;
}

const bytes SETUP_IN_IES = {0x18, 0x01, 0x89, 0x6C, 0x05, 0x81, '1', '0', '0', '0', 0x70, 0x05, 0x81,
                            '2', '0', '0', '0', 0x96, 0x01, 0x02, 0x07, 0x00};
bytes setup_in(uint8_t cr = NET_CR)
{
    bytes m = {0x41, 0x01, cr, 0x05};
    append(m, SETUP_IN_IES);
    return m;
}

// The first cause element of codeset 0 in a 1TR6 message: its class and
// value octet (an empty element is cause 0), -1 when there is none.
[[maybe_unused]] int tr6_cause(const bytes& l3)
{
    size_t i = 4;
    while (i < l3.size()) {
        const uint8_t o = l3[i];
        if (o & 0x80) {
            if ((o & 0xF8) == 0x90) return -1;   // locking shift: codeset 0 ends
            ++i;
            continue;
        }
        if (i + 1 >= l3.size()) return -1;
        const uint8_t n = l3[i + 1];
        if (o == NS_IE_CAUSE) return n == 0 ? 0 : (l3[i + 2] & 0x7F);
        i += 2 + n;
    }
    return -1;
}

config tr6(uint8_t mode = PTP, uint8_t itf = NS_BRI)
{
    config c;
    c.operator_code = TR6_OPERATOR_CODE;
    c.country = 49;
    c.itf = itf;
    c.connection = mode;
    return c;
}

// Primitive bodies.
uint8_t g_called[8] = "5551234";
void fill_service()
{
    ie_implicit_val_x(6, 0x01, 0);
    i_service_ind[0].service = 1;
    set_ie_i(6, 0x01);
}
void fill_spf_fac()
{
    ie_implicit_val_x(0, TR6_IE_SPF_FAC, 0);
    i_spf_fac[0].network_identification_type = 14;
    set_ie_i(0, TR6_IE_SPF_FAC);
}
void fill_fac_select()
{
    ie_implicit_val_x(6, 0x05, 0);
    set_ie_i(6, 0x05);
}
void fill_chan_b1()
{
    ie_implicit_val_x(0, NS_IE_CHAN_ID, 0);
    i_chan_id[0].channel_selection = 1;
    set_ie_i(0, NS_IE_CHAN_ID);
}
bytes conn_rq()
{
    return body('A', [] {
        fill_service();
        ie_implicit_val_x(0, NS_IE_CALLED_NB, 0);
        i_called_nb[0].digit_count = 7;
        i_called_nb[0].digits = g_called;
        set_ie_i(0, NS_IE_CALLED_NB);
    });
}
bytes cause_body(uint8_t code, uint8_t cls, uint8_t value)
{
    return body(code, [=] { fill_cause(cls, value); });
}
bytes plain(uint8_t code) { return body(code); }
bytes fac_rq() { return body('K', fill_spf_fac); }
bytes fac_rs(bool with_cause)
{
    return body('W', [=] {
        fill_fac_select();
        if (with_cause) fill_cause(3, 14);
    });
}
bytes setup_ack_rq() { return body('O', fill_chan_b1); }
// One more digit of the called number.
bytes info_rq_digit()
{
    return body('E', [] {
        ie_implicit_val_x(0, NS_IE_CALLED_NB, 0);
        i_called_nb[0].digit_count = 1;
        i_called_nb[0].digits = g_called;
        set_ie_i(0, NS_IE_CALLED_NB);
    });
}
bytes user_info_rq()
{
    static uint8_t hi[] = "hi";
    return body('M', [] {
        ie_implicit_val_x(0, NS_IE_UUI, 0);
        i_uui[0].length = 2;
        i_uui[0].text = hi;
        set_ie_i(0, NS_IE_UUI);
    });
}

struct step {
    std::function<void(env&, uint8_t)> act;
    std::string expect;
    int state;
};

step cc(uint8_t code, std::function<bytes()> b, std::string expect, int state)
{
    return {[code, b](env& e, uint8_t id) { e.from_cc(code, id, b()); }, std::move(expect), state};
}
step net(uint8_t type, std::vector<bytes> ies, std::string expect, int state)
{
    return {[type, ies](env& e, uint8_t id) {
                bytes m = tr6_msg(type, cr(e, id));
                for (const bytes& x : ies) append(m, x);
                e.from_net(m);
            },
            std::move(expect), state};
}
step wait(uint32_t ms, std::string expect, int state)
{
    return {[ms](env& e, uint8_t) { e.elapse(ms); }, std::move(expect), state};
}

void offer(env& e, uint8_t mode)
{
    if (mode == MP) e.from_net_ui(setup_in());
    else e.from_net(setup_in());
}

// Drives a new call into `state`; its connection identifier.
uint8_t into(env& e, uint8_t state, uint8_t mode)
{
    uint8_t id = OUT;
    switch (state) {
    case 1: e.from_cc('A', OUT, conn_rq()); break;
    case 2: id = into(e, 1, mode); e.from_net(tr6_msg(0x0D, cr(e, id), {CHAN_B1})); break;
    case 3: id = into(e, 1, mode); e.from_net(tr6_msg(0x02, cr(e, id), {CHAN_B1})); break;
    case 4: id = into(e, 3, mode); e.from_net(tr6_msg(0x01, cr(e, id), {SHIFT6, CALLED_STATUS})); break;
    case 6: id = IN; offer(e, mode); break;
    case 7: id = into(e, 6, mode); e.from_cc('G', id, plain('G')); break;
    case 8: id = into(e, 6, mode); e.from_cc('B', id, plain('B')); break;
    case 9: id = into(e, 6, mode); e.from_cc('N', id, plain('N')); break;
    case 10: id = into(e, 4, mode); e.from_net(tr6_msg(0x07, cr(e, id), {SHIFT6, DATE})); break;
    case 11: id = into(e, 10, mode); e.from_cc('C', id, cause_body('C', 1, 0)); break;
    case 12: id = into(e, 10, mode); e.from_net(tr6_msg(0x45, cr(e, id), {cause6(0x10), SHIFT6, EMPTY_DATE})); break;
    case 15: id = into(e, 10, mode); e.from_cc('H', id, plain('H')); break;
    case 17: e.from_cc('I', OUT, plain('I')); break;
    case 19: id = into(e, 12, mode); e.from_cc('D', id, plain('D')); break;
    case 25: id = into(e, 6, mode); e.from_cc('O', id, setup_ack_rq()); break;
    default: ADD_FAILURE() << "no way into state " << int(state);
    }
    e.take();
    EXPECT_EQ(state_of(e, id), state) << "reaching state " << int(state);
    return id;
}

struct scenario {
    const char* name;
    uint8_t mode;
    uint8_t from_state;   // 0: the steps start from nothing
    uint8_t conn_id;
    std::vector<step> steps;
    uint8_t itf = NS_BRI;
};

const std::vector<scenario>& scenarios()
{
    static const std::vector<scenario> s = {
        // Outgoing calls
        {"out 0 1 3 4 10", PTP, 0, OUT, {
            cc('A', conn_rq, "N:SETUP", 1),
            net(0x02, {CHAN_B1}, "C:n", 3),
            net(0x01, {SHIFT6, CALLED_STATUS}, "C:g", 4),
            net(0x01, {SHIFT6, CALLED_STATUS}, "C:g", 4),
            net(0x07, {SHIFT6, DATE}, "C:b N:CONNECT_ACK", 10)}},
        {"state 1 ignores what it does not expect, SETUP is not repeated", PTP, 1, 0, {
            net(0x01, {SHIFT6, CALLED_STATUS}, "", 1),
            net(0x07, {SHIFT6, DATE}, "", 1),
            cc('G', [] { return plain('G'); }, "", 1),
            wait(4000, "N:DISCONNECT", 11),
            wait(30000, "N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},
        {"T303 keeps the local cause for the RELEASE", PTP, 1, 0, {
            wait(4000, "N:DISCONNECT", 11),
            net(0x4D, {cause6(0x10), SHIFT6, EMPTY_DATE}, "C:d N:REL_COMP", FREED)}},
        {"overlap sending to 3 by the facilities element", PTP, 2, 0, {
            cc('E', info_rq_digit, "N:INFO", 2),
            net(0x6D, {SPF_FAC_PLAIN}, "C:e", 2),
            wait(55000, "", 2),
            net(0x6D, {SPF_FAC_SHIFT}, "C:e", 3),
            wait(119900, "", 3),
            wait(100, "C:d N:DISCONNECT", 11)}},
        {"T304 on point-to-point: 60 s", PTP, 2, 0, {
            wait(59900, "", 2),
            wait(100, "C:d N:DISCONNECT", 11),
            wait(29900, "", 11),
            wait(100, "N:RELEASE", 19)}},
        {"INFO_RQ restarts T304", PTP, 2, 0, {
            wait(30000, "", 2),
            cc('E', info_rq_digit, "N:INFO", 2),
            wait(59900, "", 2),
            wait(100, "C:d N:DISCONNECT", 11)}},
        {"T304 on multipoint: 20 s, T305 4 s", MP, 2, 0, {
            wait(19900, "", 2),
            wait(100, "C:d N:DISCONNECT", 11),
            wait(4000, "N:RELEASE", 19)}},
        {"out 2 to 4 to 10", PTP, 2, 0, {
            net(0x01, {SHIFT6, CALLED_STATUS}, "C:g", 4),
            net(0x07, {SHIFT6, DATE}, "C:b N:CONNECT_ACK", 10)}},
        {"out 2 to 3", PTP, 2, 0, {net(0x02, {CHAN_B1}, "C:n", 3)}},
        {"out 2 to 10", PTP, 2, 0, {net(0x07, {SHIFT6, DATE}, "C:b N:CONNECT_ACK", 10)}},
        {"T310 tells call control", PTP, 3, 0, {
            wait(119900, "", 3),
            wait(100, "C:d N:DISCONNECT", 11)}},
        {"out 3 to 10", PTP, 3, 0, {net(0x07, {SHIFT6, DATE}, "C:b N:CONNECT_ACK", 10)}},
        {"stray suspension answers on multipoint", MP, 3, 0, {
            net(0x2D, {}, "", 3),
            net(0x22, {cause6(0x10)}, "", 3)}},
        {"stray suspension answers on point-to-point", PTP, 3, 0, {net(0x2D, {}, "", 3)}},
        {"INFO_RQ out of overlap sending is unexpected", PTP, 3, 0, {cc('E', [] { return plain('E'); }, "C:?f", 3)}},
        {"facility while alerting on multipoint", MP, 4, 0, {
            cc('K', fac_rq, "N:FACILITY", 4),
            cc('K', fac_rq, "C:?f", 4),
            net(0x68, {SHIFT6, FAC_SELECT}, "C:w", 4),
            cc('K', fac_rq, "N:FACILITY", 4),
            wait(4000, "", 4),
            net(0x65, {cause6(0x3E), SHIFT6, FAC_SELECT}, "C:w", 4),
            net(0x68, {SHIFT6, FAC_SELECT}, "C:w", 4)}},
        {"facility while alerting on point-to-point is unexpected", PTP, 4, 0, {
            cc('K', fac_rq, "C:?f", 4)}},
        {"STATUS in 4 is unexpected and ignored", PTP, 4, 0, {net(0x63, {cause6(0x10)}, "", 4)}},

        // Incoming calls
        {"in 0 6 7 8 10 point-to-point", PTP, 0, IN, {
            {[](env& e, uint8_t) { e.from_net(setup_in()); }, "C:a", 6},
            cc('G', [] { return plain('G'); }, "N:ALERTING", 7),
            cc('B', [] { return plain('B'); }, "N:CONNECT", 8),
            net(0x0F, {SHIFT6, DATE}, "C:b", 10)}},
        {"in 0 6 7 8 10 multipoint", MP, 0, IN, {
            {[](env& e, uint8_t) { e.from_net_ui(setup_in()); }, "C:a", 6},
            cc('G', [] { return plain('G'); }, "N:ALERTING", 7),
            net(0x6D, {}, "C:e", 7),
            net(0x63, {cause6(0x10)}, "", 7),
            wait(200000, "", 7),
            cc('B', [] { return plain('B'); }, "N:CONNECT", 8),
            net(0x0F, {SHIFT6, DATE}, "C:b", 10)}},
        {"the alerting timer clears an unanswered call", PTP, 7, 0, {
            wait(119900, "", 7),
            wait(100, "C:d N:DISCONNECT", 11)}},
        {"INFORMATION in 7 on point-to-point is unexpected", PTP, 7, 0, {net(0x6D, {}, "", 7)}},
        {"facility while the call is received", PTP, 7, 0, {
            cc('K', [] { return plain('K'); }, "C:?c", 7),
            cc('K', fac_rq, "N:FACILITY", 7),
            cc('K', fac_rq, "C:?f", 7),
            net(0x68, {SHIFT6, FAC_SELECT}, "C:w", 7),
            net(0x68, {SHIFT6, FAC_SELECT}, "", 7),
            cc('K', fac_rq, "N:FACILITY", 7),
            wait(4000, "", 7),
            cc('K', fac_rq, "C:?f", 7)}},
        {"in 6 9 7 point-to-point", PTP, 6, 0, {
            cc('N', [] { return plain('N'); }, "N:CALL_PROC", 9),
            wait(200000, "", 9),
            cc('G', [] { return plain('G'); }, "N:ALERTING", 7)}},
        {"in 9 8", PTP, 9, 0, {cc('B', [] { return plain('B'); }, "N:CONNECT", 8)}},
        {"DISCONNECT in 9 releases at once", PTP, 9, 0, {
            net(0x45, {cause6(0x10), SHIFT6, EMPTY_DATE}, "C:c N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},
        {"call proceeding and overlap receiving only point-to-point", MP, 6, 0, {
            cc('N', [] { return plain('N'); }, "C:?f", 6),
            cc('O', setup_ack_rq, "C:?f", 6)}},
        {"overlap receiving", PTP, 6, 0, {
            cc('O', setup_ack_rq, "N:SETUP_ACK", 25),
            wait(9000, "", 25),
            net(0x6D, {}, "C:e", 25),
            wait(9000, "", 25),
            cc('G', [] { return plain('G'); }, "N:ALERTING", 7)}},
        {"T302 in overlap receiving disconnects", PTP, 25, 0, {
            wait(10000, "N:DISCONNECT", 11),
            wait(30000, "N:RELEASE", 19)}},
        {"overlap receiving to 9 and 8", PTP, 25, 0, {
            cc('N', [] { return plain('N'); }, "N:CALL_PROC", 9),
            cc('B', [] { return plain('B'); }, "N:CONNECT", 8)}},
        {"overlap receiving to 8", PTP, 25, 0, {cc('B', [] { return plain('B'); }, "N:CONNECT", 8)}},
        {"T300 on basic rate", PTP, 6, 0, {wait(1000, "C:d", FREED)}},
        {"T300 on primary rate", PTP, 0, IN, {
            {[](env& e, uint8_t) {
                 e.from_net(bytes{0x41, 0x02, 0x00, 0x05, 0x05, 0x18, 0x03, 0xA9, 0xC3, 0x01, 0x96, 0x01, 0x02,
                                  0x07, 0x00});
             },
             "C:a", 6},
            wait(1000, "N:REL_COMP C:d", FREED)}, NS_PRI},
        {"CLEAR_RQ in 6 on point-to-point disconnects", PTP, 6, 0, {
            cc('C', [] { return cause_body('C', 3, 10); }, "N:DISCONNECT", 11)}},
        {"CLEAR_RQ 0x3A in 6 on multipoint sends nothing", MP, 6, 0, {
            cc('C', [] { return cause_body('C', 3, 10); }, "C:d", FREED)}},
        {"CLEAR_RQ 0x03 in 6 on multipoint sends nothing", MP, 6, 0, {
            cc('C', [] { return cause_body('C', 0, 3); }, "C:d", FREED)}},
        {"CLEAR_RQ without cause in 6 on multipoint disconnects", MP, 6, 0, {
            cc('C', [] { return plain('C'); }, "N:DISCONNECT", 11),
            wait(4000, "N:RELEASE", 19)}},
        {"RELEASE in 6 on multipoint is unexpected", MP, 6, 0, {
            net(0x4D, {cause6(0x10), SHIFT6, EMPTY_DATE}, "", 6),
            net(0x5A, {}, "", 6),
            wait(1000, "C:d", FREED)}},
        {"T313", PTP, 8, 0, {
            wait(4000, "C:d N:DISCONNECT", 11),
            net(0x45, {cause6(0x10), SHIFT6, EMPTY_DATE}, "", 11),
            wait(30000, "N:RELEASE", 19)}},
        {"facility answers in 8 to nothing are ignored", PTP, 8, 0, {
            net(0x68, {SHIFT6, FAC_SELECT}, "", 8),
            cc('K', fac_rq, "N:FACILITY", 8),
            net(0x65, {cause6(0x3E), SHIFT6, FAC_SELECT}, "C:w", 8)}},

        // Active calls
        {"user information and congestion", PTP, 10, 0, {
            cc('M', user_info_rq, "N:USER_INFO", 10),
            cc('M', user_info_rq, "N:USER_INFO", 10),
            cc('M', user_info_rq, "N:USER_INFO", 10),
            net(0x20, {{0x7E, 0x03, 0x04, 'h', 'i'}}, "C:m", 10),
            net(0x69, {{0xB0}, cause6(0x10)}, "C:t", 10)}},
        {"facility in the active state", PTP, 10, 0, {
            net(0x60, {SPF_FAC_PLAIN}, "C:k", 10),
            cc('W', [] { return fac_rs(false); }, "N:FAC_ACK", 10),
            net(0x60, {SPF_FAC_PLAIN}, "C:k", 10),
            cc('W', [] { return fac_rs(true); }, "N:FAC_REJ", 10),
            cc('K', fac_rq, "N:FACILITY", 10),
            cc('K', fac_rq, "", 10),
            net(0x68, {SHIFT6, FAC_SELECT}, "C:w", 10),
            net(0x68, {SHIFT6, FAC_SELECT}, "", 10)}},
        {"an unanswered facility blocks suspension", MP, 10, 0, {
            cc('K', fac_rq, "N:FACILITY", 10),
            wait(4000, "", 10),
            cc('K', fac_rq, "", 10),
            cc('H', [] { return plain('H'); }, "C:?f", 10)}},
        {"suspension acknowledged", MP, 10, 0, {
            cc('H', [] { return plain('H'); }, "N:SUSPEND", 15),
            net(0x2D, {}, "C:f", FREED)}},
        {"suspension only on multipoint", PTP, 10, 0, {cc('H', [] { return plain('H'); }, "C:?f", 10)}},
        {"suspension rejected", MP, 15, 0, {
            net(0x21, {cause6(0x10)}, "C:f", 10),
            wait(8000, "", 10)}},
        {"suspension unanswered", MP, 15, 0, {wait(4000, "C:f", 10)}},
        {"resumption", MP, 17, 0, {net(0x2E, {CHAN_B1}, "C:v", 10)}},
        {"resumption rejected", MP, 17, 0, {net(0x22, {cause6(0x10)}, "C:v", FREED)}},
        {"resumption unanswered", MP, 17, 0, {wait(4000, "C:v", FREED)}},
        {"DISCONNECT in 17 releases", MP, 17, 0, {
            net(0x45, {cause6(0x10), SHIFT6, EMPTY_DATE}, "C:c N:RELEASE", 19),
            wait(4000, "N:RELEASE", 19)}},
        {"resumption only on multipoint", PTP, 0, OUT, {cc('I', [] { return plain('I'); }, "C:?f", FREED)}},
        {"INFO_RQ in 10 is unexpected once", PTP, 10, 0, {cc('E', [] { return plain('E'); }, "C:?f", 10)}},
        {"STATUS_ENQ_RQ is the network side's: refused before the states", PTP, 10, 0, {
            cc('T', [] { return cause_body('T', 1, 0); }, "C:?a", 10)}},
        {"STATUS in 10 changes nothing", PTP, 10, 0, {net(0x63, {cause6(0x10)}, "", 10)}},

        // Clearing
        {"RELEASE COMPLETE in 10 answers RELEASE", PTP, 10, 0, {
            net(0x5A, {}, "C:d N:RELEASE", 19),
            net(0x5A, {}, "C:d", FREED)}},
        {"RELEASE in 10", PTP, 10, 0, {net(0x4D, {cause6(0x10), SHIFT6, EMPTY_DATE}, "C:d N:REL_COMP", FREED)}},
        {"CLEAR_RQ in 11 releases", PTP, 11, 0, {
            cc('C', [] { return cause_body('C', 1, 0); }, "N:RELEASE", 19)}},
        {"DETACH in 11 only point-to-point", PTP, 11, 0, {cc('J', [] { return plain('J'); }, "N:DETACH", 11)}},
        {"DETACH in 11 on multipoint is unexpected", MP, 11, 0, {cc('J', [] { return plain('J'); }, "C:?f", 11)}},
        {"DISCONNECT in 11 is unexpected", PTP, 11, 0, {
            net(0x45, {cause6(0x10), SHIFT6, EMPTY_DATE}, "", 11),
            wait(30000, "N:RELEASE", 19)}},
        {"DETACH in 12", MP, 12, 0, {cc('J', [] { return plain('J'); }, "N:DETACH", 12)}},
        {"facility in 12", PTP, 12, 0, {
            cc('K', fac_rq, "N:FACILITY", 12),
            net(0x65, {cause6(0x3E), SHIFT6, FAC_SELECT}, "C:w", 12),
            cc('D', [] { return plain('D'); }, "N:RELEASE", 19)}},
        {"T308 twice releases the data link", PTP, 19, 0, {
            cc('D', [] { return plain('D'); }, "", 19),
            wait(4000, "N:RELEASE", 19),
            wait(4000, "C:d D:C", FREED)}},
        {"RELEASE in 19", PTP, 19, 0, {net(0x4D, {cause6(0x10), SHIFT6, EMPTY_DATE}, "C:d", FREED)}},
        {"STATUS in 19", PTP, 19, 0, {net(0x63, {cause6(0x10)}, "", 19)}},
        {"DISCONNECT in 6 is unexpected", PTP, 6, 0, {
            net(0x45, {cause6(0x10), SHIFT6, EMPTY_DATE}, "", 6)}},
    };
    return s;
}

class Tr6Calls : public ::testing::TestWithParam<size_t> {};

TEST_P(Tr6Calls, Scenario)
{
    const scenario& sc = scenarios()[GetParam()];
    SCOPED_TRACE(sc.name);
    env e(tr6(sc.mode, sc.itf));
    uint8_t id = sc.from_state ? into(e, sc.from_state, sc.mode) : sc.conn_id;
    for (size_t i = 0; i < sc.steps.size(); ++i) {
        const step& st = sc.steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1) + ", expecting " + st.expect);
        st.act(e, id);
        EXPECT_EQ(e.step(), st.expect);
        EXPECT_EQ(state_of(e, id), st.state);
    }
}

INSTANTIATE_TEST_SUITE_P(All, Tr6Calls, ::testing::Range(size_t(0), scenarios().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::to_string(i.param); });

} // namespace

namespace {

// Cause of a 1TR6 primitive at slot 0 (class, value, location), as
// class << 4 | value; -1 when absent.
int cause_of_primitive(const bytes& b)
{
    if (b.empty() || b[0] == 0 || size_t(b[0]) + 3 > b.size()) return -1;
    return (b[b[0] + 1] << 4) | (b[b[0] + 2] & 0x0F);
}

// The error handler's answers to faulty messages: what goes out, the
// cause of the message to the network, and where the call is left.
TEST(Tr6Errors, AnswersToFaultyMessages)
{
    struct row {
        const char* name;
        uint8_t from_state;   // 0: no call
        std::function<bytes(env&, uint8_t)> m;
        std::string expect;
        int cause;            // of the message to the network, -1 none checked
        int state;
    };
    const uint8_t UNKNOWN = 0x0B;
    const row rows[] = {
        {"ALERTING for no call: RELEASE 0x01", 0,
         [=](env&, uint8_t) { return tr6_msg(0x01, UNKNOWN, {SHIFT6, CALLED_STATUS}); }, "N:RELEASE", 0x01, FREED},
        {"RELEASE for no call: RELEASE COMPLETE (which carries no cause)", 0,
         [=](env&, uint8_t) { return tr6_msg(0x4D, UNKNOWN, {cause6(0x10), SHIFT6, EMPTY_DATE}); }, "N:REL_COMP", -1,
         FREED},
        {"RELEASE COMPLETE for no call", 0, [=](env&, uint8_t) { return tr6_msg(0x5A, UNKNOWN); }, "", -1, FREED},
        {"STATUS for no call: RELEASE 0x01", 0,
         [=](env&, uint8_t) { return tr6_msg(0x63, UNKNOWN, {cause6(0x10)}); }, "N:RELEASE", 0x01, FREED},
        {"SETUP without service indicator: RELEASE 0x3E", 0,
         [](env&, uint8_t) { return tr6_msg(0x05, NET_CR, {CHAN_B1}); }, "N:RELEASE", 0x3E, FREED},
        {"SETUP with a bad service indicator is dropped", 0,
         [](env&, uint8_t) { return tr6_msg(0x05, NET_CR, {CHAN_B1, SHIFT6, {0x01, 0x02, 0x06, 0x00}}); }, "", -1,
         FREED},
        {"SETUP with a bad channel: DISCONNECT 0x3E", 0,
         [](env&, uint8_t) {
             return tr6_msg(0x05, NET_CR, {{0x18, 0x01, 0x8C}, SHIFT6, {0x01, 0x02, 0x07, 0x00}});
         },
         "N:DISCONNECT", 0x3E, FREED},
        {"ALERTING with a bad called party status goes on", 3,
         [](env& e, uint8_t id) { return tr6_msg(0x01, cr(e, id), {SHIFT6, {0x07, 0x01, 0x05}}); }, "C:g", -1, 4},
        {"CALL PROCEEDING with a bad channel: RELEASE 0x3E", 1,
         [](env& e, uint8_t id) { return tr6_msg(0x02, cr(e, id), {{0x18, 0x01, 0x8C}}); }, "N:RELEASE C:c", 0x3E,
         19},
        {"DISCONNECT without cause goes on", 10,
         [](env& e, uint8_t id) { return tr6_msg(0x45, cr(e, id), {SHIFT6, EMPTY_DATE}); }, "C:c", -1, 12},
        {"unknown message type", 10, [](env& e, uint8_t id) { return tr6_msg(0x7B, cr(e, id)); }, "", -1, 10},
        {"unexpected DISCONNECT in 6", 6,
         [](env& e, uint8_t id) { return tr6_msg(0x45, cr(e, id), {cause6(0x10), SHIFT6, EMPTY_DATE}); }, "", -1, 6},
        {"global call reference", 10, [](env&, uint8_t) { return tr6_msg(0x63, 0x00, {cause6(0x10)}); }, "", -1, 10},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        env e(tr6());
        const uint8_t id = r.from_state ? into(e, r.from_state, PTP) : IN;
        e.from_net(r.m(e, id));
        EXPECT_EQ(e.step(), r.expect);
        if (r.cause >= 0) {
            ASSERT_NE(e.last_to_net(), nullptr);
            EXPECT_EQ(tr6_cause(e.last_to_net()->data), r.cause);
        }
        EXPECT_EQ(state_of(e, id), r.state);
        EXPECT_NE(e.errors_reported(), "");
    }
}

TEST(Tr6Calls, SetupWithoutAFreeContextIsRefusedWithRelease0x3B)
{
    config c = tr6();
    c.incoming = 1;
    env e(c);
    e.from_net(setup_in());
    ASSERT_EQ(e.step(), "C:a");
    e.from_net(setup_in(0x06));
    EXPECT_EQ(e.step(), "N:RELEASE");
    EXPECT_EQ(tr6_cause(e.last_to_net()->data), 0x3B);
}

TEST(Tr6Calls, LocalFailuresCarryCause0x70)
{
    env e(tr6());
    const uint8_t id = into(e, 3, PTP);
    e.elapse(120000);
    ASSERT_EQ(e.step(), "C:d N:DISCONNECT");
    EXPECT_EQ(cause_of_primitive(e.last_to_cc()->data), 0x70);
    EXPECT_EQ(tr6_cause(e.last_to_net()->data), 0x70);
    // T305: the RELEASE repeats the DISCONNECT's cause; the second T308
    // expiry tells call control with the same cause.
    e.elapse(30000);
    ASSERT_EQ(e.step(), "N:RELEASE");
    EXPECT_EQ(tr6_cause(e.last_to_net()->data), 0x70);
    e.elapse(8000);
    ASSERT_EQ(e.step(), "N:RELEASE C:d D:C");
    EXPECT_EQ(cause_of_primitive(e.last_to_cc()->data), 0x70);
    EXPECT_EQ(state_of(e, id), FREED);
}

TEST(Tr6Calls, DisconnectWithoutCauseKeepsTheDefaultForTheRelease)
{
    env e(tr6(MP));
    const uint8_t id = into(e, 6, MP);
    e.from_cc('C', id, plain('C'));
    ASSERT_EQ(e.step(), "N:DISCONNECT");
    EXPECT_EQ(tr6_cause(e.last_to_net()->data), -1);
    e.elapse(4000);
    ASSERT_EQ(e.step(), "N:RELEASE");
    EXPECT_GE(tr6_cause(e.last_to_net()->data), 0);
}

TEST(Tr6Calls, ReestablishedLinkDisconnectsOverlapAndOfferedCallsOnMultipoint)
{
    env e(tr6(MP));
    const uint8_t overlap = into(e, 2, MP);
    const uint8_t offered = into(e, 7, MP);
    // A second offered call, answered.
    e.from_net_ui(setup_in(0x06));
    const uint8_t active = IN - 1;
    e.from_cc('B', active, plain('B'));
    e.from_net(tr6_msg(0x0F, cr(e, active), {SHIFT6, DATE}));
    e.take();
    ASSERT_EQ(state_of(e, active), 10);
    e.link_up();
    const std::vector<etsi_test::out> o = e.take();
    ASSERT_EQ(render(o), "C:d N:DISCONNECT C:d N:DISCONNECT");
    for (const auto& x : o) {
        if (x.to == 'N') EXPECT_EQ(tr6_cause(x.data), 0x39);
        else EXPECT_EQ(cause_of_primitive(x.data), 0x39);
    }
    EXPECT_EQ(state_of(e, overlap), 11);
    EXPECT_EQ(state_of(e, offered), 11);
    EXPECT_EQ(state_of(e, active), 10);
    e.elapse(4000);
    const std::vector<etsi_test::out> r = e.take();
    ASSERT_EQ(render(r), "N:RELEASE N:RELEASE");
    EXPECT_EQ(tr6_cause(r[0].data), 0x39);
}

TEST(Tr6Calls, ReestablishedLinkLeavesAReceivedCallAloneOnPointToPoint)
{
    env e(tr6());
    const uint8_t offered = into(e, 7, PTP);
    e.link_up();
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(state_of(e, offered), 7);
}

// T304 and T305 default by connection mode; a configured value replaces
// either.
TEST(Tr6Calls, ConfiguredTimersReplaceTheModeDefaults)
{
    config c = tr6(PTP);
    c.call_timer[TR6_T304] = 5000;
    c.call_timer[TR6_T305] = 2000;
    env e(c);
    into(e, 2, PTP);
    e.elapse(4900);
    EXPECT_EQ(e.step(), "");
    e.elapse(100);
    EXPECT_EQ(e.step(), "C:d N:DISCONNECT");
    e.elapse(2000);
    EXPECT_EQ(e.step(), "N:RELEASE");
}

// Each call timer runs its full time.
TEST(Tr6Calls, TimersExpireAtTheirDuration)
{
    // The case's argument is the connection mode.
    expect_timers_run_their_duration(
        {
            {"T300", PTP, 6, 1000, "C:d", FREED},
            {"T302", PTP, 25, 10000, "N:DISCONNECT", 11},
            {"T303", PTP, 1, 4000, "N:DISCONNECT", 11},
            {"T305 on multipoint", MP, 11, 4000, "N:RELEASE", 19},
            {"T308", PTP, 19, 4000, "N:RELEASE", 19},
            {"T313", PTP, 8, 4000, "C:d N:DISCONNECT", 11},
            {"T318", MP, 17, 4000, "C:v", FREED},
            {"T319", MP, 15, 4000, "C:f", 10},
        },
        [](uint8_t mode) { return tr6(mode); }, [](env& e, uint8_t state, uint8_t mode) { return into(e, state, mode); });
}

TEST(Tr6Calls, TheCoreAnswersARestartRequestItself)
{
    env e(tr6());
    into(e, 10, PTP);
    e.from_mns('C');
    EXPECT_EQ(e.step(), "M:c");
}

} // namespace

namespace {

// Garbage from the network and stray primitives in every state of both
// connection modes: whatever the error handler and the states make of
// them, nothing stops the daemon and every buffer comes home (the
// harness checks the pools when it ends).
TEST(Tr6Calls, RandomEventsInEveryStateNeverStopTheDaemon)
{
    const uint8_t types[] = {0x01, 0x02, 0x05, 0x07, 0x0D, 0x0F, 0x20, 0x21, 0x22, 0x25, 0x26, 0x2D,
                             0x2E, 0x40, 0x45, 0x4D, 0x5A, 0x60, 0x63, 0x65, 0x68, 0x69, 0x6D, 0x7B};
    const bytes pieces[] = {CHAN_B1,       SHIFT6,        DATE,       EMPTY_DATE, CALLED_STATUS,
                            cause6(0x10),  cause6(0x3B),  SPF_FAC_PLAIN, SPF_FAC_SHIFT, FAC_SELECT,
                            {0x08, 0x00},  {0x18, 0x01, 0x8C}, {0x7E, 0x03, 0x04, 'h', 'i'}, {0xB0},
                            {0x01, 0x02, 0x07, 0x00}, {0x2C, 0x01, '5'}, {0x70, 0x02, 0x81, '9'}, {0xFF}};
    const uint8_t prims[] = {'A', 'B', 'C', 'D', 'E', 'G', 'H', 'I', 'J', 'K', 'M', 'N', 'O', 'W'};
    auto prim_body = [](uint8_t p) {
        switch (p) {
        case 'A': return conn_rq();
        case 'K': return fac_rq();
        case 'M': return user_info_rq();
        case 'O': return setup_ack_rq();
        default: return plain(p);
        }
    };
    const uint8_t ptp_states[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 19, 25};
    const uint8_t mp_states[] = {1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 15, 17, 19};
    uint32_t seed = 12345;
    size_t answers = 0, errors = 0;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (uint8_t mode : {PTP, MP}) {
        const uint8_t* states = mode == PTP ? ptp_states : mp_states;
        for (size_t k = 0; k < 13; ++k) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " state " + std::to_string(states[k]));
            env e(tr6(mode));
            const uint8_t id = into(e, states[k], mode);
            for (int i = 0; i < 40; ++i) {
                switch (next(4)) {
                case 0: case 1: {
                    const uint8_t c = next(4) == 0 ? uint8_t(next(256)) : cr(e, id);
                    bytes m = tr6_msg(types[next(sizeof types)], c);
                    for (uint32_t n = next(4); n > 0; --n) append(m, pieces[next(sizeof pieces / sizeof pieces[0])]);
                    if (next(8) == 0 && m.size() > 4) m[4 + next(uint32_t(m.size() - 4))] ^= uint8_t(1 + next(255));
                    e.from_net(m);
                    break;
                }
                case 2: {
                    const uint8_t p = prims[next(sizeof prims)];
                    e.from_cc(p, id, prim_body(p));
                    break;
                }
                default:
                    e.elapse(next(3) == 0 ? 130000 : 1000 * next(10));
                }
            }
            answers += e.take().size();
            errors += e.errors_reported().size();
        }
    }
    // The events did reach the states and the error handler.
    EXPECT_GT(answers, 200u);
    EXPECT_GT(errors, 200u);
}

} // namespace
