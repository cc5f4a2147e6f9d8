// Providers and calls of the framework, over the layer-4 module's FIFO
// protocol: an outgoing call is a private pipe opened on the rendezvous
// FIFO that carries the connect request, then the confirmation and the B
// channel; an offered call is a pipe that the module opens on the
// listener FIFO, carrying the connect indication and the B channel.
// Closing a call's pipe clears the call; its hang-up is the far end's
// clearing.
//
// Each pipe is watched twice through the dispatcher, for reading and,
// through a copy of the descriptor attached first, for hang-up: a loop
// that serves a descriptor only for the events it asked for then hands
// each its own. Notices that are not the answer to a request go through a
// queue woken by an event descriptor, so that they reach the client from
// its dispatcher.
#include <fcntl.h>
#include <poll.h>
#include <stropts.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>

#include "uts/common/sys/l4_fifo.h"
#include "uts/common/sys/l4_pipe.h"
#include "uts/common/sys/log_rate.h"
#include "voz/dispatch.h"
#include "voz/voz.h"

const char *voz_isdn_dir = "/dev/isdn";
const char *voz_rendezvous_path = L4_FIFO_RENDEZVOUS;
const char *voz_listener_path = L4_FIFO_LISTENER;

bool voz_db_has(const char *name);

namespace {

void note(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void note(const char *fmt, ...)
{
    char line[256];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(line, sizeof line, fmt, ap);
    va_end(ap);
    if (n > 0)
        (void)!write(2, line, strlen(line));
}

// A refusal anyone may provoke is noted at a bounded rate.
bool admit(log_rate *r, const char *what)
{
    return log_rate_pass(r, "voz", what, [](const char *line) { note("%s", line); });
}

struct prov_rec {
    VozProvider *obj = nullptr;
    std::string name;
    int nai = -1;
    bool connected = false;
    bool offers = false;
    uint32_t listening = 0;   // bit per call event
};

enum stage {
    WAIT_CO,      // outgoing: the confirmation awaited
    WAIT_B,       // the B channel awaited
    WAIT_IN,      // listener connection: the connect indication awaited
    WAIT_IN_B,    // offered call: its B channel awaited
    HAS_B,        // the B channel is here
    ENDED,
};

struct call_rec {
    VozCall *owner = nullptr;
    int prov = -1;
    int state = 0;
    int incoming = 0;
    stage st = ENDED;
    VozKVList format;
    VozString remote;
    int pipe = -1;
    int hup = -1;
    int b = -1;
    bool b_given = false;
    uint8_t rec[L4_CONN_CO_SIZE] = {};
};

enum notice_kind { N_PROV_ACTIVATED, N_CALL_ACTIVATED, N_DIALING, N_ANSWERED, N_END };
struct notice {
    notice_kind kind;
    int target;
};

std::vector<prov_rec> provs;   // slot = index + 1
std::map<int, call_rec> calls;
std::map<int, int> fd_call;    // pipe and hang-up descriptors to their call
int next_call = 1;
std::deque<notice> notices;
int wake_fd = -1;
int listener = -1;             // the partner of the attached end
l4_listener listener_id;
long peer_group = -1;

class engine_handler : public dpIOHandler {
public:
    int inputReady(int fd) override;
    int exceptionRaised(int fd) override;
};
engine_handler handler;

dpDispatcher &disp() { return dpDispatcher::instance(); }

prov_rec *prov_at(int slot) { return slot >= 1 && slot <= int(provs.size()) ? &provs[size_t(slot - 1)] : nullptr; }

call_rec *call_at(int id)
{
    auto it = calls.find(id);
    return it == calls.end() ? nullptr : &it->second;
}

void post(notice_kind k, int target)
{
    if (wake_fd < 0) {
        wake_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (wake_fd < 0) {
            note("voz: no event descriptor, errno %d\n", errno);
            return;
        }
        disp().link(wake_fd, dpDispatcher::ReadMask, &handler);
    }
    notices.push_back({k, target});
    uint64_t one = 1;
    (void)!write(wake_fd, &one, sizeof one);
}

// A call's pipe watched: the hang-up copy first, then the reader.
bool watch_pipe(int id, call_rec &c)
{
    c.hup = dup(c.pipe);
    if (c.hup < 0) {
        note("voz: dup of pipe %d failed, errno %d\n", c.pipe, errno);
        return false;
    }
    fcntl(c.hup, F_SETFD, FD_CLOEXEC);
    fd_call[c.hup] = id;
    fd_call[c.pipe] = id;
    disp().link(c.hup, dpDispatcher::ExceptMask, &handler);
    disp().link(c.pipe, dpDispatcher::ReadMask, &handler);
    return true;
}

// The call's descriptors closed (closing the pipe clears the call); a B
// channel handed to the client is the client's.
void close_call(call_rec &c)
{
    for (int *fd : {&c.pipe, &c.hup}) {
        if (*fd >= 0) {
            disp().unlink(*fd);
            fd_call.erase(*fd);
            close(*fd);
            *fd = -1;
        }
    }
    if (c.b >= 0 && !c.b_given)
        close(c.b);
    c.b = -1;
    c.st = ENDED;
}

void drop_call(int id)
{
    if (call_rec *c = call_at(id)) {
        close_call(*c);
        calls.erase(id);
    }
}

// A call event to the call's owner, when its provider listens for it.
void report(int id, Voz::CallEvent ev, Voz::Cause cause)
{
    call_rec *c = call_at(id);
    if (c == nullptr || c->owner == nullptr)
        return;
    prov_rec *p = prov_at(c->prov);
    if (p == nullptr || !(p->listening & (1u << unsigned(ev))))
        return;
    c->owner->event_ind(ev, cause, VozNullKVListC);
}

// The call ended on the network's side: before it was connected it
// failed, after it the far end cleared it.
void call_ended(int id)
{
    call_rec *c = call_at(id);
    if (c == nullptr)
        return;
    bool up = c->state == VozCallState::CONNECTED_S || c->state == VozCallState::ANSWERING_S;
    bool owned = c->owner != nullptr;
    close_call(*c);
    if (!owned) {
        calls.erase(id);
        return;
    }
    c->state = up ? VozCallState::DISCONNECTED_S : VozCallState::FAILED_S;
    report(id, up ? Voz::DISCONNECT_EVENT : Voz::FAILED_EVENT, Voz::NETWORK_CAUSE);
    post(N_END, id);
}

// A descriptor passed on the pipe (l4_take_fd).
int take_fd(int pipe)
{
    bool refused = false;
    uid_t uid = 0;
    gid_t gid = 0;
    int fd = l4_take_fd(pipe, peer_group, &refused, &uid, &gid);
    static log_rate refusals;
    if (refused && admit(&refusals, "refused descriptors"))
        note("voz: descriptor from uid %d gid %d refused\n", int(uid), int(gid));
    return fd;
}

int read_record(int fd, uint8_t *buf, int size) { return l4_read_record(fd, buf, size); }

prov_rec *offer_provider(int *slot)
{
    prov_rec *best = nullptr;
    for (size_t i = 0; i < provs.size(); i++) {
        prov_rec &p = provs[i];
        if (p.obj != nullptr && p.connected && p.offers && (best == nullptr || p.nai < best->nai)) {
            best = &p;
            *slot = int(i) + 1;
        }
    }
    return best;
}

// An offered call with its B channel: to the provider that takes offers
// (the indication names no interface: the lowest-numbered one). A call
// nobody takes is refused.
void offer(int id)
{
    call_rec &c = calls[id];
    int slot = 0;
    prov_rec *p = offer_provider(&slot);
    if (p == nullptr) {
        drop_call(id);
        return;
    }
    char number[L4_NUMBER_SIZE + 1];
    l4_get_string(number, reinterpret_cast<const char *>(c.rec + 4), L4_NUMBER_SIZE);
    int rate = l4_get32(c.rec + 64);
    int service = l4_get32(c.rec + 68);
    c.prov = slot;
    c.incoming = 1;
    c.state = VozCallState::OFFERED_S;
    c.remote = number;
    c.format = VozKVList();
    c.format.add(VozFormatClassK, service == 'V' ? VozFormatVoiceC : VozFormatDataC);
    if (rate > 0)
        c.format.add(VozFormatBandwidthK, static_cast<unsigned long>(rate) * 1000ul);
    VozCallState st(id, c.state, 1, c.format, c.remote, 1);
    p->obj->offer_ind(st, VozNullKVListC);
    call_rec *now = call_at(id);
    if (now != nullptr && now->owner == nullptr)
        drop_call(id);
}

void call_input(int id)
{
    call_rec *c = call_at(id);
    if (c == nullptr)
        return;
    if (c->st == WAIT_CO || c->st == WAIT_IN) {
        uint8_t buf[L4_RECORD_MAX];
        int n = read_record(c->pipe, buf, sizeof buf);
        if (n == 0)
            return;
        int want = c->st == WAIT_CO ? L4_CONN_CO : L4_CONN_IN;
        int code = n < 0 ? 0 : l4_record_code(buf, n);
        if (code != want) {
            // A listener connection that is not a call (a facility
            // confirmation, a statistics request) is closed.
            if (c->st == WAIT_CO)
                note("voz: no connect confirmation on call %d (code %d)\n", id, code);
            if (c->st == WAIT_CO)
                call_ended(id);
            else
                drop_call(id);
            return;
        }
        memcpy(c->rec, buf, sizeof c->rec);
        c->st = c->st == WAIT_CO ? WAIT_B : WAIT_IN_B;
    }
    if (c->st == WAIT_B || c->st == WAIT_IN_B) {
        int b = take_fd(c->pipe);
        if (b == -1)
            return;
        if (b == -2) {
            if (c->st == WAIT_B)
                call_ended(id);
            else
                drop_call(id);
            return;
        }
        c->b = b;
        if (c->st == WAIT_IN_B) {
            c->st = HAS_B;
            offer(id);
            return;
        }
        c->st = HAS_B;
        c->state = VozCallState::CONNECTED_S;
        report(id, Voz::CHANNEL_AVAILABLE_EVENT, Voz::NORMAL_CAUSE);
        report(id, Voz::CONNECT_EVENT, Voz::NORMAL_CAUSE);
        return;
    }
    // Nothing more is due on a connected call's pipe.
    uint8_t junk[L4_RECORD_MAX];
    if (c->pipe >= 0 && read_record(c->pipe, junk, sizeof junk) < 0)
        call_ended(id);
}

void accept_offer()
{
    struct strrecvfd r;
    memset(&r, 0, sizeof r);
    if (ioctl(listener, I_RECVFD, &r) < 0) {
        if (errno == EAGAIN || errno == EINTR)
            return;
        uint8_t junk[L4_RECORD_MAX];
        read_record(listener, junk, sizeof junk);   // whatever blocks the queue
        return;
    }
    if (!l4_peer_allowed(r.uid, r.gid, getuid(), peer_group)) {
        static log_rate refusals;
        if (admit(&refusals, "refused connections"))
            note("voz: connection from uid %d gid %d refused\n", int(r.uid), int(r.gid));
        close(r.fd);
        return;
    }
    l4_set_nonblock(r.fd);
    int id = next_call++;
    call_rec &c = calls[id];
    c.pipe = r.fd;
    c.st = WAIT_IN;
    if (!watch_pipe(id, c)) {
        drop_call(id);
        return;
    }
    call_input(id);
}

void run_notices()
{
    uint64_t v;
    (void)!read(wake_fd, &v, sizeof v);
    // Notices queued while these run wait for the next pass.
    for (size_t n = notices.size(); n > 0 && !notices.empty(); n--) {
        notice nt = notices.front();
        notices.pop_front();
        if (nt.kind == N_PROV_ACTIVATED) {
            prov_rec *p = prov_at(nt.target);
            if (p != nullptr && p->obj != nullptr)
                static_cast<VozNotice *>(p->obj)->activated_ind(VozNullKVListC);
            continue;
        }
        call_rec *c = call_at(nt.target);
        if (c == nullptr || c->owner == nullptr)
            continue;
        switch (nt.kind) {
        case N_CALL_ACTIVATED:
            static_cast<VozNotice *>(c->owner)->activated_ind(VozNullKVListC);
            break;
        case N_DIALING:
            report(nt.target, Voz::DIALING_EVENT, Voz::NORMAL_CAUSE);
            break;
        case N_ANSWERED:
            if (c->state == VozCallState::ANSWERING_S && c->b >= 0) {
                c->state = VozCallState::CONNECTED_S;
                report(nt.target, Voz::CHANNEL_AVAILABLE_EVENT, Voz::NORMAL_CAUSE);
                report(nt.target, Voz::CONNECT_EVENT, Voz::NORMAL_CAUSE);
            }
            break;
        case N_END: {
            static_cast<VozNotice *>(c->owner)->deactivated_ind(VozNullKVListC);
            // The framework ends the call object the client left it.
            call_rec *still = call_at(nt.target);
            if (still != nullptr && still->owner != nullptr)
                delete still->owner;
            break;
        }
        default:
            break;
        }
    }
}

int engine_handler::inputReady(int fd)
{
    if (fd == wake_fd) {
        run_notices();
    } else if (fd == listener) {
        accept_offer();
    } else {
        auto it = fd_call.find(fd);
        if (it != fd_call.end())
            call_input(it->second);
    }
    return 0;
}

int engine_handler::exceptionRaised(int fd)
{
    auto it = fd_call.find(fd);
    if (it == fd_call.end())
        return 0;
    int id = it->second;
    // What is still queued is read first: the call may have got through.
    call_input(id);
    call_rec *c = call_at(id);
    if (c == nullptr || c->st == ENDED)
        return 0;
    if (c->owner == nullptr)
        drop_call(id);
    else
        call_ended(id);
    return 0;
}

void remove_listener() { l4_remove_listener(voz_listener_path, &listener_id); }

// The listener: a pipe with connld on the attached end (l4_attach_listener
// says how the path is taken).
bool create_listener()
{
    if (listener >= 0)
        return true;
    int p[2];
    if (pipe(p) < 0)
        return false;
    const char *why = l4_attach_listener(p, voz_listener_path, &listener_id);
    if (why != nullptr) {
        note("voz: listener %s not attached (%s), errno %d\n", voz_listener_path, why, errno);
        l4_remove_listener(voz_listener_path, &listener_id);
        close(p[0]);
        close(p[1]);
        return false;
    }
    close(p[1]);
    l4_set_nonblock(p[0]);
    listener = p[0];
    atexit(remove_listener);
    disp().link(listener, dpDispatcher::ReadMask, &handler);
    return true;
}

// The interface a provider serves: the number after the first "." of its
// name.
int name_nai(const char *name)
{
    const char *dot = strchr(name, '.');
    if (dot == nullptr || dot[1] == '\0')
        return -1;
    char *end = nullptr;
    long v = strtol(dot + 1, &end, 10);
    return *end == '\0' && v >= 0 && v < 1000 ? int(v) : -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Providers.

VozProvider::VozProvider(Voz::Exception &code, VozString name) : slot_(0)
{
    peer_group = l4_peer_group();
    provs.push_back(prov_rec());
    slot_ = int(provs.size());
    prov_rec &p = provs.back();
    p.obj = this;
    p.name = name.bytes();
    p.nai = name_nai(name.bytes());
    if (!voz_db_has(name.bytes())) {
        code = Voz::NO_PROVIDER_X;
        return;
    }
    // Connected when its interface is there.
    char dir[300];
    snprintf(dir, sizeof dir, "%s/%d/te", voz_isdn_dir, p.nai);
    struct stat st;
    if (p.nai < 0 || stat(dir, &st) != 0 || !S_ISDIR(st.st_mode)) {
        code = Voz::NOT_CONNECTED_X;
        return;
    }
    p.connected = true;
    code = Voz::OK_X;
    post(N_PROV_ACTIVATED, slot_);
}

VozProvider::~VozProvider()
{
    if (prov_rec *p = prov_at(slot_)) {
        p->obj = nullptr;
        p->connected = false;
    }
}

int VozProvider::list_calls_req(const VozKVList &) { return 0; }

int VozProvider::enable_offer_event_req(boolean_t on, const VozKVList &)
{
    prov_rec *p = prov_at(slot_);
    if (p == nullptr || !p->connected)
        return 0;
    p->offers = on != 0;
    if (p->offers && !create_listener()) {
        p->offers = false;
        error_ind(ENABLE_OFFER_EVENT_REQ, Voz::LISTENER_E, VozNullKVListC);
        return 0;
    }
    return 1;
}

int VozProvider::listen_req(Voz::CallEvent event, const VozKVList &)
{
    prov_rec *p = prov_at(slot_);
    if (p == nullptr || unsigned(event) >= 32)
        return 0;
    p->listening |= 1u << unsigned(event);
    return 1;
}

int VozProvider::ignore_req(Voz::CallEvent event, const VozKVList &)
{
    prov_rec *p = prov_at(slot_);
    if (p == nullptr || unsigned(event) >= 32)
        return 0;
    p->listening &= ~(1u << unsigned(event));
    return 1;
}

int VozProvider::extension_req(const VozKVList &) { return 0; }
int VozProvider::get_call_state_req(const VozKVList &) { return 0; }

VozString VozProvider::name(Voz::Exception &code)
{
    prov_rec *p = prov_at(slot_);
    code = p != nullptr ? Voz::OK_X : Voz::NO_PROVIDER_X;
    return p != nullptr ? VozString(p->name.c_str()) : VozString();
}

int VozProvider::extended_state()
{
    prov_rec *p = prov_at(slot_);
    return p != nullptr && p->connected ? 1 : 0;
}

void VozProvider::activated_ind(const VozKVList &) {}
void VozProvider::deactivated_ind(const VozKVList &) {}
void VozProvider::list_calls_ind(const VozKVList &) {}
void VozProvider::enable_offer_event_ind(const VozKVList &) {}
void VozProvider::listen_ind(const VozKVList &) {}
void VozProvider::ignore_ind(const VozKVList &) {}
void VozProvider::get_call_state_ind(const VozKVList &) {}
void VozProvider::call_event_ind(const VozCallState &, Voz::CallEvent, const VozKVList &) {}
void VozProvider::offer_ind(VozCallState &, const VozKVList &) {}
void VozProvider::info_ind(const VozKVList &) {}
void VozProvider::error_ind(VozProvider::Request, Voz::Error, const VozKVList &) {}
void VozProvider::extension_ind(const VozKVList &) {}
void VozProvider::default_method() {}

const char *VozProvider::string(VozProvider::Request r)
{
    switch (r) {
    case LIST_CALLS_REQ: return "list_calls_req";
    case ENABLE_OFFER_EVENT_REQ: return "enable_offer_event_req";
    case LISTEN_REQ: return "listen_req";
    case IGNORE_REQ: return "ignore_req";
    case EXTENSION_REQ: return "extension_req";
    case GET_CALL_STATE_REQ: return "get_call_state_req";
    }
    return "unknown_req";
}

namespace {

const char *error_text(Voz::Error e)
{
    switch (e) {
    case Voz::NO_ERROR_E: return "no error";
    case Voz::BAD_STATE_E: return "not in a state for this request";
    case Voz::BAD_FORMAT_E: return "format not supported";
    case Voz::BAD_CONFIGURATION_E: return "configuration not supported";
    case Voz::NETWORK_E: return "the network refused the call";
    case Voz::LISTENER_E: return "offered calls cannot be received";
    case Voz::NOT_SUPPORTED_E: return "request not supported";
    }
    return "unknown error";
}

}  // namespace

const char *VozProvider::string(Voz::Error e) { return error_text(e); }

// ---------------------------------------------------------------------------
// Calls.

VozCall::VozCall(Voz::Exception &code, VozProvider &provider, const VozKVList &) : call_(0)
{
    prov_rec *p = prov_at(provider.slot_);
    if (p == nullptr || !p->connected) {
        code = Voz::NOT_CONNECTED_X;
        return;
    }
    call_ = next_call++;
    call_rec &c = calls[call_];
    c.owner = this;
    c.prov = provider.slot_;
    c.state = VozCallState::IDLE_S;
    c.st = ENDED;
    code = Voz::OK_X;
    post(N_CALL_ACTIVATED, call_);
}

VozCall::VozCall(Voz::Exception &code, VozCallState &offered) : call_(0)
{
    call_rec *c = call_at(offered.call());
    if (c == nullptr || c->owner != nullptr || c->state != VozCallState::OFFERED_S) {
        code = Voz::NO_CALL_X;
        return;
    }
    call_ = offered.call();
    c->owner = this;
    code = Voz::OK_X;
    post(N_CALL_ACTIVATED, call_);
}

VozCall::~VozCall()
{
    if (call_ != 0)
        drop_call(call_);
}

VozCallState VozCall::call_state(Voz::Exception &code)
{
    call_rec *c = call_at(call_);
    if (c == nullptr) {
        code = Voz::NO_CALL_X;
        return VozCallState();
    }
    code = Voz::OK_X;
    return VozCallState(call_, c->state, c->incoming, c->format, c->remote, c->b >= 0 ? 1 : 0);
}

VozKVList VozCall::configuration(Voz::Exception &code)
{
    code = call_at(call_) != nullptr ? Voz::OK_X : Voz::NO_CALL_X;
    return VozKVList();
}

int VozCall::connect_req(const VozByteArray &, const VozByteArray &to, const VozKVList &format,
                         const VozKVList &)
{
    call_rec *c = call_at(call_);
    if (c == nullptr || c->incoming || c->state != VozCallState::IDLE_S)
        return 0;
    prov_rec *p = prov_at(c->prov);
    if (p == nullptr || !p->connected || to.length() == 0 || to.length() >= L4_NUMBER_SIZE)
        return 0;
    // The format names the service: 64 or 56 kbit/s data.
    VozKVList f(format);
    VozString cls;
    unsigned long bw = 64000;
    f.rewind();
    if (f.next(VozFormatClassK) && f.get(cls) && !(cls == VozFormatDataC) && !(cls == VozFormatIPC))
        return 0;
    f.rewind();
    if (f.next(VozFormatBandwidthK))
        f.get(bw);
    if (bw != 64000 && bw != 56000)
        return 0;
    // Only the layer-4 module's own FIFO: not a link, not another user's.
    struct stat st;
    if (lstat(voz_rendezvous_path, &st) != 0 || !S_ISFIFO(st.st_mode) ||
        !l4_peer_allowed(st.st_uid, st.st_gid, getuid(), peer_group))
        return 0;
    int fd = open(voz_rendezvous_path, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    l4_conn_rq rq{};
    snprintf(rq.called_number, sizeof rq.called_number, "%s", to.bytes());
    rq.service = bw == 64000 ? 'D' : 'K';
    rq.ph_nai = p->nai;
    rq.profile = -1;
    rq.grouping = 1;
    uint8_t wire[L4_CONN_RQ_SIZE];
    l4_put_conn_rq(rq, wire);
    struct strbuf data = {L4_CONN_RQ_SIZE, L4_CONN_RQ_SIZE, reinterpret_cast<char *>(wire)};
    if (isastream(fd) != 1 || putmsg(fd, nullptr, &data, 0) < 0) {
        close(fd);
        return 0;
    }
    c->pipe = fd;
    c->st = WAIT_CO;
    c->format = format;
    c->remote = to;
    if (!watch_pipe(call_, *c)) {
        close_call(*c);
        return 0;
    }
    c->state = VozCallState::DIALING_S;
    post(N_DIALING, call_);
    return 1;
}

int VozCall::answer_req(const VozKVList &)
{
    call_rec *c = call_at(call_);
    if (c == nullptr || c->state != VozCallState::OFFERED_S)
        return 0;
    c->state = VozCallState::ANSWERING_S;
    post(N_ANSWERED, call_);
    return 1;
}

int VozCall::disconnect_req(const VozKVList &)
{
    call_rec *c = call_at(call_);
    if (c == nullptr)
        return 0;
    if (c->state == VozCallState::DISCONNECTED_S || c->state == VozCallState::FAILED_S)
        return 1;
    close_call(*c);
    c->state = VozCallState::DISCONNECTED_S;
    post(N_END, call_);
    return 1;
}

int VozCall::add_to_address_req(const VozByteArray &, const VozKVList &) { return 0; }
int VozCall::hold_req(const VozKVList &) { return 0; }
int VozCall::unhold_req(const VozKVList &) { return 0; }
int VozCall::transfer_req(const VozKVList &) { return 0; }
int VozCall::redirect_req(const VozKVList &) { return 0; }
int VozCall::conference_req(const VozKVList &) { return 0; }
int VozCall::drop_req(const VozKVList &) { return 0; }
int VozCall::offer_req(const VozKVList &) { return 0; }
int VozCall::set_client_state_req(const VozKVList &) { return 0; }
int VozCall::extension_req(const VozKVList &) { return 0; }
int VozCall::generate_dtmf_req(const VozByteArray &, const VozKVList &) { return 0; }

// The configuration is answered at once. A stream configuration of a
// connected call carries the B channel's descriptor for both directions;
// from then on the descriptor is the client's.
int VozCall::configuration_req(const VozKVList &configuration)
{
    call_rec *c = call_at(call_);
    if (c == nullptr)
        return 0;
    VozKVList reply(configuration);
    VozKVList probe(configuration);
    VozString v;
    probe.rewind();
    bool in = probe.next(VozConfigInputK) && probe.get(v) && v == VozConfigStreamC;
    probe.rewind();
    bool out = probe.next(VozConfigOutputK) && probe.get(v) && v == VozConfigStreamC;
    if (in && out && c->state == VozCallState::CONNECTED_S && c->b >= 0) {
        reply.add(VozConfigInputFdK, static_cast<unsigned long>(c->b));
        reply.add(VozConfigOutputFdK, static_cast<unsigned long>(c->b));
        c->b_given = true;
    }
    reply.rewind();
    configuration_ind(reply);
    return 1;
}

void VozCall::activated_ind(const VozKVList &) {}
void VozCall::deactivated_ind(const VozKVList &) {}
void VozCall::configuration_ind(const VozKVList &) {}
void VozCall::event_ind(Voz::CallEvent, Voz::Cause, const VozKVList &) {}
void VozCall::error_ind(VozCall::Request, Voz::Error, const VozKVList &) {}
void VozCall::extension_ind(const VozKVList &) {}
void VozCall::detect_dtmf_ind(const VozByteArray &, const VozKVList &) {}
void VozCall::default_method() {}

const char *VozCall::string(VozCall::Request r)
{
    switch (r) {
    case CONNECT_REQ: return "connect_req";
    case ADD_TO_ADDRESS_REQ: return "add_to_address_req";
    case ANSWER_REQ: return "answer_req";
    case DISCONNECT_REQ: return "disconnect_req";
    case HOLD_REQ: return "hold_req";
    case UNHOLD_REQ: return "unhold_req";
    case TRANSFER_REQ: return "transfer_req";
    case REDIRECT_REQ: return "redirect_req";
    case CONFERENCE_REQ: return "conference_req";
    case DROP_REQ: return "drop_req";
    case OFFER_REQ: return "offer_req";
    case SET_CLIENT_STATE_REQ: return "set_client_state_req";
    case EXTENSION_REQ: return "extension_req";
    case CONFIGURATION_REQ: return "configuration_req";
    case GENERATE_DTMF_REQ: return "generate_dtmf_req";
    }
    return "unknown_req";
}

const char *VozCall::string(Voz::Error e) { return error_text(e); }
