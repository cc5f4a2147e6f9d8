// The PPP link-control module's interface to the daemon, to pppctl and to
// trace readers: daemon command codes and their blocks, the messages the
// module sends up (ppp_lm_msg_t), the trace header, the event codes and the
// messages pppctl sends down.
//
// Every block is big-endian. The structures are byte arrays so that their
// layout is the same on every build; offsets that matter are named below
// and use the be16/be32 helpers.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- PPP protocol numbers ----
constexpr uint16_t PPP_PROTO_IP    = 0x0021;
constexpr uint16_t PPP_PROTO_VJC   = 0x002D;
constexpr uint16_t PPP_PROTO_VJUC  = 0x002F;
constexpr uint16_t PPP_PROTO_MP    = 0x003D;
constexpr uint16_t PPP_PROTO_COMP  = 0x00FD;
constexpr uint16_t PPP_PROTO_IPCP  = 0x8021;
constexpr uint16_t PPP_PROTO_CCP   = 0x80FD;
constexpr uint16_t PPP_PROTO_LCP   = 0xC021;
constexpr uint16_t PPP_PROTO_PAP   = 0xC023;
constexpr uint16_t PPP_PROTO_LQR   = 0xC025;
constexpr uint16_t PPP_PROTO_CHAP  = 0xC223;

// ---- cross-protocol event codes (event messages and event commands) ----
constexpr uint32_t PPP_EV_OPEN       = 0x500;
constexpr uint32_t PPP_EV_CLOSE      = 0x501;
constexpr uint32_t PPP_EV_UP         = 0x502;
constexpr uint32_t PPP_EV_DOWN       = 0x503;
constexpr uint32_t PPP_EV_AUTH_LOCAL = 0x504;   // authenticate this side to the peer
constexpr uint32_t PPP_EV_AUTH_PEER  = 0x505;   // authenticate the peer
constexpr uint32_t PPP_EV_AUTH_BOTH  = 0x506;
constexpr uint32_t PPP_EV_TIMER      = 0x507;   // restart timer
constexpr uint32_t PPP_EV_TIMER2     = 0x508;   // second timer
constexpr uint32_t PPP_EV_FORCE      = 0x509;
constexpr uint32_t PPP_EVENT_MSG     = 16;      // first word of an event message
constexpr size_t   PPP_EVENT_MSG_SIZE = 12;     // {u32 16, u32 protocol, u32 code}

// ---- messages to the daemon: ppp_lm_msg_t {u32 type, u32 protocol, data} ----
constexpr uint32_t TL_UP               = 1;
constexpr uint32_t TL_DOWN             = 2;
constexpr uint32_t TL_START            = 3;
constexpr uint32_t TL_FINISH           = 4;
constexpr uint32_t PPP_NEED_VALIDATION = 5;
constexpr uint32_t PPP_AUTH_FAILED     = 9;
constexpr uint32_t PPP_NEED_TOKEN      = 11;
constexpr uint32_t PPP_CONF_FAILED     = 12;
constexpr uint32_t PPP_LOOPBACK        = 14;
constexpr uint32_t PPP_PROTO_REJECT    = 15;
constexpr uint32_t REMOTE_DOWN         = 100;
constexpr uint32_t DEVICE              = 0;     // protocol word of device events

struct ppp_lm_msg_t {
    uint8_t ppp_message[4];
    uint8_t protocol[4];
    uint8_t data[524];
};
static_assert(sizeof(ppp_lm_msg_t) == 532, "ppp_lm_msg_t layout");
constexpr size_t PPP_LM_MSG_BASE = 532;         // message size without data

// PPP_NEED_VALIDATION and PPP_NEED_TOKEN (524 bytes)
constexpr size_t PPP_LM_VALID_SIZE    = 524;
constexpr size_t PPP_LM_V_PROTO       = 8;
constexpr size_t PPP_LM_V_LEN1        = 12;
constexpr size_t PPP_LM_V_STR1        = 13;
constexpr size_t PPP_LM_V_LEN2        = 268;
constexpr size_t PPP_LM_V_STR2        = 269;

// ---- the trace device: each message is this header, then a copy ----
#define LCP_TRACE_DEVICE "/dev/lcp"
constexpr uint32_t PPP_TRACE_RECEIVED = 1;
constexpr uint32_t PPP_TRACE_SENT     = 2;
struct ppp_trace_hdr_t {
    uint8_t type[4];        // STREAMS message type of the first block
    uint8_t direction[4];   // 1 received, 2 sent
    char    name[20];       // connection name, NUL-terminated (at most 19)
};
static_assert(sizeof(ppp_trace_hdr_t) == 28, "ppp_trace_hdr_t layout");

// ---- messages from pppctl (M_PROTO, first u32) ----
constexpr uint32_t MSG_LINKED        = 1;   // {u32 1, bundle reference}
constexpr uint32_t MSG_UNLINKED      = 2;   // {u32 2, u32 0}
constexpr uint32_t MSG_CCP_PROTO_REJ = 3;   // {u32 3, u16 protocol} + rejected packet

// ---- daemon commands (I_STR) ----
constexpr int PPP_SET_CONF        = 0x100;
constexpr int PPP_GET_CONF        = 0x101;
constexpr int PPP_SET_AUTH        = 0x102;
constexpr int PPP_GET_AUTH        = 0x103;
constexpr int PPP_EVENT_CLOSE     = 0x106;
constexpr int PPP_EVENT_UP        = 0x107;
constexpr int PPP_EVENT_DOWN      = 0x108;
constexpr int SET_LOCAL_PASSWD    = 0x109;
constexpr int PPP_GET_LINK_STATUS = 0x10D;
constexpr int PPP_GET_LCP_STATS   = 0x10E;
constexpr int PPP_GET_RAW_STAT    = 0x10F;
constexpr int PPP_GET_LINK_ERRORS = 0x110;
constexpr int PPP_SET_DEBUG       = 0x111;
constexpr int PPP_DEL_MIB_ENTRY   = 0x112;
constexpr int PPP_EVENT_OPEN      = 0x114;
constexpr int SET_PEER_PASSWD     = 0x119;
constexpr int PPP_SET_CONN_NAME   = 0x11A;
constexpr int PPP_GET_MIB_INDEX   = 0x11B;
constexpr int PPP_SET_ECHO        = 0x11C;
constexpr int SET_SEC_CARD        = 0x11D;
constexpr int SET_SEC_TOKEN       = 0x11E;
constexpr int SET_SEC_SERVER      = 0x11F;
constexpr int PPP_RESTART_AUTH    = 0x120;

constexpr int PPP_MAX_LINKS = 1024;

// Authentication choice bits of PPP_SET_AUTH.
constexpr uint16_t PPP_AUTH_CHAP = 1;
constexpr uint16_t PPP_AUTH_PAP  = 2;

// PPP_SET_CONF / PPP_GET_CONF.
struct ppp_conf_t {
    uint8_t index[2];           // 0
    uint8_t max_configure;      // 2
    uint8_t pad3;
    uint8_t restart_ms[4];      // 4
    uint8_t framing[4];         // 8: 0 synchronous, 1 asynchronous
    uint8_t pppAllowMRU[4];     // 12
    uint8_t pppLinkAllowHdrComp[4];   // 16
    uint8_t pppLinkAllowPAComp[4];    // 20
    uint8_t pppLinkLocalACC[4];       // 24
    uint8_t w28[4];                   // 28
    uint8_t pppLinkAllowAuth[4];      // 32
    uint8_t pppLinkAllowQual[4];      // 36
    uint8_t pppLinkAllowMagic[4];     // 40
    uint8_t pppLinkLocalMRU[4];       // 44
    uint8_t pppLinkRemoteMRU[4];      // 48
    uint8_t pppLinkAllowACCMap[4];    // 52
    uint8_t w56[4];                   // 56
    uint8_t w60[4];                   // 60
    uint8_t pppLinkMaxLoopCount[4];   // 64
    uint8_t pppLinkMaxNoFlagTime[4];  // 68
    uint8_t w72[4];                   // 72
    uint8_t pppMultiLinkAllowMRRU[4];     // 76
    uint8_t pppMultiLinkAllowEndpoint[4]; // 80
    uint8_t pppMultiLinkIfunit;           // 84
    uint8_t pppMultiLinkIftype;           // 85
    uint8_t pppMultiLinkLocalMRRU[2];     // 86
    uint8_t pppMultiLinkRemoteMRRU[2];    // 88
    uint8_t pad90[6];
    uint8_t pppMultiLinkLocalEndpoint[40];  // 96: +0 s8 length, +8 u8 class, +16 address
    uint8_t peer_endpoint[40];              // 136
    uint8_t ccp[16];                        // 176
};
static_assert(sizeof(ppp_conf_t) == 192, "ppp_conf_t layout");
static_assert(offsetof(ppp_conf_t, pppLinkLocalMRU) == 44, "ppp_conf_t layout");
static_assert(offsetof(ppp_conf_t, pppMultiLinkLocalMRRU) == 86, "ppp_conf_t layout");
static_assert(offsetof(ppp_conf_t, pppMultiLinkLocalEndpoint) == 96, "ppp_conf_t layout");

// SET_LOCAL_PASSWD / SET_PEER_PASSWD. PAP: str1 Peer-ID, str2 password;
// CHAP: str1 secret, str2 name.
struct isdn_passwd_t {
    uint8_t protocol[4];
    uint8_t len1;
    uint8_t str1[255];
    uint8_t len2;
    uint8_t str2[255];
};
static_assert(sizeof(isdn_passwd_t) == 516, "isdn_passwd_t layout");
constexpr size_t PAP_PASSWD_FORM_SIZE = 512;    // the same without the protocol word

// Sizes of the other command blocks.
constexpr size_t PPP_SET_AUTH_SIZE    = 6;      // index, local, remote (u16 each)
constexpr size_t PPP_EVENT_SIZE       = 12;     // +4 protocol
constexpr size_t PPP_LINK_STATUS_SIZE = 32;
constexpr size_t PPP_LCP_STATS_SIZE   = 120;
constexpr size_t PPP_RAW_STAT_SIZE    = 20;
constexpr size_t PPP_LINK_ERRORS_SIZE = 48;
constexpr size_t PPP_CONN_NAME_SIZE   = 258;    // u16 length, name[256]
constexpr size_t PPP_MIB_INDEX_SIZE   = 260;    // u16 length, name[256], u16 result
constexpr size_t PPP_SET_ECHO_SIZE    = 12;     // index, +4 interval (s), +8 max unanswered
constexpr size_t LCP_STATUS_SIZE      = 232;    // data of LCP's TL_UP

// Offsets in the 232-byte status block.
constexpr size_t LS_INDEX         = 0;
constexpr size_t LS_MAX_CONFIGURE = 3;
constexpr size_t LS_RESTART_MS    = 4;
constexpr size_t LS_RX_PFC        = 8;
constexpr size_t LS_RX_ACFC       = 12;
constexpr size_t LS_TX_PFC        = 16;
constexpr size_t LS_TX_ACFC       = 20;
constexpr size_t LS_LOCAL_MRU     = 24;
constexpr size_t LS_PEER_MRU      = 26;
constexpr size_t LS_FRAMING       = 28;
constexpr size_t LS_CONFIGURED    = 32;
constexpr size_t LS_REQ_MAGIC     = 36;
constexpr size_t LS_FRESH_MAGIC   = 40;
constexpr size_t LS_MY_MAGIC      = 44;
constexpr size_t LS_PEER_MAGIC    = 48;
constexpr size_t LS_CONF56        = 56;
constexpr size_t LS_CONF60        = 60;
constexpr size_t LS_RX_ACCM       = 72;
constexpr size_t LS_TX_ACCM       = 76;
constexpr size_t LS_LAST_TX_TICK  = 80;
constexpr size_t LS_FLAG_IDLE     = 84;
constexpr size_t LS_LOCAL_AUTH    = 92;
constexpr size_t LS_PEER_QUAL     = 96;
constexpr size_t LS_LOOP_MAX      = 104;
constexpr size_t LS_LOOP_COUNT    = 108;
constexpr size_t LS_LOCAL_MRRU    = 112;
constexpr size_t LS_PEER_MRRU     = 114;
constexpr size_t LS_LOCAL_EPD     = 120;
constexpr size_t LS_PEER_EPD      = 160;
constexpr size_t LS_MULTILINK     = 200;

// ---- big-endian helpers ----
inline uint16_t ppp_be16(const uint8_t *p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
inline uint32_t ppp_be32(const uint8_t *p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}
inline void ppp_put16(uint8_t *p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
inline void ppp_put32(uint8_t *p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}
