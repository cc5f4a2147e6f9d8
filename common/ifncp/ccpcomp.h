// Stac LZS packet compression of a bundle (RFC 1974): the histories, the
// compressed-datagram formats of the 5-byte option (check field in front)
// and of the 6-byte option (protocol, length and coherency count in
// front, check behind), the check modes and the history resets.
#pragma once

#include <sys/ksynch.h>
#include <sys/stream.h>

#include <cstdint>

constexpr uint16_t CCP_STAC = 17;         // the 5-byte option form
constexpr uint16_t CCP_STAC_EXT = 1017;   // the 6-byte option form

enum : uint8_t { CCP_CHECK_NONE = 0, CCP_CHECK_LCB = 1, CCP_CHECK_CRC = 2, CCP_CHECK_SEQ = 3 };
// Reset state of the receiving side.
enum : uint8_t { CCP_RESET_NONE = 0, CCP_RESET_NEEDED = 1, CCP_RESET_WAITING = 2 };

struct ccp_history {
    uint8_t     *work;          // the LZS work area
    ccp_history *next;
};

struct ccp_state {
    ccp_history *hist;
    uint16_t     tx_type, rx_type;     // CCP_STAC, CCP_STAC_EXT, or 0
    uint16_t     nhist;
    uint32_t     local_unit, remote_unit;
    uint16_t     rx_hist_count;
    uint8_t      rx_check, rx_extra;
    uint16_t     hist_count;
    uint8_t      tx_check, tx_extra;
    kmutex_t     lock;                 // "CCP compression lock"
    uint8_t      reset;                // CCP_RESET_*
    uint16_t     tx_cc, rx_cc;         // coherency counts (6-byte form)
    uint16_t     tx_seq, rx_seq;       // sequence check mode
    uint32_t     flags, perf;
    uint32_t     tx_packets, tx_failed, rx_packets, rx_errors;
    // 6-byte form: our Reset-Request waits for a datagram that decodes.
    uint8_t      rx_asked;
    clock_t      tx_last;              // when the last datagram was compressed
    clock_t      tx_alone_until;       // till then each datagram starts afresh
    // Out of step: the history holds just what the datagrams taken in since
    // one that decoded from nothing gave, so the next one in turn decodes
    // against it or refers past it.
    uint8_t      rx_chain;
};

// Makes the histories (one); returns 1.  Frees them.
int  ppp_ccpcreatehistory(ccp_state *s);
void ppp_ccpfreehistory(ccp_state *s);
// History n (0 means 1) starts afresh in both directions.
void ppp_ccpinit(ccp_state *s, int n);
// One direction's half of history n starts afresh (only for a Stac type).
void ppp_ccpresetsndhistory(ccp_state *s, int n);
void ppp_ccpresetrcvhistory(ccp_state *s, int n);

// mp: a data packet without its protocol (not consumed).  The compressed
// datagram to send with protocol 0xFD, or 0: the packet goes as it is.
mblk_t *ppp_ccpcomp(mblk_t *mp, ccp_state *s, uint16_t proto, int one_byte_proto);
// mp: a datagram behind its 0xFD protocol (consumed).  The packet it
// carried, behind its protocol, with *proto set; or 0 (the reset state
// tells the caller what the failure asks for).
mblk_t *ppp_ccpuncomp(mblk_t *mp, ccp_state *s, uint16_t *proto);
// A failure wants a Reset-Request (also when the datagram could be used).
bool ppp_ccpwantsreset(ccp_state *s);
// What a decompressed datagram carried cannot be right (a header rebuilt
// from it does not hold): without a check field this is how a history out
// of step shows, and it asks for the reset as a failed check would (true:
// the reset is now wanted).
bool ppp_ccpcontentfailed(ccp_state *s);
