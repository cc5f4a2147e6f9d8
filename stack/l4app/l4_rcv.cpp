// ACU state machine: every primitive call control sends to the module.
// Finds or creates the call context, acts by the context's state, offers
// incoming calls to the listener, hands B channels over, relays facility
// confirmations, and answers or ends calls towards call control. Also the
// hang-up of an application's call pipe, which is how it clears its call.
#include "stack/l4app/l4app.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>

#include "stack/l4intf/l4i_fds.h"
#include "stack/l4intf/l4i_log.h"
#include "stack/services/entity.h"

namespace {

struct acu_name {
    uint8_t code;
    const char* name;
};

constexpr acu_name l4_acu_prim[40] = {
    {'A', "ACU_CONN_RQ"},      {'a', "ACU_CONN_IN"},
    {'B', "ACU_CONN_RS"},      {'b', "ACU_CONN_CO"},
    {'C', "ACU_CLEAR_RQ"},     {'c', "ACU_CLEAR_IN"},
    {'D', "ACU_CLEAR_RS"},     {'d', "ACU_CLEAR_CO"},
    {'E', "ACU_ALERT_RQ"},     {'e', "ACU_ALERT_IN"},
    {'F', "ACU_PROGRESS_RQ"},  {'f', "ACU_PROGRESS_IN"},
    {'G', "ACU_INFO_RQ"},      {'g', "ACU_INFO_CO"},
    {'H', "ACU_INIT_RQ"},      {'h', "ACU_INIT_CO"},
    {'I', "ACU_SETPARM_RQ"},   {'i', "ACU_SETPARM_CO"},
    {'J', "ACU_USER_INFO_RQ"}, {'j', "ACU_USER_INFO_IN"},
    {'K', "ACU_SUSPEND_RQ"},   {'k', "ACU_SUSPEND_CO"},
    {'L', "ACU_RESUME_RQ"},    {'l', "ACU_RESUME_CO"},
    {'M', "ACU_TEST_RQ"},      {'m', "ACU_TEST_CO"},
    {'N', "ACU_DIGIT_RQ"},     {'v', "ACU_DIGIT_IN"},
    {'n', "ACU_DIGIT_CO"},     {'O', "ACU_FACILITY_RQ"},
    {'o', "ACU_FACILITY_IN"},  {'p', "ACU_FACILITY_CO"},
    {'R', "ACU_RS_MODE_RQ"},   {'r', "ACU_RS_MODE_CO"},
    {'S', "ACU_INFORMATION_RQ"}, {'s', "ACU_INFORMATION_IN"},
    {'t', "ACU_SETUP_REPORT_IN"}, {'U', "ACU_CALL_PROC_RQ"},
    {'?', "ACU_ERR_IN"},       {0, "NONAME"},
};

struct ret_text {
    uint8_t code;
    const char* text;
};

constexpr ret_text clear_ret_codes[] = {
    {'a', "no answer "},
    {'b', "remote user busy "},
    {'c', "GSTN or System is congested "},
    {'e', "errored number "},
    {'h', "remote has hung up or incident on connection "},
    {'i', "incoming call detected while trying to dial"},
    {'l', "Wrong Addressing info, or context already used "},
    {'n', "inhibited number "},
    {'p', "no proceed indication (dial tone) user busy "},
    {'t', "no auto-answer tone detected "},
    {'2', "too many errored/inhibited numbers "},
    {'I', "other internal error "},
    {'N', "network disconnected us "},
    {'S', "Bad Service-id in ACU_CONN_RQ/RS "},
    {'T', "time-out error "},
};

char l4_text[256];

unsigned hex(const void* p) { return unsigned(uintptr_t(p)); }

// The received primitive.
struct prim {
    uint8_t code;
    uint8_t nai;
    uint8_t conn_id;
    const uint8_t* data;
    uint16_t size;
    // A data byte; 0 beyond the data received.
    uint8_t at(int off) const { return off >= 0 && off < size ? data[off] : 0; }
    uint32_t word(int off) const
    {
        uint32_t v = 0;
        if (off >= 0 && off + 4 <= size)
            memcpy(&v, data + off, 4);
        return v;
    }
};

prim cur;

const char* state_name(int state)
{
    switch (state) {
    case L4_ST_INACTIVE: return "inactive";
    case L4_ST_SUPP_PENDING:
    case L4_ST_SUPP_NO_B:
    case L4_ST_SUPP_202: return "supp";
    case L4_ST_INCOMING: return "incoming";
    case L4_ST_OUTGOING: return "outgoing";
    case L4_ST_OVERLAP_SENDING: return "overlap_sending";
    case L4_ST_CONNECTED: return "connected";
    case L4_ST_CLEARING: return "clearing";
    default: return "";
    }
}

void display_dump(const char* what, int at, bool call_ref)
{
    int nb = cur.at(at);
    log(0, "l4_rcv:%s display_nb %d\n", what, nb);
    if (nb > 5)
        nb = 5;
    for (int i = 0; i < nb; i++) {
        int size = cur.at(at + 28 + i);
        log(0, "l4_rcv:display_size[%d], size= %d\n", i, size);
        if (size == 0)
            continue;
        int type = cur.at(at + 1 + i);
        log(0, "l4_rcv:display_type[%d], type= %x\n", i, type);
        uint32_t off = cur.word(at + 8 + 4 * i);
        // A text outside the primitive's data is not shown.
        if (off >= cur.size || off + uint32_t(size) > cur.size)
            continue;
        const uint8_t* text = cur.data + off;
        if (type == 1 && size == 1) {
            if (call_ref)
                log(0, "l4_rcv:display call ref[%d]= %d\n", i, text[0]);
            else
                log(0, "l4_rcv:display[%d]= %d\n", i, text[0]);
        } else {
            log(0, "l4_rcv:display[%d]= %.*s\n", i, size, reinterpret_cast<const char*>(text));
        }
    }
}

void err_in_log(const l4_context* cp)
{
    log(0, "[state=%s] <-ACU_ERR_IN nai %d conn_id %d, [interface error cause %x diagnostic %x]\n",
        state_name(cp->state), cur.nai, cur.conn_id, cur.at(0), cur.at(1));
}

void clear_request(l4_context* cp)
{
    send_l4_clear_rq(cp);
    cp->state = L4_ST_CLEARING;
}

void invalid(const l4_context* cp)
{
    log(0, "l4_rcv: message %s is invalid in the %s state\n", acu_prim(cur.code),
        state_name(cp->state));
}

// A copy of size bytes of the data at off, NUL added; null when the bytes
// lie outside the data.
char* copy_number(int off, int size)
{
    auto* s = static_cast<char*>(l4_calloc(1, size_t(size) + 1));
    if (s == nullptr)
        fail("l4_fifo: l4_calloc failed\n");
    if (off + size <= cur.size)
        memcpy(s, cur.data + off, size_t(size));
    return s;
}

void inactive(l4_context* cp)
{
    switch (cur.code) {
    case L4_ACU_CONN_IN: {
        log(0, "[state=inactive] <-ACU_CONN_IN nai %d conn_id %d\n", cur.nai, cur.conn_id);
        cp->conn_id = cur.conn_id;
        cp->nai = cur.nai;
        cp->destination_call_appearance = cur.at(ACU_CONN_IN_DEST_CALL_APPEAR);
        cp->service = cur.at(0);
        static const char accepted[] = "012DHIKOPRSTX";
        if (cp->service == 0 || strchr(accepted, cp->service) == nullptr) {
            log(0, "l4_rcv: invalid acu_conn_in service %x %d \n", cp->service, cp->service);
            clear_request(cp);
            return;
        }
        // A call we could not give a B channel to is not answered at all.
        if (!l4_b_service_supported(cp->service)) {
            log(0, "l4_rcv: no B-channel format for acu_conn_in service %c, refusing the call\n",
                cp->service);
            clear_request(cp);
            return;
        }
        log(0, "l4_rcv: incoming call cp=%x\n", hex(cp));
        int calling = cur.at(ACU_CONN_IN_CALLING_SIZE);
        int called = cur.at(ACU_CONN_IN_CALLED_SIZE);
        cp->calling_number = copy_number(ACU_CONN_IN_NUMBERS, calling);
        log(0, "l4_rcv: calling_number=%s len %d\n", cp->calling_number, calling);
        cp->called_number = copy_number(ACU_CONN_IN_NUMBERS + calling, called);
        log(0, "l4_rcv: called_number=%s len %d\n", cp->called_number, called);
        log(0, "l4_rcv: destination_call_appearance %d\n", cp->destination_call_appearance);
        cp->state = L4_ST_INCOMING;
        break;
    }
    case L4_ACU_ALERT_IN:
        log(0, "[state=inactive] <-ACU_ALERT_IN nai %d conn_id %d, [ignored]\n", cur.nai,
            cur.conn_id);
        break;
    default:
        invalid(cp);
    }
}

// Hands the B channel over: 2 done, else the call is being cleared.
void complete_connection(l4_context* cp, const char* what)
{
    cp->channel_id = cur.at(ACU_CONN_CO_B_CHAN);
    if (l4_b_init_open(cp, cp->channel_id) != RES_DONE) {
        log(0, "open channel_id %d failed\n", cp->channel_id);
        clear_request(cp);
        return;
    }
    cp->conn_id = cur.conn_id;
    bool in = cp->state == L4_ST_INCOMING;
    if ((in ? send_l4_conn_in(cp) : send_l4_conn_co(cp)) < 0) {
        log(0, in ? "l4_rcv: send_l4_conn_in failed\n" : "l4_rcv: send_l4_conn_co failed\n");
        clear_request(cp);
        return;
    }
    if (l4_sys.ioctl(cp->pipe_fd, I_SENDFD, reinterpret_cast<void*>(intptr_t(cp->bchannel_fd))) < 0) {
        log(0, "l4_rcv: I_SENDFD failed, clearing %s call,  errno %d\n", what, errno);
        clear_request(cp);
        return;
    }
    if (in) {
        log(2, "l4_rcv, incoming call sent b_fd %d\n", cp->bchannel_fd);
        cp->state = L4_ST_CONNECTED;
    } else {
        log(2, "l4_rcv, sent b_fd %d\n", cp->bchannel_fd);
        cp->state = L4_ST_CONNECTED;
        log(2, "l4_rcv, call connected\n");
    }
}

void check_service(const l4_context* cp)
{
    if (cur.at(0) != cp->service)
        log(0, "[state=%s] <-ACU_CONN_CO cp->service %x unexpected service %x\n",
            state_name(cp->state), cp->service, cur.at(0));
}

void clear_co_release(l4_context* cp, bool warning)
{
    log(0, "%s[state=%s] <-ACU_CLEAR_CO nai %d conn_id %d [releasing context cp %x]\n",
        warning ? "Warning: " : "", state_name(cp->state), cur.nai, cur.conn_id, hex(cp));
    log_acu_clear_co_ret_code(cur.data);
    release_context(cp);
}

void clear_in_log(const l4_context* cp)
{
    log(0, "[state=%s] <-ACU_CLEAR_IN nai %d conn_id %d\n", state_name(cp->state), cur.nai,
        cur.conn_id);
    log_acu_clear_in_ret_code(cur.data);
}

// The network clears: call control waits for the clear response before it
// releases the call towards the network, so it is answered in every state.
// The context (and its identifier) stays until ACU_CLEAR_CO, or until the
// application closes its pipe.
void network_clearing(l4_context* cp)
{
    clear_in_log(cp);
    send_l4_clear_rs(cp);
    cp->state = L4_ST_CLEARING;
}

void incoming(l4_context* cp)
{
    switch (cur.code) {
    case L4_ACU_ALERT_IN:
        send_l4_conn_rs(cp);
        log(0, "[state=incoming] ACU_CONN_RS-> nai %d conn_id %d\n", cp->nai, cp->conn_id);
        break;
    case L4_ACU_CONN_CO: {
        check_service(cp);
        int fd = open_listener_fifo();
        if (fd < 0) {
            clear_request(cp);
            return;
        }
        cp->pipe_fd = fd;
        cp->handle = l4i_add_to_fds(fd, POLLHUP, pipe_hangup, 0);
        log(0, "opened pipe_fd %d \n", fd);
        log(0, "[state=incoming] <-ACU_CONN_CO nai %d conn_id %d channel_id %d\n", cur.nai,
            cur.conn_id, cur.at(ACU_CONN_CO_B_CHAN));
        complete_connection(cp, "incoming");
        break;
    }
    case L4_ACU_CLEAR_IN:
        network_clearing(cp);
        break;
    case L4_ACU_PROGRESS_IN:
        log(0, "[state=incoming] <-%s nai %d conn_id %d, [ignored]\n", acu_prim(cur.code),
            cur.nai, cur.conn_id);
        break;
    default:
        invalid(cp);
    }
}

void outgoing(l4_context* cp)
{
    switch (cur.code) {
    case L4_ACU_CONN_CO:
        check_service(cp);
        log(0, "[state=outgoing] <-ACU_CONN_CO nai %d conn_id %d channel_id %d\n", cur.nai,
            cur.conn_id, cur.at(ACU_CONN_CO_B_CHAN));
        complete_connection(cp, "outgoing");
        break;
    case L4_ACU_CLEAR_IN:
        network_clearing(cp);
        break;
    case L4_ACU_ALERT_IN:
    case L4_ACU_PROGRESS_IN:
        log(0, "[state=outgoing] <-%s nai %d conn_id %d, [ignored]\n", acu_prim(cur.code),
            cur.nai, cur.conn_id);
        break;
    case L4_ACU_DIGIT_CO:
        log(0, "[state=outgoing] <-%s nai %d conn_id %d\n", acu_prim(cur.code), cur.nai,
            cur.conn_id);
        break;
    default:
        invalid(cp);
    }
}

void overlap_sending(l4_context* cp)
{
    switch (cur.code) {
    case L4_ACU_PROGRESS_IN:
        log(0, "[state=overlap_sending] <-%s nai %d conn_id %d\n", acu_prim(cur.code), cur.nai,
            cur.conn_id);
        send_l4_digit_rq(cp);
        cp->state = L4_ST_OUTGOING;
        log(0, "[state set to overlap_complete] <-%s nai %d conn_id %d\n", acu_prim(cur.code),
            cur.nai, cur.conn_id);
        break;
    case L4_ACU_CLEAR_IN:
        network_clearing(cp);
        break;
    default:
        invalid(cp);
    }
}

// Connected, and the supplementary-service states 1-3.
void connected_or_supp(l4_context* cp)
{
    switch (cur.code) {
    case L4_ACU_CLEAR_IN:
        network_clearing(cp);
        break;
    default:
        invalid(cp);
    }
}

void clearing(l4_context* cp)
{
    switch (cur.code) {
    case L4_ACU_CLEAR_IN:
        log(0, "[state=clearing] <-ACU_CLEAR_IN nai %d conn_id %d, [ignored, clear collision]\n",
            cur.nai, cur.conn_id);
        log(0, "l4: clear collision conn_id %d\n", cp->conn_id);
        log_acu_clear_in_ret_code(cur.data);
        break;
    default:
        invalid(cp);
    }
}

// A network clearing for a call the module no longer knows (its context
// ended first) is still answered: call control holds the network's release
// until the clear response, and the call's channel with it.
void answer_unknown_clearing()
{
    l4_context gone{};
    gone.nai = cur.nai;
    gone.conn_id = cur.conn_id;
    log(0, "l4_rcv: answering ACU_CLEAR_IN nai %d conn_id %d with ACU_CLEAR_RS\n", cur.nai,
        cur.conn_id);
    send_l4_clear_rs(&gone);
}

void facility_co()
{
    log(2, "ACU_FACILITY_CO <-\n");
    uint8_t code = cur.at(ACU_FAC_CODE);
    l4_context* cp = nullptr;
    if (code != 200 && code != 201) {
        cp = get_context_by_nai_and_connid(cur.nai, cur.conn_id);
        if (cp == nullptr) {
            log(2, "l4_rcv: incoming_facility_request, invalid conn_id %d\n", cur.conn_id);
            return;
        }
    }
    int ph = get_ph_nai(cur.nai);
    if (ph < 0) {
        log(2, "l4_rcv: ph_nai not found, cc_nai %d\n", cur.nai);
        return;
    }
    int fd = open_listener_fifo();
    if (fd < 0)
        return;
    l4i_add_to_fds(fd, POLLHUP, pipe_mgmt_hangup, 0);
    uint8_t cause = cur.at(ACU_FAC_CAUSE);
    log(2, "Acu_facility_code  %d\n", code);
    log(2, "Acu_facility_button_type  %d\n", cur.at(ACU_FAC_BUTTON_TYPE));
    log(2, "Acu_facility_call_appear  %d\n", cur.at(ACU_FAC_CALL_APPEAR));
    bool granted = cause == 255;
    if (cp != nullptr) {
        if (code == 25 || code == 29) {
            if (granted) {
                cp->state = L4_ST_SUPP_NO_B;
                if (cp->bchannel_fd >= 0)
                    l4_sys.close(cp->bchannel_fd);
                cp->bchannel_fd = -1;
            } else {
                cp->state = L4_ST_CONNECTED;
            }
        } else if (code == 26) {
            cp->state = granted ? L4_ST_CONNECTED : L4_ST_SUPP_NO_B;
        }
    }
    send_l4_fac_co(fd, code, cur.at(ACU_FAC_BUTTON_TYPE), cur.at(ACU_FAC_CALL_APPEAR), cause,
                   cur.at(ACU_FAC_B_CHAN), uint8_t(ph));
}

}  // namespace

const char* acu_prim(uint8_t code)
{
    for (const acu_name& n : l4_acu_prim)
        if (n.code == code && code != 0)
            return n.name;
    return "NONAME";
}

void format_clear_ret_code(const uint8_t* data, char* text)
{
    uint8_t code = data != nullptr ? data[0] : 0;
    const char* t = nullptr;
    for (const ret_text& r : clear_ret_codes)
        if (r.code == code)
            t = r.text;
    if (t != nullptr)
        snprintf(text, sizeof l4_text, "%s", t);
    else
        snprintf(text, sizeof l4_text, "unknown code %d", code);
    log(0, "txt: %s\n", text);
}

void log_acu_clear_in_ret_code(const uint8_t* data)
{
    log(0, "CLEAR CAUSE: %d dec, %x hex\n", cur.at(1), cur.at(1));
    uint8_t rc[1] = {cur.at(0)};
    format_clear_ret_code(rc, l4_text);
    log(0, "cost: %d\n", int(cur.word(4)));
}

void log_acu_clear_co_ret_code(const uint8_t* data)
{
    log(0, "clear cause: %d dec, %x hex\n", cur.at(5), cur.at(5));
    uint8_t rc[1] = {cur.at(4)};
    format_clear_ret_code(rc, l4_text);
    log(0, "cost: %d\n", int(cur.word(0)));
}

void l4_rcv(void)
{
    message* m = p_rcv_msg_l4;
    cur = {m->code, m->nai, m->conn_id, msg_data(m), msg_data_size(m)};
    switch (cur.code) {
    case L4_ACU_CONN_IN: display_dump("Acu_conn_in", ACU_CONN_IN_DISPLAY, false); break;
    case L4_ACU_CONN_CO: display_dump("Acu_conn_co", ACU_CONN_CO_DISPLAY, true); break;
    case L4_ACU_ALERT_IN: display_dump("Acu_alert_in", ACU_ALERT_IN_DISPLAY, false); break;
    default: break;
    }
    if (cur.code == L4_ACU_FACILITY_CO) {
        facility_co();
        return;
    }
    l4_context* cp = get_context_by_nai_and_connid(cur.nai, cur.conn_id);
    log(0, "l4_rcv: received msg %x cp %x nai %x conn_id %d\n", cur.code, hex(cp), cur.nai,
        cur.conn_id);
    if (cur.code == L4_ACU_CONN_IN) {
        if (cp != nullptr) {
            log(0, "l4_rcv: call collision, stealing context , conn_id %d, state %d\n",
                cp->conn_id, cp->state);
            release_context(cp);
        }
        cp = allocate_context();
    }
    if (cp == nullptr) {
        if (cur.code == L4_ACU_CLEAR_IN) {
            log(0, "l4_rcv: unknown conn_id %d, ignoring ACU_CLEAR_IN\n", cur.conn_id);
            log_acu_clear_in_ret_code(cur.data);
            answer_unknown_clearing();
        } else if (cur.code == L4_ACU_SETUP_REPORT_IN) {
            log(0, "l4_rcv: ignoring ACU_SETUP_REPORT_IN received on conn_id %d\n", cur.conn_id);
        } else {
            log(0, "l4_rcv: no l4_context found for message %s nai %d conn_id %d\n",
                acu_prim(cur.code), cur.nai, cur.conn_id);
        }
        return;
    }
    // What every state of a call does alike: an interface error ends the
    // context; the end of the clearing releases it (a warning where the
    // module had not asked for the clearing).
    bool in_call = cp->state >= L4_ST_SUPP_PENDING && cp->state <= L4_ST_CLEARING &&
                   cp->state != L4_ST_FAC_26 && cp->state != 5;
    if (cur.code == L4_ACU_ERR_IN && (in_call || cp->state == L4_ST_INACTIVE)) {
        err_in_log(cp);
        // The application sees its pipe hang up: its call must not outlive
        // it at call control and the network.
        if (cur.conn_id == cp->conn_id && cp->state != L4_ST_INACTIVE &&
            cp->state != L4_ST_CLEARING) {
            log(0, "l4_rcv: clearing conn_id %d, whose context ends on ACU_ERR_IN\n", cp->conn_id);
            send_l4_clear_rq(cp);
        }
        release_context(cp);
        return;
    }
    if (cur.code == L4_ACU_CLEAR_CO && in_call) {
        clear_co_release(cp, cp->state >= L4_ST_INCOMING && cp->state <= L4_ST_CONNECTED);
        return;
    }
    switch (cp->state) {
    case L4_ST_INACTIVE: inactive(cp); break;
    case L4_ST_INCOMING: incoming(cp); break;
    case L4_ST_OUTGOING: outgoing(cp); break;
    case L4_ST_OVERLAP_SENDING: overlap_sending(cp); break;
    case L4_ST_CONNECTED:
    case L4_ST_SUPP_PENDING:
    case L4_ST_SUPP_NO_B:
    case L4_ST_SUPP_202: connected_or_supp(cp); break;
    case L4_ST_CLEARING: clearing(cp); break;
    default:
        log(0, "l4: message %s invalid context state %d\n", acu_prim(cur.code), cp->state);
        break;
    }
}

int pipe_hangup(int handle, int fd, short revents, long arg)
{
    log(0, "pipe_hangup: hangup detected fd %d\n", fd);
    l4_context* cp = get_context_by_pipe_fd(fd);
    if (cp == nullptr) {
        if (l4_sys.close(fd) < 0)
            log(0, "l4_rcv:pipe_hangup close failed\n");
        l4i_delete_from_fds(handle);
        return 0;
    }
    if (cp->state == L4_ST_INACTIVE || cp->state == L4_ST_CLEARING) {
        release_context(cp);
        return 0;
    }
    send_l4_clear_rq(cp);
    cp->state = L4_ST_CLEARING;
    if (l4_sys.close(fd) < 0)
        log(0, "l4_rcv:pipe_hangup close failed\n");
    l4i_delete_from_fds(handle);
    cp->pipe_fd = -1;
    cp->handle = 0;
    return 0;
}

int pipe_mgmt_hangup(int handle, int fd, short revents, long arg)
{
    if (l4_sys.close(fd) < 0)
        log(0, "l4_rcv:pipe_mgmt_hangup close failed\n");
    l4i_delete_from_fds(handle);
    return 0;
}
