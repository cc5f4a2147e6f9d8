// isdnsim's calls: routing by called number, overlap sending, B-channel
// switching between the two legs of a call, clearing from either end, and
// the handling of libpri's events on every port.

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "bchan.h"
#include "isdnline.h"
#include "sim.h"

namespace isdnsim {

Call *find_call(int port, q931_call *c, Leg **leg)
{
    for (auto &cp : g_calls) {
        if (cp->a.port == port && cp->a.call == c) {
            *leg = &cp->a;
            return cp.get();
        }
        if (cp->b.port == port && cp->b.call == c) {
            *leg = &cp->b;
            return cp.get();
        }
    }
    return nullptr;
}

// The data link a leg's messages come on: the one that answered a
// broadcast SETUP, or that sent the SETUP.
void note_tei(Port &p, q931_call *qc, int tei)
{
    Leg *l = nullptr;
    if (tei >= 0 && find_call(p.idx, qc, &l))
        l->tei = tei;
}

Leg &other_leg(Call &c, Leg &l)
{
    return &l == &c.a ? c.b : c.a;
}

// libpri frees a call it clears after pri_hangup without an event when its
// data link is gone; a new call it makes may then have the same address.
// A leg still holding that address is stale: forgotten, so that the new
// call's events never reach it.
void forget_stale(int port, q931_call *qc)
{
    g_offers.remove_if([&](const Offer &o) { return o.port == port && o.call == qc; });
    bool any = false;
    for (auto &cp : g_calls) {
        for (Leg *l : {&cp->a, &cp->b}) {
            if (l->port != port || l->call != qc)
                continue;
            logmsg("call %d: %s's side of it is gone", cp->id, g_ports[port].cfg.name.c_str());
            unswitch(*cp);
            hangup_leg(other_leg(*cp, *l), PRI_CAUSE_DESTINATION_OUT_OF_ORDER);
            drop_leg(*cp, *l);
            any = true;
        }
    }
    if (any)
        reap_calls();
}

void release_tei_calls(Port &p, int tei, int cause)
{
    g_offers.remove_if([&](const Offer &o) {
        if (o.port != p.idx || (tei >= 0 && o.tei != tei))
            return false;
        if (p.pri)
            pri_hangup(p.pri, o.call, cause);
        return true;
    });
    for (auto &cp : g_calls) {
        for (Leg *l : {&cp->a, &cp->b}) {
            if (l->port != p.idx || (tei >= 0 && l->tei != tei))
                continue;
            logmsg("call %d: %s leg on %s released with its TEI %d", cp->id,
                   l == &cp->a ? "calling" : "called", p.cfg.name.c_str(), l->tei);
            unswitch(*cp);
            hangup_leg(other_leg(*cp, *l), cause);
            hangup_leg(*l, cause);
            drop_leg(*cp, *l);
        }
    }
    reap_calls();
}

void unswitch(Call &c)
{
    if (!c.active)
        return;
    c.active = false;
    for (Leg *l : {&c.a, &c.b}) {
        if (l->port < 0)
            continue;
        Port &p = g_ports[l->port];
        BChan &b = p.b[l->chan];
        b.peer_port = -1;
        b.peer_chan = 0;
        chan_send(p, l->chan, ISDNL_B_DISCONNECT, nullptr, 0);
    }
}

void drop_leg(Call &c, Leg &l)
{
    if (l.port >= 0) {
        BChan &b = g_ports[l.port].b[l.chan];
        if (b.call == &c) {
            b.call = nullptr;
            b.peer_port = -1;
            b.peer_chan = 0;
            b.term = nullptr;
        }
    }
    l.port = -1;
    l.call = nullptr;
}

void reap_calls()
{
    for (auto it = g_calls.begin(); it != g_calls.end();) {
        if ((*it)->a.port < 0 && (*it)->b.port < 0) {
            logmsg("call %d: ended", (*it)->id);
            it = g_calls.erase(it);
        } else {
            ++it;
        }
    }
}

// Asks libpri to clear one leg (DISCONNECT or RELEASE as its state needs).
void hangup_leg(Leg &l, int cause)
{
    if (l.port >= 0 && is_line(g_ports[l.port]))
        return line_leg_gone(l);
    if (l.port < 0 || l.hung || !l.call)
        return;
    Port &p = g_ports[l.port];
    l.hung = true;
    if (p.pri)
        pri_hangup(p.pri, l.call, cause);
}

int free_chan(const Port &p, int wanted)
{
    auto is_free = [&](int ch) { return !p.b[ch].call && !p.b[ch].reserved; };
    if ((wanted == 1 || wanted == 2) && is_free(wanted))
        return wanted;
    for (int ch = 1; ch <= 2; ++ch)
        if (is_free(ch))
            return ch;
    return 0;
}

std::list<Offer> g_offers;
int g_t302_ms = 15000;

// A call to an echo port: the network answers it itself and sends every
// B-channel message back where it came from.
bool answer_echo(Offer &o, int cha)
{
    Port &p = g_ports[o.port];
    auto call = std::make_unique<Call>();
    Call &c = *call;
    c.id = g_next_call++;
    c.a = Leg{p.idx, o.call, cha, false};
    c.a.cref = o.cref;
    c.active = true;
    BChan &b = p.b[cha];
    b.call = &c;
    b.peer_port = p.idx;
    b.peer_chan = cha;
    b.term = o.term;
    pri_proceeding(p.pri, o.call, cha, 0);
    pri_answer(p.pri, o.call, cha, 0);
    chan_send(p, cha, ISDNL_B_CONNECT, nullptr, 0);
    logmsg("call %d: %s/B%d -> echo '%s'", c.id, p.cfg.name.c_str(), cha, o.called.c_str());
    g_calls.push_back(std::move(call));
    return true;
}

// Routes an offer: true when it is settled (routed or refused), false while
// more digits are awaited.
bool route(Offer &o)
{
    Port &p = g_ports[o.port];
    const char *called = o.called.c_str();
    // libpri answers a refusal in the call-initiated state with RELEASE
    // COMPLETE only for some causes; once proceeding it clears with
    // DISCONNECT, which works for all.
    auto refuse = [&](int cause, const char *why, int proceed_chan) {
        logmsg("port %s: call to '%s' refused, cause %d (%s)", p.cfg.name.c_str(), called, cause,
               why);
        if (proceed_chan && !o.acked)
            pri_proceeding(p.pri, o.call, proceed_chan, 0);
        pri_hangup(p.pri, o.call, cause);
        return true;
    };
    const int wanted = o.channel > 0 ? (o.channel & 0xff) : 0;
    int cha = free_chan(p, wanted);
    // Offered by a network-side interface, the channel is the network's choice.
    if (p.user_side && (wanted == 1 || wanted == 2) && cha != wanted)
        cha = 0;
    if (!cha)
        return refuse(PRI_CAUSE_NORMAL_CIRCUIT_CONGESTION, "no B channel free on calling port", 0);
    const PlanPort *dst = g_plan.port_by_number(o.called);
    if (!dst) {
        if (!o.complete && !p.user_side && g_plan.could_grow(o.called)) {
            if (!o.acked) {
                pri_need_more_info(p.pri, o.call, cha, 0);
                o.acked = true;
                logmsg("port %s: '%s' so far, waiting for more digits", p.cfg.name.c_str(), called);
            }
            o.deadline = now_ms() + g_t302_ms;
            return false;
        }
        return refuse(PRI_CAUSE_UNALLOCATED, "unknown number", 0);
    }
    Port &q = g_ports[static_cast<size_t>(dst - g_plan.ports.data())];
    if (q.cfg.echo) {
        answer_echo(o, cha);
        note_tei(p, o.call, o.tei);
        return true;
    }
    if (is_line(q)) {
        const char *why = "";
        int cause = line_answer(o, cha, q, &why);
        if (cause)
            return refuse(cause, why, cha);
        note_tei(p, o.call, o.tei);
        return true;
    }
    if (!q.connected() || !q.pri || q.lost)
        return refuse(PRI_CAUSE_DESTINATION_OUT_OF_ORDER, "destination not connected", cha);

    auto call = std::make_unique<Call>();
    Call &c = *call;
    c.id = g_next_call++;
    c.a = Leg{p.idx, o.call, cha, false};
    c.a.tei = o.tei;
    c.a.cref = o.cref;
    p.b[cha].call = &c;  // reserved first: caller and callee may share a port
    p.b[cha].term = o.term;
    const int chb = free_chan(q, 0);
    if (!chb) {
        p.b[cha].call = nullptr;
        p.b[cha].term = nullptr;
        return refuse(PRI_CAUSE_USER_BUSY, "no B channel free on called port", cha);
    }
    pri_proceeding(p.pri, o.call, cha, 0);

    q931_call *qc = pri_new_call(q.pri);
    if (qc)
        forget_stale(q.idx, qc);
    if (!qc) {
        p.b[cha].call = nullptr;
        p.b[cha].term = nullptr;
        pri_hangup(p.pri, o.call, PRI_CAUSE_SWITCH_CONGESTION);
        return true;
    }
    c.b = Leg{q.idx, qc, chb, false};
    q.b[chb].call = &c;
    struct pri_sr *sr = pri_sr_new();
    // Towards a network-side interface we only prefer a channel: it decides.
    pri_sr_set_channel(sr, chb, q.user_side ? 0 : 1, 0);
    pri_sr_set_bearer(sr, o.ctype, o.layer1);
    std::vector<char> num(o.called.begin(), o.called.end());
    num.push_back(0);
    // A North American switch gives numbers of unknown type as national
    // E.164 numbers (the type an unknown one may not have with that plan).
    const bool na = q.cfg.network != Network::euroisdn;
    auto plan = [na](int given) { return na && (given & 0x70) == 0 ? PRI_NATIONAL_ISDN : given; };
    pri_sr_set_called(sr, num.data(), plan(o.calledplan), 1);
    std::string from = !o.calling.empty() ? o.calling
                       : p.cfg.numbers.empty() ? std::string() : p.cfg.numbers[0];
    std::vector<char> caller(from.begin(), from.end());
    caller.push_back(0);
    pri_sr_set_caller(sr, from.empty() ? nullptr : caller.data(), nullptr, plan(o.callingplan),
                      PRES_ALLOWED_NETWORK_NUMBER);
    int rc = pri_setup(q.pri, qc, sr);
    pri_sr_free(sr);
    if (!rc) {
        int mode = 0;
        const int crv = pri_get_crv(q.pri, qc, &mode);
        c.b.cref = crv >= 0 ? (crv & 0x7fff) : -1;
    }
    logmsg("call %d: %s/B%d '%s' -> %s '%s' B%d, bearer 0x%x", c.id, p.cfg.name.c_str(), cha,
           from.c_str(), q.cfg.name.c_str(), called, chb, static_cast<unsigned>(o.ctype));
    g_calls.push_back(std::move(call));
    if (rc) {
        logmsg("call %d: setup on %s failed", c.id, q.cfg.name.c_str());
        drop_leg(c, c.b);
        hangup_leg(c.a, PRI_CAUSE_DESTINATION_OUT_OF_ORDER);
    }
    return true;
}

void on_ring(Port &p, pri_event_ring &r)
{
    forget_stale(p.idx, r.call);
    Offer o;
    o.port = p.idx;
    o.term = g_from;
    o.tei = g_tei;
    o.call = r.call;
    o.called = r.callednum;
    // North American basic-rate terminals may dial with keypad digits
    // instead of a called party number.
    if (o.called.empty() && p.cfg.network != Network::euroisdn)
        o.called = r.keypad_digits;
    o.calling = r.callingnum;
    o.channel = r.channel;
    o.ctype = r.ctype;
    o.layer1 = r.layer1;
    o.calledplan = r.calledplan;
    o.callingplan = r.callingplan;
    o.complete = r.complete != 0;
    o.cref = r.cref & 0x7fff;
    if (!route(o))
        g_offers.push_back(o);
}

Offer *find_offer(int port, q931_call *c)
{
    for (auto &o : g_offers)
        if (o.port == port && o.call == c)
            return &o;
    return nullptr;
}

void drop_offer(const Offer *o)
{
    g_offers.remove_if([&](const Offer &x) { return &x == o; });
}

// Digits of a number dialled by overlap sending (INFORMATION).
void on_info(Port &p, pri_event_ring &r)
{
    Offer *o = find_offer(p.idx, r.call);
    if (!o)
        return;
    o->called += r.callednum;
    o->complete = o->complete || r.complete;
    if (route(*o))
        drop_offer(o);
}

void expire_offers()
{
    const int64_t now = now_ms();
    for (auto it = g_offers.begin(); it != g_offers.end();) {
        Port &p = g_ports[it->port];
        if (it->deadline > now) {
            ++it;
            continue;
        }
        logmsg("port %s: no more digits after '%s', cause 28", p.cfg.name.c_str(),
               it->called.c_str());
        if (p.pri)
            pri_hangup(p.pri, it->call, PRI_CAUSE_INVALID_NUMBER_FORMAT);
        it = g_offers.erase(it);
    }
}

// A network-side interface confirms (or changes) the channel of a call we
// placed towards it.
void leg_channel(Port &p, q931_call *qc, int channel)
{
    const int ch = channel > 0 ? (channel & 0xff) : 0;
    Leg *l = nullptr;
    Call *c = find_call(p.idx, qc, &l);
    if (!c || !p.user_side || (ch != 1 && ch != 2) || ch == l->chan)
        return;
    if (p.b[ch].call) {
        logmsg("call %d: %s chose B%d, which is busy", c->id, p.cfg.name.c_str(), ch);
        return;
    }
    Conn *term = p.b[l->chan].term;
    if (p.b[l->chan].call == c) {
        p.b[l->chan].call = nullptr;
        p.b[l->chan].term = nullptr;
    }
    l->chan = ch;
    p.b[ch].call = c;
    p.b[ch].term = term;
}

namespace {

// An answer held by the called port's answer delay.
struct HeldAnswer {
    int call_id;
    int64_t due;
    unsigned from;  // the answering terminal (Conn::id), 0 none
};
std::vector<HeldAnswer> g_held_answers;

// The called side has answered: the caller is connected and the B channels
// switched through.
void pass_answer(Call &c, Port &p, Conn *from)
{
    Port &a = g_ports[c.a.port < 0 ? 0 : c.a.port];
    if (c.a.port < 0 || c.a.hung)
        return;
    pri_answer(a.pri, c.a.call, c.a.chan, 0);
    c.active = true;
    // On a bus the call is the answering terminal's from now on.
    if (from)
        p.b[c.b.chan].term = from;
    a.b[c.a.chan].peer_port = c.b.port;
    a.b[c.a.chan].peer_chan = c.b.chan;
    p.b[c.b.chan].peer_port = c.a.port;
    p.b[c.b.chan].peer_chan = c.a.chan;
    chan_send(a, c.a.chan, ISDNL_B_CONNECT, nullptr, 0);
    chan_send(p, c.b.chan, ISDNL_B_CONNECT, nullptr, 0);
    b_tell_rate(a, c.a.chan);
    b_tell_rate(p, c.b.chan);
    logmsg("call %d: connected, %s/B%d <-> %s/B%d", c.id, a.cfg.name.c_str(), c.a.chan,
           p.cfg.name.c_str(), c.b.chan);
}

}  // namespace

void on_answer(Port &p, q931_call *qc)
{
    Leg *l = nullptr;
    Call *c = find_call(p.idx, qc, &l);
    if (!c || l != &c->b) {
        logmsg("port %s: answer for an unknown call", p.cfg.name.c_str());
        return;
    }
    if (p.answer_delay_ms > 0) {
        logmsg("call %d: answered by %s, passed on in %d ms", c->id, p.cfg.name.c_str(),
               p.answer_delay_ms);
        g_held_answers.push_back({c->id, now_ms() + p.answer_delay_ms, g_from ? g_from->id : 0});
        return;
    }
    pass_answer(*c, p, g_from);
}

void on_hangup_req(Port &p, pri_event_hangup &h)
{
    drop_offer(find_offer(p.idx, h.call));
    Leg *l = nullptr;
    Call *c = find_call(p.idx, h.call, &l);
    logmsg("port %s: DISCONNECT, cause %d%s", p.cfg.name.c_str(), h.cause, c ? "" : " (no call)");
    if (!c) {
        pri_hangup(p.pri, h.call, h.cause);
        return;
    }
    unswitch(*c);
    l->hung = false;  // answer this DISCONNECT (RELEASE) even if we had started clearing
    hangup_leg(*l, h.cause);
    hangup_leg(other_leg(*c, *l), h.cause);
}

void on_hangup(Port &p, pri_event_hangup &h, bool ack)
{
    drop_offer(find_offer(p.idx, h.call));
    Leg *l = nullptr;
    Call *c = find_call(p.idx, h.call, &l);
    if (!ack)
        pri_hangup(p.pri, h.call, h.cause);  // completes the release in libpri
    if (!c)
        return;
    logmsg("call %d: %s leg on %s released, cause %d", c->id, l == &c->a ? "calling" : "called",
           p.cfg.name.c_str(), h.cause);
    unswitch(*c);
    Leg &o = other_leg(*c, *l);
    drop_leg(*c, *l);
    hangup_leg(o, h.cause > 0 ? h.cause : PRI_CAUSE_NORMAL_CLEARING);
    reap_calls();
}

void on_ringing(Port &p, q931_call *qc)
{
    Leg *l = nullptr;
    Call *c = find_call(p.idx, qc, &l);
    if (!c || l != &c->b || c->a.port < 0 || c->a.hung)
        return;
    pri_acknowledge(g_ports[c->a.port].pri, c->a.call, c->a.chan, 0);
}

namespace {

// Legs whose RELEASE COMPLETE libpri has sent, by call and libpri's call:
// a leg that has gone meanwhile (or been replaced) is left alone.
struct EndedLeg {
    int call_id;
    bool calling;
    q931_call *call;
};
std::vector<EndedLeg> g_ended_legs;

}  // namespace

// RELEASE COMPLETE ends a call reference on its data link whatever the
// state: a leg the network has sent it for is over. Legs are matched by
// call reference (its flag says which side chose it: the terminal for the
// calling leg, the network for the called one) and, once known, the TEI
// (a late responder to a broadcast SETUP gets one too, on its own link).
void network_sent(Port &p, const uint8_t *f, size_t len)
{
    if (len < 3 || (f[0] >> 2) != 0)
        return;  // not call control's SAPI
    const int tei = f[1] >> 1;
    size_t at;
    if ((f[2] & 0x01) == 0)
        at = 4;  // I frame
    else if ((f[2] & 0xef) == 0x03)
        at = 3;  // UI frame
    else
        return;
    if (len < at + 3 || f[at] != 0x08)
        return;
    const size_t crlen = f[at + 1] & 0x0f;
    if (crlen < 1 || crlen > 2 || len < at + 2 + crlen + 1 || f[at + 2 + crlen] != 0x5a)
        return;
    const bool flag = (f[at + 2] & 0x80) != 0;
    int value = f[at + 2] & 0x7f;
    if (crlen == 2)
        value = value << 8 | f[at + 3];
    for (auto &cp : g_calls) {
        for (Leg *l : {&cp->a, &cp->b}) {
            const bool calling = l == &cp->a;
            if (l->port != p.idx || !l->call || l->cref != value || flag != calling ||
                (l->tei >= 0 && l->tei != tei))
                continue;
            g_ended_legs.push_back({cp->id, calling, l->call});
        }
    }
}

void end_released_legs()
{
    if (g_ended_legs.empty())
        return;
    std::vector<EndedLeg> ended;
    ended.swap(g_ended_legs);
    for (const EndedLeg &e : ended) {
        for (auto &cp : g_calls) {
            Leg &l = e.calling ? cp->a : cp->b;
            if (cp->id != e.call_id || l.port < 0 || l.call != e.call)
                continue;
            logmsg("call %d: %s leg on %s ended (RELEASE COMPLETE sent)", cp->id,
                   e.calling ? "calling" : "called", g_ports[l.port].cfg.name.c_str());
            unswitch(*cp);
            Leg &o = other_leg(*cp, l);
            drop_leg(*cp, l);
            hangup_leg(o, PRI_CAUSE_NORMAL_CLEARING);
            break;
        }
    }
    reap_calls();
}

void handle_pri_event(Port &p, pri_event *e)
{
    switch (e->e) {
    case PRI_EVENT_DCHAN_UP:
        p.dchan_up = true;
        logmsg("port %s: D channel up", p.cfg.name.c_str());
        break;
    case PRI_EVENT_DCHAN_DOWN:
        p.dchan_up = false;
        logmsg("port %s: D channel down", p.cfg.name.c_str());
        break;
    case PRI_EVENT_RING:
        on_ring(p, e->ring);
        break;
    case PRI_EVENT_INFO_RECEIVED:
        on_info(p, e->ring);
        break;
    case PRI_EVENT_RINGING:
        note_tei(p, e->ringing.call, g_tei);
        leg_channel(p, e->ringing.call, e->ringing.channel);
        on_ringing(p, e->ringing.call);
        break;
    case PRI_EVENT_PROCEEDING:
        note_tei(p, e->proceeding.call, g_tei);
        leg_channel(p, e->proceeding.call, e->proceeding.channel);
        break;
    case PRI_EVENT_ANSWER:
        note_tei(p, e->answer.call, g_tei);
        leg_channel(p, e->answer.call, e->answer.channel);
        on_answer(p, e->answer.call);
        break;
    case PRI_EVENT_HANGUP_REQ:
        on_hangup_req(p, e->hangup);
        break;
    case PRI_EVENT_HANGUP:
        on_hangup(p, e->hangup, false);
        break;
    case PRI_EVENT_HANGUP_ACK:
        on_hangup(p, e->hangup, true);
        break;
    case PRI_EVENT_CONFIG_ERR:
        logmsg("port %s: libpri configuration error: %s", p.cfg.name.c_str(), e->err.err);
        break;
    default:
        if (g_debug)
            logmsg("port %s: event %s", p.cfg.name.c_str(), pri_event2str(e->e));
        break;
    }
}

int answers_timeout(int timeout_ms)
{
    const int64_t now = now_ms();
    for (const HeldAnswer &h : g_held_answers) {
        const int64_t ms = h.due > now ? h.due - now : 0;
        if (ms < timeout_ms)
            timeout_ms = static_cast<int>(ms);
    }
    return timeout_ms;
}

void run_answers()
{
    const int64_t now = now_ms();
    for (auto it = g_held_answers.begin(); it != g_held_answers.end();) {
        if (it->due > now) {
            ++it;
            continue;
        }
        const HeldAnswer h = *it;
        it = g_held_answers.erase(it);
        for (auto &cp : g_calls) {
            // A call cleared meanwhile is gone, or has a leg hung up.
            if (cp->id != h.call_id || cp->b.port < 0 || cp->b.hung)
                continue;
            Port &p = g_ports[cp->b.port];
            pass_answer(*cp, p, h.from ? bus_term(p, h.from) : nullptr);
            break;
        }
    }
}

}  // namespace isdnsim
