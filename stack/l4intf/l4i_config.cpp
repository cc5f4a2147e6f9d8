// Configuration-file reader: one file per ISDN interface, keywords with their
// values, one record set per file, a second pass that checks the four records
// agree.  Every error of a file is logged with its line before the daemon
// stops; nothing in a file can write past a field.
#include "l4i_config.h"
#include "l4i_log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <glob.h>
#include <strings.h>
#include <unistd.h>

namespace {

// ---- reader plumbing ------------------------------------------------------

__attribute__((format(printf, 2, 3))) void fatal(l4i_reader *rd, const char *fmt, ...)
{
    if (rd->stop)
        return;
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(rd->fatal, sizeof rd->fatal, fmt, ap);
    va_end(ap);
    rd->stop = true;
}

// A fatal condition that comes from a failed system call keeps its errno for
// the fail report; one that comes from the file's contents has none.
void fatal_sys(l4i_reader *rd, const char *msg)
{
    int err = errno;
    fatal(rd, "%s", msg);
    rd->fatal_errno = err;
}

__attribute__((format(printf, 2, 3))) void error(l4i_reader *rd, const char *fmt, ...)
{
    char msg[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(msg, sizeof msg, fmt, ap);
    va_end(ap);
    log(0, "parse_config_file: line %d, %s", rd->lineno, msg);
    rd->pos = nullptr;  // the rest of the line is skipped
    rd->errcnt++;
}

bool is_sep(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\n' || c == '\f';
}

void close_file(l4i_reader *rd)
{
    if (rd->fp != nullptr) {
        if (fclose(rd->fp) != 0 && !rd->stop)
            fatal_sys(rd, "get_token: fclose failed\n");
        rd->fp = nullptr;
    }
    free(rd->line);
    rd->line = nullptr;
    rd->pos = nullptr;
}

// Next token, or null at the end of the file (or when the reader stopped):
// the keyword loop then ends.
const char *get_token(l4i_reader *rd)
{
    if (rd->stop || rd->eof)
        return nullptr;
    if (rd->pushed) {
        rd->pushed = false;
        return rd->token;
    }
    for (;;) {
        if (rd->pos != nullptr) {
            const char *p = rd->pos;
            while (*p != '\0' && is_sep(*p))
                p++;
            if (*p != '\0' && *p != '#') {
                size_t n = 0;
                while (p[n] != '\0' && !is_sep(p[n]))
                    n++;
                // a token lies within one line of at most 1023 characters
                memcpy(rd->token, p, n);
                rd->token[n] = '\0';
                rd->pos = p + n;
                return rd->token;
            }
            rd->pos = nullptr;
        }
        if (rd->fp == nullptr) {
            rd->fp = fopen(rd->CONFIG_FILE, "r");
            if (rd->fp == nullptr) {
                int err = errno;
                fatal(rd, "get_token: Can't open config file [%s]\n", rd->CONFIG_FILE);
                rd->fatal_errno = err;
                return nullptr;
            }
            rd->line = static_cast<char *>(malloc(L4I_LINE_LEN));
            if (rd->line == nullptr) {
                fatal_sys(rd, "get_token: malloc failed\n");
                return nullptr;
            }
        }
        if (fgets(rd->line, L4I_LINE_LEN, rd->fp) == nullptr) {
            if (ferror(rd->fp))
                fatal_sys(rd, "get_token: fgets returned error\n");
            else if (!feof(rd->fp))
                fatal(rd, "get_token: fgets terminated without error or eof\n");
            close_file(rd);
            rd->token[0] = '\0';
            rd->eof = true;
            return nullptr;
        }
        rd->lineno++;
        rd->pos = rd->line;
    }
}

void push_back(l4i_reader *rd) { rd->pushed = true; }

struct keyword;
using handler_t = void (*)(l4i_reader *, const keyword *);

// Context a keyword needs before it reads its value.
enum need_t : uint8_t {
    N_NOTHING,
    N_SET,        // a record set
    N_CC,         // a call-control profile
    N_NS,         // a network-signalling profile
    N_NS_CCMSG,   // the same, refused with the call-control message
    N_DL,         // the data-link block
    N_ROW,        // a SAP row
    N_PH0,        // the physical block (index 0)
    N_PH,         // any index
};

// Where a generic handler stores.
enum target_t : uint8_t { T_CC, T_NS, T_DL, T_ROW, T_PH };

struct word_value {
    const char *word;
    unsigned value;
};

constexpr word_value W_ONOFF[] = {{"on", 1}, {"off", 0}, {nullptr, 0}};
constexpr word_value W_TYPE[] = {{"bri", 1}, {"pri", 2}, {nullptr, 0}};
constexpr word_value W_FCT[] = {
    {"fg_te_net", 1}, {"fg_te_nt", 2}, {"fg_nt_net", 4}, {"fg_nt_te", 8}, {nullptr, 0}};
constexpr word_value W_ENT_L4[] = {{"ent_l4", 'A'}, {nullptr, 0}};
constexpr word_value W_ACU_SAPI[] = {{"acu_sapi", 'a'}, {nullptr, 0}};
constexpr word_value W_ENT_CC[] = {{"ent_cc", 0}, {nullptr, 0}};
constexpr word_value W_PRIORITY[] = {
    {"cc_priority_enable", 0}, {"cc_priority_disable", 255}, {nullptr, 0}};
constexpr word_value W_CONNECTION[] = {
    {"point_to_point", 1}, {"point_to_multipoint", 2}, {nullptr, 0}};
constexpr word_value W_ENT_DL_D[] = {{"ENT_DL_D", 'd'}, {nullptr, 0}};
constexpr word_value W_L3_ENT[] = {{"0", 0}, {nullptr, 0}};
constexpr word_value W_EQUIPMENT[] = {{"te", 1}, {"nt", 3}, {nullptr, 0}};
constexpr word_value W_DRIVER[] = {{"driver_dbri", 30}, {nullptr, 0}};

struct keyword {
    const char *name;
    handler_t handler;
    need_t need;
    target_t target;
    uint16_t offset;             // field offset in the target
    uint8_t width;               // 1, 2 or 4 bytes, or the string field size
    const word_value *words;     // fixed words
    unsigned (*lookup)(const char *);  // name-table look-up
    uint64_t lo, hi;             // numeric bounds
    const char *msg1;            // not recognized / too big / out of range
    const char *msg2;            // not recognized (numbers) / invalid characters
};

// ---- value helpers --------------------------------------------------------

bool is_keyword(const char *tok);

// Decimal digits only (no sign).  The value saturates; low8 keeps the low
// 8 bits exactly whatever the length.
bool digits(const char *s, uint64_t *value, unsigned *low8 = nullptr)
{
    if (*s == '\0')
        return false;
    uint64_t v = 0;
    unsigned lo = 0;
    for (const char *p = s; *p != '\0'; p++) {
        if (*p < '0' || *p > '9')
            return false;
        unsigned d = static_cast<unsigned>(*p - '0');
        v = v > (UINT64_MAX - 9) / 10 ? UINT64_MAX : v * 10 + d;
        lo = (lo * 10 + d) & 0xff;
    }
    *value = v;
    if (low8 != nullptr)
        *low8 = lo;
    return true;
}

bool all_digits(const char *s)
{
    for (; *s != '\0'; s++)
        if (*s < '0' || *s > '9')
            return false;
    return true;
}

uint8_t *target_base(l4i_reader *rd, target_t t)
{
    isdn_config_t *c = rd->cur;
    switch (t) {
    case T_CC: return reinterpret_cast<uint8_t *>(&c->cc.profile[rd->profile]);
    case T_NS: return reinterpret_cast<uint8_t *>(&c->ns.profile[rd->profile]);
    case T_DL: return reinterpret_cast<uint8_t *>(&c->dl.block);
    case T_ROW: return reinterpret_cast<uint8_t *>(&c->dl.block.sap[rd->sap]);
    case T_PH: return reinterpret_cast<uint8_t *>(&c->ph);
    }
    return nullptr;
}

void store(l4i_reader *rd, const keyword *k, uint64_t v)
{
    uint8_t *p = target_base(rd, k->target) + k->offset;
    switch (k->width) {
    case 1: { uint8_t x = static_cast<uint8_t>(v); memcpy(p, &x, 1); break; }
    case 2: { uint16_t x = static_cast<uint16_t>(v); memcpy(p, &x, 2); break; }
    default: { uint32_t x = static_cast<uint32_t>(v); memcpy(p, &x, 4); break; }
    }
}

// Copies at most size-1 characters and NUL-fills the rest of the field.
void store_str(char *field, size_t size, const char *s)
{
    memset(field, 0, size);
    size_t n = strnlen(s, size - 1);
    memcpy(field, s, n);
}

// The context check comes before the value is read: a refused keyword's value
// on the same line goes with the skipped rest of the line.
bool context_ok(l4i_reader *rd, need_t need)
{
    if (need == N_NOTHING)
        return true;
    if (rd->cur == nullptr) {
        error(rd, "no isdn_config defined\n");
        return false;
    }
    switch (need) {
    case N_CC:
    case N_NS_CCMSG:
        if (rd->profile < 0) { error(rd, "no cc_nai defined\n"); return false; }
        break;
    case N_NS:
        if (rd->profile < 0) { error(rd, "no ns_nai defined\n"); return false; }
        break;
    case N_DL:
        if (rd->profile != 0) { error(rd, "no dl_nai defined\n"); return false; }
        break;
    case N_ROW:
        if (rd->profile != 0) { error(rd, "no dl_nai defined\n"); return false; }
        if (rd->sap < 0) { error(rd, "no dl_sapi defined\n"); return false; }
        break;
    case N_PH0:
        if (rd->profile != 0) { error(rd, "no ph_nai defined\n"); return false; }
        break;
    case N_PH:
        if (rd->profile < 0) { error(rd, "no ph_nai defined\n"); return false; }
        break;
    default:
        break;
    }
    return true;
}

// ---- generic handlers -----------------------------------------------------

// The value token of a keyword whose context holds; null when refused or at
// the end of the file.
const char *keyword_value(l4i_reader *rd, const keyword *k)
{
    if (!context_ok(rd, k->need))
        return nullptr;
    return get_token(rd);
}

// A fixed word ("on"/"off" and the like) compared with regard to case, or a
// name of one of the name tables in any case.
void h_word(l4i_reader *rd, const keyword *k)
{
    const char *v = keyword_value(rd, k);
    if (v == nullptr)
        return;
    if (k->lookup != nullptr) {
        if (unsigned x = k->lookup(v)) {
            store(rd, k, x);
            return;
        }
    } else {
        for (const word_value *w = k->words; w->word != nullptr; w++) {
            if (strcmp(w->word, v) == 0) {
                store(rd, k, w->value);
                return;
            }
        }
    }
    error(rd, k->msg1, v);
}

// Digits in [lo, hi]: msg1 when outside, msg2 (or msg1 when there is none)
// when not digits.  Values never get cut to the field's width.
void h_number(l4i_reader *rd, const keyword *k)
{
    const char *v = keyword_value(rd, k);
    if (v == nullptr)
        return;
    uint64_t x;
    if (!digits(v, &x)) {
        error(rd, k->msg2 != nullptr ? k->msg2 : k->msg1, v);
        return;
    }
    if (x < k->lo || x > k->hi) {
        error(rd, k->msg1, v);
        return;
    }
    store(rd, k, x);
}

// A number, sub-address or SPID: "nil" (an empty field), or at most width-1
// digits.  False when refused (reported).
bool digit_value(l4i_reader *rd, const keyword *k, const char *v, bool *nil)
{
    *nil = strcmp(v, "nil") == 0;
    if (*nil)
        return true;
    if (strlen(v) > static_cast<size_t>(k->width - 1)) {
        error(rd, k->msg1, v);
        return false;
    }
    if (!all_digits(v)) {
        error(rd, k->msg2, v);
        return false;
    }
    return true;
}

void h_digit_string(l4i_reader *rd, const keyword *k)
{
    const char *v = keyword_value(rd, k);
    bool nil;
    if (v == nullptr || !digit_value(rd, k, v, &nil))
        return;
    char *field = reinterpret_cast<char *>(target_base(rd, k->target) + k->offset);
    store_str(field, k->width, nil ? "" : v);
}

// The 29 call-timer keywords set nothing: the variant's own values apply.
void h_nothing(l4i_reader *, const keyword *) {}

// ---- special handlers -----------------------------------------------------

void h_debug_level(l4i_reader *rd, const keyword *)
{
    const char *v = get_token(rd);
    if (v == nullptr)
        return;
    uint64_t x;
    if (!digits(v, &x)) {
        error(rd, "debug_level value %s not recognized\n", v);
        return;
    }
    if (x > 9) {
        error(rd, "debug_level %d outside range (0-9)\n",
              static_cast<int>(x > INT32_MAX ? INT32_MAX : x));
        return;
    }
    debug = static_cast<int>(x);
}

isdn_config_t *new_set(l4i_reader *rd)
{
    if (rd->owned_nb == rd->owned_room) {
        int room = rd->owned_room ? rd->owned_room * 2 : 8;
        void *p = realloc(rd->owned, sizeof(isdn_config_t *) * static_cast<size_t>(room));
        if (p == nullptr) {
            fatal_sys(rd, "_isdn_config: calloc failed\n");
            return nullptr;
        }
        rd->owned = static_cast<isdn_config_t **>(p);
        rd->owned_room = room;
    }
    auto *set = static_cast<isdn_config_t *>(calloc(1, sizeof(isdn_config_t)));
    if (set == nullptr) {
        fatal_sys(rd, "_isdn_config: calloc failed\n");
        return nullptr;
    }
    rd->owned[rd->owned_nb++] = set;
    return set;
}

void add_isdn_config(l4i_reader *rd, isdn_config_t *set)
{
    set->next = rd->isdn_config_list;
    rd->isdn_config_list = set;
}

// One record set per file: a second one would give the interface's nai
// twice and the physical layer more records than interfaces, so it is
// refused like a second section.
void h_isdn_config(l4i_reader *rd, const keyword *)
{
    if (rd->cur != nullptr) {
        error(rd, "too many isdn_config defined\n");
        return;
    }
    rd->cur = new_set(rd);
    if (rd->cur == nullptr)
        return;
    *rd->cur = rd->defaults;
}

void h_section(l4i_reader *rd, const keyword *k)
{
    if (!context_ok(rd, N_SET))
        return;
    bool *flag = k->target == T_CC ? &rd->cc_flag
                 : k->target == T_NS ? &rd->ns_flag
                 : k->target == T_DL ? &rd->dl_flag
                                     : &rd->ph_flag;
    if (*flag) {
        error(rd, "%s", k->msg1);
        return;
    }
    *flag = true;
    switch (k->target) {
    case T_CC:
    case T_NS:
        rd->profile = -1;
        break;
    case T_DL:
        rd->profile = 0;
        rd->cur->dl.block.nai = static_cast<uint8_t>(rd->interface_nb);
        rd->cur->dl.nb_blocks = 1;
        rd->sap = -1;
        break;
    default:
        rd->profile = 0;
        rd->cur->ph.nai = static_cast<uint8_t>(rd->interface_nb);
        break;
    }
}

void h_profile(l4i_reader *rd, const keyword *k)
{
    if (!context_ok(rd, N_SET))
        return;
    bool cc = k->target == T_CC;
    const char *sec = cc ? "cc" : "ns";
    if (!(cc ? rd->cc_flag : rd->ns_flag)) {
        error(rd, "no %s_config defined\n", sec);
        return;
    }
    const char *v = get_token(rd);
    if (v == nullptr)
        return;
    int *index = cc ? &rd->cc_index : &rd->ns_index;
    int next;
    if (rd->profile >= 1) {
        error(rd, "too many %s_profiles defined\n", sec);
        return;
    }
    if (strcasecmp(v, "A") == 0) {
        if (rd->profile != -1) {
            error(rd, "%s_profile A must be the first profile defined\n", sec);
            return;
        }
        next = 0;
    } else if (strcasecmp(v, "B") == 0) {
        if (rd->profile != 0) {
            error(rd, "%s_profile B must be the second profile defined\n", sec);
            return;
        }
        next = 1;
        ++*index;
    } else {
        error(rd, "%s_profile value %s not recognized\n", sec, v);
        return;
    }
    rd->profile = next;
    uint8_t nai = static_cast<uint8_t>(*index);
    if (cc) {
        rd->cur->cc.profile[next].nai = nai;
        rd->cur->cc.nb_profiles = static_cast<uint8_t>(next + 1);
        rd->local_nb_cnt = 0;
        rd->local_sub_cnt = 0;
    } else {
        rd->cur->ns.profile[next].nai = nai;
        rd->cur->ns.nb_profiles = static_cast<uint8_t>(next + 1);
    }
}

void h_nb_calls(l4i_reader *rd, const keyword *k)
{
    if (!context_ok(rd, N_CC))
        return;
    const char *v = get_token(rd);
    if (v == nullptr)
        return;
    uint64_t x;
    unsigned low8;
    if (!digits(v, &x, &low8)) {
        error(rd, k->msg1, v);
        return;
    }
    store(rd, k, low8);  // the field is 8 bits: the low 8 bits are kept
}

// One more local number or sub-address of the current profile: at most four
// occurrences; "nil" or at most width-1 digits.  Null when refused.
const char *local_value(l4i_reader *rd, const keyword *k, int *cnt, const char *too_many,
                        bool *nil)
{
    if (!context_ok(rd, N_CC))
        return nullptr;
    if (*cnt >= 1 + CC_LOCAL_ENTRIES) {
        error(rd, "%s", too_many);
        return nullptr;
    }
    const char *v = get_token(rd);
    if (v == nullptr)
        return nullptr;
    // only the number says that a keyword came instead of its value
    if (k->offset == offsetof(cc_profile_t, local_nb) && is_keyword(v)) {
        error(rd, "cc_local_nb value expected\n");
        push_back(rd);
        return nullptr;
    }
    if (!digit_value(rd, k, v, nil))
        return nullptr;
    ++*cnt;
    return *nil ? "" : v;
}

void h_local_nb(l4i_reader *rd, const keyword *k)
{
    bool nil;
    const char *v = local_value(rd, k, &rd->local_nb_cnt, "too many local_nb defined\n", &nil);
    if (v == nullptr)
        return;
    cc_profile_t &p = rd->cur->cc.profile[rd->profile];
    int n = rd->local_nb_cnt - 1;
    if (n == 0) {
        store_str(p.local_nb, CC_NB_LEN, v);
    } else {
        store_str(p.local[n - 1].number, CC_NB_LEN, v);
        p.local[n - 1].order = nil ? 255 : static_cast<uint8_t>(n);
    }
}

void h_local_sub_add(l4i_reader *rd, const keyword *k)
{
    bool nil;
    const char *v =
        local_value(rd, k, &rd->local_sub_cnt, "too many local_sub_add defined\n", &nil);
    if (v == nullptr)
        return;
    cc_profile_t &p = rd->cur->cc.profile[rd->profile];
    int n = rd->local_sub_cnt - 1;
    store_str(n == 0 ? p.local_sub_add : p.local[n - 1].sub_add, CC_SUB_LEN, v);
}

// Lists run up to the next keyword, which is pushed back.  A first token that
// is a keyword is refused (and pushed back); a lone word such as "nil" must
// stand alone.  A list cut by the end of the file keeps what was read.
// Returns false when the list was refused (already reported).
using name_fn = bool (*)(l4i_reader *, const char *name, void *ctx);

constexpr word_value LONE_NIL[] = {{"nil", 0}, {nullptr, 0}};
constexpr word_value LONE_SUBSCRIPTION[] = {{"NO_SERVICE", 0}, {"ALL_SERVICES", 255}, {nullptr, 0}};

bool read_list(l4i_reader *rd, const char *expected, const char *syntax, const word_value *lone,
               unsigned *lone_value, name_fn add, void *ctx)
{
    const char *v = get_token(rd);
    if (v == nullptr)
        return false;
    if (is_keyword(v)) {
        error(rd, "%s", expected);
        push_back(rd);
        return false;
    }
    for (const word_value *w = lone; w->word != nullptr; w++) {
        if (strcmp(w->word, v) != 0)
            continue;
        *lone_value = w->value;
        v = get_token(rd);
        if (v != nullptr) {
            if (!is_keyword(v)) {
                error(rd, "%s", syntax);
                return false;
            }
            push_back(rd);
        }
        return !rd->stop;
    }
    while (v != nullptr) {
        if (is_keyword(v)) {
            push_back(rd);
            break;
        }
        if (strcmp(v, "nil") == 0) {
            error(rd, "%s", syntax);
            return false;
        }
        if (!add(rd, v, ctx))
            return false;
        v = get_token(rd);
    }
    return !rd->stop;
}

struct service_letters {
    char letter[CC_SERV_LEN];
    int n;
};

bool add_service(l4i_reader *rd, const char *name, void *ctx)
{
    auto *l = static_cast<service_letters *>(ctx);
    if (l->n == CC_SERV_LEN - 1) {
        error(rd, "too many cc_services values\n");
        return false;
    }
    unsigned letter = IsCcservice(name);
    if (letter == 0) {
        error(rd, "cc_services value %s not recognized\n", name);
        return false;
    }
    l->letter[l->n++] = static_cast<char>(letter);
    return true;
}

void h_services(l4i_reader *rd, const keyword *)
{
    if (!context_ok(rd, N_CC))
        return;
    service_letters l{};
    unsigned none;
    if (!read_list(rd, "cc_services value expected\n", "cc_services syntax error\n", LONE_NIL,
                   &none, add_service, &l))
        return;
    char *field = rd->cur->cc.profile[rd->profile].services;
    memset(field, 0, CC_SERV_LEN);
    memcpy(field, l.letter, static_cast<size_t>(l.n));
    field[l.n] = 'U';
}

bool add_subscription(l4i_reader *rd, const char *name, void *ctx)
{
    unsigned bits = IsNsSubscription(name);
    if (bits == 0) {
        error(rd, "i_ns_subscription value %s not recognized\n", name);
        return false;
    }
    *static_cast<unsigned *>(ctx) |= bits;
    return true;
}

void h_subscription(l4i_reader *rd, const keyword *)
{
    if (!context_ok(rd, N_NS_CCMSG))
        return;
    unsigned value = 0;
    if (!read_list(rd, "i_ns_subscription value expected\n", "i_ns_subscription syntax error\n",
                   LONE_SUBSCRIPTION, &value, add_subscription, &value))
        return;
    rd->cur->ns.profile[rd->profile].subscription = static_cast<uint8_t>(value);
}

void h_tei(l4i_reader *rd, const keyword *)
{
    if (!context_ok(rd, N_DL))
        return;
    uint8_t tei[3];
    memcpy(tei, rd->cur->dl.block.tei, sizeof tei);
    int n = 0;
    const char *v = get_token(rd);
    while (v != nullptr) {
        if (n > 0 && is_keyword(v)) {
            push_back(rd);
            break;
        }
        if (n == 3) {
            error(rd, "too many dl_tei values\n");
            return;
        }
        uint64_t x;
        if (!digits(v, &x)) {
            error(rd, "dl_tei value %s not recognized\n", v);
            return;
        }
        if (x > 255) {
            error(rd, "dl_tei value %s too big\n", v);
            return;
        }
        if (n == 0 && x != 0) {
            error(rd, "first dl_tei value must be 0\n");
            return;
        }
        tei[n++] = static_cast<uint8_t>(x);
        v = get_token(rd);
    }
    if (rd->stop || n == 0)
        return;
    memcpy(rd->cur->dl.block.tei, tei, sizeof tei);
}

void h_sapi(l4i_reader *rd, const keyword *)
{
    if (!context_ok(rd, N_DL))
        return;
    if (rd->sap >= DL_SAP_ROWS - 1) {
        error(rd, "too many dl_sapi defined\n");
        return;
    }
    const char *v = get_token(rd);
    if (v == nullptr)
        return;
    uint64_t x;
    if (!digits(v, &x)) {
        error(rd, "dl_sapi value %s not recognized\n", v);
        return;
    }
    if (x > 255) {
        error(rd, "dl_sapi value %s too big\n", v);
        return;
    }
    rd->sap++;
    rd->cur->dl.block.sap[rd->sap].sapi = static_cast<uint8_t>(x);
    log(2, "dl_sapi sapi=%d\n", static_cast<int>(x));
}

void h_modulo(l4i_reader *rd, const keyword *k)
{
    if (!context_ok(rd, N_ROW))
        return;
    const char *v = get_token(rd);
    if (v == nullptr)
        return;
    uint64_t x;
    if (!digits(v, &x)) {
        error(rd, "dl_modulo value %s not recognized\n", v);
        return;
    }
    if (x != 8 && x != 128) {
        error(rd, "expected dl_modulo 8 or 128\n");
        return;
    }
    store(rd, k, x);
}

// ---- the keyword table ----------------------------------------------------

#define CCP(f) T_CC, static_cast<uint16_t>(offsetof(cc_profile_t, f))
#define NSP(f) T_NS, static_cast<uint16_t>(offsetof(ns_profile_t, f))
#define DLB(f) T_DL, static_cast<uint16_t>(offsetof(dl_block_t, f))
#define ROW(f) T_ROW, static_cast<uint16_t>(offsetof(dl_sap_t, f))
#define PHC(f) T_PH, static_cast<uint16_t>(offsetof(ph_config_t, f))
#define NST(n) {"ns_ti_t" n, h_nothing, N_NOTHING, T_NS, 0, 0, nullptr, nullptr, 0, 0, nullptr, nullptr}

constexpr uint64_t U8 = 0xff, U32 = 0xffffffffu;

const keyword sa[L4I_KEYWORDS] = {
    {"debug_level", h_debug_level, N_NOTHING, T_CC, 0, 0, nullptr, nullptr, 0, 9, nullptr, nullptr},
    {"isdn_config", h_isdn_config, N_NOTHING, T_CC, 0, 0, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {"cc_config", h_section, N_SET, T_CC, 0, 0, nullptr, nullptr, 0, 0, "too many cc_config defined\n", nullptr},
    {"cc_profile", h_profile, N_SET, T_CC, 0, 0, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {"cc_ent_user", h_word, N_CC, CCP(ent_user), 1, W_ENT_L4, nullptr, 0, 0, "cc_ent_user value %s not recognized\n", nullptr},
    {"cc_sapi_user", h_word, N_CC, CCP(sapi_user), 1, W_ACU_SAPI, nullptr, 0, 0, "cc_sapi_user value %s not recognized\n", nullptr},
    {"cc_nb_calls", h_nb_calls, N_CC, CCP(nb_calls), 1, nullptr, nullptr, 0, 0, "cc_nb_calls value %s not recognized\n", nullptr},
    {"cc_in_calls_behaviour", h_word, N_CC, CCP(in_calls_behaviour), 2, W_ONOFF, nullptr, 0, 0, "cc_in_calls_behaviour value %s not recognized\n", nullptr},
    {"cc_local_nb", h_local_nb, N_CC, CCP(local_nb), CC_NB_LEN, nullptr, nullptr, 0, 0, "cc_local_nb %s too long\n", "cc_local_nb value %s contains invalid characters\n"},
    {"cc_local_sub_add", h_local_sub_add, N_CC, CCP(local_sub_add), CC_SUB_LEN, nullptr, nullptr, 0, 0, "cc_local_sub_add too long\n", "cc_local_sub_add value %s contains invalid characters\n"},
    {"cc_calling_nb", h_digit_string, N_CC, CCP(calling_nb), CC_NB_LEN, nullptr, nullptr, 0, 0, "cc_calling_nb %s too long\n", "cc_calling_nb value %s contains invalid characters\n"},
    {"cc_calling_sub_add", h_digit_string, N_CC, CCP(calling_sub_add), CC_SUB_LEN, nullptr, nullptr, 0, 0, "cc_calling_sub_add %s too long\n", "cc_calling_sub_add value %s contains invalid characters\n"},
    {"cc_uui_recognition", h_word, N_CC, CCP(uui_recognition), 1, W_ONOFF, nullptr, 0, 0, "cc_uui_recognition value %s not recognized\n", nullptr},
    {"cc_services_list", h_services, N_CC, CCP(services), CC_SERV_LEN, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {"cc_na_country", h_word, N_CC, CCP(country), 2, nullptr, IsCczoneCountry, 0, 0, "cc_na_country value %s not recognized\n", nullptr},
    {"cc_na_operator", h_word, N_CC, CCP(operator_code), 1, nullptr, IsCczoneOperator, 0, 0, "cc_na_operator value %s not recognized\n", nullptr},
    {"cc_type", h_word, N_CC, CCP(type), 1, W_TYPE, nullptr, 0, 0, "cc_type value %s not recognized\n", nullptr},
    {"cc_function", h_word, N_CC, CCP(function), 1, W_FCT, nullptr, 0, 0, "cc_function value %s not recognized\n", nullptr},
    {"cc_ns_upper_ent", h_word, N_CC, CCP(ns_upper_ent), 1, W_ENT_CC, nullptr, 0, 0, "cc_ns_upper_ent value %s not recognized\n", nullptr},
    {"cc_priority", h_word, N_CC, CCP(priority), 1, W_PRIORITY, nullptr, 0, 0, "cc_priority value %s not recognized\n", nullptr},
    {"cc_use_spid", h_word, N_CC, CCP(use_spid), 1, W_ONOFF, nullptr, 0, 0, "cc_use_spid value %s not recognized\n", nullptr},
    {"cc_force56", h_word, N_CC, CCP(force56), 4, W_ONOFF, nullptr, 0, 0, "cc_force56 value %s not recognized\n", nullptr},
    {"cc_cli", h_word, N_CC, CCP(cli), 4, W_ONOFF, nullptr, 0, 0, "cc_cli value %s not recognized\n", nullptr},
    {"ns_config", h_section, N_SET, T_NS, 0, 0, nullptr, nullptr, 0, 0, "too many ns_config defined\n", nullptr},
    {"ns_profile", h_profile, N_SET, T_NS, 0, 0, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {"ns_type", h_word, N_NS, NSP(type), 1, W_TYPE, nullptr, 0, 0, "ns_type value %s not recognized\n", nullptr},
    {"ns_fct", h_word, N_NS, NSP(fct), 1, W_FCT, nullptr, 0, 0, "ns_function value %s not recognized\n", nullptr},
    {"ns_channel_nb", h_number, N_NS, NSP(channel_nb), 1, nullptr, nullptr, 0, 30, "i_ns_channel_nb value %s too big\n", "i_ns_channel_nb value %s not recognized\n"},
    {"ns_outgoing_call_nb", h_number, N_NS, NSP(outgoing_call_nb), 1, nullptr, nullptr, 0, 32, "i_ns_outgoing_call_nb value %s too big\n", "i_ns_outgoing_call_nb value %s not recognized\n"},
    {"ns_incoming_call_nb", h_number, N_NS, NSP(incoming_call_nb), 1, nullptr, nullptr, 0, 32, "i_ns_incoming_call_nb value %s too big\n", "i_ns_incoming_call_nb value %s not recognized\n"},
    {"ns_mixed_call_nb", h_number, N_NS, NSP(mixed_call_nb), 1, nullptr, nullptr, 0, 32, "i_ns_mixed_call_nb value %s too big\n", "i_ns_mixed_call_nb value %s not recognized\n"},
    {"ns_connection", h_word, N_NS, NSP(connection), 1, W_CONNECTION, nullptr, 0, 0, "ns_connection value %s not recognized\n", nullptr},
    {"ns_subscription", h_subscription, N_NS_CCMSG, NSP(subscription), 1, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {"ns_spid", h_digit_string, N_NS, NSP(spid), NS_SPID_LEN, nullptr, nullptr, 0, 0, "ns_spid %s too long\n", "ns_spid values %s contains invalid characters\n"},
    NST("300"), NST("301"), NST("302"), NST("303"), NST("304"), NST("305"), NST("306"),
    NST("307"), NST("308"), NST("309"), NST("310"), NST("312"), NST("313"), NST("314"),
    NST("316"), NST("317"), NST("318"), NST("319"), NST("320"), NST("321"), NST("322"),
    NST("3aa"), NST("3ab"), NST("3ac"), NST("3ad"), NST("3ag"), NST("3cw"), NST("3d2"),
    NST("399"),
    {"ns_ti_309", h_word, N_NS, NSP(t309_option), 1, W_ONOFF, nullptr, 0, 0, "ns_ti_309 value %s not recognized\n", nullptr},
    {"ns_na_country", h_word, N_NS, NSP(country), 2, nullptr, IsCczoneCountry, 0, 0, "i_na_country value %s not recognized\n", nullptr},
    {"ns_na_operator_type", h_word, N_NS, NSP(operator_code), 1, nullptr, IsCczoneOperator, 0, 0, "i_na_operator_type value %s not recognized\n", nullptr},
    {"ns_dl_ces", h_number, N_NS, NSP(dl_ces), 1, nullptr, nullptr, 0, 254, "ns_dl_ces value %s too big\n", "ns_nai value %s not recognized\n"},
    {"dl_config", h_section, N_SET, T_DL, 0, 0, nullptr, nullptr, 0, 0, "too many dl_config defined\n", nullptr},
    {"dl_type", h_word, N_DL, DLB(type), 1, W_TYPE, nullptr, 0, 0, "dl_type value %s not recognized\n", nullptr},
    {"dl_fct", h_word, N_DL, DLB(fct), 1, W_FCT, nullptr, 0, 0, "dl_fct value %s not recognized\n", nullptr},
    {"dl_channel_nb", h_number, N_DL, DLB(channel_nb), 1, nullptr, nullptr, 0, 30, "dl_channel_nb value %s too big\n", "dl_channel_nb value %s not recognized\n"},
    {"dl_sap_nb", h_number, N_DL, DLB(sap_nb), 1, nullptr, nullptr, 0, DL_SAP_ROWS, "dl_sap_nb value %s too big\n", "dl_sap_nb value %s not recognized\n"},
    {"dl_tei", h_tei, N_DL, DLB(tei), 3, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {"dl_tei_time_assignment", h_word, N_DL, DLB(tei_time_assignment), 2, nullptr, IsDlTeiTime, 0, 0, "dl_tei_time_assignment value %s not recognized\n", nullptr},
    {"dl_tei_time_removal", h_word, N_DL, DLB(tei_time_removal), 2, nullptr, IsDlTeiTime, 0, 0, "dl_tei_time_removal value %s not recognized\n", nullptr},
    {"dl_sapi", h_sapi, N_DL, ROW(sapi), 1, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {"dl_entity_id", h_word, N_ROW, ROW(entity_id), 1, W_ENT_DL_D, nullptr, 0, 0, "dl_entity_id value %s not recognized\n", nullptr},
    {"dl_modulo", h_modulo, N_ROW, ROW(modulo), 1, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {"dl_k", h_number, N_ROW, ROW(k), 1, nullptr, nullptr, 1, 127, "expected dl_k value between 1-127\n", "dl_k value %s not recognized\n"},
    {"dl_ti_0", h_number, N_ROW, ROW(ti_0), 4, nullptr, nullptr, 0, U32, "dl_ti_0 value %s not recognized\n", nullptr},
    {"dl_ti_1", h_number, N_ROW, ROW(ti_1), 4, nullptr, nullptr, 0, U32, "dl_ti_1 value %s not recognized\n", nullptr},
    {"dl_ti_tap", h_number, N_ROW, ROW(ti_tap), 4, nullptr, nullptr, 0, U32, "dl_ti_tap value %s not recognized\n", nullptr},
    {"dl_rc_nb", h_number, N_ROW, ROW(rc_nb), 1, nullptr, nullptr, 0, U8, "dl_rc_nb value %s not recognized\n", nullptr},
    {"dl_dlcep_nb", h_number, N_ROW, ROW(dlcep_nb), 1, nullptr, nullptr, 1, 3, "dl_dlcep_nb value %s not recognized\n", nullptr},
    {"dl_n201", h_number, N_ROW, ROW(n201), 2, nullptr, nullptr, 0, 320, "dl_n201 value cannot be greater than max data buffer size\n", "dl_n201 value %s not recognized\n"},
    {"dl_l3_entity_id", h_word, N_ROW, ROW(l3_entity_id), 1, W_L3_ENT, nullptr, 0, 0, "dl_l3_entity_id value %s not recognized\n", nullptr},
    {"dl_out_fc_high_mark", h_number, N_ROW, ROW(out_fc_high_mark), 1, nullptr, nullptr, 0, U8, "dl_out_fc_high_mark value %s not recognized\n", nullptr},
    {"dl_out_fc_low_mark", h_number, N_ROW, ROW(out_fc_low_mark), 1, nullptr, nullptr, 0, U8, "dl_out_fc_low_mark value %s not recognized\n", nullptr},
    {"ph_config", h_section, N_SET, T_PH, 0, 0, nullptr, nullptr, 0, 0, "too many ph_config defined\n", nullptr},
    {"ph_equipment_type", h_word, N_SET, PHC(equipment_type), 1, W_EQUIPMENT, nullptr, 0, 0, "invalid ph_equipment_type %s\n", nullptr},
    {"ph_driver_type", h_word, N_SET, PHC(driver_type), 1, W_DRIVER, nullptr, 0, 0, "invalid ph_driver_type %s\n", nullptr},
    {"ph_t101", h_number, N_PH0, PHC(t101), 4, nullptr, nullptr, 5000, 29999, "expected ph_t101 value between 5000-30000ms\n", "ph_t101 value %s not recognized\n"},
    {"ph_t102", h_number, N_PH0, PHC(t102), 4, nullptr, nullptr, 25, 99, "expected ph_t102 value between 25-100ms\n", "ph_t102 value %s not recognized\n"},
    {"ph_t103", h_number, N_PH0, PHC(t103), 4, nullptr, nullptr, 5000, 29999, "expected ph_t103 value between 5000-30000ms\n", "ph_t103 value %s not recognized\n"},
    {"ph_t104", h_number, N_PH0, PHC(t104), 4, nullptr, nullptr, 500, 999, "expected ph_t104 value between 500-1000ms\n", "ph_t104 value %s not recognized\n"},
    {"ph_country", h_word, N_PH, PHC(country), 2, nullptr, IsCczoneCountry, 0, 0, "ph_country value %s not recognized\n", nullptr},
    {"ph_operator", h_word, N_PH, PHC(operator_code), 1, nullptr, IsCczoneOperator, 0, 0, "ph_operator value %s not recognized\n", nullptr},
};

#undef CCP
#undef NSP
#undef DLB
#undef ROW
#undef PHC
#undef NST

const keyword *find_keyword(const char *tok)
{
    for (const keyword &k : sa)
        if (strcasecmp(k.name, tok) == 0)
            return &k;
    return nullptr;
}

bool is_keyword(const char *tok) { return find_keyword(tok) != nullptr; }

void initialize_defaults(l4i_reader *rd)
{
    rd->cc_flag = rd->ns_flag = rd->dl_flag = rd->ph_flag = false;
    rd->profile = -1;
    rd->defaults.next = nullptr;
    rd->defaults.cc = cc_config_data;
    rd->defaults.ns = ns_config_data;
    rd->defaults.dl = dl_config_data;
    rd->defaults.ph = ph_config_data;
}

const char *config_dir_option = nullptr;

}  // namespace

// ---- public interface -----------------------------------------------------

int IsKeyword(const char *tok) { return is_keyword(tok) ? 1 : 0; }
int l4i_keyword_count() { return static_cast<int>(sizeof sa / sizeof sa[0]); }
const char *l4i_keyword_name(int i) { return sa[i].name; }

void l4i_reader_init(l4i_reader *rd)
{
    memset(rd, 0, sizeof *rd);
    rd->profile = -1;
    rd->sap = -1;
}

void l4i_reader_release(l4i_reader *rd)
{
    if (rd->fp != nullptr)
        fclose(rd->fp);
    free(rd->line);
    for (int i = 0; i < rd->owned_nb; i++)
        free(rd->owned[i]);
    free(rd->owned);
    free(rd->table);
    l4i_reader_init(rd);
}

bool parse_config_file(l4i_reader *rd)
{
    rd->fp = nullptr;
    rd->cur = nullptr;
    rd->pushed = false;
    rd->eof = false;
    rd->pos = nullptr;
    rd->sap = -1;
    rd->lineno = 0;
    rd->local_nb_cnt = rd->local_sub_cnt = 0;
    rd->errcnt = 0;
    initialize_defaults(rd);

    for (;;) {
        const char *t = get_token(rd);
        if (t == nullptr)
            break;
        const keyword *k = find_keyword(t);
        if (k != nullptr)
            k->handler(rd, k);
        else
            error(rd, "unrecognized symbol %s\n", t);
    }
    close_file(rd);
    if (rd->stop)
        return false;

    if (rd->cur != nullptr && rd->errcnt == 0)
        add_isdn_config(rd, rd->cur);
    if (rd->isdn_config_list != nullptr && rd->cur != nullptr) {
        const char *msg = parse_pass2(rd->cur);
        if (msg != nullptr) {
            fatal(rd, "%s", msg);
            return false;
        }
    } else {
        log(0, "parse_config_file: no valid isdn configuration in %s\n", rd->CONFIG_FILE);
        rd->errcnt++;
    }
    if (rd->errcnt != 0) {
        fatal(rd, "parse_config_file: ERRORS in configuration file %s\n", rd->CONFIG_FILE);
        return false;
    }
    log(0, "parse_config_file: [%s], SUCCESSFUL configuration\n", rd->CONFIG_FILE);
    return true;
}

namespace {

// A call-control profile's network must be a supported one; network
// signalling and the physical layer take it when they name none, and must
// agree with it otherwise.
const char *zone_rules(const cc_profile_t &c, ns_profile_t &n, ph_config_t &ph)
{
    if (!IsCczone(c.country, c.operator_code))
        return "parse_pass2: call control interface:  invalid Country/Operator\n";
    if (n.operator_code == 255 && n.country == 255) {
        n.country = c.country;
        n.operator_code = c.operator_code;
    }
    if (ph.operator_code == 255 && ph.country == 255) {
        ph.country = c.country;
        ph.operator_code = c.operator_code;
    }
    if (c.operator_code != n.operator_code || c.operator_code != ph.operator_code)
        return "parse_pass2: operator must be the same for all entities\n";
    if (c.country != n.country || c.country != ph.country)
        return "parse_pass2: country must be the same for all entities\n";
    return nullptr;
}

}  // namespace

const char *parse_pass2(isdn_config_t *set)
{
    cc_config_t &cc = set->cc;
    ns_config_t &ns = set->ns;
    dl_config_t &dl = set->dl;
    ph_config_t &ph = set->ph;
    cc_profile_t &ca = cc.profile[0], &cb = cc.profile[1];
    ns_profile_t &na = ns.profile[0], &nb = ns.profile[1];

    if (dl.nb_blocks > 1) return "parse_pass2:too many data link interfaces defined\n";
    if (ph.na_nb > 1) return "parse_pass2:too many physical interfaces defined\n";
    if (cc.nb_profiles < 1) return "parse_pass2:no call control interface defined\n";
    if (ns.nb_profiles < 1) return "parse_pass2:no network interface defined\n";
    if (dl.nb_blocks < 1) return "parse_pass2:no data link interface defined\n";
    if (ph.na_nb < 1) return "parse_pass2:no physical interface defined\n";
    if (cc.nb_profiles != ns.nb_profiles)
        return "parse_pass2:number of cc and ns interfaces must be identical\n";
    if (ca.nai != na.nai) return "parse_pass2:call control nai & ns nai must be  identical\n";
    if (dl.block.nai != ph.nai) return "parse_pass2:dl nai & ph nai must be  identical\n";
    if (ca.type != na.type || ca.type != dl.block.type)
        return "parse_pass2:access type must be identical between cc, ns & dl\n";
    if (ca.function != na.fct || ca.function != dl.block.fct)
        return "parse_pass2:function grouping must be identical between cc, ns & dl\n";
    if (na.dl_ces != 1) return "parse_pass2:i_ns_dl_ces must be 1\n";
    if (ca.nb_calls != na.outgoing_call_nb + na.incoming_call_nb + na.mixed_call_nb)
        return "parse_pass2:cc and ns call contexts values must be identical\n";
    if (ca.nb_calls == 0) return "parse_pass2: cc call contexts value cannot be zero\n";
    if (const char *msg = zone_rules(ca, na, ph))
        return msg;
    if (cc.nb_profiles > 2) return "parse_pass2:too many call control interfaces defined\n";
    if (ns.nb_profiles > 2) return "parse_pass2:too many network interfaces defined\n";

    unsigned op = ca.operator_code;
    if (op == 6 || op == 8 || op == 20) {
        if (cc.nb_profiles == 2) {
            if (cb.nai != nb.nai)
                return "parse_pass2:call control nai & ns nai must be  identical\n";
            if (cb.operator_code != ca.operator_code)
                return "parse_pass2: call control interface: Country/Operator  must be the same "
                       "for each cc_nai defined\n";
            if (const char *msg = zone_rules(cb, nb, ph))
                return msg;
        }
    } else {
        if (cc.nb_profiles == 2)
            return "parse_pass2:This switch type does not support multiple call control "
                   "interfaces\n";
        if (op == 11 && ca.country == 46)
            ca.behaviour2 = 2;
    }
    if (cc.nb_profiles == 2 && (cb.nai != ca.nai + 1 || nb.nai != na.nai + 1))
        return "cc_nai and ns_nai\tare not in the proper sequence\n";

    na.dl_nai = nb.dl_nai = dl.block.nai;
    ca.ph_nai = cb.ph_nai = ph.nai;

    log(2, "cc_nai = %d, ns_nai = %d\n", ca.nai, na.nai);
    if (cc.nb_profiles == 2)
        log(2, "cc_nai = %d, ns_nai = %d\n", cb.nai, nb.nai);
    log(2, "dl_nai = %d, ph_nai = %d\n", dl.block.nai, ph.nai);
    return nullptr;
}

bool initQuentaConfigTab(l4i_reader *rd, int n)
{
    log(2, "sizeof cc_config %d\n", static_cast<int>(sizeof(cc_config_t)));
    int sets = 0;
    for (isdn_config_t *s = rd->isdn_config_list; s != nullptr; s = s->next)
        sets++;
    auto *tab = static_cast<l4i_config_row *>(
        calloc(static_cast<size_t>(4 * sets + 1), sizeof(l4i_config_row)));
    if (tab == nullptr) {
        fatal_sys(rd, "initQuentaConfigTab: no memory for the configuration table\n");
        return false;
    }
    int r = 0;
    for (isdn_config_t *s = rd->isdn_config_list; s != nullptr; s = s->next) {
        tab[r++] = {'C', &s->cc, sizeof s->cc};
        tab[r++] = {'M', &s->ns, sizeof s->ns};
        tab[r++] = {'m', &s->dl, sizeof s->dl};
        tab[r++] = {'P', &s->ph, sizeof s->ph};
        s->ph.na_nb = static_cast<uint32_t>(n);
    }
    tab[r] = {'n', nullptr, 0};
    free(rd->table);
    rd->table = tab;
    rd->table_rows = r;
    return true;
}

bool l4i_read_config(l4i_reader *rd, const char *dir, const char *pattern)
{
    if (dir == nullptr)
        dir = L4I_CONFIG_DIR;
    rd->isdn_config_list = nullptr;
    rd->interface_nb = rd->cc_index = rd->ns_index = 0;

    // The interfaces are the TE directories the driver offers; only their
    // number matters.  glob gives the same list as listing the pattern,
    // without a shell.
    glob_t g;
    memset(&g, 0, sizeof g);
    int rc = glob(pattern, 0, nullptr, &g);
    size_t lines = rc == 0 ? g.gl_pathc : 0;
    globfree(&g);

    for (size_t i = 0; i < lines && !rd->stop; i++) {
        int len = snprintf(rd->CONFIG_FILE, sizeof rd->CONFIG_FILE, "%s/te/%d", dir,
                           rd->interface_nb);
        if (len < 0 || static_cast<size_t>(len) >= sizeof rd->CONFIG_FILE) {
            fatal(rd, "l4_parse_config_file: config file name %s/te/%d too long\n", dir,
                  rd->interface_nb);
            return false;
        }
        if (access(rd->CONFIG_FILE, R_OK) != 0) {
            log(0, "WARNING:config file [%s] not found\n", rd->CONFIG_FILE);
            continue;
        }
        log(0, "parsing config file [%s]\n", rd->CONFIG_FILE);
        if (!parse_config_file(rd))
            return false;
        log(0, "parse_config file [%s] done\n", rd->CONFIG_FILE);
        rd->interface_nb++;
        rd->cc_index++;
        rd->ns_index++;
    }
    if (rd->interface_nb == 0) {
        fatal(rd, "no configuration file(s), check quadnet installation\n");
        return false;
    }
    return initQuentaConfigTab(rd, rd->interface_nb);
}

extern "C" const char *getConfigPath(void) { return config_dir_option; }
void l4i_set_config_path(const char *dir) { config_dir_option = dir; }

l4i_reader *l4_parse_config_file(void)
{
    static l4i_reader reader;
    l4i_reader_init(&reader);
    if (!l4i_read_config(&reader, getConfigPath(), L4I_ISDN_DEV_PATTERN)) {
        errno = reader.fatal_errno;
        fail("%s", reader.fatal);
    }
    return &reader;
}
