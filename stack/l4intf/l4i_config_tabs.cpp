// Name tables and default records of the configuration reader.
#include "l4i_config.h"

#include <strings.h>

namespace {

struct name_value {
    const char *name;
    unsigned value;
};

constexpr name_value dl_teittab[] = {
    {"DL_TEI_TIME_ACTIVATION", 0x01},
    {"DL_TEI_TIME_DEACTIVATION", 0x02},
    {"DL_TEI_TIME_CONFIGURATION", 0x04},
    {"DL_TEI_TIME_USER_ACTION", 0x08},
    {"DL_TEI_TIME_POWER_ON", 0x10},
    {"DL_TEI_TIME_POWER_OFF", 0x20},
    {"DL_TEI_TIME_TEI_REMOVAL", 0x40},
    {"DL_TEI_TIME_TEI_DENIED", 0x80},
    {"DL_TEI_TIME_ASSIGN_USA", 0xD5},
    {"DL_TEI_TIME_REMOVAL_USA", 0x22},
    {"DL_TEI_TIME_NIL", 0x00},
};

constexpr name_value ns_subtab[] = {
    {"notif_no_chan", 0x01},
    {"call_waiting", 0x02},
    {"three_party_service", 0x04},
    {"call_transfer", 0x08},
    {"call_deflection", 0x10},
    {"incoming_call_barring", 0x20},
    {"notif_susp_resume", 0x40},
    {"automatic_call_answering", 0x80},
    {"terminal_a", 0x04},
    {"terminal_b", 0x06},
    {"terminal_c", 0x05},
    {"terminal_d", 0x07},
};

constexpr name_value cc_servtab[] = {
    {"telephony", 'V'},
    {"x25_circuit", 'X'},
    {"x25_packet", 'P'},
    {"g3fax", 'F'},
    {"g4fax", '4'},
    {"data_hdlc", 'D'},
    {"data_transparent", 'T'},
    {"data_56kbs", 'K'},
    {"data_H0", '0'},
    {"data_H11", 'H'},
    {"data_H12", 'I'},
    {"data_multirate", 'R'},
    {"data_128kbs", 'S'},
    {"transparent", 'W'},
    {"audio_modem", 'M'},
    {"audio7khz", '7'},
    {"v110", '1'},
    {"v120", '2'},
    {"video", 'O'},
};

struct cczone {
    unsigned country;
    unsigned operator_code;
    const char *country_name;
    const char *operator_name;
};

constexpr cczone cc_zonetab[] = {
    {61, 15, "australia", "au1"},
    {33, 3, "france", "vn6"},
    {33, 2, "france", "vn3"},
    {49, 4, "germany", "tr6"},
    {49, 4, "germany", "1tr6"},
    {81, 9, "japan", "ntt"},
    {44, 11, "uk", "etsi"},
    {44, 5, "uk", "bt2"},
    {1, 8, "usa", "dms"},
    {1, 6, "usa", "5ess"},
    {1, 20, "usa", "ni2"},
    {1000, 11, "europe", "etsi"},
    {46, 11, "sweden", "etsi"},
    {852, 17, "hong_kong", "hkt"},
};

template <size_t N>
unsigned lookup(const name_value (&tab)[N], const char *name)
{
    for (const auto &row : tab)
        if (strcasecmp(row.name, name) == 0)
            return row.value;
    return 0;
}

constexpr char DEFAULT_SERVICES[CC_SERV_LEN] = "VXPF4DTKWM712OU";

constexpr cc_local_nb_t local_entry(uint8_t value)
{
    cc_local_nb_t e{};
    for (int i = 0; i < CC_SERV_LEN; i++)
        e.services[i] = DEFAULT_SERVICES[i];
    e.order = 255;
    e.value = value;
    return e;
}

constexpr cc_profile_t cc_profile_default(uint8_t nai)
{
    cc_profile_t p{};
    p.nai = nai;
    p.ent_user = 'A';
    p.sapi_user = 'a';
    p.nb_calls = 32;
    p.uui_recognition = 1;
    for (int i = 0; i < CC_SERV_LEN; i++)
        p.services[i] = DEFAULT_SERVICES[i];
    p.local_nb_count = CC_LOCAL_ENTRIES;
    p.local[0] = local_entry(1);
    p.local[1] = local_entry(2);
    p.local[2] = local_entry(3);
    p.country = 255;
    p.operator_code = 255;
    p.type = 1;
    p.function = 1;
    p.use_spid = 1;
    p.behaviour2 = 0x8000;
    return p;
}

constexpr ns_profile_t ns_profile_default(uint8_t nai, uint8_t ces)
{
    ns_profile_t p{};
    p.nai = nai;
    p.type = 1;
    p.fct = 1;
    p.channel_nb = 2;
    p.mixed_call_nb = 32;
    p.connection = 2;
    p.subscription = 255;
    p.country = 255;
    p.operator_code = 255;
    p.dl_ces = ces;
    return p;
}

constexpr dl_sap_t dl_sap_default(uint8_t sapi, uint8_t modulo, uint8_t k, uint32_t tap,
                                  uint8_t dlcep, uint8_t low, uint8_t high)
{
    dl_sap_t s{};
    s.sapi = sapi;
    s.entity_id = 'd';
    s.modulo = modulo;
    s.k = k;
    s.ti_0 = 1000;
    s.ti_1 = 10000;
    s.ti_tap = tap;
    s.rc_nb = 3;
    s.dlcep_nb = dlcep;
    s.n201 = 260;
    s.l3_entity_id = 'S';
    s.out_fc_low_mark = low;
    s.out_fc_high_mark = high;
    return s;
}

constexpr cc_config_t make_cc()
{
    cc_config_t c{};
    c.nb_profiles = 2;
    c.profile[0] = cc_profile_default(0);
    c.profile[1] = cc_profile_default(1);
    c.def_country = 255;
    c.def_operator = 255;
    return c;
}

constexpr ns_config_t make_ns()
{
    ns_config_t c{};
    c.nb_profiles = 2;
    c.profile[0] = ns_profile_default(0, 1);
    c.profile[1] = ns_profile_default(1, 2);
    c.def_country = 255;
    c.def_operator = 255;
    return c;
}

constexpr dl_config_t make_dl()
{
    dl_config_t c{};
    c.nb_blocks = 1;
    c.block.type = 1;
    c.block.fct = 1;
    c.block.channel_nb = 2;
    c.block.sap_nb = 3;
    c.block.tei[0] = 0;
    c.block.tei[1] = 127;
    c.block.tei[2] = 127;
    c.block.sap[0] = dl_sap_default(0, 128, 1, 0, 3, 0, 0);
    c.block.sap[1] = dl_sap_default(63, 128, 1, 2000, 3, 0, 0);
    c.block.sap[2] = dl_sap_default(16, 8, 3, 0, 2, 3, 6);
    return c;
}

constexpr ph_config_t make_ph()
{
    ph_config_t c{};
    c.na_nb = 1;
    c.equipment_type = 1;
    c.driver_type = 30;
    c.t101 = 6000;
    c.t102 = 75;
    c.t103 = 6000;
    c.t104 = 750;
    c.country = 255;
    c.operator_code = 255;
    return c;
}

}  // namespace

const cc_config_t cc_config_data = make_cc();
const ns_config_t ns_config_data = make_ns();
const dl_config_t dl_config_data = make_dl();
const ph_config_t ph_config_data = make_ph();

unsigned IsDlTeiTime(const char *name) { return lookup(dl_teittab, name); }
unsigned IsNsSubscription(const char *name) { return lookup(ns_subtab, name); }
unsigned IsCcservice(const char *name) { return lookup(cc_servtab, name); }

unsigned IsCczoneCountry(const char *name)
{
    for (const auto &z : cc_zonetab)
        if (strcasecmp(z.country_name, name) == 0)
            return z.country;
    return 0;
}

unsigned IsCczoneOperator(const char *name)
{
    for (const auto &z : cc_zonetab)
        if (strcasecmp(z.operator_name, name) == 0)
            return z.operator_code;
    return 0;
}

int IsCczone(unsigned country, unsigned operator_code)
{
    for (const auto &z : cc_zonetab)
        if (z.country == country && z.operator_code == operator_code)
            return 1;
    return 0;
}
