#!/usr/bin/env python3
# Writes the seeds of the isdn_driver target: what the driver tests do on
# the line (welcome, activation, frames, B-channel data and switching,
# hang-ups, primitives, refusal, malformed packets) and on the devices
# (each ioctl with its record, frames written, closes).  Run from the top
# of the tree.
import os
import struct

HELLO, ACT_REQ, WELCOME, REFUSED, ACT_IND, DEACT_IND = 1, 2, 16, 17, 18, 19
B_CONNECT, B_DISCONNECT, B_HANGUP, PRIMITIVE, D_FRAME, B_DATA = 20, 21, 22, 23, 32, 33
# index into the target's table of codes
GET_FORMAT, SET_FORMAT, PARAM_SET, ACTIVATE, SET_LOOP, RESET_LOOP, GET_PARAM, GET_STATE, UNKNOWN = range(9)


def item(k, b):
    return bytes([k]) + struct.pack('>H', len(b)) + b


def pkt(t, ch, d=b''):
    return bytes([t, ch]) + struct.pack('>H', len(d)) + d


def line(i, t, ch=0, d=b''):
    return item(i, pkt(t, ch, d))


def ioctl(code, rec=b'', raw=False):
    return item(2, bytes([code | (0x80 if raw else 0)]) + rec)


def dev(n):
    return item(5, bytes([n]))


def data(b):
    return item(3, b)


def proto(b):
    return item(4, b)


def tick(n):
    return item(6, bytes([n]))


reopen = item(7, b'')
fmt = lambda chan, mode=1: struct.pack('<13I', chan, mode, 8000, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0)
param = lambda tag, v: struct.pack('<III', tag, v, 0)
welcome = line(0, WELCOME, 0, b'eu') + line(1, WELCOME, 0, b'eu')
seeds = {
    'activation': welcome + dev(0) + ioctl(ACTIVATE) + line(0, ACT_IND) + line(0, ACT_IND) +
                  line(0, DEACT_IND) + ioctl(GET_STATE),
    'dframes': welcome + dev(1) + data(b'\x02\x01\x7f') + line(0, D_FRAME, 0, b'\x02\x01\x73') +
               proto(struct.pack('<III', 0x6973646E, 2, 1)) + line(0, PRIMITIVE, 0, b'\0' * 12) +
               line(0, PRIMITIVE, 1, struct.pack('>III', 0x6973646E, 2, 8)),
    'bchannels': welcome + dev(0) + ioctl(SET_FORMAT, fmt(19, 2)) + ioctl(GET_FORMAT, fmt(19)) +
                 ioctl(GET_FORMAT, fmt(1)) + dev(2) + line(0, B_CONNECT, 1) + data(b'hello') +
                 line(0, B_DATA, 1, b'back') + line(0, B_DISCONNECT, 1) + line(0, B_HANGUP, 1) + reopen,
    'loopback': welcome + dev(4) + ioctl(SET_LOOP, struct.pack('<II', 1, 1)) + dev(6) + data(b'looped') +
                line(1, B_DATA, 1, b'x') + dev(4) + ioctl(RESET_LOOP, struct.pack('<II', 1, 3)) +
                ioctl(SET_LOOP, struct.pack('<II', 1, 4)),
    'params': dev(0) + ioctl(PARAM_SET, param(1, 200)) + ioctl(PARAM_SET, param(100, 1)) +
              ioctl(GET_PARAM, param(1, 0)) + ioctl(PARAM_SET, param(999, 1)) +
              ioctl(PARAM_SET, b'\1', True) + ioctl(UNKNOWN, b'\0' * 52),
    'refused': line(0, REFUSED, 0, b'no such port') + tick(60) + welcome + dev(1) + data(b'\x02\x01\x7f'),
    'malformed': line(0, D_FRAME, 0, b'\x02') + item(0, b'\x20\x00\x00') + item(0, pkt(B_DATA, 3, b'x')) +
                 item(0, b'\x99\x00\x00\x00') + line(0, HELLO, 0, b'F0') + line(1, ACT_REQ),
    'flow': welcome + dev(5) + data(b'\x02\x01' + b'x' * 3000) * 8 + tick(1) + reopen,
}
out = 'tests/platform_fuzz/inputs/isdn_driver'
os.makedirs(out, exist_ok=True)
for k, v in seeds.items():
    with open(os.path.join(out, 'seed-' + k), 'wb') as f:
        f.write(v)
