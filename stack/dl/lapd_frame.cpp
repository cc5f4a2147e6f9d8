// LAPD frame coding, Q.921 sections 2 and 3.
#include "stack/dl/lapd_frame.h"

namespace lapd {

void reset(receive_fr_t& fr)
{
    fr.sapi = fr.tei = fr.spare = fr.cr = 255;
    fr.format = fr.type = fr.pf = fr.ns = fr.nr = fr.header_lgth = 255;
    fr.frame_lgth = 0xFFFF;
    fr.largest_lgth = 0xFFFF;
}

int decode_address(const uint8_t* f, uint16_t len, receive_fr_t& fr)
{
    if (len == 0)
        return 'T';
    fr.cr = (f[0] >> 1) & 1;
    fr.sapi = f[0] >> 2;
    if (f[0] & 1)
        return 1;                 // not a LAPD address: not ours to report
    if (len < 2 || (f[1] & 1) == 0)
        return 'T';
    fr.tei = f[1] >> 1;
    return 0;
}

namespace {

// Longer than allowed for a frame kind gives `too_long`; otherwise the
// event when the C/R matches, else 20.
uint8_t classify(const receive_fr_t& fr, uint8_t too_long, bool want_command,
                 uint8_t cr_command, uint8_t event)
{
    if (fr.frame_lgth > fr.largest_lgth)
        return too_long;
    bool is_command = fr.cr == cr_command;
    return is_command == want_command ? event : EV_ERR_L;
}

} // namespace

uint8_t decode_control(const uint8_t* f, uint16_t len, uint8_t modulo, uint16_t n201_rx,
                       uint8_t cr_command, receive_fr_t& fr, char* report)
{
    *report = 0;
    fr.frame_lgth = len;
    if (len < 3) {
        *report = 'W';
        return 0;
    }
    const bool m128 = modulo == 128;
    const uint8_t o3 = f[2];
    // Octet 4 exists only in frames of 4 octets or more; a short modulo-128
    // I or S frame is refused below, so a missing octet reads as 0xFF.
    const uint8_t o4 = len >= 4 ? f[3] : 0xFF;
    uint8_t event = EV_ERR_L;

    if ((o3 & 1) == 0) {
        fr.format = 'I';
        if (m128) {
            fr.ns = o3 >> 1;
            fr.nr = o4 >> 1;
            fr.pf = o4 & 1;
            fr.header_lgth = 4;
        } else {
            fr.nr = o3 >> 5;
            fr.pf = (o3 >> 4) & 1;
            fr.ns = (o3 >> 1) & 7;
            fr.header_lgth = 3;
        }
        fr.largest_lgth = uint16_t(n201_rx + fr.header_lgth);
        event = fr.frame_lgth > fr.largest_lgth ? EV_ERR_O
              : fr.cr == cr_command             ? EV_I
                                                : EV_ERR_L;
    } else if ((o3 & 3) == 1) {
        fr.format = 'S';
        if (m128) {
            fr.type = o3 >> 2;
            fr.pf = o4 & 1;
            fr.nr = o4 >> 1;
            fr.header_lgth = 4;
        } else {
            fr.type = (o3 >> 2) & 3;
            fr.pf = (o3 >> 4) & 1;
            fr.nr = o3 >> 5;
            fr.header_lgth = 3;
        }
        fr.largest_lgth = fr.header_lgth;
        if (fr.frame_lgth > fr.largest_lgth)
            event = EV_ERR_M;
        else if (fr.type <= S_REJ)
            event = uint8_t(EV_RR + fr.type);
    } else {
        fr.format = 'U';
        fr.type = uint8_t(((o3 >> 5) << 2) | ((o3 >> 2) & 3));
        fr.pf = (o3 >> 4) & 1;
        fr.header_lgth = 3;
        switch (fr.type) {
        case U_UI:
        case U_XID:
            fr.largest_lgth = uint16_t(n201_rx + 3);
            break;
        case U_FRMR:
            fr.largest_lgth = m128 ? 8 : 6;
            break;
        case 13:
        case 29:
            fr.ns = 0;
            fr.nr = 255;
            fr.largest_lgth = uint16_t(n201_rx + 3);
            break;
        default:
            fr.largest_lgth = 3;
            break;
        }
        switch (fr.type) {
        case U_UI:
            event = classify(fr, EV_ERR_O, true, cr_command, EV_UI);
            break;
        case U_DM:
            event = classify(fr, EV_ERR_M, false, cr_command, EV_DM);
            break;
        case U_SABM:
            if (!m128)
                event = classify(fr, EV_ERR_M, true, cr_command, EV_SABM);
            break;
        case U_DISC:
            event = classify(fr, EV_ERR_M, true, cr_command, EV_DISC);
            break;
        case U_UA:
            event = classify(fr, EV_ERR_M, false, cr_command, EV_UA);
            break;
        case U_SABME:
            if (m128)
                event = classify(fr, EV_ERR_M, true, cr_command, EV_SABME);
            break;
        case U_FRMR:
            if (fr.frame_lgth != fr.largest_lgth)
                event = EV_ERR_N;
            else if (fr.cr != cr_command)
                event = EV_FRMR;
            break;
        case U_XID:
            if (fr.frame_lgth > fr.largest_lgth)
                event = EV_ERR_O;
            else
                event = fr.cr == cr_command ? EV_XID_CMD : EV_XID_RSP;
            break;
        default:
            break;
        }
    }

    if (event != EV_ERR_L && fr.frame_lgth < fr.header_lgth) {
        *report = 'T';
        return 0;
    }
    return event;
}

uint8_t header_size(uint8_t modulo, uint8_t format)
{
    return (modulo == 128 && format != 'U') ? 4 : 3;
}

uint8_t write_header(uint8_t* p, uint8_t modulo, const send_fr_t& s)
{
    const uint8_t tei = s.tei == 255 ? 127 : s.tei;
    p[0] = uint8_t((s.sapi << 2) | ((s.cr & 1) << 1));
    p[1] = uint8_t((tei << 1) | 1);
    const uint8_t pf = s.pf & 1;
    if (s.format == 'U') {
        p[2] = uint8_t(((s.type >> 2) << 5) | (pf << 4) | ((s.type & 3) << 2) | 3);
        return 3;
    }
    if (modulo == 128) {
        if (s.format == 'I') {
            p[2] = uint8_t((s.ns & 0x7F) << 1);
            p[3] = uint8_t(((s.nr & 0x7F) << 1) | pf);
        } else {
            p[2] = uint8_t(((s.type & 3) << 2) | 1);
            p[3] = uint8_t(((s.nr & 0x7F) << 1) | pf);
        }
        return 4;
    }
    if (s.format == 'I')
        p[2] = uint8_t(((s.nr & 7) << 5) | (pf << 4) | ((s.ns & 7) << 1));
    else
        p[2] = uint8_t(((s.nr & 7) << 5) | (pf << 4) | ((s.type & 3) << 2) | 1);
    return 3;
}

bool nr_valid(uint8_t nr, uint8_t v_a, uint8_t v_s)
{
    if (v_a <= v_s)
        return v_a <= nr && nr <= v_s;
    return nr >= v_a || nr <= v_s;
}

} // namespace lapd
