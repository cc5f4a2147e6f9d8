// Test stream heads for driving the engine in-process: every callback is
// recorded; helpers build messages and run ioctls.
#ifndef TESTS_PLATFORM_ENGINE_HARNESS_H
#define TESTS_PLATFORM_ENGINE_HARNESS_H

#include "engine.h"
#include "testdrv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace enginetest {

struct IocDone {
    uint32_t             tag;
    int                  error;
    int                  rval;
    std::vector<uint8_t> data;
};

struct Rec {
    sh::Head            *h = nullptr;
    int                  readable = 0, writable = 0, hangups = 0;
    std::vector<IocDone> done;
};

inline const sh::HeadOps kOps = {
    [](void *c) { static_cast<Rec *>(c)->readable++; },
    [](void *c) { static_cast<Rec *>(c)->writable++; },
    [](void *c, uint32_t tag, int err, int rval, const void *d, size_t n) {
        auto *p = static_cast<const uint8_t *>(d);
        static_cast<Rec *>(c)->done.push_back(IocDone{tag, err, rval, std::vector<uint8_t>(p, p + n)});
    },
    [](void *c) { static_cast<Rec *>(c)->hangups++; },
};

inline const sh::Cred kRoot = {0, 0, 1, 0, 0};

inline mblk_t *msg(const std::string &s, unsigned char type = M_DATA)
{
    mblk_t *mp = allocb(s.size(), BPRI_MED);
    mp->b_datap->db_type = type;
    std::memcpy(mp->b_wptr, s.data(), s.size());
    mp->b_wptr += s.size();
    return mp;
}

// A message of several blocks, each {type, text}.
inline mblk_t *chain(const std::vector<std::pair<unsigned char, std::string>> &blocks)
{
    mblk_t *head = nullptr;
    for (auto &[t, s] : blocks) {
        mblk_t *b = msg(s, t);
        if (head)
            linkb(head, b);
        else
            head = b;
    }
    return head;
}

inline std::string text(const mblk_t *mp)
{
    std::string s;
    for (; mp; mp = mp->b_cont)
        s.append(reinterpret_cast<const char *>(mp->b_rptr), MBLKL(mp));
    return s;
}

// Block texts joined with '|'.
inline std::string blocks(const mblk_t *mp)
{
    std::string s;
    for (const mblk_t *b = mp; b; b = b->b_cont) {
        if (b != mp)
            s += '|';
        s.append(reinterpret_cast<const char *>(b->b_rptr), MBLKL(b));
    }
    return s;
}

inline sh::IocReq istr(int ic_cmd, const void *data = nullptr, size_t len = 0, int timeout_ms = 0)
{
    sh::IocReq q{};
    q.cmd = I_STR;
    q.ic_cmd = ic_cmd;
    q.data = data;
    q.len = len;
    q.timeout_ms = timeout_ms;
    return q;
}

inline sh::IocReq simple(int cmd, int arg = 0, const char *name = nullptr, sh::Head *lower = nullptr)
{
    sh::IocReq q{};
    q.cmd = cmd;
    q.arg = arg;
    q.name = name;
    q.lower = lower;
    return q;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sh::engine_clock_manual(1000000000LL);
        ASSERT_EQ(sh::engine_init(""), 0);
    }
    void TearDown() override
    {
        sh::engine_shutdown();
        EXPECT_EQ(sh::engine_mblks_alive(), 0) << "message blocks leaked";
    }

    sh::Head *open(const char *path, Rec &r, int *err = nullptr)
    {
        sh::Head *h = nullptr;
        int e = sh::head_open(path, 0, kRoot, &kOps, &r, &h);
        if (err)
            *err = e;
        else
            EXPECT_EQ(e, 0) << path;
        r.h = h;
        return h;
    }

    // Everything queued at the head, as "<type hex>:<text>" strings.
    static std::vector<std::string> drain(sh::Head *h)
    {
        std::vector<std::string> out;
        while (mblk_t *mp = sh::head_getq(h)) {
            char t[8];
            std::snprintf(t, sizeof t, "%02x:", mp->b_datap->db_type);
            out.push_back(t + text(mp));
            freemsg(mp);
        }
        return out;
    }

    static void put(sh::Head *h, const std::string &s, unsigned char type = M_DATA)
    {
        EXPECT_EQ(sh::head_put(h, msg(s, type)), 0);
    }

    // Runs one ioctl to completion (engine_run only, no time passing).
    static IocDone ioctl(Rec &r, sh::IocReq req)
    {
        static uint32_t tag = 100;
        req.tag = ++tag;
        if (req.cred.pid == 0)
            req.cred = kRoot;
        size_t before = r.done.size();
        sh::head_ioctl(r.h, req);
        sh::engine_run();
        if (r.done.size() != before + 1) {
            ADD_FAILURE() << "ioctl not completed";
            return IocDone{0, -1, -1, {}};
        }
        EXPECT_EQ(r.done.back().tag, req.tag);
        return r.done.back();
    }
};

}  // namespace enginetest

#endif
