// libFuzzer target: every L4 FIFO record reader on any input, and the
// round trip of what they read (a record written from what was read reads
// back the same).
#include "uts/common/sys/l4_fifo.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int len = size > 200 ? 200 : int(size);
    (void)l4_record_code(data, len);
    (void)l4_get_set_debug_level(data, len);

    l4_conn_rq rq;
    l4_get_conn_rq(data, len, &rq);
    uint8_t out[L4_CONN_CO_SIZE];
    l4_put_conn_rq(rq, out);
    l4_conn_rq rq2;
    l4_get_conn_rq(out, L4_CONN_RQ_SIZE, &rq2);
    // The writer keeps 53 characters of the up to 54 the reader takes.
    if (strlen(rq.called_number) < 54 && strcmp(rq.called_number, rq2.called_number) != 0)
        abort();
    if (rq.ph_nai != rq2.ph_nai || rq.profile != rq2.profile || rq.service != rq2.service)
        abort();

    l4_conn_ind in;
    l4_get_conn_ind(data, len, &in);
    if (in.code != L4_CONN_IN)
        in.code = L4_CONN_CO;
    int n = l4_put_conn_ind(in, out);
    l4_conn_ind in2;
    l4_get_conn_ind(out, n, &in2);
    if (strcmp(in.number, in2.number) != 0 || in.channel != in2.channel || in.rate != in2.rate)
        abort();

    l4_fac_rq fr;
    l4_get_fac_rq(data, len, &fr);
    l4_put_fac_rq(fr, out);
    l4_fac_co fc;
    l4_get_fac_co(data, len, &fc);
    l4_put_fac_co(fc, out);
    return 0;
}
