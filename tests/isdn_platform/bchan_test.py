#!/usr/bin/env python3
"""B-channel fault rules and pacing, seen from both ends of a call to a line
port: this program is the line port's far end (the Unix stream socket
isdnsim connects to) and the caller's B channel (handed over by
isdnterm --relay).  Frames are 2-byte big-endian length and payload (hdlc)
or plain bytes (transparent) on both sockets.

usage: bchan_test.py faults|pace BINDIR SIMDIR
isdnsim runs with SIMDIR/ctl.sock and SIMDIR/line.sock, its plan:
  faults: A0 1000 / L0 line=SIMDIR/far.sock hdlc 5000
          A1 1001 / L1 line=SIMDIR/far1.sock 5001
  pace:   A0 1000 / L0 line=SIMDIR/far.sock pace 5000
Prints "ok: ..." / "FAIL: ..." lines; exit status 0 when all passed.
"""
import os
import select
import socket
import subprocess
import sys
import threading
import time

MODE, BIN, SIM = sys.argv[1], sys.argv[2], sys.argv[3]
FAILS = []


def check(cond, what):
    print(('ok: ' if cond else 'FAIL: ') + what, flush=True)
    if not cond:
        FAILS.append(what)


def ctl(*words):
    r = subprocess.run([f'{BIN}/isdnsimctl', f'{SIM}/ctl.sock'] + list(words),
                       capture_output=True, text=True, timeout=10)
    return r.stdout.strip()


def listener(name):
    path = f'{SIM}/{name}.sock'
    if os.path.exists(path):
        os.unlink(path)
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind(path)
    s.listen(1)
    s.settimeout(15)
    return s


class End:
    """One end of the B channel: sends messages, collects what arrives."""

    def __init__(self, conn, hdlc):
        self.c, self.hdlc, self.buf, self.frames, self.bytes = conn, hdlc, b'', [], bytearray()
        self.samples = []  # (time, bytes so far)

    def send(self, payload):
        self.c.sendall(len(payload).to_bytes(2, 'big') + payload if self.hdlc else payload)

    def take(self):
        data = self.c.recv(65536)
        if not data:
            raise EOFError
        now = time.monotonic()
        if not self.hdlc:
            self.bytes += data
            self.samples.append((now, len(self.bytes)))
            return
        self.buf += data
        while len(self.buf) >= 2:
            n = int.from_bytes(self.buf[:2], 'big')
            if len(self.buf) < 2 + n:
                break
            self.frames.append(self.buf[2:2 + n])
            self.buf = self.buf[2 + n:]


def pump(ends, done, secs):
    """Reads both ends until done() or secs pass."""
    deadline = time.monotonic() + secs
    while not done() and time.monotonic() < deadline:
        r, _, _ = select.select([e.c for e in ends], [], [], 0.05)
        for e in ends:
            if e.c in r:
                e.take()


def connect_call(hdlc, n=''):
    """A0 calls 5000 (A1 calls 5001 with n='1')."""
    far_l, relay_l = listener('far' + n), listener('relay' + n)
    far = End(far_l.accept()[0], hdlc)
    out = open(f'{SIM}/caller{n}.out', 'w')
    term = subprocess.Popen([f'{BIN}/isdnterm', '--line', f'{SIM}/line.sock', '--port',
                             'A' + (n or '0'), '--call', '500' + (n or '0'), '--mode',
                             'hdlc' if hdlc else 'transparent', '--relay',
                             f'{SIM}/relay{n}.sock', '--timeout', '60', '--name',
                             'caller'], stdout=out, stderr=subprocess.STDOUT)
    try:
        caller = End(relay_l.accept()[0], hdlc)
    except socket.timeout:
        term.kill()
        raise
    return far, caller, term


def hang_up(caller, term):
    caller.c.close()
    try:
        rc = term.wait(timeout=15)
    except subprocess.TimeoutExpired:
        term.kill()
        rc = -1
    check(rc == 0, 'the caller cleared the call when its relay closed')


def payload(case, seq):
    return bytes([case, seq]) + bytes((case * 31 + seq + i) & 255 for i in range(20 + seq))


def caller_fcs_drops():
    """Frames the caller's controller dropped on their FCS, as it said."""
    with open(f'{SIM}/caller.out') as f:
        return sum('frame with a bad FCS dropped' in line for line in f)


def line_fcs_drops():
    """Frames the line port (the far end's adaptor) dropped on their FCS."""
    return int(ctl('status', 'L0').split('linefcs=')[1].split()[0])


# (rule, sender, expected sequence, counter[, FCS drops: where, how many])
# Sequence numbers 1..20 are sent; "sent" means all 20 in order.  A
# corrupted frame is dropped on its FCS by the controller that receives it.
FAULT_CASES = [
    ('A0 drop b1 up every=4', 'caller', [s for s in range(1, 21) if s % 4], 'dropped=5'),
    ('L0 dup down count=3', 'caller', [1, 1, 2, 2, 3, 3] + list(range(4, 21)), 'duplicated=3'),
    ('L0 reorder up every=5', 'far',
     [1, 2, 3, 4, 6, 5, 7, 8, 9, 11, 10, 12, 13, 14, 16, 15, 17, 18, 19, 20], 'reordered=4'),
    ('A0 corrupt down prob=0.5 seed=3 count=4', 'far', None, 'corrupted=4', (caller_fcs_drops, 4)),
    ('A0 corrupt up every=2 count=3', 'caller', [1, 3, 5] + list(range(7, 21)), 'corrupted=7',
     (line_fcs_drops, 3)),
    ('A0 drop b2', 'caller', list(range(1, 21)), 'dropped=5'),  # the call is on B1
    ('L0 drop up prob=0.3 seed=11 count=5', 'far', None, 'dropped=5'),
]


def faults():
    far, caller, term = connect_call(True)
    try:
        for n, (rule, sender, want, counter, *fcs) in enumerate(FAULT_CASES, 1):
            words = rule.split()
            lost = fcs[0][1] if fcs else 5
            port = words[0]
            check(ctl('bfault', *words) == 'ok', f'rule armed: {rule}')
            src, dst = (caller, far) if sender == 'caller' else (far, caller)
            dst.frames = []
            for seq in range(1, 21):
                src.send(payload(n, seq))
            expect = len(want) if want else 20 - lost
            pump([far, caller], lambda: len(dst.frames) >= expect, 5)
            pump([far, caller], lambda: False, 0.3)  # nothing more comes
            got = [f[1] for f in dst.frames]
            shown = ctl('bfaults', port)
            if want is None:
                check(len(got) == 20 - lost and got == sorted(got),
                      f'{rule}: {lost} of 20 lost ({got})')
            else:
                check(got == want, f'{rule}: arrived {got}')
            check(all(f == payload(n, f[1]) for f in dst.frames), f'{rule}: frames unchanged')
            check(counter in shown.split(), f'{rule}: counted ({shown})')
            if fcs:
                where, count = fcs[0]
                check(where() == count, f'{rule}: {count} dropped on their FCS ({where()})')
            check(ctl('nobfaults', port) == 'ok', f'{port}: rules forgotten')
        shown = ctl('bfaults', 'A0')
        check('rules=0' in shown.split() and 'dropped=5' in shown.split(),
              f'counters stay when the rules go ({shown})')
        check(ctl('bfault', 'A0', 'mangle').startswith('err unknown action'),
              'a bad rule is refused')
        check(ctl('pace', 'A0', 'on') == 'ok' and 'pace=1' in ctl('status', 'A0').split(),
              'pacing turned on by command')
        check(ctl('pace', 'A0', 'fast').startswith('err usage'), 'a bad pace command is refused')
    finally:
        hang_up(caller, term)


def counted(port, word):
    """Waits until the port's fault counters show word (isdnsim took the piece)."""
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        if word in ctl('bfaults', port).split():
            return True
        time.sleep(0.05)
    return False


# Byte streams: each rule fires once on the caller's next piece; every
# piece is sent only once isdnsim has taken the one before, so the pieces
# stay as sent.  (rule, counter, what the far end receives of X then Y)
STREAM_CASES = [
    ('drop', 'dropped=1', lambda x, y: y),
    ('dup', 'duplicated=1', lambda x, y: x + x + y),
    ('reorder', 'reordered=1', lambda x, y: y + x),
]


def stream_faults():
    far, caller, term = connect_call(False, '1')
    try:
        for n, (action, counter, want) in enumerate(STREAM_CASES + [('corrupt', 'corrupted=1', None)]):
            x, y = stream(100, 10 + 2 * n), stream(100, 11 + 2 * n)
            far.bytes = bytearray()
            # A long hold: the next piece is sent only once this one is counted.
            hold = ['hold=10000'] if action == 'reorder' else []
            check(ctl('bfault', 'A1', action, 'up', 'count=1', *hold) == 'ok',
                  f'stream rule: {action}')
            caller.send(x)
            check(counted('A1', counter), f'stream: {action} applied to a piece')
            caller.send(y)
            expect = 200 if want is None else len(want(x, y))
            pump([far, caller], lambda: len(far.bytes) >= expect, 5)
            pump([far, caller], lambda: False, 0.3)
            got = bytes(far.bytes)
            if want is None:
                flipped = sum(bin(a ^ b).count('1') for a, b in zip(got, x + y))
                check(len(got) == 200 and flipped == 1 and got[100:] == y,
                      f'stream: corrupt flips one bit of the piece ({flipped})')
            else:
                check(got == want(x, y), f'stream: {action}: the far end got what it should '
                      f'({len(got)} bytes)')
            ctl('nobfaults', 'A1')
    finally:
        hang_up(caller, term)


def rate(samples, what):
    """Bytes a second: least-squares slope of bytes over time, from 0.3 s
    after the first arrival, so that one late read cannot move it."""
    t0 = samples[0][0]
    pts = [(t - t0, n) for t, n in samples if t - t0 >= 0.3]
    if len(pts) < 50:
        check(False, f'{what}: too few samples ({len(pts)})')
        return 0
    mt = sum(t for t, _ in pts) / len(pts)
    mn = sum(n for _, n in pts) / len(pts)
    num = sum((t - mt) * (n - mn) for t, n in pts)
    den = sum((t - mt) ** 2 for t, _ in pts)
    return num / den


def stream(n, salt):
    return bytes((i * 7 + (i >> 8) + salt) & 255 for i in range(n))


def pace():
    total = 40000  # 5 s of line
    far, caller, term = connect_call(False)
    try:
        down, up = stream(total, 1), stream(total, 2)
        # The far end hands over all at once: isdnsim queues what the line
        # cannot carry yet and reads the rest as the queue drains.
        threading.Thread(target=far.c.sendall, args=(down,), daemon=True).start()

        def trickle():
            # The caller: a second of line at once, then 8800 bytes/s by the
            # clock, so the queue stays a second ahead even when this
            # process is not scheduled for a while (and stays under the
            # bound, so that isdnterm is never held up).
            t0, off = time.monotonic(), 0
            while off < total:
                due = min(total, 8000 + int(8800 * (time.monotonic() - t0)))
                if due > off:
                    caller.c.sendall(up[off:due])
                    off = due
                time.sleep(0.01)
        threading.Thread(target=trickle, daemon=True).start()
        pump([far, caller], lambda: len(far.bytes) >= total and len(caller.bytes) >= total, 20)
        for end, sent, what in ((far, up, 'caller to line port'), (caller, down, 'line port to caller')):
            check(bytes(end.bytes) == sent, f'{what}: all {total} bytes, in order, none lost '
                  f'({len(end.bytes)})')
            if end.samples:
                r = rate(end.samples, what)
                span = end.samples[-1][0] - end.samples[0][0]
                check(abs(r - 8000) <= 160, f'{what}: {r:.0f} bytes/s (8000 +- 2 %), '
                      f'{len(end.samples)} reads over {span:.2f} s')
    finally:
        hang_up(caller, term)
    shown = ctl('status', 'L0')
    check('pace=1' in shown.split(), f'pacing shown in the status ({shown})')


try:
    if MODE == 'faults':
        faults()
        stream_faults()
    else:
        pace()
except (EOFError, OSError, socket.timeout) as e:
    check(False, f'{MODE}: {e!r}')
print(f'{len(FAILS)} failed')
sys.exit(1 if FAILS else 0)
