// 1TR6 element procedures at their edges: the channel selection of a call
// the network began, the date's seconds group and ranges, the facility
// tails by code and message, the additional information's forms and the
// consistency failure of an unknown selector.
#include <gtest/gtest.h>

#include <string>

#include "msgelem.h"

using namespace codec_test;
using namespace msgelem;

namespace {

constexpr uint8_t PD = 0x41;
constexpr uint8_t SHIFT6 = 0x96;
const bytes CHAN_B1 = {0x18, 0x01, 0x89};
const bytes SERVICE = {SHIFT6, 0x01, 0x02, 0x07, 0xD3, 0x08, 0x01, 0x81};   // with its mandatory companion

class Tr6Elements : public ::testing::Test {
protected:
    void SetUp() override { use_tr6(); }
};

// The facilities element: no network identification, code, service, then
// the octets after them.
bytes facility(uint8_t code, uint8_t service, const bytes& tail) {
    return cat({{0x20, uint8_t(tail.size() + 3), 0x00, code, service}, tail});
}

} // namespace

// Only our own call keeps the network's first channel selection.
TEST_F(Tr6Elements, ChannelSelectionOfTheNetworksCallNotKept) {
    EXPECT_EQ(receive(PD, 0x02, CHAN_B1).errors, "");
    core.current = -1;
    new_event('d');
    EXPECT_EQ(decode(cat({header(PD, 0x02, NS_BRI), {0x18, 0x01, 0x8A}})).errors, "");
}

TEST_F(Tr6Elements, DateGroupsAndRanges) {
    struct { const char* text; bool ok; } cases[] = {
        {"24.12.96-18:30", true},
        {"24.12.96-18:30:x", true},       // 16 characters: no seconds group
        {"24.12.96-18:30:45", true},
        {"24.12.96-23:59:59", true},
        {"24.12.96-18:30:60", false},
        {"24.12.96-18:60", false},
        {"24.12.96-24:00", false},
        {"24.12.96-18:30:4x", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string t = c.text;
        bytes date = {SHIFT6, 0x03, uint8_t(t.size())};
        date.insert(date.end(), t.begin(), t.end());
        decoded d = receive(PD, 0x0F, date);
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
    }
}

TEST_F(Tr6Elements, FacilityTailsByCode) {
    struct { const char* name; uint8_t code, service; bytes tail; bool ok; } cases[] = {
        {"congestion types", 1, 1, {0x00, 0x02, 0x05}, true},
        {"congestion type 6", 1, 1, {0x00, 0x06}, false},
        {"redirection, code 3", 3, 1, {0x00, 0x81, '9', '8'}, true},
        {"closed user group index", 21, 1, {0x00, '4', '5'}, true},
        {"closed user group index, a letter", 21, 1, {0x00, '4', 'x'}, false},
        {"shift, 64 kbit/s, form 1", 18, 7, {0x53, '4'}, false},
        {"shift, 64 kbit/s asynchronous", 18, 7, {0xD3, '4'}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        decoded d = receive(PD, 0x60, facility(c.code, c.service, c.tail));
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
    }
}

// The B channel facility names B1 or B2 on basic rate, a channel number
// 1 to 30 on primary rate.
TEST_F(Tr6Elements, FacilityBChannelByAccess) {
    struct { uint8_t itf, channel; bool ok; } cases[] = {
        {NS_BRI, 2, true}, {NS_BRI, 3, false}, {NS_PRI, 20, true}, {NS_PRI, 30, true}, {NS_PRI, 31, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "itf " << int(c.itf) << " channel " << int(c.channel));
        decoded d = receive(PD, 0x60, facility(15, 1, {0x00, c.channel}), c.itf);
        EXPECT_EQ(d.errors.empty(), c.ok) << d.errors;
    }
}

// Facility 29 goes in SETUP, CONNECT, FACILITY, FACILITY REJECT and
// facility select only.
TEST_F(Tr6Elements, Facility29ByMessage) {
    const bytes fac = facility(29, 1, {0x00});
    EXPECT_EQ(receive(PD, 0x05, cat({CHAN_B1, fac, {0x70, 0x03, 0x81, '5', '6'}, SERVICE})).errors, "");
    const std::string date = "24.12.96-18:30";
    bytes connect = cat({fac, {SHIFT6, 0x03, uint8_t(date.size())}});
    connect.insert(connect.end(), date.begin(), date.end());
    EXPECT_EQ(receive(PD, 0x07, connect).errors, "");
    EXPECT_NE(receive(PD, 0x02, cat({CHAN_B1, fac})).errors, "");
}

// A selector other than synchronous, asynchronous or none is a fault of
// this side: the process stops with 310 and the procedure's name.
TEST_F(Tr6Elements, UnknownSelectorStopsTheSender) {
    for (uint8_t code : {18, 19}) {
        SCOPED_TRACE(int(code));
        sending_event();
        auto& f = fill(i_spf_fac, 0, 0x20);
        f.network_identification_length = 0;
        f.network_identification_type = code;
        f.network_identification_plan = 7;
        f.additional_information_selector = 4;
        try {
            send(0x60);
            ADD_FAILURE() << "no trap";
        } catch (const trapped& t) {
            EXPECT_EQ(t.code, 310);
            EXPECT_STREQ(t.what(), "tr6_spf_fac_add_info_ssdu");
        }
    }
}
