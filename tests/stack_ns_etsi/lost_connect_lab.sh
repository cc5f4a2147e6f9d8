#!/bin/bash
# A call whose CONNECT never reaches the caller: interface 0 (1000) calls
# interface 1 (2000). isdnsim passes the network's first two I frames to
# interface 0 (CALL PROCEEDING, ALERTING) and drops the CONNECT; it passes
# the caller's two acknowledgements and drops its answers to the network's
# three polls, so the network resets the link and reports the call active
# (STATUS). The caller, still in its call-delivered state with no timer
# running, must clear the call (RELEASE COMPLETE, cause #101) instead of
# holding it and its B channel for ever; the network then clears the far
# end.
# usage: lost_connect_lab.sh BUILDDIR WORKDIR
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
head -c 200 /dev/urandom > "$SITE/file"
# The first matching rule takes each frame: 1 ms delays let frames pass.
simctl delay A0 down 1 2 i >/dev/null
simctl drop A0 down 1 i >/dev/null
simctl delay A0 up 1 2 s >/dev/null
simctl drop A0 up 3 s >/dev/null

"$BIN/labsite" --dir "$SITE" --share "$SIMDIR" --timeout 120 --grace 1 \
    --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
    -- bash -c "
  log=/var/opt/KRVLisdn/log
  waitlog() { for _ in \$(seq 1 \${2:-100}); do grep -q -- \"\$1\" \$log 2>/dev/null && return 0; sleep 0.1; done; echo \"missing: \$1\"; return 1; }
  sigstackd -f -d 9 & p=\$!
  waitlog 'create_fifo' || exit 1
  for _ in \$(seq 1 100); do [ -p /tmp/.rnis4.fifo ] && break; sleep 0.1; done
  sleep 3
  timeout 60 l4recv -f $SITE/got > $SITE/recv.out 2> $SITE/recv.err & r=\$!
  for _ in \$(seq 1 50); do [ -p /tmp/.bcppp.fifo ] && break; sleep 0.1; done
  start=\$(date +%s)
  timeout 60 l4send -a 2000 -i isdn_0 -s data64 -n 1 -t 40 -f $SITE/file > $SITE/send.out 2> $SITE/send.err
  echo send=\$? after=\$((\$(date +%s) - start))
  wait \$r; echo recv=\$?
  waitlog 'STATUS reports call state 10 in call state 4, cleared' 10
  isdnsimctl /run/krvl/ctl.sock calls
  kill -0 \$p && echo alive
  kill -TERM \$p; wait \$p; echo daemon=\$?
" > "$SIMDIR/site.out" 2>&1
stop_sim "$SIMDIR"

out=$SIMDIR/site.out
grep -q 'fault: dropped down frame (i' "$SIMDIR/isdnsim.log" && pass "the CONNECT was dropped" ||
    fail "no I frame dropped"
# Cleared at the network's STATUS, seconds after the call began: not at
# l4send's own limit of 40 s.
a=$(sed -n 's/^send=\([0-9]*\) after=\([0-9]*\)$/\1 \2/p' "$out")
[ -n "$a" ] && [ "${a% *}" != 0 ] && [ "${a#* }" -lt 20 ] && pass "the caller's call ended (send=${a% *}, ${a#* } s)" ||
    fail "the caller's call: $(grep send= "$out")"
grep -q '^recv=' "$out" && ! grep -q '^recv=124$' "$out" && pass "the far end was cleared: $(grep recv= "$out")" ||
    fail "the far end: $(grep recv= "$out")"
grep -q 'active=0' "$out" && pass "no call left in the network" || fail "network: $(grep calls= "$out")"
grep -q '^alive$' "$out" && pass "sigstackd stayed up" || fail "sigstackd ended"
grep -q 'STATUS reports call state 10 in call state 4, cleared' "$SITE/var/log" &&
    pass "the daemon logged the mismatch" || fail "no mismatch in the daemon's log"

A0=$SIMDIR/dchannel-A0.pcap
check_capture "$A0" SETUP CONNECT STATUS "RELEASE COMPLETE"
# After the reset: the network's STATUS (call state Active), our RELEASE
# COMPLETE with cause #101 and the STATUS's type as diagnostic.
v=$(tshark -r "$A0" -Y 'q931.message_type == 0x5a' -T fields -e q931.cause_value -e q931.cause_call.message_type 2>/dev/null | head -1)
case "$v" in
101*0x7d*) pass "RELEASE COMPLETE with cause 101 ($v)" ;;
*) fail "RELEASE COMPLETE cause: '$v'" ;;
esac
s=$(tshark -r "$A0" -Y 'q931.message_type == 0x7d' -T fields -e q931.call_state 2>/dev/null | head -1)
[ "$s" = 0x0a ] && pass "the network reported the call active" || fail "STATUS call state '$s'"
[ -n "${KEEP:-}" ] && cp -r "$SIMDIR" "$KEEP"
finish
