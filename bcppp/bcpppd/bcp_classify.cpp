// Classifier of the packet that made the interface ask for a call.
#include "bcp_classify.h"

#include "bcp_log.h"

namespace {

struct port_row {
    uint32_t port;
    const char *name;
    const char *description;
};

const port_row pt_udp[] = {
    {7, "ECHO", "Echo"},
    {9, "DISCARD", "Discard"},
    {13, "DAYTIME", "Daytime"},
    {19, "CHARGEN", "Character generator"},
    {37, "TIME", "Time"},
    {42, "NAME", "Host name server"},
    {53, "DNS", "Domain Name Server"},
    {67, "BOOTPS", "Bootstrap Protocol Server"},
    {68, "BOOTPC", "Boostrap Protocol Client"},
    {69, "TFTP", "Trivial File Transfer Protocol"},
    {79, "FINGER", "Finger"},
    {123, "NTP", "Network Time Protocol"},
    {512, "BIFF", "BIFF"},
    {513, "WHO", "WHO"},
    {514, "SYSLOG", "SYSLOG"},
    {517, "TALK", "TALK"},
    {520, "RIP", "Routing Information Protocol"},
    {550, "NEW-RWHO", "NEW-RWHO"},
    {560, "RMONITOR", "RMONITOR"},
    {561, "MONITOR", "MONITOR"},
    {0, nullptr, nullptr},
};

unsigned be16(const uint8_t *p) { return unsigned(p[0]) << 8 | p[1]; }

}  // namespace

const char *getportname(int protocol, uint32_t port)
{
    if (protocol != 17)
        return nullptr;
    for (const port_row *r = pt_udp; r->port != 0; r++)
        if ((r->port & 0xffff) == (port & 0xffff))
            return r->name;
    return nullptr;
}

int interpret_icmp(const uint8_t *icmp, int len, int avail)
{
    log(0, "interpret_icmp ilen %d sizeof (struct icmp) %d\n", avail, 28);
    if (avail < 2)
        return 0;
    unsigned type = icmp[0], code = icmp[1];
    if (type == 9 || type == 10) {
        log(0, "interpret_icmp: router discovery type %x\n", type);
        return 1;
    }
    log(0, "interpret_icmp type %x code %x\n", type, code);
    return 0;
}

int interpret_udp(const uint8_t *udp, int len, int avail)
{
    if (avail < 8)
        return avail;   // shorter than its own header: never dials
    int payload = avail - 8;
    int by_header = int(be16(udp + 4)) - 8;
    if (by_header < payload)
        payload = by_header;
    unsigned port;
    if (getportname(17, be16(udp)) != nullptr)
        port = be16(udp);
    else if (getportname(17, be16(udp + 2)) != nullptr)
        port = be16(udp + 2);
    else
        return 0;
    if (port == 520 && payload >= 1) {
        log(0, "GOT RIP PACKET\n");
        return 1;
    }
    return 0;
}

int interpret_ip(const uint8_t *pkt, int caplen)
{
    if (pkt == nullptr || caplen < 1)
        return 0;
    int hlen = (pkt[0] & 0x0f) * 4;
    if (caplen < hlen || caplen < 20)
        return 0;
    int total = int(int16_t(be16(pkt + 2)));
    int by_header = total - hlen;
    int avail = caplen - hlen;
    if (by_header < avail)
        avail = by_header;
    if ((be16(pkt + 6) & 0x1fff) != 0)
        return 0;
    log(0, "interpret_ip: ip->ip_p %x fraglen %d iplen %d\n", unsigned(pkt[9]), avail, by_header);
    if (avail <= 0)
        return 0;
    switch (pkt[9]) {
    case 1:
        return interpret_icmp(pkt + hlen, by_header, avail);
    case 17:
        return interpret_udp(pkt + hlen, by_header, avail);
    default:
        return 0;
    }
}
