#!/usr/bin/env python3
"""What pppd made of our packets, read from its log (`debug logfd 1`).

pppd prints `rcvd [...]` for every packet it reads, also for one it then
throws away: a packet of another protocol read before LCP is open (pppd
reads LCP and the NCPs from two descriptors in turn, so this happens even
when our LCP Configure-Ack went first).  What became of a request is read
from pppd's next words about it: its answer with the same identifier, or
its "Discarded non-LCP packet when LCP not open".

    pppdlog.py fates CONSOLE PROTO OPTIONS
        one line per Configure-Request of PROTO (LCP, IPCP, CCP, ...) that
        pppd read with exactly OPTIONS (as pppd prints them, e.g.
        '< 11 05 00 01 02>'): "call N id=0xI FATE", FATE one of acked,
        naked, rejected (OPTIONS all refused), rejected-part, discarded,
        unanswered; calls are counted by pppd's "Connect:" lines
    pppdlog.py refused CONSOLE PROTO OPTIONS CALLS
        the check of an option pppd does not know: in each of CALLS calls
        pppd read such a request, and each it read it refused or, LCP not
        yet open, discarded; prints the verdict, exit status 0 or 1
    pppdlog.py selftest DIR
        each recorded console NAME.log in DIR against NAME.fates: its first
        line "PROTO CALLS OPTIONS", then the fates and "verdict ok|fail"

Exit status: 0 done, 1 a self-test failed, 2 usage.
"""

import os
import re
import sys

DISCARD = 'Discarded non-LCP packet when LCP not open'
ANSWERS = {'ConfAck': 'acked', 'ConfNak': 'naked', 'ConfRej': 'rejected'}


def pppd_lines(text):
    """pppd's own lines: the kernel's ("[    1.2] ...") left out."""
    return [l.rstrip('\r') for l in text.splitlines() if not l.startswith('[')]


def fates(text, proto, options):
    lines = pppd_lines(text)
    req = re.compile(r'^rcvd \[%s ConfReq id=(0x[0-9a-f]+)(.*)\]$' % re.escape(proto))
    out = []
    call = 0
    for i, line in enumerate(lines):
        if line.startswith('Connect: '):
            call += 1
            continue
        m = req.match(line)
        if not m or m.group(2).strip() != options.strip():
            continue
        ident = m.group(1)
        fate = 'unanswered'
        if i + 1 < len(lines) and lines[i + 1] == DISCARD:
            fate = 'discarded'
        else:
            ans = re.compile(r'^sent \[%s (ConfAck|ConfNak|ConfRej) id=%s(.*)\]$' % (re.escape(proto), ident))
            for later in lines[i + 1:]:
                if later.startswith('Connect: '):
                    break
                a = ans.match(later)
                if a:
                    fate = ANSWERS[a.group(1)]
                    if fate == 'rejected' and a.group(2).strip() != options.strip():
                        fate = 'rejected-part'
                    break
        out.append('call %d id=%s %s' % (max(call, 1), ident, fate))
    return out


def refused(text, proto, options, calls):
    """(ok, what): every request read was refused or discarded, and each
    call had one read."""
    got = fates(text, proto, options)
    wrong = [f for f in got if not f.endswith((' rejected', ' discarded'))]
    quiet = [c for c in range(1, calls + 1) if not any(f.startswith('call %d ' % c) for f in got)]
    if wrong:
        return False, 'pppd read our request and did not refuse it: %s' % '; '.join(wrong)
    if quiet:
        return False, 'pppd read no such request in call(s) %s' % ' '.join(map(str, quiet))
    n = sum(f.endswith(' rejected') for f in got)
    return True, '%d refused, %d discarded before LCP was open' % (n, len(got) - n)


def selftest(folder):
    bad = 0
    names = sorted(f[:-4] for f in os.listdir(folder) if f.endswith('.log'))
    for name in names:
        with open(os.path.join(folder, name + '.log'), encoding='utf-8', errors='replace') as f:
            text = f.read()
        with open(os.path.join(folder, name + '.fates'), encoding='utf-8') as f:
            want = f.read().splitlines()
        proto, calls, options = want[0].split(' ', 2)
        got = fates(text, proto, options)
        ok, _ = refused(text, proto, options, int(calls))
        got.append('verdict ' + ('ok' if ok else 'fail'))
        if got == want[1:]:
            print('ok: %s: %s' % (name, '; '.join(got)))
        else:
            print('FAIL: %s: got %s, want %s' % (name, got, want[1:]))
            bad += 1
    if not names:
        print('FAIL: no recorded console in %s' % folder)
        bad += 1
    return 1 if bad else 0


def main(argv):
    if len(argv) == 5 and argv[1] == 'fates':
        with open(argv[2], encoding='utf-8', errors='replace') as f:
            for line in fates(f.read(), argv[3], argv[4]):
                print(line)
        return 0
    if len(argv) == 6 and argv[1] == 'refused':
        with open(argv[2], encoding='utf-8', errors='replace') as f:
            ok, what = refused(f.read(), argv[3], argv[4], int(argv[5]))
        print(what)
        return 0 if ok else 1
    if len(argv) == 3 and argv[1] == 'selftest':
        return selftest(argv[2])
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
