// Path records and their texts, by 32-bit reference; the wire form.
#include "bcp_path.h"

#include <cstdlib>
#include <cstring>

bcp_ref paths = 0;

namespace {

// Growable tables; slot i holds reference i + 1.
template <typename T> struct ref_table {
    T **slot = nullptr;
    uint32_t cap = 0;

    bcp_ref put(T *v)
    {
        for (uint32_t i = 0; i < cap; i++)
            if (slot[i] == nullptr) {
                slot[i] = v;
                return i + 1;
            }
        uint32_t ncap = cap ? cap * 2 : 64;
        T **n = static_cast<T **>(realloc(slot, ncap * sizeof(T *)));
        if (n == nullptr)
            return 0;
        for (uint32_t i = cap; i < ncap; i++)
            n[i] = nullptr;
        slot = n;
        n[cap] = v;
        bcp_ref r = cap + 1;
        cap = ncap;
        return r;
    }
    T *at(bcp_ref r) const { return r >= 1 && r <= cap ? slot[r - 1] : nullptr; }
    void drop(bcp_ref r)
    {
        if (r >= 1 && r <= cap)
            slot[r - 1] = nullptr;
    }
    bcp_ref find(const T *v) const
    {
        for (uint32_t i = 0; i < cap; i++)
            if (slot[i] == v)
                return i + 1;
        return 0;
    }
};

ref_table<char> texts;
ref_table<bcp_path_t> records;

}  // namespace

const char *bcp_text(bcp_ref ref)
{
    const char *t = texts.at(ref);
    return t ? t : "";
}

bcp_ref bcp_text_new(const char *text)
{
    if (text == nullptr || *text == '\0')
        return 0;
    char *copy = strdup(text);
    if (copy == nullptr)
        return UINT32_MAX;
    bcp_ref r = texts.put(copy);
    if (r == 0) {
        free(copy);
        return UINT32_MAX;
    }
    return r;
}

void bcp_text_free(bcp_ref ref)
{
    char *t = texts.at(ref);
    if (t != nullptr) {
        texts.drop(ref);
        free(t);
    }
}

bcp_ref *bcp_path_texts(bcp_path_t *p, int i)
{
    bcp_ref *const all[BCP_PATH_TEXTS] = {&p->pap_peer_id, &p->pap_peer_password, &p->chap_peer_name,
                                          &p->chap_peer_secret, &p->pap_id, &p->pap_password,
                                          &p->chap_name, &p->chap_secret};
    return all[i];
}

bcp_path_t *bcp_path_alloc()
{
    auto *p = static_cast<bcp_path_t *>(calloc(1, sizeof(bcp_path_t)));
    if (p == nullptr)
        return nullptr;
    if (records.put(p) == 0) {
        free(p);
        return nullptr;
    }
    return p;
}

bcp_path_t *bcp_path_at(bcp_ref ref) { return records.at(ref); }
bcp_ref bcp_path_ref(const bcp_path_t *p) { return p ? records.find(p) : 0; }

void bcp_path_release(bcp_path_t *p)
{
    bcp_ref r = records.find(p);
    if (r != 0)
        records.drop(r);
    free(p);
}

bcp_path_t *bcp_path_first() { return records.at(paths); }
bcp_path_t *bcp_path_next(const bcp_path_t *p) { return p ? records.at(p->next) : nullptr; }

namespace {

void put32(uint8_t *o, uint32_t v)
{
    o[0] = uint8_t(v >> 24);
    o[1] = uint8_t(v >> 16);
    o[2] = uint8_t(v >> 8);
    o[3] = uint8_t(v);
}

void put16(uint8_t *o, uint16_t v)
{
    o[0] = uint8_t(v >> 8);
    o[1] = uint8_t(v);
}

// Byte ranges [from, to) of 32-bit words; halves listed apart; the rest
// (numbers, endpoint, names, counter blocks, the IPv4 address) are bytes.
struct span { uint16_t from, to; };
constexpr span word_spans[] = {{0, 144}, {1400, 1488}, {1528, 1544}, {1548, 1744},
                               {2204, 2564}, {2572, 2648}};
constexpr uint16_t half_offsets[] = {144, 146, 1544, 1546, 1744, 2002, 2564, 2566, 2568, 2570};

}  // namespace

void bcp_path_wire(const bcp_path_t *p, uint8_t out[BCP_PATH_SIZE])
{
    const auto *raw = reinterpret_cast<const uint8_t *>(p);
    memcpy(out, raw, BCP_PATH_SIZE);
    auto word = [&](size_t off) {
        uint32_t v;
        memcpy(&v, raw + off, 4);
        put32(out + off, v);
    };
    for (const span &s : word_spans)
        for (size_t off = s.from; off < s.to; off += 4)
            word(off);
    for (int i = 0; i < BCP_MAXLINKS; i++)
        for (size_t off = 108; off < 120; off += 4)
            word(offsetof(bcp_path_t, link) + i * sizeof(bcp_link_t) + off);
    for (uint16_t off : half_offsets) {
        uint16_t v;
        memcpy(&v, raw + off, 2);
        put16(out + off, v);
    }
}

int bcp_path_wire_ref(bcp_ref ref, uint8_t *out, bcp_ref *next)
{
    const bcp_path_t *p = bcp_path_at(ref);
    if (p == nullptr)
        return 0;
    if (out != nullptr)
        bcp_path_wire(p, out);
    if (next != nullptr)
        *next = p->next;
    return 1;
}
