// The L4 FIFO protocol on the module's side: the rendezvous FIFO for calls
// that applications place, the reading of their requests, the records the
// module writes, the listener FIFO it opens for incoming calls, and the
// opening of a call's B channel on the ISDN driver.
#include "stack/l4app/l4app.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/streamhost/drivers/isdn/isdnio.h"
#include "stack/l4intf/l4i_fds.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/ph/ph.h"
#include "stack/services/entity.h"
#include "uts/common/sys/l4_fifo.h"
#include "uts/common/sys/log_rate.h"

namespace {

int sys_open(const char* path, int flags) { return ::open(path, flags); }
int sys_close(int fd) { return ::close(fd); }
int sys_ioctl(int fd, unsigned long request, void* arg) { return ::ioctl(fd, request, arg); }

}  // namespace

l4_sys_ops l4_sys;
long l4_peer_gid = -1;

void l4_sys_reset(void)
{
    l4_sys = {sys_open, sys_close, sys_ioctl, ::getmsg, ::putmsg, ::lstat, ::isastream};
}

namespace {

struct sys_init {
    sys_init() { l4_sys_reset(); }
} sys_init_once;

bool peer_allowed(uid_t uid, gid_t gid) { return l4_peer_allowed(uid, gid, getuid(), l4_peer_gid); }

int put_record(int fd, const uint8_t* rec, int len)
{
    struct strbuf data = {len, len, reinterpret_cast<char*>(const_cast<uint8_t*>(rec))};
    return l4_sys.putmsg(fd, nullptr, &data, 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// Rendezvous.

void delete_fifo_path(void) { unlink(L4_FIFO_RENDEZVOUS); }

void create_fifo(void)
{
    log(0, "create_fifo %s\n", L4_FIFO_RENDEZVOUS);
    int p[2];
    if (pipe(p) < 0)
        fail("_init: pipe failed\n");
    if (!isastream(p[1])) {
        // No STREAMS host answers (a daemon started outside the platform):
        // there is nothing to attach, and no application could reach us.
        log(0, "create_fifo: no STREAMS pipe, rendezvous %s not created\n", L4_FIFO_RENDEZVOUS);
        close(p[0]);
        close(p[1]);
        return;
    }
    if (ioctl(p[1], I_PUSH, "connld") < 0)
        fail("_init: couldn't push connld\n");
    // Made afresh and renamed over whatever is at the path now (a link
    // included, never followed), so that no one can take the path first.
    int f = l4_fifo_make_file(L4_FIFO_RENDEZVOUS, 0666);
    if (f < 0)
        fail("_init: creat failed\n");
    if (close(f) < 0)
        fail("_init: close failed\n");
    if (atexit(delete_fifo_path) != 0)
        fail("_init: atexit failed\n");
    if (fattach(p[1], L4_FIFO_RENDEZVOUS) < 0)
        fail("_init: fattach failed\n");
    l4i_add_to_fds(p[0], POLLIN, accept_fifo_connection, 0);
}

namespace {

// Anyone may open the rendezvous: the lines of a refusal, and the one
// before it, are written at a bounded rate.
log_rate recvfd_failures, refusals;

bool admit(log_rate* r, const char* what)
{
    return log_rate_pass(r, static_cast<log_rate_logger>(log), 0, "accept_fifo_connection", what);
}

}  // namespace

int accept_fifo_connection(int handle, int fd, short revents, long arg)
{
    struct strrecvfd r;
    memset(&r, 0, sizeof r);
    if (l4_sys.ioctl(fd, I_RECVFD, &r) < 0) {
        if (admit(&recvfd_failures, "ioctl failures")) {
            log(0, "accept_fifo_connection handle 0x%x fds %d\n", handle, fd);
            log(0, "WARNING:accept_fifo_connection: ioctl failed on fd %d\n", fd);
        }
        return 0;
    }
    if (!peer_allowed(r.uid, r.gid)) {
        if (admit(&refusals, "refused connections")) {
            log(0, "accept_fifo_connection handle 0x%x fds %d\n", handle, fd);
            log(0, "WARNING:accept_fifo_connection: connection from uid %d gid %d refused\n",
                int(r.uid), int(r.gid));
        }
        l4_sys.close(r.fd);
        return 0;
    }
    log(0, "accept_fifo_connection handle 0x%x fds %d\n", handle, fd);
    log(0, "accept_fifo_connection recvfd.fd %d\n", r.fd);
    // The daemon never waits on a client.
    int fl = fcntl(r.fd, F_GETFL);
    if (fl >= 0)
        fcntl(r.fd, F_SETFL, fl | O_NONBLOCK);
    if (l4i_add_to_fds(r.fd, POLLIN | POLLHUP, get_fifo_msg, 0) == 0)
        l4_sys.close(r.fd);
    return 0;
}

namespace {

void hang_up(int handle, int fd) { pipe_hangup(handle, fd, POLLHUP, 0); }

void connect_request(int handle, int fd, const uint8_t* rec, int len)
{
    l4_context* cp = allocate_context();
    cp->pipe_fd = fd;
    cp->handle = handle;
    l4i_change_callback(handle, pipe_hangup, 0);
    l4i_change_events(handle, POLLHUP);
    l4_conn_rq rq;
    l4_get_conn_rq(rec, len, &rq);
    cp->called_number = static_cast<char*>(l4_calloc(1, L4_NUMBER_SIZE + 1));
    if (cp->called_number == nullptr)
        fail("l4_fifo: l4_calloc failed\n");
    memcpy(cp->called_number, rq.called_number, L4_NUMBER_SIZE);
    cp->ph_nai = rq.ph_nai;
    cp->profile = rq.profile;
    cp->service = rq.service;
    cp->overlap = rq.overlap;
    cp->call_appear = rq.call_appear;
    if (send_l4_conn_rq(cp) == 0) {
        // Outside l4m_mesg nobody else would free the refused request.
        free_msg(p_snd_msg_l4);
        p_snd_msg_l4 = nullptr;
        p_buffer_l4 = nullptr;
        release_context(cp);
        return;
    }
    if (cp->overlap == 1) {
        cp->state = L4_ST_OVERLAP_SENDING;
        log(0, "[state=overlap_sending] ACU_CONN_RQ-> nai %d conn_id %d\n", cp->nai, cp->conn_id);
    } else {
        cp->state = L4_ST_OUTGOING;
        log(0, "[state=outgoing] ACU_CONN_RQ-> nai %d conn_id %d\n", cp->nai, cp->conn_id);
    }
}

void facility_request(int handle, int fd, const uint8_t* rec, int len)
{
    l4i_delete_from_fds(handle);
    l4_sys.close(fd);
    uint8_t r[L4_FAC_RQ_SIZE] = {};
    memcpy(r, rec, size_t(len < L4_FAC_RQ_SIZE ? len : L4_FAC_RQ_SIZE));
    l4_fac_rq fr;
    l4_get_fac_rq(r, L4_FAC_RQ_SIZE, &fr);
    l4_context* cp = nullptr;
    if (fr.facility_code != 200 && fr.facility_code != 201) {
        cp = get_context_by_nai_and_connid(fr.nai, fr.conn_id);
        if (cp == nullptr) {
            log(0, "get_fifo_msg: facility_request, invalid conn_id %d\n", fr.conn_id);
            return;
        }
    }
    if (send_l4_fac_rq(r, cp) == RES_DONE)
        log(0, "[state=mgmt] ACU_FAC_RQ-> nai %d\n", fr.nai);
}

}  // namespace

int get_fifo_msg(int handle, int fd, short revents, long arg)
{
    if (revents & POLLHUP) {
        log(42, "get_fifo_msg: hangup detected\n");
        if (l4_sys.close(fd) < 0)
            fail("get_fifo_msg: close failed\n");
        l4i_delete_from_fds(handle);
        return 0;
    }
    uint8_t rec[L4_RECORD_MAX];
    memset(rec, 0, sizeof rec);
    struct strbuf data = {int(sizeof rec), 0, reinterpret_cast<char*>(rec)};
    int flags = 0;
    if (l4_sys.getmsg(fd, nullptr, &data, &flags) < 0) {
        log(0, "get_fifo_msg: getmsg failed, hanging up\n");
        log(0, "get_fifo_msg: invalid message format, hanging up\n");
        hang_up(handle, fd);
        return 0;
    }
    if (data.len <= 0) {
        log(0, "get_fifo_msg: invalid message format, hanging up\n");
        hang_up(handle, fd);
        return 0;
    }
    int code = l4_record_code(rec, data.len);
    log(42, "get_fifo_msg: msg %d received\n", code);
    switch (code) {
    case L4_CONN_RQ:
        connect_request(handle, fd, rec, data.len);
        break;
    case L4_FAC_RQ:
        facility_request(handle, fd, rec, data.len);
        break;
    case L4_IGNORED_1031:
    case L4_IGNORED_1033:
        break;
    case L4_RESTART_RQ:
        // The daemon arms no restart point: the request is refused.
        log(0, "get_fifo_msg: restart request refused, hanging up\n");
        hang_up(handle, fd);
        break;
    case L4_SET_DEBUG_RQ:
        debug = l4_get_set_debug_level(rec, data.len);
        log(debug, "get_fifo_msg: debug set to %d\n", debug);
        break;
    default:
        log(0, "get_fifo_msg: unrecognized L4_FIFO message\n");
        hang_up(handle, fd);
        break;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Records written by the module.

namespace {

int send_conn_record(l4_context* cp, int code)
{
    l4_conn_ind r = {};
    r.code = code;
    const char* number = code == L4_CONN_IN ? cp->calling_number : cp->called_number;
    if (number != nullptr)
        snprintf(r.number, sizeof r.number, "%.*s", L4_NUMBER_SIZE, number);
    r.channel = cp->channel_id;
    r.rate = cp->rate;
    r.service = cp->service;
    r.destination_call_appearance = cp->destination_call_appearance;
    r.conn_id = cp->conn_id;
    r.ph_nai = cp->ph_nai;
    uint8_t rec[L4_CONN_CO_SIZE];
    int size = l4_put_conn_ind(r, rec);
    if (code == L4_CONN_IN)
        log(0, "l4_in: sending l4_conn_in, fd %d\n", cp->pipe_fd);
    else
        log(0, "l4_in: sending l4_conn_co, number %s rate %d channel_id %d, fd %d, des_call_apear %d\n",
            r.number, cp->rate, cp->channel_id, cp->pipe_fd, cp->destination_call_appearance);
    int ret = put_record(cp->pipe_fd, rec, size);
    if (ret < 0)
        log(0, "l4_in: putmsg failed errno=%d\n", errno);
    else if (code == L4_CONN_IN)
        log(0, "send_l4_conn_in: putmsg on pipe_fd %d ret %d\n", cp->pipe_fd, ret);
    else
        log(0, "send_l4_conn_co: putmsg on pipe_fd %d ret %d\n", cp->pipe_fd, ret);
    return ret;
}

}  // namespace

int send_l4_conn_in(l4_context* cp) { return send_conn_record(cp, L4_CONN_IN); }
int send_l4_conn_co(l4_context* cp) { return send_conn_record(cp, L4_CONN_CO); }

int send_l4_fac_co(int fd, uint8_t code, uint8_t button_type, uint8_t call_appear, uint8_t cause,
                   uint8_t b_channel, uint8_t ph_nai)
{
    l4_fac_co r = {code, cause, b_channel, ph_nai, button_type, call_appear};
    uint8_t rec[L4_FAC_CO_SIZE];
    l4_put_fac_co(r, rec);
    log(0, "l4_in: sending l4_fac_co, fd %d cause %d code %d\n", fd, cause, code);
    int ret = put_record(fd, rec, L4_FAC_CO_SIZE);
    if (ret < 0)
        log(0, "send_l4_fac_co: putmsg failed errno=%d\n", errno);
    else
        log(0, "send_l4_fac_co: putmsg on pipe_fd %d ret %d\n", fd, ret);
    return ret;
}

// ---------------------------------------------------------------------------
// Listener.

int open_listener_fifo(void)
{
    // lstat: a link at the path is not a FIFO and is not followed.
    struct stat st;
    if (l4_sys.lstat(L4_FIFO_LISTENER, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        log(0, "l4_rcv: %s does not exist or is not a fifo\n", L4_FIFO_LISTENER);
        return -1;
    }
    // Anyone can make a FIFO in /tmp: calls go only to a listener of a
    // trusted user.
    if (!peer_allowed(st.st_uid, st.st_gid)) {
        log(0, "l4_rcv: %s belongs to uid %d, not a trusted listener\n", L4_FIFO_LISTENER,
            int(st.st_uid));
        return -1;
    }
    // Without blocking: a FIFO nobody reads fails at once (ENXIO).
    int fd = l4_sys.open(L4_FIFO_LISTENER, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && !l4_sys.isastream(fd)) {
        l4_sys.close(fd);
        fd = -1;
        errno = ENOSTR;
    }
    if (fd < 0)
        log(0, "l4_rcv: open(%s) fifo failed, errno %d\n", L4_FIFO_LISTENER, errno);
    return fd;
}

// ---------------------------------------------------------------------------
// B channel.

namespace {

// Formats of the B channel by service (voice keeps the context's rate).
struct b_format {
    uint8_t     service;
    uint32_t    mode, byte_rate, encoding;
    int         rate;
    const char* text;
};

constexpr b_format b_formats[] = {
    {'K', ISDN_MODE_HDLC, 7000, ISDN_ENCODING_NONE, 56, "l4_b_init_open: Use 56k B channel...\n"},
    {'D', ISDN_MODE_HDLC, 8000, ISDN_ENCODING_NONE, 64, "l4_b_init_open: Use 64k B channel...\n"},
    {'V', ISDN_MODE_TRANSPARENT, 8000, ISDN_ENCODING_ULAW, 0, "l4_b_init_open: Use Ulaw voice...\n"},
};

}  // namespace

bool l4_b_service_supported(uint8_t service)
{
    for (const b_format& r : b_formats)
        if (r.service == service)
            return true;
    return false;
}

uint8_t l4_b_init_open(l4_context* cp, int channel)
{
    if (cp->bchannel_fd >= 0) {
        log(0, "l4_b_init_open:forcing b-channel to close, channel_id %d\n", channel);
        l4_sys.close(cp->bchannel_fd);
        cp->bchannel_fd = -1;
    }
    int ph = get_ph_nai(cp->nai);
    if (ph < 0)
        return RES_FAILED;
    cp->ph_nai = ph;
    ph_config_na_t* pc = p_ph_config_na(uint8_t(ph));
    if (pc->driver_type != PH_DRIVER_DBRI)
        fail("l4_b_init_open: unknown isdn driver type");
    bool te = pc->equipment_type == 1;
    const char* side = te ? "te" : "nt";
    uint32_t code;
    if (channel == 1)
        code = te ? ISDN_CHAN_TE_B1 : ISDN_CHAN_NT_B1;
    else if (channel == 2)
        code = te ? ISDN_CHAN_TE_B2 : ISDN_CHAN_NT_B2;
    else {
        // The channel is the network's (through call control, 0 when it gave
        // none or a busy one): the call fails, the daemon stays.
        log(0, "l4_b_init_open:invalid channel_id %d, nai %d, cp->ph_nai %d\n", channel, cp->nai,
            cp->ph_nai);
        return RES_FAILED;
    }
    char path[64];
    snprintf(path, sizeof path, "/dev/isdn/%d/%s/mgt", ph, side);
    int mgt = l4_sys.open(path, O_RDWR);
    if (mgt < 0)
        fail("l4_b_init_open: open(%s)  failed, errno = %d.", path, errno);
    struct isdn_format f;
    memset(&f, 0, sizeof f);
    f.channel = code;
    f.channels = 1;
    f.precision = 8;
    const b_format* row = nullptr;
    for (const b_format& r : b_formats)
        if (r.service == cp->service)
            row = &r;
    if (row == nullptr) {
        log(0, "l4_b_init_open:service %d is not supported yet", cp->service);
        l4_sys.close(mgt);
        return RES_FAILED;
    }
    f.mode = row->mode;
    f.sample_rate = row->byte_rate;
    f.encoding = row->encoding;
    log(0, "%s", row->text);
    if (row->rate != 0)
        cp->rate = row->rate;
    // "format" names the mode asked for.
    if (l4_sys.ioctl(mgt, ISDN_SET_FORMAT, &f) < 0)
        fail("l4_b_init_open:ioctl(%d, ISDN_SET_FORMAT, channel = %d, format = %d) failed, errno = %d.",
             mgt, int(code), int(f.mode), errno);
    if (l4_sys.close(mgt) < 0)
        fail("l4_b_init_open, closing management device failed,  channel_id %d\n", channel);
    snprintf(path, sizeof path, "/dev/isdn/%d/%s/b%d", ph, side, channel);
    cp->bchannel_fd = l4_sys.open(path, O_RDWR);
    if (cp->bchannel_fd < 0) {
        log(0, "l4_b_init_open: open(%s)  failed, errno = %d.\n", path, errno);
        cp->bchannel_fd = -1;
        return RES_FAILED;
    }
    return RES_DONE;
}
