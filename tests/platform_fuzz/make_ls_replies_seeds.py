#!/usr/bin/env python3
# Writes the seeds of the ls_replies target: what a host sends in the
# platform tests (messages of each kind, a part larger than the buffer, a
# high-priority message behind ordinary ones, bands, a passed descriptor,
# an error, a flush mark, a hang-up) and answers to ioctls, with the
# library's calls that read them.  Run from the top of the tree.
import os
import struct


def item(k, b):
    return bytes([k]) + struct.pack('>H', len(b)) + b


def rec(t, band, ctl, data):
    cl = -1 if ctl is None else len(ctl)
    dl = -1 if data is None else len(data)
    return struct.pack('<BBHii', t, band, 0, cl, dl) + (ctl or b'') + (data or b'')


def host(r):
    return item(0, r)


def getmsg(c=16, d=16, hi=0, flags=0):
    return item(2, struct.pack('<iii', c, d, hi) + bytes([flags]))


def getp(c=16, d=16, band=0, fl=4):
    return item(3, struct.pack('<iiii', c, d, band, fl))


def rd(n=16):
    return item(4, struct.pack('<i', n))


def ans(rep, flags=1):
    return item(7, bytes([flags]) + rep)


def rep(err, rval, data=b'', fl=0):
    return struct.pack('<IIiiII', 0x53485250, 0, err, rval, len(data), fl) + data


def istr(cmd, n):
    return item(8, struct.pack('<ii', cmd, n))


ioc = item(5, b'')
pl = item(6, struct.pack('<i', 1))
srd = lambda m: item(9, struct.pack('<i', m))
wr = lambda b: item(10, b)
hang = item(11, b'')
passfp = item(1, struct.pack('<BBHii', 9, 0, 0, -1, 16) + struct.pack('<IIII', 0, 0, 1, 0))
seeds = {
    'messages': b'\0' + host(rec(0, 0, None, b'abc')) + host(rec(1, 0, b'C', b'D')) +
                host(rec(0x83, 0, b'urgent', None)) + getmsg() + getmsg() + getmsg(),
    'moredata': b'\0' + host(rec(0, 0, None, b'x' * 40)) + getmsg(16, 8) + getmsg(16, 8) + rd(100) +
                host(rec(1, 0, b'ctl-only', None)) + getmsg(-1, 16) + getmsg(4, 4),
    'hipri': b'\0' + host(rec(0, 0, None, b'first')) + host(rec(0, 0, None, b'second')) +
             host(rec(0x83, 0, b'urgent', None)) + getmsg(16, 16, 1) + getmsg() + getmsg(),
    'bands': b'\0' + host(rec(1, 2, b'b2', b'')) + host(rec(0, 7, None, b'b7')) + getp(16, 16, 5, 2) +
             getp() + getp(16, 16, 0, 1),
    'passfp': b'\1' + host(rec(0, 0, None, b'before')) + passfp + ioc + getmsg() + ioc,
    'error': b'\0' + host(rec(0, 0, None, b'x')) + host(struct.pack('<BBHiii', 0x8a, 0, 0, -1, 4, 5)) +
             getmsg() + getmsg() + pl + wr(b'w'),
    'flushmark': b'\0' + host(struct.pack('<BBHii', 0x86, 0, 0, -1, -1)) + host(rec(0, 0, None, b'after')) +
                 getmsg() + pl,
    'readmodes': b'\0' + host(rec(0, 0, None, b'abc')) + host(rec(0, 0, None, b'defg')) + srd(1) + rd(2) +
                 rd(16) + srd(2) + rd(2) + host(rec(1, 0, b'C', b'D')) + srd(4) + rd(16),
    'hangup': b'\1' + host(rec(0, 0, None, b'last')) + hang + pl + getmsg() + getmsg() + rd(4) +
              wr(b'after') + ioc,
    'ioctl': b'\0' + ans(rep(0, 7, b'answer')) + istr(0x5401, 8) + ans(rep(13, 0)) + istr(0x5402, 0) +
             ans(rep(0, 0, b'', 0), 3) + istr(1, 4) + ans(b'\x00\x01\x02', 0) + istr(2, 2),
    'status': b'\1' + hang + ans(rep(0, 32)) + wr(b'x') + istr(1, 0),
}
out = 'tests/platform_fuzz/inputs/ls_replies'
os.makedirs(out, exist_ok=True)
for k, v in seeds.items():
    with open(os.path.join(out, 'seed-' + k), 'wb') as f:
        f.write(v)
