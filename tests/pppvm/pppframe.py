#!/usr/bin/env python3
"""Asynchronous PPP framing (RFC 1662) for tests: FCS-16, byte stuffing,
a deframer, LCP packets, and a small client that speaks LCP to a peer on a
Unix stream socket.

    pppframe.py client SOCK [--listen] [--open] [--timeout SECS]
                                    connect (--listen: listen at SOCK and
                                    take one connection), wait for the
                                    peer's LCP Configure-Request; with
                                    --open, bring LCP up and close it again
    pppframe.py selftest            known-answer checks of this module

Every line printed is "key=value ..." for the calling test to read.  Exit
status: 0 done, 1 check failed or timed out, 2 usage.
"""

import os
import select
import socket
import struct
import sys
import time

FLAG = 0x7E
ESC = 0x7D
PROTO_LCP = 0xC021
FCS_INIT = 0xFFFF
FCS_GOOD = 0xF0B8  # the FCS over a frame and its own FCS field

LCP_CODES = {1: 'ConfReq', 2: 'ConfAck', 3: 'ConfNak', 4: 'ConfRej',
             5: 'TermReq', 6: 'TermAck', 7: 'CodeRej', 8: 'ProtRej',
             9: 'EchoReq', 10: 'EchoRep', 11: 'DiscReq'}


def _fcs_table():
    table = []
    for b in range(256):
        v = b
        for _ in range(8):
            v = (v >> 1) ^ 0x8408 if v & 1 else v >> 1
        table.append(v)
    return table


_TABLE = _fcs_table()


def fcs16(data, fcs=FCS_INIT):
    for b in data:
        fcs = (fcs >> 8) ^ _TABLE[(fcs ^ b) & 0xFF]
    return fcs


def encode(payload, accm=0xFFFFFFFF):
    """Address, control, protocol and information -> a frame on the line:
    flags, FCS (complemented, low octet first), octets stuffed."""
    fcs = fcs16(payload) ^ 0xFFFF
    body = payload + bytes([fcs & 0xFF, fcs >> 8])
    out = bytearray([FLAG])
    for b in body:
        if b in (FLAG, ESC) or (b < 0x20 and accm & (1 << b)):
            out += bytes([ESC, b ^ 0x20])
        else:
            out.append(b)
    out.append(FLAG)
    return bytes(out)


class Deframer:
    """Splits a byte stream at flags and removes the stuffing.  Each frame
    comes out with its FCS field and a verdict on it; a frame aborted by
    ESC FLAG or too short to hold an FCS is counted and dropped."""

    def __init__(self):
        self.buf = bytearray()
        self.esc = False
        self.started = False
        self.dropped = 0

    def feed(self, data):
        frames = []
        for b in data:
            if b == FLAG:
                if self.esc:
                    self.dropped += 1
                elif len(self.buf) >= 4:
                    frames.append(Frame(bytes(self.buf)))
                elif self.buf:
                    self.dropped += 1
                self.buf.clear()
                self.esc = False
                self.started = True
            elif not self.started:
                continue  # bytes before the first flag belong to no frame
            elif b == ESC:
                self.esc = True
            else:
                self.buf.append(b ^ 0x20 if self.esc else b)
                self.esc = False
        return frames


class Frame:
    def __init__(self, raw):
        self.raw = raw  # unstuffed, FCS field included
        self.fcs_ok = fcs16(raw) == FCS_GOOD
        body = raw[:-2]
        self.address = body[0] if len(body) > 0 else None
        self.control = body[1] if len(body) > 1 else None
        rest = body[2:] if self.address == 0xFF and self.control == 0x03 else body
        # A protocol field's first octet is even, its last odd (RFC 1661).
        if rest and rest[0] & 1:
            self.protocol, self.info = rest[0], rest[1:]
        elif len(rest) >= 2:
            self.protocol, self.info = (rest[0] << 8) | rest[1], rest[2:]
        else:
            self.protocol, self.info = None, b''

    def lcp(self):
        """(code, id, data) of an LCP packet, or None."""
        if self.protocol != PROTO_LCP or len(self.info) < 4:
            return None
        code, ident, length = struct.unpack('!BBH', self.info[:4])
        if length < 4 or length > len(self.info):
            return None
        return code, ident, self.info[4:length]

    def describe(self):
        s = 'addr=0x%02x ctrl=0x%02x proto=0x%04x fcs=%s len=%d' % (
            self.address or 0, self.control or 0, self.protocol or 0,
            'ok' if self.fcs_ok else 'bad', len(self.raw))
        p = self.lcp()
        if p:
            s += ' lcp=%s id=%d options=%s' % (LCP_CODES.get(p[0], str(p[0])), p[1], p[2].hex() or '-')
        return s


def option_list(data):
    """[(type, value)] of a Configure packet's options, None if malformed."""
    out, i = [], 0
    while i < len(data):
        if i + 2 > len(data) or data[i + 1] < 2 or i + data[i + 1] > len(data):
            return None
        out.append((data[i], data[i + 2:i + data[i + 1]]))
        i += data[i + 1]
    return out


def lcp_packet(code, ident, data=b''):
    return bytes([0xFF, 0x03]) + struct.pack('!HBBH', PROTO_LCP, code, ident, 4 + len(data)) + data


def is_first_confreq(frame):
    """What a peer's first LCP Configure-Request must look like on the line
    before anything is negotiated: full address and control fields, the
    two-octet LCP protocol, a good FCS, well-formed options."""
    p = frame.lcp()
    return (frame.fcs_ok and frame.address == 0xFF and frame.control == 0x03
            and frame.protocol == PROTO_LCP and p is not None and p[0] == 1
            and option_list(p[2]) is not None)


class Client:
    def __init__(self, path, deadline, listen=False):
        self.deadline = deadline
        self.deframer = Deframer()
        self.pending = []
        if listen:
            self.sock = self._accept(path)
            return
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        while True:
            try:
                self.sock.connect(path)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.05)

    def _accept(self, path):
        if os.path.exists(path):
            os.unlink(path)
        ls = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        ls.bind(path)
        ls.listen(1)
        print('listening=%s' % path, flush=True)
        r, _, _ = select.select([ls], [], [], max(0.0, self.deadline - time.monotonic()))
        if not r:
            raise TimeoutError('nobody connected to %s' % path)
        conn, _ = ls.accept()
        ls.close()
        os.unlink(path)
        return conn
        self.deframer = Deframer()
        self.pending = []

    def send(self, payload):
        self.sock.sendall(encode(payload))

    def close(self):
        self.sock.close()

    def next_lcp(self, want=None):
        """The peer's next LCP packet (of code want), or None at the deadline."""
        while True:
            while self.pending:
                f = self.pending.pop(0)
                print('rcvd: ' + f.describe(), flush=True)
                p = f.lcp()
                if p and f.fcs_ok and (want is None or p[0] == want):
                    return f, p
            left = self.deadline - time.monotonic()
            if left <= 0:
                return None
            r, _, _ = select.select([self.sock], [], [], left)
            if not r:
                return None
            data = self.sock.recv(4096)
            if not data:
                return None
            self.pending += self.deframer.feed(data)


def client(path, open_link, timeout, listen):
    try:
        c = Client(path, time.monotonic() + timeout, listen)
    except (OSError, TimeoutError) as e:
        print('result=no-connection (%s)' % e)
        return 1
    try:
        return speak(c, open_link)
    finally:
        c.close()


def speak(c, open_link):
    got = c.next_lcp(1)
    if not got:
        print('result=no-confreq')
        return 1
    frame, (code, ident, data) = got
    if not is_first_confreq(frame):
        print('result=bad-confreq')
        return 1
    print('confreq=ok id=%d' % ident)
    if not open_link:
        print('result=ok')
        return 0
    # Ack what the peer asked for (our ACCM stays all-ones on the way out,
    # which every peer must accept), ask for nothing ourselves.
    c.send(lcp_packet(2, ident, data))
    c.send(lcp_packet(1, 0x41))
    # Opened once the peer acks ours; a request it sends again is acked again.
    while True:
        got = c.next_lcp()
        if not got:
            print('result=no-open')
            return 1
        _, (code, ident, data) = got
        if code == 2 and ident == 0x41:
            break
        if code == 1:
            c.send(lcp_packet(2, ident, data))
    print('lcp=opened')
    c.send(lcp_packet(5, 0x42))
    got = c.next_lcp(6)
    if not got or got[1][1] != 0x42:
        print('result=no-termack')
        return 1
    print('lcp=closed')
    print('result=ok')
    return 0


def selftest():
    ok = True

    def check(what, cond):
        nonlocal ok
        print('%s=%s' % (what, 'ok' if cond else 'FAIL'))
        ok = ok and cond

    # The PPP FCS is CRC-16/X-25: check value 0x906E over "123456789".
    check('fcs-check-value', fcs16(b'123456789') ^ 0xFFFF == 0x906E)
    check('fcs-good', fcs16(b'123456789' + bytes([0x6E, 0x90])) == FCS_GOOD)
    confreq = lcp_packet(1, 1, bytes.fromhex('020600000000050612345678'))
    line = encode(confreq)
    check('stuffed', line.startswith(bytes([FLAG, 0xFF, ESC, 0x23, 0xC0, 0x21, ESC, 0x21])))
    frames = Deframer().feed(b'\x00\x11' + line + line[1:] + bytes([0x7E, 1, 2, ESC, FLAG]))
    check('two-frames', len(frames) == 2 and all(is_first_confreq(f) for f in frames))
    bad = bytearray(line)
    bad[10] ^= 0x01
    check('bad-fcs', not Deframer().feed(bytes(bad))[0].fcs_ok)
    check('bad-option', not is_first_confreq(Deframer().feed(encode(lcp_packet(1, 1, b'\x02\x09\x00')))[0]))
    check('not-lcp', not is_first_confreq(Deframer().feed(encode(b'\xff\x03\x80\x21\x01\x01\x00\x04'))[0]))
    return 0 if ok else 1


def main(argv):
    if len(argv) >= 2 and argv[1] == 'selftest':
        return selftest()
    if len(argv) >= 3 and argv[1] == 'client':
        open_link, timeout, listen = False, 20.0, False
        rest = argv[3:]
        while rest:
            if rest[0] == '--open':
                open_link, rest = True, rest[1:]
            elif rest[0] == '--listen':
                listen, rest = True, rest[1:]
            elif rest[0] == '--timeout' and len(rest) > 1:
                timeout, rest = float(rest[1]), rest[2:]
            else:
                break
        if not rest:
            return client(argv[2], open_link, timeout, listen)
    sys.stderr.write(__doc__)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
