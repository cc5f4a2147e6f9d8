#!/bin/bash
# The access module between two sites sharing isdnsim: the stand-in
# daemon with l4appip.so in site A calls l4recv in site B (to_l4recv), or
# takes the call l4send places from site B (from_l4send); the file crosses
# the B channel unchanged and the hang-up reaches the other end.
# usage: l4appip_sites.sh BUILDDIR WORKDIR CASE
set -u
BUILD=$1
CASE=$3
SITES_IFPPP=
. "$(dirname "$(dirname "$0")")/ppp_lab/sites.sh"
sites_start "$2" || { finish; exit 1; }
head -c 40000 /dev/urandom > "$W/file"

case $CASE in
to_l4recv)
    site_run B '
        timeout 60 l4recv -f $W/got > $W/recv.out 2> $W/recv.err & r=$!
        for _ in $(seq 1 50); do grep -q "Waiting for incoming" $W/recv.out && break; sleep 0.1; done
        touch $W/b.ready
        wait $r; echo "recv=$?"
        log_wait free_context: || echo "call not ended"' > "$WORK/b.out" 2>&1 &
    A_CMDS='
        site_wait $W/b.ready || { echo "site B not ready"; exit 1; }
        timeout 60 l4appip_host -c $PEER -i 0 -f $W/file -h out > $W/host.ev 2> $W/host.err
        echo "host=$?"
        log_wait free_context: || echo "call not ended"' ;;
from_l4send)
    site_run B '
        site_wait $W/a.ready || { echo "site A not ready"; exit 1; }
        timeout 60 l4send -a $PEER -i isdn_0 -s data64 -t 20 -f $W/file > $W/send.out 2> $W/send.err
        echo "send=$?"
        log_wait free_context: || echo "call not ended"' > "$WORK/b.out" 2>&1 &
    A_CMDS='
        timeout 60 l4appip_host -l -o $W/got > $W/host.ev 2> $W/host.err & h=$!
        for _ in $(seq 1 50); do grep -q "^ready" $W/host.ev && break; sleep 0.1; done
        touch $W/a.ready
        wait $h; echo "host=$?"
        log_wait free_context: || echo "call not ended"' ;;
esac
b=$!
ISDN_PIDS+=($b)
site_run A "$A_CMDS" > "$WORK/a.out" 2>&1
a_rc=$?
wait $b
b_rc=$?
sites_stop

E=$W/host.ev
[ $a_rc -eq 0 ] && grep -q '^host=0$' "$WORK/a.out" && pass "$CASE: the stand-in in site A ends cleanly" ||
    fail "$CASE: site A: status $a_rc"
grep -q 'call not ended' "$WORK/a.out" "$WORK/b.out" && fail "$CASE: a call context was not freed"
grep -q '^bad_event\|unknown handle' "$E" && fail "$CASE: stray event or unknown handle in site A"
cmp -s "$W/file" "$W/got" && pass "$CASE: the file crossed unchanged" || fail "$CASE: file differs or missing"
case $CASE in
to_l4recv)
    [ $b_rc -eq 0 ] && grep -q '^recv=0$' "$WORK/b.out" && pass "$CASE: l4recv in site B" || fail "$CASE: site B: status $b_rc"
    grep -q '^cfm out handle [0-9]* B [12] rate 64 ' "$E" && pass "$CASE: call connected at 64 kbit/s" || fail "$CASE: no confirmation"
    grep -q '^sent 500 blocks acks 500$' "$E" && pass "$CASE: every block acknowledged by l4recv" || fail "$CASE: blocks"
    grep -q '^hangup out$' "$E" && grep -q 'Done\.' "$W/recv.out" && pass "$CASE: l4recv sees the hang-up" ||
        fail "$CASE: hang-up not seen"
    grep -q 'calling_adddress 1000 ' "$W/recv.out" && pass "$CASE: site B sees site A's number" || fail "$CASE: calling number"
    ;;
from_l4send)
    [ $b_rc -eq 0 ] && grep -q '^send=0$' "$WORK/b.out" && pass "$CASE: l4send in site B" || fail "$CASE: site B: status $b_rc"
    grep -q '^call_ind from 2000$' "$E" && pass "$CASE: the offered call carries site B's number" || fail "$CASE: no call_ind"
    grep -q '^cfm in handle [0-9]* B [12] rate 64 code 1024 ' "$E" && pass "$CASE: offered call connected" || fail "$CASE: no confirmation"
    grep -q '^disc_ind in handle' "$E" && pass "$CASE: l4send's hang-up reaches the module" || fail "$CASE: no disc_ind"
    ;;
esac
check_capture "$SIMDIR/dchannel-A0.pcap" SETUP CONNECT DISCONNECT
if [ "$FAILS" -ne 0 ]; then
    cat "$WORK"/a.out "$WORK"/b.out "$W"/*.err "$E"
    for s in A B; do echo "--- log of site $s"; tail -30 "$(site_log $s)"; done
    tail -20 "$SIMDIR/isdnsim.log"
fi
finish
