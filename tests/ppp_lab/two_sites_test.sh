#!/bin/bash
# The two-site lab at work: l4recv in site B answers a call l4send places
# from site A through isdnsim, and the file crosses unchanged; both
# interfaces' D channels show the call, tshark decodes them.
# usage: two_sites_test.sh BUILDDIR WORKDIR
set -u
BUILD=$1
. "$(dirname "$0")/sites.sh"
sites_start "$2" || { finish; exit 1; }
head -c 50000 /dev/urandom > "$W/file"

site_run B '
    ip -o link show ifppp0 > $W/b.ifppp0 2>&1
    timeout 60 l4recv -f $W/got > $W/recv.out 2> $W/recv.err & r=$!
    for _ in $(seq 1 50); do [ -p /tmp/.bcppp.fifo ] && break; sleep 0.1; done
    touch $W/b.ready
    wait $r; echo "recv=$?"
    log_wait free_context: || echo "call not ended"' > "$WORK/b.out" 2>&1 &
b=$!
ISDN_PIDS+=($b)
site_run A '
    ip -o link show ifppp0 > $W/a.ifppp0 2>&1
    site_wait $W/b.ready || { echo "site B not ready"; exit 1; }
    timeout 60 l4send -a $PEER -i isdn_0 -s data64 -t 20 -f $W/file > $W/send.out 2> $W/send.err
    echo "send=$?"
    log_wait free_context: || echo "call not ended"' > "$WORK/a.out" 2>&1
a_rc=$?
wait $b
b_rc=$?
sites_stop

[ $a_rc -eq 0 ] && grep -q '^send=0$' "$WORK/a.out" && pass "l4send in site A" || fail "site A: status $a_rc"
[ $b_rc -eq 0 ] && grep -q '^recv=0$' "$WORK/b.out" && pass "l4recv in site B" || fail "site B: status $b_rc"
grep -q 'call not ended' "$WORK/a.out" "$WORK/b.out" && fail "a daemon did not free the call's context"
cmp -s "$W/file" "$W/got" && pass "the file arrived unchanged in site B" || fail "file differs or missing"
grep -q 'calling_adddress 1000 ' "$W/recv.out" && pass "site B sees site A's number" ||
    fail "no calling number 1000 in l4recv's output"
for s in a b; do
    grep -q ': ifppp0: <POINTOPOINT' "$W/$s.ifppp0" && pass "site $s has its TUN interface ifppp0" ||
        fail "site $s: $(cat "$W/$s.ifppp0")"
done
check_capture "$SIMDIR/dchannel-A0.pcap" SETUP CONNECT DISCONNECT
check_capture "$SIMDIR/dchannel-B0.pcap" SETUP CONNECT DISCONNECT
if [ "$FAILS" -ne 0 ]; then
    cat "$WORK"/a.out "$WORK"/b.out "$W"/*.err
    for s in A B; do echo "--- log of site $s"; tail -30 "$(site_log $s)"; done
    tail -20 "$SIMDIR/isdnsim.log"
fi
finish
