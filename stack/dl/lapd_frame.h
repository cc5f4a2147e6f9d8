// LAPD frame coding (Q.921 section 3): address and control fields in
// modulo 8 and modulo 128, the checks on a received frame and the event
// each frame kind becomes. Pure functions over byte arrays, no runtime.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lapd {

// Frame events.
constexpr uint8_t EV_I        = 1;
constexpr uint8_t EV_SABM     = 2;
constexpr uint8_t EV_SABME    = 3;
constexpr uint8_t EV_DISC     = 4;
constexpr uint8_t EV_UI       = 5;
constexpr uint8_t EV_RR       = 6;
constexpr uint8_t EV_RNR      = 7;
constexpr uint8_t EV_REJ      = 8;
constexpr uint8_t EV_UA       = 9;
constexpr uint8_t EV_DM       = 10;
constexpr uint8_t EV_FRMR     = 11;
constexpr uint8_t EV_XID_CMD  = 12;
constexpr uint8_t EV_XID_RSP  = 13;
constexpr uint8_t EV_ERR_L    = 20;   // undefined or unimplemented frame
constexpr uint8_t EV_ERR_M    = 21;   // information field not permitted
constexpr uint8_t EV_ERR_N    = 22;   // wrong size
constexpr uint8_t EV_ERR_O    = 23;   // information field longer than N201

// S-frame types and U-frame modifiers (bits 8-6 then 4-3).
constexpr uint8_t S_RR = 0, S_RNR = 1, S_REJ = 2;
constexpr uint8_t U_UI = 0, U_DM = 3, U_SABM = 7, U_DISC = 8, U_UA = 12,
                  U_SABME = 15, U_FRMR = 17, U_XID = 23;

// Received-frame record: eight-bit fields 255 and lengths 0xFFFF until set.
struct receive_fr_t {
    uint8_t  sapi;
    uint8_t  tei;
    uint8_t  spare;
    uint8_t  cr;
    uint8_t  format;        // 'I', 'S', 'U'
    uint8_t  type;          // S type or U modifier
    uint8_t  pf;
    uint8_t  ns;
    uint8_t  nr;
    uint8_t  header_lgth;
    uint16_t frame_lgth;
    uint16_t largest_lgth;
};
void reset(receive_fr_t& fr);

// Frame to send.
struct send_fr_t {
    uint8_t sapi;
    uint8_t tei;
    uint8_t spare;
    uint8_t cr;
    uint8_t format;         // 'I', 'S', 'U'
    uint8_t type;
    uint8_t pf;
    uint8_t ns;
    uint8_t nr;
};

// Address check, before the link is known. 0: go on (sapi, tei, cr set);
// 'T': report and drop (empty, short, EA of octet 2 clear); 1: drop
// silently (EA of octet 1 set).
int decode_address(const uint8_t* f, uint16_t len, receive_fr_t& fr);

// Control field and classification for a link of the given modulo and
// N201 receive; cr_command is the C/R value of received commands.
// Returns the event, or 0 with *report set ('W' shorter than 3 octets,
// 'T' shorter than its header) when the frame is to be dropped.
uint8_t decode_control(const uint8_t* f, uint16_t len, uint8_t modulo, uint16_t n201_rx,
                       uint8_t cr_command, receive_fr_t& fr, char* report);

// Header size of a frame to send: 4 for I and S frames in modulo 128, else 3.
uint8_t header_size(uint8_t modulo, uint8_t format);

// Writes the address and control octets at p (header_size bytes).
// A TEI of 255 (no TEI) is written as 127 on the wire.
uint8_t write_header(uint8_t* p, uint8_t modulo, const send_fr_t& s);

// N(R) lies in [V(A), V(S)] modulo.
bool nr_valid(uint8_t nr, uint8_t v_a, uint8_t v_s);

} // namespace lapd
