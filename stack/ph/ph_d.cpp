// Physical layer 'D': opens the ISDN driver's management and D-channel
// devices of every interface, writes and reads D-channel frames, reads the
// driver's control primitives and activates layer 1.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "stack/l4intf/l4i_log.h"
#include "stack/ph/ph.h"
#include "stack/ph/ph_driver.h"
#include "stack/ph/ph_sys.h"
#include "stack/services/entity.h"
#include "stack/services/sm.h"

// The real calls come from libstreams and the daemon shell at link time;
// unit tests install their own table and link neither.
#pragma weak putmsg
#pragma weak getmsg
#pragma weak l4i_add_to_fds
#pragma weak l4i_change_events

using namespace ph_drv;

namespace {

int sys_open(const char* path, int flags) { return ::open(path, flags); }
int sys_ioctl(int fd, unsigned long rq, void* arg) { return ::ioctl(fd, rq, arg); }

constexpr short PH_EVENTS = POLLIN | POLLHUP | POLLERR;
constexpr unsigned PH_PENDING_MAX = 64;   // frames held while the channel drains
constexpr int PH_RETRY_MAX = 100;
constexpr uint16_t PH_RECORD_SIZE = 40;

struct ph_pending {
    message* head;
    message* tail;
    unsigned nb;
};

struct ph_fd_pair {
    int dchan;
    int mgt;
    int dchan_handle;
    ph_pending pending;
};

uint8_t*    ph_configs[PH_MAX_NUMBER_OF_NA];   // 40-byte records, arrival order
uint8_t     ph_nai_nb;
uint8_t     ph_init_flag;
ph_fd_pair* ph_dchan_fd;                        // indexed by nai
uint8_t     ph_dchan[PH_MAX_NUMBER_OF_NA];      // nai of each descriptor
char        ph_loopback_mode = 'L';

[[noreturn]] void ph_assert_fail(const char* cond, int line)
{
    log(0, "%s is not true, file %s, line %d", cond, "ph_d.cpp", line);
    abort_quenta();
}
#define PH_ASSERT(c, text) \
    do { if (!(c)) ph_assert_fail(text, __LINE__); } while (0)

uint32_t rd32(const uint8_t* p) { uint32_t v; std::memcpy(&v, p, 4); return v; }

// Messages sent by 'D'.
void ph_send_to(uint8_t code, uint8_t nai, uint8_t to)
{
    message* m = alloc_msg();
    m->from = ENT_PH;
    m->to = to;
    m->code = code;
    m->nai = nai;
    m->sapi = 0;
    m->conn_id = 0;
    o_send_message(m);
}

void param_set(int fd, uint32_t tag, uint32_t value, const char* name)
{
    uint32_t rec[ISDN_PARAM_WORDS] = {tag, value, 0};
    if (ph_sys.ioctl(fd, ISDN_PARAM_SET, rec) < 0)
        fail("ph: ioctl(%d, ISDN_PARAM_SET, %s) returns < 0, errno = %d.", fd, name, errno);
}

int open_device(const char* path)
{
    int fd = ph_sys.open(path, O_RDWR | O_NONBLOCK);
    if (fd < 0)
        fail("ph: open(%s) failed, errno = %d.", path, errno);
    return fd;
}

void check_fd(int fd)
{
    if (fd >= PH_MAX_NUMBER_OF_NA)
        fail("ph: fd too high: %d >= %d.", fd, PH_MAX_NUMBER_OF_NA);
    if (ph_sys.ioctl(fd, I_SRDOPT, reinterpret_cast<void*>(long(RMSGN))) < 0)
        fail("ph: ioctl(%d, I_SRDOPT) returns < 0, errno = %d.", fd, errno);
}

// Every interface takes two descriptors below the bound.  Counted before the
// first open, so that a set too large is refused whole, naming the bound,
// instead of stopping half-way through the devices.
void check_fd_room()
{
    int free_fds = 0;
    for (int fd = 0; fd < PH_MAX_NUMBER_OF_NA; ++fd)
        if (fcntl(fd, F_GETFD) < 0)
            ++free_fds;
    if (2 * ph_nai_nb <= free_fds)
        return;
    errno = 0;
    fail("ph: %d interfaces need %d descriptors below %d, %d are free: at most %d interfaces.\n",
         ph_nai_nb, 2 * ph_nai_nb, PH_MAX_NUMBER_OF_NA, free_fds, free_fds / 2);
}

void ph_loopback_on_off()
{
    bool set = ph_loopback_mode == 'L';
    for (uint8_t nai = 0; nai < ph_nai_nb; ++nai) {
        int fd = ph_dchan_fd[nai].mgt;
        uint32_t rec[ISDN_LOOPBACK_WORDS] = {1, 3};
        if (set) {
            if (ph_sys.ioctl(fd, ISDN_SET_LOOPBACK, rec) < 0)
                fail("ph: ioctl(%d, ISDN_SET_LOOPBACK, ON B1 and B2) failed, errno = %d.", fd, errno);
            log(8, "PH: B1 and B2 of nai = %d are now in Loopback mode...\n", nai);
        } else {
            if (ph_sys.ioctl(fd, ISDN_RESET_LOOPBACK, rec) < 0)
                fail("ph: ioctl(%d, ISDN_RESET_LOOPBACK, ON B1 and B2) failed, errno = %d.", fd, errno);
            log(8, "ph: B1 and B2 of nai = %d are not in Loopback mode anymore...\n", nai);
        }
    }
    ph_loopback_mode = set ? '-' : 'L';
}

void ph_init()
{
    check_fd_room();
    ph_dchan_fd = static_cast<ph_fd_pair*>(mem_alloc(uint32_t(sizeof(ph_fd_pair) * ph_nai_nb), 255));
    if (!ph_dchan_fd)
        fail("ph (1): malloc(%d) failed, errno = %d.", int(sizeof(ph_fd_pair) * ph_nai_nb), errno);
    char* path = static_cast<char*>(mem_alloc(128, 255));
    if (!path)
        fail("ph (2): malloc(%d) failed, errno = %d.", 128, errno);

    for (uint8_t nai = 0; nai < ph_nai_nb; ++nai) {
        ph_config_na_t* cfg = p_ph_config_na(nai);
        if (cfg->driver_type != PH_DRIVER_DBRI)
            fail("l4_init_open: unknown isdn driver type");
        const bool te = cfg->equipment_type == 1;
        const char* side = te ? "te" : "nt";

        std::snprintf(path, 128, "/dev/isdn/%d/%s/mgt", nai, side);
        int mfd = open_device(path);
        log(8, "ph: management device %s opened, fd = %d\n", path, mfd);
        uint32_t fmt[ISDN_FORMAT_WORDS] = {1};
        if (ph_sys.ioctl(mfd, ISDN_GET_FORMAT, fmt) < 0)
            fail("ph: ioctl(%d, ISDN_GET_FORMAT) returns < 0, errno = %d.", mfd, errno);
        log(8, "format mode %d\n", int(fmt[1]));
        log(8, "format sample rate %d\n", int(fmt[2]));
        log(8, "format channels %d\n", int(fmt[3]));
        log(8, "format precision %d\n", int(fmt[4]));
        log(8, "format encoding %d\n", int(fmt[5]));
        check_fd(mfd);

        if (te) {
            uint8_t op = cfg->operator_code;
            param_set(mfd, ISDN_PARAM_ASMB, (op == 1 || op == 2 || op == 3 || op == 11) ? 1 : 0,
                      "ISDN_PARAM_ASMB");
            param_set(mfd, ISDN_PARAM_TE_T103, cfg->ph_t103 ? cfg->ph_t103 : 6000, "ISDN_PARAM_TE_T103");
            param_set(mfd, ISDN_PARAM_TE_T104, cfg->ph_t104 ? cfg->ph_t104 : 500, "ISDN_PARAM_TE_T104");
            param_set(mfd, ISDN_PARAM_MAINT_ECHO, 1, "ISDN_PARAM_MAINT_ECHO");
        } else {
            param_set(mfd, ISDN_PARAM_NT_T101, cfg->ph_t101 ? cfg->ph_t101 : 6000, "ISDN_PARAM_NT_T101");
            param_set(mfd, ISDN_PARAM_NT_T102, cfg->ph_t102 ? cfg->ph_t102 : 75, "ISDN_PARAM_NT_T102");
        }

        std::snprintf(path, 128, "/dev/isdn/%d/%s/d", nai, side);
        int dfd = open_device(path);
        check_fd(dfd);
        log(8, "ph: device %s opened, fd = %d\n", path, dfd);

        if (cfg->operator_code == 11)
            param_set(mfd, DBRI_PARAM_NBF, 2, "DBRI_PARAM_NBF");

        ph_dchan[mfd] = nai;
        ph_dchan[dfd] = nai;
        ph_dchan_fd[nai] = {dfd, mfd, 0, {nullptr, nullptr, 0}};

        ph_send_to(PH_DEACT_IN, nai, ENT_DL);
        ph_send_to(MPH_DEACT_IN, nai, ENT_MDL);
        // Hang-up and error are asked for: the callbacks must see them, or
        // poll would report them on every turn without anyone reading.
        ph_sys.add_to_fds(mfd, PH_EVENTS, ph_rcv_mgt, 0);
        ph_dchan_fd[nai].dchan_handle = ph_sys.add_to_fds(dfd, PH_EVENTS, ph_rcv_message, 0);
        ph_send_to(NA_READY_IN, nai, ENT_SM);
    }
    mem_free(path);
    ph_loopback_mode = '-';
    ph_loopback_on_off();
}

void ph_configure(message* m)
{
    const uint8_t* rec = msg_data(m);
    PH_ASSERT(msg_data_size(m) >= PH_RECORD_SIZE, "msg_data_size >= PH_CONFIG_SIZE");
    uint32_t na_nb = rd32(rec);
    PH_ASSERT(na_nb >= 1 && na_nb <= PH_MAX_NUMBER_OF_NA,
              "(p_ph_config->na_nb >= 1) && (p_ph_config->na_nb <= PH_MAX_NUMBER_OF_NA)");
    PH_ASSERT(ph_nai_nb + 1 >= 1 && ph_nai_nb + 1 <= PH_MAX_NUMBER_OF_NA,
              "(ph_nai_nb >= 1) && (ph_nai_nb <= PH_MAX_NUMBER_OF_NA)");
    auto* copy = static_cast<uint8_t*>(mem_alloc(PH_RECORD_SIZE, 255));
    if (!copy)
        fail("ph_conf: malloc(%d) failed, errno = %d.", int(PH_RECORD_SIZE), errno);
    std::memcpy(copy, rec, PH_RECORD_SIZE);
    ph_configs[ph_nai_nb++] = copy;
    if (ph_nai_nb == na_nb)
        ph_init();
    ph_init_flag = 1;
}

void ph_activate(uint8_t nai)
{
    if (nai >= ph_nai_nb || !ph_dchan_fd)
        trap(100, "ph_activate");
    int fd = ph_dchan_fd[nai].mgt;
    if (ph_sys.ioctl(fd, ISDN_PH_ACTIVATE_REQ, nullptr) < 0)
        fail("ph: ioctl(%d, ISDN_PH_ACTIVATE_REQ) returns < 0, errno = %d.", fd, errno);
    log(8, "Activation attempt on fd = %d...\n", fd);
}

// ---------------------------------------------------------------------------
// Writing. A would-block write (the D channel is flow controlled for a
// moment) keeps a copy of the frame and sends it when the channel drains;
// later frames queue behind it to keep their order.

enum class put_result { done, blocked };

put_result put_frame(int fd, const uint8_t* data, uint16_t size)
{
    strbuf sb{};
    sb.maxlen = size;
    sb.len = size;
    sb.buf = reinterpret_cast<char*>(const_cast<uint8_t*>(data));
    int retry = 0;
    for (;;) {
        if (ph_sys.putmsg(fd, nullptr, &sb, 0) >= 0) {
            log(10, "ph: putmsg(%d) returns >= 0...\n", fd);
            return put_result::done;
        }
        if (errno == EAGAIN) {
            log(10, "ph: putmsg(%d) blocks, errno = EAGAIN.\n", fd);
            return put_result::blocked;
        }
        if (errno != EINTR)
            fail("ph: putmsg(%d) failed, errno = %d.", fd, errno);
        log(10, "ph: putmsg(%d) returns < 0, errno = EINTR.\n", fd);
        if (++retry >= PH_RETRY_MAX)
            fail("ph: putmsg(%d) failed %d times, errno = EINTR.", fd, retry);
    }
}

void pending_append(ph_fd_pair& p, uint8_t nai, const uint8_t* data, uint16_t size, qhandle_t orig)
{
    if (p.pending.nb >= PH_PENDING_MAX) {
        log(1, "ph: D channel of nai %d blocked, frame of %d octets dropped.\n", nai, size);
        return;
    }
    message* c = alloc_msg();
    buffer* b = alloc_buffer();
    std::memcpy(buf_data(b), data, size);
    b->data_size = size;
    attach_buffer(c, b);
    c->p_prior = orig;   // the frame it copies, for PH_CLEAR_RQ
    c->p_next = QH_NULL;
    if (p.pending.tail)
        p.pending.tail->p_next = msg_handle(c);
    else
        p.pending.head = c;
    p.pending.tail = c;
    if (p.pending.nb++ == 0)
        ph_sys.change_events(p.dchan_handle, PH_EVENTS | POLLOUT);
}

void pending_drain(ph_fd_pair& p)
{
    while (message* c = p.pending.head) {
        buffer* b = msg_buffer(c);
        if (put_frame(p.dchan, buf_data(b), b->data_size) == put_result::blocked)
            return;
        p.pending.head = msg_of(c->p_next);
        if (!p.pending.head)
            p.pending.tail = nullptr;
        --p.pending.nb;
        c->p_next = c->p_prior = QH_NULL;
        free_msg(c);
    }
    ph_sys.change_events(p.dchan_handle, PH_EVENTS);
}

void pending_withdraw(ph_fd_pair& p, qhandle_t orig)
{
    message* prev = nullptr;
    for (message* c = p.pending.head; c;) {
        message* next = msg_of(c->p_next);
        if (c->p_prior == orig) {
            if (prev)
                prev->p_next = c->p_next;
            else
                p.pending.head = next;
            if (p.pending.tail == c)
                p.pending.tail = prev;
            --p.pending.nb;
            c->p_next = c->p_prior = QH_NULL;
            free_msg(c);
        } else {
            prev = c;
        }
        c = next;
    }
    if (p.pending.nb == 0)
        ph_sys.change_events(p.dchan_handle, PH_EVENTS);
}

void ph_snd_message(message* m)
{
    PH_ASSERT(m->frag_offset == 0, "R_msg_frag_offset == 0");
    buffer* b = msg_buffer(m);
    PH_ASSERT(b == nullptr || b->p_next == QH_NULL, "(p_buffer != P_NIL) ? (Buffer_p_next == P_NIL) : TRUE");
    PH_ASSERT(m->nai < ph_nai_nb && ph_dchan_fd, "R_msg_nai < ph_nai_nb");
    ph_fd_pair& p = ph_dchan_fd[m->nai];
    const uint8_t* data = msg_data(m);
    uint16_t size = msg_data_size(m);
    if (p.pending.nb || put_frame(p.dchan, data, size) == put_result::blocked)
        pending_append(p, m->nai, data, size, msg_handle(m));
}

void ph_clear(message* m)
{
    log(8, "PH received a PH_CLEAR_RQ...\n");
    PH_ASSERT(m->nai < ph_nai_nb && ph_dchan_fd, "R_msg_nai < ph_nai_nb");
    ph_fd_pair& p = ph_dchan_fd[m->nai];
    // The frame the data link gave up: its PH_DATA_RQ came before this
    // request, so it is ours now to release.
    if (msg_data_size(m) >= 4) {
        qhandle_t h;
        std::memcpy(&h, msg_data(m), 4);
        if (message* f = msg_of(h)) {
            pending_withdraw(p, h);
            free_msg(f);
        }
    }
    int fd = p.dchan;
    for (int n = 1;; ++n) {
        if (ph_sys.ioctl(fd, I_FLUSH, reinterpret_cast<void*>(long(FLUSHW))) >= 0)
            break;
        if (errno != EINTR)
            fail("ph: ioctl(%d, I_FLUSH, FLUSHW) returns < 0, errno = %d\n", fd, errno);
        log(8, "ph: ioctl(%d, I_FLUSH, FLUSHW) returns < 0, errno = EINTR.\n", fd);
        if (n >= PH_RETRY_MAX)
            fail("ph: ioctl(%d, I_FLUSH, FLUSHW) failed %d times, errno = EINTR.", fd, n);
    }
}

// ---------------------------------------------------------------------------
// Reading

// getmsg with the EINTR rule; returns its result.
int get_one(int fd, strbuf* ctl, strbuf* data, int* flags)
{
    for (int n = 1;; ++n) {
        int r = ph_sys.getmsg(fd, ctl, data, flags);
        if (r >= 0)
            return r;
        if (errno == EAGAIN)
            return -1;   // nothing queued after all
        if (errno != EINTR)
            fail("ph: getmsg(%d) failed, errno = %d.", fd, errno);
        log(8, "ph: getmsg(%d) returns < 0, errno = EINTR.\n", fd);
        if (n >= PH_RETRY_MAX)
            fail("ph: getmsg(%d) failed %d times, errno = EINTR.", fd, n);
    }
}

// The rest of a message longer than our buffers: read and dropped, so
// that it is not taken for the next message.
void drain_rest(int fd, int r)
{
    char scratch[256];
    while (r > 0 && (r & (MORECTL | MOREDATA))) {
        strbuf c{}, d{};
        c.maxlen = d.maxlen = sizeof scratch;
        c.buf = d.buf = scratch;
        int flags = 0;
        r = get_one(fd, (r & MORECTL) ? &c : nullptr, (r & MOREDATA) ? &d : nullptr, &flags);
    }
}

const char* const primitive_names[] = {
    "ISDN_VPH_VENDOR", "ISDN_PH_AI", "ISDN_PH_DI", nullptr, nullptr, nullptr,
    "ISDN_MPH_AI", "ISDN_MPH_DI", "ISDN_MPH_EI1", "ISDN_MPH_EI2", "ISDN_MPH_II_C", "ISDN_MPH_II_D"};

void ph_rcv_ctrl(int fd)
{
    buffer* b = alloc_buffer();
    const int room = int(read_buffer_lgth() - BUFFER_HEADER_SIZE);
    strbuf ctl{};
    ctl.maxlen = room;
    ctl.buf = reinterpret_cast<char*>(buf_data(b));
    int flags = 0;
    int r = get_one(fd, &ctl, nullptr, &flags);
    if (r < 0) {
        free_buffer(b);
        return;
    }
    PH_ASSERT(ctl.len <= ctl.maxlen, "rcv_ctrl_data.len <= rcv_ctrl_data.maxlen");
    drain_rest(fd, r);
    if (ctl.len <= 0) {
        log(8, ctl.len == 0 ? "ph: try to get a ctrl msg but lgth == 0...\n"
                            : "ph: try to get a ctrl msg but lgth == -1...\n");
        free_buffer(b);
        return;
    }
    const uint8_t* d = buf_data(b);
    log(8, "ph: Got a ctrl msg on fd %d: len = %d, firt byte = %d.\n", fd, ctl.len, d[0]);
    if (ctl.len < 12) {
        log(8, "ph: ph_rcv_ctrl: Magic != ISDN_PROTO_MAGIC on fd = %d, magic = 0x%x.\n", fd,
            ctl.len >= 4 ? rd32(d) : 0u);
        free_buffer(b);
        return;
    }
    uint32_t magic = rd32(d), type = rd32(d + 4), prim = rd32(d + 8);
    free_buffer(b);
    if (magic != ISDN_PROTO_MAGIC) {
        log(8, "ph: ph_rcv_ctrl: Magic != ISDN_PROTO_MAGIC on fd = %d, magic = 0x%x.\n", fd, magic);
        return;
    }
    if (type != ISDN_TYPE_TE) {
        log(8, "ph: ph_rcv_ctrl: Type != ISDN_TYPE_TE on fd = %d, type = 0x%x.\n", fd, type);
        return;
    }
    if (prim > ISDN_MPH_II_D || primitive_names[prim] == nullptr)
        fail("ph: ph_rcv_ctrl: on fd = %d, receive unknown message = %d.\n", fd, int(prim));
    if (prim == ISDN_VPH_VENDOR)
        fail("ph: ph_rcv_ctrl: on fd = %d, receive message = ISDN_VPH_VENDOR.\n", fd);
    log(8, "ph: ph_rcv_ctrl: on fd = %d, receive message = %s.\n", fd, primitive_names[prim]);
    const uint8_t nai = ph_dchan[fd];
    switch (prim) {
    case ISDN_PH_AI:  ph_send_to(PH_ACT_IN, nai, ENT_DL); break;
    case ISDN_PH_DI:  ph_send_to(PH_DEACT_IN, nai, ENT_DL); break;
    case ISDN_MPH_AI: ph_send_to(MPH_ACT_IN, nai, ENT_MDL); break;
    case ISDN_MPH_DI: ph_send_to(MPH_DEACT_IN, nai, ENT_MDL); break;
    default: break;
    }
}

// Common part of both callbacks: one message from the device. Returns the
// buffer holding data (length in *len), or null when there was none.
buffer* read_device(int fd, short revents, int* len, const char* closed_text)
{
    buffer* b = alloc_buffer();
    const int room = int(read_buffer_lgth() - BUFFER_HEADER_SIZE);
    strbuf data{};
    data.maxlen = room;
    data.buf = reinterpret_cast<char*>(buf_data(b));
    int flags = 0;
    int r = get_one(fd, nullptr, &data, &flags);
    if (r < 0) {
        free_buffer(b);
        return nullptr;
    }
    PH_ASSERT(data.len <= data.maxlen, "rcv_data.len <= rcv_data.maxlen");
    // Only a hang-up closes the device: a zero-length message is legal on a
    // stream and is passed on (the data link reports an empty frame).
    if (data.len == 0 && r == 0 && (revents & POLLHUP) && !(revents & POLLIN)) {
        free_buffer(b);
        fail(closed_text, fd);
    }
    if (data.len < 0 || (r & MORECTL)) {
        free_buffer(b);
        ph_rcv_ctrl(fd);
        return nullptr;
    }
    if (r & MOREDATA) {
        log(1, "ph: frame longer than %d octets on fd %d dropped.\n", room, fd);
        drain_rest(fd, r);
        free_buffer(b);
        return nullptr;
    }
    *len = data.len;
    return b;
}

} // namespace

ph_sys_ops ph_sys_default()
{
    return {sys_open, sys_ioctl, putmsg, getmsg, ::poll, l4i_add_to_fds, l4i_change_events};
}

ph_sys_ops ph_sys = ph_sys_default();

unsigned ph_pending_count(unsigned char nai)
{
    return (ph_dchan_fd && nai < ph_nai_nb) ? ph_dchan_fd[nai].pending.nb : 0;
}

extern "C" int ph_rcv_message(int handle, int fd, short revents, long arg)
{
    if (fd < 0 || fd >= PH_MAX_NUMBER_OF_NA)
        return 0;
    const uint8_t nai = ph_dchan[fd];
    if ((revents & POLLOUT) && nai < ph_nai_nb)
        pending_drain(ph_dchan_fd[nai]);
    if (!(revents & (POLLIN | POLLHUP | POLLERR)))
        return 0;
    int len = 0;
    buffer* b = read_device(fd, revents, &len, "ph: getmsg(%d) returns 0; physical device closed,  Bye...");
    if (!b)
        return 0;
    log(10, "ph: Read done on fd = %d...\n", fd);
    message* m = alloc_msg();
    m->from = ENT_PH;
    m->to = ENT_DL_D;
    m->code = PH_DATA_IN;
    b->data_size = uint16_t(len);
    attach_buffer(m, b);
    m->nai = nai;
    m->sapi = 0;
    m->conn_id = 0;
    o_send_message(m);
    return 0;
}

extern "C" int ph_rcv_mgt(int handle, int fd, short revents, long arg)
{
    if (fd < 0 || fd >= PH_MAX_NUMBER_OF_NA)
        return 0;
    int len = 0;
    buffer* b = read_device(fd, revents, &len, "ph: getmsg(%d) returns 0; physical device closed,  Bye...\n");
    if (!b)
        return 0;
    log(8, "ph:ph_rcv_mgt: Read done on fd = %d...\n", fd);
    free_buffer(b);
    return 0;
}

extern "C" ph_config_na_t* p_ph_config_na(uint8_t nai)
{
    for (uint8_t i = 0; i < ph_nai_nb; ++i)
        if (ph_configs[i] && ph_configs[i][4] == nai)
            return reinterpret_cast<ph_config_na_t*>(ph_configs[i] + 4);
    fail("ph: corrupted ph_config list nai(%d)", nai);
}

extern "C" uint8_t ph_config_count(void) { return ph_nai_nb; }

extern "C" void ph_reset(void)
{
    for (uint8_t i = 0; i < ph_nai_nb; ++i) {
        mem_free(ph_configs[i]);
        ph_configs[i] = nullptr;
    }
    if (ph_dchan_fd) {
        for (uint8_t i = 0; i < ph_nai_nb; ++i)
            while (message* c = ph_dchan_fd[i].pending.head) {
                ph_dchan_fd[i].pending.head = msg_of(c->p_next);
                c->p_next = c->p_prior = QH_NULL;
                free_msg(c);
            }
        mem_free(ph_dchan_fd);
    }
    ph_dchan_fd = nullptr;
    ph_nai_nb = 0;
    ph_init_flag = 0;
    std::memset(ph_dchan, 0, sizeof ph_dchan);
    ph_loopback_mode = 'L';
}

extern "C" uint8_t ph_d(message* m)
{
    const uint8_t code = m->code, from = m->from, to = m->to;
    if (from == ENT_MPH) {
        switch (code) {
        case PH_ACT_RQ:
            ph_activate(m->nai);
            break;
        case PH_CONFIG_RQ:
            ph_configure(m);
            break;
        case 'I':
        case 'S':
            fail("ph: received unimplemented primitive: msg_code = %c, from = %c, to = %c.", code, from, to);
        default:
            fail("ph: received an unknown message: msg_code = %c, from = %c, to = %c.", code, from, to);
        }
    } else if (from == ENT_DL_D) {
        PH_ASSERT(ph_init_flag != 0, "ph_init_flag != OFF");
        switch (code) {
        case PH_ACT_RQ:
            ph_activate(m->nai);
            break;
        case PH_DEACT_RQ:
            fail("ph: message not implemented: msg_code = %c, from = %c, to = %c.", code, from, to);
        case PH_DATA_RQ:
            ph_snd_message(m);
            m->p_server_link = QH_FRAME_WRITTEN;
            break;
        case PH_CLEAR_RQ:
            ph_clear(m);
            break;
        default:
            fail("ph: received an unknown message: msg_code = %c, from = %c, to = %c.", code, from, to);
        }
    } else {
        fail("ph: unknown entity: msg_code = %c, from = %c, to = %c.", code, from, to);
    }
    if (m->free_flag == 1)
        free_msg(m);
    return RES_DONE;
}
