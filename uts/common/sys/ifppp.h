// The PPP interface driver's interface to its daemon: the commands on the
// control device "/dev/pppctl" (ifppp_ioctl_t) and the events it sends up
// (ifppp_event_t).  Every block is big-endian, as lcp's are; offsets that
// matter are named below.
#pragma once

#include <cstddef>
#include <cstdint>

#define PPPCTL_DEVICE   "/dev/pppctl"
#define IFPPP_DEVICE    "/dev/ifppp"
#define IFMPOINT_DEVICE "/dev/ifmpoint"

constexpr uint32_t IFPPP_TYPE_PTP = 1;   // point-to-point
constexpr uint32_t IFPPP_TYPE_MTP = 2;   // multipoint

// Head of every command's data: code (the same as the I_STR command),
// interface type, unit.
struct ifppp_ioctl_t {
    uint8_t cmd[4];
    uint8_t type[4];
    uint8_t unit[4];
};
static_assert(sizeof(ifppp_ioctl_t) == 12, "ifppp_ioctl_t layout");

constexpr int IFPPP_SET_NIFS     = 0x100;
constexpr int IFPPP_SET_TIM      = 0x105;
constexpr int IFPPP_ADD_ENTRY    = 0x106;
constexpr int IFPPP_REGISTER     = 0x10a;
constexpr int IFPPP_UNREGISTER   = 0x10b;
constexpr int IFPPP_SET_BUNDLE   = 0x111;
constexpr int IFPPP_SET_NCP_CONF = 0x115;
constexpr int IFPPP_NCP_EVENT    = 0x116;
constexpr int IFPPP_CONN_NAK     = 0x117;

// Command sizes.
constexpr size_t IFPPP_HEAD_SIZE     = 12;
constexpr size_t IFPPP_TIM_SIZE      = 32;    // +12 peer socket address (16), +28 u32 idle seconds
constexpr size_t IFPPP_BUNDLE_SIZE   = 28;
constexpr size_t IFPPP_NCP_CONF_SIZE = 208;   // +12 u16 protocol, +16 ppp_conf_t
constexpr size_t IFPPP_NCP_EVENT_SIZE = 24;   // +16 u32 protocol, +20 u32 event code

constexpr size_t IFPPP_TIM_PEER  = 12;
constexpr size_t IFPPP_TIM_ADDR  = 16;   // the IPv4 address inside the socket address
constexpr size_t IFPPP_TIM_IDLE  = 28;

// IFPPP_SET_BUNDLE offsets.
constexpr size_t IFPPP_B_MLP         = 12;
constexpr size_t IFPPP_B_LOCAL_MRRU  = 16;
constexpr size_t IFPPP_B_REMOTE_MRRU = 18;
constexpr size_t IFPPP_B_LOCAL_MRU   = 20;
constexpr size_t IFPPP_B_REMOTE_MRU  = 22;
constexpr size_t IFPPP_B_SMALL_VJ    = 24;

// Event codes of IFPPP_NCP_EVENT.
constexpr uint32_t PPP_EVENT_CLOSE_CODE = 262;
constexpr uint32_t PPP_EVENT_UP_CODE    = 263;
constexpr uint32_t PPP_EVENT_DOWN_CODE  = 264;
constexpr uint32_t PPP_EVENT_OPEN_CODE  = 276;

// ---- events (M_PROTO, then the data part as M_DATA) ----
struct ifppp_event_t {
    uint8_t code[4];
    uint8_t type[4];
    uint8_t unit[4];
};
static_assert(sizeof(ifppp_event_t) == 12, "ifppp_event_t layout");

constexpr uint32_t IFPPP_CONN_REQ  = 0x101;   // 28 bytes; data: the packet
constexpr uint32_t IFPPP_TIMED_OUT = 0x102;   // 28 bytes
constexpr uint32_t IFPPP_EVENT_IND = 0x114;   // 16 bytes, +12 mux id; data: ppp_lm_msg_t

constexpr size_t IFPPP_CONN_REQ_SIZE  = 28;   // +12: 16 bytes for a peer address, zero
constexpr size_t IFPPP_EVENT_IND_SIZE = 16;
constexpr size_t IFPPP_EVENT_MUXID    = 12;
