/*
 * isdnline.h - the line between an ISDN interface (the streamhost ISDN
 * driver, or a test terminal) and the simulated network isdnsim.
 *
 * One SOCK_SEQPACKET unix socket per interface ("port").  The interface
 * connects, sends ISDNL_HELLO with its port name and waits for ISDNL_WELCOME
 * (or ISDNL_REFUSED, after which isdnsim closes the connection).  HELLO's
 * channel byte tells the interface's side: ISDNL_SIDE_TE (isdnsim runs the
 * network side of the D channel) or ISDNL_SIDE_NT (the interface is the
 * network side; isdnsim runs a terminal).  From then
 * on both sides exchange messages:
 *
 *   byte 0     type (ISDNL_*)
 *   byte 1     channel: 0 = D channel / line, 1 = B1, 2 = B2
 *   bytes 2-3  payload length, big-endian; must equal the packet size - 4
 *   bytes 4..  payload
 *
 * D-channel frames are whole LAPD frames from the address field to the end
 * of the information field: no flags, no FCS.  B-channel data are one HDLC
 * frame per message in HDLC mode, followed by its FCS (hdlcfcs.h) as the
 * sending controller made it, or a piece of the byte stream in transparent
 * mode; isdnsim forwards each message as it is, faults included.
 *
 * B-channel flow control: an interface that sends ISDNL_B_FLOWCTL (once,
 * after WELCOME) is told the rate the network carries on each switched
 * channel (ISDNL_B_RATE; it sends no faster, so little waits in the
 * network), ISDNL_B_STOP when what it sent on a channel still waits too long
 * there and ISDNL_B_GO when it may send on that channel again; its line is
 * then never held up for a full channel, so its D channel and other B
 * channel go on.  Without it isdnsim stops reading the whole line until the
 * channel drains.
 *
 * Closing the socket is line loss: isdnsim treats the port as unplugged
 * (its calls are cleared), the driver reports deactivation upward.
 */
#ifndef ISDNLINE_H
#define ISDNLINE_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#define ISDNL_HDR_LEN 4
#define ISDNL_MAX_PAYLOAD 4096
#define ISDNL_MAX_PACKET (ISDNL_HDR_LEN + ISDNL_MAX_PAYLOAD)
#define ISDNL_PORT_NAME_MAX 31

/* Default socket path; streamhost --isdnsim and isdnsim --socket override. */
#define ISDNL_DEFAULT_SOCKET "/run/krvl/isdnsim.sock"

#define ISDNL_SIDE_TE 0
#define ISDNL_SIDE_NT 1

enum isdnl_type {
    /* interface -> network */
    ISDNL_HELLO = 1,      /* chan: ISDNL_SIDE_*; payload: port name, e.g. "A0" */
    ISDNL_ACT_REQ = 2,    /* terminal asks for layer-1 activation */
    ISDNL_B_FLOWCTL = 3,  /* the interface obeys ISDNL_B_STOP and ISDNL_B_GO */
    /* network -> interface */
    ISDNL_WELCOME = 16,   /* port accepted; payload: text (network type) */
    ISDNL_REFUSED = 17,   /* payload: reason text; the connection closes */
    ISDNL_ACT_IND = 18,   /* layer 1 is active (PH-AI / MPH-AI) */
    ISDNL_DEACT_IND = 19, /* layer 1 is down (PH-DI / MPH-DI) */
    ISDNL_B_CONNECT = 20, /* channel is switched through to a call's far end */
    ISDNL_B_DISCONNECT = 21, /* channel no longer switched (call cleared) */
    ISDNL_B_HANGUP = 22,  /* fault: the B channel is hung up (device hang-up) */
    ISDNL_PRIMITIVE = 23, /* fault/test: chan 0 D device, 1 mgt; payload: 3 u32
                             big-endian (magic, type, primitive) for the driver
                             to send up as a control message as they stand */
    ISDNL_B_STOP = 24,    /* send no more on the channel until ISDNL_B_GO */
    ISDNL_B_GO = 25,      /* the channel takes data again */
    ISDNL_B_RATE = 26,    /* payload: u32 big-endian, octets a second the network
                             carries on the channel from now on; 0 no limit */
    /* both ways */
    ISDNL_D_FRAME = 32,   /* one LAPD frame */
    ISDNL_B_DATA = 33,    /* B-channel data on channel 1 or 2 */
};

struct isdnl_msg {
    uint8_t type;
    uint8_t chan;
    uint16_t len;
    const uint8_t *data; /* points into the packet buffer */
};

/* Builds a packet into buf; returns its size, or 0 when it does not fit. */
static inline size_t isdnl_encode(uint8_t *buf, size_t cap, uint8_t type, uint8_t chan,
                                  const void *payload, size_t len)
{
    if (len > ISDNL_MAX_PAYLOAD || cap < ISDNL_HDR_LEN + len)
        return 0;
    buf[0] = type;
    buf[1] = chan;
    buf[2] = (uint8_t)(len >> 8);
    buf[3] = (uint8_t)len;
    if (len)
        memcpy(buf + ISDNL_HDR_LEN, payload, len);
    return ISDNL_HDR_LEN + len;
}

/* Parses one received packet; 0 when well formed, -1 otherwise.  A known
 * type with a channel it cannot carry is malformed too. */
static inline int isdnl_decode(const uint8_t *buf, size_t n, struct isdnl_msg *m)
{
    if (n < ISDNL_HDR_LEN || n > ISDNL_MAX_PACKET)
        return -1;
    m->type = buf[0];
    m->chan = buf[1];
    m->len = (uint16_t)((buf[2] << 8) | buf[3]);
    m->data = buf + ISDNL_HDR_LEN;
    if ((size_t)m->len != n - ISDNL_HDR_LEN)
        return -1;
    switch (m->type) {
    case ISDNL_HELLO:
        return (m->chan <= ISDNL_SIDE_NT && m->len >= 1 && m->len <= ISDNL_PORT_NAME_MAX) ? 0 : -1;
    case ISDNL_ACT_REQ:
    case ISDNL_B_FLOWCTL:
    case ISDNL_ACT_IND:
    case ISDNL_DEACT_IND:
        return m->chan == 0 ? 0 : -1;
    case ISDNL_WELCOME:
    case ISDNL_REFUSED:
        return m->chan == 0 ? 0 : -1;
    case ISDNL_PRIMITIVE:
        return (m->chan <= 1 && m->len == 12) ? 0 : -1;
    case ISDNL_D_FRAME:
        /* address (2) + control (at least 1) */
        return (m->chan == 0 && m->len >= 3) ? 0 : -1;
    case ISDNL_B_DATA:
    case ISDNL_B_CONNECT:
    case ISDNL_B_DISCONNECT:
    case ISDNL_B_HANGUP:
    case ISDNL_B_STOP:
    case ISDNL_B_GO:
        return (m->chan == 1 || m->chan == 2) ? 0 : -1;
    case ISDNL_B_RATE:
        return ((m->chan == 1 || m->chan == 2) && m->len == 4) ? 0 : -1;
    default:
        return -1;
    }
}

#endif
