// What a client writes, checked and turned into engine terms: the records
// on a stream socket and the requests on a control connection.  Pure
// functions, apart from the I/O that brings the bytes.
#ifndef STREAMHOST_RECORDS_H
#define STREAMHOST_RECORDS_H

#include <stddef.h>
#include <sys/stream.h>

#include "engine.h"
#include "sh_wire.h"

namespace fe {

// A record of n bytes read from a stream socket (h its first bytes;
// truncated: it did not fit the buffer): one M_DATA, M_PROTO or M_PCPROTO
// with at least one part, whose part lengths add up to n.
bool stream_record_ok(const ShMsgHdr &h, size_t n, bool truncated);
// The message of a checked record; nullptr when memory is short.
mblk_t *record_to_msg(const ShMsgHdr &h, const char *ctl, const char *data);
// A request record of n bytes on a control connection: magic, payload
// length, answer room and operation.
bool request_ok(const ShReq &rq, size_t n, bool truncated);
// The engine's ioctl for a checked SH_OP_IOCTL request (data: its len
// payload bytes), apart from the lower stream of I_LINK/I_PLINK.
// 0, or the errno to answer.
int ioc_request(const ShReq &rq, const char *data, const sh::Cred &cred, sh::IocReq *r);

}  // namespace fe

#endif
