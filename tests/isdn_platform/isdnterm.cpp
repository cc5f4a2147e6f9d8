// isdnterm: a test terminal.  It runs libpri on the user side (TE) of one
// ISDN interface and places or answers one call, exchanges a known pattern
// on the B channel in both directions, checks it arrived unchanged, and
// clears the call.  The line is either isdnsim's socket directly
// (--line SOCK --port NAME) or the emulated driver's devices (--dev N),
// reached through getmsg/putmsg.
//
// With --relay SOCK the B channel is handed to a test program instead of
// the pattern: once connected, isdnterm connects to that Unix stream socket
// and passes the channel's data both ways (hdlc: each frame with a 2-byte
// big-endian length before it, as isdnsim's line ports frame them); the
// socket's close clears the call.
//
// With --nt it plays the network side of the interface instead (libpri in
// network mode), for isdnsim's terminal side and the driver's nt devices.
//
// With --calls N it places or answers N such calls in a row on the one data
// link it set up at start (each line of a call then begins "call K: ").
//
// Exit status: 0 success, 1 check failed, 2 usage, 3 timed out.

#include <errno.h>
#include <fcntl.h>
#include <getopt.h>
#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libpri.h>
}

#include "hdlcfcs.h"
#include "isdnline.h"
#include "isdnio.h"
#include "isdnterm_line.h"

namespace {

bool g_verbose = false;
const char *g_name = "isdnterm";
int g_call = 0;  // the call the notes are about, 0: a single call

void note(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void note(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    printf("%s: ", g_name);
    if (g_call > 0)
        printf("call %d: ", g_call);
    vprintf(fmt, ap);
    printf("\n");
    fflush(stdout);
    va_end(ap);
}

[[noreturn]] void die(int code, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void die(int code, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    fprintf(stderr, "%s: FAIL: ", g_name);
    vfprintf(stderr, fmt, ap);
    fprintf(stderr, "\n");
    va_end(ap);
    exit(code);
}

int64_t now_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// ---- the line straight to isdnsim -------------------------------------------

class SimLine : public Line {
public:
    // hdlc: the mode of the calls, so that data coming before open_b are
    // taken as the call's.
    SimLine(std::string sock, std::string port, bool nt, bool hdlc)
        : sock_(std::move(sock)), port_(std::move(port)), nt_(nt)
    {
        for (bool &h : hdlc_)
            h = hdlc;
    }
    ~SimLine() override
    {
        if (fd_ >= 0)
            close(fd_);
    }
    bool open(std::string &err) override
    {
        fd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        struct sockaddr_un sa;
        memset(&sa, 0, sizeof sa);
        sa.sun_family = AF_UNIX;
        snprintf(sa.sun_path, sizeof sa.sun_path, "%s", sock_.c_str());
        if (fd_ < 0 || connect(fd_, reinterpret_cast<struct sockaddr *>(&sa), sizeof sa) < 0) {
            err = "connect " + sock_ + ": " + strerror(errno);
            return false;
        }
        send_pkt(ISDNL_HELLO, nt_ ? ISDNL_SIDE_NT : ISDNL_SIDE_TE, port_.data(), port_.size());
        uint8_t buf[ISDNL_MAX_PACKET];
        struct pollfd p = {fd_, POLLIN, 0};
        if (poll(&p, 1, 5000) != 1) {
            err = "no answer from isdnsim";
            return false;
        }
        ssize_t n = recv(fd_, buf, sizeof buf, 0);
        isdnl_msg m;
        if (n <= 0 || isdnl_decode(buf, static_cast<size_t>(n), &m) != 0) {
            err = "bad answer from isdnsim";
            return false;
        }
        if (m.type != ISDNL_WELCOME) {
            err = "refused: " + std::string(reinterpret_cast<const char *>(m.data), m.len);
            return false;
        }
        fcntl(fd_, F_SETFL, O_NONBLOCK);
        return true;
    }
    void activate() override { send_pkt(ISDNL_ACT_REQ, 0, nullptr, 0); }
    void send_d(const uint8_t *f, size_t n) override { send_pkt(ISDNL_D_FRAME, 0, f, n); }
    bool open_b(int chan, bool hdlc) override
    {
        hdlc_[chan & 3] = hdlc;
        return true;
    }
    // In HDLC mode this terminal is its own controller: the FCS goes on and
    // comes off here.
    bool send_b(int chan, const uint8_t *d, size_t n) override
    {
        if (!hdlc_[chan & 3])
            return send_pkt(ISDNL_B_DATA, static_cast<uint8_t>(chan), d, n);
        if (n == 0 || n > ISDNL_MAX_PAYLOAD - HDLC_FCS_LEN)
            return false;
        uint8_t f[ISDNL_MAX_PAYLOAD];
        memcpy(f, d, n);
        hdlc_fcs_put(f, n);
        return send_pkt(ISDNL_B_DATA, static_cast<uint8_t>(chan), f, n + HDLC_FCS_LEN);
    }
    bool b_alive(int) override { return true; }
    void add_fds(std::vector<struct pollfd> &v) override { v.push_back({fd_, POLLIN, 0}); }
    void handle(const std::vector<struct pollfd> &, LineEvents &ev) override
    {
        uint8_t buf[ISDNL_MAX_PACKET];
        for (;;) {
            ssize_t n = recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
            if (n == 0) {
                ev.line_lost();
                return;
            }
            if (n < 0)
                return;
            isdnl_msg m;
            if (isdnl_decode(buf, static_cast<size_t>(n), &m) != 0)
                continue;
            switch (m.type) {
            case ISDNL_ACT_IND: ev.activated(); break;
            case ISDNL_DEACT_IND: ev.deactivated(); break;
            case ISDNL_D_FRAME: ev.d_frame(m.data, m.len); break;
            case ISDNL_B_DATA:
                if (!hdlc_[m.chan & 3])
                    ev.b_data(m.chan, m.data, m.len);
                else if (hdlc_fcs_ok(m.data, m.len))
                    ev.b_data(m.chan, m.data, m.len - HDLC_FCS_LEN);
                else
                    note("B%d: frame with a bad FCS dropped (%u so far)", m.chan,
                         ++fcs_errors_[m.chan & 3]);
                break;
            default: break;
            }
        }
    }

private:
    bool send_pkt(uint8_t type, uint8_t chan, const void *d, size_t n)
    {
        uint8_t buf[ISDNL_MAX_PACKET];
        size_t len = isdnl_encode(buf, sizeof buf, type, chan, d, n);
        for (int i = 0; i < 1000; ++i) {
            if (send(fd_, buf, len, MSG_NOSIGNAL) >= 0)
                return true;
            if (errno != EAGAIN && errno != EINTR)
                return false;
            usleep(1000);
        }
        return false;
    }
    std::string sock_, port_;
    bool nt_;
    int fd_ = -1;
    bool hdlc_[4] = {true, true, true, true};
    unsigned fcs_errors_[4] = {};
};

// ---- the test ------------------------------------------------------------------

struct Options {
    enum Role { caller, answerer } role = caller;
    std::string number;        // called number (caller)
    std::string own_number;    // calling number sent (caller)
    bool hdlc = true;
    bool ptp = false;
    bool nt = false;           // play the network side of the interface
    int switchtype = PRI_SWITCH_EUROISDN_E1;
    int frames = 20;
    enum Clear { self, peer } clear = self;
    int timeout_s = 20;
    int expect_cause = 0;      // caller: expect the call to be refused with this cause
    bool alert = true;         // answerer: send ALERTING first
    bool overlap = false;      // caller: dial by overlap sending (SETUP, then INFORMATION)
    int digits = -1;           // overlap: send only this many digits (then wait)
    int expect_clear = 0;      // expect the connected call to be cleared with this cause (-1: any)
    bool echo = false;         // caller: the far end sends our data back
    bool stall = false;        // answerer: connect, then send nothing and wait
    std::string relay;         // hand the B channel to this socket
    int calls = 1;             // calls in a row on the same link
    int pause_ms = 0;          // caller: pause between two calls
    bool no_answer = false;    // answerer: alert only, wait for the network to clear
    int refuse = 0;            // answerer: refuse every offer at once with this cause
};

class Terminal : public LineEvents {
public:
    Terminal(Options o, Line &line) : o_(std::move(o)), line_(line) {}

    int run();

    // LineEvents
    void activated() override
    {
        if (!active_ && g_verbose)
            note("layer 1 active");
        active_ = true;
    }
    void deactivated() override
    {
        if (g_verbose)
            note("layer 1 deactivated");
        active_ = false;
    }
    void line_lost() override { die(1, "line lost"); }
    void d_frame(const uint8_t *f, size_t n) override
    {
        std::vector<uint8_t> v(f, f + n);
        v.push_back(0);  // FCS placeholder bytes for libpri
        v.push_back(0);
        rxq_.push_back(std::move(v));
    }
    void b_data(int chan, const uint8_t *d, size_t n) override
    {
        if (chan != chan_)
            return;
        if (relay_fd_ >= 0)
            return relay_out(d, n);
        rx_frames_.emplace_back(d, d + n);
        rx_bytes_.insert(rx_bytes_.end(), d, d + n);
    }

    static int read_cb(struct pri *pri, void *buf, int buflen)
    {
        auto *t = static_cast<Terminal *>(pri_get_userdata(pri));
        if (t->rxq_.empty())
            return 0;
        auto f = std::move(t->rxq_.front());
        t->rxq_.pop_front();
        if (static_cast<int>(f.size()) > buflen)
            return 0;
        memcpy(buf, f.data(), f.size());
        return static_cast<int>(f.size());
    }
    static int write_cb(struct pri *pri, void *buf, int buflen)
    {
        auto *t = static_cast<Terminal *>(pri_get_userdata(pri));
        if (buflen > 2)
            t->line_.send_d(static_cast<const uint8_t *>(buf), static_cast<size_t>(buflen) - 2);
        return buflen;
    }

private:
    struct Ring {
        q931_call *call = nullptr;
        int channel = 0;
        std::string from, to;
    };
    void take_ring(const Ring &r)
    {
        call_ = r.call;
        chan_ = r.channel;
        note("incoming call from '%s' to '%s' on B%d", r.from.c_str(), r.to.c_str(), chan_);
        ringing_in_ = true;
    }
    int one_call();
    void next_call();
    void turn(int max_wait_ms);
    void on_event(pri_event *e);
    template <class Pred> void wait_for(Pred done, const char *what);
    std::vector<uint8_t> pattern(char who) const;
    std::vector<size_t> sizes() const;
    void send_pattern(char who);
    bool got_pattern(char who) const;
    void check_pattern(char who) const;
    void send_marker();
    bool got_marker(char who) const;
    void clear_call();
    int relay_call();
    void relay_out(const uint8_t *d, size_t n);
    void relay_in();
    int relay_fd_ = -1;
    bool relay_closed_ = false;
    std::vector<uint8_t> relay_buf_;

    Options o_;
    Line &line_;
    struct pri *pri_ = nullptr;
    q931_call *call_ = nullptr;
    std::deque<std::vector<uint8_t>> rxq_;
    bool active_ = false;
    bool dchan_up_ = false;
    int chan_ = 0;
    bool answered_ = false;
    bool ringing_in_ = false;
    bool setup_ack_ = false;
    bool hangup_req_ = false;  // the network cleared
    bool released_ = false;    // the call is gone in libpri
    int cause_ = 0;
    int64_t deadline_ = 0;
    bool in_call_ = false;  // connected, clearing not yet expected
    void wait_released()
    {
        while (!released_ && now_ms() < deadline_)
            turn(100);
    }
    std::vector<std::vector<uint8_t>> rx_frames_;
    std::vector<uint8_t> rx_bytes_;
    Ring next_;  // a call offered while the last one was still being released
};

void Terminal::turn(int max_wait_ms)
{
    std::vector<struct pollfd> fds;
    line_.add_fds(fds);
    const size_t nline = fds.size();
    if (relay_fd_ >= 0)
        fds.push_back({relay_fd_, POLLIN, 0});
    int timeout = max_wait_ms;
    if (pri_) {
        if (struct timeval *tv = pri_schedule_next(pri_)) {
            struct timeval now;
            gettimeofday(&now, nullptr);
            long long ms = (static_cast<long long>(tv->tv_sec) - now.tv_sec) * 1000 +
                           (tv->tv_usec - now.tv_usec) / 1000;
            if (ms < 0)
                ms = 0;
            if (ms < timeout)
                timeout = static_cast<int>(ms);
        }
    }
    int n = poll(fds.data(), fds.size(), timeout);
    if (n > 0) {
        const bool relay = fds.size() > nline && fds.back().revents;
        fds.resize(nline);
        line_.handle(fds, *this);
        if (relay)
            relay_in();
    }
    while (pri_ && !rxq_.empty())
        if (pri_event *e = pri_check_event(pri_))
            on_event(e);
    for (int guard = 0; pri_ && guard < 64; ++guard) {
        struct timeval *tv = pri_schedule_next(pri_);
        if (!tv)
            break;
        struct timeval now;
        gettimeofday(&now, nullptr);
        if (timercmp(tv, &now, >))
            break;
        if (pri_event *e = pri_schedule_run(pri_))
            on_event(e);
    }
}

template <class Pred> void Terminal::wait_for(Pred done, const char *what)
{
    while (!done()) {
        if (in_call_ && (hangup_req_ || released_)) {
            // The call was cleared under us, before its data were through.
            if (hangup_req_)
                wait_released();
            if (o_.expect_clear && (cause_ == o_.expect_clear || o_.expect_clear < 0)) {
                note("call cleared by the network with cause %d as expected", cause_);
                exit(0);
            }
            die(1, "call cleared by the network while waiting for %s, cause %d", what, cause_);
        }
        int64_t left = deadline_ - now_ms();
        if (left <= 0)
            die(3, "timed out waiting for %s", what);
        turn(static_cast<int>(left < 200 ? left : 200));
    }
}

void Terminal::on_event(pri_event *e)
{
    if (g_verbose)
        note("event %s", pri_event2str(e->e));
    switch (e->e) {
    case PRI_EVENT_DCHAN_UP: dchan_up_ = true; break;
    case PRI_EVENT_DCHAN_DOWN: dchan_up_ = false; break;
    case PRI_EVENT_RING:
        if (o_.role == Options::answerer && o_.refuse) {
            // RELEASE COMPLETE to the SETUP, as a terminal that cannot take
            // the call (its channel is held: cause 44) answers.
            pri_hangup(pri_, e->ring.call, o_.refuse);
            note("refused a call with cause %d", o_.refuse);
            break;
        }
        if (o_.role != Options::answerer) {
            pri_hangup(pri_, e->ring.call, PRI_CAUSE_USER_BUSY);
            break;
        }
        if (call_) {
            // Calls in a row: the next one may come while this one is still
            // being released; it is taken once this one is over.
            if (o_.calls > 1 && !next_.call && g_call < o_.calls) {
                next_ = {e->ring.call, e->ring.channel & 0xff, e->ring.callingnum,
                         e->ring.callednum};
                break;
            }
            pri_hangup(pri_, e->ring.call, PRI_CAUSE_USER_BUSY);
            break;
        }
        take_ring({e->ring.call, e->ring.channel & 0xff, e->ring.callingnum, e->ring.callednum});
        break;
    case PRI_EVENT_SETUP_ACK:
        if (e->setup_ack.call == call_)
            setup_ack_ = true;
        break;
    case PRI_EVENT_PROCEEDING:
        if (e->proceeding.call == call_ && (e->proceeding.channel & 0xff) >= 1 &&
            (e->proceeding.channel & 0xff) <= 2)
            chan_ = e->proceeding.channel & 0xff;
        break;
    case PRI_EVENT_ANSWER:
        if (e->answer.call == call_) {
            int ch = e->answer.channel & 0xff;
            if (ch == 1 || ch == 2)
                chan_ = ch;
            answered_ = true;
        }
        break;
    case PRI_EVENT_CONNECT_ACK:
        if (e->connect_ack.call == call_)
            answered_ = true;
        break;
    case PRI_EVENT_HANGUP_REQ:
        if (e->hangup.call == call_) {
            hangup_req_ = true;
            cause_ = e->hangup.cause;
        }
        pri_hangup(pri_, e->hangup.call, e->hangup.cause);
        break;
    case PRI_EVENT_HANGUP:
        if (e->hangup.call == call_) {
            if (!cause_)
                cause_ = e->hangup.cause;
            released_ = true;
        }
        pri_hangup(pri_, e->hangup.call, e->hangup.cause);
        break;
    case PRI_EVENT_HANGUP_ACK:
        if (e->hangup.call == call_)
            released_ = true;
        break;
    default: break;
    }
}

std::vector<size_t> Terminal::sizes() const
{
    std::vector<size_t> v;
    for (int i = 0; i < o_.frames; ++i)
        v.push_back(1 + static_cast<size_t>((i * 37 + 11) % 300));
    return v;
}

std::vector<uint8_t> Terminal::pattern(char who) const
{
    std::vector<uint8_t> v;
    size_t total = 0;
    for (size_t s : sizes())
        total += s;
    for (size_t j = 0; j < total; ++j)
        v.push_back(static_cast<uint8_t>(who * 31 + j * 7 + (j >> 8)));
    return v;
}

void Terminal::send_pattern(char who)
{
    auto p = pattern(who);
    size_t off = 0;
    for (size_t s : sizes()) {
        if (!line_.send_b(chan_, p.data() + off, s))
            die(1, "B-channel write failed");
        off += s;
    }
    note("sent %d %s (%zu bytes) on B%d", o_.frames, o_.hdlc ? "frames" : "pieces", p.size(),
         chan_);
}

bool Terminal::got_pattern(char who) const
{
    if (o_.hdlc)
        return rx_frames_.size() >= static_cast<size_t>(o_.frames);
    return rx_bytes_.size() >= pattern(who).size();
}

void Terminal::check_pattern(char who) const
{
    auto p = pattern(who);
    if (o_.hdlc) {
        size_t off = 0;
        auto sz = sizes();
        for (size_t i = 0; i < sz.size(); ++i) {
            const auto &f = rx_frames_[i];
            if (f.size() != sz[i] || memcmp(f.data(), p.data() + off, sz[i]) != 0)
                die(1, "frame %zu differs: %zu bytes, expected %zu", i, f.size(), sz[i]);
            off += sz[i];
        }
    } else if (memcmp(rx_bytes_.data(), p.data(), p.size()) != 0) {
        size_t i = 0;
        while (rx_bytes_[i] == p[i])
            ++i;
        die(1, "byte stream differs at offset %zu", i);
    }
    note("received %zu bytes from the peer unchanged%s", p.size(),
         o_.hdlc ? ", frame boundaries kept" : "");
}

void Terminal::send_marker()
{
    static const uint8_t ok[2] = {'O', 'K'};
    if (!line_.send_b(chan_, ok, 2))
        die(1, "B-channel write failed");
}

bool Terminal::got_marker(char who) const
{
    if (o_.hdlc)
        return rx_frames_.size() > static_cast<size_t>(o_.frames);
    return rx_bytes_.size() >= pattern(who).size() + 2;
}

void Terminal::relay_out(const uint8_t *d, size_t n)
{
    std::vector<uint8_t> v;
    if (o_.hdlc) {
        v.push_back(static_cast<uint8_t>(n >> 8));
        v.push_back(static_cast<uint8_t>(n));
    }
    v.insert(v.end(), d, d + n);
    size_t off = 0;
    while (off < v.size()) {
        ssize_t w = write(relay_fd_, v.data() + off, v.size() - off);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            relay_closed_ = true;
            return;
        }
        off += static_cast<size_t>(w);
    }
}

void Terminal::relay_in()
{
    uint8_t buf[ISDNL_MAX_PAYLOAD];
    ssize_t n = read(relay_fd_, buf, sizeof buf);
    if (n <= 0) {
        if (n < 0 && errno == EINTR)
            return;
        relay_closed_ = true;
        close(relay_fd_);
        relay_fd_ = -1;
        return;
    }
    if (!o_.hdlc) {
        if (!line_.send_b(chan_, buf, static_cast<size_t>(n)))
            die(1, "B-channel write failed");
        return;
    }
    relay_buf_.insert(relay_buf_.end(), buf, buf + n);
    size_t off = 0;
    while (relay_buf_.size() - off >= 2) {
        const size_t len = static_cast<size_t>(relay_buf_[off]) << 8 | relay_buf_[off + 1];
        if (len == 0 || len > ISDNL_MAX_PAYLOAD)
            die(1, "relay: bad frame length %zu", len);
        if (relay_buf_.size() - off < 2 + len)
            break;
        if (!line_.send_b(chan_, relay_buf_.data() + off + 2, len))
            die(1, "B-channel write failed");
        off += 2 + len;
    }
    relay_buf_.erase(relay_buf_.begin(), relay_buf_.begin() + static_cast<std::ptrdiff_t>(off));
}

int Terminal::relay_call()
{
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_un sa;
    memset(&sa, 0, sizeof sa);
    sa.sun_family = AF_UNIX;
    snprintf(sa.sun_path, sizeof sa.sun_path, "%s", o_.relay.c_str());
    if (fd < 0 || connect(fd, reinterpret_cast<struct sockaddr *>(&sa), sizeof sa) < 0)
        die(1, "relay: connect %s: %s", o_.relay.c_str(), strerror(errno));
    relay_fd_ = fd;
    note("relaying B%d to %s", chan_, o_.relay.c_str());
    for (const auto &f : rx_frames_)  // what came before the relay was there
        relay_out(f.data(), f.size());
    rx_frames_.clear();
    rx_bytes_.clear();
    wait_for([&] { return relay_closed_; }, "the end of the relay");
    if (relay_fd_ >= 0)
        close(relay_fd_);
    relay_fd_ = -1;
    note("relay closed");
    clear_call();
    note("done");
    return 0;
}

void Terminal::clear_call()
{
    in_call_ = false;
    if (o_.clear == Options::self) {
        note("clearing");
        pri_hangup(pri_, call_, PRI_CAUSE_NORMAL_CLEARING);
        wait_for([&] { return released_; }, "the release of the call");
        note("cleared by us");
    } else {
        wait_for([&] { return hangup_req_ || released_; }, "clearing by the peer");
        wait_for([&] { return released_; }, "the release of the call");
        note("cleared by the network, cause %d", cause_);
    }
}

int Terminal::run()
{
    deadline_ = now_ms() + o_.timeout_s * 1000;
    std::string err;
    if (!line_.open(err))
        die(1, "%s", err.c_str());
    line_.activate();
    wait_for([&] { return active_; }, "layer-1 activation");
    note("layer 1 active");
    pri_ = pri_new_bri_cb(-1, o_.ptp ? 1 : 0, o_.nt ? PRI_NETWORK : PRI_CPE, o_.switchtype,
                          read_cb, write_cb, this);
    if (!pri_)
        die(1, "pri_new_bri_cb failed");
    if (g_verbose)
        pri_set_debug(pri_, PRI_DEBUG_Q921_STATE | PRI_DEBUG_Q931_STATE);

    for (int k = 1; k <= o_.calls; ++k) {
        if (o_.calls > 1)
            g_call = k;
        if (k > 1)
            next_call();
        if (int rc = one_call())
            return rc;
    }
    g_call = 0;
    // Let the last acknowledgements go out before the line goes away.
    int64_t linger = now_ms() + 500;
    while (now_ms() < linger)
        turn(50);
    note("done");
    return 0;
}

// The state of one call is dropped; the link, the TEI and layer 1 stay.
void Terminal::next_call()
{
    line_.close_b();
    call_ = nullptr;
    chan_ = 0;
    answered_ = ringing_in_ = setup_ack_ = hangup_req_ = released_ = in_call_ = false;
    cause_ = 0;
    rx_frames_.clear();
    rx_bytes_.clear();
    if (o_.role == Options::caller) {
        int64_t until = now_ms() + o_.pause_ms;
        while (now_ms() < until)
            turn(static_cast<int>(until - now_ms()));
    }
    deadline_ = now_ms() + o_.timeout_s * 1000;
    if (next_.call) {
        take_ring(next_);
        next_ = Ring();
    }
}

// One call placed or answered, its data exchanged and checked, cleared.
// 0 when it ended as expected (the refusals looked for end the program).
int Terminal::one_call()
{
    const char me = o_.role == Options::caller ? 'A' : 'B';
    const char peer = me == 'A' ? 'B' : 'A';
    if (o_.role == Options::caller) {
        // On a point-to-point line both ends set the link up at start; a
        // SETUP sent before that settles is lost, so wait for it.
        if (o_.ptp)
            wait_for([&] { return dchan_up_; }, "the data link");
        call_ = pri_new_call(pri_);
        struct pri_sr *sr = pri_sr_new();
        if (o_.nt)
            pri_sr_set_channel(sr, 1, 1, 0);  // the network chooses: B1
        else
            pri_sr_set_channel(sr, -1, 0, 0);  // any channel
        pri_sr_set_bearer(sr, o_.hdlc ? PRI_TRANS_CAP_DIGITAL : PRI_TRANS_CAP_SPEECH,
                          o_.hdlc ? 0 : PRI_LAYER_1_ALAW);
        // Overlap sending: the first digit in SETUP, the others one by one
        // in INFORMATION once the network asks for them.
        const size_t first = o_.overlap ? 1 : o_.number.size();
        std::vector<char> called(o_.number.begin(), o_.number.begin() + first);
        called.push_back(0);
        pri_sr_set_called(sr, called.data(), PRI_UNKNOWN, o_.overlap ? 0 : 1);
        if (o_.overlap)
            pri_set_overlapdial(pri_, 1);
        std::vector<char> own(o_.own_number.begin(), o_.own_number.end());
        own.push_back(0);
        if (!o_.own_number.empty())
            pri_sr_set_caller(sr, own.data(), nullptr, PRI_UNKNOWN,
                              PRES_ALLOWED_USER_NUMBER_NOT_SCREENED);
        if (pri_setup(pri_, call_, sr))
            die(1, "pri_setup failed");
        pri_sr_free(sr);
        note("calling %s (%s%s)", o_.number.c_str(), o_.hdlc ? "HDLC" : "transparent",
             o_.overlap ? ", overlap sending" : "");
        if (o_.overlap) {
            wait_for([&] { return setup_ack_ || released_ || hangup_req_; }, "SETUP ACKNOWLEDGE");
            const size_t last = o_.digits >= 0 && static_cast<size_t>(o_.digits) < o_.number.size()
                                    ? static_cast<size_t>(o_.digits)
                                    : o_.number.size();
            for (size_t i = first; i < last && setup_ack_ && !answered_; ++i) {
                pri_information(pri_, call_, o_.number[i]);
                turn(20);
            }
        }
        wait_for([&] { return answered_ || released_ || hangup_req_; }, "the answer");
        if (!answered_) {
            wait_for([&] { return released_; }, "the release of the refused call");
            if (o_.expect_cause && cause_ == o_.expect_cause) {
                note("call refused with cause %d as expected", cause_);
                exit(0);
            }
            die(1, "call refused, cause %d", cause_);
        }
        if (o_.expect_cause)
            die(1, "call connected, expected refusal with cause %d", o_.expect_cause);
        if (!line_.open_b(chan_, o_.hdlc))
            die(1, "cannot open B%d", chan_);
        note("connected on B%d", chan_);  // and the B channel open, as for the answerer
        in_call_ = true;
        if (!o_.relay.empty())
            exit(relay_call());
        send_pattern(me);
        const char back = o_.echo ? me : peer;
        wait_for([&] { return got_pattern(back); }, "the peer's data");
        check_pattern(back);
        if (o_.clear == Options::peer)
            send_marker();
    } else if (o_.refuse) {
        // Refuses every offer, staying on its line (its leaving would clear
        // the calls anyway) until a second before its time-out.
        const int64_t until = deadline_ - 1000;
        wait_for([&] { return now_ms() >= until; }, "the end of the refusals");
        return 0;
    } else {
        wait_for([&] { return ringing_in_; }, "an incoming call");
        if (o_.nt && chan_ != 1 && chan_ != 2)
            chan_ = 1;  // the terminal left the choice to us
        if (chan_ != 1 && chan_ != 2)
            die(1, "incoming call on bad channel %d", chan_);
        if (o_.no_answer) {
            // Another terminal on the bus takes the call: the network clears ours.
            pri_acknowledge(pri_, call_, chan_, 0);
            note("alerting on B%d", chan_);
            wait_for([&] { return released_; }, "the network's clearing");
            note("cleared by the network, cause %d", cause_);
            return 0;
        }
        if (!line_.open_b(chan_, o_.hdlc))
            die(1, "cannot open B%d", chan_);
        if (o_.alert)
            pri_acknowledge(pri_, call_, chan_, 0);
        pri_answer(pri_, call_, chan_, 0);
        note("connected on B%d", chan_);
        in_call_ = true;
        if (o_.stall) {
            wait_for([] { return false; }, "nothing (stalled)");
        }
        wait_for([&] { return got_pattern(peer); }, "the peer's data");
        check_pattern(peer);
        send_pattern(me);
        if (o_.clear == Options::self)
            wait_for([&] { return got_marker(peer); }, "the peer's end marker");
    }
    clear_call();
    if (!line_.b_alive(chan_))
        die(1, "B channel did not stay open after the call cleared");
    return 0;
}

void pri_msg(struct pri *, char *s)
{
    if (g_verbose)
        fprintf(stderr, "%s: libpri: %s", g_name, s);
}

void usage()
{
    fprintf(stderr,
            "usage: isdnterm (--line SOCK --port NAME | --dev N) (--call NUMBER | --answer)\n"
            "                [--mode hdlc|transparent] [--frames N] [--clear self|peer]\n"
            "                [--expect-cause N] [--from NUMBER] [--switch euroisdn|ni2|dms100|5ess]\n"
            "                [--ptp] [--nt] [--timeout SECS] [--name NAME] [--stall] [--no-answer] [--refuse CAUSE] [--expect-clear N] [--overlap [--digits N]] [--echo] [-v]\n"
            "                [--relay SOCK] [--calls N [--pause MS]]   (--calls: N calls in a row on one link, timeout per call)\n");
    exit(2);
}

}  // namespace

int main(int argc, char **argv)
{
    Options o;
    std::string sock, port;
    int dev = -1;
    bool have_role = false;
    static const struct option opts[] = {
        {"line", required_argument, nullptr, 'l'},   {"port", required_argument, nullptr, 'p'},
        {"dev", required_argument, nullptr, 'D'},    {"call", required_argument, nullptr, 'c'},
        {"answer", no_argument, nullptr, 'a'},       {"mode", required_argument, nullptr, 'm'},
        {"frames", required_argument, nullptr, 'f'}, {"clear", required_argument, nullptr, 'C'},
        {"expect-cause", required_argument, nullptr, 'e'},
        {"from", required_argument, nullptr, 'F'},   {"switch", required_argument, nullptr, 's'},
        {"ptp", no_argument, nullptr, 'P'},          {"nt", no_argument, nullptr, 'N'},          {"timeout", required_argument, nullptr, 't'},
        {"name", required_argument, nullptr, 'n'},   {"stall", no_argument, nullptr, 'S'},
        {"expect-clear", required_argument, nullptr, 'X'},
        {"relay", required_argument, nullptr, 'R'},
        {"no-answer", no_argument, nullptr, 'A'},
        {"refuse", required_argument, nullptr, 'r'},
        {"overlap", no_argument, nullptr, 'O'},      {"echo", no_argument, nullptr, 'E'},      {"digits", required_argument, nullptr, 'G'},   {"verbose", no_argument, nullptr, 'v'},
        {"calls", required_argument, nullptr, 'K'},  {"pause", required_argument, nullptr, 'Z'},
        {nullptr, 0, nullptr, 0}};
    int c;
    while ((c = getopt_long(argc, argv, "+v", opts, nullptr)) != -1) {
        switch (c) {
        case 'l': sock = optarg; break;
        case 'p': port = optarg; break;
        case 'D': dev = atoi(optarg); break;
        case 'c': o.role = Options::caller; o.number = optarg; have_role = true; break;
        case 'a': o.role = Options::answerer; have_role = true; break;
        case 'm':
            if (!strcmp(optarg, "hdlc")) o.hdlc = true;
            else if (!strcmp(optarg, "transparent")) o.hdlc = false;
            else usage();
            break;
        case 'f': o.frames = atoi(optarg); break;
        case 'C':
            if (!strcmp(optarg, "self")) o.clear = Options::self;
            else if (!strcmp(optarg, "peer")) o.clear = Options::peer;
            else usage();
            break;
        case 'e': o.expect_cause = atoi(optarg); break;
        case 'F': o.own_number = optarg; break;
        case 's':
            if (!strcmp(optarg, "euroisdn")) o.switchtype = PRI_SWITCH_EUROISDN_E1;
            else if (!strcmp(optarg, "ni2")) o.switchtype = PRI_SWITCH_NI2;
            else if (!strcmp(optarg, "dms100")) o.switchtype = PRI_SWITCH_DMS100;
            else if (!strcmp(optarg, "5ess")) o.switchtype = PRI_SWITCH_LUCENT5E;
            else usage();
            break;
        case 'P': o.ptp = true; break;
        case 'N': o.nt = true; break;
        case 't': o.timeout_s = atoi(optarg); break;
        case 'n': g_name = optarg; break;
        case 'v': g_verbose = true; break;
        case 'S': o.stall = true; break;
        case 'A': o.no_answer = true; break;
        case 'r': o.refuse = atoi(optarg); break;
        case 'X': o.expect_clear = atoi(optarg); break;
        case 'O': o.overlap = true; break;
        case 'E': o.echo = true; break;
        case 'G': o.digits = atoi(optarg); break;
        case 'R': o.relay = optarg; break;
        case 'K': o.calls = atoi(optarg); break;
        case 'Z': o.pause_ms = atoi(optarg); break;
        default: usage();
        }
    }
    if (!have_role || o.frames < 1 || o.frames > 1000 || (sock.empty() == (dev < 0)) ||
        (!sock.empty() && port.empty()))
        usage();
    // Calls in a row are plain calls: each one connects and is cleared.
    if (o.calls < 1 || o.calls > 100000 || o.pause_ms < 0 || o.pause_ms > 60000 ||
        (o.calls > 1 && (o.expect_cause || o.expect_clear || o.stall || !o.relay.empty())))
        usage();
    srandom(static_cast<unsigned>(getpid() ^ time(nullptr)));
    signal(SIGPIPE, SIG_IGN);
    pri_set_message(pri_msg);
    pri_set_error(pri_msg);
    std::unique_ptr<Line> line;
    if (!sock.empty())
        line = std::make_unique<SimLine>(sock, port, o.nt, o.hdlc);
    else
        line = make_dev_line(dev, o.nt);
    if (!line)
        die(1, "device lines are not available in this build");
    Terminal t(o, *line);
    return t.run();
}
