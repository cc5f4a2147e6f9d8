// Pieces shared by the variants' builders of the primitives call control
// sends to network signalling: the body's writing position, the copy of
// strings with their NUL, and the frame (message, buffer, header).
#pragma once

#include <cstring>

#include "stack/cc/cc_variants.h"

namespace cc_bld {

constexpr uint8_t LEFT = 0xFF;   // a value byte the builder does not set

// Points the writing position at the buffer and zeroes `area` offset bytes.
inline uint8_t* begin(uint8_t area)
{
    uint8_t* body = buf_data(p_buffer_cc);
    // Every byte not written reads as absent, in checking mode or not.
    std::memset(body, LEFT, uint16_t(read_buffer_lgth() - BUFFER_HEADER_SIZE));
    ns_int_init_ctx_rq_rs(area, body);
    return body;
}

inline void put(uint8_t v) { *p__val++ = v; }
inline void put_n(uint8_t v, int n)
{
    while (n-- > 0)
        put(v);
}
inline void skip(int n) { p__val += n; }   // value bytes left at 255

// Length byte, then the string with its NUL (at most max bytes); a null
// string gives length 0.
inline void put_str(const char* s, uint16_t max)
{
    uint8_t* len = p__val++;
    uint16_t n = move_str_far(reinterpret_cast<char*>(p__val), s, max);
    *len = uint8_t(n);
    p__val += n;
}
inline void put_uui(uint16_t max) { put_str(reinterpret_cast<const char*>(p_cc_uui), max); }

// A new instance in `slot`, the writing position past its link byte.
inline void start(uint8_t slot)
{
    ns_int_set_offset(slot);
    ++p__val;
}
// An element without value bytes (sending complete).
inline void flag(uint8_t slot) { ns_int_set_offset(slot); }

// The sending-complete rule of a called number in CONN_RQ.
inline bool sending_complete_rule()
{
    return cc_sending_complete == 1 ||
           !(p_cc_na && (p_cc_na->out_behaviour & CC_OUT_SENDING_COMPLETE_ASKED));
}

inline bool basic_rate() { return p_cc_na && p_cc_na->type == 1; }

// The channel number as a string: the number and its NUL.
inline void put_chan_str(uint16_t max)
{
    const char ch[2] = {char(cc_chan_id[0]), 0};
    put_str(ch, max);
}

// The call's service descriptor and layer-1 information; without a call,
// those of data HDLC with nothing given.
inline const cc_service& service()
{
    static const cc_service none = cc_sv::ets('D');
    return p_cc_call && p_cc_call->p_service ? *p_cc_call->p_service : none;
}
inline const uint8_t* layer_1_info()
{
    static const uint8_t none[5] = {LEFT, LEFT, LEFT, LEFT, LEFT};
    return p_cc_call ? p_cc_call->layer_1_info : none;
}
// Descriptor field n, numbered from 1.
inline uint8_t d(int n) { return service().f[n - 1]; }

// Cause of the user's clearing: [coding standard 0,] location 0 (user),
// class, value, no diagnostic.
inline void cause(uint8_t slot, bool coding_standard)
{
    start(slot);
    if (coding_standard)
        put(0);
    put(0);
    put(cc_error_class);
    put(cc_error_value);
    put(0);
}

// User-user information in IA5 (limit 129), when there is any.
inline void uui_ia5(uint8_t slot)
{
    if (!p_cc_uui)
        return;
    start(slot);
    put(4);
    put_uui(129);
}

// Q.931 cause of the user's clearing: coding standard, location user,
// recommendation, class, value, no diagnostic.
inline void cause_q931(uint8_t slot)
{
    start(slot);
    put_n(0, 3);
    put(cc_error_class);
    put(cc_error_value);
    put(0);
}

// The called number as a keypad element, written even without a number.
inline void keypad(uint8_t slot, uint16_t max)
{
    start(slot);
    put_str(p_rq_address, max);
}

// SUSPEND_RQ and RESUME_RQ: the call identity alone.
inline void call_identity()
{
    begin(4);
    start(0);
    put_str(p_call_id ? p_call_id : "", 9);
}

// RESTART_RS: the channel (when one is stored) by `chan`, then the restart
// indicator; `clears`: the channel number is 0 afterwards.
inline void restart_rs(void (*chan)(uint8_t), uint8_t chan_slot, uint8_t ind_slot, bool clears)
{
    begin(4);
    chan(chan_slot);
    start(ind_slot);
    put(cc_restart_indicator);
    if (clears)
        cc_chan_id[0] = 0;
}

// The characters of a string without its NUL, at most `max`, after a
// length byte that does not count the NUL.
inline void put_chars(const char* s, uint16_t max)
{
    uint16_t n = s ? cc_strlen(s) : 0;
    if (n > max)
        n = max;
    put(uint8_t(n));
    if (n)
        std::memcpy(p__val, s, n);
    p__val += n;
}

// Q.931 channel identification with octets 3.2 and 3.3 (B-channel number
// of `list_max` at most on primary rate), bearer capability and low-layer
// compatibility with every octet of rate adaption, from the call's service
// and layer-1 information.
void chan_q931(uint8_t slot, uint16_t list_max);
// Channel identification of 1TR6 and VN3: interface type, exclusive flag,
// then the channel (basic rate) or 1 and the channel (primary rate).
void chan_short(uint8_t slot);
void bc_q931(uint8_t slot);
void llc_q931(uint8_t slot);

// Codes 'A' to 'D' of the members that lay them out alike: CONN_RQ by
// `conn_rq`, the others in four offset bytes, CONN_RS only the channel,
// CLEAR_RQ by `clear_rq`, CLEAR_RS empty.
struct own_codes {
    void (*conn_rq)();
    void (*chan)(uint8_t slot);
    void (*clear_rq)();
};
uint8_t build_own(uint8_t code, const own_codes& c);

// The frame of every member: a new message and buffer; codes 'A' to 'D'
// by `own`, the others by `other`; on success the header. Result 2 built,
// 3 not built (the header left unfilled).
uint8_t frame(uint8_t code, uint8_t (*own)(uint8_t), uint8_t (*other)(uint8_t));

} // namespace cc_bld
