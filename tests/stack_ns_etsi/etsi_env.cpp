#include "etsi_env.h"

#include <cstring>

#include "stack/ns/europe/ets_err.h"
#include "stack/ns/europe/ets_tables.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/ns/ns.h"
#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"
#include "stack/ns/ns_ssdu.h"
#include "stack/services/sm_config.h"

namespace etsi_test {

namespace {

env* g_env = nullptr;
constexpr uint8_t NAI = 0;
constexpr uint8_t CES = 1;

uint8_t type_of(const bytes& l3)
{
    if (l3.size() < 2) return 0;
    size_t at = 2 + (l3[1] & 0x0F);
    // A type with bit 8 set follows an escape octet 0 in some variants.
    if (at + 1 < l3.size() && l3[at] == 0) ++at;
    return at < l3.size() ? l3[at] : 0;
}

void send_dl(uint8_t code, const bytes& data)
{
    stack_test::send(ENT_DL_D, ENT_NS, code, data, NAI, 0, CES, !data.empty());
}

} // namespace

struct hooks {
    static void record(char to, message* m)
    {
        out o{to, m->code, m->conn_id, stack_test::data_of(m)};
        if (to == 'N') o.code = type_of(o.data);
        g_env->outs_.push_back(o);
    }

    static void data_link(message* m)
    {
        switch (m->code) {
        case NS_DL_DA_RQ:
            record('N', m);
            break;
        case NS_DL_EST_RQ:
            record('D', m);
            // The link comes up at once, unless the test holds it down.
            if (g_env->answer_est_)
                stack_test::send(ENT_DL_D, ENT_NS, NS_DL_EST_CO, {64, 0}, m->nai, 0, m->conn_id);
            break;
        case NS_DL_REL_RQ:
            record('D', m);
            stack_test::send(ENT_DL_D, ENT_NS, NS_DL_REL_CO, {}, m->nai, 0, m->conn_id);
            break;
        default:
            record('D', m);
        }
        free_msg(m);
    }
};

env::env(const config& c)
{
    g_env = this;
    stack_test::clock_set_ns(1000000000000ull);
    rt_ = std::make_unique<stack_test::runtime>(std::initializer_list<stack_test::entity_spec>{
        {ENT_NS, [](message* m) { ns(m); }},
        {ENT_MNS, [](message* m) { hooks::record('M', m); free_msg(m); }},
        {ENT_CC, [](message* m) { hooks::record('C', m); free_msg(m); }},
        {ENT_DL_D, [](message* m) { hooks::data_link(m); }},
    });
    log_ = std::make_unique<stack_test::log_capture>();
    saved_debug_ = debug;
    debug = 2;   // the state machine's own log lines
    ns_var_init(0);

    ns_cfg_record r;
    std::memset(&r, 0, sizeof r);
    r.nb_profiles = 1;
    ns_cfg_profile& p = r.profile[0];
    p.nai = NAI;
    p.type = c.itf;
    p.fct = FG_TE_NET;
    p.channel_nb = c.itf == NS_BRI ? 2 : 30;
    p.outgoing_call_nb = c.outgoing;
    p.incoming_call_nb = c.incoming;
    p.connection = c.connection;
    p.t309_option = c.t309;
    p.operator_code = c.operator_code;
    p.country = c.country;
    p.dl_nai = NAI;
    std::strncpy(p.spid, c.spid, sizeof p.spid - 1);
    p.subscription = c.subscription;
    std::memcpy(p.call_timer, c.call_timer, sizeof p.call_timer);
    r.def_operator = c.operator_code;
    r.def_country = c.country;
    bytes rec(reinterpret_cast<uint8_t*>(&r), reinterpret_cast<uint8_t*>(&r) + sizeof r);
    stack_test::send(ENT_MNS, ENT_NS, NS_CONFIG_RQ, rec, 255, 255, 0, true);
    rt_->turn();
    for (auto& o : outs_) if (o.to == 'M' && o.code == NS_CONFIG_CO) {
        EXPECT_TRUE(o.data.size() > 2 && o.data[0] == RES_DONE) << "configuration refused: "
            << int(o.data.size() > 1 ? o.data[1] : 0);
    }
    // The core's ETSI tables name this state machine.
    if (c.operator_code == ETS_OPERATOR_CODE) {
        EXPECT_TRUE(p_uchar_fct_table && p_uchar_fct_table[0] == ets_circuit_switched_call &&
                    p_uchar_fct_table[1] == ets_error_handler && p_void_fct_table &&
                    p_void_fct_table[0] == ets_csc_dl_reinit);
    }
    if (c.itf == NS_BRI && c.link_up) link_up();
    else rt_->turn();
    take();
}

env::~env()
{
    // Give back what live calls and held traffic keep, then every message
    // and buffer must be home.
    if (ns_access_na(NAI) == RES_DONE) {
        for (ns_access_first_call(); p_call; ns_access_next_call())
            if (p_call->state != NS_CALL_FREE) {
                ns_call* c = p_call;
                call_clear();
                p_call = c;
            }
        if ((p_nsdl = ns_pp_dlci(p_nsna)) != nullptr) {
            ns_discard_queue_dl();
            ns_discard_queue_cc();
            if (p_nsdl->restart_copy) free_buffer(p_nsdl->restart_copy);
            p_nsdl->restart_copy = nullptr;
        }
        p_call = nullptr;
        p_nsdl = nullptr;
    }
    rt_->turn();
    EXPECT_TRUE(stack_test::no_pool_leak());
    take();
    debug = saved_debug_;
    log_.reset();
    rt_.reset();
    g_env = nullptr;
}

void env::from_net(const bytes& l3)
{
    send_dl(NS_DL_DA_IN, l3);
    rt_->turn();
}

void env::from_net_ui(const bytes& l3)
{
    stack_test::send(ENT_DL_D, ENT_NS, NS_DL_U_DA_IN, l3, NAI, 0, 0, true);
    rt_->turn();
}

void env::from_cc(uint8_t code, uint8_t conn_id, const bytes& b)
{
    stack_test::send(ENT_CC, ENT_NS, code, b, NAI, 0, conn_id, !b.empty());
    rt_->turn();
}

void env::from_mns(uint8_t code, const bytes& data)
{
    stack_test::send(ENT_MNS, ENT_NS, code, data, NAI, 255, 255, !data.empty());
    rt_->turn();
}

void env::link_up()
{
    send_dl(NS_DL_EST_IN, {64, 0});
    rt_->turn();
}

void env::link_down()
{
    send_dl(NS_DL_REL_IN, {});
    rt_->turn();
}

void env::link_confirmed()
{
    send_dl(NS_DL_EST_CO, {64, 0});
    rt_->turn();
}

void env::elapse(uint32_t ms)
{
    for (uint32_t t = 0; t < ms; t += i_service.timer_system_tick)
        rt_->turn(1);
}

namespace {
bool shown(const out& o) { return !(o.to == 'M' && (o.code == 'h' || o.code == NS_ERROR_REPORT)); }
}

std::vector<out> env::take()
{
    std::vector<out> v;
    for (size_t i = taken_; i < outs_.size(); ++i)
        if (shown(outs_[i])) v.push_back(outs_[i]);
    taken_ = outs_.size();
    return v;
}

std::string env::errors_reported() const
{
    std::string s;
    for (const out& o : outs_)
        if (o.to == 'M' && o.code == NS_ERROR_REPORT && o.data.size() > 2) s += char(o.data[2]);
    return s;
}

std::string env::step() { return render(take()); }

const out* env::last_to_net() const
{
    for (auto it = outs_.rbegin(); it != outs_.rend(); ++it)
        if (it->to == 'N') return &*it;
    return nullptr;
}

const out* env::last_to_cc() const
{
    for (auto it = outs_.rbegin(); it != outs_.rend(); ++it)
        if (it->to == 'C' && it->code != NS_ERROR_REPORT) return &*it;
    return nullptr;
}

ns_call* env::call(uint8_t conn_id)
{
    if (ns_access_na(NAI) != RES_DONE) return nullptr;
    if (ns_access_conn_id(NS_KIND_ALL, conn_id) != RES_DONE) return nullptr;
    return p_call && p_call->state != NS_CALL_FREE ? p_call : nullptr;
}

ns_dlci* env::dlci()
{
    if (ns_access_na(NAI) != RES_DONE) return nullptr;
    return ns_pp_dlci(p_nsna);
}

std::string env::log_text() { return log_->text(); }

const char* msg_name(uint8_t type)
{
    switch (type) {
    case 0x01: return "ALERTING";
    case 0x02: return "CALL_PROC";
    case 0x03: return "PROGRESS";
    case 0x05: return "SETUP";
    case 0x90: return "CONF";
    case 0x91: return "CONF_ACK";
    case 0x92: return "CONF_REJ";
    case 0x93: return "TRANS";
    case 0x94: return "TRANS_ACK";
    case 0x95: return "TRANS_REJ";
    case 0x96: return "ASSOC";
    case 0x97: return "ASSOC_ACK";
    case 0x98: return "DROP";
    case 0x99: return "DROP_ACK";
    case 0x9A: return "DROP_REJ";
    case 0x9B: return "HOLD";
    case 0x9C: return "HOLD_ACK";
    case 0x9D: return "HOLD_REJ";
    case 0x9E: return "RECONN";
    case 0x9F: return "RECONN_ACK";
    case 0xB0: return "RECONN_REJ";
    case 0xB1: return "REDIR";
    case 0xF7: return "MAN_INFO";
    case 0x07: return "CONNECT";
    case 0x0D: return "SETUP_ACK";
    case 0x0F: return "CONNECT_ACK";
    case 0x20: return "USER_INFO";
    case 0x24: return "HOLD";
    case 0x28: return "HOLD_ACK";
    case 0x30: return "HOLD_REJ";
    case 0x31: return "RETRIEVE";
    case 0x33: return "RETRIEVE_ACK";
    case 0x37: return "RETRIEVE_REJ";
    case 0x25: return "SUSPEND";
    case 0x26: return "RESUME";
    case 0x45: return "DISCONNECT";
    case 0x46: return "RESTART";
    case 0x4D: return "RELEASE";
    case 0x4E: return "RESTART_ACK";
    case 0x5A: return "REL_COMP";
    case 0x62: return "FACILITY";
    case 0x64: return "REGISTER";
    case 0x6E: return "NOTIFY";
    case 0x75: return "STATUS_ENQ";
    case 0x7B: return "INFO";
    case 0x7D: return "STATUS";
    case 0xFE: return "K_SETUP_ACK";
    // 1TR6's own message set
    case 0x40: return "DETACH";
    case 0x60: return "FACILITY";
    case 0x63: return "STATUS";
    case 0x65: return "FAC_REJ";
    case 0x68: return "FAC_ACK";
    case 0x69: return "CON_CON";
    case 0x6D: return "INFO";
    default: return "?";
    }
}

std::string render(const std::vector<out>& v)
{
    std::string s;
    for (const out& o : v) {
        if (!shown(o)) continue;
        if (!s.empty()) s += ' ';
        s += o.to;
        s += ':';
        if (o.to == 'N') {
            s += msg_name(o.code);
        } else if (o.to == 'C' && o.code == NS_ERROR_REPORT) {
            s += '?';
            s += char(o.data.size() >= 1 ? o.data[0] : ' ');
        } else {
            s += char(o.code);
        }
    }
    return s;
}

bytes msg(uint8_t type, uint8_t cr, std::initializer_list<bytes> elements)
{
    bytes m = {0x08, 0x01, cr, type};
    for (const bytes& e : elements) append(m, e);
    return m;
}

uint8_t cr_of(const ns_call* c)
{
    // Internal references: even for this side's calls, odd for the network's.
    uint32_t r = c->call_ref;
    return uint8_t(((r & 1) ? 0x00 : 0x80) | ((r >> 1) & 0x7F));
}

const bytes IE_BC_SPEECH = {0x04, 0x03, 0x80, 0x90, 0xA3};
const bytes IE_CHAN_B1 = {0x18, 0x01, 0x89};
const bytes IE_SENDING_COMPLETE = {0xA1};

bytes ie_cause(uint8_t cause, std::initializer_list<uint8_t> diag)
{
    bytes e = {0x08, uint8_t(2 + diag.size()), 0x80, uint8_t(0x80 | cause)};
    append(e, diag.begin(), diag.end());
    return e;
}

bytes ie_call_state(uint8_t state) { return {0x14, 0x01, state}; }
bytes ie_progress(uint8_t description) { return {0x1E, 0x02, 0x80, uint8_t(0x80 | description)}; }
bytes ie_restart(uint8_t cls) { return {0x79, 0x01, uint8_t(0x80 | cls)}; }

bytes ie_called(const char* digits)
{
    size_t n = std::strlen(digits);
    bytes e = {0x70, uint8_t(n + 1), 0x81};
    append(e, digits, digits + n);
    return e;
}

namespace {
uint8_t g_digits[32];
}

void fill_bc_speech()
{
    ie_implicit_val_x(0, 0x04, 0);
    i_bc[0].transfer_capability = 0;
    i_bc[0].layer_1_protocol = 3;
    set_ie_i(0, 0x04);
}

void fill_called(const char* digits)
{
    ie_implicit_val_x(0, NS_IE_CALLED_NB, 0);
    std::strncpy(reinterpret_cast<char*>(g_digits), digits, sizeof g_digits - 1);
    i_called_nb[0].type_of_number = 0;
    i_called_nb[0].numbering_plan = 1;
    i_called_nb[0].digit_count = uint8_t(std::strlen(digits));
    i_called_nb[0].digits = g_digits;
    set_ie_i(0, NS_IE_CALLED_NB);
}

void fill_cause(uint8_t cause_class, uint8_t value)
{
    ie_implicit_val_x(0, NS_IE_CAUSE, 0);
    set_i_cause(cause_class, value, nullptr);
}

void fill_sending_complete() { set_ie_i(NS_CODESET_SO, NS_IE_SENDING_COMPLETE); }

bytes body(uint8_t code, const std::function<void()>& fill)
{
    static uint8_t area[512];
    if (ns_access_na(NAI) != RES_DONE) return {};
    ns_build_p_table();
    direction = NS_DIR_SSDU_ENC;
    reset_ie_i(0);
    if (fill) fill();
    std::memset(area, 0, sizeof area);
    p_ssdu = area;
    p_ssdu_end = area + sizeof area;
    p_ssdu_buffer = nullptr;
    uint16_t n = 0;
    EXPECT_EQ(s_ssdu(code, &n), RES_DONE) << "primitive " << char(code);
    reset_ie_i(0);
    p_call = nullptr;
    p_nsdl = nullptr;
    return bytes(area, area + n);
}

namespace {

// The first element `id` of codeset 0 in a layer-3 message.
const uint8_t* find_ie(const bytes& l3, uint8_t id, uint8_t* lgth)
{
    if (l3.size() < 4) return nullptr;
    size_t i = 3 + (l3[1] & 0x0F);
    while (i < l3.size()) {
        uint8_t o = l3[i];
        if (o & 0x80) { ++i; continue; }
        if (i + 1 >= l3.size()) return nullptr;
        uint8_t n = l3[i + 1];
        if (o == id) {
            *lgth = n;
            return &l3[i + 2];
        }
        i += 2 + n;
    }
    return nullptr;
}

} // namespace

int cause_in(const bytes& l3)
{
    uint8_t n = 0;
    const uint8_t* c = find_ie(l3, NS_IE_CAUSE, &n);
    if (!c || n < 2) return -1;
    uint8_t k = (c[0] & 0x80) ? 1 : 2;   // octet 3a present without bit 8
    return k < n ? (c[k] & 0x7F) : -1;
}

bytes cause_diag_in(const bytes& l3)
{
    uint8_t n = 0;
    const uint8_t* c = find_ie(l3, NS_IE_CAUSE, &n);
    if (!c || n < 2) return {};
    uint8_t k = (c[0] & 0x80) ? 2 : 3;
    return k < n ? bytes(c + k, c + n) : bytes{};
}

int call_state_in(const bytes& l3)
{
    uint8_t n = 0;
    const uint8_t* c = find_ie(l3, NS_IE_CALL_STATE, &n);
    return c && n >= 1 ? (c[0] & 0x3F) : -1;
}

prim_cause cause_in_primitive(const bytes& b, uint8_t slot)
{
    prim_cause r;
    if (slot >= b.size() || b[slot] == 0) return r;
    size_t at = b[slot];
    if (at + 7 > b.size()) return r;
    r.cause = (b[at + 4] << 4) | (b[at + 5] & 0x0F);
    uint8_t n = b[at + 6];
    if (n != 0 && at + 7 + n <= b.size()) r.diag.assign(b.begin() + long(at + 7), b.begin() + long(at + 7 + n));
    return r;
}

} // namespace etsi_test
