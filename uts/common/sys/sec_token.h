// The security-token message: one 532-byte data-only STREAMS message on
// both security-card FIFOs, integers big-endian.  A request (bcpppd to
// secured) carries lcp's token request: type 11, the challenge at 12/13, the
// path reference and the link index; a reply (the operator tool to bcpppd)
// carries an isdn_passwd_t at 8 with this side's new PAP credentials and the
// request's path reference and link index unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#define SEC_FIFO_TO_SECD   "/tmp/.fifo.to.secd"
#define SEC_FIFO_FROM_SECD "/tmp/.fifo.from.secd"

struct sec_token_msg_t {
    uint8_t b[532];
};
static_assert(sizeof(sec_token_msg_t) == 532, "sec_token_msg_t layout");

constexpr size_t SEC_TOKEN_MSG_SIZE  = 532;
constexpr size_t SEC_MSG_TYPE        = 0;
constexpr size_t SEC_MSG_PROTOCOL    = 4;
constexpr size_t SEC_MSG_BLOCK       = 8;    // 516 bytes
constexpr size_t SEC_MSG_CHALL_LEN   = 12;   // request: challenge length and text
constexpr size_t SEC_MSG_CHALL       = 13;
constexpr size_t SEC_MSG_PAP_PROTO   = 8;    // reply: the isdn_passwd_t
constexpr size_t SEC_MSG_PEER_ID_LEN = 12;
constexpr size_t SEC_MSG_PEER_ID     = 13;
constexpr size_t SEC_MSG_TOKEN_LEN   = 268;
constexpr size_t SEC_MSG_TOKEN       = 269;
constexpr size_t SEC_MSG_PATH_REF    = 524;
constexpr size_t SEC_MSG_LINK        = 528;
constexpr size_t SEC_STR_MAX         = 255;

inline uint32_t sec_get32(const uint8_t *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

inline void sec_put32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
