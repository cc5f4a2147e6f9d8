#include "etsi_paths.h"

#include <gtest/gtest.h>

#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_inst.h"

namespace etsi_test {

bytes conn_rq() { return body('A', [] { fill_bc_speech(); fill_called("5551234"); }); }
bytes clear_rq(uint8_t cause_class, uint8_t value) { return body('C', [=] { fill_cause(cause_class, value); }); }
bytes info_rq(const char* digits, bool sending_complete)
{
    return body('E', [=] {
        if (sending_complete) fill_sending_complete();
        if (digits) fill_called(digits);
    });
}

bytes setup_in(std::initializer_list<bytes> extra)
{
    bytes m = msg(0x05, NET_CR, {IE_BC_SPEECH, IE_CHAN_B1});
    for (const bytes& x : extra) append(m, x);
    return m;
}

const bytes IE_FACILITY = {0x1C, 0x11, 0x91, 0xA1, 0x0E, 0x02, 0x01, 0x05, 0x02, 0x01, 0x01,
                           0x30, 0x06, 0x81, 0x01, 0x01, 0x82, 0x01, 0x01};
const bytes IE_UUI = {0x7E, 0x03, 0x04, 'h', 'i'};
const bytes IE_NOTIF = {0x27, 0x01, 0x80};

bytes fac_rq()
{
    return body('K', [] {
        static uint8_t invoke[] = {0x05, 0};
        direction = NS_DIR_SPDU_ENC;   // the message defaults: an invoke component
        ie_implicit_val_x(0, NS_IE_FACILITY, 0);
        direction = NS_DIR_SSDU_ENC;
        i_facility[0].invoke_identifier_length = 2;
        i_facility[0].invoke_identifier = invoke;
        set_ie_i(0, NS_IE_FACILITY);
    });
}

bytes user_info_rq()
{
    return body('M', [] {
        static uint8_t text[] = "hi";
        ie_implicit_val_x(0, NS_IE_UUI, 0);
        i_uui[0].protocol_discriminator = 4;
        i_uui[0].length = 2;
        i_uui[0].text = text;
        set_ie_i(0, NS_IE_UUI);
    });
}

bytes progress_rq()
{
    return body('P', [] {
        ie_implicit_val_x(0, 0x1E, 0);
        i_progress_ind[0].coding_standard = 0;
        i_progress_ind[0].location = 0;
        i_progress_ind[0].progress_description = 8;
        set_ie_i(0, 0x1E);
    });
}

bytes restart_rs()
{
    return body('Y', [] {
        ie_implicit_val_x(0, NS_IE_RESTART_IND, 0);
        i_restart_ind[0].restart_class = 7;
        set_ie_i(0, NS_IE_RESTART_IND);
    });
}

bytes notify_rq()
{
    return body('Z', [] {
        ie_implicit_val_x(0, 0x27, 0);
        i_notif_ind[0].notification_description = 0;
        set_ie_i(0, 0x27);
    });
}

uint8_t cr(env& e, uint8_t conn_id)
{
    ns_call* c = e.call(conn_id);
    return c ? cr_of(c) : 0;
}

int state_of(env& e, uint8_t conn_id)
{
    ns_call* c = e.call(conn_id);
    return c ? c->state : -1;
}

void expect_expiry_at(env& e, uint8_t id, uint32_t ms, const std::string& expect, int before, int after)
{
    e.elapse(ms - 100);
    EXPECT_EQ(e.step(), "");
    EXPECT_EQ(state_of(e, id), before);
    e.elapse(100);
    EXPECT_EQ(e.step(), expect);
    EXPECT_EQ(state_of(e, id), after);
}

void expect_timers_run_their_duration(const std::vector<duration_case>& cases,
                                      const std::function<config(uint8_t arg)>& access,
                                      const std::function<uint8_t(env&, uint8_t state, uint8_t arg)>& reach_state)
{
    for (const duration_case& c : cases) {
        SCOPED_TRACE(c.name);
        env e(access(c.arg));
        const uint8_t id = reach_state(e, c.from_state, c.arg);
        expect_expiry_at(e, id, c.ms, c.expect, c.from_state, c.state);
    }
}

namespace {

uint8_t outgoing(env& e)
{
    e.from_cc('A', OUT0, conn_rq());
    return OUT0;
}

uint8_t incoming(env& e)
{
    e.from_net(setup_in());
    return IN0;
}

uint8_t active(env& e)
{
    uint8_t id = outgoing(e);
    e.from_net(msg(0x07, cr(e, id)));
    return id;
}

} // namespace

uint8_t reach(env& e, uint8_t state)
{
    uint8_t id = 0;
    switch (state) {
    case 1: id = outgoing(e); break;
    case 2: id = outgoing(e); e.from_net(msg(0x0D, cr(e, id), {IE_CHAN_B1})); break;
    case 3: id = outgoing(e); e.from_net(msg(0x02, cr(e, id), {IE_CHAN_B1})); break;
    case 4: id = outgoing(e); e.from_net(msg(0x01, cr(e, id), {IE_CHAN_B1})); break;
    case 6: id = incoming(e); break;
    case 7: id = incoming(e); e.from_cc('G', id, body('G')); break;
    case 8: id = incoming(e); e.from_cc('B', id, body('B')); break;
    case 9: id = incoming(e); e.from_cc('N', id, body('N')); break;
    case 10: id = active(e); break;
    case 11: id = active(e); e.from_cc('C', id, clear_rq()); break;
    case 12: id = active(e); e.from_net(msg(0x45, cr(e, id), {ie_cause(0x90)})); break;
    case 15: id = active(e); e.from_cc('H', id, body('H')); break;
    case 17: id = OUT0; e.from_cc('I', id, body('I')); break;
    case 19: id = reach(e, 12); e.from_cc('D', id, body('D')); break;
    case 25: id = incoming(e); e.from_cc('O', id, body('O')); break;
    default: ADD_FAILURE() << "no way into state " << int(state);
    }
    e.take();
    EXPECT_EQ(state_of(e, id), state) << "reaching state " << int(state);
    return id;
}

const uint8_t REFERENCE_STATES[15] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 25};

std::set<uint8_t> reference_timers_handled_in(uint8_t state, uint8_t t309_row)
{
    switch (state) {
    case 1: return {ETS_T303};
    case 2: return {ETS_T304};
    case 3: return {ETS_T310};
    case 6: return {ETS_T300};
    case 8: return {ETS_T313};
    case 10: return {t309_row};
    case 11: return {ETS_T305};
    case 15: return {ETS_T319, t309_row};
    case 17: return {ETS_T318};
    case 19: return {ETS_T308};
    case 25: return {ETS_T302};
    default: return {};
    }
}

void expect_expiry_handled_or_ignored(env& e, uint8_t state, uint8_t row, bool handled, uint8_t t322_row,
                                      uint8_t (*reach_state)(env&, uint8_t))
{
    uint8_t id = reach_state(e, state);
    ASSERT_NE(e.call(id), nullptr);
    // Only this timer runs: stop the state's own, then start the row as the
    // call would (rows configured to 0 ms run out at once).
    ns_stop_all_timers();
    ns_start_timer(row);
    const uint32_t ms = p_nsna->ti_call[row];
    const uint8_t code = p_tab_ti_call[row].event;
    e.elapse(ms + 100);

    const std::string ignored = std::string("timer '") + char(code) + "' expired in call state " +
                                std::to_string(state) + ", ignored";
    const bool logged = e.log_text().find(ignored) != std::string::npos;
    if (row == t322_row) {
        EXPECT_FALSE(logged);
        EXPECT_EQ(e.step(), "");
        EXPECT_EQ(state_of(e, id), state);
    } else if (handled) {
        EXPECT_FALSE(logged);
        EXPECT_NE(e.step(), "") << "the expiry must do something";
    } else {
        EXPECT_TRUE(logged) << e.log_text();
        EXPECT_EQ(e.step(), "");
        EXPECT_EQ(state_of(e, id), state);
    }
    EXPECT_EQ(e.log_text().find("aborted"), std::string::npos);
}

} // namespace etsi_test
