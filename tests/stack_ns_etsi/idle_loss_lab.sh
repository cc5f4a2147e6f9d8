#!/bin/bash
# Layer 1 lost for a while with no call and no traffic, then back: the
# first dial afterwards must connect. sigstackd has interface 0 (1000,
# port A0) and interface 1 (2000, port A1, l4recv answering); after a
# first call has set up A0's data link, isdnsim's "lose" takes A0's line
# for LOSE seconds (default 6: longer than the network's SABME
# retransmissions, N200 + 1 at T200), then "act"; l4send 1000 -> 2000 at
# once must carry its file. CYCLES times (default 5).
# usage: idle_loss_lab.sh BUILDDIR WORKDIR
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
LOSE=${LOSE:-6}
CYCLES=${CYCLES:-5}
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
SIMDIR=$WORK/sim
start_sim "$SIMDIR" $'A0 1000\nA1 2000' || { finish; exit 1; }
SITE=$SIMDIR/site
etsi_config "$SITE" 0 1000
etsi_config "$SITE" 1 2000
head -c 800 /dev/urandom > "$SITE/file"

"$BIN/labsite" --dir "$SITE" --share "$SIMDIR" --timeout $((60 + CYCLES * (LOSE + 15))) --grace 1 \
    --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A --module $BUILD/lib/isdnattach.so" \
    -- bash -c "
  sigstackd -f -d 9 & p=\$!
  for _ in \$(seq 1 100); do [ -p /tmp/.rnis4.fifo ] && break; sleep 0.1; done
  call() {
    timeout 60 l4recv -f $SITE/got.\$1 > $SITE/recv.\$1 2>&1 & r=\$!
    for _ in \$(seq 1 50); do [ -p /tmp/.bcppp.fifo ] && break; sleep 0.1; done
    timeout 60 l4send -a 2000 -i isdn_0 -s data64 -t 10 -f $SITE/file > $SITE/send.\$1 2>&1
    echo \"call \$1: send=\$?\"
    wait \$r
  }
  call 0
  for i in \$(seq 1 $CYCLES); do
    : > $SIMDIR/lose.\$i
    for _ in \$(seq 1 $((LOSE * 10 + 100))); do [ -e $SIMDIR/back.\$i ] && break; sleep 0.1; done
    call \$i
  done
  kill -0 \$p && echo alive
  kill -TERM \$p; wait \$p
" > "$SIMDIR/site.out" 2>&1 &
site=$!
ISDN_PIDS+=($site)
for i in $(seq 1 "$CYCLES"); do
    wait_until 60 test -e "$SIMDIR/lose.$i" || { fail "cycle $i: the site did not get there"; break; }
    simctl lose A0 > /dev/null
    sleep "$LOSE"
    simctl act A0 > /dev/null
    : > "$SIMDIR/back.$i"
done
wait $site
site_rc=$?
stop_sim "$SIMDIR"

out=$SIMDIR/site.out
grep -q '^call 0: send=0$' "$out" && pass "a first call set the data link up" || fail "first call: $(grep 'call 0' "$out")"
for i in $(seq 1 "$CYCLES"); do
    grep -q "^call $i: send=0$" "$out" && cmp -s "$SITE/file" "$SITE/got.$i" &&
        pass "cycle $i: the first dial after $LOSE s of lost line connected and carried the file" ||
        fail "cycle $i: $(grep "^call $i:" "$out")"
done
[ $site_rc -eq 0 ] && grep -q '^alive$' "$out" && pass "sigstackd stayed up" || fail "site: status $site_rc"
# Each loss outlasted the network's attempts at its link (N200 + 1 = 4
# SABMEs, one a second), the point where it would otherwise give up.
sabme=$(tshark -r "$SIMDIR/dchannel-A0.pcap" \
            -Y 'lapd.sapi == 0 && lapd.cr == 1 && lapd.control.u_modifier_cmd == 0x1b' 2>/dev/null | wc -l)
[ "$sabme" -ge $((4 * CYCLES)) ] && pass "the network tried its link $sabme times in the losses" ||
    fail "only $sabme SABMEs from the network: the losses were too short to test anything"
# The terminal's TEI survived the losses: no new assignment.
first=$(tshark -r "$SIMDIR/dchannel-A0.pcap" -Y 'lapd.sapi == 63 && tei.msg == 2' 2>/dev/null | wc -l)
[ "$first" -eq 1 ] && pass "one TEI assignment for the whole run" || fail "TEI assignments: $first"
check_capture "$SIMDIR/dchannel-A0.pcap" SETUP CONNECT
if [ "$FAILS" -ne 0 ]; then
    cat "$out"
    grep -v 'frame, ' "$SIMDIR/isdnsim.log" | tail -30
    grep -E 'state [0-9] ->|clear cause' "$SITE/var/log" | tail -20
fi
finish
