#!/usr/bin/env python3
# Writes the seeds of the pppctl target: what the daemon and IP do in the
# PPP tests (an interface brought up over an lcp stream with IPCP, two
# interfaces back to back, a multilink bundle, multipoint entries and their
# idle supervision, the trace device, every DLPI primitive), each ended by
# unlinks and closes in one order or another.  Run from the top of the
# tree.
import os
import struct

# item kinds of the target
OPEN, CLOSE, DLPI, CTL, LINK, UNLINK, LCP, FRAME, PEER, TICK = range(10)
# devices
D_CTL, D_IFPPP, D_IFMPOINT, D_PAIR0_LCP, D_PAIR1_LCP, D_ECHO_LCP, D_PAIR0, D_PAIR1, D_TRACE = range(9)
# DLPI primitives
ATTACH, BIND, DETACH, UNBIND, UNITDATA, INFO, PROMISCON, SETPHYS, RAW = range(9)
# control commands
SET_NIFS, SET_TIM, ADD_ENTRY, REGISTER, UNREGISTER, SET_BUNDLE, NCP_CONF, NCP_EVENT, CONN_NAK = range(9)
# lcp commands
SET_CONF, SET_AUTH, EV_OPEN, EV_UP, EV_DOWN, EV_CLOSE, LOCAL_PW, PEER_PW, CONN_NAME, SET_ECHO, \
    GET_STATUS, DEL_MIB, RESTART_AUTH, GET_CONF = range(14)
# frame protocols
P_LCP, P_PAP, P_CHAP, P_LQR, P_IPCP, P_CCP, P_IP, P_VJC, P_VJUC, P_MP, P_COMP, P_OTHER = range(12)
DEVICE, LCP_PROTO, IPCP, CCP = 0, 0xC021, 0x8021, 0x80FD
OPEN_CODE, UP_CODE, DOWN_CODE, CLOSE_CODE = 276, 263, 264, 262


def item(k, b):
    return bytes([k]) + struct.pack('>H', len(b)) + b


def opn(slot, dev):
    return item(OPEN, bytes([slot, dev]))


def close(slot):
    return item(CLOSE, bytes([slot]))


def dlpi(slot, what, args=b''):
    return item(DLPI, bytes([slot, what]) + args)


def ctl(slot, cmd, unit=0, rest=b'', mtp=False):
    return item(CTL, bytes([slot, cmd, 1 if mtp else 0, unit]) + rest)


def link(upper, lower):
    return item(LINK, bytes([upper, lower]))


def unlink(upper, which=255):
    return item(UNLINK, bytes([upper, which]))


def lcp(slot, cmd, blk=b''):
    return item(LCP, bytes([slot, cmd]) + blk)


def frame(slot, proto, pkt):
    return item(FRAME, bytes([slot, proto]) + pkt)


def peer(slot):
    return item(PEER, bytes([slot]))


def tick(tenths):
    return item(TICK, bytes([0, tenths]))


def conf_block(framing=0):
    b = bytearray(112)
    struct.pack_into('>I', b, 8, framing)
    for off in (12, 20, 24, 32, 36, 40):
        struct.pack_into('>I', b, off, 1)
    struct.pack_into('>II', b, 44, 1500, 1500)
    b[96] = 0xFF
    return bytes(b)


def event(proto):
    return struct.pack('>II', 0, proto) + b'\0' * 4


def ncp_conf(local, remote, proto=IPCP):
    # the block after the command's head: protocol, then the configuration
    b = bytearray(196)
    struct.pack_into('>H', b, 0, proto)
    struct.pack_into('>I', b, 4 + 4, 100)
    struct.pack_into('>I', b, 4 + 16, 1)
    struct.pack_into('>I', b, 4 + 28, 1)
    struct.pack_into('>II', b, 4 + 56, local, remote)
    if proto == CCP:
        struct.pack_into('>II', b, 4 + 176, 1, 0)
        b[4 + 184:4 + 188] = bytes([0, 1, 3, 0])
    return bytes(b)


def ncp_event(code, proto=IPCP):
    return struct.pack('>III', 0, proto, code)


def bundle(mlp=0):
    return struct.pack('>IHHHHI', mlp, 1500, 1500, 1500, 1500, 0)


def ip_packet(n):
    return bytes([0x45, 0, 0, 28, 0, 0, 0, 0, 64, 1, 0, 0, 10, 0, 0, 1, 10, 0, 0, 2, 8, 0, 0, 0, 0, 0, 0, n])


def lcp_up(link_slot, peer_slot):
    # the link's daemon part, then the far end's side of the negotiation
    return (lcp(link_slot, SET_CONF, conf_block()) + lcp(link_slot, SET_AUTH, b'\0' * 6) +
            lcp(link_slot, EV_OPEN, event(LCP_PROTO)) + lcp(link_slot, EV_UP, event(DEVICE)) +
            peer(peer_slot) + frame(peer_slot, P_LCP, bytes([1, 1, 0, 4])) + tick(2))


def ipcp_up(ctl_slot, unit, local, remote):
    return (ctl(ctl_slot, NCP_CONF, unit, ncp_conf(local, remote)) +
            ctl(ctl_slot, NCP_EVENT, unit, ncp_event(OPEN_CODE)) + ctl(ctl_slot, NCP_EVENT, unit, ncp_event(UP_CODE)))


A, B = 0x0a010001, 0x0a010002
# one interface: IP's stream (1), the bundle stream (2), the lcp stream (3)
# over pair/0, its far end (4)
one = (opn(0, D_CTL) + opn(1, D_IFPPP) + dlpi(1, ATTACH, b'\0') + dlpi(1, BIND) + opn(2, D_IFPPP) +
       dlpi(2, ATTACH, b'\0') + opn(3, D_PAIR0_LCP) + opn(4, D_PAIR1) + lcp_up(3, 4) + link(2, 3) +
       ctl(0, REGISTER) + ctl(0, SET_BUNDLE, 0, bundle()) + ipcp_up(0, 0, A, B) + peer(4) +
       frame(4, P_IPCP, bytes([1, 1, 0, 10, 3, 6, 10, 1, 0, 2])) + tick(3) + peer(4) +
       dlpi(1, UNITDATA, b'\0' + ip_packet(1)) + frame(4, P_IP, ip_packet(2)) + tick(5))
# two interfaces back to back: pair/0 under ifppp0, pair/1 under ifppp1
b2b = (opn(0, D_CTL) + b''.join(opn(1 + 2 * u, D_IFPPP) + dlpi(1 + 2 * u, ATTACH, bytes([u])) +
                                 dlpi(1 + 2 * u, BIND) + opn(2 + 2 * u, D_IFPPP) +
                                 dlpi(2 + 2 * u, ATTACH, bytes([u])) for u in range(2)) +
       opn(5, D_PAIR0_LCP) + opn(6, D_PAIR1_LCP) +
       b''.join(lcp(s, SET_CONF, conf_block()) + lcp(s, SET_AUTH, b'\0' * 6) + lcp(s, EV_OPEN, event(LCP_PROTO)) +
                lcp(s, EV_UP, event(DEVICE)) for s in (5, 6)) + tick(3) +
       link(2, 5) + link(4, 6) + ctl(0, SET_BUNDLE, 0, bundle()) + ctl(0, SET_BUNDLE, 1, bundle()) +
       ipcp_up(0, 0, A, B) + ipcp_up(0, 1, B, A) + tick(5) + dlpi(1, UNITDATA, b'\0' + ip_packet(3)) + tick(2) +
       ctl(0, NCP_CONF, 0, ncp_conf(0, 0, CCP)) + ctl(0, NCP_CONF, 1, ncp_conf(0, 0, CCP)) +
       ctl(0, NCP_EVENT, 0, ncp_event(OPEN_CODE, CCP)) + ctl(0, NCP_EVENT, 0, ncp_event(UP_CODE, CCP)) +
       ctl(0, NCP_EVENT, 1, ncp_event(OPEN_CODE, CCP)) + ctl(0, NCP_EVENT, 1, ncp_event(UP_CODE, CCP)) +
       tick(5) + dlpi(3, UNITDATA, b'\0' + ip_packet(4)) + tick(2) + ctl(0, NCP_EVENT, 0, ncp_event(DOWN_CODE)) +
       tick(2) + unlink(2) + unlink(4) + close(5) + close(6))
# a multilink bundle of two links over the echo driver
mlp = (opn(0, D_CTL) + opn(1, D_IFPPP) + dlpi(1, ATTACH, b'\1') + dlpi(1, BIND) + opn(2, D_IFPPP) +
       dlpi(2, ATTACH, b'\1') + opn(3, D_ECHO_LCP) + opn(4, D_ECHO_LCP) + link(2, 3) + link(2, 4) +
       ctl(0, SET_BUNDLE, 1, bundle(1)) + ipcp_up(0, 1, A, B) + tick(4) +
       dlpi(1, UNITDATA, b'\0' + ip_packet(5)) + tick(3) + unlink(2, 0) + tick(1) + unlink(2))
# multipoint entries: added, timed, refused, idle
mtp = (opn(0, D_CTL) + opn(1, D_IFMPOINT) + dlpi(1, ATTACH, b'\2') + dlpi(1, BIND) +
       dlpi(1, SETPHYS, b'\0\2\0\0\x0a\0\0\x09' + b'\0' * 8) +
       ctl(0, ADD_ENTRY, 2, b'\0' * 4 + b'\x0a\0\0\x09' + b'\0' * 8 + struct.pack('>I', 3), mtp=True) +
       ctl(0, SET_TIM, 2, b'\0' * 16 + struct.pack('>I', 2), mtp=True) +
       dlpi(1, UNITDATA, b'\x80' + ip_packet(6)) + opn(2, D_IFPPP) + dlpi(2, ATTACH, b'\0') + dlpi(2, BIND) +
       dlpi(2, UNITDATA, b'\0' + ip_packet(7)) + ctl(0, CONN_NAK, 0, b'\0' * 20) +
       dlpi(2, UNITDATA, b'\0' + ip_packet(8)) + tick(30) + ctl(0, SET_NIFS, 2) + dlpi(2, DETACH) +
       dlpi(2, ATTACH, b'\3'))
# the trace device reading a link's commands and frames; closes in an
# order of their own: control stream first, lcp stream while linked
trace = (opn(7, D_TRACE) + opn(0, D_CTL) + opn(1, D_IFPPP) + dlpi(1, ATTACH, b'\0') + opn(3, D_PAIR0_LCP) +
         opn(4, D_PAIR1) + lcp(3, CONN_NAME, b'\0\5link0') + lcp_up(3, 4) + lcp(3, GET_STATUS) +
         lcp(3, LOCAL_PW, struct.pack('>I', 0xC023) + b'\2us' + b'\0' * 253 + b'\6secret') +
         lcp(3, SET_ECHO, struct.pack('>III', 0, 1, 3)) + link(1, 3) + ctl(0, REGISTER) +
         ctl(0, SET_BUNDLE, 0, bundle()) + ipcp_up(0, 0, A, B) + tick(2) + close(0) + tick(5) + close(3) +
         tick(2) + close(1) + tick(40) + close(4))
# every primitive on an unattached, attached and bound stream
prims = b''.join(dlpi(1, w, b'\0' * 20) for w in range(9))
dl = (opn(1, D_IFPPP) + prims + dlpi(1, ATTACH, b'\0') + prims + dlpi(1, ATTACH, b'\1') + dlpi(1, BIND) + prims +
      opn(2, D_IFMPOINT) + dlpi(2, ATTACH, b'\0') + dlpi(2, BIND) + dlpi(2, UNITDATA, b'\x80' + ip_packet(9)) +
      dlpi(2, RAW, struct.pack('<I', 53)))
# a link taken from one interface's bundle stream and given to another's
move = (opn(0, D_CTL) + opn(1, D_IFPPP) + dlpi(1, ATTACH, b'\0') + opn(2, D_IFPPP) + dlpi(2, ATTACH, b'\1') +
        opn(3, D_PAIR0_LCP) + opn(4, D_PAIR1) + lcp_up(3, 4) + link(1, 3) + ctl(0, SET_BUNDLE, 0, bundle()) +
        ipcp_up(0, 0, A, B) + tick(1) + unlink(1, 0) + link(2, 3) + ctl(0, SET_BUNDLE, 1, bundle()) +
        ipcp_up(0, 1, A, B) + tick(3) + close(2) + tick(40))

seeds = {'one': one, 'b2b': b2b, 'mlp': mlp, 'mtp': mtp, 'trace': trace, 'dlpi': dl, 'move': move}
out = 'tests/platform_fuzz/inputs/pppctl'
os.makedirs(out, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(out, 'seed-' + name), 'wb') as f:
        f.write(data)
