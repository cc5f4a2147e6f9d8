// pppctl, ifppp and ifmpoint in the engine: IP's DLPI streams on
// /dev/ifppp and /dev/ifmpoint, a test daemon on /dev/pppctl, pair-driver
// streams linked under an interface as the lcp streams are.
#include "harness.h"
#include "lcp_env.h"
#include "ccploss.h"
#include "tcpip.h"

#include <sys/dlpi.h>
#include <sys/ifppp.h>
#include <sys/kstat.h>
#include <sys/ppp_lcp.h>
#include <sys/sh_kernel.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using enginetest::Rec;

template <class T> std::string raw(const T &v) { return std::string(reinterpret_cast<const char *>(&v), sizeof v); }

std::string attach_req(uint32_t ppa) { return raw(dl_attach_req_t{DL_ATTACH_REQ, ppa}); }
std::string bind_req(uint32_t sap) { return raw(dl_bind_req_t{DL_BIND_REQ, sap, 0, 0, 0, 0}); }
std::string word(uint32_t prim) { return raw(prim); }
std::string two(uint32_t prim, uint32_t w) { return raw(prim) + raw(w); }
std::string unitdata_req(uint32_t addrlen)
{
    return raw(dl_unitdata_req_t{DL_UNITDATA_REQ, addrlen, 20, {0, 0}}) + std::string(addrlen, '\x0a');
}

// A small IPv4 packet (ICMP); n is its id, in its last byte.
std::string ip_packet(uint8_t n)
{
    std::string p = {0x45, 0, 0, 28, 0, 0, 0, 0, 64, 1, 0, 0, 10, 0, 0, 1, 10, 0, 0, 2, 8, 0, 0, 0, 0, 0, 0,
                     static_cast<char>(n)};
    return p;
}

// The internet checksum of p[at, end) into p[where], p[where + 1].
void put_checksum(std::string &p, size_t at, size_t end, size_t where)
{
    p[where] = p[where + 1] = 0;
    uint32_t sum = 0;
    for (size_t i = at; i < end; i += 2)
        sum += static_cast<uint32_t>(static_cast<uint8_t>(p[i]) << 8 |
                                     (i + 1 < end ? static_cast<uint8_t>(p[i + 1]) : 0));
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    p[where] = static_cast<char>(~sum >> 8);
    p[where + 1] = static_cast<char>(~sum);
}

// An echo request of ip_packet's as a host sends it: its total length and
// both checksums set.
void fix_ip(std::string &p)
{
    p[2] = static_cast<char>(p.size() >> 8);
    p[3] = static_cast<char>(p.size());
    put_checksum(p, 0, 20, 10);
    put_checksum(p, 20, p.size(), 22);
}

Bytes head(int code, uint32_t type, uint32_t unit, size_t size)
{
    Bytes b(size < 12 ? 12 : size, 0);
    ppp_put32(b.data(), static_cast<uint32_t>(code));
    ppp_put32(b.data() + 4, type);
    ppp_put32(b.data() + 8, unit);
    b.resize(size);
    return b;
}

struct Msg {
    unsigned char type;
    std::string   first;   // first block
    std::string   rest;    // the blocks behind it
};

class Ifppp : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_EQ(sh_load_module(IFPPP_SO), 0);
        ASSERT_EQ(sh_load_module(IFMPOINT_SO), 0);
    }
    void TearDown() override
    {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            sh::head_close(*it);
        opened.clear();
        sh::engine_run();
        EngineTest::TearDown();
    }
    sh::Head *open_dev(const char *path, Rec &r, int *err = nullptr)
    {
        sh::Head *h = open(path, r, err);
        if (h)
            opened.push_back(h);
        return h;
    }
    void close_dev(Rec &r)
    {
        opened.erase(std::remove(opened.begin(), opened.end(), r.h), opened.end());
        sh::head_close(r.h);
        r.h = nullptr;
        sh::engine_run();
    }
    static std::vector<Msg> msgs(Rec &r)
    {
        std::vector<Msg> v;
        while (mblk_t *mp = sh::head_getq(r.h)) {
            Msg m{DB_TYPE(mp), std::string(reinterpret_cast<char *>(mp->b_rptr), MBLKL(mp)),
                  enginetest::text(mp->b_cont)};
            v.push_back(m);
            freemsg(mp);
        }
        return v;
    }
    static uint32_t w(const std::string &s, size_t at)
    {
        uint32_t v = 0;
        if (s.size() >= at + 4)
            std::memcpy(&v, s.data() + at, 4);
        return v;
    }
    static uint32_t be(const std::string &s, size_t at)
    {
        return s.size() >= at + 4 ? ppp_be32(reinterpret_cast<const uint8_t *>(s.data()) + at) : 0;
    }
    // Sends one primitive and returns the one reply.
    Msg prim(Rec &r, const std::string &s, unsigned char type = M_PROTO)
    {
        put(r.h, s, type);
        sh::engine_run();
        auto v = msgs(r);
        EXPECT_EQ(v.size(), 1u);
        return v.empty() ? Msg{} : v[0];
    }
    // An IP stream in the given state on a device (unit 0).
    void ip_stream(const char *dev, Rec &r, uint32_t state)
    {
        open_dev(dev, r);
        if (state != DL_UNATTACHED) {
            EXPECT_EQ(w(prim(r, attach_req(0)).first, 0), static_cast<uint32_t>(DL_OK_ACK));
        }
        if (state == DL_IDLE) {
            EXPECT_EQ(w(prim(r, bind_req(0x800)).first, 0), static_cast<uint32_t>(DL_BIND_ACK));
        }
    }
    enginetest::IocDone cmd(Rec &r, const Bytes &b)
    {
        return ioctl(r, enginetest::istr(static_cast<int>(ppp_be32(b.data())), b.data(), b.size()));
    }
    static void tick(int seconds)
    {
        for (int i = 0; i < seconds; i++) {
            sh::engine_clock_advance(1000000000LL);
            sh::engine_run();
        }
    }
    // Event codes queued at a control stream.
    std::vector<uint32_t> events(Rec &r)
    {
        std::vector<uint32_t> v;
        for (const Msg &m : msgs(r))
            if (m.type == M_PROTO)
                v.push_back(be(m.first, 0));
        return v;
    }
    // One of ip_packet's packets from an IP stream.
    static void send_ip(Rec &ip, uint8_t n = 1)
    {
        mblk_t *mp = enginetest::msg(unitdata_req(0), M_PROTO);
        linkb(mp, enginetest::msg(ip_packet(n)));
        ASSERT_EQ(sh::head_put(ip.h, mp), 0);
        sh::engine_run();
    }
    // Lets time pass in steps of 100 ms.
    static void settle(int ms)
    {
        for (int t = 0; t < ms; t += 100) {
            sh::engine_clock_advance(100000000LL);
            sh::engine_run();
        }
    }
    std::vector<sh::Head *> opened;
};

// Every primitive of the table in each state: the ack, or DL_ERROR_ACK
// with its code.
TEST_F(Ifppp, PrimitivesInEachState)
{
    constexpr uint32_t kUnchecked = ~0u;
    struct Case {
        uint32_t    state;
        std::string req;
        uint32_t    reply;      // primitive of the reply
        uint32_t    dl_errno;   // for DL_ERROR_ACK
        std::string pre = {};                // sent first, its reply dropped
        uint32_t    after = kUnchecked;      // the state DL_INFO_ACK shows afterwards
        const char *dev = IFPPP_DEVICE;
    };
    std::string bad_setphys = raw(dl_set_phys_addr_req_t{DL_SET_PHYS_ADDR_REQ, 16, 100}) + std::string(16, '\0');
    std::string setphys = raw(dl_set_phys_addr_req_t{DL_SET_PHYS_ADDR_REQ, 16, 12}) + std::string(16, '\0');
    std::string long_setphys = raw(dl_set_phys_addr_req_t{DL_SET_PHYS_ADDR_REQ, 17, 12}) + std::string(16, '\0');
    std::string promiscon = two(DL_PROMISCON_REQ, DL_PROMISC_PHYS);
    std::string promiscoff = two(DL_PROMISCOFF_REQ, DL_PROMISC_PHYS);
    std::string physaddr = two(DL_PHYS_ADDR_REQ, DL_CURR_PHYS_ADDR);
    const Case cases[] = {
        {DL_UNATTACHED, word(DL_INFO_REQ), DL_INFO_ACK, 0},
        {DL_UNATTACHED, attach_req(0), DL_OK_ACK, 0},
        {DL_UNATTACHED, attach_req(1023), DL_OK_ACK, 0},
        {DL_UNATTACHED, attach_req(1024), DL_ERROR_ACK, DL_BADPPA},
        {DL_UNATTACHED, attach_req(0).substr(0, 7), DL_ERROR_ACK, DL_BADPRIM},
        {DL_UNATTACHED, bind_req(0x800), DL_BIND_ACK, 0},
        {DL_UNATTACHED, bind_req(0x800).substr(0, 19), DL_ERROR_ACK, DL_BADPRIM},
        {DL_UNATTACHED, word(DL_UNBIND_REQ), DL_ERROR_ACK, DL_OUTSTATE},
        {DL_UNATTACHED, unitdata_req(0), DL_ERROR_ACK, DL_OUTSTATE},
        {DL_UNATTACHED, word(DL_DETACH_REQ), DL_OK_ACK, 0},
        {DL_UNATTACHED, two(DL_PROMISCON_REQ, DL_PROMISC_PHYS), DL_OK_ACK, 0},
        {DL_UNATTACHED, two(DL_PROMISCOFF_REQ, DL_PROMISC_PHYS), DL_OK_ACK, 0},
        {DL_UNATTACHED, word(DL_PROMISCON_REQ), DL_ERROR_ACK, DL_BADPRIM},
        {DL_UNATTACHED, two(DL_PHYS_ADDR_REQ, DL_CURR_PHYS_ADDR), DL_PHYS_ADDR_ACK, 0},
        {DL_UNATTACHED, setphys, DL_OK_ACK, 0},
        {DL_UNATTACHED, bad_setphys, DL_ERROR_ACK, DL_BADADDR},
        {DL_UNATTACHED, setphys.substr(0, 27), DL_ERROR_ACK, DL_BADPRIM},
        {DL_UNATTACHED, word(DL_CONNECT_REQ) + std::string(40, '\0'), DL_ERROR_ACK, DL_NOTSUPPORTED},
        {DL_UNATTACHED, word(DL_GET_STATISTICS_REQ), DL_ERROR_ACK, DL_NOTSUPPORTED},
        {DL_UNATTACHED, word(53), DL_ERROR_ACK, DL_BADPRIM},
        {DL_UNATTACHED, word(0x1000), DL_ERROR_ACK, DL_BADPRIM},
        {DL_UNBOUND, attach_req(0), DL_ERROR_ACK, DL_OUTSTATE},
        {DL_UNBOUND, word(DL_UNBIND_REQ), DL_ERROR_ACK, DL_OUTSTATE},
        {DL_UNBOUND, unitdata_req(0), DL_ERROR_ACK, DL_OUTSTATE},
        {DL_UNBOUND, word(DL_DETACH_REQ), DL_OK_ACK, 0},
        {DL_UNBOUND, bind_req(0x800), DL_BIND_ACK, 0},
        {DL_IDLE, word(DL_UNBIND_REQ), DL_OK_ACK, 0},
        {DL_IDLE, attach_req(0), DL_ERROR_ACK, DL_OUTSTATE},
        {DL_IDLE, bind_req(0x800), DL_BIND_ACK, 0},
        {DL_IDLE, word(DL_INFO_REQ), DL_INFO_ACK, 0},
        {DL_UNATTACHED, word(52), DL_ERROR_ACK, DL_NOTSUPPORTED},
        {DL_IDLE, unitdata_req(0).substr(0, 19), DL_ERROR_ACK, DL_BADPRIM},
        {DL_UNATTACHED, promiscon.substr(0, 7), DL_ERROR_ACK, DL_BADPRIM},
        {DL_UNATTACHED, promiscoff.substr(0, 7), DL_ERROR_ACK, DL_BADPRIM},
        {DL_UNATTACHED, physaddr.substr(0, 7), DL_ERROR_ACK, DL_BADPRIM},
        {DL_UNATTACHED, long_setphys, DL_ERROR_ACK, DL_BADADDR},
        {DL_IDLE, promiscon, DL_OK_ACK, 0, {}, DL_IDLE},
        {DL_IDLE, promiscoff, DL_OK_ACK, 0, {}, DL_IDLE},
        {DL_IDLE, physaddr, DL_PHYS_ADDR_ACK, 0, {}, DL_IDLE},
        {DL_IDLE, setphys, DL_OK_ACK, 0, {}, DL_IDLE},
        {DL_UNATTACHED, attach_req(0), DL_OK_ACK, 0, {}, DL_UNBOUND},
        {DL_UNATTACHED, bind_req(0x800), DL_BIND_ACK, 0, {}, DL_IDLE},
        {DL_IDLE, word(DL_UNBIND_REQ), DL_OK_ACK, 0, {}, DL_UNBOUND},
        {DL_IDLE, word(DL_DETACH_REQ), DL_OK_ACK, 0, {}, DL_UNATTACHED},
        // bound without attaching: a detach changes nothing
        {DL_UNATTACHED, word(DL_DETACH_REQ), DL_OK_ACK, 0, bind_req(0x800), DL_IDLE},
        {DL_UNATTACHED, attach_req(1023), DL_OK_ACK, 0, {}, kUnchecked, IFMPOINT_DEVICE},
        {DL_UNATTACHED, attach_req(1024), DL_ERROR_ACK, DL_BADPPA, {}, kUnchecked, IFMPOINT_DEVICE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dev << " state " << c.state << " primitive " << w(c.req, 0)
                                          << " length " << c.req.size());
        Rec r;
        ip_stream(c.dev, r, c.state);
        if (!c.pre.empty())
            prim(r, c.pre);
        Msg m = prim(r, c.req);
        EXPECT_EQ(w(m.first, 0), c.reply);
        if (c.reply == DL_ERROR_ACK) {
            EXPECT_EQ(w(m.first, 4), w(c.req, 0));
            EXPECT_EQ(w(m.first, 8), c.dl_errno);
        }
        if (c.reply == DL_BIND_ACK) {
            EXPECT_EQ(w(m.first, 4), 0u) << "SAP 0 in the ack";
        }
        if (c.reply == DL_PHYS_ADDR_ACK) {   // a 6-byte zero address behind the ack
            ASSERT_EQ(w(m.first, 4), 6u);
            EXPECT_EQ(m.first.substr(w(m.first, 8)), std::string(6, '\0'));
        }
        if (c.after != kUnchecked) {
            EXPECT_EQ(w(prim(r, word(DL_INFO_REQ)).first, 24), c.after) << "dl_current_state";
        }
        close_dev(r);
    }
}

TEST_F(Ifppp, InfoAckByteForByte)
{
    for (int type : {1, 2}) {
        Rec r;
        ip_stream(type == 1 ? IFPPP_DEVICE : IFMPOINT_DEVICE, r, DL_IDLE);
        Msg m = prim(r, word(DL_INFO_REQ));
        uint32_t want[19] = {DL_INFO_ACK, 8232, 0, type == 1 ? 0u : 4u, DL_ETHER, 0, DL_IDLE, 0, DL_CLDLS, 0,
                             0, 0, 0, DL_STYLE2, 76, 2, 0, 0, 0};
        std::string expect(reinterpret_cast<char *>(want), sizeof want);
        if (type == 2)
            expect += std::string(4, '\0');   // the stream's address
        EXPECT_EQ(m.type, M_PCPROTO);
        EXPECT_EQ(m.first, expect) << "type " << type;
        close_dev(r);
    }
    // a multipoint stream's address is the IPv4 address of the socket
    // address it was given
    Rec r;
    ip_stream(IFMPOINT_DEVICE, r, DL_IDLE);
    std::string sin = {0, 2, 0, 0, 10, 1, 2, 3};
    sin += std::string(8, '\0');
    EXPECT_EQ(w(prim(r, raw(dl_set_phys_addr_req_t{DL_SET_PHYS_ADDR_REQ, 16, 12}) + sin).first, 0),
              static_cast<uint32_t>(DL_OK_ACK));
    EXPECT_EQ(prim(r, word(DL_INFO_REQ)).first.substr(DL_INFO_ACK_SIZE), "\x0a\x01\x02\x03");
}

TEST_F(Ifppp, DataRefusals)
{
    struct Case {
        const char *dev;
        bool        attach;
        uint32_t    addrlen;
        bool        data;
        uint32_t    dl_errno, unix_errno;
    };
    const Case cases[] = {
        {IFPPP_DEVICE, false, 0, true, DL_SYSERR, ENETDOWN},   // bound without attaching
        {IFPPP_DEVICE, true, 4, true, DL_BADADDR, 0},
        {IFPPP_DEVICE, true, 0, false, DL_BADDATA, 0},
        {IFMPOINT_DEVICE, true, 4, true, DL_BADDATA, 0},       // multipoint carries no traffic
        {IFMPOINT_DEVICE, true, 0, true, DL_BADADDR, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dev << " addrlen " << c.addrlen);
        Rec r;
        open_dev(c.dev, r);
        if (c.attach)
            prim(r, attach_req(0));
        prim(r, bind_req(0x800));
        mblk_t *mp = enginetest::msg(unitdata_req(c.addrlen), M_PROTO);
        if (c.data)
            linkb(mp, enginetest::msg(ip_packet(1)));
        ASSERT_EQ(sh::head_put(r.h, mp), 0);
        sh::engine_run();
        auto v = msgs(r);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(w(v[0].first, 0), static_cast<uint32_t>(DL_UDERROR_IND));
        EXPECT_EQ(w(v[0].first, 16), c.dl_errno);
        EXPECT_EQ(w(v[0].first, 12), c.unix_errno);
        close_dev(r);
    }
}

TEST_F(Ifppp, ShortPrimitiveIsAStreamError)
{
    Rec r;
    ip_stream(IFPPP_DEVICE, r, DL_UNATTACHED);
    put(r.h, "\x01\x02", M_PROTO);
    sh::engine_run();
    auto v = msgs(r);
    EXPECT_EQ(sh::head_rerror(r.h), EPROTO);
    Rec r2;   // the next open still works
    ip_stream(IFPPP_DEVICE, r2, DL_IDLE);
    EXPECT_TRUE(v.empty() || v[0].type == M_ERROR);
}

TEST_F(Ifppp, CommandSizesAndValues)
{
    Rec c;
    open_dev(PPPCTL_DEVICE, c);
    struct Case {
        Bytes block;
        int   error;
    };
    auto with = [](Bytes b, size_t n) {
        b.resize(n);
        return b;
    };
    const Case cases[] = {
        {Bytes{0, 0, 1}, EINVAL},
        {Bytes{0, 0, 2}, EINVAL},
        {head(IFPPP_SET_NIFS, 1, 1024, 12), 0},
        {head(IFPPP_SET_NIFS, 2, 1024, 12), 0},
        {head(IFPPP_SET_NIFS, 1, 1025, 12), EINVAL},
        {head(IFPPP_SET_NIFS, 1, 0, 12), EINVAL},
        {head(IFPPP_SET_NIFS, 3, 5, 12), ENXIO},
        {head(IFPPP_SET_NIFS, 1, 5, 13), EINVAL},
        {head(IFPPP_SET_NIFS, 1, 5, 11), EINVAL},
        {with(head(IFPPP_SET_TIM, 1, 0, 32), 31), EINVAL},
        {head(IFPPP_SET_TIM, 1, 7, 32), ENOENT},
        {head(IFPPP_ADD_ENTRY, 1, 7, 32), ENODEV},
        {head(IFPPP_REGISTER, 1, 7, 12), ENODEV},
        {head(IFPPP_UNREGISTER, 1, 7, 12), ENODEV},
        {head(IFPPP_SET_BUNDLE, 1, 7, 28), ENODEV},
        {head(IFPPP_SET_BUNDLE, 1, 7, 29), EINVAL},
        {head(IFPPP_SET_NCP_CONF, 1, 7, 208), ENODEV},
        {head(IFPPP_NCP_EVENT, 1, 7, 24), ENODEV},
        {head(IFPPP_CONN_NAK, 1, 7, 32), ENOENT},
        {head(0x199, 1, 7, 12), ENOSYS},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(::testing::Message() << "command " << std::hex << (k.block.size() >= 4 ? ppp_be32(k.block.data()) : 0)
                                          << " size " << std::dec << k.block.size());
        auto d = ioctl(c, enginetest::istr(IFPPP_SET_NIFS, k.block.data(), k.block.size()));
        EXPECT_EQ(d.error, k.error);
    }
    // SET_NIFS took effect: unit 5 is the last one left
    EXPECT_EQ(cmd(c, head(IFPPP_SET_NIFS, 1, 5, 12)).error, 0);
    Rec r;
    open_dev(IFPPP_DEVICE, r);
    EXPECT_EQ(w(prim(r, attach_req(5)).first, 8), static_cast<uint32_t>(DL_BADPPA));
    EXPECT_EQ(w(prim(r, attach_req(4)).first, 0), static_cast<uint32_t>(DL_OK_ACK));
    // the multipoint count is its own
    Rec m1, m2, m3;
    open_dev(IFMPOINT_DEVICE, m1);
    EXPECT_EQ(w(prim(m1, attach_req(5)).first, 0), static_cast<uint32_t>(DL_OK_ACK));
    EXPECT_EQ(cmd(c, head(IFPPP_SET_NIFS, 2, 3, 12)).error, 0);
    open_dev(IFMPOINT_DEVICE, m2);
    EXPECT_EQ(w(prim(m2, attach_req(3)).first, 8), static_cast<uint32_t>(DL_BADPPA));
    open_dev(IFMPOINT_DEVICE, m3);
    EXPECT_EQ(w(prim(m3, attach_req(2)).first, 0), static_cast<uint32_t>(DL_OK_ACK));
}

TEST_F(Ifppp, TwentyControlStreams)
{
    std::vector<Rec> r(21);
    for (int i = 0; i < 20; i++)
        ASSERT_TRUE(open_dev(PPPCTL_DEVICE, r[i]));
    int err = 0;
    EXPECT_EQ(open_dev(PPPCTL_DEVICE, r[20], &err), nullptr);
    EXPECT_EQ(err, ENXIO);
    close_dev(r[3]);
    EXPECT_TRUE(open_dev(PPPCTL_DEVICE, r[3]));
}

// The first packet asks for a connection; ten wait; the rest are
// dropped; events go to unregistered streams until one registers.
TEST_F(Ifppp, ConnectionRequestsAndRegistration)
{
    Rec a, b, ip;
    open_dev(PPPCTL_DEVICE, a);
    open_dev(PPPCTL_DEVICE, b);
    ip_stream(IFPPP_DEVICE, ip, DL_IDLE);
    auto send = [&](uint8_t n) {
        mblk_t *mp = enginetest::msg(unitdata_req(0), M_PROTO);
        linkb(mp, enginetest::msg(ip_packet(n)));
        ASSERT_EQ(sh::head_put(ip.h, mp), 0);
        sh::engine_run();
    };
    for (uint8_t n = 1; n <= 12; n++)
        send(n);
    EXPECT_TRUE(msgs(ip).empty());
    for (Rec *r : {&a, &b}) {
        auto v = msgs(*r);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, M_PROTO);
        EXPECT_EQ(v[0].first.size(), IFPPP_CONN_REQ_SIZE);
        EXPECT_EQ(be(v[0].first, 0), IFPPP_CONN_REQ);
        EXPECT_EQ(be(v[0].first, 4), 1u);
        EXPECT_EQ(be(v[0].first, 8), 0u);
        EXPECT_EQ(v[0].first.substr(12), std::string(16, '\0'));
        EXPECT_EQ(v[0].rest, ip_packet(1));
    }
    // the daemon refuses: the entry and its packets go; the next packet asks again
    EXPECT_EQ(cmd(a, head(IFPPP_CONN_NAK, 1, 0, 32)).error, 0);
    EXPECT_EQ(cmd(a, head(IFPPP_CONN_NAK, 1, 0, 32)).error, ENOENT);
    EXPECT_EQ(cmd(b, head(IFPPP_REGISTER, 1, 0, 12)).error, 0);
    send(20);
    EXPECT_TRUE(events(a).empty());
    EXPECT_EQ(events(b), std::vector<uint32_t>{IFPPP_CONN_REQ});
    // unregistered again once b closes
    close_dev(b);
    EXPECT_EQ(cmd(a, head(IFPPP_CONN_NAK, 1, 0, 32)).error, 0);
    send(21);
    EXPECT_EQ(events(a), std::vector<uint32_t>{IFPPP_CONN_REQ});
    // an entry that never gets a link disappears after 10 ticks
    tick(9);
    EXPECT_EQ(cmd(a, head(IFPPP_SET_TIM, 1, 0, 32)).error, 0);   // it is still there (idle 0 now)
    EXPECT_EQ(cmd(a, head(IFPPP_CONN_NAK, 1, 0, 32)).error, 0);
    send(22);
    events(a);
    tick(10);
    EXPECT_EQ(cmd(a, head(IFPPP_CONN_NAK, 1, 0, 32)).error, ENOENT);
}

// The tick starts a second after the first control open: an entry made
// by a connection request goes at the tenth.
TEST_F(Ifppp, WaitingEntryGoesAtTheTenthTick)
{
    Rec c, ip;
    open_dev(PPPCTL_DEVICE, c);
    ip_stream(IFPPP_DEVICE, ip, DL_IDLE);
    auto send = [&] { send_ip(ip); };
    send();
    EXPECT_EQ(events(c), std::vector<uint32_t>{IFPPP_CONN_REQ});
    tick(9);
    send();   // waits behind the first
    EXPECT_TRUE(events(c).empty());
    tick(1);
    send();
    EXPECT_EQ(events(c), std::vector<uint32_t>{IFPPP_CONN_REQ});
}

// Closing the last control stream stops the tick and drops the entries
// that wait for a link; the next open starts the tick again.
TEST_F(Ifppp, LastControlCloseStopsTheTickAndDropsWaitingEntries)
{
    Rec c, ip;
    open_dev(PPPCTL_DEVICE, c);
    ip_stream(IFPPP_DEVICE, ip, DL_IDLE);
    auto send = [&] { send_ip(ip); };
    close_dev(c);
    send();        // no control stream hears of it
    tick(11);      // no tick removes the entry
    open_dev(PPPCTL_DEVICE, c);
    send();
    EXPECT_TRUE(events(c).empty()) << "the entry still waits";
    close_dev(c);
    open_dev(PPPCTL_DEVICE, c);
    send();
    EXPECT_EQ(events(c), std::vector<uint32_t>{IFPPP_CONN_REQ}) << "the close dropped it";
}

// IFPPP_ADD_ENTRY on a multipoint interface: one entry per address, its
// countdown from the command; IFPPP_SET_TIM reaches every entry.
TEST_F(Ifppp, EntriesOfAMultipointInterface)
{
    Rec c, mp;
    open_dev(PPPCTL_DEVICE, c);
    ip_stream(IFMPOINT_DEVICE, mp, DL_UNBOUND);
    kstat_t *ks = sh_kstat_lookup("ifmpoint", 0, nullptr);
    ASSERT_NE(ks, nullptr);
    EXPECT_STREQ(ks->ks_class, "net");
    auto add = [&](uint8_t last, uint32_t idle) {
        Bytes b = head(IFPPP_ADD_ENTRY, 2, 0, IFPPP_TIM_SIZE);
        const uint8_t a[4] = {10, 1, 0, last};
        std::memcpy(b.data() + IFPPP_TIM_ADDR, a, 4);
        ppp_put32(b.data() + IFPPP_TIM_IDLE, idle);
        return cmd(c, b).error;
    };
    // how many entries: each refusal removes the first
    auto count = [&] {
        int n = 0;
        while (n < 5 && cmd(c, head(IFPPP_CONN_NAK, 2, 0, IFPPP_TIM_SIZE)).error == 0)
            n++;
        return n;
    };
    EXPECT_EQ(add(1, 0), 0);
    EXPECT_EQ(add(1, 0), 0);   // the same address: the same entry
    EXPECT_EQ(add(2, 0), 0);
    EXPECT_EQ(count(), 2);
    // the countdown of IFPPP_ADD_ENTRY: gone at its second tick
    EXPECT_EQ(add(1, 2), 0);
    tick(1);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(add(1, 2), 0);
    tick(2);
    EXPECT_EQ(count(), 0);
    // IFPPP_SET_TIM: both entries' countdowns
    EXPECT_EQ(add(1, 0), 0);
    EXPECT_EQ(add(2, 0), 0);
    Bytes tim = head(IFPPP_SET_TIM, 2, 0, IFPPP_TIM_SIZE);
    ppp_put32(tim.data() + IFPPP_TIM_IDLE, 2);
    EXPECT_EQ(cmd(c, tim).error, 0);
    tick(2);
    EXPECT_EQ(count(), 0);
}

// Events of an interface without a registered stream reach only the
// unregistered streams; IFPPP_UNREGISTER makes the stream one of them.
TEST_F(Ifppp, EventsAfterRegisterAndUnregister)
{
    Rec a, b, ip0, ip1;
    open_dev(PPPCTL_DEVICE, a);
    open_dev(PPPCTL_DEVICE, b);
    open_dev(IFPPP_DEVICE, ip0);
    prim(ip0, attach_req(0));
    prim(ip0, bind_req(0x800));
    open_dev(IFPPP_DEVICE, ip1);
    prim(ip1, attach_req(1));
    prim(ip1, bind_req(0x800));
    auto send = [&](Rec &ip) { send_ip(ip); };
    const std::vector<uint32_t> req{IFPPP_CONN_REQ}, none;
    EXPECT_EQ(cmd(a, head(IFPPP_REGISTER, 1, 0, 12)).error, 0);
    send(ip1);
    EXPECT_EQ(events(a), none) << "registered for another interface";
    EXPECT_EQ(events(b), req);
    send(ip0);
    EXPECT_EQ(events(a), req);
    EXPECT_EQ(events(b), none);
    EXPECT_EQ(cmd(a, head(IFPPP_UNREGISTER, 1, 0, 12)).error, 0);
    EXPECT_EQ(cmd(a, head(IFPPP_CONN_NAK, 1, 0, 32)).error, 0);
    send(ip0);
    EXPECT_EQ(events(a), req);
    EXPECT_EQ(events(b), req);
}

// Only attached streams link; other ioctls are refused.
TEST_F(Ifppp, LinkAndIoctlRefusals)
{
    Rec up, low;
    open_dev(IFPPP_DEVICE, up);
    open_dev("/dev/pair/0", low);
    EXPECT_EQ(ioctl(up, enginetest::simple(I_LINK, 0, nullptr, low.h)).error, ENOLINK);
    EXPECT_EQ(ioctl(up, enginetest::istr(0x4c01)).error, EINVAL);
}

// A link under a multipoint interface reports with type 2 and the unit.
TEST_F(Ifppp, MultipointLinkReportsWithItsType)
{
    Rec c, mp, low, peer;
    open_dev(PPPCTL_DEVICE, c);
    open_dev(IFMPOINT_DEVICE, mp);
    prim(mp, attach_req(2));
    open(("/dev/pair/0"), low);
    open_dev("/dev/pair/1", peer);
    auto d = ioctl(mp, enginetest::simple(I_LINK, 0, nullptr, low.h));
    ASSERT_EQ(d.error, 0);
    msgs(peer);
    std::string lm(PPP_LM_MSG_BASE, '\0');
    lm[3] = TL_UP;
    lm[6] = '\xC0';
    lm[7] = '\x21';
    put(peer.h, lm, M_PROTO);
    sh::engine_run();
    auto v = msgs(c);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(be(v[0].first, 0), IFPPP_EVENT_IND);
    EXPECT_EQ(be(v[0].first, 4), 2u);
    EXPECT_EQ(be(v[0].first, 8), 2u);
    EXPECT_EQ(be(v[0].first, 12), static_cast<uint32_t>(d.rval));
}

// A pair stream linked under ifppp0 plays the lcp stream; the test reads
// and writes the other end.
class Linked : public Ifppp {
protected:
    void SetUp() override
    {
        Ifppp::SetUp();
        open_dev(PPPCTL_DEVICE, ctl);
        ip_stream(IFPPP_DEVICE, ip, DL_IDLE);
        ip_stream(IFPPP_DEVICE, bundle, DL_UNBOUND);   // the daemon's bundle stream
        open(("/dev/pair/0"), low);
        open_dev("/dev/pair/1", peer);
        auto d = ioctl(bundle, enginetest::simple(I_LINK, 0, nullptr, low.h));
        ASSERT_EQ(d.error, 0);
        muxid = d.rval;
        auto v = msgs(peer);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, M_PROTO);
        EXPECT_EQ(be(v[0].first, 0), MSG_LINKED);
        EXPECT_EQ(v[0].first.size(), 4 + sizeof(void *));
        EXPECT_EQ(cmd(ctl, head(IFPPP_REGISTER, 1, 0, 12)).error, 0);
    }
    Rec ctl, ip, bundle, low, peer;
    int muxid = 0;
};

TEST_F(Linked, ReceivedFramesByProtocol)
{
    // IP goes up as DL_UNITDATA_IND, also in its one-byte protocol form
    for (std::string frame : {std::string("\x00\x21", 2) + ip_packet(1), std::string("\x21") + ip_packet(2)}) {
        put(peer.h, frame);
        sh::engine_run();
        auto v = msgs(ip);
        ASSERT_EQ(v.size(), 1u);
        dl_unitdata_ind_t want = {DL_UNITDATA_IND, 0, 24, 0, 24, 0};
        EXPECT_EQ(v[0].first, raw(want));
        EXPECT_EQ(v[0].rest, frame.substr(frame.size() - 28));
    }
    kstat_t *ks = sh_kstat_lookup("ifppp", 0, nullptr);
    ASSERT_NE(ks, nullptr);
    EXPECT_STREQ(ks->ks_class, "net");
    ASSERT_EQ(sh_kstat_read(ks), 0);
    EXPECT_EQ(sh_kstat_named(ks, "ipackets")->value.ui32, 2u);
    // an unknown protocol goes back to lcp for a Protocol-Reject
    put(peer.h, std::string("\x00\x57", 2) + "v6");
    sh::engine_run();
    auto v = msgs(peer);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, M_PROTO);
    EXPECT_EQ(v[0].first, std::string("\x00\x00\x00\x03\x00\x57", 6));
    EXPECT_EQ(v[0].rest, std::string("\x00\x57", 2) + "v6");
    // a raw stream sees an Ethernet header with type 0x0800
    EXPECT_EQ(ioctl(ip, enginetest::istr(DLIOCRAW)).error, 0);
    put(peer.h, std::string("\x00\x21", 2) + ip_packet(3));
    sh::engine_run();
    v = msgs(ip);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, M_DATA);
    EXPECT_EQ(v[0].first + v[0].rest, std::string(12, '\0') + "\x08" + std::string(1, '\0') + ip_packet(3));
}

TEST_F(Linked, TwoIpStreamsEachGetThePacket)
{
    Rec ip2;
    ip_stream(IFPPP_DEVICE, ip2, DL_IDLE);
    put(peer.h, std::string("\x00\x21", 2) + ip_packet(1));
    sh::engine_run();
    EXPECT_EQ(msgs(ip).size(), 1u);
    EXPECT_EQ(msgs(ip2).size(), 1u);
}

// lcp's reports of the device, LCP and the authentication and quality
// protocols go to the daemon as they came; others do not.
TEST_F(Linked, LcpMessagesReachTheDaemon)
{
    const struct {
        uint32_t proto;
        bool     forwarded;
    } cases[] = {
        {DEVICE, true},         {PPP_PROTO_LCP, true}, {PPP_PROTO_PAP, true}, {PPP_PROTO_LQR, true},
        {PPP_PROTO_CHAP, true}, {0xC225, false},       {0x8057, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "protocol " << std::hex << c.proto);
        std::string lm(PPP_LM_MSG_BASE, '\0');
        lm[3] = TL_UP;
        ppp_put32(reinterpret_cast<uint8_t *>(lm.data()) + 4, c.proto);
        put(peer.h, lm, M_PROTO);
        sh::engine_run();
        auto v = msgs(ctl);
        if (!c.forwarded) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].first.size(), IFPPP_EVENT_IND_SIZE);
        EXPECT_EQ(be(v[0].first, 0), IFPPP_EVENT_IND);
        EXPECT_EQ(be(v[0].first, 4), 1u);
        EXPECT_EQ(be(v[0].first, 12), static_cast<uint32_t>(muxid));
        EXPECT_EQ(v[0].rest, lm);
    }
}

// Messages from lcp queued together: one the service ends early with (a
// Protocol-Reject, a message too short) does not keep the next from the
// daemon.
TEST_F(Linked, EveryQueuedLcpMessageIsTaken)
{
    std::string reject(PPP_LM_MSG_BASE, '\0');
    reject[3] = 15;   // PPP_PROTO_REJECT
    reject[6] = '\x80';
    reject[7] = '\xfd';
    for (const std::string &first : {reject, std::string("\x00\x00\x00", 3)}) {
        SCOPED_TRACE(first.size());
        std::string lm(PPP_LM_MSG_BASE, '\0');
        lm[3] = TL_UP;
        ppp_put32(reinterpret_cast<uint8_t *>(lm.data()) + 4, PPP_PROTO_LCP);
        put(peer.h, first, M_PROTO);
        put(peer.h, lm, M_PROTO);
        sh::engine_run();
        auto v = msgs(ctl);
        ASSERT_EQ(v.size(), 1u) << "the message behind it stayed queued";
        EXPECT_EQ(v[0].rest, lm);
    }
}

// Received IP goes to the streams of the interface in DL_IDLE bound to
// the IP SAP or to SAP 0, and to no other.
TEST_F(Linked, DeliveryBySapAndState)
{
    Rec sap0, arp, loose;
    ip_stream(IFPPP_DEVICE, sap0, DL_UNBOUND);
    prim(sap0, bind_req(0));
    ip_stream(IFPPP_DEVICE, arp, DL_UNBOUND);
    prim(arp, bind_req(0x806));
    ip_stream(IFPPP_DEVICE, loose, DL_UNATTACHED);
    prim(loose, bind_req(0x800));
    put(peer.h, std::string("\x00\x21", 2) + ip_packet(1));
    sh::engine_run();
    EXPECT_EQ(msgs(ip).size(), 1u);
    EXPECT_EQ(msgs(sap0).size(), 1u);
    EXPECT_TRUE(msgs(arp).empty());
    EXPECT_TRUE(msgs(loose).empty());
    EXPECT_TRUE(msgs(bundle).empty()) << "attached, not bound";
}

// An IP stream that does not read: once its queue is full, the packets
// for it are counted as refused, not queued.
TEST_F(Linked, FullIpStreamIsSkippedAndCounted)
{
    constexpr int kFrames = 2000;   // far past the head's 32 KB
    for (int i = 0; i < kFrames; i++)
        put(peer.h, std::string("\x00\x21", 2) + ip_packet(static_cast<uint8_t>(i)));
    sh::engine_run();
    kstat_t *ks = sh_kstat_lookup("ifppp", 0, nullptr);
    ASSERT_NE(ks, nullptr);
    ASSERT_EQ(sh_kstat_read(ks), 0);
    uint32_t refused = sh_kstat_named(ks, "nocanput")->value.ui32;
    EXPECT_GT(refused, 0u);
    EXPECT_EQ(msgs(ip).size() + refused, static_cast<size_t>(kFrames));
}

TEST_F(Linked, StatisticsNamedAndReadOnly)
{
    kstat_t *ks = sh_kstat_lookup("ifppp", 0, nullptr);
    ASSERT_NE(ks, nullptr);
    ASSERT_EQ(sh_kstat_read(ks), 0);
    for (const char *n : {"ipackets", "ierrors", "opackets", "oerrors", "nocanput", "allocbfail"})
        EXPECT_NE(sh_kstat_named(ks, n), nullptr) << n;
    EXPECT_EQ(ks->ks_update(ks, KSTAT_WRITE), EACCES);
}

// The link stays when the daemon's control stream closes; the daemon
// finds its entry again.
TEST_F(Linked, LastControlCloseKeepsTheLink)
{
    close_dev(ctl);
    open_dev(PPPCTL_DEVICE, ctl);
    EXPECT_EQ(cmd(ctl, head(IFPPP_ADD_ENTRY, 1, 0, 32)).error, EEXIST);
    EXPECT_EQ(cmd(ctl, head(IFPPP_SET_TIM, 1, 0, 32)).error, 0);
}

// A multilink bundle with two links, the second silent: the driver's
// defaults give a lost first fragment up at the 11th tick
// (mlp_max_ticks 10) and a lost one later at the 21st pass over the ring
// (mlp_max_retries 20); IFPPP_SET_BUNDLE starts the sequence again.
TEST_F(Ifppp, MultilinkGiveUpsAtTheDefaultLimits)
{
    Rec ctl, ip, bundle, low, peer, silent;
    open_dev(PPPCTL_DEVICE, ctl);
    ip_stream(IFPPP_DEVICE, ip, DL_IDLE);
    ip_stream(IFPPP_DEVICE, bundle, DL_UNBOUND);
    ASSERT_EQ(sh_load_module(CCPLOSS_SO), 0);
    open(("/dev/pair/0"), low);
    open_dev("/dev/pair/1", peer);
    ASSERT_EQ(ioctl(low, enginetest::simple(I_PUSH, 0, "ccploss")).error, 0);
    ASSERT_EQ(ioctl(low, enginetest::istr(CCPLOSS_IOC_MLP_UP)).error, 0);
    open(("/dev/echo"), silent);
    ASSERT_EQ(ioctl(bundle, enginetest::simple(I_LINK, 0, nullptr, low.h)).error, 0);
    ASSERT_EQ(ioctl(bundle, enginetest::simple(I_LINK, 0, nullptr, silent.h)).error, 0);
    msgs(peer);
    Bytes sb = head(IFPPP_SET_BUNDLE, 1, 0, IFPPP_BUNDLE_SIZE);
    ppp_put32(sb.data() + IFPPP_B_MLP, 1);
    ppp_put16(sb.data() + IFPPP_B_LOCAL_MRRU, 1500);
    ppp_put16(sb.data() + IFPPP_B_REMOTE_MRRU, 1500);
    ASSERT_EQ(cmd(ctl, sb).error, 0);
    auto frag = [&](uint32_t seq) {
        std::string f = {0x00, 0x3D, static_cast<char>(0xC0), static_cast<char>(seq >> 16),
                         static_cast<char>(seq >> 8), static_cast<char>(seq), 0x00, 0x21};
        put(peer.h, f + ip_packet(static_cast<uint8_t>(seq)));
        sh::engine_run();
        std::vector<uint8_t> got;
        for (const Msg &m : msgs(ip))
            got.push_back(static_cast<uint8_t>(m.rest.back()));
        return got;
    };
    auto range = [](uint8_t from, uint8_t to) {
        std::vector<uint8_t> v;
        for (int i = from; i <= to; i++)
            v.push_back(static_cast<uint8_t>(i));
        return v;
    };
    const std::vector<uint8_t> none;
    EXPECT_EQ(frag(5), none);   // 0 to 4 lost
    tick(10);
    EXPECT_EQ(frag(6), none);
    tick(1);
    EXPECT_EQ(frag(7), range(5, 7));
    EXPECT_EQ(frag(8), range(8, 8));
    for (uint8_t seq = 10; seq < 30; seq++)   // 9 lost
        ASSERT_EQ(frag(seq), none) << int(seq);
    EXPECT_EQ(frag(30), range(10, 30));
    ASSERT_EQ(cmd(ctl, sb).error, 0);
    EXPECT_EQ(frag(0), range(0, 0));
}



TEST_F(Linked, IdleTimeout)
{
    Bytes tim = head(IFPPP_SET_TIM, 1, 0, 32);
    ppp_put32(tim.data() + IFPPP_TIM_IDLE, 3);
    EXPECT_EQ(cmd(ctl, tim).error, 0);
    tick(2);
    put(peer.h, std::string("\x00\x21", 2) + ip_packet(1));   // traffic reloads the countdown
    sh::engine_run();
    tick(3);
    EXPECT_TRUE(events(ctl).empty());
    tick(1);
    EXPECT_EQ(events(ctl), std::vector<uint32_t>{IFPPP_TIMED_OUT});
    tick(9);
    EXPECT_TRUE(events(ctl).empty());
    tick(1);
    EXPECT_EQ(events(ctl), std::vector<uint32_t>{IFPPP_TIMED_OUT});
    // a linked first entry is not removed by a refusal
    EXPECT_EQ(cmd(ctl, head(IFPPP_CONN_NAK, 1, 0, 32)).error, 0);
    EXPECT_EQ(cmd(ctl, head(IFPPP_SET_TIM, 1, 0, 32)).error, 0);
}

// The link goes wherever the bundle stream is attached when it unlinks
// (detached, attached to another interface, to its own): the lower stream
// hears of it and the interface keeps no entry for it.
TEST_F(Linked, Unlink)
{
    const std::string unlinked("\x00\x00\x00\x02\x00\x00\x00\x00", 8);
    struct Case {
        const char              *name;
        std::vector<std::string> before;
    };
    const Case cases[] = {
        {"detached", {word(DL_DETACH_REQ)}},
        {"attached elsewhere", {word(DL_DETACH_REQ), attach_req(1)}},
        {"attached to its own", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string &p : c.before)
            prim(bundle, p);
        EXPECT_EQ(ioctl(bundle, enginetest::simple(I_UNLINK, muxid)).error, 0);
        auto v = msgs(peer);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].first, unlinked);
        EXPECT_EQ(cmd(ctl, head(IFPPP_SET_TIM, 1, 0, 32)).error, ENOENT);
        EXPECT_EQ(ioctl(bundle, enginetest::simple(I_UNLINK, muxid)).error, EINVAL);
        // linked again under interface 0 for the next case
        prim(bundle, word(DL_DETACH_REQ));
        prim(bundle, attach_req(0));
        auto d = ioctl(bundle, enginetest::simple(I_LINK, 0, nullptr, low.h));
        ASSERT_EQ(d.error, 0);
        muxid = d.rval;
        msgs(peer);
    }
}

// A detached bundle stream closed with a link under it, the lower stream
// closed after it, and IPCP's restart timer running on: the close takes
// the link (the lower stream hears of it), and the timer's expiries after
// it reach no freed queue.
TEST_F(Linked, CloseOfADetachedBundleStreamTakesItsLink)
{
    Bytes sb = head(IFPPP_SET_BUNDLE, 1, 0, IFPPP_BUNDLE_SIZE);
    ppp_put16(sb.data() + IFPPP_B_LOCAL_MRU, 1500);
    ppp_put16(sb.data() + IFPPP_B_REMOTE_MRU, 1500);
    ASSERT_EQ(cmd(ctl, sb).error, 0);
    for (uint32_t code : {PPP_EVENT_OPEN_CODE, PPP_EVENT_UP_CODE}) {
        Bytes e = head(IFPPP_NCP_EVENT, 1, 0, IFPPP_NCP_EVENT_SIZE);
        ppp_put32(e.data() + 16, PPP_PROTO_IPCP);
        ppp_put32(e.data() + 20, code);
        ASSERT_EQ(cmd(ctl, e).error, 0);
    }
    msgs(peer);   // IPCP's first request
    prim(bundle, word(DL_DETACH_REQ));
    close_dev(bundle);
    auto v = msgs(peer);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].first, std::string("\x00\x00\x00\x02\x00\x00\x00\x00", 8));
    sh::head_close(low.h);
    low.h = nullptr;
    sh::engine_run();
    tick(10);   // restart timer expiries, then IPCP gives up
    EXPECT_EQ(cmd(ctl, head(IFPPP_SET_TIM, 1, 0, 32)).error, ENOENT);
}

// Two interfaces of one site back to back over two lcp streams: pair/0
// with lcp pushed is linked under ifppp0's bundle stream once LCP is up,
// pair/1 under ifppp1's; IPCP runs between them.
class BackToBack : public Ifppp {
protected:
    static Bytes ncp_conf(uint32_t unit, uint32_t local, uint32_t peer, uint32_t addr_mode = 1)
    {
        Bytes b = head(IFPPP_SET_NCP_CONF, 1, unit, IFPPP_NCP_CONF_SIZE);
        ppp_put16(b.data() + 12, PPP_PROTO_IPCP);
        ppp_put32(b.data() + 16 + 4, 100);   // restart timer, ms
        ppp_put32(b.data() + 16 + 16, 1);
        ppp_put32(b.data() + 16 + 28, addr_mode);
        ppp_put32(b.data() + 16 + 56, local);
        ppp_put32(b.data() + 16 + 60, peer);
        return b;
    }
    static Bytes ncp_event(uint32_t unit, uint32_t code)
    {
        Bytes b = head(IFPPP_NCP_EVENT, 1, unit, IFPPP_NCP_EVENT_SIZE);
        ppp_put32(b.data() + 16, PPP_PROTO_IPCP);
        ppp_put32(b.data() + 20, code);
        return b;
    }
    void SetUp() override
    {
        Ifppp::SetUp();
        open_dev(PPPCTL_DEVICE, ctl);
        for (uint32_t u = 0; u < 2; u++) {
            open_dev(IFPPP_DEVICE, ip[u]);
            prim(ip[u], attach_req(u));
            prim(ip[u], bind_req(0x800));
            open_dev(IFPPP_DEVICE, bundle[u]);
            prim(bundle[u], attach_req(u));
        }
    }
    void link_both(bool multilink = false)
    {
        lcp_up_both();
        for (uint32_t u = 0; u < 2; u++) {
            ASSERT_EQ(ioctl(bundle[u], enginetest::simple(I_LINK, 0, nullptr, low[u].h)).error, 0);
            set_bundle(u, multilink);
        }
    }
    void set_bundle(uint32_t u, bool multilink)
    {
        Bytes sb = head(IFPPP_SET_BUNDLE, 1, u, IFPPP_BUNDLE_SIZE);
        ppp_put32(sb.data() + IFPPP_B_MLP, multilink ? 1 : 0);
        ppp_put16(sb.data() + IFPPP_B_LOCAL_MRRU, 1500);
        ppp_put16(sb.data() + IFPPP_B_REMOTE_MRRU, 1500);
        ppp_put16(sb.data() + IFPPP_B_LOCAL_MRU, 1500);
        ppp_put16(sb.data() + IFPPP_B_REMOTE_MRU, 1500);
        EXPECT_EQ(cmd(ctl, sb).error, 0);
    }
    // pair/0 and pair/1 with lcp, LCP up on both, nothing linked yet.
    void lcp_up_both()
    {
        ASSERT_EQ(sh_load_module(LCP_SO), 0);
        for (uint32_t u = 0; u < 2; u++) {
            open(u == 0 ? "/dev/pair/0" : "/dev/pair/1", low[u]);
            if (u == 0 && lose_nth) {
                ASSERT_EQ(sh_load_module(CCPLOSS_SO), 0);
                ASSERT_EQ(ioctl(low[u], enginetest::simple(I_PUSH, 0, "ccploss")).error, 0);
                EXPECT_EQ(ioctl(low[u], enginetest::istr(CCPLOSS_IOC_DROP, &lose_nth, sizeof lose_nth)).error, 0);
                if (lose_ccp_code) {
                    EXPECT_EQ(ioctl(low[u], enginetest::istr(CCPLOSS_IOC_DROP_CCP, &lose_ccp_code, sizeof lose_ccp_code))
                                  .error,
                              0);
                }
            }
            ASSERT_EQ(ioctl(low[u], enginetest::simple(I_PUSH, 0, "lcp")).error, 0);
            auto lcmd = [&](int code, const Bytes &b) {
                EXPECT_EQ(ioctl(low[u], enginetest::istr(code, b.data(), b.size())).error, 0);
            };
            lcmd(PPP_SET_CONF, lcptest::conf_block({}));
            lcmd(PPP_SET_AUTH, lcptest::auth_block(0, 0));
            lcmd(PPP_SET_CONN_NAME, lcptest::name_block(u == 0 ? "link0" : "link1"));
            lcmd(PPP_EVENT_OPEN, lcptest::event_block(PPP_PROTO_LCP));
            lcmd(PPP_EVENT_UP, lcptest::event_block(DEVICE));
        }
        for (int t = 0; t < 3; t++) {
            sh::engine_clock_advance(100000000LL);
            sh::engine_run();
        }
        for (uint32_t u = 0; u < 2; u++) {
            bool up = false;
            for (const Msg &m : msgs(low[u]))
                up = up || (be(m.first, 0) == TL_UP && be(m.first, 4) == PPP_PROTO_LCP);
            ASSERT_TRUE(up) << "LCP up on link " << u;
        }
    }
    void send(int u, const std::string &pkt)
    {
        mblk_t *mp = enginetest::msg(unitdata_req(0), M_PROTO);
        linkb(mp, enginetest::msg(pkt));
        ASSERT_EQ(sh::head_put(ip[u].h, mp), 0);
        sh::engine_run();
    }
    // IP packets that reached an IP stream.
    std::vector<std::string> received(int u)
    {
        std::vector<std::string> v;
        for (const Msg &m : msgs(ip[u]))
            if (m.type == M_PROTO && w(m.first, 0) == DL_UNITDATA_IND)
                v.push_back(m.rest);
        return v;
    }
    // The network-control protocols' reports to the daemon, gathered as
    // they come and taken out by protocol.
    struct Report {
        uint32_t    unit, type, proto;
        std::string data;   // TL_UP: the 232-byte results area
    };
    std::vector<Report> take(uint32_t proto)
    {
        for (const Msg &m : msgs(ctl)) {
            if (be(m.first, 0) != IFPPP_EVENT_IND)
                continue;
            EXPECT_EQ(be(m.first, 12), 0xFFFFFFFFu);
            Report r{be(m.first, 8), be(m.rest, 0), be(m.rest, 4), {}};
            if (r.type == TL_UP) {
                EXPECT_EQ(m.rest.size(), PPP_LM_MSG_BASE + 232);
                r.data = m.rest.substr(8, 232);
            }
            seen.push_back(r);
        }
        std::vector<Report> out;
        for (auto it = seen.begin(); it != seen.end();) {
            if (it->proto == proto) {
                out.push_back(*it);
                it = seen.erase(it);
            } else {
                ++it;
            }
        }
        return out;
    }
    // IPCP's reports: {unit, type}.
    std::vector<std::pair<uint32_t, uint32_t>> ncp_reports(std::vector<std::string> *up_data = nullptr)
    {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const Report &r : take(PPP_PROTO_IPCP)) {
            v.emplace_back(r.unit, r.type);
            if (up_data && r.type == TL_UP)
                up_data->push_back(r.data);
        }
        return v;
    }
    // IPCP opened with both addresses known on both sides: the TL_UP data.
    std::vector<std::string> open_ipcp()
    {
        EXPECT_EQ(cmd(ctl, ncp_conf(0, kA, kB)).error, 0);
        EXPECT_EQ(cmd(ctl, ncp_conf(1, kB, kA)).error, 0);
        for (uint32_t u = 0; u < 2; u++) {
            EXPECT_EQ(cmd(ctl, ncp_event(u, PPP_EVENT_OPEN_CODE)).error, 0);
            EXPECT_EQ(cmd(ctl, ncp_event(u, PPP_EVENT_UP_CODE)).error, 0);
        }
        settle(500);
        std::vector<std::string> up;
        ncp_reports(&up);
        return up;
    }
    static uint32_t opackets(uint32_t unit)
    {
        kstat_t *ks = sh_kstat_lookup("ifppp", static_cast<int>(unit), nullptr);
        if (!ks || sh_kstat_read(ks) != 0)
            return ~0u;
        return sh_kstat_named(ks, "opackets")->value.ui32;
    }
    static constexpr uint32_t kA = 0x0a010001, kB = 0x0a010002;   // 10.1.0.1, 10.1.0.2
    Rec ctl, ip[2], bundle[2], low[2];
    std::vector<Report> seen;
    int lose_nth = 0;        // link_both: link 0 loses its n-th compressed frame
    int lose_ccp_code = 0;   // and (with lose_nth) its next CCP packet of this code
};

TEST_F(BackToBack, IpcpAssignsTheAddressAndTrafficFlows)
{
    link_both();
    EXPECT_EQ(cmd(ctl, ncp_conf(0, kA, kB)).error, 0);
    EXPECT_EQ(cmd(ctl, ncp_conf(1, 0, 0)).error, 0);     // unit 1 learns both addresses
    // a packet before the link is up waits for IPCP
    std::string early = ip_packet(7);
    send(0, early);
    for (uint32_t u = 0; u < 2; u++) {
        EXPECT_EQ(cmd(ctl, ncp_event(u, PPP_EVENT_OPEN_CODE)).error, 0);
        EXPECT_EQ(cmd(ctl, ncp_event(u, PPP_EVENT_UP_CODE)).error, 0);
    }
    settle(500);   // unit 1 was not open for unit 0's first request: a restart-timer retry
    std::vector<std::string> up;
    auto reps = ncp_reports(&up);
    EXPECT_EQ(std::count(reps.begin(), reps.end(), std::make_pair(0u, TL_UP)), 1);
    EXPECT_EQ(std::count(reps.begin(), reps.end(), std::make_pair(1u, TL_UP)), 1);
    ASSERT_EQ(up.size(), 2u);
    for (const std::string &r : up) {
        ASSERT_EQ(r.size(), size_t{232});
        uint32_t local = be(r, 56), peer = be(r, 60);
        EXPECT_TRUE((local == kA && peer == kB) || (local == kB && peer == kA)) << std::hex << local << " " << peer;
    }
    // the waiting packet went out, its ICMP source now the agreed address
    auto got = received(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(be(got[0], 12), kA);
    uint32_t sum = 0;
    for (size_t i = 0; i < 20; i += 2)
        sum += static_cast<uint32_t>(static_cast<uint8_t>(got[0][i]) << 8 | static_cast<uint8_t>(got[0][i + 1]));
    EXPECT_EQ((sum & 0xffff) + (sum >> 16), 0xffffu) << "header checksum";
    EXPECT_EQ(got[0].substr(20), early.substr(20));
    // both ways now
    send(0, ip_packet(1));
    send(1, ip_packet(2));
    EXPECT_EQ(received(1), std::vector<std::string>{ip_packet(1)});
    EXPECT_EQ(received(0), std::vector<std::string>{ip_packet(2)});
    // the daemon takes IPCP down: traffic waits again
    EXPECT_EQ(cmd(ctl, ncp_event(0, PPP_EVENT_DOWN_CODE)).error, 0);
    EXPECT_EQ(ncp_reports(), (std::vector<std::pair<uint32_t, uint32_t>>{{0u, TL_DOWN}}));
    send(0, ip_packet(3));
    EXPECT_TRUE(received(1).empty());
}

// Neither side knows an address, and each insists on one (mandatory):
// the refused address ends the negotiation.
TEST_F(BackToBack, MandatoryAddressRefusedNeverOpens)
{
    link_both();
    for (uint32_t u = 0; u < 2; u++) {
        EXPECT_EQ(cmd(ctl, ncp_conf(u, 0, 0, 0x00060004)).error, 0);
        EXPECT_EQ(cmd(ctl, ncp_event(u, PPP_EVENT_OPEN_CODE)).error, 0);
        EXPECT_EQ(cmd(ctl, ncp_event(u, PPP_EVENT_UP_CODE)).error, 0);
    }
    tick(5);   // retries run out (100 ms restart timer)
    auto reps = ncp_reports();
    for (uint32_t u = 0; u < 2; u++)
        EXPECT_EQ(std::count(reps.begin(), reps.end(), std::make_pair(u, TL_UP)), 0);
    send(0, ip_packet(1));
    EXPECT_TRUE(received(1).empty());
}

TEST_F(BackToBack, NcpCommandRefusals)
{
    // no link record before IFPPP_SET_BUNDLE
    EXPECT_EQ(cmd(ctl, ncp_conf(0, kA, kB)).error, EFAULT);
    link_both();
    Bytes other = ncp_conf(0, kA, kB);
    ppp_put16(other.data() + 12, 0x8057);
    EXPECT_EQ(cmd(ctl, other).error, EINVAL);
    EXPECT_EQ(cmd(ctl, ncp_event(0, 265)).error, EINVAL);
    Bytes ev = ncp_event(0, PPP_EVENT_OPEN_CODE);
    ppp_put32(ev.data() + 16, 0xC021);
    EXPECT_EQ(cmd(ctl, ev).error, EINVAL);
}

// Both sides offer header compression: the results report it, and a TCP
// connection's segments (compressed headers after the first) arrive intact.
TEST_F(BackToBack, VjTcpSegmentsArriveIntact)
{
    link_both();
    std::vector<std::string> up = open_ipcp();
    ASSERT_EQ(up.size(), 2u);
    for (const std::string &r : up) {
        EXPECT_EQ(be(r, 64), 0x2Du) << "sending";
        EXPECT_EQ(be(r, 68), 0x2Du) << "receiving";
    }
    Rec trace;   // lcp's frame trace shows the protocols on the line
    open_dev(LCP_TRACE_DEVICE, trace);
    tcpip::Seg s;
    std::vector<std::string> sent;
    for (int i = 0; i < 20; i++) {
        s.data = std::string(static_cast<size_t>(10 + i * 50), static_cast<char>('a' + i));
        sent.push_back(tcpip::packet(s));
        send(0, sent.back());
        s.seq += static_cast<uint32_t>(s.data.size());
        s.id++;
        if (i % 5 == 4)
            s.ack += 100;
    }
    s.flags = 0x11;   // FIN goes as plain IP
    s.data.clear();
    sent.push_back(tcpip::packet(s));
    send(0, sent.back());
    EXPECT_EQ(received(1), sent);
    std::map<uint16_t, int> sent_protos;
    for (const Msg &m : msgs(trace)) {
        std::string t = m.first + m.rest;
        if (t.size() >= 32 && be(t, 4) == PPP_TRACE_SENT && t.compare(28, 2, "\xff\x03") == 0)
            sent_protos[ppp_be16(reinterpret_cast<const uint8_t *>(t.data()) + 30)]++;
    }
    EXPECT_EQ(sent_protos[PPP_PROTO_VJUC], 1);
    EXPECT_EQ(sent_protos[PPP_PROTO_VJC], 19);
    EXPECT_EQ(sent_protos[PPP_PROTO_IP], 1);
    kstat_t *ks = sh_kstat_lookup("ifppp", 1, nullptr);
    ASSERT_NE(ks, nullptr);
    ASSERT_EQ(sh_kstat_read(ks), 0);
    EXPECT_EQ(sh_kstat_named(ks, "ierrors")->value.ui32, 0u);
}

// A multilink bundle on each side: IPCP and IP travel behind the
// multilink header, one series of sequence numbers, and come out in order.
TEST_F(BackToBack, MultilinkCarriesIpcpAndIp)
{
    link_both(true);
    Rec trace;
    open_dev(LCP_TRACE_DEVICE, trace);
    std::vector<std::string> up = open_ipcp();
    ASSERT_EQ(up.size(), 2u);
    std::vector<std::string> sent;
    for (uint8_t i = 0; i < 5; i++) {
        sent.push_back(ip_packet(i));
        send(0, sent.back());
    }
    EXPECT_EQ(received(1), sent);
    // every frame unit 0 sent went behind FF 03 00 3D C0 with the next number
    std::vector<uint32_t> seqs;
    for (const Msg &m : msgs(trace)) {
        std::string t = m.first + m.rest;
        if (t.size() < 36 || be(t, 4) != PPP_TRACE_SENT)
            continue;
        if (t.compare(8, 6, std::string("link0\0", 6)) != 0 || ppp_be16(reinterpret_cast<const uint8_t *>(t.data()) + 30) == PPP_PROTO_LCP)
            continue;
        EXPECT_EQ(t.compare(28, 5, "\xff\x03\x00\x3d\xc0", 5), 0);
        seqs.push_back(be(t, 32) & 0xFFFFFF);
    }
    ASSERT_GE(seqs.size(), 5u);
    for (size_t i = 1; i < seqs.size(); i++)
        EXPECT_EQ(seqs[i], seqs[i - 1] + 1);
    EXPECT_EQ(opackets(0), 5u);
}

// The packets IP sends before there is a link: the first asks for the
// connection, ten wait, the rest are dropped; the link made for the
// request takes them, and they go out in order once IPCP opens.
TEST_F(BackToBack, TenPacketsWaitForTheLinkAndGoOutInOrder)
{
    for (uint8_t n = 1; n <= 12; n++)
        send(0, ip_packet(n));
    link_both();
    ASSERT_EQ(open_ipcp().size(), 2u);
    std::vector<uint8_t> ids;
    for (const std::string &p : received(1))
        ids.push_back(static_cast<uint8_t>(p.back()));
    EXPECT_EQ(ids, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(opackets(0), 10u);
}

// Of the packets that waited for IPCP only ICMP takes the agreed address
// as its source; others keep theirs.
TEST_F(BackToBack, OnlyWaitingIcmpTakesTheAgreedSource)
{
    tcpip::Seg seg;
    seg.src = 0x0a000009;
    seg.data = "tcp";
    const std::string tcp = tcpip::packet(seg);
    send(0, ip_packet(1));
    send(0, tcp);
    link_both();
    ASSERT_EQ(open_ipcp().size(), 2u);
    auto got = received(1);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(be(got[0], 12), kA);
    EXPECT_EQ(got[1], tcp);
}

// Two links under one interface take turns with IP's packets (the second
// echoes what it gets, and its frames reach no IP stream).
TEST_F(BackToBack, TwoLinksTakeTurns)
{
    link_both();
    ASSERT_EQ(open_ipcp().size(), 2u);
    Rec echo;
    open(("/dev/echo"), echo);
    ASSERT_EQ(ioctl(bundle[0], enginetest::simple(I_LINK, 0, nullptr, echo.h)).error, 0);
    for (uint8_t n = 1; n <= 4; n++)
        send(0, ip_packet(n));
    std::vector<uint8_t> ids;
    for (const std::string &p : received(1))
        ids.push_back(static_cast<uint8_t>(p.back()));
    EXPECT_EQ(ids, (std::vector<uint8_t>{1, 3}));
    EXPECT_TRUE(received(0).empty());
}

// IFPPP_SET_BUNDLE starts the bundle afresh: IP waits for IPCP again.
TEST_F(BackToBack, SetBundleHoldsTrafficUntilIpcpOpensAgain)
{
    link_both();
    ASSERT_EQ(open_ipcp().size(), 2u);
    send(0, ip_packet(1));
    EXPECT_EQ(received(1).size(), 1u);
    set_bundle(0, false);
    send(0, ip_packet(2));
    EXPECT_TRUE(received(1).empty());
}

// IFPPP_SET_BUNDLE restarts the multilink sequence: the first frame sent
// afterwards carries number 0.
TEST_F(BackToBack, SetBundleRestartsTheMultilinkSequence)
{
    link_both(true);
    ASSERT_EQ(open_ipcp().size(), 2u);
    for (uint8_t i = 0; i < 3; i++)
        send(0, ip_packet(i));
    EXPECT_EQ(received(1).size(), 3u);
    Rec trace;
    open_dev(LCP_TRACE_DEVICE, trace);
    set_bundle(0, true);
    EXPECT_EQ(cmd(ctl, ncp_conf(0, kA, kB)).error, 0);
    EXPECT_EQ(cmd(ctl, ncp_event(0, PPP_EVENT_OPEN_CODE)).error, 0);
    EXPECT_EQ(cmd(ctl, ncp_event(0, PPP_EVENT_UP_CODE)).error, 0);
    std::vector<uint32_t> seqs;
    for (const Msg &m : msgs(trace)) {
        std::string t = m.first + m.rest;
        if (t.size() >= 36 && be(t, 4) == PPP_TRACE_SENT && t.compare(8, 6, std::string("link0\0", 6)) == 0 &&
            t.compare(28, 5, "\xff\x03\x00\x3d\xc0", 5) == 0)
            seqs.push_back(be(t, 32) & 0xFFFFFF);
    }
    ASSERT_FALSE(seqs.empty());
    EXPECT_EQ(seqs[0], 0u);
}

// IFPPP_SET_BUNDLE drops the control frames held for want of a link:
// they belong to the negotiation it ended.
TEST_F(BackToBack, SetBundleDropsTheHeldFrames)
{
    set_bundle(0, false);
    EXPECT_EQ(cmd(ctl, ncp_conf(0, kA, kB)).error, 0);
    EXPECT_EQ(cmd(ctl, ncp_event(0, PPP_EVENT_OPEN_CODE)).error, 0);
    EXPECT_EQ(cmd(ctl, ncp_event(0, PPP_EVENT_UP_CODE)).error, 0);   // a request, held
    set_bundle(0, false);
    lcp_up_both();
    Rec trace;
    open_dev(LCP_TRACE_DEVICE, trace);
    ASSERT_EQ(ioctl(bundle[0], enginetest::simple(I_LINK, 0, nullptr, low[0].h)).error, 0);
    for (const Msg &m : msgs(trace)) {
        std::string t = m.first + m.rest;
        if (t.size() >= 32 && be(t, 4) == PPP_TRACE_SENT && t.compare(8, 6, std::string("link0\0", 6)) == 0) {
            EXPECT_NE(ppp_be16(reinterpret_cast<const uint8_t *>(t.data()) + 30), PPP_PROTO_IPCP);
        }
    }
}

// The daemon's close makes IPCP terminate the link: the peer hears of it.
TEST_F(BackToBack, DaemonCloseTerminatesThePeersIpcp)
{
    link_both();
    ASSERT_EQ(open_ipcp().size(), 2u);
    EXPECT_EQ(cmd(ctl, ncp_event(0, PPP_EVENT_CLOSE_CODE)).error, 0);
    settle(500);
    auto reps = ncp_reports();
    EXPECT_EQ(std::count(reps.begin(), reps.end(), std::make_pair(0u, TL_DOWN)), 1);
    EXPECT_EQ(std::count(reps.begin(), reps.end(), std::make_pair(1u, TL_DOWN)), 1);
}

// With the small-packets flag, only packets under 100 bytes have their
// headers compressed.
TEST_F(BackToBack, VjOnlyForSmallPacketsWhenAsked)
{
    link_both();
    Bytes sb = head(IFPPP_SET_BUNDLE, 1, 0, IFPPP_BUNDLE_SIZE);
    ppp_put16(sb.data() + IFPPP_B_LOCAL_MRU, 1500);
    ppp_put16(sb.data() + IFPPP_B_REMOTE_MRU, 1500);
    ppp_put32(sb.data() + IFPPP_B_SMALL_VJ, 1);
    ASSERT_EQ(cmd(ctl, sb).error, 0);
    ASSERT_EQ(open_ipcp().size(), 2u);
    Rec trace;
    open_dev(LCP_TRACE_DEVICE, trace);
    tcpip::Seg s;
    std::vector<std::string> sent;
    for (size_t len : {59, 60, 20, 59, 61}) {   // 40 bytes of headers
        s.data = std::string(len, 'x');
        sent.push_back(tcpip::packet(s));
        send(0, sent.back());
        s.seq += static_cast<uint32_t>(len);
        s.id++;
    }
    EXPECT_EQ(received(1), sent);
    std::vector<uint16_t> protos;
    for (const Msg &m : msgs(trace)) {
        std::string t = m.first + m.rest;
        if (t.size() >= 32 && be(t, 4) == PPP_TRACE_SENT && t.compare(8, 6, std::string("link0\0", 6)) == 0 &&
            t.compare(28, 2, "\xff\x03") == 0)
            protos.push_back(ppp_be16(reinterpret_cast<const uint8_t *>(t.data()) + 30));
    }
    EXPECT_EQ(protos, (std::vector<uint16_t>{PPP_PROTO_VJUC, PPP_PROTO_IP, PPP_PROTO_VJC, PPP_PROTO_VJC,
                                             PPP_PROTO_IP}));
}

// A promiscuous stream of the interface sees what it sends, until it
// turns promiscuity off.
TEST_F(BackToBack, PromiscuousStreamSeesSentPackets)
{
    link_both();
    ASSERT_EQ(open_ipcp().size(), 2u);
    Rec p;
    open_dev(IFPPP_DEVICE, p);
    prim(p, attach_req(0));
    prim(p, bind_req(0x800));
    EXPECT_EQ(w(prim(p, two(DL_PROMISCON_REQ, DL_PROMISC_PHYS)).first, 0), static_cast<uint32_t>(DL_OK_ACK));
    send(0, ip_packet(1));
    auto v = msgs(p);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(w(v[0].first, 0), static_cast<uint32_t>(DL_UNITDATA_IND));
    EXPECT_EQ(v[0].rest, ip_packet(1));
    EXPECT_TRUE(received(0).empty()) << "only the promiscuous stream";
    EXPECT_EQ(received(1).size(), 1u);
    EXPECT_EQ(w(prim(p, two(DL_PROMISCOFF_REQ, DL_PROMISC_PHYS)).first, 0), static_cast<uint32_t>(DL_OK_ACK));
    send(0, ip_packet(2));
    EXPECT_TRUE(msgs(p).empty());
    EXPECT_EQ(received(1).size(), 1u);
}


// ---- CCP: the Stac LZS option between the two interfaces ----

struct StacConf {
    uint32_t mode;    // option mode word; 0: off
    uint32_t form;    // 1: the 6-byte option
    uint16_t hist;
    uint8_t  check;
};

// One frame a link sent: its protocol and, for control packets, the code.
struct WireFrame {
    std::string link;
    uint16_t    proto;
    uint8_t     code;
};

// IFPPP_SET_NCP_CONF and IFPPP_NCP_EVENT for CCP.
Bytes ccp_conf(uint32_t unit, const StacConf &c)
{
    Bytes b = head(IFPPP_SET_NCP_CONF, 1, unit, IFPPP_NCP_CONF_SIZE);
    ppp_put16(b.data() + 12, PPP_PROTO_CCP);
    ppp_put32(b.data() + 16 + 4, 100);
    ppp_put32(b.data() + 16 + 176, c.mode);
    ppp_put32(b.data() + 16 + 180, c.form);
    ppp_put16(b.data() + 16 + 184, c.hist);
    b[16 + 186] = c.check;
    b[16 + 187] = 3;
    return b;
}

Bytes ccp_event_block(uint32_t unit, uint32_t code)
{
    Bytes b = head(IFPPP_NCP_EVENT, 1, unit, IFPPP_NCP_EVENT_SIZE);
    ppp_put32(b.data() + 16, PPP_PROTO_CCP);
    ppp_put32(b.data() + 20, code);
    return b;
}

class Ccp : public BackToBack {
protected:
    static Bytes ccp_event(uint32_t unit, uint32_t code) { return ccp_event_block(unit, code); }
    void ipcp_before_linking();
    // As the daemon does it: CCP configured and started, then IPCP.
    void start(const StacConf &c0, const StacConf &c1, bool ccp_on_1 = true)
    {
        open_dev(LCP_TRACE_DEVICE, trace);
        for (uint32_t u = 0; u < 2; u++) {
            if (u == 1 && !ccp_on_1)
                continue;
            EXPECT_EQ(cmd(ctl, ccp_conf(u, u == 0 ? c0 : c1)).error, 0);
            EXPECT_EQ(cmd(ctl, ccp_event(u, PPP_EVENT_OPEN_CODE)).error, 0);
            EXPECT_EQ(cmd(ctl, ccp_event(u, PPP_EVENT_UP_CODE)).error, 0);
        }
        EXPECT_EQ(open_ipcp().size(), 2u);
        settle(1500);   // retries and terminations run out
    }
    // The sent frames in the trace since the last call.
    std::vector<WireFrame> wire()
    {
        std::vector<WireFrame> v;
        for (const Msg &m : msgs(trace)) {
            std::string t = m.first + m.rest;
            if (t.size() < 32 || be(t, 4) != PPP_TRACE_SENT || t.compare(28, 2, "\xff\x03") != 0)
                continue;
            size_t at = 30;
            auto u8 = [&](size_t i) { return static_cast<uint8_t>(t[i]); };
            if (u8(at) == 0x00 && u8(at + 1) == 0x3D)
                at += 6;   // multilink header
            uint16_t proto;
            if (at < t.size() && (u8(at) & 1)) {
                proto = u8(at);
                at += 1;
            } else if (at + 1 < t.size()) {
                proto = static_cast<uint16_t>(u8(at) << 8 | u8(at + 1));
                at += 2;
            } else {
                continue;
            }
            v.push_back({t.substr(8, t.find('\0', 8) - 8), proto, at < t.size() ? u8(at) : uint8_t{0}});
        }
        return v;
    }
    static int count(const std::vector<WireFrame> &v, const char *link, uint16_t proto, int code = -1)
    {
        return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const WireFrame &f) {
            return f.link == link && f.proto == proto && (code < 0 || f.code == code);
        }));
    }
    // Packets that refer to the one before: each begins with 64 bytes of
    // its own and goes on with the start of its predecessor, so that a
    // receiver that lost one decodes the next one wrongly.
    static std::vector<std::string> chained(int n, uint32_t seed)
    {
        std::vector<std::string> v;
        std::string prev(200, 'x');
        for (int i = 0; i < n; i++) {
            std::string body;
            for (int k = 0; k < 64; k++) {
                seed = seed * 1103515245u + 12345u;
                body += static_cast<char>(seed >> 24);
            }
            body += prev.substr(0, 200);
            prev = body;
            std::string p = ip_packet(static_cast<uint8_t>(i)) + body;
            p[5] = static_cast<char>(i + 1);   // IP identification
            fix_ip(p);
            v.push_back(p);
        }
        return v;
    }
    // Text that compresses, of growing sizes.
    static std::vector<std::string> texts(int n)
    {
        std::vector<std::string> v;
        const std::string line = "the quick brown fox jumps over the lazy dog 0123456789\n";
        for (int i = 0; i < n; i++) {
            std::string body;
            while (body.size() < static_cast<size_t>(20 + i * 97 % 1200))
                body += line.substr(static_cast<size_t>(i) % line.size()) + std::to_string(i);
            std::string p = ip_packet(static_cast<uint8_t>(i)) + body;
            fix_ip(p);
            v.push_back(p);
        }
        return v;
    }
    // A new pair with CCP open in mode c both ways, link 0 to lose its
    // nth compressed frame (and its next CCP packet of ccp_code); what the
    // negotiation left in the trace and the reports is taken away.
    void afresh_with_loss(const StacConf &c, int nth, int ccp_code = 0)
    {
        TearDown();
        SetUp();
        seen.clear();
        lose_nth = nth;
        lose_ccp_code = ccp_code;
        link_both();
        start(c, c);
        take(PPP_PROTO_CCP);
        wire();
    }
    uint32_t kstat(uint32_t unit, const char *name)
    {
        kstat_t *ks = sh_kstat_lookup("ifppp", static_cast<int>(unit), nullptr);
        if (!ks || sh_kstat_read(ks) != 0)
            return ~0u;
        return sh_kstat_named(ks, name)->value.ui32;
    }
    Rec trace;
};

// Packets received against packets sent, told briefly.
std::string diff(const std::vector<std::string> &got, const std::vector<std::string> &want)
{
    if (got == want)
        return "same";
    size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i])
        i++;
    return "got " + std::to_string(got.size()) + " of " + std::to_string(want.size()) + ", first difference at " +
           std::to_string(i);
}

constexpr StacConf kOff = {0, 0, 1, 1};
constexpr StacConf Stac(uint8_t check, uint32_t form = 0, uint16_t hist = 1) { return {1, form, hist, check}; }

// Negotiation outcomes, and in each the traffic both ways: intact, and
// compressed exactly when the side's sending direction agreed on Stac.
TEST_F(Ccp, NegotiationTable)
{
    struct Row {
        const char *name;
        StacConf    c0, c1;
        bool        ccp_on_1;
        bool        up;          // CCP opened on both sides
        uint16_t    type;        // send and receive type of both
        uint8_t     tx0, rx0;    // unit 0's check modes
        uint16_t    hist;
    } rows[] = {
        {"lcb", Stac(1), Stac(1), true, true, 17, 1, 1, 1},
        {"crc", Stac(2), Stac(2), true, true, 17, 2, 2, 1},
        {"sequence", Stac(3), Stac(3), true, true, 17, 3, 3, 1},
        {"no check", Stac(0), Stac(0), true, true, 17, 0, 0, 1},
        {"6-byte lcb", Stac(1, 1), Stac(1, 1), true, true, 1017, 1, 1, 1},
        {"6-byte crc", Stac(2, 1), Stac(2, 1), true, true, 1017, 2, 2, 1},
        // each Naks the other's check mode with its own, and takes the other's
        {"check modes differ", Stac(1), Stac(2), true, true, 17, 1, 2, 1},
        {"history count 3 is Nak'ed with 1", Stac(1), Stac(1, 0, 3), true, true, 17, 1, 1, 1},
        {"history count 0 is Nak'ed with 1", Stac(2), Stac(2, 0, 0), true, true, 17, 2, 2, 1},
        // the peer refuses our option and asks for nothing: no compression
        {"peer rejects Stac", Stac(1), kOff, true, false, 0, 0, 0, 0},
        {"check mode 5 is rejected", Stac(1), Stac(5), true, false, 0, 0, 0, 0},
        // the peer does not run CCP: lcp Protocol-Rejects it
        {"peer without CCP", Stac(2), kOff, false, false, 0, 0, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        seen.clear();
        link_both();
        start(r.c0, r.c1, r.ccp_on_1);
        std::vector<Report> ccp = take(PPP_PROTO_CCP);
        std::vector<std::string> up[2];
        for (const Report &rep : ccp)
            if (rep.type == TL_UP)
                up[rep.unit].push_back(rep.data);
        if (r.up) {
            ASSERT_EQ(up[0].size(), 1u);
            ASSERT_EQ(up[1].size(), 1u);
            const std::string &a = up[0][0];
            EXPECT_EQ(ppp_be16(reinterpret_cast<const uint8_t *>(a.data()) + 216), r.type);
            EXPECT_EQ(ppp_be16(reinterpret_cast<const uint8_t *>(a.data()) + 218), r.type);
            EXPECT_EQ(ppp_be16(reinterpret_cast<const uint8_t *>(a.data()) + 222), r.hist);
            EXPECT_EQ(ppp_be16(reinterpret_cast<const uint8_t *>(a.data()) + 226), r.hist);
            EXPECT_EQ(static_cast<uint8_t>(a[224]), r.tx0);
            EXPECT_EQ(static_cast<uint8_t>(a[228]), r.rx0);
            EXPECT_EQ(static_cast<uint8_t>(a[225]), r.type == 1017 ? 3 : 0);
        } else {
            EXPECT_TRUE(up[0].empty());
            EXPECT_TRUE(up[1].empty());
        }
        std::vector<WireFrame> neg = wire();
        if (!r.ccp_on_1) {   // lcp on link 1 Protocol-Rejected unit 0's requests
            EXPECT_GE(count(neg, "link1", PPP_PROTO_LCP, 8), 1);
        }
        std::vector<std::string> p = texts(8);
        for (const std::string &x : p) {
            send(0, x);
            send(1, x);
        }
        EXPECT_EQ(diff(received(1), p), "same");
        EXPECT_EQ(diff(received(0), p), "same");
        std::vector<WireFrame> w = wire();
        for (const char *link : {"link0", "link1"}) {
            EXPECT_EQ(count(w, link, 0xFD), r.up ? 8 : 0) << link;
            EXPECT_EQ(count(w, link, PPP_PROTO_IP), r.up ? 0 : 8) << link;
        }
        EXPECT_EQ(kstat(0, "ierrors"), 0u);
        EXPECT_EQ(kstat(1, "ierrors"), 0u);
    }
}

// Compression on in each check mode and form, also behind the multilink
// header: text and incompressible data of every size arrive intact.
TEST_F(Ccp, TrafficIntactInEachMode)
{
    struct Row {
        const char *name;
        StacConf    c;
        bool        multilink;
        bool        compressed;
    } rows[] = {
        {"none", Stac(0), false, true},
        {"lcb", Stac(1), false, true},
        {"crc", Stac(2), false, true},
        {"sequence", Stac(3), false, true},
        {"6-byte lcb", Stac(1, 1), false, true},
        {"6-byte crc", Stac(2, 1), false, true},
        {"crc over multilink", Stac(2), true, true},
        // agreed, but no datagram format has it: everything goes as it is
        {"check mode 4", Stac(4), false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        seen.clear();
        link_both(r.multilink);
        start(r.c, r.c);
        wire();
        std::vector<std::string> p = texts(40), q = chained(40, 7);
        p.insert(p.end(), q.begin(), q.end());
        std::string big = ip_packet(99) + std::string(1400, 'z');
        fix_ip(big);
        p.push_back(big);
        std::vector<std::string> got[2];
        std::vector<WireFrame> w;
        for (const std::string &x : p) {   // read as they come: IP's and the trace's queues are not deep
            send(0, x);
            send(1, x);
            for (int u = 0; u < 2; u++)
                for (std::string &g : received(u))
                    got[u].push_back(g);
            for (const WireFrame &f : wire())
                w.push_back(f);
        }
        EXPECT_EQ(diff(got[1], p), "same");
        EXPECT_EQ(diff(got[0], p), "same");
        int n = static_cast<int>(p.size());
        EXPECT_EQ(count(w, "link0", 0xFD), r.compressed ? n : 0);
        EXPECT_EQ(count(w, "link1", 0xFD), r.compressed ? n : 0);
        EXPECT_EQ(kstat(0, "ierrors"), 0u);
        EXPECT_EQ(kstat(1, "ierrors"), 0u);
        if (!r.multilink) {   // multilink counts every frame
            EXPECT_EQ(kstat(1, "ipackets"), static_cast<uint32_t>(n));
        }
    }
}

// IFPPP_SET_BUNDLE ends compression: a bundle renegotiated without CCP
// sends plain IP.
TEST_F(Ccp, SetBundleEndsCompression)
{
    link_both();
    start(Stac(1), Stac(1));
    wire();
    std::vector<std::string> p = texts(3);
    for (const std::string &x : p)
        send(0, x);
    EXPECT_EQ(diff(received(1), p), "same");
    EXPECT_EQ(count(wire(), "link0", 0xFD), 3);
    for (uint32_t u = 0; u < 2; u++)
        set_bundle(u, false);
    EXPECT_EQ(open_ipcp().size(), 2u);
    wire();
    for (const std::string &x : p)
        send(0, x);
    EXPECT_EQ(diff(received(1), p), "same");
    EXPECT_EQ(count(wire(), "link0", 0xFD), 0);
}

// Link 0 loses one compressed datagram.  The next one cannot be undone:
// it is dropped and counted, and the receiver asks for a reset (or, with
// the LCB check, restarts CCP); then traffic flows again.
TEST_F(Ccp, LostDatagramResetsAndTrafficResumes)
{
    struct Row {
        const char *name;
        StacConf    c;
        int         reset_requests, reset_acks, ccp_ups;   // after the loss
    } rows[] = {
        {"crc", Stac(2), 1, 1, 0},
        {"sequence", Stac(3), 1, 1, 0},
        {"lcb restarts CCP", Stac(1), 0, 0, 1},
        {"6-byte lcb", Stac(1, 1), 1, 0, 0},
        {"6-byte crc", Stac(2, 1), 1, 0, 0},
    };
    constexpr int kLost = 6;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        afresh_with_loss(r.c, kLost);
        std::vector<std::string> p = chained(20, 3);
        for (const std::string &x : p)
            send(0, x);
        settle(500);
        std::vector<std::string> want = p;
        want.erase(want.begin() + (kLost - 1), want.begin() + (kLost + 1));   // the lost one and the next
        EXPECT_EQ(diff(received(1), want), "same");
        EXPECT_EQ(kstat(1, "ierrors"), 1u);
        std::vector<WireFrame> w = wire();
        EXPECT_EQ(count(w, "link1", PPP_PROTO_CCP, 14), r.reset_requests);
        EXPECT_EQ(count(w, "link0", PPP_PROTO_CCP, 15), r.reset_acks);
        int ups = 0;
        for (const Report &rep : take(PPP_PROTO_CCP))
            ups += rep.unit == 1 && rep.type == TL_UP;
        EXPECT_EQ(ups, r.ccp_ups);
        // compressed again afterwards
        for (const std::string &x : chained(5, 11))
            send(0, x);
        EXPECT_EQ(diff(received(1), chained(5, 11)), "same");
        EXPECT_EQ(count(wire(), "link0", 0xFD), 5);
    }
}


// The Reset-Ack is lost too: the receiver keeps dropping what it cannot
// undo, and asks again once the restart time (100 ms here) has passed
// since its request, not before, though nothing more comes in (a stalled
// flow sends nothing); the second exchange brings it back.
TEST_F(Ccp, LostResetAckIsAskedForAgainAfterTheRestartTime)
{
    struct Row {
        const char *name;
        StacConf    c;
    } rows[] = {
        {"crc", Stac(2)},
        {"sequence", Stac(3)},
        {"no check", Stac(0)},
    };
    constexpr int kLost = 6;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        afresh_with_loss(r.c, kLost, 15);
        std::vector<std::string> p = chained(12, 3);
        for (const std::string &x : p)
            send(0, x);
        // the one after the lost one is dropped; those after the sender's
        // reset are taken in though the Reset-Ack is lost: the first refers
        // to nothing before it, the rest to what came since
        std::vector<std::string> want(p.begin(), p.begin() + (kLost - 1));
        want.insert(want.end(), p.begin() + kLost + 1, p.end());
        EXPECT_EQ(diff(received(1), want), "same");
        std::vector<WireFrame> w = wire();
        EXPECT_EQ(count(w, "link1", PPP_PROTO_CCP, 14), 1);
        EXPECT_EQ(count(w, "link0", PPP_PROTO_CCP, 15), 1) << "sent, and lost";
        sh::engine_clock_advance(99000000LL);   // 99 ms
        sh::engine_run();
        EXPECT_EQ(count(wire(), "link1", PPP_PROTO_CCP, 14), 0) << "before the restart time";
        sh::engine_clock_advance(1000000LL);   // 100 ms
        sh::engine_run();
        w = wire();
        EXPECT_EQ(count(w, "link1", PPP_PROTO_CCP, 14), 1) << "at the restart time";
        EXPECT_EQ(count(w, "link0", PPP_PROTO_CCP, 15), 1);
        settle(500);
        EXPECT_EQ(count(wire(), "link1", PPP_PROTO_CCP, 14), 0) << "answered: asked no more";
        std::vector<std::string> q = chained(5, 11);
        for (const std::string &x : q)
            send(0, x);
        EXPECT_EQ(diff(received(1), q), "same");
        EXPECT_EQ(count(wire(), "link0", 0xFD), 5);
    }
}

// Over multilink the lost datagram is a gap in the fragment sequence.
// The bundle's one link keeps its order, so the gap is given up as soon as
// the next fragment comes (RFC 1990); that datagram is out of turn and
// brings the reset exchange, and the one after it arrives.
TEST_F(Ccp, LostFragmentIsGivenUpAtTheNextThenResets)
{
    lose_nth = 3;
    link_both(true);
    start(Stac(3), Stac(3));
    take(PPP_PROTO_CCP);
    wire();
    std::vector<std::string> p = chained(6, 3);
    for (const std::string &x : p)
        send(0, x);
    EXPECT_EQ(diff(received(1), {p[0], p[1], p[4], p[5]}), "same");
    std::vector<std::string> q = chained(4, 11);
    for (const std::string &x : q)
        send(0, x);
    EXPECT_EQ(diff(received(1), q), "same");
    std::vector<WireFrame> w = wire();
    EXPECT_EQ(count(w, "link1", PPP_PROTO_CCP, 14), 1);
    EXPECT_EQ(count(w, "link0", PPP_PROTO_CCP, 15), 1);
    EXPECT_EQ(kstat(1, "ierrors"), 1u);
}

// A control frame a link sent, from the trace: its multilink sequence
// number (-1 without the header), protocol, code and identifier.
struct SentNcp {
    int      seq;
    uint16_t proto;
    uint8_t  code, id;
};

std::vector<SentNcp> sent_ncp(const std::vector<Msg> &trace, const std::string &link)
{
    std::vector<SentNcp> v;
    for (const Msg &m : trace) {
        std::string t = m.first + m.rest;
        auto u8 = [&](size_t i) { return static_cast<uint8_t>(t[i]); };
        if (t.size() < 36 || (u8(4) << 24 | u8(5) << 16 | u8(6) << 8 | u8(7)) != PPP_TRACE_SENT ||
            t.compare(8, link.size() + 1, link.c_str(), link.size() + 1) != 0 || t.compare(28, 2, "\xff\x03") != 0)
            continue;
        size_t at = 30;
        int seq = -1;
        if (u8(at) == 0x00 && u8(at + 1) == 0x3D) {
            seq = u8(at + 3) << 16 | u8(at + 4) << 8 | u8(at + 5);
            at += 6;
        }
        uint16_t proto = static_cast<uint16_t>(u8(at) << 8 | u8(at + 1));
        if ((proto == PPP_PROTO_IPCP || proto == PPP_PROTO_CCP) && at + 3 < t.size())
            v.push_back({seq, proto, u8(at + 2), u8(at + 3)});
    }
    return v;
}

// As the daemon does it: the bundle set, CCP and IPCP configured, opened
// and started while LCP is up but nothing is linked yet, then the links
// linked.  The first requests wait for the link and go out once it is
// linked: at once on a single link; on a multilink bundle (behind
// sequence number 0) once the peer has sent a multilink frame on the link,
// or 200 ms after linking (a peer may refuse multilink frames until it has
// joined the link to its bundle).  Both sides open with no restart.
TEST_F(Ccp, RequestsBeforeLinkingGoOutOnceLinked)
{
    struct Row {
        const char *name;
        bool        multilink;
        bool        peer_first;   // unit 1's link joined before its bundle is set: it sends at once
    } rows[] = {
        {"single link", false, false},
        {"multilink, both wait", true, false},
        {"multilink, the peer's frame first", true, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        seen.clear();
        lcp_up_both();
        open_dev(LCP_TRACE_DEVICE, trace);
        auto link = [&](uint32_t u) {
            ASSERT_EQ(ioctl(bundle[u], enginetest::simple(I_LINK, 0, nullptr, low[u].h)).error, 0);
        };
        if (r.peer_first)
            link(1);
        for (uint32_t u = 0; u < 2; u++) {
            set_bundle(u, r.multilink);
            // restart timers of 1 s: a retry would show as a second request
            Bytes cc = ccp_conf(u, Stac(2)), nc = ncp_conf(u, u ? kB : kA, u ? kA : kB);
            ppp_put32(cc.data() + 16 + 4, 1000);
            ppp_put32(nc.data() + 16 + 4, 1000);
            EXPECT_EQ(cmd(ctl, cc).error, 0);
            EXPECT_EQ(cmd(ctl, ccp_event(u, PPP_EVENT_OPEN_CODE)).error, 0);
            EXPECT_EQ(cmd(ctl, ccp_event(u, PPP_EVENT_UP_CODE)).error, 0);
            EXPECT_EQ(cmd(ctl, nc).error, 0);
            EXPECT_EQ(cmd(ctl, ncp_event(u, PPP_EVENT_OPEN_CODE)).error, 0);
            EXPECT_EQ(cmd(ctl, ncp_event(u, PPP_EVENT_UP_CODE)).error, 0);
        }
        if (!r.peer_first) {
            EXPECT_TRUE(msgs(trace).empty()) << "nothing on the links before they are linked";
        }
        link(0);
        if (!r.peer_first)
            link(1);
        sh::engine_run();
        auto ups = [&](uint32_t proto) {
            std::set<uint32_t> units;
            for (const Report &rep : take(proto))
                if (rep.type == TL_UP)
                    units.insert(rep.unit);
            return units;
        };
        std::vector<Msg> t = msgs(trace);
        if (r.multilink && !r.peer_first) {
            sh::engine_clock_advance(190000000LL);
            sh::engine_run();
            for (const Msg &m : msgs(trace))
                t.push_back(m);
            EXPECT_TRUE(sent_ncp(t, "link0").empty() && sent_ncp(t, "link1").empty()) << "sent before 200 ms";
            sh::engine_clock_advance(10000000LL);
            sh::engine_run();
        }
        EXPECT_EQ(ups(PPP_PROTO_IPCP), (std::set<uint32_t>{0, 1}));
        EXPECT_EQ(ups(PPP_PROTO_CCP), (std::set<uint32_t>{0, 1}));
        for (const Msg &m : msgs(trace))
            t.push_back(m);
        for (const char *link_name : {"link0", "link1"}) {
            std::vector<SentNcp> v = sent_ncp(t, link_name);
            ASSERT_FALSE(v.empty()) << link_name;
            for (uint16_t proto : {PPP_PROTO_IPCP, PPP_PROTO_CCP})
                EXPECT_EQ(std::count_if(v.begin(), v.end(),
                                        [&](const SentNcp &f) { return f.proto == proto && f.code == 1; }),
                          1)
                    << link_name << " " << std::hex << proto;
            for (size_t i = 0; i < v.size(); i++)
                EXPECT_EQ(v[i].seq, r.multilink ? static_cast<int>(i) : -1) << link_name << " frame " << i;
        }
        std::vector<std::string> p = texts(3);
        for (const std::string &x : p)
            send(0, x);
        EXPECT_EQ(diff(received(1), p), "same");
    }
}

// LCP up on both links, nothing linked, IPCP of unit 0 started (a
// request every 100 ms, nobody answers), the trace open.
void Ccp::ipcp_before_linking()
{
    lcp_up_both();
    open_dev(LCP_TRACE_DEVICE, trace);
    set_bundle(0, false);
    EXPECT_EQ(cmd(ctl, ncp_conf(0, kA, kB)).error, 0);
    EXPECT_EQ(cmd(ctl, ncp_event(0, PPP_EVENT_OPEN_CODE)).error, 0);
    EXPECT_EQ(cmd(ctl, ncp_event(0, PPP_EVENT_UP_CODE)).error, 0);
}

// While nothing is linked the bundle keeps the last 16 control frames:
// IPCP's first request and its retries, 16 or 17 of them; once linked the
// link sends the ones kept, oldest first.
TEST_F(Ccp, HeldFramesBoundedAtSixteen)
{
    for (int made : {16, 17}) {
        SCOPED_TRACE(made);
        TearDown();
        SetUp();
        seen.clear();
        ipcp_before_linking();
        settle(100 * (made - 1));   // a retry each 100 ms
        ASSERT_EQ(ioctl(bundle[0], enginetest::simple(I_LINK, 0, nullptr, low[0].h)).error, 0);
        sh::engine_run();
        std::vector<SentNcp> v = sent_ncp(msgs(trace), "link0");
        ASSERT_EQ(v.size(), 16u);
        EXPECT_EQ(v.back().id, made - 1) << "requests made (identifiers from 0)";
        for (size_t i = 0; i < v.size(); i++)
            EXPECT_EQ(v[i].id, made - 16 + static_cast<int>(i));
    }
}

// The link goes and comes back while IPCP retries: what it sent while no
// link was there waits again, up to 16 frames as the first time (however
// many the first link took), and the link back sends them oldest first.
TEST_F(Ccp, HeldFramesAgainAfterTheLinkGoesAndComesBack)
{
    ipcp_before_linking();
    settle(100);   // a retry: two requests wait
    enginetest::IocDone d = ioctl(bundle[0], enginetest::simple(I_LINK, 0, nullptr, low[0].h));
    ASSERT_EQ(d.error, 0);
    sh::engine_run();
    std::vector<SentNcp> v = sent_ncp(msgs(trace), "link0");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].id, 0);
    EXPECT_EQ(v[1].id, 1);

    ASSERT_EQ(ioctl(bundle[0], enginetest::simple(I_UNLINK, d.rval)).error, 0);
    sh::engine_run();
    msgs(trace);
    settle(100 * 16);   // 16 retries while the link is away
    EXPECT_TRUE(sent_ncp(msgs(trace), "link0").empty()) << "sent without a link";
    ASSERT_EQ(ioctl(bundle[0], enginetest::simple(I_LINK, 0, nullptr, low[0].h)).error, 0);
    sh::engine_run();
    v = sent_ncp(msgs(trace), "link0");
    ASSERT_EQ(v.size(), 16u);
    for (size_t i = 0; i < v.size(); i++) {
        EXPECT_EQ(v[i].id, 2 + static_cast<int>(i));
        EXPECT_EQ(v[i].code, 1);
    }
}

// Links linked in turn under a multilink bundle each carry bundle frames
// 200 ms after their own linking, not before: the bundle's control frames
// go round the links that may carry them.  Linked at 0, 50 and 100 ms:
// frames at 260, 270 and 280 ms go on the first two, the third waits.
// The echo streams hold what they are sent.
TEST_F(Ccp, LinksJoinTheBundleEach200msAfterTheirLinking)
{
    lcp_up_both();
    open_dev(LCP_TRACE_DEVICE, trace);
    set_bundle(0, true);
    Rec e[2];
    int water[2] = {10000, 4000};
    for (Rec &r : e) {
        open("/dev/echo", r);
        ASSERT_EQ(ioctl(r, enginetest::istr(ECHO_IOC_STOP, water, sizeof water)).error, 0);
    }
    auto ms = [](int n) {
        sh::engine_clock_advance(n * 1000000LL);
        sh::engine_run();
    };
    ASSERT_EQ(ioctl(bundle[0], enginetest::simple(I_LINK, 0, nullptr, low[0].h)).error, 0);
    ms(50);
    int id[2];
    for (int i = 0; i < 2; i++) {
        enginetest::IocDone d = ioctl(bundle[0], enginetest::simple(I_LINK, 0, nullptr, e[i].h));
        ASSERT_EQ(d.error, 0);
        id[i] = d.rval;
        ms(50);
    }
    for (int t = 150; t < 260; t += 10)
        ms(10);   // in steps: each join on its own tick
    Bytes nc = ncp_conf(0, kA, kB);
    ppp_put32(nc.data() + 16 + 4, 10);   // a request every 10 ms
    EXPECT_EQ(cmd(ctl, nc).error, 0);
    EXPECT_EQ(cmd(ctl, ncp_event(0, PPP_EVENT_OPEN_CODE)).error, 0);
    EXPECT_EQ(cmd(ctl, ncp_event(0, PPP_EVENT_UP_CODE)).error, 0);
    sh::engine_run();
    // Each echo stream unlinked gives back what it was sent.
    auto carried = [&](int i) {
        EXPECT_EQ(ioctl(bundle[0], enginetest::simple(I_UNLINK, id[i])).error, 0);
        EXPECT_EQ(ioctl(e[i], enginetest::istr(ECHO_IOC_START)).error, 0);
        sh::engine_run();
        size_t n = 0;
        for (const std::string &m : drain(e[i].h))
            n += m.compare(0, 3, "00:") == 0;
        return n;
    };
    std::vector<size_t> on0;   // the first link's requests at 260, 270 and 280 ms
    for (int t = 260; t <= 280; t += 10) {
        on0.push_back(sent_ncp(msgs(trace), "link0").size());
        if (t < 280)
            ms(10);
    }
    EXPECT_EQ(on0, (std::vector<size_t>{1, 0, 0}));
    EXPECT_EQ(carried(1), 0u) << "the third link carried frames before its 200 ms";
    EXPECT_EQ(carried(0), 2u) << "the second link, joined at 250 ms";
}

// CCP against a peer that the test plays with crafted packets on the
// stream linked under ifppp0 (no lcp between): the answers byte for byte.
class CcpPeer : public Linked {
protected:
    virtual StacConf conf() const { return {1, 0, 1, 2}; }   // 5-byte form, CRC
    // Our option as it goes out.
    std::string stac() const
    {
        StacConf c = conf();
        std::string o = {0x11, static_cast<char>(c.form == 1 ? 6 : 5), 0, 1, static_cast<char>(c.check)};
        return c.form == 1 ? o + '\x03' : o;
    }
    // The bundle of one link, MRUs 1500.
    void single_link_bundle()
    {
        Bytes sb = head(IFPPP_SET_BUNDLE, 1, 0, IFPPP_BUNDLE_SIZE);
        ppp_put16(sb.data() + IFPPP_B_LOCAL_MRU, 1500);
        ppp_put16(sb.data() + IFPPP_B_REMOTE_MRU, 1500);
        ASSERT_EQ(cmd(ctl, sb).error, 0);
    }
    void SetUp() override
    {
        Linked::SetUp();
        ASSERT_NO_FATAL_FAILURE(single_link_bundle());
        ASSERT_EQ(cmd(ctl, ccp_conf(0, conf())).error, 0);
        ASSERT_EQ(cmd(ctl, ccp_event_block(0, PPP_EVENT_OPEN_CODE)).error, 0);
        ASSERT_EQ(cmd(ctl, ccp_event_block(0, PPP_EVENT_UP_CODE)).error, 0);
        std::vector<std::string> f = frames();
        ASSERT_EQ(f.size(), 1u);
        // our request: Stac, history 1, our check mode
        ASSERT_EQ(f[0].size(), 8 + stac().size());
        EXPECT_EQ(f[0].substr(0, 6), std::string("\xff\x03\x80\xfd\x01", 5) + f[0][5]);
        EXPECT_EQ(f[0].substr(6), std::string("\x00", 1) + static_cast<char>(4 + stac().size()) + stac());
        req_id = static_cast<uint8_t>(f[0][5]);
        EXPECT_EQ(ccp_reports(), std::vector<uint32_t>{TL_START});
    }
    // Frames pppctl sent down, and messages to lcp ("M_PROTO:" in front).
    std::vector<std::string> frames()
    {
        std::vector<std::string> v;
        for (const Msg &m : msgs(peer))
            v.push_back(m.type == M_PROTO ? "M_PROTO:" + m.first + m.rest : m.first + m.rest);
        return v;
    }
    // A CCP packet from the peer: code, id, options or data; the answer.
    std::vector<std::string> packet(uint8_t code, uint8_t id, const std::string &body)
    {
        std::string p = {static_cast<char>(code), static_cast<char>(id), 0, static_cast<char>(4 + body.size())};
        put(peer.h, std::string("\x80\xfd", 2) + p + body);
        sh::engine_run();
        return frames();
    }
    static std::string ccp(uint8_t code, uint8_t id, const std::string &body)
    {
        return std::string("\xff\x03\x80\xfd", 4) + static_cast<char>(code) + static_cast<char>(id) + '\0' +
               static_cast<char>(4 + body.size()) + body;
    }
    std::vector<uint32_t> ccp_reports()
    {
        std::vector<uint32_t> v;
        for (const Msg &m : msgs(ctl))
            if (be(m.first, 0) == IFPPP_EVENT_IND && be(m.rest, 4) == PPP_PROTO_CCP)
                v.push_back(be(m.rest, 0));
        return v;
    }
    // Both requests acknowledged: CCP Opened.
    void open_ccp()
    {
        EXPECT_EQ(packet(1, 0x40, stac()), std::vector<std::string>{ccp(2, 0x40, stac())});
        EXPECT_TRUE(packet(2, req_id, stac()).empty());
        EXPECT_EQ(ccp_reports(), std::vector<uint32_t>{TL_UP});
    }
    // The daemon's Open and Up for IPCP.
    void ipcp_open_and_up()
    {
        for (uint32_t code : {PPP_EVENT_OPEN_CODE, PPP_EVENT_UP_CODE}) {
            Bytes e = head(IFPPP_NCP_EVENT, 1, 0, IFPPP_NCP_EVENT_SIZE);
            ppp_put32(e.data() + 16, PPP_PROTO_IPCP);
            ppp_put32(e.data() + 20, code);
            EXPECT_EQ(cmd(ctl, e).error, 0);
        }
    }
    // IPCP opened the same way, with 10.1.0.1 here and 10.1.0.2 there.
    void open_ipcp()
    {
        Bytes b = head(IFPPP_SET_NCP_CONF, 1, 0, IFPPP_NCP_CONF_SIZE);
        ppp_put16(b.data() + 12, PPP_PROTO_IPCP);
        ppp_put32(b.data() + 16 + 28, 1);
        ppp_put32(b.data() + 16 + 56, 0x0a010001);
        ppp_put32(b.data() + 16 + 60, 0x0a010002);
        ASSERT_EQ(cmd(ctl, b).error, 0);
        ipcp_open_and_up();
        std::vector<std::string> f = frames();
        ASSERT_EQ(f.size(), 1u);
        put(peer.h, std::string("\x80\x21\x02", 3) + f[0].substr(5));   // our request acknowledged
        put(peer.h, std::string("\x80\x21\x01\x01\x00\x0a\x03\x06\x0a\x01\x00\x02", 12));
        sh::engine_run();
        f = frames();
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(static_cast<uint8_t>(f[0][4]), CP_CONF_ACK_CODE);
        msgs(ctl);
    }
    // The frame an IP packet goes out in.
    std::string sent(const std::string &pkt)
    {
        mblk_t *mp = enginetest::msg(unitdata_req(0), M_PROTO);
        linkb(mp, enginetest::msg(pkt));
        EXPECT_EQ(sh::head_put(ip.h, mp), 0);
        sh::engine_run();
        std::vector<std::string> f = frames();
        return f.size() == 1 ? f[0] : "";
    }
    // The peer's datagram of an IP packet in our negotiated form: LZS of
    // literals only (ANSI X3.241: a 0 bit and the byte each), the end
    // marker, zero bits to the byte; with the check field (the sequence
    // number in mode 3) and, in the 6-byte form, coherency count cc.
    // copied: two octets that it takes, behind its protocol, as a copy of
    // the two before it, so that it decodes only against a history (they
    // are in its check field).
    std::string datagram(const std::string &pkt, uint8_t seq_or_cc = 1, const std::string &copied = "") const
    {
        StacConf c = conf();
        std::string u = c.form == 1 ? pkt : "\x21" + copied + pkt;
        std::string lzs;
        uint32_t acc = 0;
        int bits = 0;
        auto put_bits = [&](uint32_t v, int n) {
            acc = acc << n | v;
            for (bits += n; bits >= 8; bits -= 8)
                lzs += static_cast<char>(acc >> (bits - 8));
            acc &= (1u << bits) - 1;
        };
        for (size_t i = 0; i < u.size(); i++) {
            if (i == 1 && !copied.empty()) {
                put_bits(0x183, 9);   // offset 3: the two before the protocol octet
                put_bits(0, 2);       // length 2
                i += 2;
            }
            put_bits(static_cast<unsigned char>(u[i]), 9);
        }
        put_bits(0x180, 9);
        if (bits)
            put_bits(0, 8 - bits);
        uint8_t lcb = 0xFF;
        uint16_t fcs = 0xFFFF;   // RFC 1662's FCS-16, bit by bit
        for (unsigned char b : u) {
            lcb ^= b;
            fcs ^= b;
            for (int i = 0; i < 8; i++)
                fcs = (fcs & 1) ? (fcs >> 1) ^ 0x8408 : fcs >> 1;
        }
        fcs ^= 0xFFFF;
        std::string check = c.check == 1 ? std::string(1, static_cast<char>(lcb))
                            : c.check == 2 ? std::string{static_cast<char>(fcs >> 8), static_cast<char>(fcs)}
                            : c.check == 3 ? std::string(1, static_cast<char>(seq_or_cc))
                                           : std::string();
        if (c.form != 1)
            return std::string("\x00\xfd", 2) + check + lzs;
        if (c.check == 1)
            check += '\0';
        return std::string("\x00\xfd\x00\x21", 4) + static_cast<char>(pkt.size() >> 8) + static_cast<char>(pkt.size()) +
               static_cast<char>(seq_or_cc) + lzs + check;
    }
    // A datagram from the peer: the IP packets it gave, and the frames sent.
    std::vector<std::string> take_in(const std::string &dgram, std::vector<std::string> *sent_back = nullptr)
    {
        put(peer.h, dgram);
        sh::engine_run();
        std::vector<std::string> f = frames(), v;
        if (sent_back)
            *sent_back = f;
        else
            EXPECT_TRUE(f.empty());
        for (const Msg &m : msgs(ip))
            v.push_back(m.rest);
        return v;
    }
    using Packets = std::vector<std::string>;
    static constexpr uint8_t CP_CONF_ACK_CODE = 2;
    uint8_t req_id = 0;
};

TEST_F(CcpPeer, PeerRequestsAnswered)
{
    struct Row {
        const char *name;
        std::string opts;
        uint8_t     code;    // of the answer
        std::string answer;  // its options
    } rows[] = {
        {"history count 3 is Nak'ed with 1", std::string("\x11\x05\x00\x03\x02", 5), 3,
         std::string("\x11\x05\x00\x01\x02", 5)},
        {"check mode 5 is rejected", std::string("\x11\x05\x00\x01\x05", 5), 4, std::string("\x11\x05\x00\x01\x05", 5)},
        {"6-byte option with extra byte 2 is rejected", std::string("\x11\x06\x00\x01\x02\x02", 6), 4,
         std::string("\x11\x06\x00\x01\x02\x02", 6)},
        {"Stac of length 4 is rejected", std::string("\x11\x04\x00\x01", 4), 4, std::string("\x11\x04\x00\x01", 4)},
        {"Deflate and BSD are rejected", std::string("\x1a\x04\x78\x00\x15\x03\x2f", 7), 4,
         std::string("\x1a\x04\x78\x00\x15\x03\x2f", 7)},
        {"6-byte option with extra byte 3 is taken", std::string("\x11\x06\x00\x01\x02\x03", 6), 2,
         std::string("\x11\x06\x00\x01\x02\x03", 6)},
        {"ours is taken", std::string("\x11\x05\x00\x01\x02", 5), 2, std::string("\x11\x05\x00\x01\x02", 5)},
        {"an empty Stac option is rejected", std::string("\x11\x02", 2), 4, std::string("\x11\x02", 2)},
    };
    uint8_t id = 1;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(packet(1, id, r.opts), std::vector<std::string>{ccp(r.code, id, r.answer)});
        id++;
    }
}

// Another check mode is Nak'ed with ours five times over and once more;
// then the peer's own is taken.
TEST_F(CcpPeer, NakAllowanceOfTheCheckMode)
{
    const std::string lcb("\x11\x05\x00\x01\x01", 5), crc("\x11\x05\x00\x01\x02", 5);
    for (uint8_t id = 1; id <= 6; id++)
        EXPECT_EQ(packet(1, id, lcb), std::vector<std::string>{ccp(3, id, crc)}) << int{id};
    EXPECT_EQ(packet(1, 7, lcb), std::vector<std::string>{ccp(2, 7, lcb)});
}

TEST_F(CcpPeer, AcknowledgementsOfOurRequest)
{
    // one byte off: dropped, no answer, still waiting
    EXPECT_TRUE(packet(2, req_id, std::string("\x11\x05\x00\x01\x01", 5)).empty());
    EXPECT_TRUE(packet(2, static_cast<uint8_t>(req_id + 1), std::string("\x11\x05\x00\x01\x02", 5)).empty());
    EXPECT_TRUE(ccp_reports().empty());
    // a Nak with history 1 and check mode 1 is taken into our next request
    std::vector<std::string> f = packet(3, req_id, std::string("\x11\x05\x00\x01\x01", 5));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].substr(8), std::string("\x11\x05\x00\x01\x01", 5));
    req_id = static_cast<uint8_t>(f[0][5]);
    // a Nak we cannot take (history 2) removes the option: an empty request
    f = packet(3, req_id, std::string("\x11\x05\x00\x02\x01", 5));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].size(), 8u);
}

TEST_F(CcpPeer, ResetExchangeAndOtherCodes)
{
    open_ccp();
    // a Reset-Request goes back as the Reset-Ack, data and all
    EXPECT_EQ(packet(14, 0x33, std::string("\x00\x01", 2)),
              std::vector<std::string>{ccp(15, 0x33, std::string("\x00\x01", 2))});
    // a Reset-Ack that answers nothing, Echo and Protocol-Reject change nothing
    EXPECT_TRUE(packet(15, 0x77, "").empty());
    EXPECT_TRUE(packet(9, 1, "abcd").empty());
    EXPECT_TRUE(packet(8, 2, std::string("\x80\xfd", 2)).empty());
    // a malformed packet: a length beyond the frame
    put(peer.h, std::string("\x80\xfd\x01\x09\x00\x40\x11", 7));
    sh::engine_run();
    EXPECT_TRUE(frames().empty());
    EXPECT_TRUE(ccp_reports().empty()) << "still opened";
    // an unknown code is Code-Rejected with the packet, and CCP starts over
    std::vector<std::string> f = packet(16, 5, "zz");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].substr(0, 5), std::string("\xff\x03\x80\xfd\x07", 5));
    EXPECT_EQ(f[0].substr(8), std::string("\x10\x05\x00\x06zz", 6));
    EXPECT_EQ(static_cast<uint8_t>(f[1][4]), 1) << "Configure-Request";
    EXPECT_EQ(ccp_reports(), std::vector<uint32_t>{TL_DOWN});
}

// The peer gives up on compression: an empty request or a reject of our
// option closes CCP; frames after that go back to lcp to be rejected.
TEST_F(CcpPeer, EmptyRequestOrRejectCloses)
{
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty request" : "reject");
        TearDown();
        SetUp();
        if (!empty) {
            EXPECT_TRUE(packet(4, static_cast<uint8_t>(req_id + 1), std::string("\x11\x05\x00\x01\x02", 5)).empty())
                << "a reject under another Identifier";
            EXPECT_TRUE(ccp_reports().empty());
        }
        std::vector<std::string> f = empty ? packet(1, 9, "") : packet(4, req_id, std::string("\x11\x05\x00\x01\x02", 5));
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(static_cast<uint8_t>(f[0][4]), 5) << "Terminate-Request";
        uint8_t tid = static_cast<uint8_t>(f[0][5]);
        EXPECT_TRUE(packet(6, tid, "").empty());   // Terminate-Ack: Closed
        f = packet(1, 10, std::string("\x11\x05\x00\x01\x02", 5));
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0], "M_PROTO:" + std::string("\x00\x00\x00\x03\x80\xfd\x80\xfd\x01\x0a\x00\x09\x11\x05\x00\x01\x02", 17));
    }
}

// A peer that offers Deflate and BSD-Compress only and does not know Stac:
// each side rejects the other's options, CCP ends closed and what the
// peer sends for CCP afterwards goes back to lcp for a Protocol-Reject.
TEST_F(CcpPeer, DeflateAndBsdOnlyPeer)
{
    const std::string offer("\x1a\x04\x78\x00\x18\x04\x78\x00\x15\x03\x2f", 11);
    EXPECT_EQ(packet(1, 1, offer), std::vector<std::string>{ccp(4, 1, offer)});
    std::vector<std::string> f = packet(4, req_id, stac());
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(static_cast<uint8_t>(f[0][4]), 5) << "Terminate-Request";
    EXPECT_TRUE(packet(1, 2, "").empty()) << "its empty request while we close";
    EXPECT_TRUE(packet(6, static_cast<uint8_t>(f[0][5]), "").empty());
    f = packet(1, 3, "");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].substr(0, 14), "M_PROTO:" + std::string("\x00\x00\x00\x03\x80\xfd", 6));
    EXPECT_EQ(ccp_reports(), std::vector<uint32_t>{TL_FINISH}) << "never up";
}

// lcp tells of the peer's Protocol-Reject of CCP: CCP stops.
TEST_F(CcpPeer, ProtocolRejectStopsCcp)
{
    open_ccp();
    std::string lm(PPP_LM_MSG_BASE, '\0');
    lm[3] = 15;   // PPP_PROTO_REJECT
    lm[6] = '\x80';
    lm[7] = '\xfd';
    put(peer.h, lm, M_PROTO);
    sh::engine_run();
    std::vector<std::string> f = frames();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(static_cast<uint8_t>(f[0][4]), 5) << "Terminate-Request";
    EXPECT_EQ(ccp_reports(), std::vector<uint32_t>{TL_DOWN});
}
// Our datagrams on the wire: the CRC in front, and the peer's Reset-Request
// starting our history afresh (the same packet compresses longer again),
// for every datagram of the restart time after it; so does a pause.
TEST_F(CcpPeer, DatagramsAndTheirReset)
{
    open_ccp();
    open_ipcp();
    std::string pkt = ip_packet(1) + std::string(200, 'a');
    pkt[3] = static_cast<char>(pkt.size());
    std::string first = sent(pkt), second = sent(pkt);
    ASSERT_GT(first.size(), 6u);
    EXPECT_EQ(first.substr(0, 4), std::string("\xff\x03\x00\xfd", 4));
    EXPECT_LT(second.size(), first.size()) << "the second refers to the first";
    EXPECT_EQ(packet(14, 1, std::string("\x00\x01", 2)), std::vector<std::string>{ccp(15, 1, std::string("\x00\x01", 2))});
    // for the restart time (100 ms here) after it the line is taken to lose
    // more: each datagram starts afresh, then they refer to each other again
    for (int ms = 0; ms < 100; ms += 20) {
        EXPECT_EQ(sent(pkt).size(), first.size()) << ms << " ms after the Reset-Request";
        sh::engine_clock_advance(20000000LL);
    }
    EXPECT_LT(sent(pkt).size(), first.size()) << "the restart time after it";
    // after a pause (a flow waiting for a retransmission) a datagram starts
    // afresh, so that whatever the peer missed does not spoil it
    sh::engine_clock_advance(99000000LL);
    EXPECT_LT(sent(pkt).size(), first.size()) << "99 ms";
    sh::engine_clock_advance(100000000LL);
    EXPECT_EQ(sent(pkt).size(), first.size()) << "100 ms";
}

// A datagram whose CRC does not hold: our Reset-Request {0, 1}; until the
// Reset-Ack under its Identifier comes, datagrams that refer to the
// history are dropped without asking again (within the restart time), and
// only one that decodes from nothing before it is taken in.
TEST_F(CcpPeer, OurResetRequestWaitsForItsAck)
{
    open_ccp();
    std::string pkt = ip_packet(1), good = datagram(pkt), bad = good, refers = datagram(pkt, 1, "ab");
    bad[2] = static_cast<char>(bad[2] ^ 1);
    std::vector<std::string> f;
    EXPECT_TRUE(take_in(bad, &f).empty());
    ASSERT_EQ(f.size(), 1u);
    uint8_t id = static_cast<uint8_t>(f[0][5]);
    EXPECT_EQ(f[0], ccp(14, id, std::string("\x00\x01", 2)));
    EXPECT_TRUE(take_in(refers).empty()) << "waiting";
    EXPECT_EQ(take_in(good), Packets{pkt}) << "waiting, but it refers to nothing before it";
    EXPECT_TRUE(packet(15, static_cast<uint8_t>(id + 1), "").empty());
    EXPECT_TRUE(take_in(refers).empty()) << "a Reset-Ack under another Identifier";
    EXPECT_TRUE(packet(15, id, "").empty());
    EXPECT_EQ(take_in(good), Packets{pkt});
    EXPECT_EQ(take_in(good), Packets{pkt});
}

// CCP negotiated again while our Reset-Request waits: opened afresh, it
// takes datagrams in without a Reset-Ack and asks no more.
TEST_F(CcpPeer, RenegotiationEndsAWaitingReset)
{
    open_ccp();
    std::string pkt = ip_packet(2), good = datagram(pkt), bad = good;
    bad[3] = static_cast<char>(bad[3] ^ 1);
    std::vector<std::string> f;
    take_in(bad, &f);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(static_cast<uint8_t>(f[0][4]), 14);
    f = packet(1, 0x41, stac());
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(static_cast<uint8_t>(f[0][4]), 1) << "our request";
    EXPECT_EQ(f[1], ccp(2, 0x41, stac()));
    EXPECT_TRUE(packet(2, static_cast<uint8_t>(f[0][5]), stac()).empty());
    EXPECT_EQ(ccp_reports(), (std::vector<uint32_t>{TL_DOWN, TL_UP}));
    EXPECT_EQ(take_in(good), Packets{pkt});
    // in step: one that refers to the one before decodes against it
    std::string tail = pkt.substr(pkt.size() - 2);
    EXPECT_EQ(take_in(datagram(pkt, 1, tail)), Packets{tail + pkt});
    sh::engine_clock_advance(200000000LL);   // twice the restart time
    sh::engine_run();
    EXPECT_TRUE(frames().empty()) << "the request is not asked again";
}

// Check mode 1 in the 5-byte form: an LCB that does not hold switches
// decompression off at once (what follows is dropped, not undone) and
// restarts CCP.
class CcpPeerLcb : public CcpPeer {
protected:
    StacConf conf() const override { return {1, 0, 1, 1}; }
};

TEST_F(CcpPeerLcb, FailureStopsDecompressionAndRestartsCcp)
{
    open_ccp();
    std::string pkt = ip_packet(3), good = datagram(pkt), bad = good;
    bad[2] = static_cast<char>(bad[2] ^ 1);
    EXPECT_EQ(take_in(good), Packets{pkt});
    put(peer.h, bad);
    std::vector<std::string> f;
    EXPECT_TRUE(take_in(good, &f).empty());
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].substr(0, 5), std::string("\xff\x03\x80\xfd\x01", 5)) << "a Configure-Request";
    EXPECT_EQ(ccp_reports(), std::vector<uint32_t>{TL_DOWN});
}

// Check mode 3: the first datagram each way after CCP opens is number 1.
class CcpPeerSeq : public CcpPeer {
protected:
    StacConf conf() const override { return {1, 0, 1, 3}; }
};

TEST_F(CcpPeerSeq, DatagramsNumberedFromOne)
{
    open_ccp();
    open_ipcp();
    std::string pkt = ip_packet(4);
    for (uint8_t n : {1, 2}) {
        std::string d = sent(pkt);
        ASSERT_GT(d.size(), 5u);
        EXPECT_EQ(d.substr(0, 4), std::string("\xff\x03\x00\xfd", 4));
        EXPECT_EQ(static_cast<uint8_t>(d[4]), n);
    }
    EXPECT_EQ(take_in(datagram(pkt, 1)), Packets{pkt});
    EXPECT_EQ(take_in(datagram(pkt, 2)), Packets{pkt});
}

// IPCP against a scripted peer, with 10.1.0.1 here and, unless a case says
// otherwise, 10.1.0.2 known for the peer; CCP left alone (it shares the
// restart time).
class IpcpPeer : public CcpPeer {
protected:
    void SetUp() override
    {
        Linked::SetUp();
        ASSERT_NO_FATAL_FAILURE(single_link_bundle());
        msgs(ctl);
    }
    // IPCP configured and started; our first request.
    std::string start_ipcp(uint32_t peer_addr = 0x0a010002, uint8_t max_configure = 0, uint32_t restart_ms = 0)
    {
        Bytes b = head(IFPPP_SET_NCP_CONF, 1, 0, IFPPP_NCP_CONF_SIZE);
        ppp_put16(b.data() + 12, PPP_PROTO_IPCP);
        b[16 + 2] = max_configure;
        ppp_put32(b.data() + 16 + 4, restart_ms);
        ppp_put32(b.data() + 16 + 16, 1);
        ppp_put32(b.data() + 16 + 28, 1);
        ppp_put32(b.data() + 16 + 56, 0x0a010001);
        ppp_put32(b.data() + 16 + 60, peer_addr);
        EXPECT_EQ(cmd(ctl, b).error, 0);
        ipcp_open_and_up();
        std::vector<std::string> f = frames();
        EXPECT_EQ(f.size(), 1u);
        return f.empty() ? "" : f[0];
    }
    // An IPCP packet from the peer; the frames that answer it.
    std::vector<std::string> ipcp_packet(uint8_t code, uint8_t id, const std::string &body)
    {
        std::string p = {static_cast<char>(code), static_cast<char>(id), 0, static_cast<char>(4 + body.size())};
        put(peer.h, std::string("\x80\x21", 2) + p + body);
        sh::engine_run();
        return frames();
    }
    // The IPCP frames sent (CCP keeps asking on its own).
    std::vector<std::string> ipcp_frames()
    {
        std::vector<std::string> v;
        for (const std::string &f : frames())
            if (f.compare(0, 4, std::string("\xff\x03\x80\x21", 4)) == 0)
                v.push_back(f);
        return v;
    }
    // IPCP reported finished to the daemon since the last look.
    bool ipcp_finished()
    {
        bool finished = false;
        for (const Msg &m : msgs(ctl))
            finished |= be(m.first, 0) == IFPPP_EVENT_IND && be(m.rest, 4) == PPP_PROTO_IPCP && be(m.rest, 0) == TL_FINISH;
        return finished;
    }
    static std::string ipcp(uint8_t code, uint8_t id, const std::string &body)
    {
        return std::string("\xff\x03\x80\x21", 4) + static_cast<char>(code) + static_cast<char>(id) + '\0' +
               static_cast<char>(4 + body.size()) + body;
    }
    static std::string s(std::initializer_list<int> b)
    {
        std::string r;
        for (int x : b)
            r += static_cast<char>(x);
        return r;
    }
};

TEST_F(IpcpPeer, PeerRequestsAnswered)
{
    struct Row {
        const char *name;
        std::string opts;
        uint8_t     code;
        std::string answer;
        uint32_t    peer_addr = 0x0a010002;
    } rows[] = {
        {"VJ with slot id 15", s({2, 6, 0, 0x2D, 15, 1}), 2, s({2, 6, 0, 0x2D, 15, 1})},
        {"VJ with slot id 16 is Nak'ed with 15", s({2, 6, 0, 0x2D, 16, 1}), 3, s({2, 6, 0, 0x2D, 15, 1})},
        {"VJ with slot id 2", s({2, 6, 0, 0x2D, 2, 0}), 2, s({2, 6, 0, 0x2D, 2, 0})},
        {"VJ with slot id 1 is Nak'ed with 2", s({2, 6, 0, 0x2D, 1, 1}), 3, s({2, 6, 0, 0x2D, 2, 1})},
        {"VJ compressing slot id 2 is Nak'ed with 1", s({2, 6, 0, 0x2D, 15, 2}), 3, s({2, 6, 0, 0x2D, 15, 1})},
        {"old VJ", s({2, 4, 0, 0x37}), 2, s({2, 4, 0, 0x37})},
        {"old VJ of length 5", s({2, 5, 0, 0x37, 0}), 4, s({2, 5, 0, 0x37, 0})},
        {"IP-Address of length 7", s({3, 7, 10, 1, 0, 2, 0}), 4, s({3, 7, 10, 1, 0, 2, 0})},
        {"IP-Address 0 is Nak'ed with the known one", s({3, 6, 0, 0, 0, 0}), 3, s({3, 6, 10, 1, 0, 2})},
        {"IP-Address 0 with none known", s({3, 6, 0, 0, 0, 0}), 4, s({3, 6, 0, 0, 0, 0}), 0},
        {"IP-Addresses of length 11", s({1, 11, 10, 1, 0, 2, 10, 1, 0, 1, 0}), 4, s({1, 11, 10, 1, 0, 2, 10, 1, 0, 1, 0})},
        {"IP-Addresses naming another of ours", s({1, 10, 10, 1, 0, 2, 10, 1, 0, 9}), 4,
         s({1, 10, 10, 1, 0, 2, 10, 1, 0, 9})},
        // the peer asking for our own address
        {"IP-Address ours is Nak'ed with the known one", s({3, 6, 10, 1, 0, 1}), 3, s({3, 6, 10, 1, 0, 2})},
        {"IP-Address ours with none known", s({3, 6, 10, 1, 0, 1}), 4, s({3, 6, 10, 1, 0, 1}), 0},
        {"IP-Address ours with ours known for it", s({3, 6, 10, 1, 0, 1}), 4, s({3, 6, 10, 1, 0, 1}), 0x0a010001},
        {"IP-Addresses ours is Nak'ed with the known one", s({1, 10, 10, 1, 0, 1, 10, 1, 0, 1}), 3,
         s({1, 10, 10, 1, 0, 2, 10, 1, 0, 1})},
        {"IP-Addresses ours with none known", s({1, 10, 10, 1, 0, 1, 10, 1, 0, 1}), 4,
         s({1, 10, 10, 1, 0, 1, 10, 1, 0, 1}), 0},
        {"IP-Addresses ours with ours known for it", s({1, 10, 10, 1, 0, 1, 10, 1, 0, 1}), 4,
         s({1, 10, 10, 1, 0, 1, 10, 1, 0, 1}), 0x0a010001},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        start_ipcp(r.peer_addr);
        EXPECT_EQ(ipcp_packet(1, 9, r.opts), std::vector<std::string>{ipcp(r.code, 9, r.answer)});
    }
}

// A Nak's value is taken into our next request only within the bounds.
TEST_F(IpcpPeer, NaksOfOurRequest)
{
    struct Row {
        const char *name;
        std::string nak;
        bool        taken;
    } rows[] = {
        {"our own address", s({3, 6, 10, 1, 0, 1}), true},
        {"another address for us", s({3, 6, 10, 1, 0, 7}), false},
        {"VJ with slot id 15", s({2, 6, 0, 0x2D, 15, 0}), true},
        {"VJ with slot id 16", s({2, 6, 0, 0x2D, 16, 0}), false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        std::string req = start_ipcp();
        std::vector<std::string> f = ipcp_packet(3, static_cast<uint8_t>(req[5]), r.nak);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].find(r.nak) != std::string::npos, r.taken);
    }
}

// IPCP keeps the default Max-Failure: five Naks of a value, then the
// option rejected as the peer sent it.
TEST_F(IpcpPeer, SixthNakOfAValueBecomesAReject)
{
    start_ipcp();
    const std::string vj = s({2, 6, 0, 0x2D, 16, 1});
    for (uint8_t id = 1; id <= 5; id++)
        EXPECT_EQ(ipcp_packet(1, id, vj), std::vector<std::string>{ipcp(3, id, s({2, 6, 0, 0x2D, 15, 1}))})
            << int{id};
    EXPECT_EQ(ipcp_packet(1, 6, vj), std::vector<std::string>{ipcp(4, 6, vj)});
}

// Our configured address refused, or another offered for it: no IP on the
// bundle; IPCP tells the daemon and gives up.  Our own taken back is fine.
TEST_F(IpcpPeer, RefusedAddressOfOursGivesUp)
{
    struct Row {
        const char *name;
        uint8_t     code;
        std::string opts;
        bool        fails;
    } rows[] = {
        {"Reject of our address", 4, s({3, 6, 10, 1, 0, 1}), true},
        {"Nak with another address", 3, s({3, 6, 10, 1, 0, 7}), true},
        {"Nak with our own address", 3, s({3, 6, 10, 1, 0, 1}), false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        std::string req = start_ipcp();
        ASSERT_NE(req.find(r.opts.substr(0, 2)), std::string::npos);
        std::vector<std::string> f = ipcp_packet(r.code, static_cast<uint8_t>(req[5]), r.opts);
        bool failed = false;
        for (const Msg &m : msgs(ctl))
            failed |= be(m.first, 0) == IFPPP_EVENT_IND && be(m.rest, 4) == PPP_PROTO_IPCP &&
                      be(m.rest, 0) == PPP_CONF_FAILED;
        EXPECT_EQ(failed, r.fails);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0][4], r.fails ? 5 : 1);   // Terminate-Request, else a Configure-Request
    }
}

// Our request goes again at each restart time, max-configure times in all
// (20 of 3 s, or the daemon's), then IPCP finishes.
TEST_F(IpcpPeer, RequestResentAtTheRestartTimeUntilMaxConfigure)
{
    struct Row {
        uint8_t  max;
        uint32_t ms;
        int      sends;
    } rows[] = {{0, 0, 20}, {3, 1000, 3}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.sends);
        TearDown();
        SetUp();
        int ms = r.ms ? static_cast<int>(r.ms) : 3000;
        constexpr int kTick = 10;   // the timer counts whole clock ticks
        start_ipcp(0x0a010002, r.max, r.ms);
        for (int n = 2; n <= r.sends; n++) {
            SCOPED_TRACE(n);
            sh::engine_clock_advance((ms - kTick) * 1000000LL);
            sh::engine_run();
            sh::engine_clock_advance(kTick * 1000000LL);
            sh::engine_run();
            std::vector<std::string> f = ipcp_frames();
            ASSERT_EQ(f.size(), 1u);
            EXPECT_EQ(f[0].substr(0, 5), std::string("\xff\x03\x80\x21\x01", 5));
        }
        msgs(ctl);
        sh::engine_clock_advance((ms - kTick) * 1000000LL);
        sh::engine_run();
        EXPECT_TRUE(msgs(ctl).empty());
        sh::engine_clock_advance(kTick * 1000000LL);
        sh::engine_run();
        EXPECT_TRUE(ipcp_frames().empty());
        EXPECT_TRUE(ipcp_finished());
    }
}

// The restart timer fires while the peer's Nak waits to be read: the Nak
// restarts the timer (and the count, to 3 here) with our next request;
// the expiry, of a timer no longer the machine's, sends nothing but uses
// up one attempt, so one more request goes out before IPCP finishes.
TEST_F(IpcpPeer, ExpiryOfAReplacedTimerCountsAnAttempt)
{
    constexpr int64_t kMs = 1000000, kTick = 10 * kMs;
    std::string req = start_ipcp(0x0a010002, 3, 1000);
    ASSERT_GT(req.size(), 5u);
    sh::engine_clock_advance(1000 * kMs - kTick);
    sh::engine_run();
    EXPECT_TRUE(ipcp_frames().empty());
    put(peer.h, std::string("\x80\x21\x03", 3) + req[5] + std::string("\x00\x0a\x03\x06\x0a\x01\x00\x01", 8));
    sh::engine_clock_advance(kTick);   // the expiry comes first, the Nak is read before it is handled
    sh::engine_run();
    std::vector<std::string> f = ipcp_frames();
    ASSERT_EQ(f.size(), 1u) << "the request answering the Nak, none for the expiry";
    EXPECT_NE(f[0][5], req[5]);
    sh::engine_clock_advance(1000 * kMs);
    sh::engine_run();
    EXPECT_EQ(ipcp_frames().size(), 1u) << "the one retry left";
    msgs(ctl);
    sh::engine_clock_advance(1000 * kMs);
    sh::engine_run();
    EXPECT_TRUE(ipcp_frames().empty());
    EXPECT_TRUE(ipcp_finished());
}

// The peer's VJ request with maximum slot id n: we send over n + 1 slots;
// the next connection takes the least recently used one.
TEST_F(IpcpPeer, PeerMaximumSlotIdGivesOurSlots)
{
    for (int max_id : {2, 15}) {
        SCOPED_TRACE(max_id);
        TearDown();
        SetUp();
        std::string req = start_ipcp();
        ASSERT_GT(req.size(), 8u);
        EXPECT_TRUE(ipcp_packet(2, static_cast<uint8_t>(req[5]), req.substr(8)).empty());
        std::string opts = s({2, 6, 0, 0x2D, max_id, 1, 3, 6, 10, 1, 0, 2});
        ASSERT_EQ(ipcp_packet(1, 9, opts), std::vector<std::string>{ipcp(2, 9, opts)});
        std::set<int> slots;
        int first = -1;
        for (int i = 0; i <= max_id + 1; i++) {
            tcpip::Seg c;
            c.sport = static_cast<uint16_t>(3000 + i);
            std::string f = sent(tcpip::packet(c));
            ASSERT_GT(f.size(), 13u) << i;
            ASSERT_EQ(f.substr(0, 4), std::string("\xff\x03\x00\x2f", 4)) << i;
            int slot = static_cast<uint8_t>(f[4 + 9]);
            if (i == 0)
                first = slot;
            if (i <= max_id) {
                EXPECT_LE(slot, max_id);
                slots.insert(slot);
            } else {
                EXPECT_EQ(slot, first) << "the least recently used";
            }
        }
        EXPECT_EQ(slots.size(), static_cast<size_t>(max_id + 1));
    }
}

// The 6-byte form: protocol, length and coherency count in front; a
// Reset-Request is never answered, and starts our history afresh only
// with a count above the last one honoured.
class CcpPeerExt : public CcpPeer {
protected:
    StacConf conf() const override { return {1, 1, 1, 1}; }   // 6-byte form, LCB
};

TEST_F(CcpPeerExt, CoherencyCountOfResets)
{
    open_ccp();
    open_ipcp();
    std::string pkt = ip_packet(1) + std::string(200, 'b');
    pkt[3] = static_cast<char>(pkt.size());
    std::string first = sent(pkt), second = sent(pkt);
    ASSERT_GT(first.size(), 9u);
    EXPECT_EQ(first.substr(0, 9), std::string("\xff\x03\x00\xfd\x00\x21\x00", 7) + static_cast<char>(pkt.size()) + '\0');
    EXPECT_EQ(first.back(), '\0') << "LCB, then a zero byte";
    EXPECT_LT(second.size(), first.size());
    EXPECT_TRUE(packet(14, 1, std::string("\x00", 1)).empty()) << "count 0: not above, nothing";
    EXPECT_EQ(sent(pkt), second);
    EXPECT_TRUE(packet(14, 2, std::string("\x01", 1)).empty()) << "count 1: honoured, not answered";
    std::string after = sent(pkt);
    EXPECT_EQ(after.size(), first.size());
    EXPECT_EQ(static_cast<uint8_t>(after[8]), 1) << "our count is the one honoured";
    EXPECT_TRUE(packet(14, 3, std::string("\x01", 1)).empty());
    EXPECT_LT(sent(pkt).size(), first.size()) << "the same count again changes nothing";
}

// A datagram that fails: our Reset-Request carries the count we now
// expect (1), and the peer's datagrams of that count are taken in.
TEST_F(CcpPeerExt, FailureAsksWithTheExpectedCount)
{
    open_ccp();
    std::string pkt = ip_packet(5), bad = datagram(pkt, 0);
    bad[bad.size() - 2] = static_cast<char>(bad[bad.size() - 2] ^ 1);
    std::vector<std::string> f;
    EXPECT_TRUE(take_in(bad, &f).empty());
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], ccp(14, static_cast<uint8_t>(f[0][5]), std::string("\x01", 1)));
    EXPECT_EQ(take_in(datagram(pkt, 1)), Packets{pkt});
}

}  // namespace
