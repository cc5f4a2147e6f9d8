/*
 * The routing ioctls of /dev/ip: SIOCADDRT and SIOCDELRT, transparent,
 * with this 48-byte record as their argument.  streamhost applies them to
 * the site's Linux routing table; a refusal carries Linux's errno (EEXIST
 * for a route that exists, ESRCH for one that does not, ENETUNREACH for a
 * gateway no interface reaches).
 *
 * Addresses are IPv4 socket addresses (family AF_INET at +0, the address
 * in network order at +4).  A default route has an all-zero destination.
 */
#ifndef SYS_IPROUTE_H
#define SYS_IPROUTE_H

#include <stdint.h>
#include <sys/socket.h>
#include <sys/ioctl.h>
#include <sys/sh_layout.h>

#ifndef SIOCADDRT
#define SIOCADDRT 0x890B
#endif
#ifndef SIOCDELRT
#define SIOCDELRT 0x890C
#endif

#ifndef RTF_UP
#define RTF_UP      0x0001  /* route usable */
#define RTF_GATEWAY 0x0002  /* destination is reached through the gateway */
#define RTF_HOST    0x0004  /* host route (else a network route) */
#endif

struct ip_rtentry {
    uint32_t        rt_hash;      /* 0 */
    struct sockaddr rt_dst;       /* 4 */
    struct sockaddr rt_gateway;   /* 20 */
    int16_t         rt_flags;     /* 36: RTF_* */
    int16_t         rt_refcnt;    /* 38: 0 */
    uint32_t        rt_use;       /* 40: 0 */
    uint32_t        rt_ifp;       /* 44: interface reference, 0 */
};

SH_LAYOUT(struct ip_rtentry, 48);
#ifdef __cplusplus
static_assert(__builtin_offsetof(ip_rtentry, rt_gateway) == 20 && __builtin_offsetof(ip_rtentry, rt_flags) == 36,
              "ip_rtentry offsets");
#endif

#endif
