// Entity table, queue and scheduler turn.
#include <gtest/gtest.h>

#include <string>

#include "stack/l4intf/l4i_log.h"
#include "stack/services/entity.h"
#include "stack_test_support.h"

using namespace stack_test;

#define EXPECT_TRAP(stmt) \
    EXPECT_DEATH({ log_file = stderr; stmt; }, "aborted - core dumped\\.")

namespace {

TEST(Scheduler, MessagesQueuedDuringATurnAreDeliveredInThatTurnInOrder)
{
    runtime rt({
        {ENT_CC, [](message* m) {
             if (m->code == 'x') {
                 send(ENT_CC, ENT_NS, 'y');
                 send(ENT_CC, ENT_CC, 'w');   // to itself, also this turn
             }
             free_msg(m);
         }},
        {ENT_NS, [](message* m) {
             if (m->code == 'y')
                 send(ENT_NS, ENT_L4, 'z');
             free_msg(m);
         }},
        {ENT_L4},
    });
    send(ENT_L4, ENT_CC, 'x');
    send(ENT_L4, ENT_NS, 'q');
    send(ENT_NS, ENT_L4, 'r');
    rt.turn();
    EXPECT_EQ(render(rt.trace()), "A>C:x A>S:q S>A:r C>S:y C>C:w S>A:z");
    for (const event& e : rt.trace())
        EXPECT_EQ(e.turn, 1u);
    rt.turn();
    EXPECT_EQ(rt.trace().size(), 6u);   // nothing left for the next turn
    EXPECT_TRUE(no_pool_leak());
}

TEST(Scheduler, MessagesQueuedBetweenTurnsWaitForTheNext)
{
    runtime rt({{ENT_CC}});
    rt.turn();
    send(ENT_CC, ENT_CC, 'a');
    EXPECT_TRUE(rt.trace().empty());
    rt.turn();
    ASSERT_EQ(rt.trace().size(), 1u);
    EXPECT_EQ(rt.trace()[0].turn, 2u);
    EXPECT_TRUE(no_pool_leak());
}

TEST(Scheduler, Lookups)
{
    runtime rt({{ENT_CC, nullptr, 1, 0}, {ENT_L4, nullptr, 0, 1}});
    EXPECT_EQ(entity_to_server_access(ENT_CC), 0);
    EXPECT_EQ(entity_to_server_access(ENT_TI), 0);
    EXPECT_EQ(entity_to_server_access('x'), 255);
    EXPECT_EQ(entity_to_server_access('~'), 255);   // outside '0'..'z'
    EXPECT_EQ(entity_to_server_access('/'), 255);
    EXPECT_EQ(entity_congestion_flag(ENT_CC, 0), 1);
    EXPECT_EQ(entity_congestion_flag(ENT_CC, 1), 0);
    EXPECT_EQ(entity_congestion_flag(ENT_L4, 1), 1);
    EXPECT_EQ(entity_congestion_flag('~', 1), 0);
    EXPECT_NE(get_entity_p_fct(ENT_CC), nullptr);
    EXPECT_EQ(get_entity_p_fct(ENT_TI), nullptr);
    EXPECT_EQ(receive_message(7), nullptr);
    EXPECT_EQ(receive_message(qid_korvel), nullptr);
}

TEST(SchedulerDeath, SendingToAnUnregisteredLetterAborts)
{
    runtime rt({{ENT_CC}});
    EXPECT_TRAP(send(ENT_CC, 'x', 'a'));
}

TEST(SchedulerDeath, SendingFromAnUnregisteredLetterEndsTheDaemon)
{
    runtime rt({{ENT_CC}});
    EXPECT_EXIT({ log_file = stderr; send('x', ENT_CC, 'a'); }, ::testing::ExitedWithCode(1),
                "Call the os_send_message, with qid = 0, p_snd_msg = 0x");
}

TEST(SchedulerDeath, RegisteringALetterTwiceAborts)
{
    EXPECT_TRAP({ runtime rt({{ENT_CC}, {ENT_CC}}); });
}

TEST(SchedulerDeath, ALetterOutsideTheTableRangeAborts)
{
    EXPECT_TRAP({ runtime rt({{'~'}}); });
}

TEST(SchedulerDeath, AMessageForTheTimerServiceAborts)
{
    runtime rt({{ENT_CC}});
    EXPECT_TRAP({
        send(ENT_CC, ENT_TI, 'a');
        rt.turn();
    });
}

TEST(SchedulerDeath, OwnershipMistakesAbort)
{
    runtime rt({{ENT_CC}});
    // Sent twice before delivery: the queue would loop.
    EXPECT_TRAP({
        message* m = send(ENT_CC, ENT_CC, 'a');
        o_send_message(m);
    });
    // Freed while queued: the queue would hand out a free block.
    EXPECT_TRAP({
        message* m = send(ENT_CC, ENT_CC, 'a');
        free_msg(m);
    });
    EXPECT_TRAP(o_send_message(nullptr));
}

TEST(SchedulerDeath, ATrapLogsItsCodeAndFunctionBeforeTheAbort)
{
    EXPECT_DEATH({ log_file = stderr; trap(201, "switch_state"); },
                 "\\[isdn\\] trap 201 in switch_state\n.*\\[isdn\\] aborted - core dumped\\.");
    runtime rt({{ENT_CC}});
    EXPECT_DEATH({ log_file = stderr; send(ENT_CC, 'x', 'a'); },
                 "trap 0 in o_send_message: destination not registered\n.*aborted - core dumped\\.");
}

TEST(SchedulerDeath, CheckingModeRefusesDataOutsideTheBlock)
{
    runtime rt({{ENT_CC}});
    struct bad { uint8_t offset, size; };
    const bad cases[] = {{35, 0}, {36, 129}, {100, 65}};
    for (const bad& c : cases) {
        EXPECT_TRAP({
            message* m = alloc_msg();
            m->from = m->to = ENT_CC;
            m->data_offset = c.offset;
            m->data_size = c.size;
            o_send_message(m);
        });
    }
    EXPECT_TRAP({
        message* m = alloc_msg();
        m->from = m->to = ENT_CC;
        buffer* b = alloc_buffer();
        b->data_offset = 20;
        b->data_size = 800;
        attach_buffer(m, b);
        o_send_message(m);
    });
}

TEST(Scheduler, TheEdgeOfTheDataAreaIsAccepted)
{
    runtime rt({{ENT_CC}});
    message* m = alloc_msg();
    m->from = m->to = ENT_CC;
    m->data_offset = 36;
    m->data_size = 128;
    o_send_message(m);
    rt.turn();
    EXPECT_EQ(rt.trace().size(), 1u);
    EXPECT_TRUE(no_pool_leak());
}

std::string g_seen;

int audit(int code, message* m)
{
    g_seen += "audit:";
    g_seen += char(code);
    g_seen += char(m->code);
    g_seen += ' ';
    return 0;
}

TEST(Scheduler, CaptureHookSeesEveryMessageBeforeItsEntity)
{
    runtime rt({{ENT_CC, [](message* m) {
                     g_seen += "cc:";
                     g_seen += char(m->code);
                     g_seen += ' ';
                     free_msg(m);
                 }}});
    g_seen.clear();
    scheme.l4m_audit = audit;
    send(ENT_CC, ENT_CC, 'a');
    send(ENT_CC, ENT_CC, 'b');
    rt.turn();
    scheme.l4m_audit = nullptr;
    EXPECT_EQ(g_seen, "audit:Ia cc:a audit:Ib cc:b ");
    send(ENT_CC, ENT_CC, 'c');
    rt.turn();
    EXPECT_EQ(g_seen, "audit:Ia cc:a audit:Ib cc:b cc:c ");
    EXPECT_TRUE(no_pool_leak());
}

message* g_module_got;

int module_mesg(message* m)
{
    g_module_got = m;
    free_msg(m);
    return 2;
}

TEST(Scheduler, LayerFourEntryPassesToTheModule)
{
    runtime rt({{ENT_L4, [](message* m) { l4app(m); }}});
    send(ENT_L4, ENT_L4, 'a');   // no module bound: freed
    rt.turn();
    EXPECT_TRUE(no_pool_leak());
    scheme.l4m_mesg = module_mesg;
    message* m = send(ENT_L4, ENT_L4, 'b');
    rt.turn();
    EXPECT_EQ(g_module_got, m);
    EXPECT_TRUE(no_pool_leak());
}

} // namespace
