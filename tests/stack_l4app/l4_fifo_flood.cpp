// l4_fifo_flood: a hostile crowd of clients at the layer-4 module's
// rendezvous FIFO, for a whole-daemon fuzz run beside real calls.
//
//   l4_fifo_flood SECONDS SEED [IFACE [LEVEL]]
//
// For SECONDS it opens connection after connection (up to 24 open at
// once) and writes record sequences: valid records, records with mutated
// bytes, unknown codes, records split over several messages, short and
// oversized ones, facility requests, and connect requests, which only ever
// name interface IFACE (default 2) or one that does not exist, and numbers
// that begin with 9, so that the real calls beside it keep their channels;
// facility requests name an access that does not exist (a confirmation
// would reach the real calls' answerer at the listener FIFO).
// Connections are hung up at every stage: at once, mid-record, after a
// request, after a while. Its debug requests keep the daemon at LEVEL
// (default 6). Prints "flood: connections=N records=N
// refused_opens=N ..." at the end; exits 0 unless the rendezvous vanished.
#include "uts/common/sys/l4_fifo.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <stropts.h>
#include <unistd.h>
#include <vector>

namespace {

std::mt19937 rng;
long connections = 0, records = 0, splits = 0, hangups_mid = 0, conn_rqs = 0, confirms = 0,
     refused_opens = 0, write_fails = 0, mutated = 0, oversized = 0;

int pick(int n) { return int(rng() % unsigned(n)); }

bool put(int fd, const uint8_t* b, int len)
{
    struct strbuf d = {len, len, reinterpret_cast<char*>(const_cast<uint8_t*>(b))};
    if (putmsg(fd, nullptr, &d, 0) < 0) {
        ++write_fails;
        return false;
    }
    ++records;
    return true;
}

int iface = 2;
int debug_level = 6;   // the daemon's, kept by every debug request

std::vector<uint8_t> conn_rq()
{
    l4_conn_rq r;
    memset(&r, 0, sizeof r);
    int n = 1 + pick(30);
    r.called_number[0] = '9';
    for (int i = 1; i < n; ++i)
        r.called_number[i] = char('0' + pick(10));
    static const char services[] = "DKV12XQ0HIOPRSTW47F";
    r.service = uint8_t(pick(8) ? 'D' : services[pick(sizeof services - 1)]);
    r.ph_nai = pick(4) ? iface : 9;
    r.profile = pick(3) - 1;
    r.grouping = 1;
    r.overlap = pick(3) == 0;
    r.call_appear = uint8_t(pick(3));
    std::vector<uint8_t> out(L4_CONN_RQ_SIZE);
    l4_put_conn_rq(r, out.data());
    return out;
}

std::vector<uint8_t> fac_rq()
{
    std::vector<uint8_t> out(L4_FAC_RQ_SIZE);
    l4_put32(out.data(), L4_FAC_RQ);
    for (int i = 4; i < L4_FAC_RQ_SIZE; ++i)
        out[size_t(i)] = uint8_t(rng());
    static const uint8_t codes[] = {200, 201, 25, 26, 27, 28, 29, 202, 7};
    out[5] = codes[pick(sizeof codes)];
    // An access that does not exist: a confirmation would go to the
    // listener FIFO, where the real calls' answerer waits for its call.
    out[4] = 7;
    return out;
}

std::vector<uint8_t> small(int code)
{
    std::vector<uint8_t> out(4);
    l4_put32(out.data(), code);
    return out;
}

// Connect requests keep to the flood's interface, facility requests to an
// access that does not exist, whatever the mutation: a short connect request reads as interface 0, so
// it is made long enough to name its own.
void keep_to_the_flood(std::vector<uint8_t>& r)
{
    const int code = l4_record_code(r.data(), int(r.size()));
    if (code == L4_CONN_RQ) {
        if (r.size() < 64)
            r.resize(64, 0);
        l4_put32(r.data() + 60, pick(4) ? iface : 9);
        r[4] = '9';
    } else if (code == L4_FAC_RQ && r.size() > 4) {
        r[4] = 7;
    } else if (code == L4_SET_DEBUG_RQ) {
        // the daemon's level stays: the run reads its log
        if (r.size() < 8)
            r.resize(8, 0);
        l4_put32(r.data() + 4, debug_level);
    }
}

// A record of some kind, then perhaps mutated.
std::vector<uint8_t> record()
{
    std::vector<uint8_t> r;
    switch (pick(10)) {
    case 0: case 1: case 2: r = conn_rq(); break;
    case 3: r = fac_rq(); break;
    case 4: r = small(pick(2) ? L4_IGNORED_1031 : L4_IGNORED_1033); break;
    case 5: r = small(L4_RESTART_RQ); break;
    case 6: {
        // The daemon's own level: a run's log stays what it was.
        r.resize(L4_SET_DEBUG_RQ_SIZE);
        l4_put32(r.data(), L4_SET_DEBUG_RQ);
        l4_put32(r.data() + 4, debug_level);
        break;
    }
    case 7: {
        r.resize(size_t(pick(100)));
        for (auto& b : r)
            b = uint8_t(rng());
        if (r.size() >= 4 && pick(2))
            l4_put32(r.data(), 1020 + pick(20));
        break;
    }
    case 8: {
        r.resize(size_t(81 + pick(pick(4) ? 200 : 4000)));
        for (auto& b : r)
            b = uint8_t(rng());
        l4_put32(r.data(), pick(2) ? L4_CONN_RQ : 1020 + pick(20));
        ++oversized;
        break;
    }
    default:
        r.resize(size_t(pick(4)));   // short or empty
        for (auto& b : r)
            b = uint8_t(rng());
        break;
    }
    if (pick(4) == 0 && !r.empty()) {
        int flips = 1 + pick(4);
        for (int i = 0; i < flips; ++i)
            r[size_t(pick(int(r.size())))] ^= uint8_t(1u << pick(8));
        ++mutated;
    }
    keep_to_the_flood(r);
    return r;
}

struct Client {
    int fd;
    long deadline;   // ms: hung up then
};

long now_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return long(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: l4_fifo_flood SECONDS SEED [IFACE [LEVEL]]\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    const long end = now_ms() + atol(argv[1]) * 1000;
    rng.seed(unsigned(atol(argv[2])));
    if (argc > 3)
        iface = atoi(argv[3]);
    if (argc > 4)
        debug_level = atoi(argv[4]);
    std::vector<Client> open_clients;
    int lost = 0;
    while (now_ms() < end) {
        // Hang up those whose time has come.
        for (size_t i = 0; i < open_clients.size();) {
            Client& c = open_clients[i];
            struct pollfd p = {c.fd, POLLIN, 0};
            if (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
                uint8_t buf[256];
                struct strbuf d = {int(sizeof buf), 0, reinterpret_cast<char*>(buf)};
                int flags = 0;
                if (getmsg(c.fd, nullptr, &d, &flags) >= 0 && d.len >= 4 &&
                    l4_record_code(buf, d.len) == L4_CONN_CO)
                    ++confirms;
            }
            if (c.deadline <= now_ms() || (p.revents & POLLHUP)) {
                close(c.fd);
                open_clients[i] = open_clients.back();
                open_clients.pop_back();
            } else {
                ++i;
            }
        }
        if (open_clients.size() >= 24) {
            usleep(2000);
            continue;
        }
        int fd = open(L4_FIFO_RENDEZVOUS, O_RDWR | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) {
            ++refused_opens;
            if (errno == ENOENT && ++lost > 50) {
                fprintf(stdout, "flood: the rendezvous is gone\n");
                return 1;
            }
            usleep(10000);
            continue;
        }
        lost = 0;
        ++connections;
        int n = pick(6);
        bool hung = false;
        for (int k = 0; k < n && !hung; ++k) {
            std::vector<uint8_t> r = record();
            if (l4_record_code(r.data(), int(r.size())) == L4_CONN_RQ)
                ++conn_rqs;
            if (r.size() > 8 && pick(6) == 0) {
                // split over two or three messages, or cut short and hung up
                // (a connect request's first part still names its interface)
                const int code = l4_record_code(r.data(), int(r.size()));
                const size_t keep = code == L4_CONN_RQ ? 64 : code == L4_SET_DEBUG_RQ ? 8 : 1;
                if (r.size() <= keep)
                    r.resize(keep + 1, 0);
                size_t a = keep + size_t(pick(int(r.size() - keep)));
                ++splits;
                if (!put(fd, r.data(), int(a)))
                    break;
                if (pick(3) == 0) {
                    ++hangups_mid;
                    hung = true;
                    break;
                }
                put(fd, r.data() + a, int(r.size() - a));
            } else if (!put(fd, r.data(), int(r.size()))) {
                break;
            }
        }
        if (hung || pick(3) == 0) {
            close(fd);
            continue;
        }
        open_clients.push_back({fd, now_ms() + pick(pick(4) ? 50 : 3000)});
        if (pick(20) == 0)
            usleep(1000);
    }
    for (Client& c : open_clients)
        close(c.fd);
    printf("flood: connections=%ld records=%ld conn_rq=%ld confirms=%ld mutated=%ld split=%ld "
           "cut_mid_record=%ld oversized=%ld refused_opens=%ld write_fails=%ld\n",
           connections, records, conn_rqs, confirms, mutated, splits, hangups_mid, oversized,
           refused_opens, write_fails);
    return 0;
}
