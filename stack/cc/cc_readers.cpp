// Readers of primitives received from network signalling, driven by each
// variant's slot and value-position tables. The body is network
// signalling's own (offset bytes, then 4-aligned chained instances), so the
// readers take offsets and link bytes as they stand.
#include "stack/cc/cc_variants.h"

namespace cc_rd {

const variant none = {nullptr, 0, nullptr, 0, 1, 4, 8, 0};

namespace {

const slot_row* find(const variant& v, uint8_t code, uint8_t letter)
{
    for (uint8_t i = 0; i < v.nb_slots; ++i)
        if (v.slots[i].code == code && v.slots[i].letter == letter)
            return &v.slots[i];
    return nullptr;
}

int position(const variant& v, uint8_t letter, uint8_t field)
{
    for (uint8_t i = 0; i < v.nb_pos; ++i)
        if (v.pos[i].letter == letter && v.pos[i].field == field)
            return v.pos[i].pos;
    return -1;
}

uint8_t* instance(uint8_t slot)
{
    if (!p__offset || p__offset[slot] == 0)
        return nullptr;
    return p__offset + p__offset[slot];
}

bool has_string(uint8_t l)
{
    return l == IE_UUI || l == IE_CALLING_NB || l == IE_CALLED_NB || l == IE_CALLING_SUB ||
           l == IE_CALLED_SUB || l == IE_DISPLAY;
}

// at5 incoming-call display: the display-field IE (text at 5, length at 4)
// unless its text is empty, else the display IE (text at 2, length at 1).
uint8_t* at5_text(const slot_row& r, uint8_t& len)
{
    uint8_t* f = instance(r.slot);
    if (f && f[4] != 0) {
        len = f[4];
        return f + 5;
    }
    if (uint8_t* d = instance(uint8_t(r.slot + 1))) {
        len = d[1];
        return d + 2;
    }
    len = 0;
    return nullptr;
}

} // namespace

uint8_t get_ie(const variant& v, uint8_t code, uint8_t letter)
{
    const slot_row* r = find(v, code, letter);
    if (!r || letter == IE_RESTART || letter == IE_SEL_CALL_APPEAR || (r->flags & FIELDS_ONLY))
        return CC_ABSENT;
    if (r->flags & AT5_DISPLAY)
        return instance(r->slot) || instance(uint8_t(r->slot + 1)) ? CC_PRESENT : CC_ABSENT;
    return instance(r->slot) ? CC_PRESENT : CC_ABSENT;
}

uint8_t lgth_str(const variant& v, uint8_t code, uint8_t letter)
{
    const slot_row* r = find(v, code, letter);
    if (!r || !(has_string(letter) || letter == IE_CHARGING))
        return 0;
    if (r->flags & AT5_DISPLAY) {
        uint8_t len;
        at5_text(*r, len);
        return len;
    }
    int s = position(v, letter, 0);
    uint8_t* in = instance(r->slot);
    return in && s > 0 ? in[s - 1] : 0;
}

uint8_t* p_str(const variant& v, uint8_t code, uint8_t letter)
{
    const slot_row* r = find(v, code, letter);
    if (!r || !(has_string(letter) || (r->flags & STR_NO_LEN)))
        return nullptr;
    if (r->flags & AT5_DISPLAY) {
        uint8_t len;
        return at5_text(*r, len);
    }
    int s = position(v, letter, 0);
    uint8_t* in = instance(r->slot);
    return in && s > 0 ? in + s : nullptr;
}

uint8_t get_val(const variant& v, uint8_t code, uint8_t letter, uint8_t field)
{
    const slot_row* r = find(v, code, letter);
    if (!r || field == 0 || (r->flags & NO_FIELDS))
        return 255;
    if ((r->flags & FIELD8_ONLY) && field == FLD_CHAN_SEL)
        return 255;
    int p = position(v, letter, field);
    uint8_t* in = instance(r->slot);
    return in && p > 0 ? in[p] : 255;
}

namespace {
uint8_t count_chain(uint8_t slot)
{
    if (!p__offset)
        return 0;
    uint8_t n = 0;
    // A chain never revisits an offset; 255 bounds a damaged one.
    for (uint8_t off = p__offset[slot]; off != 0 && n < 255; off = p__offset[off])
        ++n;
    return n;
}
} // namespace

uint8_t remaining(const variant& v, uint8_t code, uint8_t letter)
{
    const slot_row* r = find(v, code, letter);
    if (!r || letter != IE_DISPLAY)
        return 0;
    if (r->flags & AT5_DISPLAY) {
        uint8_t n = count_chain(r->slot);
        if (n == 0) {
            at5_display = 1;
            n = count_chain(uint8_t(r->slot + 1));
        }
        return n;
    }
    return count_chain(r->slot);
}

uint8_t next_instance(const variant& v, uint8_t code, uint8_t letter)
{
    const slot_row* r = find(v, code, letter);
    if (!r || letter != IE_DISPLAY || !p__offset)
        return 0;
    uint8_t slot = r->slot;
    if ((r->flags & AT5_DISPLAY) && at5_display == 1)
        slot = uint8_t(slot + 1);
    if (p__offset[slot] != 0)
        p__offset[slot] = p__offset[p__offset[slot]];
    return 0;
}

uint8_t* p_start_val(const variant& v, uint8_t code, uint8_t letter)
{
    const slot_row* r = find(v, code, letter);
    if (!r || letter != IE_CHAN_ID || !p__offset)
        return nullptr;
    return p__offset + p__offset[r->slot];
}

uint8_t get_chan_id(const variant& v, uint8_t code, uint8_t letter)
{
    uint8_t* in = p_start_val(v, code, letter);
    if (!in)
        return 0;
    if (in[v.chan_sel] == 0)
        return 0;
    if (in[v.chan_i] == 0)
        return in[v.chan_sel];
    if (v.chan_map && in[6] != 0) {
        // Slot map: byte 7 the octet count (at most 3), the last octet
        // holding channels 1 to 8 (bit 0 = channel 1). The lowest marked
        // channel is taken.
        uint8_t nb = in[7] > 3 ? 3 : in[7];
        for (uint8_t k = 0; k < nb; ++k) {
            uint8_t octet = in[8 + (nb - 1 - k)];
            for (uint8_t bit = 0; bit < 8; ++bit)
                if (octet & (1u << bit))
                    return uint8_t(k * 8 + bit + 1);
        }
        return 0;
    }
    return in[v.chan_num];
}

} // namespace cc_rd

extern "C" {
uint8_t at5_display = 0;
}
