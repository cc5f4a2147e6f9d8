#include "spid.h"

#include <string>

#include "sim.h"

namespace isdnsim {

namespace {

constexpr uint8_t PD = 0x08, MT_INFO = 0x7B, MT_SETUP = 0x05, MT_ALERTING = 0x01, MT_MIM = 0xF7;
constexpr uint8_t IE_CAUSE = 0x08, IE_SIGNAL = 0x34, IE_SPID = 0x3A, IE_EID = 0x3B, IE_CALLED = 0x70;
constexpr uint8_t IE_MANAGEMENT = 0x7A, IE_AT5_EID = 0x26;   // codeset 6

int sapi_of(const std::vector<uint8_t> &f) { return f[0] >> 2; }
int tei_of(const std::vector<uint8_t> &f) { return f[1] >> 1; }
bool i_frame(const std::vector<uint8_t> &f) { return f.size() >= 4 && (f[2] & 1) == 0; }
bool s_frame(const std::vector<uint8_t> &f) { return f.size() >= 4 && (f[2] & 3) == 1; }
bool u_frame(const std::vector<uint8_t> &f) { return f.size() >= 3 && (f[2] & 3) == 3; }

// SABME, UA, DISC, DM: the link (re)starts or ends; numbering starts anew.
bool link_reset(const std::vector<uint8_t> &f)
{
    if (!u_frame(f))
        return false;
    uint8_t c = f[2] & 0xEF;
    return c == 0x6F || c == 0x63 || c == 0x43 || c == 0x0F;
}

void reset(SpidLink &l)
{
    l = SpidLink{};
    l.lib_after[127] = 0;
    l.up_term_of_lib[127] = 127;
}

SpidLink &link(Port &p, int tei)
{
    auto it = p.spid.links.find(tei);
    if (it == p.spid.links.end()) {
        it = p.spid.links.emplace(tei, SpidLink{}).first;
        reset(it->second);
    }
    return it->second;
}

// The elements of a Q.931 message from `at` on: calls fn(id, value, len)
// for each variable-length one; stops when fn returns false.
template <class Fn> void walk(const std::vector<uint8_t> &m, size_t at, Fn fn)
{
    while (at < m.size()) {
        uint8_t id = m[at];
        if (id & 0x80) {
            ++at;
            continue;
        }
        if (at + 1 >= m.size() || at + 2 + m[at + 1] > m.size())
            return;
        if (!fn(id, at, m[at + 1]))
            return;
        at += 2 + m[at + 1];
    }
}

void send_down(Port &p, const std::vector<uint8_t> &f) { network_frame(p, f.data(), f.size()); }

// An I frame of the network's on the terminal's link, numbered on the
// terminal's side only.
void inject(Port &p, int tei, SpidLink &l, uint8_t nr, const std::vector<uint8_t> &q931)
{
    std::vector<uint8_t> f = {0x02, uint8_t((tei << 1) | 1), uint8_t(l.term_next << 1), uint8_t(nr << 1)};
    f.insert(f.end(), q931.begin(), q931.end());
    l.lib_after[l.term_next] = l.lib_next;
    l.term_next = (l.term_next + 1) & 127;
    send_down(p, f);
}

void answer(Port &p, int tei, SpidLink &l, uint8_t nr, const std::string &spid)
{
    const PlanPort &c = p.cfg;
    if (c.spid_noanswer) {
        logmsg("port %s: SPID %s left unanswered", c.name.c_str(), spid.c_str());
        std::vector<uint8_t> rr = {0x00, uint8_t((tei << 1) | 1), 0x01, uint8_t(nr << 1)};
        send_down(p, rr);
        return;
    }
    for (const PlanSpid &s : c.spids)
        if (s.spid == spid) {
            logmsg("port %s: SPID %s: endpoint identifier USID %d TID %d", c.name.c_str(), spid.c_str(),
                   s.usid, s.tid);
            inject(p, tei, l, nr,
                   {PD, 0x00, MT_INFO, IE_EID, 0x02, uint8_t(0x80 | s.usid), uint8_t(0x80 | s.tid)});
            return;
        }
    // Cause 100, invalid information element contents, the SPID element
    // as diagnostic.
    logmsg("port %s: SPID %s unknown, refused", c.name.c_str(), spid.c_str());
    inject(p, tei, l, nr, {PD, 0x00, MT_INFO, IE_CAUSE, 0x03, 0x82, 0xE4, IE_SPID});
}

// The SPID of an INFORMATION with the dummy call reference, or "".
std::string spid_of(const std::vector<uint8_t> &f)
{
    if (f.size() < 7 || f[4] != PD || f[5] != 0x00 || f[6] != MT_INFO)
        return "";
    std::string spid;
    walk(f, 7, [&](uint8_t id, size_t at, uint8_t n) {
        if (id != IE_SPID)
            return true;
        spid.assign(f.begin() + long(at + 2), f.begin() + long(at + 2 + n));
        return false;
    });
    return spid;
}

// 5ESS: the terminal's MANAGEMENT INFORMATION (type 0xF7) and its
// management element (codeset 6, 0x7A): the octets after the element's
// length, the header triple, the message's octets up to the type and the
// shift that led to the element.
struct Mim {
    uint8_t op_class = 0, op_type = 0, op_value = 0;
    std::string spid;                  // parameter 1
    std::vector<uint8_t> head;         // protocol discriminator .. type
    uint8_t shift = 0x96;
};

bool mim_of(const std::vector<uint8_t> &f, Mim &m)
{
    if (f.size() < 8 || f[4] != PD)
        return false;
    size_t at = 4 + 2 + (f[5] & 0x0F);
    if (at < f.size() && f[at] == 0x00)
        ++at;   // escape octet before a type with bit 8 set
    if (at >= f.size() || f[at] != MT_MIM)
        return false;
    m.head.assign(f.begin() + 4, f.begin() + long(at + 1));
    int codeset = 0;
    bool once = false;
    for (size_t i = at + 1; i < f.size();) {
        uint8_t id = f[i];
        if ((id & 0xF0) == 0x90) {   // shift
            codeset = id & 0x07;
            once = (id & 0x08) != 0;
            m.shift = id;
            ++i;
            continue;
        }
        if (id & 0x80) {
            ++i;
            continue;
        }
        if (i + 1 >= f.size() || i + 2 + f[i + 1] > f.size())
            return false;
        const uint8_t n = f[i + 1];
        if (codeset == 6 && id == IE_MANAGEMENT && n >= 4) {
            const uint8_t *v = &f[i + 2];
            m.op_class = (v[2] >> 4) & 0x07;
            m.op_type = v[2] & 0x07;
            m.op_value = v[3] & 0x7F;
            for (size_t k = 4; k + 1 < n;) {
                const uint8_t pid = v[k] & 0x7F, plen = v[k + 1];
                if (!(v[k] & 0x80) || k + 2 + plen > n)
                    break;
                if (pid == 1)
                    m.spid.assign(v + k + 2, v + k + 2 + plen);
                k += 2 + plen;
            }
            return true;
        }
        i += 2 + n;
        if (once)
            codeset = 0;
    }
    return false;
}

// The switch's MANAGEMENT INFORMATION with header (class, type, value) and
// the given parameters, on the global call reference the terminal used.
std::vector<uint8_t> mim(const Mim &to, uint8_t c, uint8_t t, uint8_t v, const std::vector<uint8_t> &params)
{
    std::vector<uint8_t> q(to.head);
    if (q.size() >= 3 && (q[1] & 0x0F) >= 1)
        q[2] ^= 0x80;   // the call-reference flag of the answering side
    std::vector<uint8_t> ie = {0x03, 0x80, uint8_t(0x80 | (c << 4) | t), uint8_t(0x80 | v)};
    ie.insert(ie.end(), params.begin(), params.end());
    q.push_back(to.shift);
    q.push_back(IE_MANAGEMENT);
    q.push_back(uint8_t(ie.size()));
    q.insert(q.end(), ie.begin(), ie.end());
    return q;
}

void ack_only(Port &p, int tei, uint8_t nr)
{
    std::vector<uint8_t> rr = {0x00, uint8_t((tei << 1) | 1), 0x01, uint8_t(nr << 1)};
    send_down(p, rr);
}

// A SPID report (0, 1, 1) gets the endpoint identifier assignment (1, 3, 1)
// or the refusal (5, 0, 0); the terminal's acknowledgement (2, 3, 1) and
// every other management message of the terminal are only acknowledged.
void answer_mim(Port &p, int tei, SpidLink &l, uint8_t nr, const Mim &m)
{
    const PlanPort &c = p.cfg;
    if (m.op_class != 0 || m.op_type != 1 || m.op_value != 1 || m.spid.empty() || c.spid_noanswer) {
        if (m.op_class == 0 && c.spid_noanswer)
            logmsg("port %s: SPID %s left unanswered", c.name.c_str(), m.spid.c_str());
        ack_only(p, tei, nr);
        return;
    }
    for (const PlanSpid &s : c.spids)
        if (m.spid == s.spid.substr(0, m.spid.size()) && !m.spid.empty()) {
            logmsg("port %s: SPID %s: endpoint identifier USID %d TID %d", c.name.c_str(), m.spid.c_str(),
                   s.usid, s.tid);
            inject(p, tei, l, nr, mim(m, 1, 3, 1, {0x82, 0x02, uint8_t(s.usid), uint8_t(s.tid & 0x7F)}));
            return;
        }
    logmsg("port %s: SPID %s unknown, refused", c.name.c_str(), m.spid.c_str());
    inject(p, tei, l, nr, mim(m, 5, 0, 0, {}));
}

// Where the elements of a Q.931 message begin (after the message type),
// or 0 when it is not one.
size_t elements_at(const std::vector<uint8_t> &f, size_t q931)
{
    if (f.size() < q931 + 3 || f[q931] != PD)
        return 0;
    const size_t type_at = q931 + 2 + (f[q931 + 1] & 0x0F);
    return type_at < f.size() ? type_at + 1 : 0;
}

// Puts element `ie` (identifier first) in its place among the codeset-0
// elements from `at` on, unless one of its identifier is there.
void insert_element(std::vector<uint8_t> &f, size_t at, const std::vector<uint8_t> &ie)
{
    size_t insert_at = f.size();
    while (at < f.size()) {
        uint8_t id = f[at];
        if (id & 0x80) {
            if ((id & 0xF0) == 0x90 && insert_at == f.size())
                insert_at = at;   // a shift: codeset 0 ends here
            ++at;
            continue;
        }
        if (at + 1 >= f.size() || at + 2 + f[at + 1] > f.size())
            return;
        if (id == ie[0])
            return;
        if (id > ie[0] && insert_at == f.size())
            insert_at = at;
        at += 2 + f[at + 1];
    }
    f.insert(f.begin() + long(insert_at), ie.begin(), ie.end());
}

// The digits of the called party number from `at` on, or "".
std::string called_of(const std::vector<uint8_t> &f, size_t at)
{
    std::string called;
    std::vector<uint8_t> m(f.begin() + long(at), f.end());
    walk(m, 0, [&](uint8_t id, size_t i, uint8_t n) {
        if (id != IE_CALLED || n < 1)
            return true;
        called.assign(m.begin() + long(i + 3), m.begin() + long(i + 2 + n));
        return false;
    });
    return called;
}

// The endpoint identifier of the number a broadcast SETUP calls (5ESS: its
// own element, in codeset 6 after the others).
void tag_setup(Port &p, std::vector<uint8_t> &f, size_t at)
{
    const std::string called = called_of(f, at);
    for (const PlanSpid &s : p.cfg.spids)
        if (!called.empty() && s.number == called) {
            if (p.cfg.network == Network::ess5) {
                const uint8_t eid[] = {0x96, IE_AT5_EID, 0x02, uint8_t(s.usid), uint8_t(s.tid & 0x7F)};
                f.insert(f.end(), eid, eid + sizeof eid);
            } else {
                insert_element(f, at, {IE_EID, 0x02, uint8_t(0x80 | s.usid), uint8_t(0x80 | s.tid)});
            }
            return;
        }
}

// A DMS-100 switch rings the terminal (SETUP: alerting on, pattern 0) and
// gives the caller ring-back tone (ALERTING) with a signal element.
void add_signal(std::vector<uint8_t> &f, size_t at, uint8_t type)
{
    if (type == MT_SETUP)
        insert_element(f, at, {IE_SIGNAL, 0x01, 0x40});
    else if (type == MT_ALERTING)
        insert_element(f, at, {IE_SIGNAL, 0x01, 0x01});
}

// The message a frame of the network's carries, as isdnsim's switch
// completes what libpri leaves out.
void complete_message(Port &p, std::vector<uint8_t> &f, bool broadcast)
{
    const size_t q931 = broadcast ? 3 : 4;
    const size_t at = elements_at(f, q931);
    if (at == 0)
        return;
    const uint8_t type = f[at - 1];
    if (broadcast && type == MT_SETUP && spid_enabled(p))
        tag_setup(p, f, at);
    if (p.cfg.network == Network::dms100) {
        add_signal(f, at, type);
        // DMS-100 has no sending complete (0xA1, single octet).
        for (size_t i = at; i < f.size();) {
            if (f[i] == 0xA1) {
                f.erase(f.begin() + long(i));
                continue;
            }
            if (f[i] & 0x80 || i + 1 >= f.size())
                ++i;
            else
                i += 2 + f[i + 1];
        }
    }
}

}  // namespace

bool spid_enabled(const Port &p) { return !p.user_side && (!p.cfg.spids.empty() || p.cfg.spid_noanswer); }

bool spid_up(Port &p, std::vector<uint8_t> &f)
{
    if (!spid_enabled(p) || f.size() < 3 || sapi_of(f) != 0 || tei_of(f) == 127)
        return false;
    SpidLink &l = link(p, tei_of(f));
    if (link_reset(f)) {
        reset(l);
        return false;
    }
    if (!i_frame(f) && !s_frame(f))
        return false;
    const uint8_t nr = f[3] >> 1;
    if (i_frame(f)) {
        const uint8_t ns = f[2] >> 1;
        Mim m;
        if (p.cfg.network == Network::ess5 && mim_of(f, m)) {
            l.taken[ns] = true;
            l.up_taken = (l.up_taken + 1) & 127;
            answer_mim(p, tei_of(f), l, (ns + 1) & 127, m);
            return true;
        }
        std::string spid = p.cfg.network == Network::ess5 ? std::string() : spid_of(f);
        if (!spid.empty()) {
            l.taken[ns] = true;
            l.up_taken = (l.up_taken + 1) & 127;
            answer(p, tei_of(f), l, (ns + 1) & 127, spid);
            return true;
        }
        const uint8_t lns = (ns - l.up_taken) & 127;
        l.up_term_of_lib[lns] = ns;
        l.taken[ns] = false;
        f[2] = uint8_t(lns << 1);
    }
    // The terminal's acknowledgement in libpri's numbering.
    f[3] = uint8_t((l.lib_after[(nr - 1) & 127] << 1) | (f[3] & 1));
    return false;
}

bool na_completes(const Port &p) { return spid_enabled(p) || (!p.user_side && p.cfg.network == Network::dms100); }

void spid_down(Port &p, std::vector<uint8_t> &f)
{
    if (f.size() < 3 || sapi_of(f) != 0)
        return;
    if (tei_of(f) == 127) {
        if (u_frame(f) && (f[2] & 0xEF) == 0x03)
            complete_message(p, f, true);
        return;
    }
    if (i_frame(f))
        complete_message(p, f, false);
    if (!spid_enabled(p))
        return;
    SpidLink &l = link(p, tei_of(f));
    if (link_reset(f)) {
        reset(l);
        return;
    }
    if (!i_frame(f) && !s_frame(f))
        return;
    if (i_frame(f)) {
        const uint8_t ns = f[2] >> 1;
        uint8_t t;
        if (ns == l.lib_next) {
            t = l.term_next;
            l.term_of_lib[ns] = t;
            l.lib_after[t] = (ns + 1) & 127;
            l.term_next = (t + 1) & 127;
            l.lib_next = (ns + 1) & 127;
        } else {
            t = l.term_of_lib[ns];   // sent again
        }
        f[2] = uint8_t(t << 1);
    }
    // libpri's acknowledgement in the terminal's numbering, with the frames
    // the responder took right after it.
    const uint8_t nr = f[3] >> 1;
    uint8_t t = (l.up_term_of_lib[(nr - 1) & 127] + 1) & 127;
    for (int i = 0; i < 127 && l.taken[t]; ++i)
        t = (t + 1) & 127;
    f[3] = uint8_t((t << 1) | (f[3] & 1));
}

}  // namespace isdnsim
