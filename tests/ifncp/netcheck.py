#!/usr/bin/env python3
"""Traffic for the PPP data-path tests: ICMP echo, a file over TCP and back.

  netcheck.py ping HOST [--count N] [--size BYTES] [--timeout SECS]
                                              N echo requests (default 3) of BYTES
                                              data, one a second; "BYTES+8 bytes from
                                              HOST: seq=I" for each reply; exit 0 once
                                              all N came back within SECS (default 20)

  netcheck.py serve PORT [--timeout SECS]      echo every byte of each connection back
                                              (until the peer closes), each connection on
                                              its own, so that a stalled one holds up no
                                              other; prints "ready"
  netcheck.py send HOST PORT FILE [--timeout SECS]
                                              send FILE, read the echo, compare: "tcp=ok N"
                                              or "tcp=bad ..." (exit 1); then "time=T gap=G":
                                              seconds from the connection to the last byte
                                              of the echo, and the longest wait for a byte
  netcheck.py udpsend HOST PORT COUNT [--size BYTES] [--gap MS]
                                              COUNT numbered datagrams, one every MS (default 5)
  netcheck.py udprecv PORT COUNT [--timeout SECS]
                                              numbered datagrams until the last one, or SECS
                                              (default 30) without any: "udp got N of COUNT
                                              late L dup D bad B" (late: below one already seen)
"""
import os
import select
import socket
import struct
import sys
import threading
import time


def arg(name, default):
    if name in sys.argv:
        i = sys.argv.index(name)
        v = sys.argv[i + 1]
        del sys.argv[i:i + 2]
        return float(v)
    return default


def inet_sum(b):
    if len(b) % 2:
        b += b"\0"
    s = sum(struct.unpack("!%dH" % (len(b) // 2), b))
    s = (s >> 16) + (s & 0xFFFF)
    s += s >> 16
    return ~s & 0xFFFF


def ping(host, count, size, timeout):
    s = socket.socket(socket.AF_INET, socket.SOCK_RAW, socket.IPPROTO_ICMP)
    ident = os.getpid() & 0xFFFF
    payload = bytes((i & 0xFF) for i in range(size))
    got = set()
    end = time.monotonic() + timeout
    seq = 0
    next_send = time.monotonic()
    while len(got) < count and time.monotonic() < end:
        now = time.monotonic()
        if now >= next_send and seq < count + int(timeout):
            h = struct.pack("!BBHHH", 8, 0, 0, ident, seq)
            h = struct.pack("!BBHHH", 8, 0, inet_sum(h + payload), ident, seq)
            s.sendto(h + payload, (host, 0))
            seq += 1
            next_send = now + 1.0
        r, _, _ = select.select([s], [], [], max(0.0, min(next_send, end) - time.monotonic()))
        if not r:
            continue
        pkt, addr = s.recvfrom(65536)
        ihl = (pkt[0] & 15) * 4
        icmp = pkt[ihl:]
        if len(icmp) < 8 or addr[0] != host:
            continue
        t, _, _, i, q = struct.unpack("!BBHHH", icmp[:8])
        if t != 0 or i != ident or icmp[8:] != payload or inet_sum(icmp) != 0:
            continue
        if q not in got:
            got.add(q)
            print("%d bytes from %s: seq=%d" % (len(icmp), host, q), flush=True)
    print("%d packets transmitted, %d received" % (seq, len(got)))
    return 0 if len(got) >= count else 1


def serve(port, timeout):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("0.0.0.0", port))
    s.listen(4)
    s.settimeout(timeout)
    print("ready", flush=True)

    def echo(c):
        c.settimeout(timeout)
        n = 0
        try:
            while True:
                b = c.recv(65536)
                if not b:
                    break
                c.sendall(b)
                n += len(b)
        except OSError as e:
            print("serve: %s" % e, flush=True)
        c.close()
        print("echoed %d" % n, flush=True)

    while True:
        try:
            c, _ = s.accept()
        except socket.timeout:
            return 0
        threading.Thread(target=echo, args=(c,), daemon=True).start()


def send(host, port, path, timeout):
    data = open(path, "rb").read()
    start = time.monotonic()
    c = socket.create_connection((host, port), timeout=timeout)
    c.settimeout(timeout)
    got = bytearray()
    err = []
    last = [time.monotonic(), 0.0]  # the last byte's time, the longest wait

    def reader():
        try:
            while True:
                b = c.recv(65536)
                if not b:
                    return
                now = time.monotonic()
                last[1] = max(last[1], now - last[0])
                last[0] = now
                got.extend(b)
        except OSError as e:
            err.append(str(e))

    t = threading.Thread(target=reader)
    t.start()
    try:
        c.sendall(data)
        c.shutdown(socket.SHUT_WR)
    except OSError as e:
        err.append(str(e))
    t.join(timeout + 5)
    c.close()
    end = time.monotonic()
    ok = bytes(got) == data and not err
    if ok:
        print("tcp=ok %d" % len(data))
    else:
        first = next((i for i in range(min(len(got), len(data))) if got[i] != data[i]), None)
        print("tcp=bad sent %d got %d first difference %s %s" % (len(data), len(got), first, " ".join(err)))
    # a transfer cut short waited from its last byte to the end
    print("time=%.1f gap=%.1f" % ((last[0] if ok else end) - start, max(last[1], 0 if ok else end - last[0])))
    return 0 if ok else 1


def udpsend(host, port, count, size, gap):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    for i in range(count):
        body = struct.pack("!I", i) + bytes(((i + k) & 0xFF) for k in range(max(0, size - 4)))
        s.sendto(body, (host, port))
        time.sleep(gap / 1000.0)
    print("udp sent %d" % count)
    return 0


def udprecv(port, count, timeout):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("0.0.0.0", port))
    s.settimeout(timeout)
    print("ready", flush=True)
    seen = set()
    high = -1
    late = dup = bad = 0
    while True:
        try:
            b, _ = s.recvfrom(65536)
        except socket.timeout:
            break
        if len(b) < 4:
            bad += 1
            continue
        i = struct.unpack("!I", b[:4])[0]
        if b[4:] != bytes(((i + k) & 0xFF) for k in range(len(b) - 4)) or i >= count:
            bad += 1
            continue
        if i in seen:
            dup += 1
            continue
        if i < high:
            late += 1
        seen.add(i)
        high = max(high, i)
        if i == count - 1:
            break
    print("udp got %d of %d late %d dup %d bad %d" % (len(seen), count, late, dup, bad), flush=True)
    return 0


def main():
    timeout = arg("--timeout", 30.0)
    count = int(arg("--count", 3))
    size = int(arg("--size", 56))
    gap = arg("--gap", 5.0)
    a = sys.argv[1:]
    if len(a) == 2 and a[0] == "ping":
        return ping(a[1], count, size, timeout)
    if len(a) == 2 and a[0] == "serve":
        return serve(int(a[1]), timeout)
    if len(a) == 4 and a[0] == "udpsend":
        return udpsend(a[1], int(a[2]), int(a[3]), size, gap)
    if len(a) == 3 and a[0] == "udprecv":
        return udprecv(int(a[1]), int(a[2]), timeout)
    if len(a) == 4 and a[0] == "send":
        return send(a[1], int(a[2]), a[3], timeout)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
