// Configuration records of sigstackd, one set per ISDN interface, and the
// reader that builds them from the files "<dir>/te/<n>".
//
// The four records travel in message buffers and are read field by field by
// the layers, so their layouts are fixed byte for byte (host byte order; they
// never leave the process).  Where a layout holds a link in a 32-bit slot it
// is a 32-bit handle, never a truncated pointer.
#ifndef L4I_CONFIG_H
#define L4I_CONFIG_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int CC_NB_LEN = 16;      // up to 15 digits, NUL-ended
constexpr int CC_SUB_LEN = 9;      // up to 8 digits, NUL-ended
constexpr int CC_SERV_LEN = 22;    // service letters ended by 'U'
constexpr int NS_SPID_LEN = 21;    // up to 20 digits, NUL-ended
constexpr int DL_SAP_ROWS = 5;
constexpr int CC_LOCAL_ENTRIES = 3;

struct cc_local_nb_t {             // local-number entry, 52 bytes
    char number[CC_NB_LEN];
    char sub_add[CC_SUB_LEN];
    char services[CC_SERV_LEN];
    uint8_t reroute_ent;
    uint8_t order;                 // 1-3 when a number was given, 255 unused
    uint8_t chan_restriction;
    uint8_t value;
    uint8_t user_ent;              // 0: the profile's
};
static_assert(sizeof(cc_local_nb_t) == 52);

struct cc_profile_t {              // call-control profile, 260 bytes
    uint8_t nai;
    uint8_t ent_user;
    uint8_t sapi_user;
    uint8_t nb_calls;
    uint16_t in_calls_behaviour;
    char local_nb[CC_NB_LEN];
    char local_sub_add[CC_SUB_LEN];
    char calling_nb[CC_NB_LEN];
    char calling_sub_add[CC_SUB_LEN];
    uint8_t uui_recognition;
    char services[CC_SERV_LEN];
    uint8_t local_nb_count;
    cc_local_nb_t local[CC_LOCAL_ENTRIES];
    uint16_t country;
    uint8_t operator_code;
    uint8_t type;
    uint8_t function;
    uint8_t ns_upper_ent;
    uint8_t priority;
    uint8_t use_spid;
    uint8_t ph_nai;
    uint8_t chan_restriction;
    uint8_t local_value;
    uint8_t zero247;
    uint16_t behaviour2;
    uint16_t zero250;
    uint32_t force56;
    uint32_t cli;
};
static_assert(sizeof(cc_profile_t) == 260);
static_assert(offsetof(cc_profile_t, local_nb) == 6);
static_assert(offsetof(cc_profile_t, calling_nb) == 31);
static_assert(offsetof(cc_profile_t, uui_recognition) == 56);
static_assert(offsetof(cc_profile_t, services) == 57);
static_assert(offsetof(cc_profile_t, local) == 80);
static_assert(offsetof(cc_profile_t, country) == 236);
static_assert(offsetof(cc_profile_t, ph_nai) == 244);
static_assert(offsetof(cc_profile_t, behaviour2) == 248);
static_assert(offsetof(cc_profile_t, force56) == 252);
static_assert(offsetof(cc_profile_t, cli) == 256);

struct cc_config_t {               // 528 bytes
    uint8_t zero[3];               // result, failure code, entity on return
    uint8_t nb_profiles;
    cc_profile_t profile[2];
    uint16_t def_country;
    uint8_t def_operator;
    uint8_t zero527;
};
static_assert(sizeof(cc_config_t) == 528);
static_assert(offsetof(cc_config_t, profile) == 4);
static_assert(offsetof(cc_config_t, def_country) == 524);

struct ns_profile_t {              // network-signalling profile, 136 bytes
    uint8_t nai;
    uint8_t type;
    uint8_t fct;
    uint8_t channel_nb;
    uint8_t outgoing_call_nb;
    uint8_t incoming_call_nb;
    uint8_t mixed_call_nb;
    uint8_t connection;
    uint8_t subscription;
    char spid[NS_SPID_LEN];
    uint16_t zero30;
    uint32_t call_timer[19];       // ms, 0 = the variant's value
    uint32_t dl_timer[5];
    uint8_t t309_option;
    uint8_t zero129;
    uint16_t country;
    uint8_t operator_code;
    uint8_t dl_ces;
    uint8_t dl_nai;
    uint8_t zero135;
};
static_assert(sizeof(ns_profile_t) == 136);
static_assert(offsetof(ns_profile_t, spid) == 9);
static_assert(offsetof(ns_profile_t, call_timer) == 32);
static_assert(offsetof(ns_profile_t, dl_timer) == 108);
static_assert(offsetof(ns_profile_t, t309_option) == 128);
static_assert(offsetof(ns_profile_t, country) == 130);
static_assert(offsetof(ns_profile_t, dl_ces) == 133);

struct ns_config_t {               // 280 bytes
    uint8_t zero[3];
    uint8_t nb_profiles;
    ns_profile_t profile[2];
    uint16_t def_country;
    uint8_t def_operator;
    uint8_t ie_tsp_checking;
};
static_assert(sizeof(ns_config_t) == 280);
static_assert(offsetof(ns_config_t, def_country) == 276);

struct dl_sap_t {                  // SAP row, 28 bytes
    uint8_t sapi;
    uint8_t entity_id;
    uint8_t modulo;
    uint8_t k;
    uint32_t ti_0;                 // T200, ms
    uint32_t ti_1;                 // T203, ms
    uint32_t ti_tap;               // management timer (T202 in the SAPI 63 row)
    uint8_t rc_nb;                 // N200 (N202 in the SAPI 63 row)
    uint8_t dlcep_nb;
    uint16_t n201;
    uint8_t l3_entity_id;
    uint8_t out_fc_low_mark;
    uint8_t out_fc_high_mark;
    uint8_t congestion_exempt;
    uint32_t zero24;
};
static_assert(sizeof(dl_sap_t) == 28);
static_assert(offsetof(dl_sap_t, rc_nb) == 16);
static_assert(offsetof(dl_sap_t, n201) == 18);
static_assert(offsetof(dl_sap_t, out_fc_low_mark) == 21);

struct dl_block_t {                // data-link block, 152 bytes
    uint8_t nai;
    uint8_t type;
    uint8_t fct;
    uint8_t channel_nb;
    uint8_t sap_nb;
    uint8_t tei[3];
    uint16_t tei_time_assignment;
    uint16_t tei_time_removal;
    dl_sap_t sap[DL_SAP_ROWS];
};
static_assert(sizeof(dl_block_t) == 152);
static_assert(offsetof(dl_block_t, sap) == 12);

struct dl_config_t {               // 160 bytes
    uint8_t zero[3];
    uint8_t nb_blocks;
    dl_block_t block;
    uint8_t att;
    uint8_t zero157[3];
};
static_assert(sizeof(dl_config_t) == 160);
static_assert(offsetof(dl_config_t, att) == 156);

struct ph_config_t {               // 40 bytes
    uint32_t na_nb;
    uint8_t nai;
    uint8_t equipment_type;
    uint8_t driver_type;
    uint8_t zero7;
    uint32_t t101, t102, t103, t104;
    uint8_t zero24[8];
    uint16_t country;
    uint8_t operator_code;
    uint8_t zero35;
    uint32_t next;                 // physical layer's own list: a 32-bit handle
};
static_assert(sizeof(ph_config_t) == 40);
static_assert(offsetof(ph_config_t, t101) == 8);
static_assert(offsetof(ph_config_t, country) == 32);
static_assert(offsetof(ph_config_t, next) == 36);

struct isdn_config_t {             // one record set per interface
    isdn_config_t *next;
    cc_config_t cc;
    ns_config_t ns;
    dl_config_t dl;
    ph_config_t ph;
};
static_assert(offsetof(isdn_config_t, ns) == offsetof(isdn_config_t, cc) + 528);
static_assert(offsetof(isdn_config_t, dl) == offsetof(isdn_config_t, ns) + 280);
static_assert(offsetof(isdn_config_t, ph) == offsetof(isdn_config_t, dl) + 160);

// Default records (constant data of the daemon).
extern const cc_config_t cc_config_data;
extern const ns_config_t ns_config_data;
extern const dl_config_t dl_config_data;
extern const ph_config_t ph_config_data;

// Name tables; every look-up ignores case and gives 0 for an unknown name.
unsigned IsDlTeiTime(const char *name);
unsigned IsNsSubscription(const char *name);
unsigned IsCcservice(const char *name);
unsigned IsCczoneCountry(const char *name);
unsigned IsCczoneOperator(const char *name);
int IsCczone(unsigned country, unsigned operator_code);

constexpr int L4I_KEYWORDS = 97;
constexpr int CONFIG_FILE_LEN = 128;
constexpr int L4I_LINE_LEN = 1024;
#define L4I_CONFIG_DIR "/etc/opt/KRVLisdn"
#define L4I_ISDN_DEV_PATTERN "/dev/isdn/[0-9]*/te"

// One row of the configuration table that system management walks.
struct l4i_config_row {
    char entity;                   // 'C', 'M', 'm', 'P'; 'n' ends the table
    void *record;
    uint16_t size;
};

// Reader state.  One per daemon run; tests make their own.
struct l4i_reader {
    // per run
    isdn_config_t *isdn_config_list;   // newest first
    int interface_nb;
    int cc_index;
    int ns_index;
    l4i_config_row *table;             // built after the last file
    int table_rows;
    // per file
    isdn_config_t *cur;
    isdn_config_t defaults;
    bool cc_flag, ns_flag, dl_flag, ph_flag;
    int profile;                       // -1 none, 0 A (or the block), 1 B
    int sap;                           // -1 none, 0..4
    int local_nb_cnt, local_sub_cnt;
    int errcnt;
    int lineno;
    FILE *fp;
    char *line;
    const char *pos;                   // next character of the line, null: read a line
    char token[L4I_LINE_LEN];
    bool pushed;
    bool eof;
    char CONFIG_FILE[CONFIG_FILE_LEN];
    // a fatal condition stops the reader; the daemon then ends through fail
    bool stop;
    int fatal_errno;
    char fatal[L4I_LINE_LEN];
    // every record set allocated, for l4i_reader_release
    isdn_config_t **owned;
    int owned_nb, owned_room;
};

void l4i_reader_init(l4i_reader *rd);
void l4i_reader_release(l4i_reader *rd);

// Reads one file (name already in rd->CONFIG_FILE): keyword loop, list,
// second pass.  Returns false when the reader stopped (rd->fatal says why).
bool parse_config_file(l4i_reader *rd);

// The second pass on one record set; null when it passes, else the message.
const char *parse_pass2(isdn_config_t *set);

// Finds the interfaces (pattern, normally L4I_ISDN_DEV_PATTERN), reads their
// files from dir (null: L4I_CONFIG_DIR) and builds the table.  Returns false
// when the reader stopped.
bool l4i_read_config(l4i_reader *rd, const char *dir, const char *pattern);

// Builds the configuration table from isdn_config_list for n interfaces.
bool initQuentaConfigTab(l4i_reader *rd, int n);

// Daemon entry: reads everything with the -p directory; ends through fail
// on any stop.  The reader lives for the whole run.
l4i_reader *l4_parse_config_file(void);

extern "C" const char *getConfigPath(void);
void l4i_set_config_path(const char *dir);   // the -p option

int IsKeyword(const char *tok);
int l4i_keyword_count();
const char *l4i_keyword_name(int i);

#endif
