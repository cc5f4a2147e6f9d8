// vl4ip.so: bcpppd's access module through the telephony framework Voz.
// One provider object per ISDN interface takes offered data calls; one
// call object per call drives it and reports it to bcpppd, which gets the
// connected call's stream descriptor as its B channel.
#pragma once

#include <cstdint>

#include "voz/voz.h"

class dpOTDispatcher;

constexpr int VOZIP_MAX_NAI = 16;
constexpr int VOZIP_RECORD_SIZE = 80;

class VozipProvider : public VozProvider {
public:
    VozipProvider(Voz::Exception &code, VozString name);
    ~VozipProvider() override;

    void activated_ind(const VozKVList &info) override;
    void deactivated_ind(const VozKVList &info) override;
    void call_event_ind(const VozCallState &state, Voz::CallEvent event, const VozKVList &info) override;
    void offer_ind(VozCallState &state, const VozKVList &info) override;
    void error_ind(VozProvider::Request request, Voz::Error error, const VozKVList &info) override;
};

class VozipCall : public VozCall {
public:
    VozipCall(Voz::Exception &code, VozProvider &provider);   // outgoing
    VozipCall(Voz::Exception &code, VozCallState &offered);   // incoming
    ~VozipCall() override;

    void activated_ind(const VozKVList &info) override;
    void deactivated_ind(const VozKVList &info) override;
    void configuration_ind(const VozKVList &configuration) override;
    void event_ind(Voz::CallEvent event, Voz::Cause cause, const VozKVList &info) override;
    void error_ind(VozCall::Request request, Voz::Error error, const VozKVList &info) override;

    // bcpppd's word for this call: a table handle, never 0 or -1 (an
    // address does not fit bcpppd's 32-bit slots).
    int32_t handle() const { return handle_; }
    static VozipCall *by_handle(int32_t handle);

    uint8_t request[VOZIP_RECORD_SIZE] = {};   // the l4_conn_rq, outgoing calls
    VozKVList format_list;
    VozKVList configuration_list;
    int stream_descriptor = 0;
    uint8_t connection_record[VOZIP_RECORD_SIZE] = {};   // l4_conn_in and a word at 76
    int disconnect_reported = 0;

private:
    void ask_streams();
    void enter();
    int32_t handle_ = 0;
};

int find_kv_string_pair(VozKVList list, const VozString &key, const VozString &value);

extern VozipProvider *provider_list[VOZIP_MAX_NAI];
extern char voz_ip_family[20];
extern int voz_log;
extern dpOTDispatcher *dispatcher;

// The calls held at once.
constexpr int VOZIP_MAX_CALLS = 255;
