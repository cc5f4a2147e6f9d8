// L4 FIFO records: byte-exact encodings, short records, number limits.
#include "uts/common/sys/l4_fifo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bytes = std::vector<uint8_t>;

bytes be(int v)
{
    uint32_t u = uint32_t(v);
    return {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)};
}

// Expected record built field by field: offset -> bytes.
bytes record(size_t size, std::initializer_list<std::pair<size_t, bytes>> fields)
{
    bytes r(size, 0);
    for (auto& [off, b] : fields)
        std::copy(b.begin(), b.end(), r.begin() + long(off));
    return r;
}

bytes str(const std::string& s) { return bytes(s.begin(), s.end()); }

TEST(L4Fifo, ConnRqLayout)
{
    l4_conn_rq rq = {};
    snprintf(rq.called_number, sizeof rq.called_number, "%s", "0123456,77");
    rq.service = 'K';
    rq.ph_nai = -1;
    rq.profile = 2;
    rq.grouping = 1;
    rq.overlap = 0;
    rq.call_appear = 9;
    uint8_t out[80];
    l4_put_conn_rq(rq, out);
    bytes want = record(80, {{0, {0x00, 0x00, 0x04, 0x01}}, {4, str("0123456,77")}, {58, {'K'}},
                             {60, {0xFF, 0xFF, 0xFF, 0xFF}}, {64, be(2)}, {68, be(1)},
                             {72, be(0)}, {76, {9}}});
    EXPECT_EQ(bytes(out, out + 80), want);

    l4_conn_rq back = {};
    l4_get_conn_rq(out, 80, &back);
    EXPECT_STREQ(back.called_number, "0123456,77");
    EXPECT_EQ(back.service, 'K');
    EXPECT_EQ(back.ph_nai, -1);
    EXPECT_EQ(back.profile, 2);
    EXPECT_EQ(back.grouping, 1);
    EXPECT_EQ(back.overlap, 0);
    EXPECT_EQ(back.call_appear, 9);
}

TEST(L4Fifo, ConnRqNumberLimits)
{
    // The writer cuts to 53 characters and a NUL; a reader takes up to 54
    // characters from a field that fills all its bytes.
    std::string sixty(60, '7');
    l4_conn_rq rq = {};
    snprintf(rq.called_number, sizeof rq.called_number, "%s", sixty.c_str());
    uint8_t out[80];
    l4_put_conn_rq(rq, out);
    EXPECT_EQ(out[4 + 52], '7');
    EXPECT_EQ(out[4 + 53], 0);

    bytes full(80, 0);
    for (int i = 0; i < 54; i++)
        full[size_t(4 + i)] = '5';
    full[58] = 'D';
    l4_conn_rq back = {};
    l4_get_conn_rq(full.data(), 80, &back);
    EXPECT_EQ(std::string(back.called_number), std::string(54, '5'));
    EXPECT_EQ(back.service, 'D');
}

TEST(L4Fifo, ShortRecordsReadAsZero)
{
    // A 76-byte connect request: call appearance 0; a record of 2 bytes:
    // code 0 with the rest zero.
    bytes rq = record(80, {{0, be(L4_CONN_RQ)}, {4, str("12")}, {72, be(1)}, {76, {5}}});
    l4_conn_rq r = {};
    l4_get_conn_rq(rq.data(), 76, &r);
    EXPECT_EQ(r.overlap, 1);
    EXPECT_EQ(r.call_appear, 0);
    l4_get_conn_rq(rq.data(), 62, &r);
    EXPECT_EQ(r.ph_nai, 0);
    EXPECT_EQ(l4_record_code(rq.data(), 2), 0);
    EXPECT_EQ(l4_record_code(rq.data(), 0), 0);
    EXPECT_EQ(l4_record_code(nullptr, 4), 0);
    EXPECT_EQ(l4_record_code(rq.data(), 4), L4_CONN_RQ);
    bytes dbg = {0x00, 0x00, 0x04, 0x0C, 0x00, 0x00};
    EXPECT_EQ(l4_get_set_debug_level(dbg.data(), int(dbg.size())), 0);
}

struct conn_case {
    int code;
    size_t size;
};

class ConnInd : public ::testing::TestWithParam<conn_case> {};

TEST_P(ConnInd, Layout)
{
    l4_conn_ind r = {};
    r.code = GetParam().code;
    snprintf(r.number, sizeof r.number, "%s", "4711");
    r.channel = 2;
    r.rate = 56;
    r.service = 'K';
    r.destination_call_appearance = 3;
    r.conn_id = 200;
    r.ph_nai = 1;
    uint8_t out[80];
    memset(out, 0xEE, sizeof out);
    int size = l4_put_conn_ind(r, out);
    ASSERT_EQ(size_t(size), GetParam().size);
    bytes want = record(GetParam().size, {{0, be(r.code)}, {4, str("4711")}, {60, be(2)},
                                          {64, be(56)}, {68, {0, 0, 0, 'K'}}, {72, {3, 200}}});
    if (GetParam().size == 80)
        std::copy_n(be(1).begin(), 4, want.begin() + 76);
    EXPECT_EQ(bytes(out, out + size), want);
    if (size == 76) {
        EXPECT_EQ(out[76], 0xEE);   // nothing written past the record
    }

    l4_conn_ind back = {};
    l4_get_conn_ind(out, size, &back);
    EXPECT_EQ(back.code, r.code);
    EXPECT_STREQ(back.number, "4711");
    EXPECT_EQ(back.channel, 2);
    EXPECT_EQ(back.rate, 56);
    EXPECT_EQ(back.service, 'K');
    EXPECT_EQ(back.destination_call_appearance, 3);
    EXPECT_EQ(back.conn_id, 200);
    EXPECT_EQ(back.ph_nai, size == 80 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Records, ConnInd,
                         ::testing::Values(conn_case{L4_CONN_IN, 76}, conn_case{L4_CONN_CO, 80}));

TEST(L4Fifo, ConnIndFullNumber)
{
    // 54 characters fill the field with no NUL; the reader still stops there.
    l4_conn_ind r = {};
    r.code = L4_CONN_IN;
    std::string n54(54, '9');
    snprintf(r.number, sizeof r.number, "%s", n54.c_str());
    uint8_t out[80];
    l4_put_conn_ind(r, out);
    EXPECT_EQ(out[57], '9');
    EXPECT_EQ(out[58], 0);
    l4_conn_ind back = {};
    l4_get_conn_ind(out, 76, &back);
    EXPECT_EQ(std::string(back.number), n54);
}

TEST(L4Fifo, FacilityRecords)
{
    l4_fac_rq rq = {1, 201, 2, 3, 5, 7, 8, 127};
    uint8_t out[16];
    l4_put_fac_rq(rq, out);
    EXPECT_EQ(bytes(out, out + 12), (bytes{0, 0, 0x04, 0x05, 1, 201, 2, 3, 5, 7, 8, 127}));
    l4_fac_rq b = {};
    l4_get_fac_rq(out, 12, &b);
    EXPECT_EQ(b.facility_code, 201);
    EXPECT_EQ(b.conn_id, 127);
    EXPECT_EQ(b.button, 5);

    l4_fac_co co = {25, 255, 2, 1, 4, 6};
    l4_put_fac_co(co, out);
    EXPECT_EQ(bytes(out, out + 16),
              (bytes{0, 0, 0x04, 0x06, 25, 255, 2, 1, 4, 0, 0, 6, 0, 0, 0, 0}));
    l4_fac_co cb = {};
    l4_get_fac_co(out, 16, &cb);
    EXPECT_EQ(cb.call_appear, 6);
    EXPECT_EQ(cb.cause, 255);
}

TEST(L4Fifo, DebugRecord)
{
    uint8_t out[8];
    l4_put_set_debug_rq(9, out);
    EXPECT_EQ(bytes(out, out + 8), (bytes{0, 0, 0x04, 0x0C, 0, 0, 0, 9}));
    EXPECT_EQ(l4_get_set_debug_level(out, 8), 9);
    l4_put_set_debug_rq(42, out);
    EXPECT_EQ(l4_get_set_debug_level(out, 8), 42);
}

TEST(L4Fifo, PeerCheck)
{
    struct {
        uid_t uid;
        gid_t gid;
        uid_t self;
        long group;
        bool ok;
    } cases[] = {
        {0, 0, 1000, -1, true},       // root
        {1000, 50, 1000, -1, true},   // ourselves
        {1001, 50, 1000, -1, false},  // another user
        {1001, 50, 1000, 50, true},   // another user of the configured group
        {1001, 51, 1000, 50, false},
    };
    for (auto& c : cases)
        EXPECT_EQ(l4_peer_allowed(c.uid, c.gid, c.self, c.group), c.ok) << c.uid << " " << c.group;
}

TEST(L4Fifo, PeerGroupSetting)
{
    unsetenv(L4_PEER_GROUP_ENV);
    EXPECT_EQ(l4_peer_group(), -1);
    setenv(L4_PEER_GROUP_ENV, "123", 1);
    EXPECT_EQ(l4_peer_group(), 123);
    setenv(L4_PEER_GROUP_ENV, "root", 1);
    EXPECT_EQ(l4_peer_group(), 0);
    setenv(L4_PEER_GROUP_ENV, "no-such-group-here", 1);
    EXPECT_EQ(l4_peer_group(), -1);
    unsetenv(L4_PEER_GROUP_ENV);
}

}  // namespace
