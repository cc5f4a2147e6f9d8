// Checks of what clients write (see records.h).
#include "records.h"

#include <errno.h>
#include <limits.h>
#include <string.h>
#include <stropts.h>

namespace fe {

bool stream_record_ok(const ShMsgHdr &h, size_t n, bool truncated)
{
    return n >= sizeof h && !truncated &&
           (h.type == SH_M_DATA || h.type == SH_M_PROTO || h.type == SH_M_PCPROTO) &&
           h.ctllen >= -1 && h.datalen >= -1 && h.ctllen <= SH_MAXMSG && h.datalen <= SH_MAXMSG &&
           sizeof h + static_cast<size_t>(h.ctllen > 0 ? h.ctllen : 0) +
                   static_cast<size_t>(h.datalen > 0 ? h.datalen : 0) ==
               n &&
           (h.type == SH_M_DATA) == (h.ctllen < 0) && (h.ctllen >= 0 || h.datalen >= 0);
}

mblk_t *record_to_msg(const ShMsgHdr &h, const char *ctl, const char *data)
{
    sh::AllocExempt user;  // what a client writes is never refused for a test's sake
    mblk_t *head = nullptr;
    if (h.ctllen >= 0) {
        head = allocb(static_cast<size_t>(h.ctllen), BPRI_MED);
        if (head == nullptr)
            return nullptr;
        DB_TYPE(head) = h.type;
        memcpy(head->b_wptr, ctl, static_cast<size_t>(h.ctllen));
        head->b_wptr += h.ctllen;
        head->b_band = h.type == SH_M_PCPROTO ? 0 : h.band;
    }
    if (h.datalen > 0 || (h.datalen == 0 && head == nullptr)) {
        mblk_t *d = allocb(static_cast<size_t>(h.datalen), BPRI_MED);
        if (d == nullptr) {
            freemsg(head);
            return nullptr;
        }
        memcpy(d->b_wptr, data, static_cast<size_t>(h.datalen));
        d->b_wptr += h.datalen;
        if (head == nullptr) {
            d->b_band = h.band;
            head = d;
        } else
            head->b_cont = d;
    }
    return head;
}

bool request_ok(const ShReq &rq, size_t n, bool truncated)
{
    return n >= sizeof rq && !truncated && rq.magic == SH_REQ_MAGIC && rq.len == n - sizeof rq &&
           rq.outmax <= SH_MAXMSG && rq.op >= SH_OP_OPEN && rq.op <= SH_OP_STATUS;
}

int ioc_request(const ShReq &rq, const char *data, const sh::Cred &cred, sh::IocReq *r)
{
    *r = sh::IocReq{};
    r->cmd = rq.cmd;
    r->arg = rq.arg;
    r->data = data;
    r->len = rq.len;
    r->cred = cred;
    if (rq.cmd == I_STR) {
        r->ic_cmd = rq.arg;
        // Seconds: -1 for ever, 0 the default; more than milliseconds in
        // an int can count (24 days) is for ever too.
        r->timeout_ms = rq.timeout > INT_MAX / 1000 ? -1 : rq.timeout > 0 ? rq.timeout * 1000 : rq.timeout;
    }
    if (rq.cmd == I_PUSH || rq.cmd == I_FIND) {
        if (rq.len == 0 || data[rq.len - 1] != '\0')
            return EINVAL;
        r->name = data;
    }
    return 0;
}

}  // namespace fe
