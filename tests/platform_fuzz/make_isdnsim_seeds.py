#!/usr/bin/env python3
# Writes the seeds of the isdnsim target: a terminal's packets as the
# platform tests send them (HELLO, activation, TEI request, SABME, SETUP,
# B-channel data) and the control lines the test scripts use.  Run from
# the top of the tree.
import os
import struct

HELLO, ACT_REQ, D_FRAME, B_DATA = 1, 2, 32, 33


def item(k, b):
    return bytes([k]) + struct.pack('>H', len(b)) + b


def pkt(t, ch, d=b''):
    return bytes([t, ch]) + struct.pack('>H', len(d)) + d


def ctl(line):
    return item(0, line.encode())


def conn(i, t, ch=0, d=b''):
    return item(i, pkt(t, ch, d))


tei_request = bytes([0xfc, 0xff, 0x03, 0x0f, 0x12, 0x34, 0x01, 0xff])
sabme = bytes([0x00, 0x81, 0x7f])          # SAPI 0, TEI 64, SABME P=1
setup = bytes([0x00, 0x81, 0x00, 0x00, 0x08, 0x01, 0x01, 0x05, 0x04, 0x03, 0x80, 0x90, 0xa3,
               0x18, 0x01, 0x83, 0x70, 0x05, 0x81, 0x32, 0x30, 0x30, 0x30])
disc = bytes([0x00, 0x81, 0x02, 0x00, 0x08, 0x01, 0x81, 0x45, 0x08, 0x02, 0x80, 0x90])
hello_a0 = conn(1, HELLO, 0, b'A0')
hello_a1 = conn(2, HELLO, 0, b'A1')
seeds = {
    'attach': hello_a0 + conn(1, ACT_REQ) + conn(1, D_FRAME, 0, tei_request) + conn(1, D_FRAME, 0, sabme) +
              conn(1, D_FRAME, 0, setup) + conn(1, B_DATA, 1, b'data') + conn(1, D_FRAME, 0, disc),
    'two_ports': hello_a0 + hello_a1 + conn(2, ACT_REQ) + conn(2, D_FRAME, 0, sabme) +
                 conn(1, D_FRAME, 0, setup) + ctl('calls') + ctl('status A1'),
    'refused': conn(1, HELLO, 0, b'ZZ') + conn(1, ACT_REQ) + conn(2, ACT_REQ) + conn(2, HELLO, 1, b'B0') +
               conn(2, D_FRAME, 0, sabme),
    'faults': hello_a0 + ctl('drop A0 up 2 i') + ctl('dup A0 down 1') + ctl('delay A0 up 1 100') +
              conn(1, D_FRAME, 0, sabme) + ctl('nofaults A0') + ctl('drop A0 bogus'),
    'layer1': hello_a0 + ctl('deact A0') + ctl('lose A0') + conn(1, ACT_REQ) + conn(1, D_FRAME, 0, sabme) +
              ctl('act A0') + ctl('status A0'),
    'control': ctl('ping') + ctl('calls') + ctl('status') + ctl('status QQ') + ctl('frobnicate A0') +
               ctl('') + ctl('reserve A0 1') + ctl('unreserve A0 1') + ctl('reserve A0 3') +
               ctl('clear A0 1 16') + ctl('bhangup A0 2') + ctl('bhangup A0 0'),
    'prim_inject': hello_a0 + ctl('prim A0 d 1') + ctl('prim A0 mgt 8 2 0x12345678') + ctl('prim A0 x') +
                   ctl('inject A0 fe ff 03 0f 12 34 02 40') + ctl('inject A0 zz') + ctl('inject A1 02 01'),
    'bchannels': hello_a0 + ctl('pace A0 on') + ctl('bfault A0 1 drop 2') + ctl('bfaults A0') +
                 conn(1, B_DATA, 2, b'x' * 100) + ctl('nobfaults A0') + ctl('pace A0 off') + ctl('pace A0'),
}
out = 'tests/platform_fuzz/inputs/isdnsim'
os.makedirs(out, exist_ok=True)
for k, v in seeds.items():
    with open(os.path.join(out, 'seed-' + k), 'wb') as f:
        f.write(v)
