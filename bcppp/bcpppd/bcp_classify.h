// Packet classifier: routing chatter (RIP, ICMP router discovery) must not
// bring a dial-up line up.
#pragma once

#include <cstddef>
#include <cstdint>

// 0: the packet may bring a call up; non-zero: it must not.
int interpret_ip(const uint8_t *pkt, int caplen);
int interpret_icmp(const uint8_t *icmp, int len, int avail);
int interpret_udp(const uint8_t *udp, int len, int avail);
const char *getportname(int protocol, uint32_t port);
