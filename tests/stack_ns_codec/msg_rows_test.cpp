// Every element row of every variant's received messages, checked by what
// the decoder does at its edges: an element one octet past its largest
// total length (with the octets a variant tolerates) or one short of its
// smallest is refused and named, one at the edge is not; an element the
// user side only sends is refused when received; one repeat more than the
// row allows is refused. The rows come from our own transcription, so a
// changed limit, direction or repeat count in a table fails here.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "codec_env.h"
#include "msg_rows.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;
constexpr uint8_t CR = 0x05;
constexpr uint8_t FCT = 1;   // the user side of the access

// Contents tried, in order, for an element a message requires, so that
// the element under test is reached: the variants part on bearer coding,
// locations, restart classes and the like.
const std::map<uint16_t, std::vector<bytes>>& candidates()
{
    // Keyed by codeset << 8 | identifier.
    static const std::map<uint16_t, std::vector<bytes>> m = {
        {0x601, {{0x01, 0x00}, {0x07, 0x00}}},   // service indicator
        {0x04, {{0x80, 0x90, 0xA3}, {0x80, 0x90, 0xA2}, {0x88, 0x90}, {0x80, 0x90}, {0x88, 0x90, 0xA2}}},
        {0x08, {{0x80, 0x90}, {0x82, 0x90}, {0x81, 0x90}, {0x80, 0x80, 0x90}, {0x90}, {0x80, 0x81}}},
        {0x14, {{0x0A}, {0x00}}},
        {0x18, {{0x89}, {0x8A}, {0x81}, {0x83}}},
        {0x1C, {{0x91, 0xA1, 0x0E, 0x02, 0x01, 0x05, 0x02, 0x01, 0x01, 0x30, 0x06, 0x81, 0x01, 0x01, 0x82, 0x01,
                 0x01}}},
        {0x1E, {{0x82, 0x88}, {0x80, 0x88}, {0x82, 0x81}, {0x81, 0x88}}},
        {0x20, {{0x00, 'A', 'B'}, {0x00, 'x'}, {0x00, 0x01, 0x01}}},
        {0x27, {{0x81}, {0x80}, {0x82}, {0xF1}, {0x83}}},
        {0x28, {{'h', 'i'}, {0xB1, 0x80, 'h', 'i'}}},
        {0x3B, {{0x01, 0x81}, {0x00, 0x80}}},
        {0x70, {{0x80, '1', '2'}, {0x81, '5', '5'}, {0xC1, '5', '5'}}},
        {0x79, {{0x80}, {0x87}, {0x86}}},
        {0x7D, {{0x91, 0x81}}},
        {0x7E, {{0x04, 'h', 'i'}, {0x00, 'h', 'i'}}},
    };
    return m;
}

bytes element(uint8_t id, unsigned total, uint8_t cs = 0)
{
    bytes e = {id, uint8_t(total - 2)};
    auto c = candidates().find(uint16_t(cs << 8 | id));
    const bytes* s = c != candidates().end() ? &c->second[0] : nullptr;
    for (unsigned i = 0; i + 2 < total; ++i) e.push_back(s && i < s->size() ? (*s)[i] : uint8_t(0x80 | (i & 0x0F)));
    return e;
}

// A total length within the row, with the usual contents where known.
unsigned plain_total(const elem_row& r)
{
    auto c = candidates().find(uint16_t(r.cs << 8 | r.id));
    const unsigned usual = c != candidates().end() ? unsigned(c->second[0].size()) + 2 : 3;
    return std::min<unsigned>(std::max<unsigned>(usual, r.min), r.max);
}

bool is_restart(uint8_t t) { return t == 0x46 || t == 0x4E; }

struct variant { const char* name; void (*use)(); const msg_rows* rows; size_t n; };

template <size_t N> variant V(const char* name, void (*use)(), const msg_rows (&rows)[N]) { return {name, use, rows, N}; }

const variant VARIANTS[] = {
    V("ets", use_ets, ETS_ROWS), V("vn3", use_vn3, VN3_ROWS), V("vn6", use_vn6, VN6_ROWS),
    V("ntt", use_ntt, NTT_ROWS), V("hkt", use_hkt, HKT_ROWS), V("tr6", use_tr6, TR6_ROWS),
    V("ni2", use_ni2, NI2_ROWS), V("at5", use_at5, AT5_ROWS), V("dms", use_dms, DMS_ROWS),
    V("au1", use_au1, AU1_ROWS),
};

struct outcome { std::string records; bool named(const std::string& codes, uint8_t id) const; };
std::vector<std::pair<char, uint8_t>> last;

outcome run(const msg_rows& m, const bytes& msg)
{
    new_event('d');
    core.calls.clear();
    const bool new_call = m.type == 0x05 || m.type == 0xFD;   // SETUP, and North America's K_SETUP
    core.ces = new_call ? 0 : 1;
    if (!new_call && !is_restart(m.type)) add_call(internal_ref(CR, true), 10);
    decode(msg);
    outcome o;
    last.clear();
    for (uint8_t i = 0; i < nb_error; ++i) {
        last.push_back({char(error_stack[i].code), error_stack[i].value});
        char buf[16];
        std::snprintf(buf, sizeof buf, "%c%02X ", error_stack[i].code, error_stack[i].value);
        o.records += buf;
    }
    return o;
}

bool names(uint8_t id)
{
    for (auto& [c, v] : last)
        if (v == id) return true;
    return false;
}

bool outcome::named(const std::string& codes, uint8_t id) const
{
    for (auto& [c, v] : last)
        if (v == id && codes.find(c) != std::string::npos) return true;
    return false;
}

// The codeset shift the variant takes: non-locking where it may, else
// locking.
uint8_t shift_to(const msg_rows& m, uint8_t cs)
{
    const uint8_t non_locking = uint8_t(0x98 | cs);
    bytes msg = {0x08, 0x01, CR, m.type, non_locking, 0x7F, 0x01, 0x00};
    run(m, msg);
    return names(non_locking) ? uint8_t(0x90 | cs) : non_locking;
}

bytes header(const msg_rows& m) { return {0x08, 0x01, uint8_t(is_restart(m.type) ? 0x00 : CR), m.type}; }

// The message: its required and conditional elements (codeset 0, other
// than the one under test), each with the first contents the variant
// takes, and `e` in codeset `cs`, in identifier order.
bytes wire(const msg_rows& m, uint8_t cs, uint8_t skip, const bytes& e)
{
    std::vector<bytes> elems, shifted;
    for (const elem_row& r : m.els) {
        if (r.pres == 'O' || !(r.recv & FCT) || (r.id == skip && r.cs == cs)) continue;
        auto c = candidates().find(uint16_t(r.cs << 8 | r.id));
        if (c == candidates().end()) continue;
        for (const bytes& content : c->second) {
            bytes el;
            if (r.cs) el.push_back(shift_to(m, r.cs));
            el.push_back(r.id);
            el.push_back(uint8_t(content.size()));
            el.insert(el.end(), content.begin(), content.end());
            bytes msg = header(m);
            for (const bytes& x : elems) msg.insert(msg.end(), x.begin(), x.end());
            msg.insert(msg.end(), el.begin(), el.end());
            run(m, msg);
            if (!names(r.id) || &content == &c->second.back()) {
                (r.cs ? shifted : elems).push_back(el);
                break;
            }
        }
    }
    bytes out = header(m);
    bool placed = false;
    auto place = [&] {
        if (cs) out.push_back(shift_to(m, cs));
        out.insert(out.end(), e.begin(), e.end());
        placed = true;
    };
    for (const bytes& x : elems) {
        if (!placed && cs == 0 && e[0] < x[0]) place();
        out.insert(out.end(), x.begin(), x.end());
    }
    if (!placed) place();
    for (const bytes& x : shifted) out.insert(out.end(), x.begin(), x.end());
    return out;
}

// A fatal record naming another element or the message: decoding
// stopped before the element under test.
bool fatal_elsewhere(uint8_t id)
{
    for (uint8_t i = 0; i < nb_error; ++i)
        if (error_stack[i].severity == 'F' && error_stack[i].value != id) return true;
    return false;
}

bool received(const msg_rows& m) { return m.recv && (m.itf & 1); }

// Whether any row of the message lets this side receive the element.
bool receivable(const msg_rows& m, uint8_t cs, uint8_t id)
{
    for (const elem_row& r : m.els)
        if (r.cs == cs && r.id == id && (r.recv & FCT)) return true;
    return false;
}

class MsgRows : public ::testing::TestWithParam<size_t> {};

} // namespace

TEST_P(MsgRows, LengthBoundsDirectionsAndRepeats)
{
    const variant& v = VARIANTS[GetParam()];
    v.use();
    const unsigned extra = p_net_param->mx_additional_octet;
    unsigned checked = 0;
    std::vector<std::string> unreached;
    for (size_t k = 0; k < v.n; ++k) {
        const msg_rows& m = v.rows[k];
        if (!received(m)) continue;
        for (const elem_row& r : m.els) {
            SCOPED_TRACE(testing::Message() << v.name << " message 0x" << std::hex << int(m.type) << " element "
                                            << int(r.cs) << "/0x" << int(r.id));
            if (!receivable(m, r.cs, r.id)) {
                outcome o = run(m, wire(m, r.cs, r.id, element(r.id, std::max<unsigned>(r.min, 3), r.cs)));
                if (fatal_elsewhere(r.id)) {
                    unreached.push_back(testing::PrintToString(int(m.type)) + "/" + testing::PrintToString(int(r.id)));
                    continue;
                }
                EXPECT_TRUE(o.named("P", r.id)) << "sent only, yet received: " << o.records;
                ++checked;
                continue;
            }
            if (!(r.recv & FCT) || r.pres == 'C') continue;
            // The element at a length within its row must be reached: a
            // message whose other required elements this test cannot fill
            // is counted, not checked.
            run(m, wire(m, r.cs, r.id, element(r.id, std::max<unsigned>(r.min, std::min<unsigned>(r.max, 3)), r.cs)));
            if (fatal_elsewhere(r.id)) {
                unreached.push_back(testing::PrintToString(int(m.type)) + "/" + testing::PrintToString(int(r.id)));
                continue;
            }
            const std::string len_codes = r.pres == 'M' ? "ST" : "U";
            if (r.max < 255 && r.max + extra + 1 <= 257) {
                outcome o = run(m, wire(m, r.cs, r.id, element(r.id, r.max + extra + 1, r.cs)));
                EXPECT_TRUE(o.named(len_codes, r.id)) << "past the largest length: " << o.records;
                o = run(m, wire(m, r.cs, r.id, element(r.id, r.max + extra, r.cs)));
                EXPECT_FALSE(o.named(len_codes, r.id)) << "at the largest length: " << o.records;
                ++checked;
            }
            // One repeat past the row's limit, where the contents we have
            // decode.
            const bytes one = element(r.id, plain_total(r), r.cs);
            run(m, wire(m, r.cs, r.id, one));
            if (!names(r.id)) {
                // The instance area may hold fewer than the row admits.
                unsigned limit = 0;
                while (limit < r.occ && ns_ie_instance_fits(r.cs, r.id, uint8_t(limit))) ++limit;
                bytes copies;
                for (unsigned i = 0; i <= limit; ++i) copies.insert(copies.end(), one.begin(), one.end());
                outcome o = run(m, wire(m, r.cs, r.id, copies));
                EXPECT_TRUE(o.named("R", r.id)) << limit + 1 << " repeats: " << o.records;
                if (limit > 1) {
                    copies.resize(one.size() * limit);
                    o = run(m, wire(m, r.cs, r.id, copies));
                    EXPECT_FALSE(o.named("R", r.id)) << limit << " repeats: " << o.records;
                }
            }
            // An empty element counts as missing: a required one is named
            // as such, an optional one passes unseen.
            if (r.min > 3 || (r.min == 3 && r.pres == 'M')) {
                const std::string short_codes = len_codes + (r.min == 3 ? "Q" : "");
                outcome o = run(m, wire(m, r.cs, r.id, element(r.id, r.min - 1, r.cs)));
                EXPECT_TRUE(o.named(short_codes, r.id)) << "short of the smallest length: " << o.records;
                o = run(m, wire(m, r.cs, r.id, element(r.id, r.min, r.cs)));
                EXPECT_FALSE(o.named(len_codes, r.id)) << "at the smallest length: " << o.records;
                ++checked;
            }
        }
    }
    // Most rows are reached; those that are not need required contents of
    // a variant's own (1TR6's and DMS-100's set-up, a K_SETUP's), and are
    // listed.
    EXPECT_LT(unreached.size(), checked) << testing::PrintToString(unreached);
    std::printf("%s: %u rows checked, %zu not reached: %s\n", v.name, checked, unreached.size(),
                testing::PrintToString(unreached).c_str());
}

INSTANTIATE_TEST_SUITE_P(Variants, MsgRows, ::testing::Range<size_t>(0, std::size(VARIANTS)),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(VARIANTS[i.param].name); });
