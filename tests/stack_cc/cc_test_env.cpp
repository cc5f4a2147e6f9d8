#include "cc_test_env.h"

#include <cstring>

#include "stack/cc/cc.h"
#include "stack/cc/cc_int.h"
#include "stack/services/entity.h"

namespace cc_test {

void set_str(char* dst, size_t room, const char* s)
{
    std::memset(dst, 0, room);
    std::strncpy(dst, s, room - 1);
}

cc_config_t default_record(uint8_t nai, uint16_t country, uint8_t op)
{
    cc_config_t r;
    std::memset(&r, 0, sizeof r);
    r.nb_profiles = 1;
    cc_profile_t& p = r.profile[0];
    p.nai = nai;
    p.ent_user = 'A';
    p.sapi_user = 'a';
    p.nb_calls = 4;
    p.in_calls_behaviour = 0;
    p.uui_recognition = 1;
    set_str(p.services, sizeof p.services, "VXPF4DTKWM712OU");
    p.local_nb_count = 3;
    for (auto& l : p.local) {
        l.order = 255;
        set_str(l.services, sizeof l.services, "VXPF4DTKWM712OU");
    }
    p.country = country;
    p.operator_code = op;
    p.type = 1;
    p.priority = 0;
    p.ph_nai = nai;
    p.behaviour2 = 0x8000;
    r.def_country = 0xFFFF;
    r.def_operator = 0xFF;
    return r;
}

void add_local(cc_profile_t& p, int i, const char* nb, uint8_t order, const char* services, uint8_t value)
{
    cc_local_nb_t& l = p.local[i];
    set_str(l.number, sizeof l.number, nb);
    set_str(l.services, sizeof l.services, services);
    l.order = order;
    l.value = value;
}

body& body::add(uint8_t slot, const bytes& values)
{
    while (b_.size() % 4)
        b_.push_back(0);
    uint8_t off = uint8_t(b_.size());
    uint8_t* link = &b_[slot];
    while (*link)
        link = &b_[*link];
    *link = off;
    b_.push_back(0);
    b_.insert(b_.end(), values.begin(), values.end());
    return *this;
}

body& body::flag(uint8_t slot)
{
    while (b_.size() % 4)
        b_.push_back(0);
    b_[slot] = uint8_t(b_.size());
    return *this;
}

bytes str(const std::string& s)
{
    bytes v{uint8_t(s.size() + 1)};
    v.insert(v.end(), s.begin(), s.end());
    v.push_back(0);
    return v;
}

bytes ets_chan_bri(uint8_t sel, uint8_t excl) { return {0, excl, 0, sel, 0xFF, 0xFF, 0}; }
bytes ets_cause(uint8_t cls, uint8_t value) { return {0, 0, 0, cls, value, 0}; }

bytes ets_called(const std::string& digits)
{
    bytes v{0, 1};
    bytes s = str(digits);
    v.insert(v.end(), s.begin(), s.end());
    return v;
}

bytes ets_calling(const std::string& digits, uint8_t screening)
{
    bytes v{0, 1, 0, screening};
    bytes s = str(digits);
    v.insert(v.end(), s.begin(), s.end());
    return v;
}

bytes ets_bc(uint8_t cap, uint8_t rate, uint8_t l1, uint8_t sync, uint8_t ur, uint8_t l3)
{
    bytes v(22, 0xFF);
    v[0] = 0;
    v[1] = cap;
    v[2] = 0;
    v[3] = rate;
    v[4] = 0;
    v[5] = rate;
    v[6] = l1;
    v[7] = sync;
    v[9] = ur;
    v[21] = l3;
    return v;
}

bytes ets_conn_in(const ets_setup& s)
{
    body b(16);
    if (s.complete)
        b.flag(0);
    b.add(1, ets_bc(s.cap));
    if (s.chan >= 0)
        b.add(2, ets_chan_bri(uint8_t(s.chan), s.excl));
    if (s.progress)
        b.add(4, {0, 0, 8});
    for (const std::string& d : s.display)
        b.add(6, str(d));
    if (!s.calling.empty())
        b.add(8, ets_calling(s.calling, s.screening));
    if (s.has_called)
        b.add(10, ets_called(s.called));
    if (!s.called_sub.empty()) {
        bytes v{2, 0};
        bytes t = str(s.called_sub);
        v.insert(v.end(), t.begin(), t.end());
        b.add(11, v);
    }
    if (s.hlc != 0xFF)
        b.add(13, {0, s.hlc, 0xFF});
    return b.data();
}

namespace {
void to_cc(message* m) { cc(m); }
} // namespace

env::env(bool start_sm)
{
    cc_var_init(0);
    rt_ = std::make_unique<stack_test::runtime>(
        std::initializer_list<stack_test::entity_spec>{{ENT_CC, to_cc}, {ENT_NS}, {ENT_L4}});
    if (start_sm)
        rt_->start();
}

env::~env()
{
    rt_.reset();
    cc_var_init(0);
}

uint8_t env::configure(const cc_config_t& rec)
{
    return cc_config(reinterpret_cast<const uint8_t*>(&rec), sizeof rec);
}

void env::from_ns(uint8_t code, uint8_t conn_id, const bytes& b, uint8_t nai)
{
    stack_test::send(ENT_NS, ENT_CC, code, b, nai, 0, conn_id, true);
    rt_->turn();
}

void env::ns_error(uint8_t conn_id, uint16_t letter, uint16_t value, uint8_t nai)
{
    bytes d(10, 0);
    std::memcpy(d.data(), &letter, 2);
    std::memcpy(d.data() + 2, &value, 2);
    stack_test::send(ENT_NS, ENT_CC, '?', d, nai, 0, conn_id, false);
    rt_->turn();
}

void env::from_user(uint8_t code, uint8_t conn_id, const bytes& data, uint8_t sapi, uint8_t nai)
{
    stack_test::send(ENT_L4, ENT_CC, code, data, nai, sapi, conn_id, false);
    rt_->turn();
}

std::vector<stack_test::event> env::take()
{
    std::vector<stack_test::event> out;
    const auto& t = rt_->trace();
    for (; taken_ < t.size(); ++taken_)
        if (t[taken_].from == ENT_CC && (t[taken_].to == ENT_NS || t[taken_].to == ENT_L4))
            out.push_back(t[taken_]);
    seen_.insert(seen_.end(), out.begin(), out.end());
    return out;
}

std::string env::step()
{
    std::string s;
    for (const auto& e : take()) {
        if (!s.empty())
            s += ' ';
        s += char(e.to);
        s += ':';
        s += char(e.code);
    }
    return s;
}

const stack_test::event* env::last(uint8_t to, uint8_t code) const
{
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it)
        if (it->to == to && it->code == code)
            return &*it;
    return nullptr;
}

bytes conn_rq_data(uint8_t profile, const std::string& called, const std::string& calling, uint8_t chan,
                  uint8_t excl, uint8_t complete, const std::string& uui)
{
    bytes d(84, 0);
    d[2] = profile;
    d[3] = complete;
    for (int i = 4; i <= 8; ++i)
        d[i] = 0xFF;
    d[9] = chan != 0;
    d[11] = chan;
    d[74] = excl;
    d[79] = uint8_t(called.size());
    d[80] = uint8_t(calling.size());
    d[81] = uint8_t(uui.size());
    for (const std::string* s : {&called, &calling, &uui}) {
        d.insert(d.end(), s->begin(), s->end());
        d.push_back(0);
    }
    return d;
}

cc_na* na_of(uint8_t nai)
{
    for (cc_na_block* b = p_cc_tree; b; b = b->p_next)
        if (b->na.nai == nai)
            return &b->na;
    return nullptr;
}

cc_call* call_of(uint8_t nai, uint8_t conn_id)
{
    cc_na_block* b = p_cc_tree;
    while (b && b->na.nai != nai)
        b = b->p_next;
    if (!b)
        return nullptr;
    for (cc_call_block* c = b->p_first_call; c; c = c->p_next)
        if (c->call.state != 0 && c->call.conn_id == conn_id)
            return &c->call;
    return nullptr;
}

} // namespace cc_test
