// IP of a site, run inside a lab site whose streamhost has the stand-in
// pppctl (lib/tkppp/pppctl.so), ifppp.so and the stand-in ifmpoint.so
// loaded, and the interfaces ifppp0, ifppp1 and ifmpoint0:
// the TUN devices, the DLPI exchange, packets both ways, the socket
// ioctls on the interfaces, and routes through /dev/ip.
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <sys/iproute.h>

#include <gtest/gtest.h>

#include "inet_sum.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string slurp(const std::string &path)
{
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string console() { return slurp(std::string(getenv("LABSITE_DIR") ? getenv("LABSITE_DIR") : ".") + "/console.log"); }

// Waits up to 5 s for the console to say it.
bool console_says(const std::string &what)
{
    for (int i = 0; i < 100; ++i) {
        if (console().find(what) != std::string::npos)
            return true;
        usleep(50000);
    }
    return false;
}

std::string run(const std::string &cmd)
{
    std::string out;
    if (FILE *p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

in_addr_t a(const char *dotted) { return inet_addr(dotted); }

struct ifreq req(const char *name)
{
    struct ifreq r = {};
    snprintf(r.ifr_name, sizeof r.ifr_name, "%s", name);
    return r;
}

int sock()
{
    static int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    return s;
}

int set_addr(const char *ifn, unsigned long cmd, const char *dotted)
{
    struct ifreq r = req(ifn);
    auto *sin = reinterpret_cast<struct sockaddr_in *>(&r.ifr_addr);
    sin->sin_family = AF_INET;
    sin->sin_addr.s_addr = a(dotted);
    return ioctl(sock(), cmd, &r);
}

std::string get_addr(const char *ifn, unsigned long cmd)
{
    struct ifreq r = req(ifn);
    if (ioctl(sock(), cmd, &r) < 0)
        return strerror(errno);
    return inet_ntoa(reinterpret_cast<struct sockaddr_in *>(&r.ifr_addr)->sin_addr);
}

short flags(const char *ifn)
{
    struct ifreq r = req(ifn);
    return ioctl(sock(), SIOCGIFFLAGS, &r) == 0 ? r.ifr_flags : -1;
}

int set_up(const char *ifn, bool up)
{
    struct ifreq r = req(ifn);
    if (ioctl(sock(), SIOCGIFFLAGS, &r) < 0)
        return -1;
    r.ifr_flags = static_cast<short>(up ? (r.ifr_flags | IFF_UP) : (r.ifr_flags & ~IFF_UP));
    return ioctl(sock(), SIOCSIFFLAGS, &r);
}

// ifppp0 10.9.0.1 -> 10.9.0.2, up
void configure(const char *ifn, const char *local, const char *peer)
{
    ASSERT_EQ(set_addr(ifn, SIOCSIFADDR, local), 0) << strerror(errno);
    ASSERT_EQ(set_addr(ifn, SIOCSIFDSTADDR, peer), 0) << strerror(errno);
    ASSERT_EQ(set_up(ifn, true), 0) << strerror(errno);
}

// One ICMP echo to dst; true when its reply arrives in time.
bool ping(const char *dst, uint16_t id, int wait_ms = 3000)
{
    int s = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s < 0)
        return false;
    unsigned char pkt[16] = {ICMP_ECHO, 0, 0, 0, static_cast<unsigned char>(id >> 8), static_cast<unsigned char>(id),
                             0, 1, 'k', 'e', 'n', 'v', 'p', 'i', 'n', 'g'};
    uint16_t c = inet_sum(pkt, sizeof pkt);
    pkt[2] = static_cast<unsigned char>(c >> 8);
    pkt[3] = static_cast<unsigned char>(c);
    struct sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = a(dst);
    bool got = false;
    if (sendto(s, pkt, sizeof pkt, 0, reinterpret_cast<struct sockaddr *>(&to), sizeof to) == sizeof pkt) {
        struct timespec t0, t;
        clock_gettime(CLOCK_MONOTONIC, &t0);
        for (;;) {
            clock_gettime(CLOCK_MONOTONIC, &t);
            int left = wait_ms - static_cast<int>((t.tv_sec - t0.tv_sec) * 1000 + (t.tv_nsec - t0.tv_nsec) / 1000000);
            struct pollfd p = {s, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, left) <= 0)
                break;
            unsigned char in[256];
            ssize_t n = recv(s, in, sizeof in, 0);
            if (n < 28)
                continue;
            size_t hl = static_cast<size_t>(in[0] & 15) * 4;
            const unsigned char *icmp = in + hl;
            if (icmp[0] == ICMP_ECHOREPLY && icmp[4] == (id >> 8) && icmp[5] == (id & 0xff) &&
                memcmp(in + 12, &to.sin_addr, 4) == 0) {
                got = true;
                break;
            }
        }
    }
    close(s);
    return got;
}

struct ip_rtentry route(const char *dst, const char *gw, int flags)
{
    struct ip_rtentry r = {};
    auto *d = reinterpret_cast<struct sockaddr_in *>(&r.rt_dst);
    auto *g = reinterpret_cast<struct sockaddr_in *>(&r.rt_gateway);
    if (strcmp(dst, "0.0.0.0") != 0) {
        d->sin_family = AF_INET;
        d->sin_addr.s_addr = a(dst);
    }
    g->sin_family = AF_INET;
    g->sin_addr.s_addr = a(gw);
    r.rt_flags = static_cast<int16_t>(flags);
    return r;
}

// The routing ioctl through /dev/ip: 0 or errno.
int rt_ioctl(unsigned long cmd, struct ip_rtentry r, int oflag = O_RDWR)
{
    int fd = open("/dev/ip", oflag);
    if (fd < 0)
        return -errno;
    int e = ioctl(fd, cmd, &r) < 0 ? errno : 0;
    close(fd);
    return e;
}

class Site : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char *n : {"ifppp0", "ifppp1", "ifmpoint0"})
            ASSERT_TRUE(console_says(std::string("ip: ") + n + " is up over")) << console();
    }
};

TEST_F(Site, EachNamedInterfaceIsATunDeviceAttachedAndBound)
{
    struct {
        const char *name, *attach, *open;
    } cases[] = {
        {"ifppp0", "tkppp: attach type 1 ppa 0", "tkppp: open by ifppp, type 1"},
        {"ifppp1", "tkppp: attach type 1 ppa 1", "tkppp: open by ifppp, type 1"},
        {"ifmpoint0", "tkppp: attach type 2 ppa 0", "tkppp: open by ifmpoint, type 2"},
    };
    std::string c = console();
    for (auto &k : cases) {
        EXPECT_NE(if_nametoindex(k.name), 0u) << k.name;
        EXPECT_NE(flags(k.name) & IFF_POINTOPOINT, 0) << k.name;
        EXPECT_EQ(flags(k.name) & IFF_UP, 0) << k.name << ": down until configured";
        EXPECT_EQ(slurp(std::string("/proc/sys/net/ipv6/conf/") + k.name + "/disable_ipv6"), "1\n") << k.name;
        EXPECT_NE(c.find(k.attach), std::string::npos) << k.name;
        EXPECT_NE(c.find(k.open), std::string::npos) << k.name;
    }
    EXPECT_NE(c.find("tkppp: bind ppa 0 sap 0x800"), std::string::npos);
}

TEST_F(Site, SocketIoctlsActOnTheInterfaces)
{
    configure("ifppp1", "10.8.0.1", "10.8.0.2");
    EXPECT_EQ(get_addr("ifppp1", SIOCGIFADDR), "10.8.0.1");
    EXPECT_EQ(get_addr("ifppp1", SIOCGIFDSTADDR), "10.8.0.2");
    EXPECT_NE(flags("ifppp1") & IFF_UP, 0);
    struct ifreq r = req("ifppp1");
    r.ifr_mtu = 1400;
    ASSERT_EQ(ioctl(sock(), SIOCSIFMTU, &r), 0);
    r = req("ifppp1");
    ASSERT_EQ(ioctl(sock(), SIOCGIFMTU, &r), 0);
    EXPECT_EQ(r.ifr_mtu, 1400);
    // taken down as the tear-down does: down, destination 255.255.255.255
    ASSERT_EQ(set_up("ifppp1", false), 0);
    ASSERT_EQ(set_addr("ifppp1", SIOCSIFDSTADDR, "255.255.255.255"), 0);
    EXPECT_EQ(flags("ifppp1") & IFF_UP, 0);
    EXPECT_EQ(get_addr("ifppp1", SIOCGIFDSTADDR), "255.255.255.255");
}

TEST_F(Site, PacketsCrossBothWays)
{
    configure("ifppp0", "10.9.0.1", "10.9.0.2");
    // Linux -> ifppp0 -> DL_UNITDATA_REQ; reflected -> DL_UNITDATA_IND -> ifppp0 -> Linux
    EXPECT_TRUE(ping("10.9.0.2", 0x4b31)) << console();
    EXPECT_NE(console().find("tkppp: first DL_UNITDATA_REQ on ppa 0"), std::string::npos);
    // a UDP datagram comes back to the socket, from the peer's address
    int u = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    struct sockaddr_in me = {}, peer = {};
    me.sin_family = AF_INET;
    me.sin_addr.s_addr = a("10.9.0.1");
    me.sin_port = htons(4711);
    ASSERT_EQ(bind(u, reinterpret_cast<struct sockaddr *>(&me), sizeof me), 0);
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = a("10.9.0.2");
    peer.sin_port = htons(4711);
    ASSERT_EQ(sendto(u, "hello", 5, 0, reinterpret_cast<struct sockaddr *>(&peer), sizeof peer), 5);
    struct pollfd p = {u, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 3000), 1);
    char buf[16];
    struct sockaddr_in from = {};
    socklen_t fl = sizeof from;
    ASSERT_EQ(recvfrom(u, buf, sizeof buf, 0, reinterpret_cast<struct sockaddr *>(&from), &fl), 5);
    EXPECT_EQ(std::string(buf, 5), "hello");
    EXPECT_EQ(from.sin_addr.s_addr, a("10.9.0.2"));
    close(u);
    // the multipoint interface carries no traffic: refused, said once
    configure("ifmpoint0", "10.7.0.1", "10.7.0.2");
    EXPECT_FALSE(ping("10.7.0.2", 0x4b32, 300));
    EXPECT_TRUE(console_says("ip: ifmpoint0: packet refused (dl_errno 6"));
}

TEST_F(Site, RoutesThroughDevIp)
{
    configure("ifppp0", "10.9.0.1", "10.9.0.2");
    const int host = RTF_UP | RTF_GATEWAY | RTF_HOST, dflt = RTF_UP | RTF_GATEWAY;
    struct Step {
        unsigned long cmd;
        const char *dst, *gw;
        int flags, oflag, error;
        const char *shown;  // in `ip route` afterwards ("" nothing to look for)
        bool present;
    } steps[] = {
        {SIOCADDRT, "10.20.0.5", "10.9.0.2", host, O_RDONLY, 0, "10.20.0.5 via 10.9.0.2 dev ifppp0", true},
        {SIOCADDRT, "10.20.0.5", "10.9.0.2", host, O_RDONLY, EEXIST, "10.20.0.5 via 10.9.0.2", true},
        {SIOCDELRT, "10.20.0.5", "10.9.0.2", host, O_RDWR, 0, "10.20.0.5", false},
        {SIOCDELRT, "10.20.0.5", "10.9.0.2", host, O_RDWR, ESRCH, "10.20.0.5", false},
        {SIOCADDRT, "0.0.0.0", "10.9.0.2", dflt, O_RDONLY, 0, "default via 10.9.0.2 dev ifppp0", true},
        {SIOCDELRT, "0.0.0.0", "10.9.0.9", 0, O_RDWR, ESRCH, "default via 10.9.0.2", true},
        {SIOCDELRT, "0.0.0.0", "10.9.0.2", 0, O_RDWR, 0, "default", false},
        {SIOCADDRT, "10.20.0.6", "10.66.0.1", host, O_RDONLY, ENETUNREACH, "10.20.0.6", false},
    };
    for (auto &s : steps) {
        EXPECT_EQ(rt_ioctl(s.cmd, route(s.dst, s.gw, s.flags), s.oflag), s.error)
            << (s.cmd == SIOCADDRT ? "add " : "delete ") << s.dst << " via " << s.gw;
        std::string table = run("ip -4 route show");
        EXPECT_EQ(table.find(s.shown) != std::string::npos, s.present) << s.shown << " in\n" << table;
    }
}

TEST_F(Site, RoutesAreForRootOnly)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        _exit(rt_ioctl(SIOCADDRT, route("10.21.0.1", "10.9.0.2", RTF_UP | RTF_GATEWAY | RTF_HOST)) == EPERM ? 0 : 1);
    }
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
}

}  // namespace

namespace {

// A site whose host has no interface driver loaded: the device is there,
// its stream waits.
TEST(NoDriver, TheInterfaceWaitsForItsDevice)
{
    EXPECT_NE(if_nametoindex("ifppp0"), 0u);
    EXPECT_TRUE(console_says("ip: ifppp0 waits for /dev/ifppp")) << console();
    configure("ifppp0", "10.9.0.1", "10.9.0.2");
    EXPECT_FALSE(ping("10.9.0.2", 0x4b33, 300));
    // routes do not need the interface driver
    EXPECT_EQ(rt_ioctl(SIOCADDRT, route("10.20.0.7", "10.9.0.2", RTF_UP | RTF_GATEWAY | RTF_HOST)), 0);
    EXPECT_EQ(rt_ioctl(SIOCDELRT, route("10.20.0.7", "10.9.0.2", RTF_UP | RTF_GATEWAY | RTF_HOST)), 0);
}

}  // namespace
