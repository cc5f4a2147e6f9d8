// Statistics timer: rates of every link in state ip, retries and
// suspension of links bandwidth on demand cannot bring up, and adding and
// dropping links by load.
#include "bcp_stats.h"

#include <fcntl.h>
#include <stropts.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "bcp_calls.h"
#include "bcp_log.h"
#include "bcp_loop.h"
#include "bcp_teardown.h"
#include "uts/common/sys/ppp_lcp.h"

int mib_fd = -1;

namespace {

constexpr int32_t BCP_MAX_RATE = 128000;   // bit/s: one link can carry no more
constexpr int BCP_STAT_PERIOD = 2;          // seconds between readings

uint8_t raw_block[PPP_RAW_STAT_SIZE];
char summary[BCP_MAXLINKS * 12 + 1];

int default_istr(int fd, int cmd, void *data, int len)
{
    strioctl s{cmd, 0, len, static_cast<char *>(data)};
    return ioctl(fd, I_STR, &s) < 0 ? -1 : 0;
}

void resume_timer_fn(uint32_t ref, uint32_t link, uint32_t)
{
    if (bcp_path_t *p = bcp_path_at(ref))
        do_resume(p, int(link));
}

int32_t rate_of(uint32_t now, uint32_t before)
{
    uint32_t bits = (now - before) * 8u / BCP_STAT_PERIOD;
    return bits > uint32_t(BCP_MAX_RATE) ? BCP_MAX_RATE : int32_t(bits);
}

// The pass over a path whose links bandwidth on demand manages.
void full_pass(bcp_path_t *p)
{
    int32_t active = 0, busy = 0, in = 0, out = 0, rate = 0;
    int32_t last_active = -1, candidate = -1, incoming_ip = -1;
    size_t used = 0;
    summary[0] = '\0';
    for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++) {
        switch (p->link_state[i]) {
        case LS_IP:
            p->link_attempts[i] = 0;
            if (get_link_statistics(p, i) == 1) {
                if (p->direction[i] == 2)
                    incoming_ip = i;
                active++;
                in += p->in_rate[i];
                out += p->out_rate[i];
                rate += p->link_rate[i];
                last_active = i;
                int n = snprintf(summary + used, sizeof summary - used, "%1.1d=%2.2d+%2.2d | ", i,
                                 p->in_rate[i] / 1000, p->out_rate[i] / 1000);
                if (n > 0)
                    used = used + size_t(n) < sizeof summary ? used + size_t(n) : sizeof summary - 1;
            }
            break;
        case LS_INACTIVE:
            if (p->link_attempts[i] == 1 && incoming_ip >= 0) {
                outgoing_call_new(p, i, BCP_CALL_NORMAL, incoming_ip);
                p->link_attempts[i]++;
                p->hits_up = 0;
            } else if (p->link_attempts[i] < p->link_retry_count) {
                if (candidate == -1)
                    candidate = i;
            } else if (p->suspend_timer[i] == 0) {
                log(0, "path %x link %d SUSPENDED\n", bcp_path_ref(p), i);
                timeout(&p->suspend_timer[i], "suspend", p->link_suspend_timer, resume_timer_fn,
                        bcp_path_ref(p), uint32_t(i), 0);
            }
            break;
        default:
            busy++;
            break;
        }
    }
    if (active > 0)
        log(42, "%s\n", summary);
    if (active > 0 && busy == 0 && rate != 0)
        do_band_on_demand(p, in, out, rate, active, last_active, candidate);
}

}  // namespace

int (*bcp_mib_istr)(int fd, int cmd, void *data, int len) = default_istr;

void init_mib()
{
    // A reload opens it again: the stream of the previous reading goes.
    if (mib_fd >= 0)
        close(mib_fd);
    mib_fd = open(kname[5], O_RDWR);
    if (mib_fd < 0)
        fail("init_mib: open /dev/pppctl failed\n");
    int lcp = open(kname[8], O_RDONLY);
    if (lcp < 0) {
        int e = errno;
        fail("Cannot open %s errno = %d\n", kname[8], e);
    }
    if (ioctl(mib_fd, I_PUSH, kname[0]) < 0)
        fail("init_mib: %s not pushed\n", kname[0]);
    uint8_t zero[4] = {};
    if (bcp_mib_istr(mib_fd, PPP_DEL_MIB_ENTRY, zero, sizeof zero) < 0)
        fail("init_mib: delete mib management entry failed\n");
    close(lcp);
}

const uint8_t *get_raw_stat(int index)
{
    memset(raw_block, 0, sizeof raw_block);
    ppp_put16(raw_block, uint32_t(index));
    if (bcp_mib_istr(mib_fd, PPP_GET_RAW_STAT, raw_block, sizeof raw_block) < 0) {
        log(0, "get_raw_stat: failed, errno %x\n", unsigned(errno));
        return nullptr;
    }
    return raw_block;
}

int get_link_statistics(bcp_path_t *p, int link)
{
    const uint8_t *b = get_raw_stat(p->mib_index[link]);
    if (b == nullptr)
        return 0;
    const uint8_t *last = p->last_raw_stat[link];
    p->in_rate[link] = rate_of(ppp_be32(b + 8), ppp_be32(last + 8));
    p->out_rate[link] = rate_of(ppp_be32(b + 16), ppp_be32(last + 16));
    memcpy(p->last_raw_stat[link], b, PPP_RAW_STAT_SIZE);
    return 1;
}

void get_statistics(uint32_t, uint32_t, uint32_t)
{
    for (bcp_path_t *p = bcp_path_first(); p != nullptr; p = bcp_path_next(p)) {
        if (p->type == 1)
            continue;
        if (p->media != 1 || !p->bandwidth_controller) {
            for (int i = 0; i < p->nlinks && i < BCP_MAXLINKS; i++)
                if (p->link_state[i] == LS_IP)
                    get_link_statistics(p, i);
            continue;
        }
        full_pass(p);
    }
    start_statistics();
}

void start_statistics() { timeout(nullptr, "statistics", BCP_STAT_PERIOD, get_statistics, 0, 0, 0); }

void do_band_on_demand(bcp_path_t *p, int32_t in, int32_t out, int32_t rate, int32_t active,
                       int32_t last_active, int32_t candidate)
{
    int32_t avg = (in + out) / 2;
    int32_t hi = ((active - 1) * 100 + p->hiwat) * (rate / active) / 100;
    bool guard = false;
    if (active > 2) {
        int32_t g = ((active - 2) * 100 + p->hiwat) * rate / active / 100;
        guard = in > g || out > g;
    }
    int32_t lo = active > 1 ? ((active - 2) * 100 + p->lowat) * (rate / active) / 100 : 0;
    if (in >= hi || out >= hi) {
        p->hits_up++;
        if (active < p->bandwidth && p->hits_up >= p->hicnt && !p->disabled && candidate != -1) {
            log(0, "BAND: adding link in %d or out %d > hi_th %d\n", in, out, hi);
            log(0, "hits %d >= cnt %d, active %d < maxlnk %d, first_inactive %d != -1\n", p->hits_up,
                p->hicnt, active, p->bandwidth, candidate);
            outgoing_call(p, candidate, BCP_CALL_NORMAL);
            p->link_attempts[candidate]++;
            p->hits_up = 0;
            return;
        }
    } else {
        p->hits_up = 0;
    }
    if (avg <= lo) {
        p->hits_down++;
        if (p->hits_down >= p->locnt && active > p->clamp && last_active != -1 && !guard) {
            log(0, "BAND: deleting link agg rate %d < lo_th %d\n", avg, lo);
            log(0, "hits %d >= cnt %d, active %d > clamp %d, last_active %d != -1\n", p->hits_down,
                p->locnt, active, p->clamp, last_active);
            terminate_path(p, last_active, 0);
            p->hits_down = 0;
        }
    } else {
        p->hits_down = 0;
    }
}

void do_resume(bcp_path_t *p, int link)
{
    p->suspend_timer[link] = 0;
    p->link_attempts[link] = 0;
    log(0, "path %x link %d RESUMED\n", bcp_path_ref(p), link);
}
