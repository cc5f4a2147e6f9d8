// libFuzzer target: the LAPD frame decoder on any input, both modulos,
// several N201 values and both sides' C/R conventions. First input byte
// chooses the mode; the rest is the frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "stack/dl/lapd_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];
    const uint8_t* f = data + 1;
    const uint16_t len = uint16_t(size - 1 > 1024 ? 1024 : size - 1);
    const uint8_t modulo = (mode & 1) ? 128 : 8;
    const uint16_t n201 = (mode & 6) == 0 ? 0 : (mode & 6) == 2 ? 4 : 260;
    const uint8_t cr_command = (mode >> 3) & 1;

    lapd::receive_fr_t fr;
    lapd::reset(fr);
    if (lapd::decode_address(f, len, fr) != 0)
        return 0;
    char report = 0;
    uint8_t ev = lapd::decode_control(f, len, modulo, n201, cr_command, fr, &report);
    if (ev == 0) {
        if (report != 'T' && report != 'W')
            abort();
        return 0;
    }
    if (ev != lapd::EV_ERR_L && fr.frame_lgth < fr.header_lgth)
        abort();
    if ((ev == lapd::EV_I || ev == lapd::EV_UI) && fr.frame_lgth > n201 + fr.header_lgth)
        abort();
    // Echo the header back: writing never reads past its four octets.
    lapd::send_fr_t s{fr.sapi, fr.tei, 255, fr.cr, fr.format, fr.type, fr.pf, fr.ns, fr.nr};
    uint8_t out[4];
    lapd::write_header(out, modulo, s);
    return 0;
}
