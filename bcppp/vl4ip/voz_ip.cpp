// The provider and call classes of vl4ip.so.
#include "voz_ip.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bcp_calls.h"
#include "bcp_log.h"
#include "uts/common/sys/l4_fifo.h"

VozipProvider *provider_list[VOZIP_MAX_NAI];
char voz_ip_family[20] = "vozp_quadnet";
int voz_log = 0;
dpOTDispatcher *dispatcher = nullptr;

namespace {

// The address of an object as the log shows it.
unsigned addr(const void *p) { return unsigned(reinterpret_cast<uintptr_t>(p)); }

// Calls by handle: slot index + 1 in the low byte, a generation above it,
// so that a handle of a call that is gone never names a newer one.
VozipCall *call_table[VOZIP_MAX_CALLS];
uint32_t generation = 0;

int number_under(VozKVList &list, const char *key, unsigned long *value)
{
    list.rewind();
    return list.next(VozString(key)) == 1 && list.get(*value) ? 1 : 0;
}

}  // namespace

int find_kv_string_pair(VozKVList list, const VozString &key, const VozString &value)
{
    list.rewind();
    while (list.next(key) == 1) {
        VozString v;
        if (!list.get(v))
            continue;
        if (v == value)
            return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Providers.

VozipProvider::VozipProvider(Voz::Exception &code, VozString name) : VozProvider(code, name)
{
    log(voz_log, "VOZIP Prov %s instantiation %x\n", name.bytes(), addr(this));
}

VozipProvider::~VozipProvider() = default;

void VozipProvider::activated_ind(const VozKVList &)
{
    Voz::Exception code;
    VozString n = name(code);
    log(voz_log, "VOZIP Prov %x activated %s\n", addr(this), n.bytes());
    static const Voz::CallEvent events[] = {
        Voz::CallEvent(1), Voz::CallEvent(2), Voz::CallEvent(3), Voz::CallEvent(4), Voz::CallEvent(14),
        Voz::CallEvent(5), Voz::CallEvent(15), Voz::CallEvent(7), Voz::CallEvent(8)};
    for (Voz::CallEvent e : events)
        listen_req(e, VozNullKVListC);
    enable_offer_event_req(1, VozNullKVListC);
}

void VozipProvider::deactivated_ind(const VozKVList &)
{
    log(voz_log, "VOZIP Prov %x deactivated\n", addr(this));
    exit(1);
}

void VozipProvider::call_event_ind(const VozCallState &, Voz::CallEvent, const VozKVList &) {}

void VozipProvider::error_ind(VozProvider::Request request, Voz::Error error, const VozKVList &)
{
    log(voz_log, "VOZIP Prov error_ind: request %s failed: %s\n", VozProvider::string(request),
        VozProvider::string(error));
}

void VozipProvider::offer_ind(VozCallState &state, const VozKVList &)
{
    log(voz_log, "VOZIP Prov offer_ind\n");
    if (state.state() != 6) {
        log(voz_log, "VOZIP ignoring, not an incoming call\n");
        return;
    }
    VozKVList format = state.format();
    format.rewind();
    VozString cls;
    if (format.next(VozFormatClassK) != 1 || !format.get(cls)) {
        log(voz_log, "VOZIP ignoring incoming call, bearer capability not available?\n");
        return;
    }
    if (!(cls == VozFormatDataC) && !(cls == VozFormatIPC)) {
        log(voz_log, "VOZIP ignoring incoming call, bearer capability %s not compatible with IP\n", cls.bytes());
        return;
    }
    log(voz_log, "VOZIP Prov offer_ind: incoming %s call ...\n", cls.bytes());
    Voz::Exception code;
    VozipCall *call = new VozipCall(code, state);
    if (code == 1 && call->handle() == 0) {
        delete call;   // no handle for it: not taken
        return;
    }
    if (code != 1) {
        Voz::Exception c2;
        VozString n = name(c2);
        log(voz_log, "VOZIP Prov offer_ind: incoming call instantiation failed on provider %s\n", n.bytes());
        // Not taken: the framework keeps the offered call.
        delete call;
    }
}

// ---------------------------------------------------------------------------
// Calls.

VozipCall::VozipCall(Voz::Exception &code, VozProvider &provider) : VozCall(code, provider, VozNullKVListC)
{
    enter();
}

VozipCall::VozipCall(Voz::Exception &code, VozCallState &offered) : VozCall(code, offered) { enter(); }

void VozipCall::enter()
{
    for (int i = 0; i < VOZIP_MAX_CALLS; i++)
        if (call_table[i] == nullptr) {
            generation = (generation + 1) & 0x7fffff;
            if (generation == 0)
                generation = 1;
            call_table[i] = this;
            handle_ = int32_t((generation << 8) | uint32_t(i + 1));
            return;
        }
    log(voz_log, "VOZIP no room for another call (%d held)\n", VOZIP_MAX_CALLS);
}

VozipCall::~VozipCall()
{
    int i = (uint32_t(handle_) & 0xff) - 1;
    if (handle_ != 0 && i >= 0 && i < VOZIP_MAX_CALLS && call_table[i] == this)
        call_table[i] = nullptr;
}

VozipCall *VozipCall::by_handle(int32_t handle)
{
    int i = int(uint32_t(handle) & 0xff) - 1;
    if (handle == 0 || i < 0 || i >= VOZIP_MAX_CALLS)
        return nullptr;
    VozipCall *c = call_table[i];
    return c != nullptr && c->handle_ == handle ? c : nullptr;
}

void VozipCall::ask_streams()
{
    configuration_list.add(VozConfigInputK, VozConfigStreamC);
    configuration_list.add(VozConfigOutputK, VozConfigStreamC);
    configuration_req(configuration_list);
}

void VozipCall::activated_ind(const VozKVList &)
{
    log(voz_log, "VOZIP Call %x activated\n", unsigned(handle_));
    Voz::Exception code;
    VozCallState st = call_state(code);
    if (st.incoming() != 1) {
        format_list.add(VozFormatClassK, VozFormatDataC);
        format_list.add(VozFormatBandwidthK, request[58] == 'D' ? 64000ul : 56000ul);
        format_list.add(VozFormatFramingK, VozFormatHDLCC);
        format_list.add(VozFormatProtocolK, VozFormatIPC);
        log(voz_log, "VOZIP Call activated_ind: outgoing call connect_req\n");
        char number[L4_NUMBER_SIZE + 1];
        l4_get_string(number, reinterpret_cast<const char *>(request + 4), L4_NUMBER_SIZE);
        if (connect_req(VozByteArray(""), VozByteArray(number), format_list, VozNullKVListC) != 1) {
            log(voz_log, "VOZIP activated_ind: outgoing call connect_req failed\n");
            // bcpppd holds the handle: it is told that the call is gone
            // before the handle stops naming anything.
            bcl_disc_ind(-1, uint32_t(handle_));
            delete this;
        }
        return;
    }
    int rate = 64;
    unsigned long bw = 0;
    VozKVList format = st.format();
    format.rewind();
    if (format.next(VozFormatBandwidthK) == 1 && format.get(bw) && bw > 0)
        rate = int(bw / 1000);
    else
        bw = 0;
    VozString remote = st.remote_address();
    l4_put_string(reinterpret_cast<char *>(connection_record + 4), L4_NUMBER_SIZE, remote.bytes(), true);
    l4_put32(connection_record + 64, rate);
    log(voz_log, "VOZIP Call activated_ind: incoming call from remote [%s],  rate %d\n", remote.bytes(), int(bw));
    int32_t *slot = bcl_call_ind(connection_record);
    if (slot == nullptr) {
        log(voz_log, "VOZIP Call activated ind: incoming call not accepted by PPP manager ...\n");
        delete this;
        return;
    }
    *slot = handle_;
    if (answer_req(VozNullKVListC) != 1) {
        log(voz_log, "VOZIP Call activated_ind: answer_req failed, ...\n");
        // The slot is idle again: the handle is about to name nothing.
        *slot = 0;
        delete this;
        return;
    }
    ask_streams();
}

void VozipCall::deactivated_ind(const VozKVList &)
{
    log(voz_log, "VOZIP Call %x deactivated\n", unsigned(handle_));
}

void VozipCall::configuration_ind(const VozKVList &configuration)
{
    VozKVList cfg(configuration);
    cfg.rewind();
    if (!cfg.next()) {
        log(voz_log, "VOZIP Call configuration_ind: Warning: Ignoring null configuration:\n");
        return;
    }
    log(voz_log, "VOZIP configuration ind\n");
    cfg._print(2, 0);
    if (find_kv_string_pair(cfg, VozConfigInputK, VozConfigStreamC) != 1 &&
        find_kv_string_pair(cfg, VozConfigOutputK, VozConfigStreamC) != 1) {
        log(voz_log, "VOZIP Call configuration_ind: Warning: Ignoring unsupported configuration:\n");
        return;
    }
    unsigned long in = 0, out = 0;
    // Without both descriptors the configuration names no stream yet.
    if (!number_under(cfg, "INPUT_STREAM_FD", &in) || !number_under(cfg, "OUTPUT_STREAM_FD", &out))
        return;
    if (in != out) {
        log(voz_log, "VOZIP Call configuration_ind: Warning: Ignoring unidirectional stream.\n");
        return;
    }
    stream_descriptor = int(out);
    Voz::Exception code;
    VozCallState st = call_state(code);
    if (st.media_channel_available() != 0 && st.state() == 5) {
        log(voz_log, "VOZIP Call configuration_ind: calling call_cfm\n");
        disconnect_reported = 0;
        bcl_call_cfm(handle_, st.incoming(), stream_descriptor, connection_record);
    }
}

void VozipCall::event_ind(Voz::CallEvent event, Voz::Cause, const VozKVList &)
{
    Voz::Exception code;
    VozCallState st = call_state(code);
    if (code != 1) {
        log(voz_log, "VOZIP Call event_ind call_state() failed, ...\n");
        return;
    }
    switch (int(event)) {
    case 3:
        log(voz_log, "VOZIP Call CONNECT_EVENT\n");
        ask_streams();
        break;
    case 5:
    case 8:
        if (!disconnect_reported) {
            disconnect_reported = 1;
            bcl_disc_ind(-1, uint32_t(handle_));
        }
        break;
    case 7:
        if (st.media_channel_available() != 0)
            log(voz_log, "VOZIP Call CHANNEL_AVAILABLE_EVENT\n");
        break;
    default:
        log(voz_log, "VOZIP Call event_ind: ignoring event %s\n", Voz::string(event));
        break;
    }
}

void VozipCall::error_ind(VozCall::Request request, Voz::Error error, const VozKVList &)
{
    log(voz_log, "VOZIP Call error_ind request %s failed: %s\n", VozCall::string(request), VozCall::string(error));
}
