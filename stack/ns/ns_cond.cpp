// Conditional-element evaluators of the NTT, Hong Kong, VN6, Australian,
// NI-2, DMS-100, BT ISDN2, VN3, 1TR6 and AT&T 5ESS variants.
#include "stack/ns/ns_cond.h"

#include "stack/ns/ns_cond_rules.h"

using namespace ns_cond;

namespace {

constexpr uint8_t ALERT = 0x01, CALL_PROC = 0x02, PROGRESS = 0x03, SETUP = 0x05, CONN = 0x07;
constexpr uint8_t SETUP_ACK = 0x0D, CONN_ACK = 0x0F, DISC = 0x45, RESTART = 0x46, RELEASE = 0x4D;
constexpr uint8_t RESTART_ACK = 0x4E, REL_COM = 0x5A, NOTIFY = 0x6E, INFO = 0x7B;

constexpr uint8_t CAUSE = 0x08, CALL_ID = 0x10, CHAN = 0x18, FACILITY = 0x1C, PROG_IND = 0x1E;
constexpr uint8_t SPF_FAC = 0x20, NOTIF = 0x27, DISPLAY = 0x28, KEYPAD = 0x2C, SIGNAL = 0x34;
constexpr uint8_t CALLING = 0x6C, CALLING_SUB = 0x6D, CALLED = 0x70, LLC = 0x7C, HLC = 0x7D, UUI = 0x7E;

bool restart(uint8_t t) { return t == RESTART || t == RESTART_ACK; }
bool release(uint8_t t) { return t == RELEASE || t == REL_COM; }

// RESTART and its acknowledgement: from the data link 'C' (the codec
// makes the channel mandatory in a received RESTART), else by the class.
uint8_t restart_c() { return from_data_link() ? NS_COND : restart_channel(); }

// NTT and Hong Kong: the ETSI rules, but a received RESTART (ACK) leaves
// the channel optional.
uint8_t ntt_rules(uint8_t t, uint8_t id, const char* who) {
    if (restart(t)) return from_data_link() ? NS_OPT : restart_channel();
    switch (t) {
    case ALERT: case PROGRESS: case CONN: case DISC:
        return call() && wa(WA_USER_TO_USER) == 1 ? NS_OPT : NS_EXCL;
    case CALL_PROC:
        return state_1_or_6() && from_data_link() ? NS_MAND : NS_OPT;
    case RELEASE: case REL_COM:
        if (id == CAUSE) return clearing_cause();
        if (id == UUI) return first_clearing() && wa(WA_USER_TO_USER) == 1 ? NS_OPT : NS_EXCL;
        return call() && wa(WA_USER_TO_USER) == 1 ? NS_OPT : NS_EXCL;
    default:
        no_case(who);
    }
}

bool speech() { return i_bc[0].transfer_capability == 0; }

} // namespace

extern "C" {

uint8_t ntt_ie_type_eval(uint8_t t, uint8_t id) { return ntt_rules(t, id, "ntt_ie_type_eval"); }
uint8_t hkt_ie_type_eval(uint8_t t, uint8_t id) { return ntt_rules(t, id, "hkt_ie_type_eval"); }

uint8_t vn6_ie_type_eval(uint8_t t, uint8_t id) {
    if (t == CALL_PROC) return state_1_or_6() && from_data_link() ? NS_MAND : NS_OPT;
    if (release(t)) return id == CAUSE ? clearing_cause() : NS_OPT;
    if (restart(t)) return restart_c();
    no_case("vn6_ie_type_eval");
}

uint8_t au1_ie_type_eval(uint8_t t, uint8_t id) {
    switch (t) {
    case ALERT: case CALL_PROC: case CONN:
        return state_1_or_6() && (pri() || from_data_link()) ? NS_MAND : NS_OPT;
    case RESTART: case RESTART_ACK:
        return restart_c();
    case RELEASE: case REL_COM:
        return clearing_cause();
    case INFO:
        if (bri()) return NS_OPT;
        return id == CALLED ? NS_EXCL : NS_MAND;
    default:
        no_case("au1_ie_type_eval");
    }
}

uint8_t ni2_ie_type_eval(uint8_t t, uint8_t id) {
    const bool no_channel = call() && wa(WA_CHAN_SELECTION) == 0;
    auto channel = [&] { return no_channel ? NS_EXCL : first_response(); };
    switch (t) {
    case ALERT:
        if (id == CHAN) return channel();
        if (id == PROG_IND) return !call() || wb(WB_TRANSFER_CAP) == 8 ? NS_EXCL : NS_OPT;
        return NS_OPT;
    case CALL_PROC:
        if (id == CHAN) return channel();
        return !call() || wa(WA_CHAN_SELECTION) != 0 ? NS_EXCL : NS_MAND;
    case CONN:
        if (bri()) return NS_EXCL;
        return state_1_or_6() ? NS_MAND : NS_EXCL;
    case SETUP_ACK:
        return NS_OPT;
    case CONN_ACK:
        return !call() || wa(WA_CHAN_SELECTION) != 0 ? NS_EXCL : NS_MAND;
    case RESTART: case RESTART_ACK:
        return restart_c();
    case RELEASE: case REL_COM:
        return clearing_cause();
    default:
        no_case("ni2_ie_type_eval");
    }
}

uint8_t dms_ie_type_eval(uint8_t t, uint8_t id) {
    const bool sending = encoding();
    const bool receiving = decoding();
    switch (t) {
    case SETUP:
        switch (id) {
        case CHAN: return pri() ? NS_MAND : NS_OPT;
        case FACILITY: case DISPLAY: return pri() ? NS_OPT : NS_EXCL;
        case PROG_IND: return bri() && sending ? NS_EXCL : NS_OPT;
        case SIGNAL: return pri() ? NS_EXCL : NS_MAND;
        case CALLING_SUB: return registered(0, CALLING) ? NS_OPT : NS_EXCL;
        case 0x73: return bri() ? NS_EXCL : NS_OPT;
        case LLC: case HLC: return pri() ? NS_EXCL : NS_OPT;
        default: return NS_OPT;
        }
    case ALERT:
        switch (id) {
        case CHAN: return first_response();
        case FACILITY: return pri() ? NS_OPT : NS_EXCL;
        case PROG_IND: return bri() && !receiving ? NS_EXCL : NS_OPT;
        case SIGNAL: return bri() ? NS_MAND : NS_EXCL;
        default: return NS_OPT;
        }
    case CALL_PROC:
        if (id == CHAN) return pri() ? NS_MAND : first_response();
        if (id == PROG_IND) return bri() && !receiving ? NS_EXCL : NS_OPT;
        return NS_OPT;
    case CONN:
        if (id == CHAN) return bri() && receiving ? NS_EXCL : first_response();
        return NS_OPT;
    case CONN_ACK:
        if (pri()) return NS_EXCL;
        return !call() || wa(WA_CHAN_SELECTION) != 0 ? NS_EXCL : NS_MAND;
    case RESTART: case RESTART_ACK:
        if (bri()) return NS_EXCL;
        return restart_c();
    case RELEASE: case REL_COM:
        return call() && wa(WA_FIRST_CLEARING) != 1 ? NS_OPT : NS_MAND;
    case NOTIFY:
        if (bri() && sending) return NS_EXCL;
        if (id == NOTIF) return NS_MAND;
        if (id == CAUSE) return bri() ? NS_EXCL : NS_OPT;
        return NS_OPT;
    default:
        no_case("dms_ie_type_eval");
    }
}

uint8_t bt2_ie_type_eval(uint8_t t, uint8_t id) {
    if (!call()) return NS_MAND;
    if (t == CALL_PROC || t == CONN) return first_response();
    if (release(t)) return wa(WA_FIRST_CLEARING) == 1 ? NS_MAND : NS_OPT;
    no_case("bt2_ie_type_eval");
}

uint8_t vn3_ie_type_eval(uint8_t t, uint8_t id) {
    if (!call()) return NS_MAND;
    switch (t) {
    case ALERT: case CALL_PROC: case CONN:
        return first_response();
    case CONN_ACK:
        return NS_OPT;
    case RELEASE: case REL_COM:
        if (id == CAUSE) return wa(WA_FIRST_CLEARING) == 1 ? NS_MAND : NS_OPT;
        if (id == 0x24) return first_response();
        if (id == CALLED) return registered(0, SPF_FAC) ? NS_MAND : NS_OPT;
        break;
    case INFO:
        if (id == CALLED) return state() == 2 ? NS_MAND : NS_OPT;
        break;
    default:
        break;
    }
    no_case("vn3_ie_type_eval");
}

uint8_t tr6_ie_type_eval(uint8_t t, uint8_t id) {
    const bool multipoint = ns_na_connection_type() == 2;
    if (i_entity_origination == ENT_CC) {
        if (multipoint) {
            switch (t) {
            case 0x01: case 0x02: case 0x07: case 0x0D: case 0x63: case 0x6D: return NS_EXCL;
            case 0x05: case 0x25: return NS_OPT;
            case 0x26: return id == CALL_ID ? NS_OPT : NS_MAND;
            default: return NS_OPT;
            }
        }
        switch (t) {
        case 0x02: case 0x05: case 0x0D: case 0x63: return NS_MAND;
        case 0x25: case 0x26: return NS_EXCL;
        default: return NS_OPT;
        }
    }
    if (from_data_link()) {
        if (!multipoint) return t == 0x6D && id == CALLED ? NS_OPT : NS_EXCL;
        switch (t) {
        case 0x21: case 0x22: return id == CAUSE ? NS_MAND : NS_OPT;
        case 0x2E: return id == CHAN ? NS_MAND : NS_OPT;
        case 0x6D: return id == CALLED ? NS_EXCL : NS_OPT;
        default: return NS_OPT;
        }
    }
    return NS_OPT;
}

uint8_t at5_ie_type_eval(uint8_t t, uint8_t id) {
    const uint8_t sub = ns_na_subscription();
    const bool sub1 = sub & 1, sub2 = sub & 2;
    const bool keypad = registered(0, KEYPAD);
    constexpr uint8_t TERM_CAP = 0x24, SEL_CA = 0x22, ORI_CA = 0x23, DEST_CA = 0x25, ENDPOINT = 0x26;
    constexpr uint8_t SWITCHHOOK = 0x36, ADJUNCT = 0x3A, FEATURE_ACT = 0x38, OTHER_CR = 0x37;
    auto chan_alert = [&] {
        if (!call()) return NS_OPT;
        bool s16 = state() == 1 || state() == 6;
        return (s16 && encoding()) || (!s16 && decoding()) ? NS_MAND : NS_OPT;
    };
    auto by_state = [&] { return !call() || state_1_or_6() ? NS_OPT : NS_EXCL; };
    auto clearing = [&](uint8_t e) {
        if (e == CAUSE) return clearing_cause();
        if (e == UUI) return !call() || wa(WA_FIRST_CLEARING) == 1 ? NS_OPT : NS_EXCL;
        return call() ? NS_OPT : NS_EXCL;
    };
    switch (t) {
    case ALERT:
        if (id == TERM_CAP) return by_state();
        if (id == CHAN) return chan_alert();
        return NS_OPT;
    case CALL_PROC:
        return chan_alert();
    case CONN:
        return by_state();
    case CONN_ACK:
        return NS_OPT;
    case SETUP:
        switch (id) {
        case SEL_CA: case SWITCHHOOK: case ADJUNCT: return sub2 && speech() ? NS_OPT : NS_EXCL;
        case ORI_CA: case DEST_CA: return (sub1 || sub2) && speech() ? NS_MAND : NS_EXCL;
        case ENDPOINT: return ns_dl_has_spid() ? NS_MAND : NS_OPT;
        case FEATURE_ACT: return sub2 && !keypad ? NS_OPT : NS_EXCL;
        case CALLED: return keypad ? NS_EXCL : NS_OPT;
        default: return NS_OPT;
        }
    case INFO:
        switch (id) {
        case SIGNAL:
            return !call() || wb(WB_KEYPAD_IN_SETUP) || (ns_call_ref() & 1) ? NS_EXCL : NS_MAND;
        case OTHER_CR: return !sub1 && !sub2 ? NS_OPT : NS_EXCL;
        case FEATURE_ACT: case CALLED: return keypad ? NS_EXCL : NS_OPT;
        default: return clearing(id);
        }
    case RELEASE: case REL_COM:
        return clearing(id);
    case 0x90: case 0x93:
        return call() ? NS_OPT : NS_EXCL;
    case 0x96: {
        if (!sub1) return NS_OPT;
        uint8_t assoc = i_assoc_type[0].associated_type;
        if (id == SEL_CA) return sub2 && assoc == 13 ? NS_MAND : NS_EXCL;
        if (id == DEST_CA) return assoc == 5 ? NS_MAND : NS_EXCL;
        if (id == ENDPOINT) return assoc == 5 ? NS_OPT : NS_EXCL;
        return NS_OPT;
    }
    case 0x9E:
        return NS_OPT;
    case 0xB0:
        return sub2 ? NS_MAND : NS_EXCL;
    default:
        no_case("at5_ie_type_eval");
    }
}

} // extern "C"
