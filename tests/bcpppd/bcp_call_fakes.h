// A fake access module and fake PPP and interface operations for the unit
// tests of calls, tear-down and statistics: each records what it was asked
// into one trace, in order.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bcp_calls.h"
#include "bcp_teardown.h"
#include "bcp_test_util.h"

namespace bcp_test {

struct Fakes {
    std::vector<std::string> trace;
    std::vector<int> handles;   // handles given out (descriptors the daemon closes)
    uint8_t last_rq[80] = {};
    int32_t *last_slot = nullptr;
    bool accept = true;
    int ismux_result = 0;
    const char *new_if = nullptr;
};
inline Fakes fakes;

inline std::string hex(uint32_t v)
{
    char b[16];
    snprintf(b, sizeof b, "%x", v);
    return b;
}

inline int fake_call_req(int32_t *slot, const void *rq)
{
    memcpy(fakes.last_rq, rq, sizeof fakes.last_rq);
    fakes.last_slot = slot;
    fakes.trace.push_back(std::string("call_req ") + (static_cast<const char *>(rq) + 4));
    if (!fakes.accept)
        return 0;
    // The default module's handle is a descriptor the daemon closes.
    int h = open("/dev/null", O_RDONLY | O_CLOEXEC);
    fakes.handles.push_back(h);
    *slot = h;
    return 1;
}
inline int fake_disc_req(int32_t *slot)
{
    fakes.trace.push_back("disc_req " + std::to_string(*slot));
    return 0;
}
inline int fake_ismux(bcp_path_t *, int event, uint32_t proto)
{
    fakes.trace.push_back("ismux " + std::to_string(event) + " " + hex(proto));
    return fakes.ismux_result;
}
inline int fake_ppp_event(int fd, int event, uint32_t proto)
{
    fakes.trace.push_back("ppp_event " + std::to_string(event) + " " + hex(proto));
    return fd < 0 ? -2 : 0;
}
inline void fake_delete_from_bundle(bcp_path_t *p, int link)
{
    fakes.trace.push_back("delete_from_bundle " + std::to_string(link));
    p->mux_id[link] = -1;
    p->link_state[link] = LS_PPP;
}
inline void fake_del_default(bcp_path_t *) { fakes.trace.push_back("delete_default_route"); }
inline void fake_del_added() { fakes.trace.push_back("delete_added_routes"); }
inline void fake_set_addr(bcp_path_t *, uint32_t a) { fakes.trace.push_back("set_if_addr " + hex(a)); }
inline void fake_set_dst(bcp_path_t *, uint32_t a) { fakes.trace.push_back("set_if_dst_addr " + hex(a)); }
inline void fake_if_down(bcp_path_t *) { fakes.trace.push_back("mark_if_down"); }
inline const char *fake_new_if()
{
    fakes.trace.push_back("get_new_if");
    return fakes.new_if;
}

// Installs the fakes for one test and puts the originals back after it.
class FakeLower {
public:
    FakeLower()
        : saved_lower_(bcp_lower), saved_scheme_(bcl_scheme)
    {
        fakes = Fakes{};
        bcl_scheme = bcl_scheme_t{nullptr, nullptr, fake_call_req, fake_disc_req};
        bcp_lower.send_ismux_event = fake_ismux;
        bcp_lower.send_ppp_event = fake_ppp_event;
        bcp_lower.delete_from_bundle = fake_delete_from_bundle;
        bcp_lower.delete_default_route = fake_del_default;
        bcp_lower.delete_added_routes = fake_del_added;
        bcp_lower.set_if_addr = fake_set_addr;
        bcp_lower.set_if_dst_addr = fake_set_dst;
        bcp_lower.mark_if_down = fake_if_down;
        bcp_lower.get_new_if = fake_new_if;
    }
    ~FakeLower()
    {
        bcp_lower = saved_lower_;
        bcl_scheme = saved_scheme_;
    }

private:
    bcp_lower_ops saved_lower_;
    bcl_scheme_t saved_scheme_;
};

inline std::string joined(const std::vector<std::string> &v)
{
    std::string s;
    for (const std::string &x : v)
        s += x + "\n";
    return s;
}

inline bool is_open(int fd) { return fcntl(fd, F_GETFD) != -1; }

}  // namespace bcp_test
