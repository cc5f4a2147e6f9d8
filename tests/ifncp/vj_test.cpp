// Header compression on its own: a connection's segments in a row, each
// compressed and undone on the other side, byte for byte; what goes as
// plain IP; damaged and unknown-slot packets.
#include "vjcomp.h"
#include "tcpip.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using tcpip::Seg;

struct Wire {
    int         type;
    std::string bytes;
};

Wire compress(vj_state &s, const std::string &pkt)
{
    std::string p = pkt;
    uint8_t hdr[VJ_COMP_ROOM];
    size_t hl = 0, skip = 0;
    int t = vj_compress(&s, reinterpret_cast<uint8_t *>(p.data()), p.size(), hdr, &hl, &skip);
    if (t == VJ_TYPE_COMPRESSED)
        return {t, std::string(reinterpret_cast<char *>(hdr), hl) + p.substr(skip)};
    return {t, p};
}

std::string uncompress(vj_state &s, const Wire &w, long *r)
{
    std::vector<uint8_t> out(w.bytes.size() + VJ_MAX_HDR);
    *r = vj_uncompress(&s, w.type, reinterpret_cast<const uint8_t *>(w.bytes.data()), w.bytes.size(), out.data(),
                       out.size());
    return *r < 0 ? std::string() : std::string(reinterpret_cast<char *>(out.data()), static_cast<size_t>(*r));
}

class Vj : public ::testing::Test {
protected:
    void SetUp() override
    {
        vj_init(&tx);
        vj_init(&rx);
    }
    vj_state tx, rx;
};

TEST_F(Vj, ConnectionSegmentsRoundTrip)
{
    struct Step {
        const char *what;
        Seg         seg;
        int         type;
    };
    Seg s;
    s.data = "hello";
    std::vector<Step> steps;
    auto add = [&](const char *what, int type) { steps.push_back({what, s, type}); };
    add("first segment opens the slot", VJ_TYPE_UNCOMPRESSED);
    s.seq += 5, s.id++, s.data = "world!";
    add("next data: sequence delta equals the last length", VJ_TYPE_COMPRESSED);
    s.seq += 6, s.id++, s.ack += 300, s.data = std::string(300, 'x');
    add("ack moves too", VJ_TYPE_COMPRESSED);
    s.seq += 300, s.id += 7, s.win = 4096, s.data = "w";
    add("window and id jump", VJ_TYPE_COMPRESSED);
    s.seq += 1, s.id++, s.flags = 0x18, s.data = "pushed";
    add("push bit", VJ_TYPE_COMPRESSED);
    s.seq += 6, s.id++, s.flags = 0x30, s.urp = 3, s.data = "urg";
    add("urgent", VJ_TYPE_COMPRESSED);
    s.flags = 0x10, s.urp = 0, s.seq += 3, s.id++, s.ack += 1, s.data = "";
    add("urgent pointer cleared: sent whole", VJ_TYPE_UNCOMPRESSED);
    s.seq += 70000, s.id++, s.data = "far";
    add("sequence jump above 16 bits", VJ_TYPE_UNCOMPRESSED);
    s.seq += 3, s.id++, s.data = "after";
    add("and compressed again", VJ_TYPE_COMPRESSED);
    Seg other = s;
    other.sport = 2000, other.data = "second connection";
    steps.push_back({"a second connection gets a slot", other, VJ_TYPE_UNCOMPRESSED});
    s.seq += 5, s.id++, s.data = "back";
    add("the first again, its slot named", VJ_TYPE_COMPRESSED);
    Seg syn = s;
    syn.flags = 0x12;
    steps.push_back({"SYN", syn, VJ_TYPE_IP});
    Seg frag = s;
    frag.frag = 0x2000;
    steps.push_back({"IP fragment", frag, VJ_TYPE_IP});
    Seg last_frag = s;
    last_frag.frag = 0x0010;
    steps.push_back({"last IP fragment: an offset, no more-fragments flag", last_frag, VJ_TYPE_IP});
    Seg udp = s;
    udp.proto = 17;
    steps.push_back({"not TCP", udp, VJ_TYPE_IP});
    for (auto [what, flags] : {std::pair<const char *, uint8_t>{"FIN", 0x11}, {"RST", 0x14}, {"ACK clear", 0x08}}) {
        Seg f = s;
        f.flags = flags;
        steps.push_back({what, f, VJ_TYPE_IP});
    }
    for (const Step &st : steps) {
        SCOPED_TRACE(st.what);
        std::string pkt = tcpip::packet(st.seg);
        Wire w = compress(tx, pkt);
        EXPECT_EQ(w.type, st.type);
        if (w.type == VJ_TYPE_IP)
            continue;
        if (w.type == VJ_TYPE_COMPRESSED) {
            EXPECT_LT(w.bytes.size(), pkt.size());
        }
        long r;
        EXPECT_EQ(uncompress(rx, w, &r), pkt);
    }
    EXPECT_EQ(rx.errors, 0u);
    EXPECT_GT(tx.out_cpkts, 5u);
}

TEST_F(Vj, ShortSegmentGoesAsPlainIp)
{
    std::string p = tcpip::packet(Seg{}).substr(0, 39);
    EXPECT_EQ(compress(tx, p).type, VJ_TYPE_IP);
}

// The sender's slots, as initialised and as configured (clamped to 1..16):
// n connections each keep a slot of their own, numbered below n on the
// wire; the next connection takes the least recently used one.
TEST_F(Vj, SenderSlotsAsConfigured)
{
    struct Row {
        const char *name;
        int         configured;   // 0: as initialised
        int         slots;
    } rows[] = {{"initialised", 0, 16}, {"16", 16, 16}, {"17 is 16", 17, 16}, {"3", 3, 3}, {"0 is 1", -1, 1}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        vj_init(&tx);
        if (r.configured)
            vj_set_out(&tx, r.configured < 0 ? 0 : r.configured, 1);
        std::vector<Seg> conns;
        for (int i = 0; i <= r.slots; i++) {
            Seg c;
            c.sport = static_cast<uint16_t>(2000 + i);
            c.data = "x";
            conns.push_back(c);
        }
        std::set<int> numbers;
        int first = -1;
        for (int i = 0; i < r.slots; i++) {
            Wire w = compress(tx, tcpip::packet(conns[i]));
            ASSERT_EQ(w.type, VJ_TYPE_UNCOMPRESSED) << i;
            int slot = static_cast<uint8_t>(w.bytes[9]);   // in the protocol byte
            EXPECT_LT(slot, r.slots);
            numbers.insert(slot);
            if (i == 0)
                first = slot;
        }
        EXPECT_EQ(numbers.size(), static_cast<size_t>(r.slots));
        for (int i = 0; i < r.slots; i++) {   // each connection still has its slot
            conns[i].seq++, conns[i].id++;
            EXPECT_EQ(compress(tx, tcpip::packet(conns[i])).type, VJ_TYPE_COMPRESSED) << i;
        }
        Wire w = compress(tx, tcpip::packet(conns[r.slots]));
        ASSERT_EQ(w.type, VJ_TYPE_UNCOMPRESSED);
        EXPECT_EQ(w.bytes[9], first) << "the least recently used slot";
        conns[0].seq++, conns[0].id++;
        EXPECT_EQ(compress(tx, tcpip::packet(conns[0])).type, VJ_TYPE_UNCOMPRESSED) << "its connection lost it";
    }
}

// The receiver's slots (clamped to 1..16): an uncompressed packet naming
// the last slot is taken, one naming the next is an error.
TEST_F(Vj, ReceiverSlotsAsConfigured)
{
    struct Row {
        const char *name;
        int         configured;   // 0: as initialised
        int         slots;
    } rows[] = {{"initialised", 0, 16}, {"17 is 16", 17, 16}, {"2", 2, 2}, {"1", 1, 1}, {"0 is 1", -1, 1}};
    Seg s;
    s.data = "data";
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        vj_init(&rx);
        if (r.configured)
            vj_set_in(&rx, r.configured < 0 ? 0 : r.configured, 1);
        Wire unc{VJ_TYPE_UNCOMPRESSED, tcpip::packet(s)};
        long res;
        unc.bytes[9] = static_cast<char>(r.slots - 1);
        EXPECT_EQ(uncompress(rx, unc, &res), tcpip::packet(s));
        unc.bytes[9] = static_cast<char>(r.slots);
        uncompress(rx, unc, &res);
        EXPECT_EQ(res, -1);
        EXPECT_EQ(rx.errors, 1u);
    }
}

// After an error, a compressed packet that names its connection is taken
// and ends the tossing: the next one without the id is taken too.
TEST_F(Vj, ConnectionIdEndsTheToss)
{
    Seg s;
    s.data = "one";
    long r;
    std::string p0 = tcpip::packet(s);
    Wire w0 = compress(tx, p0);
    ASSERT_EQ(w0.type, VJ_TYPE_UNCOMPRESSED);
    ASSERT_EQ(uncompress(rx, w0, &r), p0);
    s.seq += 3, s.id++, s.data = "two";
    std::string p1 = tcpip::packet(s);
    Wire w1 = compress(tx, p1);
    ASSERT_EQ(w1.type, VJ_TYPE_COMPRESSED);
    ASSERT_EQ(w1.bytes[0] & 0x40, 0);
    uncompress(rx, Wire{VJ_TYPE_COMPRESSED, w1.bytes.substr(0, 2)}, &r);   // cut short: an error
    ASSERT_EQ(r, -1);
    uncompress(rx, w1, &r);
    EXPECT_EQ(r, -1) << "tossed";
    Wire named = w1;
    named.bytes[0] = static_cast<char>(named.bytes[0] | 0x40);
    named.bytes.insert(1, 1, w0.bytes[9]);
    EXPECT_EQ(uncompress(rx, named, &r), p1);
    s.seq += 3, s.id++, s.data = "three";
    std::string p2 = tcpip::packet(s);
    Wire w2 = compress(tx, p2);
    ASSERT_EQ(w2.bytes[0] & 0x40, 0);
    EXPECT_EQ(uncompress(rx, w2, &r), p2);
    EXPECT_EQ(rx.errors, 1u);
    EXPECT_EQ(rx.tossed, 1u);
}

TEST_F(Vj, SlotIdLeftOutOnlyWhenAllowed)
{
    Seg s;
    s.data = "a";
    for (int cslot : {1, 0}) {
        vj_init(&tx);
        vj_set_out(&tx, 16, cslot);
        compress(tx, tcpip::packet(s));
        s.seq++, s.id++;
        Wire w = compress(tx, tcpip::packet(s));
        ASSERT_EQ(w.type, VJ_TYPE_COMPRESSED);
        EXPECT_EQ((w.bytes[0] & 0x40) != 0, cslot == 0);
    }
}

TEST_F(Vj, DamagedPacketsAreDroppedUntilTheNextUncompressed)
{
    Seg s;
    s.data = "abc";
    long r;
    uncompress(rx, compress(tx, tcpip::packet(s)), &r);
    ASSERT_GT(r, 0);
    // compressed before any slot is known on a fresh receiver: tossed
    vj_state fresh;
    vj_init(&fresh);
    s.seq += 3, s.id++;
    Wire w = compress(tx, tcpip::packet(s));
    ASSERT_EQ(w.type, VJ_TYPE_COMPRESSED);
    uncompress(fresh, w, &r);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(fresh.tossed, 1u);
    EXPECT_EQ(fresh.errors, 0u);
    // a slot number past the slots, then a header cut short
    Wire bad = w;
    bad.bytes[0] |= 0x40;
    bad.bytes.insert(1, 1, '\x10');
    uncompress(rx, bad, &r);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(rx.errors, 1u);
    Wire cut{VJ_TYPE_COMPRESSED, w.bytes.substr(0, 2)};
    uncompress(rx, cut, &r);
    EXPECT_EQ(r, -1);
    // without the slot named, later ones are tossed until an uncompressed one
    s.seq += 3, s.id++;
    Wire next = compress(tx, tcpip::packet(s));
    ASSERT_EQ(next.bytes[0] & 0x40, 0);
    uncompress(rx, next, &r);
    EXPECT_EQ(r, -1);
    EXPECT_GE(rx.tossed, 1u);
    // an uncompressed packet naming a slot beyond the receiver's count
    vj_set_in(&rx, 2, 1);
    Wire unc{VJ_TYPE_UNCOMPRESSED, tcpip::packet(s)};
    unc.bytes[9] = 5;
    uncompress(rx, unc, &r);
    EXPECT_EQ(r, -1);
    unc.bytes[9] = 1;
    EXPECT_EQ(uncompress(rx, unc, &r), tcpip::packet(s));
}

// A compressed packet lost on the way: the next one's deltas apply to the
// wrong header, and its TCP checksum (carried as it is) tells.  It is not
// handed up, and compressed ones are tossed until an uncompressed one comes
// (RFC 1144 4.3).
TEST_F(Vj, PacketAfterALostOneIsNotRebuiltFromTheWrongHeader)
{
    Seg s;
    s.data = std::string(100, 'x');
    long r;
    uncompress(rx, compress(tx, tcpip::packet(s)), &r);
    ASSERT_GT(r, 0);
    std::vector<Wire> w;
    for (int i = 0; i < 4; i++) {
        s.seq += 100, s.id++;
        w.push_back(compress(tx, tcpip::packet(s)));
        ASSERT_EQ(w.back().type, VJ_TYPE_COMPRESSED);
    }
    EXPECT_EQ(uncompress(rx, w[0], &r).size(), 140u);
    // w[1] lost
    uncompress(rx, w[2], &r);
    EXPECT_EQ(r, -1) << "rebuilt from the header before the lost one";
    EXPECT_EQ(rx.errors, 1u);
    uncompress(rx, w[3], &r);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(rx.tossed, 1u);
    // the sender's next uncompressed one (a retransmission): in step again
    Wire again{VJ_TYPE_UNCOMPRESSED, tcpip::packet(s)};
    again.bytes[9] = 0;
    EXPECT_EQ(uncompress(rx, again, &r), tcpip::packet(s));
    s.seq += 100, s.id++;
    EXPECT_EQ(uncompress(rx, compress(tx, tcpip::packet(s)), &r), tcpip::packet(s));
}

}  // namespace
