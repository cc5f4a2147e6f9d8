// Helpers of the variant table tests: octet strings put together, and
// primitive bodies written for call control or read from it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "codec_env.h"

namespace wire {

using bytes = std::vector<uint8_t>;

inline bytes cat(std::initializer_list<bytes> parts) {
    bytes out;
    for (const bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline uint8_t body[512];

// The primitive `code` written from the event's instances into `room`
// octets; empty on failure.
inline bytes put_ssdu(uint8_t code, uint8_t* result = nullptr, size_t room = 300) {
    std::memset(body, 0xEE, sizeof body);
    p_ssdu = body;
    p_ssdu_end = body + std::min(room, sizeof body);
    uint16_t n = 0;
    uint8_t r = s_ssdu(code, &n);
    if (result) *result = r;
    return r == RES_DONE ? bytes(body, body + n) : bytes{};
}

// The primitive `code` read from call control on a fresh event.
inline codec_test::decoded get_ssdu(uint8_t code, const bytes& b) {
    codec_test::new_event('C');
    std::memset(body, 0xEE, sizeof body);
    if (!b.empty()) std::memcpy(body, b.data(), b.size());
    p_ssdu = body;
    p_ssdu_end = body + b.size();
    ssdu_id = code;
    uint8_t r = r_ssdu();
    return {r, codec_test::error_letters()};
}

// n octets of a body from the offset in row `row`.
inline bytes at(const bytes& b, uint8_t row, size_t n) { return bytes(b.begin() + b[row], b.begin() + b[row] + n); }

// The variant's table figures against the core's record, its message and
// procedure parameters, and its binding into slot `slot`.
inline void figures_and_binding(uint8_t op, int slot, const std::vector<uint8_t>& param,
                                const std::vector<uint8_t>& proc) {
    const ns_variant_tabs* v = ns_codec_variant(op);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->mx_size_spdu, p_net_param->mx_size_spdu);
    EXPECT_EQ(v->mx_size_ssdu, p_net_param->mx_size_ssdu);
    EXPECT_EQ(v->size_tab_ie, p_net_param->size_tab_ie);
    EXPECT_EQ(v->size_tab_tabl, p_net_param->size_tab_tabl);
    EXPECT_EQ(v->size_tab_tabx, p_net_param->size_tab_tabx);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(v->spdu_param[i], param[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v->net_proc_param[i], proc[i]) << i;
    EXPECT_NO_THROW(ns_build_check_tab());
    ns_build_ie_table_1(0);
    ns_build_ssdu_table_1(0);
    EXPECT_EQ(tab_ie[slot], v->tab_ie);
    EXPECT_EQ(tab_tabl[slot], v->tab_tabl);
    EXPECT_EQ(tab_tabx[slot], v->tab_tabx);
    EXPECT_EQ(tab_ssdu[slot], v->tab_ssdu);
}

} // namespace wire
