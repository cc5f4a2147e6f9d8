// One fuzz input against what streamhost takes from its clients: records
// on a stream socket and requests on the control connection, checked as
// the host checks them and, when accepted, given to a real engine (echo,
// testmux and testmod behind real heads) as the host gives them.
//
// Input: a sequence of items {kind, length (2 bytes), bytes}.  kind % 4:
// 0 a stream record, 1 a control request, 2 time passes, 3 which stream
// the next items go to.  Invariants are checked with abort().
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <stropts.h>

#include "items.h"

#include "records.h"
#include "testdrv.h"

namespace {

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "sh_records: %s\n", what);
    abort();
}

struct Head {
    sh::Head *h = nullptr;
    int answers = 0;
};

const sh::HeadOps kOps = {
    [](void *) {},
    [](void *) {},
    [](void *c, uint32_t, int, int, const void *, size_t) { static_cast<Head *>(c)->answers++; },
    [](void *) {},
};

const char *const kPaths[] = {"/dev/echo", "/dev/testmux", "/dev/echo1", "/dev/pair/0", "/dev/pair/1"};
constexpr size_t kNpaths = sizeof kPaths / sizeof kPaths[0];

void drain(Head *hs, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (hs[i].h)
            while (mblk_t *mp = sh::head_getq(hs[i].h))
                freemsg(mp);
}

void one_record(sh::Head *h, const uint8_t *p, size_t n)
{
    ShMsgHdr hd = {};
    memcpy(&hd, p, n < sizeof hd ? n : sizeof hd);
    if (!fe::stream_record_ok(hd, n, false))
        return;
    const char *ctl = reinterpret_cast<const char *>(p) + sizeof hd;
    mblk_t *mp = fe::record_to_msg(hd, ctl, ctl + (hd.ctllen > 0 ? hd.ctllen : 0));
    if (mp == nullptr)
        fail("no message for a good record");
    // the message carries exactly the record's parts
    size_t ctlbytes = 0, databytes = 0;
    for (mblk_t *b = mp; b; b = b->b_cont)
        (DB_TYPE(b) == M_DATA ? databytes : ctlbytes) += MBLKL(b);
    if (ctlbytes != static_cast<size_t>(hd.ctllen > 0 ? hd.ctllen : 0) ||
        databytes != static_cast<size_t>(hd.datalen > 0 ? hd.datalen : 0))
        fail("message parts differ from the record's");
    if (sh::head_canput(h, 0))
        sh::head_put(h, mp);
    else
        freemsg(mp);
}

void one_request(Head &to, Head *hs, const uint8_t *p, size_t n, uint32_t tag)
{
    ShReq rq = {};
    memcpy(&rq, p, n < sizeof rq ? n : sizeof rq);
    if (!fe::request_ok(rq, n, false) || rq.op != SH_OP_IOCTL)
        return;
    const char *data = reinterpret_cast<const char *>(p) + sizeof rq;
    sh::IocReq r;
    sh::Cred cred = {static_cast<uid_t>(rq.dev & 1 ? 1000 : 0), 0, 1, 0, 0};
    if (fe::ioc_request(rq, data, cred, &r) != 0)
        return;
    if (rq.cmd == I_SENDFD || rq.cmd == I_RECVFD)
        return;  // the front-end's own
    if (rq.cmd == I_LINK || rq.cmd == I_PLINK)
        r.lower = hs[rq.ino % kNpaths].h;
    r.tag = tag;
    sh::head_ioctl(to.h, r);
}

}  // namespace

int sh_records_fuzz_one(const uint8_t *data, size_t size)
{
    static bool started = false;
    if (!started) {
        sh::engine_clock_manual(1000000000LL);
        if (sh::engine_init("") != 0)
            fail("engine start");
        started = true;
    }
    long blocks_before = sh::engine_mblks_alive();
    Head hs[kNpaths];
    for (size_t i = 0; i < kNpaths; ++i)
        if (sh::head_open(kPaths[i], 0, sh::Cred{0, 0, 1, 0, 0}, &kOps, &hs[i], &hs[i].h) != 0)
            hs[i].h = nullptr;
    size_t cur = 0;
    uint32_t tag = 1;
    size_t at = 0;
    for (fuzzitems::Item it; fuzzitems::next(data, size, at, 4, it);) {
        const uint8_t *p = it.p;
        size_t len = it.len;
        Head &to = hs[cur];
        switch (it.kind) {
        case 0:
            if (to.h)
                one_record(to.h, p, len);
            break;
        case 1:
            if (to.h)
                one_request(to, hs, p, len, tag++);
            break;
        case 2:
            sh::engine_clock_advance(static_cast<int64_t>(len ? p[0] : 1) * 100000000LL);
            break;
        default:
            cur = len ? p[0] % kNpaths : 0;
            break;
        }
        sh::engine_run();
        drain(hs, kNpaths);
    }
    for (size_t i = kNpaths; i-- > 0;)
        if (hs[i].h)
            sh::head_close(hs[i].h);
    // persistent links outlive their streams: taken apart as an
    // administrator would
    Head admin;
    if (sh::head_open("/dev/testmux", 0, sh::Cred{0, 0, 1, 0, 0}, &kOps, &admin, &admin.h) == 0) {
        sh::IocReq r = {};
        r.cmd = I_PUNLINK;
        r.arg = MUXID_ALL;
        r.cred = sh::Cred{0, 0, 1, 0, 0};
        sh::head_ioctl(admin.h, r);
        sh::engine_run();
        sh::head_close(admin.h);
    }
    sh::engine_clock_advance(100000000000LL);
    sh::engine_run();
    // every stream is closed: nothing may be left of them
    if (sh::engine_mblks_alive() != blocks_before)
        fail("message blocks left behind");
    if (sh_test_echo_open_streams() != 0 || sh_test_testmux_open_streams() != 0 ||
        sh_test_pair_open_streams() != 0 || sh_test_testmod_instances() != 0)
        fail("driver streams or modules left open");
    return 0;
}
