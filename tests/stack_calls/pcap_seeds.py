#!/usr/bin/env python3
"""Turns a D-channel capture of the lab (isdnsim's pcap of one port, seen
from the network) into a seed script of fuzz_stack_calls for the given
interface file (see fuzz_stack_calls.cpp for the format).

The interface comes up first; the network's frames become what the data
link hands the stack (I and UI frames of SAPI 0, link establishment and
release, the TEI assigned); the terminal's own messages stand for what
layer 4 asked of it (a SETUP for a connect request, CONNECT for an
answer, ALERTING, a clearing of its own), and every clearing by the
network is answered by layer 4; the time between frames becomes timer
runs.
usage: pcap_seeds.py FILE_INDEX PCAP OUTPUT"""
import struct
import sys

from make_seeds import acu, conn_rq, dl, i_frame, notice, rec, ui_frame

TICK = 0.05                     # the harness's timer tick, in seconds
FIRST_IN_ID = 31                # the first incoming call's layer-4 connection
CLEAR = bytes(4)


def frames(path):
    """(time, from_network, frame) of each LAPD frame of the capture."""
    data = open(path, "rb").read()
    magic = struct.unpack_from("<I", data)[0]
    e = "<" if magic == 0xA1B2C3D4 else ">"
    if struct.unpack_from(e + "I", data)[0] != 0xA1B2C3D4:
        sys.exit("%s: not a pcap file" % path)
    i = 24
    while i + 16 <= len(data):
        sec, usec, incl, _ = struct.unpack_from(e + "IIII", data, i)
        i += 16
        pkt = data[i:i + incl]
        i += incl
        if len(pkt) < 16 + 3:
            continue
        # Linux LAPD pseudo header: packet type 4 is sent by the network
        from_net = struct.unpack_from(">H", pkt)[0] == 4
        yield sec + usec / 1e6, from_net, pkt[16:]


def ies(msg, at):
    """Codeset-0 information elements of a message from offset at."""
    out = {}
    while at < len(msg):
        ident = msg[at]
        if ident & 0x80:
            at += 1
            if ident == 0xA1:
                out[0xA1] = b""
            continue
        if at + 1 >= len(msg):
            break
        n = msg[at + 1]
        out.setdefault(ident, msg[at + 2:at + 2 + n])
        at += 2 + n
    return out


def digits(ie, octets_before):
    """The IA5 digits of a number element after its octet 3 (and 3a)."""
    k = 0
    while k < len(ie) and k < octets_before and not ie[k] & 0x80:
        k += 1
    return bytes(c for c in ie[k + 1:] if 0x20 <= c < 0x7F).decode()


def connect_request(msg, at):
    e = ies(msg, at)
    called = digits(e.get(0x70, b""), 1) or "2000"
    calling = digits(e.get(0x6C, b""), 2)
    bearer = e.get(0x04, b"")
    service = "D" if bearer[:1] and bearer[0] & 0x1F == 0x08 else "V"
    return conn_rq(service, called[:20], calling[:20])


def tei_assigned(f):
    """The TEI of an Identity assigned from the network, or None."""
    info = f[3:]
    if f[2] & 0xEF != 0x03 or len(info) < 5 or info[0] != 0x0F or info[3] != 0x02:
        return None
    return info[4] >> 1


def script(path):
    # The interface comes up as the daemon starts.
    out = bytearray(notice(0))
    last = None
    sent_u = None               # the terminal's last link command
    calls = {}                  # (value, ours) -> [layer-4 conn, cleared]
    outgoing = incoming = 0
    layer3 = False              # a frame of SAPI 0 seen

    def call_of(cr_value, ours):
        nonlocal outgoing, incoming
        key = (cr_value, ours)
        if key not in calls:
            if ours:
                outgoing += 1
                calls[key] = [outgoing, False]
            else:
                calls[key] = [FIRST_IN_ID - incoming, False]
                incoming += 1
        return calls[key]

    for t, from_net, f in frames(path):
        sapi = f[0] >> 2
        ctl = f[2]
        if sapi == 63 and from_net and tei_assigned(f) is not None:
            # the data link's report to management: assigned, SAPI 0, the TEI, CES 1
            out += notice(2, ord("a"), bytes([0, 0, 0, tei_assigned(f), 0, 1, 0]))
        if sapi != 0:
            continue
        layer3 = True
        if from_net and last is not None:
            ticks = int((t - last) / TICK)
            while ticks > 0:
                n = min(ticks, 6000)
                out += rec(4, bytes([(n - 1) & 0xFF, (n - 1) >> 8]))
                ticks -= n
        if from_net:
            last = t
        if ctl & 1 == 0:
            info = f[4:]
        elif ctl & 3 == 3 and ctl & 0xEF == 0x03:
            info = f[3:]
        else:
            info = None
        if info is None:
            u = ctl & 0xEF
            if ctl & 3 != 3:
                continue        # supervisory frames
            if not from_net:
                sent_u = u
            elif u == 0x6F:
                out += dl("a")
            elif u == 0x43:
                out += dl("c")
            elif u == 0x63 and sent_u == 0x6F:
                out += dl("b")
            elif u == 0x63 and sent_u == 0x43:
                out += dl("d")
            elif u == 0x0F and sent_u == 0x6F:
                out += dl("c")
            continue
        if len(info) < 3:
            if from_net:
                out += i_frame(*info) if ctl & 1 == 0 else ui_frame(*info)
            continue
        crlen = info[1] & 0x0F
        mt_at = 2 + crlen
        if mt_at >= len(info):
            continue
        cr = int.from_bytes(info[2:mt_at], "big") if crlen else 0
        flag = bool(crlen) and bool(info[2] & 0x80)
        value = cr & ~(0x80 << (8 * (crlen - 1))) if crlen else 0
        mt = info[mt_at]
        # A call reference's flag is set by the side that did not make it.
        ours = flag if from_net else not flag
        if from_net:
            out += (i_frame if ctl & 1 == 0 else ui_frame)(*info[:255])
            if value and mt in (0x45, 0x4D):
                c = call_of(value, ours)
                if not c[1]:
                    c[1] = True
                    out += acu("D", c[0], CLEAR)
            continue
        if not value:
            continue
        if mt == 0x05 and ours and (value, True) not in calls:
            c = call_of(value, True)
            out += acu("A", c[0], connect_request(info, mt_at + 1))
        elif mt == 0x07 and not ours:
            out += acu("B", call_of(value, False)[0], bytes([0, ord("U")]) + bytes(78))
        elif mt == 0x01 and not ours:
            out += acu("E", call_of(value, False)[0], bytes(4))
        elif mt in (0x45, 0x4D, 0x5A):
            c = call_of(value, ours)
            if not c[1]:
                c[1] = True
                out += acu("C", c[0], CLEAR)
    return bytes(out) if layer3 else b""


def main():
    index, path, dst = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    body = script(path)
    if not body:
        sys.exit("%s: no frames of SAPI 0" % path)
    with open(dst, "wb") as f:
        f.write(bytes([index]) + body)


if __name__ == "__main__":
    main()
