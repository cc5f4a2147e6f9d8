#!/usr/bin/env python3
"""Joins an isdnsim line port in hdlc framing (2-byte big-endian length and
the frame, no FCS) to an asynchronous PPP line (RFC 1662: flags, stuffing,
FCS), such as the PPP peer VM's serial socket: the far end's adaptor for a
synchronous PPP caller.

    hdlc_relay.py HDLC_SOCK LINE_SOCK [--timeout SECS]

Listens at HDLC_SOCK for isdnsim's connection, connects to LINE_SOCK
(retrying until it is there) and relays frames both ways until either side
closes or the time-out passes; a frame with a bad FCS from the line is
dropped.  Prints "relay=up" once both are connected and "relay=down
frames_in=N frames_out=N" at the end.
"""
import os
import select
import socket
import struct
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'pppvm'))
import pppframe  # noqa: E402


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    hdlc_path, line_path = argv[0], argv[1]
    deadline = time.monotonic() + (float(argv[3]) if len(argv) > 3 and argv[2] == '--timeout' else 300)
    if os.path.exists(hdlc_path):
        os.unlink(hdlc_path)
    ls = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    ls.bind(hdlc_path)
    ls.listen(1)
    line = None
    while line is None and time.monotonic() < deadline:
        try:
            line = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            line.connect(line_path)
        except OSError:
            line = None
            time.sleep(0.2)
    if line is None:
        return 1
    ls.settimeout(max(1, deadline - time.monotonic()))
    try:
        hdlc, _ = ls.accept()
    except OSError:
        return 1
    print('relay=up', flush=True)
    de = pppframe.Deframer()
    pending = b''
    fin = fout = 0
    while time.monotonic() < deadline:
        r, _, _ = select.select([hdlc, line], [], [], 0.5)
        if hdlc in r:
            data = hdlc.recv(65536)
            if not data:
                break
            pending += data
            while len(pending) >= 2:
                n = struct.unpack('>H', pending[:2])[0]
                if len(pending) < 2 + n:
                    break
                line.sendall(pppframe.encode(pending[2:2 + n]))
                pending = pending[2 + n:]
                fout += 1
        if line in r:
            data = line.recv(65536)
            if not data:
                break
            for f in de.feed(data):
                if f.fcs_ok:
                    hdlc.sendall(struct.pack('>H', len(f.raw) - 2) + f.raw[:-2])
                    fin += 1
    print('relay=down frames_in=%d frames_out=%d' % (fin, fout), flush=True)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
