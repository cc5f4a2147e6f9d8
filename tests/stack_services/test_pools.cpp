// Messages, buffers, pools and congestion.
#include <gtest/gtest.h>

#include <cstring>

#include "stack/l4intf/l4i_log.h"
#include "stack/services/entity.h"
#include "stack/services/message.h"
#include "stack/services/sm.h"
#include "stack/services/timer.h"
#include "stack_test_support.h"

using namespace stack_test;

#define EXPECT_TRAP(stmt) \
    EXPECT_DEATH({ log_file = stderr; stmt; }, "aborted - core dumped\\.")

namespace {

TEST(Pools, FreshMessageHeaderAndFill)
{
    runtime rt({});
    EXPECT_EQ(read_checking_mode(), 1);
    message* m = alloc_msg();
    EXPECT_EQ(m->free_flag, 1);
    EXPECT_EQ(m->p_buffer, QH_NULL);
    EXPECT_EQ(m->data_offset, 36);
    EXPECT_EQ(m->frag_offset, 0);
    EXPECT_EQ(m->frag_size, 0);
    EXPECT_EQ(m->data_size, 0);
    // Checking mode: everything else reads 0xFF, the data area included.
    EXPECT_EQ(m->from, 0xFF);
    EXPECT_EQ(m->code, 0xFF);
    for (int i = 36; i < 164; ++i)
        ASSERT_EQ(msg_block(m)[i], 0xFF) << i;
    buffer* b = alloc_buffer();
    EXPECT_EQ(b->link_count, 0);
    EXPECT_EQ(b->p_next, QH_NULL);
    EXPECT_EQ(b->data_offset, 12);
    EXPECT_EQ(b->data_size, 0);
    for (int i = 12; i < 812; ++i)
        ASSERT_EQ(buf_block(b)[i], 0xFF) << i;
    free_msg(m);
    free_buffer(b);
    free_msg(nullptr);
    free_buffer(nullptr);
    EXPECT_TRUE(no_pool_leak());
}

TEST(Pools, HandlesRoundTripAndLinks)
{
    runtime rt({});
    message* a = alloc_msg();
    message* b = alloc_msg();
    buffer* x = alloc_buffer();
    buffer* y = alloc_buffer();
    EXPECT_EQ(msg_of(msg_handle(a)), a);
    EXPECT_EQ(buf_of(buf_handle(x)), x);
    EXPECT_NE(msg_handle(a), buf_handle(x));
    EXPECT_NE(msg_handle(a), QH_FRAME_WRITTEN);
    msg_set_next(a, b);
    msg_set_prior(b, a);
    EXPECT_EQ(msg_next(a), b);
    EXPECT_EQ(msg_prior(b), a);
    msg_set_next(b, nullptr);
    EXPECT_EQ(msg_next(b), nullptr);
    buf_set_next(x, y);
    EXPECT_EQ(buf_next(x), y);
    attach_buffer(a, x);
    EXPECT_EQ(msg_buffer(a), x);
    free_msg(a);   // the whole chain goes with it
    free_msg(b);
    EXPECT_TRUE(no_pool_leak());
}

TEST(PoolsDeath, MisuseIsAnInternalFailure)
{
    runtime rt({});
    EXPECT_TRAP({ message* m = alloc_msg(); free_msg(m); free_msg(m); });
    EXPECT_TRAP({ buffer* b = alloc_buffer(); free_buffer(b); free_buffer(b); });
    EXPECT_TRAP({ alignas(8) uint8_t foreign[164] = {}; free_msg(reinterpret_cast<message*>(foreign)); });
    EXPECT_TRAP(msg_of(0x00010000 + 4000));      // never handed out
    EXPECT_TRAP(msg_of(buf_handle(alloc_buffer())));  // a buffer handle
    EXPECT_TRAP({ message* m = alloc_msg(); m->p_buffer = 0x12345; free_msg(m); });
    // A handle kept past the release of its block, the block handed out again.
    EXPECT_TRAP({
        message* m = alloc_msg();
        qhandle_t h = msg_handle(m);
        free_msg(m);
        message* again = alloc_msg();
        if (again == m)
            msg_of(h);
        else
            abort_quenta();   // not the same block: nothing to show
    });
    EXPECT_TRAP({
        buffer* b = alloc_buffer();
        message* m = alloc_msg();
        attach_buffer(m, b);
        free_buffer(b);          // released behind the message's back
        message* other = alloc_msg();
        attach_buffer(other, alloc_buffer());   // the block again, for another owner
        free_msg(m);             // must not free the other owner's buffer
    });
}

TEST(PoolsDeath, ExhaustionAborts)
{
    runtime rt({});
    EXPECT_TRAP({
        for (int i = 0; i < 5101; ++i)
            alloc_msg();
    });
    EXPECT_TRAP({
        for (int i = 0; i < 5101; ++i)
            alloc_buffer();
    });
}

TEST(Pools, TheLast5100MessagesAreStillGiven)
{
    runtime rt({});
    std::vector<message*> held;
    for (int i = 0; i < 5100; ++i)
        held.push_back(alloc_msg());
    for (message* m : held)
        free_msg(m);
    pool_counts c;
    pool_read_counts(&c);
    EXPECT_EQ(c.messages_cached, 5100u);   // the cache keeps every block
    EXPECT_TRUE(no_pool_leak());
}

// Congestion notices reach the subscribed entities through 'z'.
std::vector<uint8_t> codes_to(const runtime& rt, uint8_t to)
{
    std::vector<uint8_t> out;
    for (const event& e : rt.delivered(to))
        out.push_back(e.code);
    return out;
}

TEST(Pools, MessageCongestionEnteredAndLeftOnce)
{
    runtime rt({{ENT_L4, nullptr, 1, 1}});
    rt.start();
    std::vector<message*> held;
    for (int i = 0; i < 5089; ++i)
        held.push_back(alloc_msg());
    EXPECT_EQ(congestion_busy(), 0);
    held.push_back(alloc_msg());                 // the 5090th
    EXPECT_EQ(congestion_busy(), 1);
    for (int i = 0; i < 5; ++i)
        held.push_back(alloc_msg());             // deeper: no second notice
    rt.turn();
    EXPECT_EQ(codes_to(rt, ENT_L4), std::vector<uint8_t>{BUSY_IN});
    while (held.size() > 5081)
        free_msg(held.back()), held.pop_back();
    EXPECT_EQ(congestion_busy(), 1);
    free_msg(held.back()), held.pop_back();      // 5080 held
    EXPECT_EQ(congestion_busy(), 0);
    rt.turn();
    EXPECT_EQ(codes_to(rt, ENT_L4), (std::vector<uint8_t>{BUSY_IN, CLEAR_BUSY_IN}));
    for (message* m : held)
        free_msg(m);
    EXPECT_TRUE(no_pool_leak());
}

TEST(Pools, BothPoolsCongestedGiveOneNoticeEachWay)
{
    runtime rt({{ENT_L4, nullptr, 1, 1}});
    rt.start();
    std::vector<message*> msgs;
    std::vector<buffer*> bufs;
    for (int i = 0; i < 5090; ++i)
        msgs.push_back(alloc_msg());
    for (int i = 0; i < 5095; ++i)
        bufs.push_back(alloc_buffer());
    rt.turn();
    while (msgs.size() > 5080)
        free_msg(msgs.back()), msgs.pop_back();
    rt.turn();
    EXPECT_EQ(codes_to(rt, ENT_L4), std::vector<uint8_t>{BUSY_IN});   // buffers still congested
    while (bufs.size() > 5085)
        free_buffer(bufs.back()), bufs.pop_back();
    rt.turn();
    EXPECT_EQ(codes_to(rt, ENT_L4), (std::vector<uint8_t>{BUSY_IN, CLEAR_BUSY_IN}));
    for (message* m : msgs)
        free_msg(m);
    for (buffer* b : bufs)
        free_buffer(b);
    EXPECT_TRUE(no_pool_leak());
}

TEST(Pools, NoSubscriberNoNotice)
{
    runtime rt({{'C'}});
    rt.start();
    std::vector<message*> held;
    for (int i = 0; i < 5095; ++i)
        held.push_back(alloc_msg());
    EXPECT_EQ(congestion_busy(), 1);
    rt.turn();
    EXPECT_TRUE(rt.trace().empty());
    for (message* m : held)
        free_msg(m);
    EXPECT_EQ(congestion_busy(), 0);
    EXPECT_TRUE(no_pool_leak());
}

TEST(Pools, SharedBufferOutlivesTheFirstMessage)
{
    runtime rt({});
    buffer* b = alloc_buffer();
    message* m1 = alloc_msg();
    message* m2 = alloc_msg();
    attach_buffer(m1, b);
    m2->p_buffer = buf_handle(b);
    b->link_count = 2;
    free_msg(m1);
    pool_counts c;
    pool_read_counts(&c);
    EXPECT_EQ(c.buffers, 1u);
    EXPECT_EQ(b->link_count, 1);
    free_msg(m2);
    EXPECT_TRUE(no_pool_leak());
}

TEST(Pools, AttachBufferCopiesSizeAndCount)
{
    runtime rt({});
    message* m = alloc_msg();
    buffer* b = alloc_buffer();
    b->data_size = 300;
    b->link_count = 9;
    attach_buffer(m, b);
    EXPECT_EQ(m->frag_size, 300);
    EXPECT_EQ(b->link_count, 1);
    attach_buffer(m, nullptr);   // detaches only
    EXPECT_EQ(m->p_buffer, QH_NULL);
    free_buffer(b);
    free_msg(m);
    EXPECT_TRUE(no_pool_leak());
}

TEST(Pools, FreeMemoryCacheEmptiesTheCaches)
{
    runtime rt({});
    std::vector<message*> held;
    for (int i = 0; i < 50; ++i)
        held.push_back(alloc_msg());
    buffer* b = alloc_buffer();
    timer_cell* t = timer_alloc(ENT_CC, 0, 0, 0);
    for (message* m : held)
        free_msg(m);
    free_buffer(b);
    timer_free(t);
    free_memory_cache();
    pool_counts c;
    pool_read_counts(&c);
    EXPECT_EQ(c.messages_cached, 0u);
    EXPECT_EQ(c.buffers_cached, 0u);
    // The pools still give blocks, and checking still works on them.
    message* m = alloc_msg();
    EXPECT_EQ(msg_block(m)[100], 0xFF);
    free_msg(m);
    timer_cell* t2 = timer_alloc(ENT_CC, 0, 0, 0);
    EXPECT_NE(t2, nullptr);
    timer_free(t2);
    EXPECT_TRUE(no_pool_leak(true));
}

TEST(Pools, SmallerCacheGivesBlocksBackToTheSystem)
{
    i_service_t s = i_service;
    s.message_cache_size = 2;
    runtime rt({}, &s);
    std::vector<message*> held;
    for (int i = 0; i < 10; ++i)
        held.push_back(alloc_msg());
    for (message* m : held)
        free_msg(m);
    pool_counts c;
    pool_read_counts(&c);
    EXPECT_EQ(c.messages_cached, 2u);
    for (int i = 0; i < 10; ++i)
        held[size_t(i)] = alloc_msg();   // from the cache, then the system
    for (message* m : held)
        free_msg(m);
    EXPECT_TRUE(no_pool_leak());
}

struct mob_case { uint16_t size; uint8_t headroom; bool inline_data; uint8_t offset; };

TEST(Pools, MsgOrBuffer)
{
    const mob_case cases[] = {
        {100, 20, true, 56}, {100, 28, true, 64}, {100, 29, false, 36},
        {100, 30, false, 36}, {128, 0, true, 36}, {129, 0, false, 36}, {0, 0, true, 36},
    };
    runtime rt({});
    for (const mob_case& c : cases) {
        buffer* b = alloc_buffer();
        for (uint16_t i = 0; i < c.size; ++i)
            buf_data(b)[i] = uint8_t(i);
        b->data_size = c.size;
        message* m = msg_or_buffer(b, c.headroom);
        EXPECT_EQ(m->p_buffer != QH_NULL, !c.inline_data) << c.size << "/" << int(c.headroom);
        EXPECT_EQ(m->data_offset, c.offset);
        EXPECT_EQ(msg_data_size(m), c.size);
        for (uint16_t i = 0; i < c.size; ++i)
            ASSERT_EQ(msg_data(m)[i], uint8_t(i));
        free_msg(m);
        EXPECT_TRUE(no_pool_leak()) << c.size << "/" << int(c.headroom);
    }
}

TEST(Pools, PrepareDataToSend)
{
    runtime rt({});
    message* m = nullptr;
    buffer* b = nullptr;
    uint8_t* d = nullptr;
    prepare_data_to_send(&m, &b, 128, &d);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(d, msg_block(m) + 36);
    EXPECT_EQ(m->data_size, 128);
    prepare_data_to_send(&m, &b, 129, &d);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(msg_buffer(m), b);
    EXPECT_EQ(d, buf_block(b) + 12);
    EXPECT_EQ(b->data_size, 129);
    EXPECT_EQ(b->link_count, 1);
    // Reuse: the message's buffer comes back as the buffer argument.
    buffer* again = b;
    prepare_data_to_send(&m, &b, 800, &d);
    EXPECT_EQ(b, again);
    EXPECT_EQ(b->data_size, 800);
    free_msg(m);
    EXPECT_TRUE(no_pool_leak());
    EXPECT_TRAP({
        message* m2 = nullptr;
        buffer* b2 = nullptr;
        uint8_t* d2;
        prepare_data_to_send(&m2, &b2, 801, &d2);
    });
}

TEST(Pools, SecondInitChangesNothing)
{
    runtime rt({});
    message* m = alloc_msg();
    i_service_t other = i_service;
    other.message_nb = 10;
    other.message_low_mark = 1;
    other.message_high_mark = 2;
    EXPECT_EQ(services_init(&other), RES_FAILED);
    pool_counts c;
    pool_read_counts(&c);
    EXPECT_EQ(c.messages, 1u);
    uint8_t area[44];
    memset(area, 0xAA, sizeof area);
    EXPECT_EQ(read_i_services(area), 44);
    EXPECT_EQ(area[8], 164);
    EXPECT_EQ(area[9], 0xAA);   // not written
    uint16_t nb;
    memcpy(&nb, area + 10, 2);
    EXPECT_EQ(nb, 5100);
    EXPECT_EQ(area[18], 0);
    EXPECT_EQ(area[42], 255);
    free_msg(m);
}

TEST(Pools, PerformanceModeSkipsTheFill)
{
    i_service_t s = i_service;
    s.performance = 1;
    runtime rt({}, &s);
    EXPECT_EQ(read_checking_mode(), 0);
    message* m = alloc_msg();
    msg_block(m)[100] = 0x11;
    free_msg(m);
    message* again = alloc_msg();   // last in, first out
    EXPECT_EQ(again, m);
    EXPECT_EQ(msg_block(again)[100], 0x11);
    free_msg(again);
    EXPECT_TRUE(no_pool_leak());
}

TEST(PoolsDeath, BadServicesRecords)
{
    struct bad { const char* what; void (*edit)(i_service_t&); };
    const bad cases[] = {
        {"short message", [](i_service_t& s) { s.message_lgth = 45; }},
        {"high 0", [](i_service_t& s) { s.message_high_mark = 0; }},
        {"high above nb", [](i_service_t& s) { s.buffer_high_mark = 5101; }},
        {"low above high", [](i_service_t& s) { s.message_low_mark = 21; }},
        {"precision below tick", [](i_service_t& s) { s.timer_precision = 40; }},
    };
    for (const bad& c : cases) {
        i_service_t s = i_service;
        c.edit(s);
        EXPECT_TRAP(services_init(&s)) << c.what;
    }
}

struct str_case { const char* src; uint16_t max; const char* out; uint16_t result; };

TEST(Helpers, MoveStrFar)
{
    const str_case cases[] = {
        {"abcdef", 3, "ab", 3}, {"ab", 3, "ab", 3}, {"a", 3, "a", 2},
        {"", 5, "", 1}, {"abc", 1, "", 1}, {"abc", 0, nullptr, 0}, {nullptr, 5, nullptr, 0},
    };
    for (const str_case& c : cases) {
        char dst[16];
        memset(dst, 'X', sizeof dst);
        EXPECT_EQ(move_str_far(dst, c.src, c.max), c.result) << (c.src ? c.src : "null");
        if (c.out)
            EXPECT_STREQ(dst, c.out);
        else
            EXPECT_EQ(dst[0], 'X');
        EXPECT_EQ(dst[c.result], 'X');   // nothing written past the result
    }
}

TEST(Helpers, Compare)
{
    const char* s = "same";
    EXPECT_EQ(strcmp_far(s, s), 0);
    EXPECT_EQ(strcmp_far("abc", "abc"), 0);
    EXPECT_EQ(strcmp_far("abd", "abc"), 1);
    EXPECT_EQ(strcmp_far("ab", "abc"), -'c');
    EXPECT_EQ(strcmp_far("\x80", "a"), int(static_cast<signed char>('\x80')) - 'a');
    EXPECT_EQ(memcmp_far("abcdef", "abcdef", 6), 0);
    EXPECT_EQ(memcmp_far("abcdef", "abXdef", 6), 4);
    EXPECT_EQ(memcmp_far("Xbcdef", "abcdef", 6), 6);
}

TEST(Helpers, RandomAndMemory)
{
    EXPECT_EQ(srand_quenta(1), 1u);
    EXPECT_EQ(rand_quenta(), 16838);
    srand_quenta(1);
    EXPECT_EQ(rand_quenta(), 16838);
    auto* p = static_cast<uint8_t*>(mem_alloc(100, 255));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(p[i], 0);
    memset_far(p, 7, 10);
    EXPECT_EQ(p[9], 7);
    EXPECT_EQ(p[10], 0);
    memcpy_far(p + 20, p, 10);
    EXPECT_EQ(p[29], 7);
    mem_free(p);
    auto* q = static_cast<uint8_t*>(l4_calloc(4, 8));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q[31], 0);
    free(q);
}

} // namespace
