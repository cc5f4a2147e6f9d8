// The lcp module in the streamhost engine, driven in-process: a test
// daemon that pushes "lcp" on pair-driver streams and sends the daemon
// commands with their blocks byte by byte, a scripted peer, trace readers.
#pragma once

#include "harness.h"

#include <sys/ppp_lcp.h>
#include <sys/sh_kernel.h>

#include <dlfcn.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace lcptest {

using Bytes = std::vector<uint8_t>;
using enginetest::IocDone;
using enginetest::Rec;

struct Conf {
    uint32_t framing = 0;
    uint32_t mru_mode = 1, pa = 1, accm = 1, auth = 1, qual = 1, magic = 1;
    uint32_t local_mru = 1500, remote_mru = 1500;
    uint8_t  max_configure = 0;
    uint32_t restart_ms = 0;
    uint32_t multilink = 0;   // MRRU and endpoint discriminator accepted
    uint32_t no_flag_ms = 0;  // asynchronous: silence after which a frame opens with a flag
    uint16_t local_mrru = 0;  // requested with multilink when 60 to 3000
    int8_t   epd_len = -1;    // our endpoint discriminator, with multilink: none when negative
    uint8_t  epd_class = 0;
};

inline void put32(Bytes &b, size_t at, uint32_t v) { ppp_put32(b.data() + at, v); }

inline Bytes conf_block(const Conf &c)
{
    Bytes b(sizeof(ppp_conf_t), 0);
    b[2] = c.max_configure;
    put32(b, 4, c.restart_ms);
    put32(b, 8, c.framing);
    put32(b, 12, c.mru_mode);
    put32(b, 20, c.pa);
    put32(b, 24, c.accm);
    put32(b, 32, c.auth);
    put32(b, 36, c.qual);
    put32(b, 40, c.magic);
    put32(b, 44, c.local_mru);
    put32(b, 48, c.remote_mru);
    put32(b, 68, c.no_flag_ms);
    put32(b, 76, c.multilink);
    ppp_put16(b.data() + 86, c.local_mrru);
    put32(b, 80, c.multilink);
    b[96] = static_cast<uint8_t>(c.epd_len);
    b[104] = c.epd_class;
    return b;
}

inline Bytes event_block(uint32_t proto)
{
    Bytes b(PPP_EVENT_SIZE, 0);
    put32(b, 4, proto);
    return b;
}

inline Bytes passwd_block(uint32_t proto, const std::string &s1, const std::string &s2)
{
    Bytes b(sizeof(isdn_passwd_t), 0);
    put32(b, 0, proto);
    b[4] = static_cast<uint8_t>(s1.size());
    std::copy(s1.begin(), s1.end(), b.begin() + 5);
    b[260] = static_cast<uint8_t>(s2.size());
    std::copy(s2.begin(), s2.end(), b.begin() + 261);
    return b;
}

inline Bytes auth_block(uint16_t local, uint16_t remote)
{
    Bytes b(PPP_SET_AUTH_SIZE, 0);
    ppp_put16(b.data() + 2, local);
    ppp_put16(b.data() + 4, remote);
    return b;
}

inline Bytes name_block(const std::string &n)
{
    Bytes b(PPP_CONN_NAME_SIZE, 0);
    ppp_put16(b.data(), static_cast<uint32_t>(n.size()));
    std::copy(n.begin(), n.end(), b.begin() + 2);
    return b;
}

// "lossy": a test module that drops the next g_drop_up data messages
// going up (a line that loses frames).
inline int g_drop_up;
inline int lossy_open(queue_t *q, dev_t *, int, int sflag, cred_t *)
{
    if (sflag != MODOPEN)
        return EINVAL;
    qprocson(q);
    return 0;
}
inline int lossy_close(queue_t *q, int, cred_t *)
{
    qprocsoff(q);
    return 0;
}
inline int lossy_rput(queue_t *q, mblk_t *mp)
{
    if (DB_TYPE(mp) == M_DATA && g_drop_up > 0) {
        --g_drop_up;
        freemsg(mp);
        return 0;
    }
    putnext(q, mp);
    return 0;
}
inline int lossy_wput(queue_t *q, mblk_t *mp)
{
    putnext(q, mp);
    return 0;
}
inline struct module_info lossy_minfo = {0x4c4f, "lossy", 0, INFPSZ, 32768, 512};
inline struct qinit lossy_r = {lossy_rput, nullptr, lossy_open, lossy_close, nullptr, &lossy_minfo, nullptr};
inline struct qinit lossy_w = {lossy_wput, nullptr, nullptr, nullptr, nullptr, &lossy_minfo, nullptr};
inline struct streamtab lossy_info = {&lossy_r, &lossy_w, nullptr, nullptr};

// A message of the module to the daemon.
struct Lm {
    uint32_t type, protocol;
    Bytes    whole;
};

class LcpTest : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ASSERT_EQ(sh_load_module(LCP_SO), 0);
        ASSERT_EQ(sh_register_module("lossy", &lossy_info, D_MP), 0);
        g_drop_up = 0;
    }
    void TearDown() override
    {
        // Heads only: a test's own records may be gone; no callback follows a close.
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            sh::head_close(*it);
        opened.clear();
        sh::engine_run();
        EngineTest::TearDown();
    }

    sh::Head *open_raw(const char *path, Rec &r, const sh::Cred &cred = enginetest::kRoot, int *err = nullptr)
    {
        sh::Head *h = nullptr;
        int e = sh::head_open(path, 0, cred, &enginetest::kOps, &r, &h);
        if (err)
            *err = e;
        else
            EXPECT_EQ(e, 0) << path;
        r.h = h;
        if (h)
            opened.push_back(h);
        return h;
    }
    // A stream with lcp pushed.
    sh::Head *open_link(const char *path, Rec &r)
    {
        open_raw(path, r);
        EXPECT_EQ(ioctl(r, enginetest::simple(I_PUSH, 0, "lcp")).error, 0);
        return r.h;
    }
    void close_head(Rec &r)
    {
        opened.erase(std::remove(opened.begin(), opened.end(), r.h), opened.end());
        sh::head_close(r.h);
        r.h = nullptr;
        sh::engine_run();
    }

    IocDone cmd(Rec &r, int code, const Bytes &b) { return ioctl(r, enginetest::istr(code, b.data(), b.size())); }

    // The daemon's start of a link: configuration, authentication
    // choices, the B channel up, LCP opened.
    void configure(Rec &r, const Conf &c = {}, uint16_t local = 0, uint16_t remote = 0)
    {
        EXPECT_EQ(cmd(r, PPP_SET_CONF, conf_block(c)).error, 0);
        EXPECT_EQ(cmd(r, PPP_SET_AUTH, auth_block(local, remote)).error, 0);
    }
    void bring_up(Rec &r)
    {
        EXPECT_EQ(cmd(r, PPP_EVENT_OPEN, event_block(PPP_PROTO_LCP)).error, 0);
        EXPECT_EQ(cmd(r, PPP_EVENT_UP, event_block(DEVICE)).error, 0);
    }

    // Lets time pass in steps of 100 ms, running everything due.
    static void settle(int ms = 0)
    {
        sh::engine_run();
        for (int t = 0; t < ms; t += 100) {
            sh::engine_clock_advance(100000000LL);
            sh::engine_run();
        }
    }

    // Messages to the daemon queued at a link's head (others are kept in `other`).
    std::vector<Lm> lms(Rec &r)
    {
        std::vector<Lm> v;
        while (mblk_t *mp = sh::head_getq(r.h)) {
            std::string t = enginetest::text(mp);
            Bytes b(t.begin(), t.end());
            if (DB_TYPE(mp) == M_PROTO && b.size() >= 8)
                v.push_back(Lm{ppp_be32(b.data()), ppp_be32(b.data() + 4), b});
            freemsg(mp);
        }
        return v;
    }
    static bool has(const std::vector<Lm> &v, uint32_t type, uint32_t proto)
    {
        for (const Lm &m : v)
            if (m.type == type && m.protocol == proto)
                return true;
        return false;
    }
    // Frames queued at a raw head.
    static std::vector<Bytes> frames(Rec &r)
    {
        std::vector<Bytes> v;
        while (mblk_t *mp = sh::head_getq(r.h)) {
            std::string t = enginetest::text(mp);
            if (DB_TYPE(mp) == M_DATA)
                v.emplace_back(t.begin(), t.end());
            freemsg(mp);
        }
        return v;
    }
    static void send(Rec &r, const Bytes &b)
    {
        EXPECT_EQ(sh::head_put(r.h, enginetest::msg(std::string(b.begin(), b.end()))), 0);
    }
    Bytes status(Rec &r)
    {
        return cmd(r, PPP_GET_LINK_STATUS, Bytes(PPP_LINK_STATUS_SIZE, 0)).data;
    }
    int lcp_state(Rec &r)
    {
        Bytes s = status(r);
        return s.size() > 3 ? s[3] : -1;
    }

    std::vector<sh::Head *> opened;
};

}  // namespace lcptest
