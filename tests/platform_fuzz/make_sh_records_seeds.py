#!/usr/bin/env python3
# Writes the seeds of the sh_records target: what the platform tests do on
# a stream (messages of each kind, the test drivers' ioctls, modules,
# links), as records and requests.  Run from the top of the tree.
import os
import struct

BASE = ord('S') << 8
I_NREAD, I_PUSH, I_POP, I_LOOK, I_FLUSH, I_SRDOPT, I_GRDOPT, I_STR = [BASE | n for n in range(1, 9)]
I_FIND, I_LINK, I_UNLINK, I_PLINK, I_PUNLINK = [BASE | n for n in (0xb, 0xc, 0xd, 0x16, 0x17)]
T = lambda n: (ord('T') << 8) | n
ACK, NAK, NOANS, STOP, START, HANG, ERR, SETOPTS, DELAYED, FLUSHUP = [T(n) for n in range(1, 11)]
COUNT, SELECT, NLINKS = T(20), T(30), T(31)


def item(kind, b):
    return bytes([kind]) + struct.pack('>H', len(b)) + b


def rec(t, band, ctl, data):
    cl = -1 if ctl is None else len(ctl)
    dl = -1 if data is None else len(data)
    return item(0, struct.pack('<BBHii', t, band, 0, cl, dl) + (ctl or b'') + (data or b''))


def req(cmd, arg=0, data=b'', timeout=0, ino=0, dev=0):
    return item(1, struct.pack('<IIIIiiIIQQQII', 0x53485251, 3, 1, cmd & 0xffffffff, arg, timeout, len(data), 1024,
                               dev, ino, 0, 0, 0) + data)


def to(n):
    return item(3, bytes([n]))


def tick(n):
    return item(2, bytes([n]))


seeds = {
    'data': rec(0, 0, None, b'hello') + rec(0, 0, None, b'') + rec(1, 0, b'ctl', b'data') +
            rec(0x83, 0, b'urgent', None),
    'bands': rec(1, 3, b'band3', None) + rec(0, 5, None, b'b5') + rec(1, 0, b'', b''),
    'ackdata': req(I_STR, ACK, b'abc') + req(I_STR, NAK, struct.pack('<i', 13)) +
               req(I_STR, NOANS, b'', 1) + tick(20),
    'flow': req(I_STR, STOP, struct.pack('<ii', 100, 40)) + rec(0, 0, None, b'x' * 200) * 3 +
            req(I_STR, START) + req(I_STR, SETOPTS, struct.pack('<ii', 64, 16)),
    'hangup': rec(0, 0, None, b'before') + req(I_STR, HANG) + rec(0, 0, None, b'after'),
    'error': req(I_STR, ERR, struct.pack('<ii', 5, 32)) + rec(0, 0, None, b'x'),
    'delayed': req(I_STR, DELAYED, struct.pack('<i', 3)) + tick(1) +
               req(I_STR, DELAYED, struct.pack('<i', 2), 0, 0, 1) + tick(5),
    'push': req(I_PUSH, 0, b'testmod\0') + rec(0, 0, None, b'lower') + req(I_STR, COUNT, b'\0' * 8) +
            req(I_FIND, 0, b'testmod\0') + req(I_LOOK, 0, b'\0' * 9) + req(I_POP),
    'readopt': req(I_SRDOPT, 1) + req(I_GRDOPT, 0, b'\0' * 4) + req(I_NREAD, 0, b'\0' * 4) +
               req(I_FLUSH, 3) + req(I_STR, FLUSHUP),
    'mux': to(1) + req(I_LINK, 0, b'', 0, 0) + req(I_LINK, 0, b'', 0, 3) +
           req(I_STR, SELECT, struct.pack('<i', 1)) + rec(0, 0, None, b'down') + req(I_STR, NLINKS) +
           req(I_UNLINK, -1),
    'plink': to(1) + req(I_PLINK, 0, b'', 0, 2) + rec(0, 0, None, b'via plink') + to(0) +
             rec(0, 0, None, b'x') + to(1) + req(I_PUNLINK, -1),
    'pair': to(3) + rec(0, 0, None, b'to the other side') + to(4) + rec(1, 0, b'p', b'back') +
            req(I_STR, ACK, b'z'),
    'transparent': req((3 << 30) | (8 << 16) | (ord('E') << 8) | 1, 0, b'12345678') +
                   req(0x40044501, 0, b'') + req(0x12345678, 0, b'\0' * 4),
}
out = 'tests/platform_fuzz/inputs/sh_records'
os.makedirs(out, exist_ok=True)
for k, v in seeds.items():
    with open(os.path.join(out, 'seed-' + k), 'wb') as f:
        f.write(v)
