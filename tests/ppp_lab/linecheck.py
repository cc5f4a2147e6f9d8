#!/usr/bin/env python3
"""What IP gets through a lab link, checked end to end.

  linecheck.py udp-sink PORT FILE
      counts datagrams; FILE is rewritten every 100 ms: "damaged=N" (the
      payload's CRC-32 does not match it), then "PHASE good=N" per phase
  linecheck.py udp-send ADDR PORT PHASE COUNT SIZE GAP_MS
      COUNT datagrams of SIZE bytes, GAP_MS apart, UDP checksum off (so a
      damaged payload would reach the receiver), each "PHASE SEQ" and
      filler followed by the CRC-32 of the rest
  linecheck.py tcp-sink PORT DIR
      each connection's bytes: DIR/tcp.N holds "BYTES SHA256" once it ends
  linecheck.py tcp-send ADDR PORT BYTES SEED
      sends BYTES pseudo-random bytes; prints "BYTES SHA256"
"""
import hashlib
import os
import random
import socket
import sys
import time
import zlib

SO_NO_CHECK = 11  # Linux: send without a UDP checksum


def udp_sink(port, path):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(('0.0.0.0', port))
    s.settimeout(0.1)
    good, damaged, last = {}, 0, 0
    while True:
        try:
            d = s.recv(65536)
            if len(d) >= 4 and zlib.crc32(d[:-4]) == int.from_bytes(d[-4:], 'big'):
                phase = d.split(b' ')[0].decode()
                good[phase] = good.get(phase, 0) + 1
            else:
                damaged += 1
        except socket.timeout:
            pass
        if time.monotonic() - last >= 0.1:
            last = time.monotonic()
            with open(path + '.tmp', 'w') as f:
                f.write(f'damaged={damaged}\n')
                for k, g in sorted(good.items()):
                    f.write(f'{k} good={g}\n')
            os.replace(path + '.tmp', path)


def udp_send(addr, port, phase, count, size, gap_ms):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.setsockopt(socket.SOL_SOCKET, SO_NO_CHECK, 1)
    for seq in range(count):
        head = f'{phase} {seq} '.encode()
        body = head + bytes((seq * 7 + i) & 255 for i in range(size - 4 - len(head)))
        s.sendto(body + zlib.crc32(body).to_bytes(4, 'big'), (addr, port))
        time.sleep(gap_ms / 1000)


def tcp_sink(port, d):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(('0.0.0.0', port))
    s.listen(4)
    n = 0
    while True:
        c, _ = s.accept()
        n += 1
        h, total = hashlib.sha256(), 0
        while True:
            b = c.recv(65536)
            if not b:
                break
            h.update(b)
            total += len(b)
        c.close()
        with open(f'{d}/tcp.{n}.tmp', 'w') as f:
            f.write(f'{total} {h.hexdigest()}\n')
        os.replace(f'{d}/tcp.{n}.tmp', f'{d}/tcp.{n}')


def tcp_send(addr, port, total, seed):
    data = random.Random(seed).randbytes(total)
    s = socket.create_connection((addr, port), timeout=60)
    s.sendall(data)
    s.close()
    print(f'{total} {hashlib.sha256(data).hexdigest()}')


a = sys.argv
if a[1] == 'udp-sink':
    udp_sink(int(a[2]), a[3])
elif a[1] == 'udp-send':
    udp_send(a[2], int(a[3]), a[4], int(a[5]), int(a[6]), float(a[7]))
elif a[1] == 'tcp-sink':
    tcp_sink(int(a[2]), a[3])
elif a[1] == 'tcp-send':
    tcp_send(a[2], int(a[3]), int(a[4]), int(a[5]))
else:
    sys.exit(__doc__)
