// L4 FIFO protocol: the records exchanged between the layer-4 module of
// sigstackd and local applications (callers through the rendezvous FIFO,
// answerers through the listener FIFO), and the check of the credentials
// that come with a passed descriptor.
//
// Each record is the data part of one STREAMS message. Integers are 32-bit
// big-endian, u8 fields single bytes, strings fixed NUL-padded arrays. The
// wire structures below are byte arrays so that their layout is the same on
// every build; the host-side structures are what programs work with, and
// the put/get functions convert one into the other. A reader accepts a
// short record: bytes not received read as zero.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <sys/random.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

// Paths. The rendezvous is made by the module, the listener by the answerer.
#define L4_FIFO_RENDEZVOUS "/tmp/.rnis4.fifo"
#define L4_FIFO_LISTENER   "/tmp/.bcppp.fifo"

// Record codes.
constexpr int L4_CONN_IN      = 1024;   // module to listener
constexpr int L4_CONN_RQ      = 1025;   // caller to module
constexpr int L4_CONN_CO      = 1026;   // module to caller
constexpr int L4_FAC_RQ       = 1029;   // application to module
constexpr int L4_FAC_CO       = 1030;   // module to listener
constexpr int L4_IGNORED_1031 = 1031;   // no body; accepted and ignored
constexpr int L4_IGNORED_1033 = 1033;
constexpr int L4_RESTART_RQ   = 1035;
constexpr int L4_SET_DEBUG_RQ = 1036;

// Record sizes.
constexpr int L4_CONN_IN_SIZE      = 76;
constexpr int L4_CONN_RQ_SIZE      = 80;
constexpr int L4_CONN_CO_SIZE      = 80;
constexpr int L4_FAC_RQ_SIZE       = 12;
constexpr int L4_FAC_CO_SIZE       = 16;
constexpr int L4_RESTART_RQ_SIZE   = 4;
constexpr int L4_SET_DEBUG_RQ_SIZE = 8;
constexpr int L4_RECORD_MAX        = 80;   // the module reads at most this much

constexpr int L4_NUMBER_SIZE = 54;         // number fields, NUL included

// ---------------------------------------------------------------------------
// Wire layouts.

struct l4_conn_rq_wire {
    uint8_t code[4];                 // 0
    char    called_number[54];       // 4
    uint8_t service;                 // 58
    uint8_t pad_59;
    uint8_t ph_nai[4];               // 60: physical interface, -1 any
    uint8_t profile[4];              // 64: 1 A, 2 B, -1 any
    uint8_t grouping[4];             // 68
    uint8_t overlap[4];              // 72: 1 overlap sending
    uint8_t call_appear;             // 76
    uint8_t pad_77[3];
};
static_assert(sizeof(l4_conn_rq_wire) == L4_CONN_RQ_SIZE);
static_assert(offsetof(l4_conn_rq_wire, service) == 58);
static_assert(offsetof(l4_conn_rq_wire, ph_nai) == 60);
static_assert(offsetof(l4_conn_rq_wire, overlap) == 72);
static_assert(offsetof(l4_conn_rq_wire, call_appear) == 76);

// l4_conn_in (76 bytes) is the first 76 bytes of this; l4_conn_co adds ph_nai.
struct l4_conn_co_wire {
    uint8_t code[4];                 // 0
    char    number[54];              // 4: calling (1024) or called (1026)
    uint8_t pad_58[2];
    uint8_t channel[4];              // 60: B channel 1 or 2
    uint8_t rate[4];                 // 64: kbit/s, 0 for voice
    uint8_t service[4];              // 68: letter, zero-extended
    uint8_t destination_call_appearance;   // 72
    uint8_t conn_id;                 // 73
    uint8_t pad_74[2];
    uint8_t ph_nai[4];               // 76: l4_conn_co only
};
static_assert(sizeof(l4_conn_co_wire) == L4_CONN_CO_SIZE);
static_assert(offsetof(l4_conn_co_wire, channel) == 60);
static_assert(offsetof(l4_conn_co_wire, service) == 68);
static_assert(offsetof(l4_conn_co_wire, conn_id) == 73);
static_assert(offsetof(l4_conn_co_wire, ph_nai) == L4_CONN_IN_SIZE);

struct l4_fac_rq_wire {
    uint8_t code[4];                 // 0
    uint8_t nai;                     // 4
    uint8_t facility_code;           // 5
    uint8_t button_type;             // 6
    uint8_t module;                  // 7
    uint8_t button;                  // 8
    uint8_t call_appear;             // 9
    uint8_t switchhook;              // 10
    uint8_t conn_id;                 // 11
};
static_assert(sizeof(l4_fac_rq_wire) == L4_FAC_RQ_SIZE);

struct l4_fac_co_wire {
    uint8_t code[4];                 // 0
    uint8_t facility_code;           // 4
    uint8_t cause;                   // 5: 255 granted
    uint8_t b_channel;               // 6
    uint8_t ph_nai;                  // 7
    uint8_t button_type;             // 8
    uint8_t pad_9[2];
    uint8_t call_appear;             // 11
    uint8_t pad_12[4];
};
static_assert(sizeof(l4_fac_co_wire) == L4_FAC_CO_SIZE);
static_assert(offsetof(l4_fac_co_wire, call_appear) == 11);

struct l4_set_debug_rq_wire {
    uint8_t code[4];
    uint8_t level[4];
};
static_assert(sizeof(l4_set_debug_rq_wire) == L4_SET_DEBUG_RQ_SIZE);

struct l4_restart_rq_wire {
    uint8_t code[4];
};
static_assert(sizeof(l4_restart_rq_wire) == L4_RESTART_RQ_SIZE);

// ---------------------------------------------------------------------------
// Host-side records.

struct l4_conn_rq {
    char    called_number[L4_NUMBER_SIZE + 1];   // NUL-terminated
    uint8_t service;
    int     ph_nai;
    int     profile;
    int     grouping;
    int     overlap;
    uint8_t call_appear;
};

struct l4_conn_ind {                 // l4_conn_in and l4_conn_co
    int     code;                    // L4_CONN_IN or L4_CONN_CO
    char    number[L4_NUMBER_SIZE + 1];
    int     channel;
    int     rate;
    int     service;
    uint8_t destination_call_appearance;
    uint8_t conn_id;
    int     ph_nai;                  // l4_conn_co only
};

struct l4_fac_rq {
    uint8_t nai, facility_code, button_type, module, button, call_appear, switchhook, conn_id;
};

struct l4_fac_co {
    uint8_t facility_code, cause, b_channel, ph_nai, button_type, call_appear;
};

// ---------------------------------------------------------------------------
// Big-endian words.

inline void l4_put32(uint8_t* p, int v)
{
    uint32_t u = static_cast<uint32_t>(v);
    p[0] = uint8_t(u >> 24); p[1] = uint8_t(u >> 16); p[2] = uint8_t(u >> 8); p[3] = uint8_t(u);
}

inline int l4_get32(const uint8_t* p)
{
    return static_cast<int>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) |
                            (uint32_t(p[2]) << 8) | uint32_t(p[3]));
}

// A record as received, widened with zeros to `size` bytes.
template <size_t N>
struct l4_padded {
    uint8_t b[N];
    l4_padded(const void* data, int len)
    {
        std::memset(b, 0, N);
        if (data != nullptr && len > 0)
            std::memcpy(b, data, size_t(len) < N ? size_t(len) : N);
    }
};

// Code word of a received record (0 when fewer than 4 bytes: the rest is zero).
inline int l4_record_code(const void* data, int len)
{
    l4_padded<4> p(data, len);
    return l4_get32(p.b);
}

// Copies a string into a fixed field: at most size - 1 characters when
// `terminate`, else up to size; the rest NUL.
inline void l4_put_string(char* field, size_t size, const char* s, bool terminate)
{
    std::memset(field, 0, size);
    if (s == nullptr)
        return;
    size_t n = std::strlen(s);
    size_t room = terminate ? size - 1 : size;
    std::memcpy(field, s, n < room ? n : room);
}

// Reads a fixed field that may fill all its bytes: at most `size` characters.
inline void l4_get_string(char* out, const char* field, size_t size)
{
    size_t n = 0;
    while (n < size && field[n] != '\0')
        n++;
    std::memcpy(out, field, n);
    out[n] = '\0';
}

// ---------------------------------------------------------------------------
// Records.

// The called number is cut to 53 characters and a NUL.
inline void l4_put_conn_rq(const l4_conn_rq& r, uint8_t out[L4_CONN_RQ_SIZE])
{
    l4_conn_rq_wire w;
    std::memset(&w, 0, sizeof w);
    l4_put32(w.code, L4_CONN_RQ);
    l4_put_string(w.called_number, sizeof w.called_number, r.called_number, true);
    w.service = r.service;
    l4_put32(w.ph_nai, r.ph_nai);
    l4_put32(w.profile, r.profile);
    l4_put32(w.grouping, r.grouping);
    l4_put32(w.overlap, r.overlap);
    w.call_appear = r.call_appear;
    std::memcpy(out, &w, sizeof w);
}

// The module keeps up to 54 characters of the number.
inline void l4_get_conn_rq(const void* data, int len, l4_conn_rq* r)
{
    l4_padded<L4_CONN_RQ_SIZE> p(data, len);
    l4_conn_rq_wire w;
    std::memcpy(&w, p.b, sizeof w);
    l4_get_string(r->called_number, w.called_number, sizeof w.called_number);
    r->service = w.service;
    r->ph_nai = l4_get32(w.ph_nai);
    r->profile = l4_get32(w.profile);
    r->grouping = l4_get32(w.grouping);
    r->overlap = l4_get32(w.overlap);
    r->call_appear = w.call_appear;
}

// Writes l4_conn_in (76 bytes) or l4_conn_co (80 bytes) by r.code; gives
// the size written. A number of 54 characters fills its field.
inline int l4_put_conn_ind(const l4_conn_ind& r, uint8_t out[L4_CONN_CO_SIZE])
{
    l4_conn_co_wire w;
    std::memset(&w, 0, sizeof w);
    l4_put32(w.code, r.code);
    l4_put_string(w.number, sizeof w.number, r.number, false);
    l4_put32(w.channel, r.channel);
    l4_put32(w.rate, r.rate);
    l4_put32(w.service, r.service);
    w.destination_call_appearance = r.destination_call_appearance;
    w.conn_id = r.conn_id;
    int size = r.code == L4_CONN_CO ? L4_CONN_CO_SIZE : L4_CONN_IN_SIZE;
    if (r.code == L4_CONN_CO)
        l4_put32(w.ph_nai, r.ph_nai);
    std::memcpy(out, &w, size_t(size));
    return size;
}

inline void l4_get_conn_ind(const void* data, int len, l4_conn_ind* r)
{
    l4_padded<L4_CONN_CO_SIZE> p(data, len);
    l4_conn_co_wire w;
    std::memcpy(&w, p.b, sizeof w);
    r->code = l4_get32(w.code);
    l4_get_string(r->number, w.number, sizeof w.number);
    r->channel = l4_get32(w.channel);
    r->rate = l4_get32(w.rate);
    r->service = l4_get32(w.service);
    r->destination_call_appearance = w.destination_call_appearance;
    r->conn_id = w.conn_id;
    r->ph_nai = l4_get32(w.ph_nai);
}

inline void l4_put_fac_rq(const l4_fac_rq& r, uint8_t out[L4_FAC_RQ_SIZE])
{
    l4_fac_rq_wire w;
    l4_put32(w.code, L4_FAC_RQ);
    w.nai = r.nai;
    w.facility_code = r.facility_code;
    w.button_type = r.button_type;
    w.module = r.module;
    w.button = r.button;
    w.call_appear = r.call_appear;
    w.switchhook = r.switchhook;
    w.conn_id = r.conn_id;
    std::memcpy(out, &w, sizeof w);
}

inline void l4_get_fac_rq(const void* data, int len, l4_fac_rq* r)
{
    l4_padded<L4_FAC_RQ_SIZE> p(data, len);
    l4_fac_rq_wire w;
    std::memcpy(&w, p.b, sizeof w);
    *r = {w.nai, w.facility_code, w.button_type, w.module, w.button, w.call_appear,
          w.switchhook, w.conn_id};
}

inline void l4_put_fac_co(const l4_fac_co& r, uint8_t out[L4_FAC_CO_SIZE])
{
    l4_fac_co_wire w;
    std::memset(&w, 0, sizeof w);
    l4_put32(w.code, L4_FAC_CO);
    w.facility_code = r.facility_code;
    w.cause = r.cause;
    w.b_channel = r.b_channel;
    w.ph_nai = r.ph_nai;
    w.button_type = r.button_type;
    w.call_appear = r.call_appear;
    std::memcpy(out, &w, sizeof w);
}

inline void l4_get_fac_co(const void* data, int len, l4_fac_co* r)
{
    l4_padded<L4_FAC_CO_SIZE> p(data, len);
    l4_fac_co_wire w;
    std::memcpy(&w, p.b, sizeof w);
    *r = {w.facility_code, w.cause, w.b_channel, w.ph_nai, w.button_type, w.call_appear};
}

inline void l4_put_set_debug_rq(int level, uint8_t out[L4_SET_DEBUG_RQ_SIZE])
{
    l4_put32(out, L4_SET_DEBUG_RQ);
    l4_put32(out + 4, level);
}

inline int l4_get_set_debug_level(const void* data, int len)
{
    l4_padded<L4_SET_DEBUG_RQ_SIZE> p(data, len);
    return l4_get32(p.b + 4);
}

// ---------------------------------------------------------------------------
// Peers. Anyone may open the FIFOs, so the credentials that come with a
// passed descriptor (and the owner of a FIFO path) decide whether a peer is
// served: root, the program's own user, or members of one configured group
// (gid -1: none).
inline bool l4_peer_allowed(uid_t uid, gid_t gid, uid_t self, long group)
{
    return uid == 0 || uid == self || (group >= 0 && gid == static_cast<gid_t>(group));
}

// The configured group: $KRVL_L4_GROUP, a group name or a numeric gid;
// -1 when unset or unknown.
#define L4_PEER_GROUP_ENV "KRVL_L4_GROUP"

inline long l4_peer_group()
{
    const char* g = std::getenv(L4_PEER_GROUP_ENV);
    if (g == nullptr || *g == '\0')
        return -1;
    char* end = nullptr;
    long v = std::strtol(g, &end, 10);
    if (*end == '\0')
        return v >= 0 ? v : -1;
    const struct group* gr = getgrnam(g);
    return gr != nullptr ? long(gr->gr_gid) : -1;
}

// ---------------------------------------------------------------------------
// The file a FIFO path is attached at. It is made under a fresh name
// nobody can guess, beside the path, and renamed over whatever is at the
// path (a link, a file, a FIFO, a listener of someone else's): the path is
// never missing meanwhile, so no other user can slip a file of its own in
// between, and nothing found there is followed or used. mode is given to
// open (the umask applies). The descriptor of the file now at the path, or
// -1 with errno set (and *stuck, when given, true if what is at the path
// could not be replaced, a directory say).
inline int l4_fifo_make_file(const char* path, mode_t mode, bool* stuck = nullptr)
{
    if (stuck)
        *stuck = false;
    char tmp[256];
    for (int tries = 0; tries < 64; tries++) {
        unsigned long long r = 0;
        if (getrandom(&r, sizeof r, 0) != ssize_t(sizeof r)) {
            struct timespec ts;
            clock_gettime(CLOCK_MONOTONIC, &ts);
            r = (unsigned long long)ts.tv_nsec * 0x9e3779b97f4a7c15ull ^ (unsigned long long)getpid();
        }
        if (std::snprintf(tmp, sizeof tmp, "%s.%016llx", path, r) >= int(sizeof tmp)) {
            errno = ENAMETOOLONG;
            return -1;
        }
        int f = open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
        if (f < 0 && errno == EEXIST)
            continue;
        if (f < 0)
            return -1;
        if (rename(tmp, path) < 0) {
            int e = errno;
            unlink(tmp);
            close(f);
            if (stuck)
                *stuck = true;
            errno = e;
            return -1;
        }
        return f;
    }
    errno = EEXIST;
    return -1;
}
