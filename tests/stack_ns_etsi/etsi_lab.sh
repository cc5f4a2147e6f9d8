#!/bin/bash
# ETSI call signalling of sigstackd against the simulated network (libpri on
# the network side, in isdnsim): a call from interface 0 (1000) to
# interface 1 (2000) answered by l4recv and cleared by the caller, then a
# call to a number the network does not know. Observed: the transfer, the
# daemon staying up, and the Q.931 messages of both interfaces in isdnsim's
# captures, decoded by tshark, in the order the user side must send them.
# usage: etsi_lab.sh BUILDDIR WORKDIR
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so
SIMDIR=$WORK/sim

start_sim "$SIMDIR" $'A0 1000\nA1 2000' || { finish; exit 1; }
SITE=$SIMDIR/site
etsi_config "$SITE" 0 1000
etsi_config "$SITE" 1 2000
head -c 2000 /dev/urandom > "$SITE/file"

"$BIN/labsite" --dir "$SITE" --share "$SIMDIR" --timeout 120 --grace 1 \
    --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
    -- bash -c "
  log=/var/opt/KRVLisdn/log
  waitlog() { for _ in \$(seq 1 \${2:-100}); do grep -q -- \"\$1\" \$log 2>/dev/null && return 0; sleep 0.1; done; echo \"missing: \$1\"; return 1; }
  sigstackd -f -d 9 & p=\$!
  waitlog 'create_fifo' || exit 1
  for _ in \$(seq 1 100); do [ -p /tmp/.rnis4.fifo ] && break; sleep 0.1; done
  sleep 3
  timeout 40 l4recv -f $SITE/got > $SITE/recv.out 2> $SITE/recv.err & r=\$!
  for _ in \$(seq 1 50); do [ -p /tmp/.bcppp.fifo ] && break; sleep 0.1; done
  timeout 40 l4send -a 2000 -i isdn_0 -s data64 -n 1 -t 20 -f $SITE/file > $SITE/send.out 2> $SITE/send.err
  echo send=\$?
  wait \$r; echo recv=\$?
  timeout 40 l4send -a 3999 -i isdn_0 -s data64 -n 1 -t 10 -f $SITE/file > $SITE/send2.out 2> $SITE/send2.err
  echo unknown=\$?
  sleep 1
  kill -0 \$p && echo alive
  kill -TERM \$p; wait \$p; echo daemon=\$?
" > "$SIMDIR/site.out" 2>&1
stop_sim "$SIMDIR"

out=$SIMDIR/site.out
grep -q '^send=0$' "$out" && pass "the call carried the file" || fail "l4send: $(grep send= "$out")"
grep -q '^recv=0$' "$out" && cmp -s "$SITE/file" "$SITE/got" && pass "l4recv got the same file" ||
    fail "l4recv: $(grep recv= "$out")"
grep -q '^unknown=0$' "$out" && fail "a call to an unknown number succeeded" ||
    pass "a call to an unknown number failed: $(grep unknown= "$out")"
grep -q '^alive$' "$out" && pass "sigstackd stayed up" || fail "sigstackd ended"
grep -q 'aborted' "$SITE/var/log" 2>/dev/null && fail "the daemon's log says aborted"

A0=$SIMDIR/dchannel-A0.pcap
A1=$SIMDIR/dchannel-A1.pcap
check_capture "$A0" SETUP CONNECT
check_capture "$A1" SETUP CONNECT
# Caller: SETUP; the network's CALL PROCEEDING, ALERTING and CONNECT; our
# CONNECT ACKNOWLEDGE; our DISCONNECT, the network's RELEASE, our RELEASE
# COMPLETE. Then the unknown number: SETUP, refused by RELEASE COMPLETE.
q931_order "$A0" u:0x05 n:0x02 n:0x01 n:0x07 u:0x0f u:0x45 n:0x4d u:0x5a u:0x05 n:0x5a
# Answerer: the network's SETUP; our CALL PROCEEDING, ALERTING and CONNECT;
# its CONNECT ACKNOWLEDGE; its DISCONNECT, our RELEASE, its RELEASE COMPLETE.
q931_order "$A1" n:0x05 u:0x02 u:0x01 u:0x07 n:0x0f n:0x45 u:0x4d n:0x5a

[ -n "${KEEP:-}" ] && cp -r "$SIMDIR" "$KEEP"
finish
