// The record an error handler acts on, by the rule of each family of
// variants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stack/ns/ns_codec.h"
#include "stack/ns/ns_errh.h"

namespace {

struct rec { char code, severity; };

struct choose_case {
    const char* name;
    uint8_t chooser;
    uint8_t message;
    std::vector<rec> records;
    uint8_t chosen;
};

const std::vector<choose_case>& cases()
{
    static const std::vector<choose_case> v = {
        {"ets_J_skipped_on_RESTART", NS_ERRH_PICK_ETS, NS_MT_RESTART, {{'J', 'N'}, {'P', 'N'}}, 1},
        {"ets_J_skipped_on_STATUS", NS_ERRH_PICK_ETS, NS_MT_STATUS, {{'J', 'N'}, {'P', 'N'}}, 1},
        {"ets_J_alone_on_RESTART", NS_ERRH_PICK_ETS, NS_MT_RESTART, {{'J', 'N'}}, 0},
        {"ets_J_at_once_on_SETUP", NS_ERRH_PICK_ETS, NS_MT_SETUP, {{'P', 'N'}, {'J', 'N'}, {'Q', 'F'}}, 1},
        {"ets_first_fatal", NS_ERRH_PICK_ETS, NS_MT_SETUP, {{'P', 'N'}, {'Q', 'F'}, {'T', 'F'}}, 1},
        {"ets_none_fatal_first", NS_ERRH_PICK_ETS, NS_MT_SETUP, {{'P', 'N'}, {'U', 'N'}}, 0},
        {"ets_J_on_STATUS_ENQUIRY_at_once", NS_ERRH_PICK_ETS, NS_MT_STATUS_ENQ, {{'J', 'N'}, {'P', 'N'}}, 0},
        {"ntt_dummy_skipped_on_INFORMATION", NS_ERRH_PICK_NTT, NS_MT_INFORMATION, {{'6', 'N'}, {'P', 'N'}}, 1},
        {"ntt_dummy_at_once_on_SETUP", NS_ERRH_PICK_NTT, NS_MT_SETUP, {{'P', 'N'}, {'6', 'N'}}, 1},
        {"ni2_J_skipped_on_STATUS_ENQUIRY", NS_ERRH_PICK_NI2, NS_MT_STATUS_ENQ, {{'J', 'N'}, {'P', 'N'}}, 1},
        {"dms_J_at_once_on_STATUS", NS_ERRH_PICK_DMS, NS_MT_STATUS, {{'J', 'N'}, {'P', 'N'}}, 0},
        {"dms_J_skipped_on_RESTART_ACK", NS_ERRH_PICK_DMS, NS_MT_RESTART_ACK, {{'J', 'N'}, {'P', 'N'}}, 1},
        {"at5_J_by_severity", NS_ERRH_PICK_AT5, NS_MT_SETUP, {{'J', 'N'}, {'Q', 'F'}}, 1},
        {"at5_dummy_skipped_on_INFORMATION", NS_ERRH_PICK_AT5, NS_MT_INFORMATION, {{'6', 'N'}, {'P', 'N'}}, 1},
        {"au1_last_fatal_first", NS_ERRH_PICK_AU1, NS_MT_SETUP, {{'P', 'F'}, {'Q', 'F'}, {'T', 'F'}}, 2},
        {"au1_none_fatal_first", NS_ERRH_PICK_AU1, NS_MT_SETUP, {{'P', 'F'}, {'U', 'N'}}, 0},
        {"au1_J_at_once", NS_ERRH_PICK_AU1, NS_MT_SETUP, {{'Q', 'N'}, {'J', 'N'}}, 1},
        {"last_fatal", NS_ERRH_PICK_LAST_FATAL, NS_MT_SETUP, {{'Q', 'F'}, {'P', 'N'}, {'T', 'F'}, {'U', 'N'}}, 2},
        {"last_fatal_none", NS_ERRH_PICK_LAST_FATAL, NS_MT_SETUP, {{'Q', 'F'}, {'P', 'N'}}, 0},
    };
    return v;
}

class Choose : public ::testing::TestWithParam<size_t> {};

TEST_P(Choose, Record)
{
    const choose_case& c = cases()[GetParam()];
    nb_error = 0;
    for (const rec& r : c.records)
        error_stack[nb_error++] = {uint8_t(r.code), 0, 0, uint8_t(r.severity), 0};
    spdu_id = c.message;
    EXPECT_EQ(ns_errh_choose(c.chooser), c.chosen) << c.name;
    nb_error = 0;
    spdu_id = 0xFF;
}

INSTANTIATE_TEST_SUITE_P(Errh, Choose, ::testing::Range<size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return std::string(cases()[i.param].name);
                         });

} // namespace
