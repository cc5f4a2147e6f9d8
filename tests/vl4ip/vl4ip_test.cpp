// vl4ip.so's classes and entry points against the Voz framework, with
// bcpppd's real descriptor table and stand-ins for its call callbacks.
// The framework's database and interfaces live in a scratch directory;
// calls that need the stack are the lab's (vl4ip_sites_test.sh).
#include <gtest/gtest.h>

#include <getopt.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bcp_calls.h"
#include "bcp_fds.h"
#include "otdispatcher.h"
#include "uts/common/sys/l4_fifo.h"
#include "voz_ip.h"

extern "C" int bcl_init(int argc, char **argv);
extern "C" int bcl_call_req(int32_t *slot, const void *conn_rq);
extern "C" int bcl_disc_req(int32_t *slot);

namespace {

std::string log_text;
std::vector<uint32_t> disc_inds;
struct cfm {
    int32_t handle;
    int incoming, fd, rate;
};
std::vector<cfm> cfms;
int32_t ind_slot = 0;
bool refuse_ind = false;
std::string ind_number;

}  // namespace

extern "C" void vz_log_line(const char *line) { log_text += line; }

int32_t *bcl_call_ind(const void *conn_in)
{
    char n[L4_NUMBER_SIZE + 1];
    l4_get_string(n, static_cast<const char *>(conn_in) + 4, L4_NUMBER_SIZE);
    ind_number = n;
    return refuse_ind ? nullptr : &ind_slot;
}

void bcl_call_cfm(int32_t handle, int incoming, int fd, const void *record)
{
    cfms.push_back({handle, incoming, fd, l4_get32(static_cast<const uint8_t *>(record) + 64)});
}

int bcl_disc_ind(int, uint32_t handle)
{
    disc_inds.push_back(handle);
    return 0;
}

namespace {

bool logged(const std::string &s) { return log_text.find(s) != std::string::npos; }

// One turn of bcpppd's loop over its table (no wait).
void turn()
{
    if (nfds == 0 || poll(fds, nfds_t(nfds), 0) <= 0)
        return;
    for (int i = 0; i < nfds; i++)
        if (fds[i].revents != 0 && (fds[i].revents & ~fds[i].events) == 0)
            callbacks[i].fn(i, callbacks[i].arg);
}

int table_index(int fd)
{
    for (int i = 0; i < nfds; i++)
        if (fds[i].fd == fd)
            return i;
    return -1;
}

std::string scratch;

void write_db(const std::string &text)
{
    std::ofstream(scratch + "/providers") << text;
}

// Set up once for the process, as bcpppd does: its options parsed, then
// bcl_init with what follows "--".
class Vl4ip : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char tmpl[] = "/tmp/vl4ip-test-XXXXXX";
        scratch = mkdtemp(tmpl);
        static std::string db = scratch + "/providers", isdn = scratch + "/isdn",
                           listener = scratch + "/listener", rendezvous = scratch + "/rendezvous";
        voz_db_path = db.c_str();
        voz_isdn_dir = isdn.c_str();
        voz_listener_path = listener.c_str();
        voz_rendezvous_path = rendezvous.c_str();
        mkdir(isdn.c_str(), 0755);
        mkdir((isdn + "/1").c_str(), 0755);
        mkdir((isdn + "/1/te").c_str(), 0755);
        mkdir((isdn + "/2").c_str(), 0755);
        mkdir((isdn + "/2/te").c_str(), 0755);
        write_db("vozp_quadnet.1\nvozp_quadnet.1\nother.2\nvozp_quadnet\nvozp_quadnet.16\nvozp_quadnet.3\n");
        static char a0[] = "bcpppd", a1[] = "-b", a2[] = "vl4ip.so", a3[] = "--", a4[] = "-n", a5[] = "myprov";
        static char *argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
        optind = 1;
        while (getopt(6, argv, "+b:P:d:nl") != -1) {
        }
        bcl_init(6, argv);
        for (int i = 0; i < 5; i++)
            turn();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(scratch); }
    void SetUp() override
    {
        log_text.clear();
        disc_inds.clear();
        cfms.clear();
        ind_slot = 0;
        refuse_ind = false;
    }
};

TEST_F(Vl4ip, StartUpMakesOneProviderPerInterface)
{
    // vozp_quadnet.1 twice and other.2: only the first; no point, 16: none;
    // vozp_quadnet.3 has no interface: made, not connected.
    for (int i = 0; i < VOZIP_MAX_NAI; i++)
        EXPECT_EQ(provider_list[i] != nullptr, i == 1 || i == 3) << i;
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(&dpDispatcher::instance(), static_cast<dpDispatcher *>(dispatcher));
}

// bcl_init in a child, with this database (none: no file) and the
// arguments after argv[0] starting at index first.
void init_with(const char *db, int first)
{
    if (db == nullptr)
        unlink(voz_db_path);
    else
        write_db(db);
    static char a0[] = "bcpppd", a1[] = "--", a2[] = "-n", a3[] = "myprov";
    static char *argv[] = {a0, a1, a2, a3, nullptr};
    optind = first;
    bcl_init(4, argv);
    _exit(0);   // providers live for the process: no leak check here
}

TEST_F(Vl4ip, OptionAfterDoubleDashIsOnlyLogged)
{
    // The interface of vozp_quadnet.2 exists, the name selects nothing.
    EXPECT_EXIT(init_with("vozp_quadnet.2\n", 2), ::testing::ExitedWithCode(0),
                "VOZIP cmdline provider_name myprov");
}

TEST_F(Vl4ip, StartUpFailuresEndTheProcess)
{
    struct {
        const char *db;
        const char *line;
    } cases[] = {
        {nullptr, "VOZIP failed to verify voz database"},
        {"bad name with spaces\n", "VOZIP failed to verify voz database"},
        {"# nothing\n", "VOZIP failed to find any providers"},
        {"vozp_quadnet.7\nother.1\n", "VOZIP could not connect to any providers, exiting"},
    };
    for (auto &c : cases)
        EXPECT_EXIT(init_with(c.db, 4), ::testing::ExitedWithCode(1), c.line);
}

TEST_F(Vl4ip, ProvidersActivateAndListen)
{
    // Activation came from the dispatcher during set-up; the offered calls
    // of this scratch world cannot be received (no STREAMS here).
    VozipProvider *p = provider_list[1];
    p->activated_ind(VozNullKVListC);
    EXPECT_TRUE(logged("activated vozp_quadnet.1"));
    EXPECT_TRUE(logged("VOZIP Prov error_ind: request enable_offer_event_req failed: offered calls cannot be received"));
}

TEST_F(Vl4ip, FindKvStringPair)
{
    VozKVList l;
    l.add("A", "x");
    l.add("B", 7ul);
    l.add("B", "y");
    l.add("C", "z");
    struct {
        const char *key, *value;
        int want;
    } cases[] = {{"A", "x", 1}, {"B", "y", 1}, {"B", "7", 0}, {"C", "x", 0}, {"D", "z", 0}, {"A", "", 0}};
    for (auto &c : cases)
        EXPECT_EQ(find_kv_string_pair(l, c.key, c.value), c.want) << c.key << "=" << c.value;
    // The list passed is a copy: the caller's position stays.
    l.rewind();
    l.next();
    EXPECT_EQ(find_kv_string_pair(l, "C", "z"), 1);
    VozString v;
    EXPECT_TRUE(l.get(v));
    EXPECT_STREQ(v.bytes(), "x");
}

TEST_F(Vl4ip, CallRequestsRefused)
{
    uint8_t rq[L4_CONN_RQ_SIZE] = {};
    int32_t slot = 0;
    EXPECT_EQ(bcl_call_req(&slot, nullptr), 0);
    EXPECT_TRUE(logged("VOZIP bcl_call_req() NULL conn_rq_p, returning ...\n"));
    struct {
        int nai;
        const char *line;
    } cases[] = {{-1, "VOZIP bcl_call_req() nai==any not supported  ...\n"},
                 {16, "VOZIP bcl_call_req() nai 16 too large, ...\n"},
                 {0, ""},
                 {15, ""}};
    for (auto &c : cases) {
        log_text.clear();
        l4_put32(rq + 60, c.nai);
        EXPECT_EQ(bcl_call_req(&slot, rq), 0) << c.nai;
        EXPECT_TRUE(logged(c.line)) << c.nai;
        EXPECT_EQ(slot, 0);
    }
}

// A call whose requests and state the test chooses.
class TestCall : public VozipCall {
public:
    TestCall(Voz::Exception &code, VozProvider &p) : VozipCall(code, p) {}
    int connect_req(const VozByteArray &, const VozByteArray &to, const VozKVList &format,
                    const VozKVList &) override
    {
        called = to.bytes();
        seen_format = format;
        return connect_result;
    }
    int answer_req(const VozKVList &) override { return answer_result; }
    int configuration_req(const VozKVList &c) override
    {
        seen_config = c;
        return 1;
    }
    VozCallState call_state(Voz::Exception &code) override
    {
        code = Voz::Exception(state_code);
        return VozCallState(0, state, incoming, format, remote, media);
    }
    std::string called;
    VozKVList seen_format, seen_config, format;
    int connect_result = 1, answer_result = 1, state_code = 1, state = 1, incoming = 0, media = 0;
    VozString remote;
};

TestCall *make_call()
{
    Voz::Exception code;
    auto *c = new TestCall(code, *provider_list[1]);
    EXPECT_EQ(code, 1);
    EXPECT_NE(c->handle(), 0);
    EXPECT_NE(c->handle(), -1);
    return c;
}

unsigned long number_of(VozKVList l, const VozString &key)
{
    unsigned long v = 0;
    l.rewind();
    return l.next(key) && l.get(v) ? v : 0;
}

TEST_F(Vl4ip, OutgoingBandwidthByServiceLetter)
{
    struct {
        uint8_t letter;
        unsigned long bw;
    } cases[] = {{'D', 64000}, {'K', 56000}, {'V', 56000}};
    for (auto &c : cases) {
        TestCall *call = make_call();
        call->request[58] = c.letter;
        memcpy(call->request + 4, "2000", 5);
        call->activated_ind(VozNullKVListC);
        EXPECT_EQ(call->called, "2000");
        EXPECT_EQ(number_of(call->seen_format, VozFormatBandwidthK), c.bw) << c.letter;
        EXPECT_EQ(find_kv_string_pair(call->seen_format, VozFormatClassK, VozFormatDataC), 1);
        EXPECT_EQ(find_kv_string_pair(call->seen_format, VozFormatFramingK, VozFormatHDLCC), 1);
        EXPECT_EQ(find_kv_string_pair(call->seen_format, VozFormatProtocolK, VozFormatIPC), 1);
        delete call;
    }
}

TEST_F(Vl4ip, RefusedConnectTellsBcpppdAndReleases)
{
    TestCall *call = make_call();
    call->connect_result = 0;
    int32_t h = call->handle();
    call->activated_ind(VozNullKVListC);   // releases the call
    EXPECT_TRUE(logged("VOZIP activated_ind: outgoing call connect_req failed\n"));
    ASSERT_EQ(disc_inds.size(), 1u);
    EXPECT_EQ(int32_t(disc_inds[0]), h);
    EXPECT_EQ(VozipCall::by_handle(h), nullptr);
    // bcpppd clearing that link later finds nothing to touch.
    int32_t slot = h;
    bcl_disc_req(&slot);
    EXPECT_EQ(slot, 0);
}

TEST_F(Vl4ip, IncomingRateFromTheFormat)
{
    struct {
        unsigned long bw;
        bool entry;   // a bandwidth entry in the format at all
        int rate;
    } cases[] = {{56000, true, 56}, {64000, true, 64}, {0, false, 64}, {0, true, 64}};
    for (auto &c : cases) {
        TestCall *call = make_call();
        call->incoming = 1;
        call->state = 6;
        call->remote = "1000";
        call->format.add(VozFormatClassK, VozFormatDataC);
        if (c.entry)
            call->format.add(VozFormatBandwidthK, c.bw);
        call->activated_ind(VozNullKVListC);
        EXPECT_EQ(ind_number, "1000");
        EXPECT_EQ(ind_slot, call->handle());
        EXPECT_EQ(l4_get32(call->connection_record + 64), c.rate) << c.bw;
        EXPECT_EQ(find_kv_string_pair(call->seen_config, VozConfigInputK, VozConfigStreamC), 1);
        EXPECT_EQ(find_kv_string_pair(call->seen_config, VozConfigOutputK, VozConfigStreamC), 1);
        delete call;
    }
}

TEST_F(Vl4ip, IncomingRefusedByBcpppdOrNotAnswered)
{
    TestCall *call = make_call();
    call->incoming = 1;
    refuse_ind = true;
    int32_t h = call->handle();
    call->activated_ind(VozNullKVListC);
    EXPECT_TRUE(logged("VOZIP Call activated ind: incoming call not accepted by PPP manager ...\n"));
    EXPECT_EQ(VozipCall::by_handle(h), nullptr);

    refuse_ind = false;
    call = make_call();
    call->incoming = 1;
    call->answer_result = 0;
    h = call->handle();
    call->activated_ind(VozNullKVListC);
    EXPECT_TRUE(logged("VOZIP Call activated_ind: answer_req failed, ...\n"));
    EXPECT_EQ(VozipCall::by_handle(h), nullptr);
    EXPECT_EQ(ind_slot, 0);   // the slot is idle again
}

VozKVList stream_config(unsigned long in, unsigned long out)
{
    VozKVList l;
    l.add(VozConfigInputK, VozConfigStreamC);
    l.add(VozConfigOutputK, VozConfigStreamC);
    l.add(VozConfigInputFdK, in);
    l.add(VozConfigOutputFdK, out);
    return l;
}

TEST_F(Vl4ip, ConfigurationConfirmsOnlyAConnectedBidirectionalStream)
{
    TestCall *call = make_call();
    call->state = 5;
    call->media = 1;
    VozKVList other;
    other.add(VozConfigInputK, "FILE");
    struct {
        VozKVList cfg;
        const char *line;
        size_t cfms;
    } cases[] = {
        {VozKVList(), "VOZIP Call configuration_ind: Warning: Ignoring null configuration:\n", 0},
        {other, "VOZIP Call configuration_ind: Warning: Ignoring unsupported configuration:\n", 0},
        {stream_config(7, 8), "VOZIP Call configuration_ind: Warning: Ignoring unidirectional stream.\n", 0},
        {stream_config(7, 7), "VOZIP Call configuration_ind: calling call_cfm\n", 1},
    };
    for (auto &c : cases) {
        log_text.clear();
        cfms.clear();
        call->configuration_ind(c.cfg);
        EXPECT_TRUE(logged(c.line)) << c.line;
        EXPECT_EQ(cfms.size(), c.cfms) << c.line;
    }
    ASSERT_EQ(cfms.size(), 1u);
    EXPECT_EQ(cfms[0].handle, call->handle());
    EXPECT_EQ(cfms[0].fd, 7);
    EXPECT_EQ(cfms[0].incoming, 0);
    EXPECT_EQ(cfms[0].rate, 0);

    // Not yet connected: nothing reported.
    cfms.clear();
    call->state = 4;
    call->configuration_ind(stream_config(7, 7));
    EXPECT_TRUE(cfms.empty());
    delete call;
}

TEST_F(Vl4ip, OneDisconnectPerConfirmation)
{
    TestCall *call = make_call();
    call->state = 5;
    call->media = 1;
    call->configuration_ind(stream_config(7, 7));
    call->event_ind(Voz::CallEvent(5), Voz::NORMAL_CAUSE, VozNullKVListC);
    call->event_ind(Voz::CallEvent(8), Voz::NORMAL_CAUSE, VozNullKVListC);
    EXPECT_EQ(disc_inds.size(), 1u);
    call->configuration_ind(stream_config(7, 7));
    call->event_ind(Voz::CallEvent(8), Voz::NORMAL_CAUSE, VozNullKVListC);
    EXPECT_EQ(disc_inds.size(), 2u);

    // Other events: connect asks for streams, the channel is logged, the
    // rest named; a failed state read drops the event.
    call->event_ind(Voz::CallEvent(7), Voz::NORMAL_CAUSE, VozNullKVListC);
    EXPECT_TRUE(logged("VOZIP Call CHANNEL_AVAILABLE_EVENT\n"));
    call->event_ind(Voz::CallEvent(1), Voz::NORMAL_CAUSE, VozNullKVListC);
    EXPECT_TRUE(logged("VOZIP Call event_ind: ignoring event DIALING_EVENT\n"));
    call->event_ind(Voz::CallEvent(3), Voz::NORMAL_CAUSE, VozNullKVListC);
    EXPECT_TRUE(logged("VOZIP Call CONNECT_EVENT\n"));
    EXPECT_EQ(call->seen_config.count(), 2);
    call->state_code = 4;
    call->event_ind(Voz::CallEvent(5), Voz::NORMAL_CAUSE, VozNullKVListC);
    EXPECT_TRUE(logged("VOZIP Call event_ind call_state() failed, ...\n"));
    delete call;
}

TEST_F(Vl4ip, OffersOtherThanDataAreNotTaken)
{
    VozKVList voice, data, none;
    voice.add(VozFormatClassK, VozFormatVoiceC);
    data.add(VozFormatClassK, VozFormatDataC);
    struct {
        int state;
        VozKVList format;
        const char *line;
    } cases[] = {
        {5, data, "VOZIP ignoring, not an incoming call\n"},
        {6, none, "VOZIP ignoring incoming call, bearer capability not available?\n"},
        {6, voice, "VOZIP ignoring incoming call, bearer capability VOICE not compatible with IP\n"},
        // A state the framework does not know: the object is not made.
        {6, data, "VOZIP Prov offer_ind: incoming call instantiation failed on provider vozp_quadnet.1\n"},
    };
    for (auto &c : cases) {
        log_text.clear();
        VozCallState st(9999, c.state, 1, c.format, "1000", 1);
        provider_list[1]->offer_ind(st, VozNullKVListC);
        EXPECT_TRUE(logged(c.line)) << c.line;
        EXPECT_FALSE(logged("VOZIP Call ")) << c.line;
    }
}

TEST_F(Vl4ip, DisconnectRequests)
{
    EXPECT_EQ(bcl_disc_req(nullptr), 0);
    EXPECT_TRUE(logged("VOZIP bcl_disc_req: null call_handle pointer, ...\n"));
    int32_t slot = 0;
    bcl_disc_req(&slot);
    EXPECT_TRUE(logged("VOZIP bcl_disc_req: null call pointer, ...\n"));
    EXPECT_EQ(slot, 0);
    // A call the framework holds: cleared, the slot emptied, no report.
    TestCall *call = make_call();
    slot = call->handle();
    log_text.clear();
    bcl_disc_req(&slot);
    EXPECT_TRUE(logged("VOZIP bcl_disc_req() ending ...\n"));
    EXPECT_FALSE(logged("disconnect_req failed"));
    EXPECT_EQ(slot, 0);
    EXPECT_TRUE(disc_inds.empty());
    delete call;
}

// Every slot of the call table, the first and the last included, is found
// by its handle; one call past the table gets none; a freed first slot is
// taken again under a new handle, and the old one names nothing.
TEST_F(Vl4ip, CallsFoundByHandleInEverySlot)
{
    std::vector<TestCall *> calls;
    for (int i = 0; i < VOZIP_MAX_CALLS; i++)
        calls.push_back(make_call());
    for (int i = 0; i < VOZIP_MAX_CALLS; i++)
        EXPECT_EQ(VozipCall::by_handle(calls[size_t(i)]->handle()), calls[size_t(i)]) << i;
    Voz::Exception code;
    auto *extra = new TestCall(code, *provider_list[1]);
    EXPECT_EQ(extra->handle(), 0);
    EXPECT_TRUE(logged("VOZIP no room for another call (255 held)\n"));
    delete extra;

    // bcpppd clears the call of the first slot: found, not "gone".
    int32_t first = calls[0]->handle();
    int32_t slot = first;
    log_text.clear();
    bcl_disc_req(&slot);
    EXPECT_FALSE(logged("is gone"));
    EXPECT_EQ(slot, 0);
    delete calls[0];
    EXPECT_EQ(VozipCall::by_handle(first), nullptr);
    calls[0] = make_call();
    EXPECT_NE(calls[0]->handle(), first);
    EXPECT_EQ(calls[0]->handle() & 0xff, first & 0xff);
    EXPECT_EQ(VozipCall::by_handle(calls[0]->handle()), calls[0]);
    for (TestCall *c : calls)
        delete c;
}

// The bridge: what the framework attaches enters bcpppd's table.
class Counter : public dpIOHandler {
public:
    int inputReady(int) override { return ++reads, 0; }
    int outputReady(int) override { return ++writes, 0; }
    int reads = 0, writes = 0;
};

TEST_F(Vl4ip, DispatcherBridge)
{
    dpDispatcher &d = dpDispatcher::instance();
    Counter h;
    int e = eventfd(0, EFD_NONBLOCK);
    ASSERT_GE(e, 0);
    d.link(e, dpDispatcher::ReadMask, &h);
    int i = table_index(e);
    ASSERT_GE(i, 0);
    EXPECT_EQ(fds[i].events, POLLIN);
    EXPECT_EQ(callbacks[i].arg, uint32_t(e));
    EXPECT_EQ(callbacks[i].fn, &input_wrapper);
    // A second mask keeps the first registration only.
    d.link(e, dpDispatcher::WriteMask, &h);
    EXPECT_EQ(table_index(e), i);
    EXPECT_EQ(fds[i].events, POLLIN);
    // Timers change nothing.
    int before = nfds;
    d.startTimer(1, 0, &h);
    d.stopTimer(&h);
    EXPECT_EQ(nfds, before);
    // Ready in bcpppd's poll: one pass, the handler called once.
    uint64_t one = 1;
    ASSERT_EQ(write(e, &one, sizeof one), 8);
    turn();
    EXPECT_EQ(h.reads, 1);
    // A descriptor not marked ready: its wrapper runs no handler.
    input_wrapper(0, uint32_t(e + 100));
    EXPECT_EQ(h.reads, 1);
    d.unlink(e);
    EXPECT_EQ(table_index(e), -1);
    // The other masks, each alone: their poll events and wrappers.
    struct {
        dpDispatcher::DispatcherMask mask;
        short events;
        int (*fn)(int, uint32_t);
    } masks[] = {{dpDispatcher::WriteMask, POLLOUT, &output_wrapper},
                 {dpDispatcher::ExceptMask, POLLHUP, &except_wrapper}};
    for (auto &m : masks) {
        d.link(e, m.mask, &h);
        int k = table_index(e);
        ASSERT_GE(k, 0);
        EXPECT_EQ(fds[k].events, m.events);
        EXPECT_EQ(callbacks[k].fn, m.fn);
        d.unlink(e);
        EXPECT_EQ(table_index(e), -1);
    }
    close(e);
}

TEST(OtDispatcher, MasksOutsideTheThreeEnterNothing)
{
    // A dispatcher of its own, not installed: attach is reached through
    // link, as the framework does.
    struct Probe : dpOTDispatcher {
        void attach_raw(int fd, int mask, dpIOHandler *h) { attach(fd, DispatcherMask(mask), h); }
    } probe;
    Counter h;
    int e = eventfd(0, EFD_NONBLOCK);
    int before = nfds;
    probe.attach_raw(e, 3, &h);
    EXPECT_EQ(nfds, before);
    EXPECT_EQ(table_index(e), -1);
    probe.link(e, dpDispatcher::ExceptMask, &h);
    int i = table_index(e);
    ASSERT_GE(i, 0);
    EXPECT_EQ(fds[i].events, POLLHUP);
    EXPECT_EQ(callbacks[i].fn, &except_wrapper);
    probe.unlink(e);
    EXPECT_EQ(table_index(e), -1);
    close(e);
}

}  // namespace
