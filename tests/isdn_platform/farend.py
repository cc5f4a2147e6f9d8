#!/usr/bin/env python3
"""The far end of an isdnsim line port: listens on a Unix stream socket,
takes isdnsim's connection and plays the other end of the B channel.

Framing as isdnsim's: bytes as they come (transparent), or frames with a
2-byte big-endian length before each (hdlc).  At the end one summary line
on stdout: "bytes=N frames=M".

  farend.py SOCK [--hdlc] [--echo] [--send HEX] [--reply HEX] [--close]
            [--close-after BYTES] [--hold SECS] [--timeout SECS]
  --send HEX        raw bytes written on the socket as soon as isdnsim connects
                    (no framing added: for garbage and broken frames)
  --reply HEX       the same, once the first data came from isdnsim
  --close           close right after --send / --reply
  --hold SECS       read nothing for SECS after the connection came
  --close-after N   close once N bytes (payload) came from isdnsim
"""
import argparse
import os
import socket
import sys
import time


class Framer:
    """Cuts the byte stream from isdnsim into frames (hdlc) or pieces."""

    def __init__(self, hdlc):
        self.hdlc, self.buf = hdlc, b''

    def feed(self, data):
        if not self.hdlc:
            return [data]
        self.buf += data
        out = []
        while len(self.buf) >= 2:
            n = int.from_bytes(self.buf[:2], 'big')
            if len(self.buf) < 2 + n:
                break
            out.append(self.buf[2:2 + n])
            self.buf = self.buf[2 + n:]
        return out


def frame(hdlc, payload):
    return len(payload).to_bytes(2, 'big') + payload if hdlc else payload


def listen(path):
    try:
        os.unlink(path)
    except FileNotFoundError:
        pass
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind(path)
    s.listen(1)
    return s


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('sock')
    ap.add_argument('--hdlc', action='store_true')
    ap.add_argument('--echo', action='store_true')
    ap.add_argument('--send')
    ap.add_argument('--reply')
    ap.add_argument('--close', action='store_true')
    ap.add_argument('--hold', type=float, default=0)
    ap.add_argument('--close-after', type=int)
    ap.add_argument('--timeout', type=float, default=20)
    a = ap.parse_args()
    deadline = time.monotonic() + a.timeout
    ls = listen(a.sock)
    ls.settimeout(a.timeout)
    c, _ = ls.accept()
    if a.send:
        c.sendall(bytes.fromhex(a.send))
        if a.close and not a.reply:
            c.close()
            print('bytes=0 frames=0')
            return 0
    time.sleep(a.hold)
    fr = Framer(a.hdlc)
    nbytes = nframes = 0
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            break
        c.settimeout(left)
        try:
            data = c.recv(65536)
        except socket.timeout:
            break
        if not data:
            break
        if a.reply:
            c.sendall(bytes.fromhex(a.reply))
            if a.close:
                break
            a.reply = None
        for f in fr.feed(data):
            nbytes += len(f)
            nframes += 1
            if a.echo:
                c.sendall(frame(a.hdlc, f))
        if a.close_after is not None and nbytes >= a.close_after:
            break
    c.close()
    print(f'bytes={nbytes} frames={nframes}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
