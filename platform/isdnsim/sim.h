// Internals of isdnsim shared by its parts: the ports and their
// connections (isdnsim.cpp), calls and routing (calls.cpp), the control
// socket (control.cpp).  One thread; nothing here is locked.
#pragma once

#include <signal.h>
#include <stdint.h>

#include <bitset>
#include <deque>
#include <list>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libpri.h>
}

#include "faults.h"
#include "pcap.h"
#include "plan.h"
#include "spid.h"

namespace isdnsim {

void logmsg(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
int64_t now_ms();

struct Conn;
struct Call;

struct BChan {
    Call *call = nullptr;     // call holding the channel
    bool reserved = false;    // taken out of service by control (busy tests)
    int peer_port = -1;       // switched to (port index, channel) when connected
    int peer_chan = 0;
    Conn *term = nullptr;     // the terminal on the bus whose call holds the channel
    uint64_t rx = 0, tx = 0;  // B-data messages received from / sent to the port
};

struct Port {
    PlanPort cfg;
    int idx = 0;
    // Terminals on the bus (one line connection each), in the order they
    // joined: frames from the network reach them all, any of them reaches
    // the network.  A point-to-point line or a network-side interface has
    // one at most.
    std::vector<Conn *> bus;
    unsigned gen = 0;  // line generation (bus started anew), to drop stale delayed frames
    struct pri *pri = nullptr;
    std::deque<std::vector<uint8_t>> rxq;  // frames waiting for libpri's read
    bool active = false;  // layer 1
    bool lost = false;    // fault: line down until "act"
    bool dchan_up = false;
    bool user_side = false;    // the interface is a network side: we are its terminal
    bool pri_started = false;  // libpri has sent its first frame
    std::vector<std::vector<uint8_t>> held;  // terminal frames waiting for that
    BChan b[3];
    std::bitset<127> links;  // TEIs that have used a SAPI 0 link on the bus
    std::vector<std::vector<uint8_t>> l1_refusals;  // for libpri: its SABMEs refused while lost
    bool mute = false;       // libpri answers a frame isdnsim made up: not sent
    FaultSet faults;
    SpidState spid;  // terminal initialisation answered beside libpri
    PcapWriter pcap;
    uint64_t d_up = 0, d_down = 0, dropped = 0, bad = 0;
    int answer_delay_ms = 0;  // calls it answers reach their caller this much later
    // TEIs of calls whose terminal is being asked whether it still holds
    // them (identity check, Q.921 5.3.4): the next request or the verdict.
    struct TeiCheck {
        unsigned tei;
        int sent;     // requests sent
        int64_t due;  // T201 expiry
    };
    std::vector<TeiCheck> tei_checks;

    bool connected() const { return !bus.empty(); }
};

struct Conn {
    int fd = -1;
    unsigned id = 0;  // unique for the run, names the terminal in delayed frames
    int port = -1;    // -1 until HELLO accepted
    bool dead = false;
    bool bflow = false;  // obeys ISDNL_B_STOP/GO: its line is never held up
    std::deque<std::vector<uint8_t>> txq;
};

struct Leg {
    int port = -1;
    q931_call *call = nullptr;
    int chan = 0;
    bool hung = false;  // we asked libpri to clear this leg
    int tei = -1;       // the terminal's data link that carries it, once known
    int cref = -1;      // its call reference value (no flag), once known
};

struct Call {
    int id = 0;
    Leg a, b;  // a: calling side, b: called side (none for an echo port)
    bool active = false;
};

struct Delayed {
    int64_t due;
    int port;
    unsigned gen;
    FrameDir dir;
    std::vector<uint8_t> frame;
    unsigned from = 0;  // an up frame: the terminal (Conn::id) that sent it
};

struct CtlClient {
    int fd = -1;
    std::string in;
    bool dead = false;
};

// A call being offered by a port: what its SETUP (and INFORMATION, when the
// number comes by overlap sending) said.
struct Offer {
    int port = -1;
    Conn *term = nullptr;  // the terminal on the bus that sent the SETUP
    int tei = -1;          // and its data link
    q931_call *call = nullptr;
    std::string called, calling;
    int channel = 0, ctype = 0, layer1 = 0, calledplan = 0, callingplan = 0;
    bool complete = false;   // sending complete: no more digits
    bool acked = false;      // SETUP ACKNOWLEDGE sent, digits awaited
    int64_t deadline = 0;    // give up waiting for digits (T302)
    int cref = -1;           // the SETUP's call reference value
};


extern int g_debug;
extern volatile sig_atomic_t g_stop;
extern Plan g_plan;
extern std::deque<Port> g_ports;  // fixed after start-up; elements never move
extern std::list<std::unique_ptr<Conn>> g_conns;
extern std::list<std::unique_ptr<Call>> g_calls;
extern std::list<CtlClient> g_ctl;
extern std::deque<Delayed> g_delayed;
extern std::list<Offer> g_offers;  // offers waiting for more digits
extern std::string g_pcap_dir;
extern int g_next_call;
extern uint64_t g_bad_packets;
extern int g_t302_ms;  // --t302
// The terminal whose frame libpri is reading now (nullptr while its timers
// run): tells which terminal on a bus placed or answered a call.
extern Conn *g_from;
// The TEI of the call-control frame libpri is reading now, else -1.
extern int g_tei;

// isdnsim.cpp: the line towards each port
void conn_send(Port &p, Conn &c, uint8_t type, uint8_t chan, const void *data, size_t len);
// To every terminal on the bus.
void port_send(Port &p, uint8_t type, uint8_t chan, const void *data, size_t len);
void port_attach(Port &p, Conn &c, bool user_side);
void port_detach(Port &p, const char *why);
void l1_activate(Port &p, const char *why);
void l1_deactivate(Port &p, const char *why);
void network_frame(Port &p, const uint8_t *f, size_t len);

// l1loss.cpp: layer 1 lost under the network's data links
void note_link(Port &p, const uint8_t *f, size_t len);
void network_l1_lost(Port &p);
void network_frame_lost(Port &p, const uint8_t *f, size_t len);
void run_l1_refusals();

// teicheck.cpp: a terminal asking for a TEI may have restarted and lost the
// ones its calls use; those that no terminal still holds take their calls.
void tei_frame_up(Port &p, const uint8_t *f, size_t len);
void tei_frame_down(Port &p, const uint8_t *f, size_t len);
int tei_checks_timeout(int timeout_ms);
void run_tei_checks();

// bus.cpp: several terminals on one port
// To the terminal using B channel ch (every terminal when none is known).
void chan_send(Port &p, int ch, uint8_t type, const void *data, size_t len);
// A HELLO for the port: true when the terminal joined its bus, else why not.
bool bus_join(Port &p, Conn &c, bool user_side, std::string &why);
void bus_leave(Port &p, Conn &c);
Conn *bus_term(const Port &p, unsigned id);

// calls.cpp: calls, routing and libpri's events
void handle_pri_event(Port &p, pri_event *e);
Leg &other_leg(Call &c, Leg &l);
void unswitch(Call &c);
void drop_leg(Call &c, Leg &l);
void reap_calls();
void hangup_leg(Leg &l, int cause);
// The calls of port p on TEI tei (every TEI when tei < 0) end: the far end is
// cleared with cause, and libpri asked to clear its side, which it may
// finish without telling (its link being gone).
void release_tei_calls(Port &p, int tei, int cause);
void expire_offers();
// Answers held by a port's answer delay: the time to the next (at most
// timeout_ms), and passing on those that are due.
int answers_timeout(int timeout_ms);
void run_answers();
// A frame libpri sends on port p: a RELEASE COMPLETE ends its leg, which
// libpri may do without an event (it answers our clearing of a leg so in
// some states). The leg is ended from the main loop (end_released_legs).
void network_sent(Port &p, const uint8_t *f, size_t len);
void end_released_legs();

// isdnsim.cpp: one packet from a connection, and the end of a port's line
void conn_packet(Conn &c, const uint8_t *buf, size_t n);
void port_detach(Port &p, const char *why);

// control.cpp: the control socket, and the answer to one of its lines
void ctl_readable(CtlClient &c);
std::string control_command(const std::string &line);

}  // namespace isdnsim
