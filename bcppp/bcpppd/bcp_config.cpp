// Reader of bcppp.cf: tokens, sections, the keyword table and the checks
// of each path.  Counted errors are logged one by one and refuse the file
// at its end; fatal ones stop the reading at once (the daemon then stops).
#include "bcp_config.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "bcp_log.h"
#include "bcp_pathlist.h"

int module = 0;
int use_caller_id = 1;
char default_chap_name[BCP_MAXTEXT + 1];
bcp_endpoint_t default_endpoint;
int default_lcp_mru = 1500;
int default_lcp_mrru = 1600;
bcp_ifname *iflist = nullptr;
int bcp_isdn_path_count = 0;
bcp_path_t bcp_defaults;

namespace {

bool system_host_lookup(const char *name, uint8_t addr[4])
{
    hostent *h = gethostbyname(name);
    if (h == nullptr || h->h_addrtype != AF_INET || h->h_length != 4 || h->h_addr_list[0] == nullptr)
        return false;
    memcpy(addr, h->h_addr_list[0], 4);
    return true;
}

}  // namespace

bool (*bcp_host_lookup)(const char *name, uint8_t addr[4]) = system_host_lookup;

namespace {

bool mac_seen = false;   // the first MAC endpoint since start becomes the default

void set_local_address_to_hostid(bcp_endpoint_t *e)
{
    char digits[16];
    snprintf(digits, sizeof digits, "%08x", unsigned(uint32_t(gethostid())));
    memset(e, 0, sizeof *e);
    e->eclass = 1;
    e->length = 8;
    memcpy(e->address, digits, 8);
    log(2, "set_local_address_to_hostid %s\n", digits);
}

}  // namespace

void initialize_defaults(bcp_path_t *p)
{
    memset(p, 0, sizeof *p);
    for (int i = 0; i < BCP_MAXLINKS; i++) {
        p->s[i] = -1;
        p->cns_id[i] = module == 1 ? 0 : -1;
        p->mux_id[i] = -1;
        p->link[i].grouping = 1;
        p->link[i].ph_nai = -1;
        p->link[i].profile = 0;
        p->link[i].service = 'D';
    }
    p->mux = -1;
    p->if_unit = -1;
    p->ipcp_async_map = 0xffffffffu;
    p->ipcp_compression = 2;
    p->lcp_mru = 1500;
    p->max_restarts = 10;
    p->restart_timer = 3000;
    p->lcp_mrru = 1600;
    set_local_address_to_hostid(&p->lcp_endpoint);
    p->encapsulate_cp = 1;
    p->stac_history_number = 1;
    p->stac_performance_flag = 7;
    p->stac_performance_mode = 2;
    p->will_do_authentication = 3;
    p->media = 1;
    p->inactivity_timeout = 120;
    p->callback_timeout = 10;
    p->ipsetup_timeout = 120;
    p->hiwat = 60;
    p->lowat = 10;
    p->clamp = 1;
    p->hicnt = 2;
    p->locnt = 4;
    p->nlinks = 1;
    p->bandwidth = 1;
    p->link_retry_count = 3;
    p->link_suspend_timer = 300;
    p->echo_on = 1;
    p->echo_interval = 30;
    p->echo_retries = 6;
    p->ip_spoofing = 1;
    p->ipcp_vj_flag = 1;
}

namespace {

enum class section { none, defaults, path };

struct reader {
    const char *file;
    FILE *f = nullptr;
    char *line = nullptr;
    char *pos = nullptr;       // next character of the current line
    bool eof = false;
    bool opened = false;
    int tokens = 0;
    int errors = 0;
    bool stop = false;
    char fatal[1024] = {};
    int fatal_errno = 0;
    section sec = section::none;
    bcp_path_t *cur = nullptr;   // the current record (defaults or path)
    int links = 0;               // links of the current section
    bool bandwidth_given = false;
    bool host_looked_up = false;
};

void error(reader &r, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void error(reader &r, const char *fmt, ...)
{
    char msg[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(msg, sizeof msg, fmt, ap);
    va_end(ap);
    log(0, "parse_ppp_config_file: %s", msg);
    r.errors++;
}

void fatal(reader &r, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void fatal(reader &r, const char *fmt, ...)
{
    if (r.stop)
        return;
    r.fatal_errno = errno;
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(r.fatal, sizeof r.fatal, fmt, ap);
    va_end(ap);
    r.stop = true;
}

constexpr const char *SEPARATORS = " \t\v\n\f";

// Next token, or nullptr at the end of the file (or on a fatal error).
const char *get_token(reader &r)
{
    if (r.stop || r.eof)
        return nullptr;
    if (!r.opened) {
        r.opened = true;
        r.f = fopen(r.file, "r");
        if (r.f == nullptr) {
            fatal(r, "get_token: Can't open config file\n");
            return nullptr;
        }
        r.line = static_cast<char *>(malloc(1024));
        if (r.line == nullptr) {
            fatal(r, "get_token: malloc failed\n");
            return nullptr;
        }
    }
    for (;;) {
        if (r.pos != nullptr) {
            r.pos += strspn(r.pos, SEPARATORS);
            if (*r.pos != '\0' && *r.pos != '#') {
                char *tok = r.pos;
                size_t n = strcspn(tok, SEPARATORS);
                r.pos = tok + n;
                if (*r.pos != '\0')
                    *r.pos++ = '\0';
                r.tokens++;
                return tok;
            }
            r.pos = nullptr;
        }
        if (fgets(r.line, 1024, r.f) == nullptr) {
            r.eof = true;
            if (ferror(r.f)) {
                fatal(r, "get_token: fgets returned error\n");
                return nullptr;
            }
            FILE *f = r.f;
            r.f = nullptr;
            if (fclose(f) != 0) {
                fatal(r, "get_token: fclose failed\n");
                return nullptr;
            }
            free(r.line);
            r.line = nullptr;
            return nullptr;
        }
        r.pos = r.line;
    }
}

void skip_line(reader &r) { r.pos = nullptr; }

bool all_digits(const char *t)
{
    if (*t == '\0')
        return false;
    for (; *t; t++)
        if (!isdigit(static_cast<unsigned char>(*t)))
            return false;
    return true;
}

bool only_chars(const char *t, const char *set)
{
    for (; *t; t++)
        if (strchr(set, *t) == nullptr)
            return false;
    return true;
}

int to_int(const char *t) { return int(strtoul(t, nullptr, 10)); }

constexpr const char *HEXCHARS = "0123456789ABCDEFXabcdefx";

int hexval(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// Replaces the escapes of a token; the result is never longer.  Returns
// whether there were any.
bool unescape(reader &r, const char *in, char *out)
{
    bool any = false;
    while (*in) {
        if (*in != '\\') {
            *out++ = *in++;
            continue;
        }
        any = true;
        in++;
        char c = *in;
        const char *simple = strchr("abfnrstv", c);
        if (c != '\0' && simple != nullptr) {
            static const char bytes[] = {7, 8, 12, 10, 13, ' ', 9, 11};
            *out++ = bytes[simple - "abfnrstv"];
            in++;
        } else if (c == 'x') {
            const char *h = in + 1;
            int n = 0;
            while (n < 2 && h[n] != '\0' && strchr(HEXCHARS, h[n]) != nullptr)
                n++;
            if (n == 2) {
                *out++ = char(hexval(h[0]) * 16 + hexval(h[1]));
            } else {
                error(r, "Not a hexadecimal value: \\x%s\n", h);
            }
            in = h + n;
        } else if (c >= '0' && c <= '7') {
            int n = 0;
            while (in[n] >= '0' && in[n] <= '7')
                n++;
            if (n <= 3) {
                int v = 0;
                for (int i = 0; i < n; i++)
                    v = v * 8 + (in[i] - '0');
                *out++ = char(v);
            } else {
                error(r, "Not an octal value: \\%s\n", in);
            }
            in += n;
        } else if (c != '\0') {
            *out++ = c;
            in++;
        } else {
            *out++ = '\\';
        }
    }
    *out = '\0';
    return any;
}

// Keyword handlers.

struct keyword;
typedef void (*handler_t)(reader &r, const keyword &k);

struct choice {
    const char *word;
    int value;
};

struct keyword {
    const char *name;
    handler_t run;
    bool needs_section;
    size_t field;           // offset into the record, where the row sets one
    const char *message;    // the row's message for a bad value
    int lo, lo_to, hi, hi_to;   // bounds: below lo gives lo_to, above hi gives hi_to
    const choice *choices;
};

int32_t &field(reader &r, const keyword &k)
{
    return *reinterpret_cast<int32_t *>(reinterpret_cast<char *>(r.cur) + k.field);
}

void do_number(reader &r, const keyword &k)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    if (!all_digits(t)) {
        error(r, k.message, t);
        return;
    }
    int v = to_int(t);
    if (v < k.lo)
        v = k.lo_to;
    if (v > k.hi)
        v = k.hi_to;
    if (k.field == offsetof(bcp_path_t, stac_history_number))
        r.cur->stac_history_number = uint16_t(v);
    else
        field(r, k) = v;
    if (k.field == offsetof(bcp_path_t, bandwidth))
        r.bandwidth_given = true;
}

void do_lcp_mru(reader &r, const keyword &k)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    if (!all_digits(t)) {
        error(r, "lcp_mru value %s not recognized\n", t);
        return;
    }
    int v = to_int(t);
    if (v > 1500 || v < 0) {
        error(r, "lcp_mru vaule %d too big(max %d)\n", v, 1500);
        return;
    }
    r.cur->lcp_mru = v;
}

// A word from the row's list; on/off keywords use the shared list.
const choice ONOFF[] = {{"on", 1}, {"off", 0}, {nullptr, 0}};

bool pick(const choice *c, const char *t, int *v)
{
    for (; c->word; c++)
        if (strcmp(c->word, t) == 0) {
            *v = c->value;
            return true;
        }
    return false;
}

void do_choice(reader &r, const keyword &k)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    int v;
    if (!pick(k.choices ? k.choices : ONOFF, t, &v)) {
        if (k.message)
            error(r, k.message, t);
        else
            error(r, "%s value %s not recognized\n", k.name, t);
        return;
    }
    field(r, k) = v;
}

void do_will_do_authentication(reader &r, const keyword &k)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    int v;
    if (!pick(k.choices, t, &v)) {
        error(r, "off, pap, or chap required: %s\n", t);
        return;
    }
    r.cur->will_do_authentication = v == 4 ? 3 : v;
    r.cur->pap_token = v == 4 ? 1 : 0;
}

void do_use_caller_id(reader &r, const keyword &)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    int v;
    if (!pick(ONOFF, t, &v)) {
        error(r, "use_caller_id value %s not recognized\n", t);
        return;
    }
    use_caller_id = v;
}

void do_debug_level(reader &r, const keyword &)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    if (!all_digits(t)) {
        error(r, "debug_level value %s not recognized\n", t);
        return;
    }
    int v = to_int(t);
    if (v < 0 || v > 9) {
        error(r, "debug_level %d outside range (0-9)\n", v);
        return;
    }
    debug = v;
}

void do_default_route(reader &r, const keyword &) { r.cur->default_route = 1; }
void do_route(reader &r, const keyword &) { skip_line(r); }

void do_ipcp_async_map(reader &r, const keyword &)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    char *end = nullptr;
    errno = 0;
    unsigned long long v = strtoull(t, &end, 16);
    if (end == t || *end != '\0' || *t == '-' || *t == '+') {
        error(r, "ipcp_async_map value %s not recognized\n", t);
        return;
    }
    if (errno == ERANGE || v > 0xffffffffull) {
        error(r, "Numeric conversion overflow on %s\n", t);
        return;
    }
    r.cur->ipcp_async_map = uint32_t(v);
}

void do_version(reader &r, const keyword &)
{
    if (r.tokens != 1) {
        error(r, "version must be first keyword encountered\n");
        return;
    }
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    if (strcmp(t, "1") != 0)
        error(r, "only version 1 files are acceptable\n");
}

// Texts.

enum text_flags { NAME_CHECKS = 1, SECRET = 2 };

bool ends_with(const char *t, const char *tail)
{
    size_t lt = strlen(t), ln = strlen(tail);
    return lt >= ln && strcmp(t + lt - ln, tail) == 0;
}

// Checks a text token; false when nothing may be set.
bool check_text(reader &r, const char *kw, const char *t, int flags, const char *too_long)
{
    if (strlen(t) > BCP_MAXTEXT) {
        error(r, too_long, BCP_MAXTEXT, (flags & SECRET) ? "" : t);
        return false;
    }
    if (flags & NAME_CHECKS) {
        if (ends_with(t, "\\0")) {
            error(r, "%s \"%s\" ends in NUL\n", kw, t);
            return false;
        }
        if (ends_with(t, "\\r\\n")) {
            error(r, "%s \"%s\" ends in CR/LF\n", kw, t);
            return false;
        }
    }
    return true;
}

struct text_row {
    const char *kw;
    size_t field;
    int flags;
    const char *malloc_failed;
};

const text_row TEXTS[] = {
    {"pap_id", offsetof(bcp_path_t, pap_id), 0, "do_pap_id: malloc failed\n"},
    {"pap_password", offsetof(bcp_path_t, pap_password), SECRET, "do_pap_password: malloc failed\n"},
    {"pap_peer_id", offsetof(bcp_path_t, pap_peer_id), 0, "do_pap_peer_id: malloc failed\n"},
    {"pap_peer_password", offsetof(bcp_path_t, pap_peer_password), SECRET,
     "do_pap_peer_password: malloc failed\n"},
    {"chap_name", offsetof(bcp_path_t, chap_name), NAME_CHECKS, "do_chap_name: malloc failed\n"},
    {"chap_secret", offsetof(bcp_path_t, chap_secret), SECRET, "do_chap_secret: malloc failed\n"},
    {"chap_peer_name", offsetof(bcp_path_t, chap_peer_name), NAME_CHECKS,
     "do_chap_peer_name: malloc failed\n"},
    {"chap_peer_secret", offsetof(bcp_path_t, chap_peer_secret), SECRET,
     "do_chap_peer_secret: malloc failed\n"},
};

void do_text(reader &r, const keyword &k)
{
    const text_row *row = nullptr;
    for (const text_row &t : TEXTS)
        if (t.field == k.field)
            row = &t;
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    if (!check_text(r, row->kw, t, row->flags, "token greater than %d characters: %s\n"))
        return;
    char text[BCP_MAXTEXT + 1];
    unescape(r, t, text);
    bcp_ref ref = bcp_text_new(text);
    if (ref == UINT32_MAX) {
        fatal(r, "%s", row->malloc_failed);
        return;
    }
    auto &slot = *reinterpret_cast<bcp_ref *>(reinterpret_cast<char *>(r.cur) + row->field);
    bcp_text_free(slot);
    slot = ref;
    if (row->field == offsetof(bcp_path_t, pap_id))
        log(42, "pap_id %s len %d\n", text, int(strlen(text)));
    else if (row->field == offsetof(bcp_path_t, pap_peer_id))
        log(42, "pap_peer_id %s\n", text);
}

void do_default_chap_name(reader &r, const keyword &)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    log(42, "do_default_chap_name:token %s\n", t);
    if (!check_text(r, "default_chap_name", t, NAME_CHECKS,
                    "do_default_chap_name:token greater than %d characters: %s\n"))
        return;
    unescape(r, t, default_chap_name);
}

void do_name(reader &r, const keyword &)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    size_t n = strlen(t);
    if (n > 251) {
        error(r, "do_name:name too long\n");
        return;
    }
    memcpy(r.cur->conn_name.pppConnName, t, n + 1);
    r.cur->conn_name.pppConnNameLen = uint16_t(n);
    log(42, "isdn path name %s\n", t);
}

// Addresses: a dotted IPv4 address or a host name, into a socket address.
void get_address(reader &r, const char *t, bcp_sockaddr_t *sa)
{
    memset(sa, 0, sizeof *sa);
    uint8_t addr[4];
    if (only_chars(t, "0123456789ABCDEFXabcdefx.")) {
        in_addr_t a = inet_addr(t);
        if (a == INADDR_NONE) {
            error(r, "malformed ip address: %s\n", t);
            return;
        }
        memcpy(addr, &a, 4);
    } else {
        r.host_looked_up = true;
        if (!bcp_host_lookup(t, addr)) {
            error(r, "host IP address not found: %s\n", t);
            return;
        }
    }
    sa->family = 2;
    memcpy(sa->addr, addr, 4);
}

void do_peer_ip_address(reader &r, const keyword &)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    get_address(r, t, &r.cur->peer_ip_address);
}

const choice ENDPOINT_CLASSES[] = {{"nil", 0}, {"off", 255}, {"local", 1}, {"ip", 2},
                                   {"mac", 3}, {"ppp", 4},   {"psndn", 5}, {nullptr, 0}};

void do_lcp_endpoint(reader &r, const keyword &)
{
    log(42, "endpoint size %d\n", int(sizeof(bcp_endpoint_t)));
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    int cls;
    if (!pick(ENDPOINT_CLASSES, t, &cls)) {
        error(r, "lcp_endpoint_class value %s not recognized\n", t);
        return;
    }
    bcp_endpoint_t &e = r.cur->lcp_endpoint;
    e.eclass = uint8_t(cls);
    memset(e.address, 0, sizeof e.address);
    e.length = 0;
    if (cls == 0 || cls == 255 || cls == 4)
        return;
    const char *a = get_token(r);
    if (a == nullptr)
        return;
    size_t n = strlen(a);
    switch (cls) {
    case 1:
    case 5:
        if (n > (cls == 1 ? 20u : 15u)) {
            fatal(r, cls == 1 ? "get_local_address: token too long\n" : "get_psndn_address: token too long\n");
            return;
        }
        memcpy(e.address, a, n);
        e.length = uint8_t(n);
        break;
    case 2: {
        bcp_sockaddr_t sa;
        get_address(r, a, &sa);
        memcpy(e.address, sa.addr, 4);
        e.length = 4;
        break;
    }
    case 3: {
        if (!only_chars(a, "0123456789ABCDEFXabcdefx:")) {
            fatal(r, "get_mac_address: invalid mac address format\n");
            return;
        }
        char digits[16];
        size_t d = 0;
        const char *p = a;
        while (true) {
            size_t part = strcspn(p, ":");
            if (d + (part == 1 ? 2 : part) > 12) {
                fatal(r, "get_mac_address: token too long\n");
                return;
            }
            if (part == 1)
                digits[d++] = '0';
            memcpy(digits + d, p, part);
            d += part;
            if (p[part] == '\0')
                break;
            p += part + 1;
        }
        digits[d] = '\0';
        uint64_t v = 0;
        for (size_t i = 0; i < d; i++)
            v = (v << 4) | uint64_t(hexval(digits[i]));
        for (int i = 0; i < 8; i++)
            e.address[i] = uint8_t(v >> (56 - 8 * i));
        e.length = 6;
        if (!mac_seen) {
            mac_seen = true;
            default_endpoint = e;
        }
        break;
    }
    }
}

// The interface driver holds 1024 units of each type (0 to 1023): a
// number past them names no interface (and would not fit the unit field).
constexpr unsigned long kIfUnits = 1024;

bool unit_in_table(const char *digits)
{
    unsigned long v = 0;
    for (; *digits; digits++)
        if ((v = v * 10 + unsigned(*digits - '0')) >= kIfUnits)
            return false;
    return true;
}

// Interface names: "ifppp" or "ifmpoint" then the rest, without regard to case.
int if_prefix(const char *t, const char **rest)
{
    if (strncasecmp(t, "ifppp", 5) == 0) {
        *rest = t + 5;
        return 1;
    }
    if (strncasecmp(t, "ifmpoint", 8) == 0) {
        *rest = t + 8;
        return 2;
    }
    return 0;
}

void do_interface(reader &r, const keyword &)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    const char *rest;
    int type = if_prefix(t, &rest);
    if (type == 0) {
        error(r, "%s or %s keyword expected\n", "ifppp", "ifmpoint");
        return;
    }
    r.cur->if_type = type;
    if ((*rest == '\0' || all_digits(rest)) && unit_in_table(rest)) {
        r.cur->if_unit = to_int(rest);
    } else if (strcmp(rest, "*") == 0 || strcmp(rest, "?") == 0) {
        if (type == 1)
            r.cur->if_wildcard = 1;
        else
            error(r, "wildcards (* | ?) not legal for %s\n", "ifmpoint");
    } else {
        error(r, "interface number %s not recognized\n", rest);
    }
}

void do_ifconfig(reader &r, const keyword &)
{
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    skip_line(r);
    const char *rest;
    if (if_prefix(t, &rest) == 0 || (*rest != '\0' && !all_digits(rest)) || !unit_in_table(rest) ||
        strlen(t) >= 32) {
        error(r, "invalid interface -> %s\n", t);
        return;
    }
    auto *n = static_cast<bcp_ifname *>(calloc(1, sizeof(bcp_ifname)));
    if (n == nullptr) {
        fatal(r, "add_interface: malloc failed\n");
        return;
    }
    for (size_t i = 0; t[i]; i++)
        n->name[i] = char(tolower(static_cast<unsigned char>(t[i])));
    n->next = iflist;
    iflist = n;
}

const choice SERVICES[] = {{"data64", 'D'}, {"data56", 'K'},       {"data128", 'S'},
                           {"datah0", '0'}, {"datah11", 'H'},      {"datah12", 'I'},
                           {"datamultirate", 'R'}, {"voice", 'V'}, {nullptr, 0}};

void do_called_number(reader &r, const keyword &)
{
    if (r.cur->media != 1) {
        error(r, "invalid use of called_number\n");
        return;
    }
    const char *t = get_token(r);
    if (t == nullptr)
        return;
    int idx = r.links;
    bcp_link_t l = idx < BCP_MAXLINKS ? r.cur->link[idx] : r.cur->link[0];
    char number[1024];
    if (unescape(r, t, number))
        log(42, "do_called_number: new_token %s\n", number);
    size_t nl = strnlen(number, sizeof l.called_number - 1);
    memcpy(l.called_number, number, nl);
    l.called_number[nl] = '\0';
    log(42, "strlen called_number %d\n", int(strlen(l.called_number)));

    if ((t = get_token(r)) == nullptr)
        return;
    if (!all_digits(t)) {
        error(r, "channel_grouping value %s not recognized\n", t);
        skip_line(r);
        return;
    }
    if (strlen(t) > 9 || to_int(t) > 10) {
        error(r, "channel_grouping value %d too big\n", to_int(t));
        skip_line(r);
        return;
    }
    l.grouping = to_int(t);

    if ((t = get_token(r)) == nullptr)
        return;
    if (strcmp(t, "any") == 0) {
        l.ph_nai = -1;
    } else if (strncmp(t, "isdn_", 5) == 0 && all_digits(t + 5)) {
        int v = strlen(t + 5) > 9 ? 0x7fffffff : to_int(t + 5);
        if (v > 255) {
            error(r, "isdn physical interface index %d too big\n", v);
            skip_line(r);
            return;
        }
        l.ph_nai = v;
    } else {
        error(r, "isdn physical interface name %s not recognized\n", t);
        skip_line(r);
        return;
    }

    if ((t = get_token(r)) == nullptr)
        return;
    if (strcasecmp(t, "A") == 0)
        l.profile = 1;
    else if (strcasecmp(t, "B") == 0)
        l.profile = 2;
    else if (strcasecmp(t, "any") == 0)
        l.profile = -1;
    else
        error(r, "isdn te profile value %s not recognized\n", t);

    if ((t = get_token(r)) == nullptr)
        return;
    int svc;
    if (pick(SERVICES, t, &svc))
        l.service = uint8_t(svc);
    else
        error(r, "service value %s not recognized\n", t);

    if (idx >= BCP_MAXLINKS) {
        fatal(r, "do_called_number: too many links defined\n");
        return;
    }
    r.cur->link[idx] = l;
    r.links = idx + 1;
    r.cur->nlinks = r.links;
    log(42, "path %x maxlink %d\n", bcp_path_ref(r.cur), r.cur->nlinks);
}

// Sections.

void check_path(reader &r, bcp_path_t *p)
{
    log(42, "check_path p %x name %s\n", bcp_path_ref(p), p->conn_name.pppConnName);
    if (p->hunt_mode && p->bandwidth_controller)
        error(r, "bandwidth_controller is incompatible with hunt mode\n");
    if (p->hunt_mode && p->callback)
        error(r, "callback is incompatible with hunt mode\n");
    if (!p->hunt_mode && p->bandwidth_controller && !r.bandwidth_given)
        p->bandwidth = p->nlinks;
    if (p->bandwidth > p->nlinks)
        error(r, "bandwidth can't be greater than maximum number of links link configured\n");
    if (p->network == 1 && p->reenable_timeout < 65)
        p->reenable_timeout = 65;
    if (p->lcp_encapsulation == 1 && p->lcp_mrru < p->lcp_mru + 200)
        p->lcp_mrru = p->lcp_mru + 200;
    if (p->lcp_mru > 1500)
        p->lcp_mru = 1500;
    if (p->lcp_mrru > 1600)
        p->lcp_mrru = 1600;
    if (p->compression == 2 && p->ccp == 1 && p->stac_check_mode != 1 && p->stac_check_mode != 2)
        error(r, "Unsupported check mode, only LCB&CRC are supported with Ascend_Stac compression\n");
}

void free_record(bcp_path_t *p)
{
    for (int i = 0; i < BCP_PATH_TEXTS; i++)
        bcp_text_free(*bcp_path_texts(p, i));
    bcp_path_release(p);
}

// Ends the current path section: on the list when nothing was wrong so far.
void finish_path(reader &r)
{
    if (r.sec != section::path)
        return;
    check_path(r, r.cur);
    if (r.errors == 0)
        add_path(r.cur);
    else
        free_record(r.cur);
    r.cur = nullptr;
    r.sec = section::none;
}

void do_defaults(reader &r, const keyword &)
{
    if (r.sec == section::defaults)
        return;
    finish_path(r);
    r.sec = section::defaults;
    r.cur = &bcp_defaults;
    r.links = 0;
}

void start_path(reader &r, int media, const char *calloc_failed)
{
    finish_path(r);
    r.sec = section::none;
    r.cur = nullptr;
    bcp_path_t *p = bcp_path_alloc();
    if (p == nullptr) {
        fatal(r, "%s", calloc_failed);
        return;
    }
    memcpy(p, &bcp_defaults, sizeof *p);
    p->next = 0;
    for (int i = 0; i < BCP_PATH_TEXTS; i++) {
        bcp_ref *slot = bcp_path_texts(p, i);
        *slot = bcp_text_new(bcp_text(*slot));
        if (*slot == UINT32_MAX) {
            *slot = 0;
            free_record(p);
            fatal(r, "%s", calloc_failed);
            return;
        }
    }
    p->media = media;
    r.sec = section::path;
    r.cur = p;
    r.links = 0;
    if (media == 1) {
        int n = snprintf(p->conn_name.pppConnName, sizeof p->conn_name.pppConnName, "isdn%d",
                         bcp_isdn_path_count++);
        p->conn_name.pppConnNameLen = uint16_t(n);
        log(42, "cp->conn_name.pppConnName %s, cp->conn_name.pppConnNameLen %d\n",
            p->conn_name.pppConnName, p->conn_name.pppConnNameLen);
        r.bandwidth_given = false;
    }
}

void do_isdn_path(reader &r, const keyword &) { start_path(r, 1, "do_isdn_path: calloc failed\n"); }
void do_async_path(reader &r, const keyword &) { start_path(r, 0, "do_async_path: calloc failed\n"); }

#define F(name) offsetof(bcp_path_t, name)
constexpr int BIG = 0x7fffffff;
constexpr int SMALL = -0x7fffffff - 1;
#define NUM(kw, msg) {#kw, do_number, true, F(kw), msg, SMALL, 0, BIG, 0, nullptr}
#define NUMB(kw, msg, lo, lo_to, hi, hi_to) {#kw, do_number, true, F(kw), msg, lo, lo_to, hi, hi_to, nullptr}
#define ONOFF_KW(kw) {#kw, do_choice, true, F(kw), nullptr, 0, 0, 0, 0, nullptr}
#define CHOICE(kw, msg, list) {#kw, do_choice, true, F(kw), msg, 0, 0, 0, 0, list}
#define TEXT(kw) {#kw, do_text, true, F(kw), nullptr, 0, 0, 0, 0, nullptr}
#define SPECIAL(kw, fn, needs) {#kw, fn, needs, 0, nullptr, 0, 0, 0, 0, nullptr}

const choice CCP[] = {{"off", 0}, {"ccp", 1}, {"ccp_sl", 2}, {"ccp_both", 3}, {nullptr, 0}};
const choice COMPRESSION[] = {{"stac", 1}, {"stac_ascend", 2}, {"off", 0}, {nullptr, 0}};
const choice IPCP_COMPRESSION[] = {{"vj", 2}, {"off", 0}, {nullptr, 0}};
const choice ENCAPSULATION[] = {{"PPP", 0}, {"MP", 1}, {"MLP", 1}, {nullptr, 0}};
const choice NETWORK[] = {{"ntt", 1}, {"nil", 0}, {nullptr, 0}};
const choice AUTH[] = {{"off", 0}, {"pap", 1}, {"chap", 2}, {"both", 3}, {nullptr, 0}};
const choice WILL_AUTH[] = {{"off", 0}, {"pap", 1}, {"chap", 2}, {"both", 3}, {"pap_token_chap", 4},
                            {nullptr, 0}};
const choice CHECK_MODE[] = {{"off", 0},       {"lcb", 1},       {"crc", 2}, {"sequence3", 3},
                             {"sequence4", 4}, {"all", 255},     {nullptr, 0}};

const keyword KEYWORDS[] = {
    SPECIAL(async_path, do_async_path, false),
    NUMB(bandwidth, "bandwidth %s not recognized\n", SMALL, 0, 10, 10),
    ONOFF_KW(bandwidth_controller),
    NUM(link_retry_count, "link_retry_count %s not recognized\n"),
    NUM(link_suspend_timer, "link_suspend_timer %s not recognized\n"),
    ONOFF_KW(callback),
    NUM(callback_timeout, "callback_timeout %s not recognized\n"),
    SPECIAL(called_number, do_called_number, true),
    CHOICE(ccp, "ccp value %s not recognized\n", CCP),
    TEXT(chap_peer_name),
    TEXT(chap_peer_secret),
    TEXT(chap_name),
    TEXT(chap_secret),
    NUMB(clamp, "clamp %s not recognized\n", 1, 1, 10, 10),
    CHOICE(compression, "compression  value %s not recognized\n", COMPRESSION),
    SPECIAL(use_caller_id, do_use_caller_id, false),
    SPECIAL(debug_level, do_debug_level, false),
    SPECIAL(defaults, do_defaults, false),
    SPECIAL(default_chap_name, do_default_chap_name, false),
    SPECIAL(default_route, do_default_route, true),
    NUM(hicnt, "hicnt %s not recognized\n"),
    NUMB(hiwat, "hiwat %s not recognized\n", SMALL, 0, 100, 100),
    ONOFF_KW(hunt_mode),
    SPECIAL(ifconfig, do_ifconfig, false),
    NUM(inactivity_timeout, "inactivity_timeout %s not recognized\n"),
    SPECIAL(interface, do_interface, true),
    SPECIAL(ipcp_async_map, do_ipcp_async_map, true),
    CHOICE(ipcp_compression, "ipcp_compression value %s not recognized\n", IPCP_COMPRESSION),
    NUMB(ipsetup_timeout, "ipsetup_timeout value %s not recognized\n", 10, 10, BIG, 0),
    ONOFF_KW(ip_spoofing),
    ONOFF_KW(ipcp_vj_flag),
    SPECIAL(isdn_path, do_isdn_path, false),
    ONOFF_KW(lcp_compression),
    SPECIAL(lcp_mru, do_lcp_mru, true),
    CHOICE(lcp_encapsulation, "lcp_encapsulation value %s not recognized\n", ENCAPSULATION),
    ONOFF_KW(encapsulate_cp),
    NUM(lcp_mrru, "lcp_mrru value %s not recognized\n"),
    ONOFF_KW(lcp_sseqnum),
    SPECIAL(lcp_endpoint, do_lcp_endpoint, true),
    NUM(locnt, "locnt %s not recognized\n"),
    NUMB(lowat, "lowat %s not recognized\n", SMALL, 0, 100, 100),
    NUMB(max_restarts, "max_restarts %s not recognized\n", 10, 10, BIG, 0),
    SPECIAL(name, do_name, true),
    CHOICE(network, nullptr, NETWORK),
    ONOFF_KW(negotiate_address),
    ONOFF_KW(overlap_sending),
    TEXT(pap_id),
    TEXT(pap_password),
    TEXT(pap_peer_id),
    TEXT(pap_peer_password),
    SPECIAL(path, do_async_path, false),
    SPECIAL(peer_ip_address, do_peer_ip_address, true),
    NUM(reenable_timeout, "reenable_timeout value %s not recognized\n"),
    CHOICE(require_authentication, "off, pap, chap, or both required: %s\n", AUTH),
    NUMB(restart_timer, "restart_timer %s not recognized\n", 500, 3000, BIG, 0),
    SPECIAL(route, do_route, false),
    ONOFF_KW(security_card),
    NUMB(stac_history_number, "stac history_number %s not recognized\n", SMALL, 0, 1, 1),
    CHOICE(stac_check_mode, "stac check_mode value %s not recognized\n", CHECK_MODE),
    NUMB(stac_performance_flag, "stac performance_flag %s not recognized\n", SMALL, 0, 255, 255),
    NUMB(stac_performance_mode, "stac performance_mode %s not recognized\n", SMALL, 0, 2, 2),
    SPECIAL(version, do_version, false),
    {"will_do_authentication", do_will_do_authentication, true, F(will_do_authentication), nullptr, 0,
     0, 0, 0, WILL_AUTH},
};
static_assert(sizeof KEYWORDS / sizeof KEYWORDS[0] == 63);

const keyword *find_keyword(const char *t)
{
    for (const keyword &k : KEYWORDS)
        if (strcasecmp(k.name, t) == 0)
            return &k;
    return nullptr;
}

}  // namespace

bool parse_bcppp_config_file(const char *file, const char **fatal_msg, int *err)
{
    static reader r;
    r = reader();
    r.file = file;
    initialize_defaults(&bcp_defaults);
    use_caller_id = 1;
    default_lcp_mru = 1500;
    default_lcp_mrru = 1600;
    utsname u{};
    default_chap_name[0] = '\0';
    if (uname(&u) == 0)
        snprintf(default_chap_name, sizeof default_chap_name, "%s", u.nodename);
    log(42, "default_chap_name %s\n", default_chap_name);

    while (const char *t = get_token(r)) {
        const keyword *k = find_keyword(t);
        if (k == nullptr) {
            error(r, "unrecognized symbol %s\n", t);
            continue;
        }
        if (k->needs_section && r.sec == section::none) {
            error(r, "no path defined\n");
            continue;
        }
        errno = 0;
        k->run(r, *k);
        if (r.stop)
            break;
    }
    errno = 0;
    if (!r.stop) {
        finish_path(r);
        // Two multipoint multilink paths may not share a unit.
        for (bcp_path_t *p = bcp_path_first(); p && !r.stop; p = bcp_path_next(p)) {
            if (p->if_type != 2 || p->lcp_encapsulation != 1)
                continue;
            for (bcp_path_t *q = bcp_path_next(p); q; q = bcp_path_next(q))
                if (q->if_type == 2 && q->lcp_encapsulation == 1 && q->if_unit == p->if_unit) {
                    fatal(r, "parse_ppp_config_file: Only one ipd%d multipoint peer issupported when MP is enabled\n",
                          p->if_unit);
                    break;
                }
        }
    }
    if (r.f != nullptr) {
        fclose(r.f);
        r.f = nullptr;
    }
    free(r.line);
    r.line = nullptr;
    if (r.sec == section::path && r.cur != nullptr) {
        free_record(r.cur);
        r.cur = nullptr;
    }
    if (!r.stop) {
        if (r.host_looked_up)
            endhostent();
        if (paths == 0)
            error(r, "no paths defined in %s\n", file);
        if (r.errors > 0)
            fatal(r, "parse_ppp_config_file: ERRORS in configuration file %s\n", file);
        else
            log(0, "parse_ppp_config_file: SUCCESSFUL configuration\n");
    }
    if (r.stop) {
        *fatal_msg = r.fatal;
        *err = r.fatal_errno;
        return false;
    }
    return true;
}
