// Voz, the telephony-services framework (a stand-in for the real one):
// providers, one per ISDN interface, through which a client places and
// answers calls; call objects driven by requests (…_req) and reporting by
// notices (…_ind); key/value lists for formats and configurations.
//
// Calls are real: the stand-in speaks the layer-4 module's FIFO protocol,
// placing calls through the rendezvous FIFO and taking offered calls from
// the listener FIFO, and a connected call's B channel is its stream.
// Everything runs on the client's thread: notices come from the process's
// dispatcher (dpDispatcher::instance()) or from within a request.
#pragma once

#include <string>
#include <vector>

#ifndef VOZ_BOOLEAN_T
#define VOZ_BOOLEAN_T
typedef int boolean_t;
#endif

// One string type for names, addresses and values.
class VozByteArray {
public:
    VozByteArray() = default;
    VozByteArray(const char *s) : s_(s != nullptr ? s : "") {}
    VozByteArray(const VozByteArray &) = default;
    VozByteArray &operator=(const VozByteArray &) = default;
    const char *bytes() const { return s_.c_str(); }
    int length() const { return int(s_.size()); }

private:
    std::string s_;
};
typedef VozByteArray VozString;
int operator==(const VozByteArray &a, const VozByteArray &b);

// An ordered list of key/value entries (string or number values) with a
// position; the position before the first entry is -1.
class VozKVList {
public:
    VozKVList() = default;
    VozKVList(const VozKVList &) = default;
    VozKVList &operator=(const VozKVList &) = default;

    void rewind() { pos_ = -1; }
    // The next entry becomes current: non-zero when there is one.
    int next();
    // The next entry with that key becomes current: 1 when there is one.
    int next(const VozString &key);
    // The current entry's value, when it is of that kind: non-zero.
    int get(VozString &value) const;
    int get(unsigned long &value) const;
    void add(const VozString &key, const VozString &value);
    void add(const VozString &key, unsigned long value);
    int count() const { return int(entries_.size()); }
    // Writes the list readably to descriptor fd, indented by indent.
    void _print(int fd, int indent) const;

private:
    struct entry {
        VozString key;
        bool number;
        VozString text;
        unsigned long value;
    };
    std::vector<entry> entries_;
    int pos_ = -1;
};

extern const VozKVList VozNullKVListC;

// Format keys and values of a call; configuration keys and values.
extern const VozString VozFormatClassK, VozFormatBandwidthK, VozFormatFramingK, VozFormatProtocolK;
extern const VozString VozFormatDataC, VozFormatIPC, VozFormatHDLCC, VozFormatVoiceC;
extern const VozString VozConfigInputK, VozConfigOutputK, VozConfigStreamC;
// In a stream configuration: the descriptors that carry each direction.
extern const VozString VozConfigInputFdK, VozConfigOutputFdK;

class Voz {
public:
    enum Exception {
        NONE_X = 0,
        OK_X = 1,             // done; for a provider: connected
        NO_PROVIDER_X = 2,    // no such provider in the database
        NOT_CONNECTED_X = 3,  // the provider is not connected
        NO_CALL_X = 4,        // the call is gone or taken
        NO_ROOM_X = 5,
    };
    enum Error {
        NO_ERROR_E = 0,
        BAD_STATE_E = 1,
        BAD_FORMAT_E = 2,
        BAD_CONFIGURATION_E = 3,
        NETWORK_E = 4,
        LISTENER_E = 5,
        NOT_SUPPORTED_E = 6,
    };
    enum CallEvent {
        DIALING_EVENT = 1,
        ALERTING_EVENT = 2,
        CONNECT_EVENT = 3,
        ANSWERED_EVENT = 4,
        DISCONNECT_EVENT = 5,
        OFFERED_EVENT = 6,
        CHANNEL_AVAILABLE_EVENT = 7,
        FAILED_EVENT = 8,
        HOLD_EVENT = 14,
        UNHOLD_EVENT = 15,
    };
    enum Cause {
        NORMAL_CAUSE = 0,
        NETWORK_CAUSE = 1,
        REFUSED_CAUSE = 2,
    };
    static const char *string(CallEvent e);
};

// A snapshot of a call: its state, direction, format and far end.
class VozCallState {
public:
    enum {
        IDLE_S = 1,          // made, no request yet
        DIALING_S = 2,
        ANSWERING_S = 4,
        CONNECTED_S = 5,
        OFFERED_S = 6,
        DISCONNECTED_S = 7,
        FAILED_S = 8,
    };
    VozCallState() = default;
    VozCallState(int call, int state, int incoming, const VozKVList &format, const VozString &remote,
                 int media)
        : call_(call), state_(state), incoming_(incoming), format_(format), remote_(remote), media_(media)
    {}
    int state() const { return state_; }
    int incoming() const { return incoming_; }
    VozKVList format() const { return format_; }
    VozString remote_address() const { return remote_; }
    int media_channel_available() const { return media_; }
    int call() const { return call_; }

private:
    int call_ = 0;
    int state_ = 0;
    int incoming_ = 0;
    VozKVList format_;
    VozString remote_;
    int media_ = 0;
};

// Both classes take their activation notices through this table too.
class VozNotice {
public:
    virtual void activated_ind(const VozKVList &info) = 0;
    virtual void deactivated_ind(const VozKVList &info) = 0;

protected:
    ~VozNotice() = default;
};

class VozProvider : public VozNotice {
public:
    enum Request {
        LIST_CALLS_REQ = 1,
        ENABLE_OFFER_EVENT_REQ = 2,
        LISTEN_REQ = 3,
        IGNORE_REQ = 4,
        EXTENSION_REQ = 5,
        GET_CALL_STATE_REQ = 6,
    };
    // Connects to the provider of that name: code OK_X when connected.
    VozProvider(Voz::Exception &code, VozString name);
    virtual ~VozProvider();
    virtual int list_calls_req(const VozKVList &info);
    virtual int enable_offer_event_req(boolean_t on, const VozKVList &info);
    virtual int listen_req(Voz::CallEvent event, const VozKVList &info);
    virtual int ignore_req(Voz::CallEvent event, const VozKVList &info);
    virtual int extension_req(const VozKVList &info);
    virtual int get_call_state_req(const VozKVList &info);
    virtual VozString name(Voz::Exception &code);
    virtual int extended_state();
    void activated_ind(const VozKVList &info) override;
    void deactivated_ind(const VozKVList &info) override;
    virtual void list_calls_ind(const VozKVList &info);
    virtual void enable_offer_event_ind(const VozKVList &info);
    virtual void listen_ind(const VozKVList &info);
    virtual void ignore_ind(const VozKVList &info);
    virtual void get_call_state_ind(const VozKVList &info);
    virtual void call_event_ind(const VozCallState &state, Voz::CallEvent event, const VozKVList &info);
    virtual void offer_ind(VozCallState &state, const VozKVList &info);
    virtual void info_ind(const VozKVList &info);
    virtual void error_ind(VozProvider::Request request, Voz::Error error, const VozKVList &info);
    virtual void extension_ind(const VozKVList &info);
    virtual void default_method();

    static const char *string(VozProvider::Request r);
    static const char *string(Voz::Error e);

    VozProvider(const VozProvider &) = delete;
    VozProvider &operator=(const VozProvider &) = delete;

private:
    friend class VozCall;
    int slot_;   // the framework's record of this provider
};

class VozCall : public VozNotice {
public:
    enum Request {
        CONNECT_REQ = 1,
        ADD_TO_ADDRESS_REQ = 2,
        ANSWER_REQ = 3,
        DISCONNECT_REQ = 4,
        HOLD_REQ = 5,
        UNHOLD_REQ = 6,
        TRANSFER_REQ = 7,
        REDIRECT_REQ = 8,
        CONFERENCE_REQ = 9,
        DROP_REQ = 10,
        OFFER_REQ = 11,
        SET_CLIENT_STATE_REQ = 12,
        EXTENSION_REQ = 13,
        CONFIGURATION_REQ = 14,
        GENERATE_DTMF_REQ = 15,
    };
    // An outgoing call on the provider: code OK_X when made.
    VozCall(Voz::Exception &code, VozProvider &provider, const VozKVList &info);
    // Takes over an offered call: code OK_X when taken.
    VozCall(Voz::Exception &code, VozCallState &offered);
    virtual ~VozCall();
    virtual VozCallState call_state(Voz::Exception &code);
    virtual VozKVList configuration(Voz::Exception &code);
    virtual int connect_req(const VozByteArray &from, const VozByteArray &to, const VozKVList &format,
                            const VozKVList &info);
    virtual int add_to_address_req(const VozByteArray &digits, const VozKVList &info);
    virtual int answer_req(const VozKVList &info);
    virtual int disconnect_req(const VozKVList &info);
    virtual int hold_req(const VozKVList &info);
    virtual int unhold_req(const VozKVList &info);
    virtual int transfer_req(const VozKVList &info);
    virtual int redirect_req(const VozKVList &info);
    virtual int conference_req(const VozKVList &info);
    virtual int drop_req(const VozKVList &info);
    virtual int offer_req(const VozKVList &info);
    virtual int set_client_state_req(const VozKVList &info);
    virtual int extension_req(const VozKVList &info);
    virtual int configuration_req(const VozKVList &configuration);
    virtual int generate_dtmf_req(const VozByteArray &digits, const VozKVList &info);
    void activated_ind(const VozKVList &info) override;
    void deactivated_ind(const VozKVList &info) override;
    virtual void configuration_ind(const VozKVList &configuration);
    virtual void event_ind(Voz::CallEvent event, Voz::Cause cause, const VozKVList &info);
    virtual void error_ind(VozCall::Request request, Voz::Error error, const VozKVList &info);
    virtual void extension_ind(const VozKVList &info);
    virtual void detect_dtmf_ind(const VozByteArray &digits, const VozKVList &info);
    virtual void default_method();

    static const char *string(VozCall::Request r);
    static const char *string(Voz::Error e);

    VozCall(const VozCall &) = delete;
    VozCall &operator=(const VozCall &) = delete;

private:
    int call_;   // the framework's record of this call, 0 when none
};

// The database of providers: 0 when usable.
int voz_db_verify();
// Fills names (empty on entry) with one string entry per provider; gives
// how many.
int voz_provider_names(VozKVList &names);

// Where the framework looks (tests point them elsewhere).
extern const char *voz_db_path;          // "/etc/opt/KRVLisdn/voz/providers"
extern const char *voz_isdn_dir;         // "/dev/isdn"
extern const char *voz_rendezvous_path;  // the layer-4 module's FIFO
extern const char *voz_listener_path;    // offered calls
