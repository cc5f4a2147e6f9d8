// Every primitive of every variant, checked by what the primitive codec
// does with it: which codes exist and how many offset octets each has;
// which access functions may send it from call control; at which offset
// octet each element travels, so that an element the primitive does not
// take is left out; which rows must be present; how many instances of an
// element a primitive from call control may chain; and how long each text
// of an element may be and which characters it takes. The rows and texts
// come from our own transcription, so a changed code, side set, row,
// presence, repeat count or text step fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "codec_env.h"
#include "prim_rows.h"
#include "prim_texts.h"
#include "wire_helpers.h"

using namespace codec_test;

namespace {

using bytes = std::vector<uint8_t>;

using prog_names = std::vector<std::pair<std::string, const ns_instr*>>;

// The variant's primitive programs by name.
template <class P> prog_names programs(const P* p, unsigned n) {
    prog_names out;
    for (unsigned i = 0; i < n; ++i) out.emplace_back(p[i].name, p[i].prog);
    return out;
}
#define PROGS(ns, V) [] { return programs(ns::V##_SSDU_PROGS, ns::V##_SSDU_PROGS_NB); }

struct variant {
    const char* name;
    void (*use)();
    const prim_row* rows;
    size_t n;
    const std::vector<prog_texts>* texts;
    prog_names (*progs)();
};

template <size_t N>
variant V(const char* name, void (*use)(), const prim_row (&rows)[N], const std::vector<prog_texts>& texts,
          prog_names (*progs)()) {
    return {name, use, rows, N, &texts, progs};
}

const variant VARIANTS[] = {
    V("ets", use_ets, ETS_PRIMS, ETS_TEXTS, PROGS(ets_prog, ETS)),
    V("vn3", use_vn3, VN3_PRIMS, VN3_TEXTS, PROGS(vn3_prog, VN3)),
    V("vn6", use_vn6, VN6_PRIMS, VN6_TEXTS, PROGS(vn6_prog, VN6)),
    V("ntt", use_ntt, NTT_PRIMS, NTT_TEXTS, PROGS(ntt_prog, NTT)),
    V("hkt", use_hkt, HKT_PRIMS, HKT_TEXTS, PROGS(hkt_prog, HKT)),
    V("tr6", use_tr6, TR6_PRIMS, TR6_TEXTS, PROGS(tr6_prog, TR6)),
    V("ni2", use_ni2, NI2_PRIMS, NI2_TEXTS, PROGS(ni2_prog, NI2)),
    V("at5", use_at5, AT5_PRIMS, AT5_TEXTS, PROGS(at5_prog, AT5)),
    V("dms", use_dms, DMS_PRIMS, DMS_TEXTS, PROGS(dms_prog, DMS)),
    V("au1", use_au1, AU1_PRIMS, AU1_TEXTS, PROGS(au1_prog, AU1)),
    V("bt2", use_bt2, BT2_PRIMS, BT2_TEXTS, PROGS(bt2_prog, BT2)),
};

const prim_row* find(const variant& v, uint8_t code) {
    for (size_t i = 0; i < v.n; ++i)
        if (v.rows[i].code == code) return &v.rows[i];
    return nullptr;
}

bool same(const prim_elem& a, const prim_elem& b) { return a.cs == b.cs && a.id == b.id; }

// Single-octet elements other than the congestion level carry no values.
bool has_values(const prim_elem& e) { return e.cs != 15 || e.id == 0x30; }

// The offset octet of row k: in-use rows only take one.
size_t octet_of(const prim_row& p, size_t k) {
    size_t o = 0;
    for (size_t j = 0; j < k; ++j) o += p.els[j].in_use;
    return o;
}

// Digits for texts, as many as a length octet can ask for.
uint8_t* digits() {
    static uint8_t d[256];
    std::memset(d, '1', sizeof d);
    return d;
}

// The variant's primitive program for the element, from any row naming it.
const ns_instr* program_of(uint8_t cs, uint8_t id) {
    for (uint8_t i = 0; i < p_net_param->mx_size_ssdu; ++i)
        for (uint8_t k = 0; k < p_tab_ssdu[i].nb; ++k)
            if (p_tab_ssdu[i].ie[k].codeset == cs && p_tab_ssdu[i].ie[k].id == id && p_tab_ssdu[i].ie[k].prog)
                return p_tab_ssdu[i].ie[k].prog;
    return nullptr;
}

// Contents a primitive from call control may carry, by degrees: each text
// the program names gets one or more digits (the smallest length the
// program admits); at degree 2 each field also gets the first value its
// list admits, at degree 3 the last.
void admissible(uint8_t* inst, const ns_instr* prog, int degree) {
    for (const ns_instr* in = prog; in && in->op != NS_OP_END; ++in) {
        if (degree < 2) {
            // texts only
        } else if (in->op == NS_OP_FIELD && in->a1 && in->a1 < p_net_param->size_tab_tabl && p_tab_tabl[in->a1].nb)
            inst[in->field] = p_tab_tabl[in->a1].values[degree == 2 ? 0 : p_tab_tabl[in->a1].nb - 1];
        else if (in->op == NS_OP_XFIELD && in->a1 && in->a1 < p_net_param->size_tab_tabx) {
            const ns_tabx_row& t = p_tab_tabx[in->a1];
            for (uint8_t i = 0; i < t.nb; ++i)
                if (t.subs[i].lgth > 1 && t.subs[i].octets[0] == inst[in->field]) {
                    inst[in->field2] = t.subs[i].octets[degree == 2 ? 1 : t.subs[i].lgth - 1];
                    break;
                }
        }
        else if (in->op == NS_OP_CONST)
            inst[in->field] = in->a1;
        if (in->op == NS_OP_STRING) {
            inst[in->field] = std::min<uint8_t>(std::max<uint8_t>(in->a1, 1), in->a2);
            uint8_t* const t = digits();
            std::memcpy(inst + in->field2, &t, sizeof t);
        }
    }
}

// One more registered instance of the element, with its defaults and
// contents admissible to the given degree; `tweak` then changes it.
using tweak_fn = std::function<void(uint8_t* inst)>;
bool add_instance(uint8_t cs, uint8_t id, int degree = 0, const tweak_fn& tweak = nullptr) {
    const uint8_t x = nb_ie_i(cs, id);
    if (!ns_ie_instance_fits(cs, id, x) && !(cs == 15 && id != 0x30)) return false;
    direction = NS_DIR_SSDU_ENC;
    ie_implicit_val_x(cs, id, x);
    const uint8_t r = ns_access_tab_ie(uint16_t(cs << 8 | id));
    if (r != RES_NO_INDEX && p_tab_ie[r].area) {
        uint8_t* inst = p_tab_ie[r].area + size_t(x) * p_tab_ie[r].inst_size;
        // A text the defaults give a length but no characters is left
        // empty: whatever looks like an absent text address becomes none.
        constexpr size_t A = sizeof(uint8_t*);
        for (size_t o = 0; o + A <= p_tab_ie[r].inst_size; o += A)
            if (std::all_of(inst + o, inst + o + A, [](uint8_t c) { return c == 0xFF; })) std::fill_n(inst + o, A, 0);
        if (degree) admissible(inst, program_of(cs, id), degree);
        if (tweak) tweak(inst);
    }
    return set_ie_i(cs, id) == x + 1;
}

std::string records() {
    std::string s;
    char buf[16];
    for (uint8_t i = 0; i < nb_error; ++i) {
        std::snprintf(buf, sizeof buf, "%c%02X ", error_stack[i].code, error_stack[i].value);
        s += buf;
    }
    return s;
}

bool named(char code, uint8_t id) {
    for (uint8_t i = 0; i < nb_error; ++i)
        if (error_stack[i].code == code && error_stack[i].value == id) return true;
    return false;
}

// The primitive written from the instances registered so far.
bytes put(uint8_t code, uint8_t* result) { return wire::put_ssdu(code, result, 500); }

// The primitive read from call control on an access of function `fct`.
std::string get(uint8_t code, const bytes& b, uint8_t fct) {
    core.function = fct;
    wire::get_ssdu(code, b);
    return records();
}

uint8_t sender(const prim_row& p) { return (p.side & FG_TE_NET) ? FG_TE_NET : FG_TE_NT; }

class PrimRows : public ::testing::TestWithParam<size_t> {};

} // namespace

TEST_P(PrimRows, CodesAndOffsetOctets)
{
    const variant& v = VARIANTS[GetParam()];
    v.use();
    for (unsigned c = 0x20; c < 0x7F; ++c) {
        SCOPED_TRACE(testing::Message() << v.name << " code '" << char(c) << "'");
        new_event('d');
        const prim_row* p = find(v, uint8_t(c));
        uint8_t r = 0;
        const bytes b = put(uint8_t(c), &r);
        if (!p) {
            EXPECT_EQ(r, RES_FAILED);
            EXPECT_TRUE(named('a', uint8_t(c))) << records();
            continue;
        }
        ASSERT_EQ(r, RES_DONE) << records();
        // No element: the body is the offset octets, all 0.
        ASSERT_EQ(b.size(), p->els.size());
        for (size_t k = 0; k < octet_of(*p, p->els.size()); ++k) EXPECT_EQ(b[k], 0) << k;
    }
}

TEST_P(PrimRows, SideSetsAndFirstMandatoryRow)
{
    const variant& v = VARIANTS[GetParam()];
    v.use();
    for (size_t i = 0; i < v.n; ++i) {
        const prim_row& p = v.rows[i];
        const prim_elem* first_m = nullptr;
        for (const prim_elem& e : p.els)
            if (e.in_use && e.pres == 'M') { first_m = &e; break; }
        for (uint8_t fct : {FG_TE_NET, FG_TE_NT}) {
            SCOPED_TRACE(testing::Message() << v.name << " '" << char(p.code) << "' on function " << int(fct));
            // Every offset octet 0: nothing present.
            const std::string got = get(p.code, bytes(p.els.size(), 0), fct);
            if (!(p.side & fct))
                EXPECT_TRUE(named('a', p.code)) << got;
            else if (first_m)
                EXPECT_TRUE(named('c', first_m->id)) << got;
            else
                EXPECT_EQ(got, "");
        }
    }
}

TEST_P(PrimRows, EachElementAtItsOffsetOctet)
{
    const variant& v = VARIANTS[GetParam()];
    v.use();
    std::set<uint16_t> keys;
    for (size_t i = 0; i < v.n; ++i)
        for (const prim_elem& e : v.rows[i].els) keys.insert(uint16_t(e.cs << 8 | e.id));
    std::vector<std::string> unwritten;
    for (size_t i = 0; i < v.n; ++i) {
        const prim_row& p = v.rows[i];
        for (uint16_t key : keys) {
            const prim_elem e{uint8_t(key >> 8), uint8_t(key), 'O', 1, 1};
            SCOPED_TRACE(testing::Message() << v.name << " '" << char(p.code) << "' element " << int(e.cs) << "/0x"
                                            << std::hex << int(e.id));
            new_event('d');
            if (!add_instance(e.cs, e.id)) continue;
            uint8_t r = 0;
            const bytes b = put(p.code, &r);
            if (r != RES_DONE) {
                unwritten.push_back(std::string(1, char(p.code)) + "/" + std::to_string(key));
                continue;
            }
            // One instance: the first row of each run naming the element
            // gets it; a primitive without such a row leaves it out.
            bool carried = false;
            for (size_t k = 0; k < p.els.size(); ++k) {
                if (!p.els[k].in_use) continue;
                const bool first_of_run = same(p.els[k], e) && !(k > 0 && same(p.els[k - 1], e));
                carried |= first_of_run;
                EXPECT_EQ(b[octet_of(p, k)] != 0, first_of_run) << "row " << k;
            }
            if (!carried) {
                EXPECT_EQ(b.size(), p.els.size());
            }
        }
    }
    std::printf("%s: %zu not written with defaults: %s\n", v.name, unwritten.size(),
                testing::PrintToString(unwritten).c_str());
}

// A failure that names the primitive, a missing row or a repeat: the
// rows, not the contents, are at fault.
bool row_fault() {
    for (uint8_t i = 0; i < nb_error; ++i)
        if (std::strchr("acn", error_stack[i].code)) return true;
    return false;
}

// Primitive p from call control with `copies` instances of row k's element
// and one of each other mandatory row's, their contents admissible to the
// degrees found by `reach`.
struct carrier {
    const prim_row& p;
    size_t k;
    uint8_t fct;
    int dm = 0, de = 0;   // degrees of the other mandatory rows' contents and of this one's

    const prim_elem& e() const { return p.els[k]; }

    bytes with(unsigned copies, const tweak_fn& tweak = nullptr) const {
        new_event('d');
        bool ok = true;
        for (const prim_elem& m : p.els)
            if (m.in_use && m.pres == 'M' && !same(m, e()) && !nb_ie_i(m.cs, m.id)) ok &= add_instance(m.cs, m.id, dm);
        for (unsigned c = 0; c < copies; ++c) ok &= add_instance(e().cs, e().id, de, c ? nullptr : tweak);
        uint8_t r = 0;
        bytes b = put(p.code, &r);
        return ok && r == RES_DONE ? b : bytes{};
    }

    // The next degrees, and access (basic rate, then primary rate), after
    // those tried, with which one instance is taken without error; false,
    // with the last records, when none is left.
    int tried = -1;
    bool reach(std::string& failed) {
        for (int d = tried + 1; d < 32; tried = d++) {
            dm = d / 4 % 4;
            de = d % 4;
            core.itf = d < 16 ? NS_BRI : NS_PRI;
            core.conn_type = d < 16 ? 2 : 1;
            const bytes b = with(1);
            if (b.empty()) continue;
            failed = get(p.code, b, fct);
            // The mandatory rows and this one are all the primitive needs.
            EXPECT_FALSE(row_fault()) << failed;
            if (failed.empty()) {
                tried = d;
                return true;
            }
        }
        return false;
    }
};

std::string where(const prim_row& p, size_t k, const std::string& why = "") {
    return std::string(1, char(p.code)) + std::to_string(k) + (why.empty() ? "" : ":" + why);
}

TEST_P(PrimRows, MandatoryRowsAndRepeatsFromCallControl)
{
    const variant& v = VARIANTS[GetParam()];
    v.use();
    std::vector<std::string> unreached;
    unsigned checked = 0;
    for (size_t i = 0; i < v.n; ++i) {
        const prim_row& p = v.rows[i];
        if (!p.side) continue;
        for (size_t k = 0; k < p.els.size(); ++k) {
            const prim_elem& e = p.els[k];
            SCOPED_TRACE(testing::Message() << v.name << " '" << char(p.code) << "' row " << k << " " << int(e.cs)
                                            << "/0x" << std::hex << int(e.id));
            carrier c{p, k, sender(p)};
            if (!e.in_use) {
                // No offset octet: what would be its octet leads nowhere.
                if (octet_of(p, p.els.size()) != octet_of(p, k)) continue;
                bytes b(p.els.size() + 20, 0xFF);
                std::fill(b.begin(), b.begin() + long(p.els.size()), 0);
                b[octet_of(p, k)] = uint8_t((p.els.size() + 3) & ~3u);
                EXPECT_EQ(get(p.code, b, c.fct), "");
                EXPECT_EQ(nb_ie_i(e.cs, e.id), 0);
                continue;
            }
            std::string failed;
            if (!c.reach(failed)) {
                unreached.push_back(where(p, k, failed));
                continue;
            }
            ++checked;
            EXPECT_EQ(nb_ie_i(e.cs, e.id), 1);
            if (e.pres == 'M') {
                const std::string got = get(p.code, c.with(0), c.fct);
                EXPECT_TRUE(named('c', e.id)) << got;
            }
            if (!has_values(e)) continue;
            // As many instances as the row admits pass; one more, made by
            // chaining the last back to the first, is refused.
            bytes most = c.with(e.max);
            ASSERT_FALSE(most.empty()) << "no room for " << int(e.max) << " instances";
            EXPECT_EQ(get(p.code, most, c.fct), "");
            EXPECT_EQ(nb_ie_i(e.cs, e.id), e.max);
            const uint8_t first = most[octet_of(p, k)];
            uint8_t last = first;
            while (most[last]) last = most[last];
            most[last] = first;
            const std::string got = get(p.code, most, c.fct);
            EXPECT_TRUE(named('n', e.id)) << int(e.max) + 1 << " instances: " << got;
        }
    }
    // Rows whose contents need more than defaults and list values (a
    // facility's components, a call appearance's call) are listed, not
    // checked.
    std::printf("%s: %u rows checked, %zu not reached: %s\n", v.name, checked, unreached.size(),
                testing::PrintToString(unreached).c_str());
    EXPECT_LT(unreached.size() * 4, checked);
}

// The text steps of a program, as the codec has them.
std::vector<const ns_instr*> strings_of(const ns_instr* prog) {
    std::vector<const ns_instr*> out;
    for (const ns_instr* in = prog; in && in->op != NS_OP_END; ++in)
        if (in->op == NS_OP_STRING) out.push_back(in);
    return out;
}

TEST_P(PrimRows, EveryProgramsTextSteps)
{
    const variant& v = VARIANTS[GetParam()];
    const prog_names progs = v.progs();
    std::set<std::string> names;
    for (const auto& [name, prog] : progs) names.insert(name);
    std::set<std::string> listed;
    for (const prog_texts& t : *v.texts) listed.insert(t.prog);
    EXPECT_EQ(names, listed);
    for (const prog_texts& t : *v.texts) {
        SCOPED_TRACE(t.prog);
        const ns_instr* prog = nullptr;
        for (const auto& [name, pr] : progs)
            if (name == t.prog) prog = pr;
        if (!prog) continue;
        const std::vector<const ns_instr*> s = strings_of(prog);
        ASSERT_EQ(s.size(), t.steps.size());
        for (size_t j = 0; j < s.size(); ++j) {
            EXPECT_EQ(s[j]->a1, t.steps[j].min) << j;
            EXPECT_EQ(s[j]->a2, t.steps[j].max) << j;
            EXPECT_EQ(s[j]->a3, std::string("adko").find(t.steps[j].kind) + 1) << j;
        }
    }
}

// A character each kind of text admits and one it refuses (none for
// unchecked octets): the admitted one is refused by the next narrower
// kind.
struct kind_chars { char kind; uint8_t good, bad; };
const kind_chars KINDS[] = {{'a', 'A', 0x85}, {'d', '7', '*'}, {'k', '#', 'A'}, {'o', 0x85, 0}};

uint8_t text_buf[300];

TEST_P(PrimRows, TextBoundsAndCharactersFromCallControl)
{
    const variant& v = VARIANTS[GetParam()];
    v.use();
    const prog_names progs = v.progs();
    std::vector<std::string> unreached;
    unsigned checked = 0;
    for (size_t i = 0; i < v.n; ++i) {
        const prim_row& p = v.rows[i];
        if (!p.side) continue;
        const uint8_t ri = ns_access_tab_ssdu(p.code);
        if (ri == RES_NO_INDEX) continue;
        for (size_t k = 0; k < p.els.size() && k < p_tab_ssdu[ri].nb; ++k) {
            const prim_elem& e = p.els[k];
            const ns_instr* prog = p_tab_ssdu[ri].ie[k].prog;
            std::string name;
            for (const auto& [n, pr] : progs)
                if (pr == prog) name = n;
            const prog_texts* t = nullptr;
            for (const prog_texts& x : *v.texts)
                if (name == x.prog) t = &x;
            const std::vector<const ns_instr*> s = strings_of(prog);
            if (!e.in_use || !t || s.size() != t->steps.size()) continue;
            for (size_t j = 0; j < s.size(); ++j) {
                const text_step& step = t->steps[j];
                SCOPED_TRACE(testing::Message() << v.name << " '" << char(p.code) << "' row " << k << " " << name
                                                << " text " << j);
                // Texts of other steps sharing the length field settle
                // what they share only.
                bool same_bounds = true, same_kind = true;
                for (size_t o = 0; o < s.size(); ++o)
                    if (o != j && s[o]->field == s[j]->field) {
                        same_bounds &= t->steps[o].min == step.min && t->steps[o].max == step.max;
                        same_kind &= t->steps[o].kind == step.kind;
                    }
                carrier c{p, k, sender(p)};
                std::string failed;
                // A text of `len` characters ending in `last`; with `instead`,
                // that character is then changed in the body itself (the
                // writer may mend characters on the way out).
                auto text = [&](unsigned len, uint8_t last, uint8_t instead = 0) {
                    std::memset(text_buf, '1', sizeof text_buf);
                    if (len) text_buf[len - 1] = last;
                    bytes b = c.with(1, [&](uint8_t* inst) {
                        inst[s[j]->field] = uint8_t(len);
                        uint8_t* const tp = text_buf;
                        std::memcpy(inst + s[j]->field2, &tp, sizeof tp);
                    });
                    if (instead && !b.empty()) {
                        const size_t off = b[octet_of(p, k)];
                        size_t end = b.size();
                        for (size_t o = 0; o < octet_of(p, p.els.size()); ++o)
                            if (b[o] > off && b[o] < end) end = b[o];
                        for (size_t x = end; x-- > off;)
                            if (b[x] == last) {
                                b[x] = instead;
                                break;
                            }
                    }
                    get(p.code, b, c.fct);
                };
                // Contents with which the program takes this text: one far
                // too long is refused.
                bool active = false;
                while (!active && c.reach(failed)) {
                    text(200, '1');
                    active = named('e', e.id);
                }
                if (!active) {
                    unreached.push_back(where(p, k, name + ":" + failed));
                    continue;
                }
                if (same_bounds) {
                    text(step.max + 1, '1');
                    EXPECT_TRUE(named('e', e.id)) << "past the largest length: " << records();
                    text(step.max, '1');
                    EXPECT_FALSE(named('e', e.id)) << "at the largest length: " << records();
                    text(step.min, '1');
                    EXPECT_FALSE(named('e', e.id)) << "at the smallest length: " << records();
                    if (step.min) {
                        text(step.min - 1, '1');
                        EXPECT_TRUE(named('e', e.id)) << "short of the smallest length: " << records();
                    }
                }
                if (same_kind) {
                    const unsigned len = std::max(step.min, 1u);
                    for (const kind_chars& kc : KINDS) {
                        if (kc.kind != step.kind) continue;
                        text(len, kc.good);
                        EXPECT_FALSE(named('d', e.id)) << "character admitted: " << records();
                        if (!kc.bad) continue;
                        text(len, kc.good, kc.bad);
                        EXPECT_TRUE(named('d', e.id)) << "character refused: " << records();
                    }
                }
                ++checked;
            }
        }
    }
    // Texts whose program takes them only with contents of their own (a
    // subaddress of another type, a facility's components) are listed.
    std::printf("%s: %u texts checked, %zu not reached: %s\n", v.name, checked, unreached.size(),
                testing::PrintToString(unreached).c_str());
    EXPECT_LT(unreached.size() * 2, checked);
}

INSTANTIATE_TEST_SUITE_P(Variants, PrimRows, ::testing::Range<size_t>(0, std::size(VARIANTS)),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(VARIANTS[i.param].name); });
