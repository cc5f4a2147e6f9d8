#!/bin/bash
# Linux's pppd at the far end of a call: a test terminal in a lab site
# calls, over the emulated driver, an isdnsim line port whose socket is
# the PPP peer VM's serial line, and hands its B channel (transparent) to
# our LCP client.  pppd's first LCP Configure-Request must arrive on our
# side well framed (flag, address 0xFF, control 0x03, protocol 0xC021,
# good FCS); the client then opens LCP and closes it, pppd ends, and the
# VM stops by itself.
# usage: vm_call_test.sh BUILDDIR WORKDIR
set -u
BUILD=$1
BIN=$BUILD/bin
here=$(cd "$(dirname "$0")" && pwd)
VM=$here/../pppvm/pppvm
FRAME=$here/../pppvm/pppframe.py
"$VM" image > /dev/null || { echo "SKIP: the PPP peer VM image cannot be built"; exit 77; }
. "$here/../isdn_platform/lib.sh"
use_short_workdir "$2"
SIMDIR=$WORK/sim
R=$WORK/vm
trap '"$VM" kill "$R" 2>/dev/null; isdn_cleanup' EXIT

# isdnsim keeps trying the socket until the VM is there.
start_sim "$SIMDIR" "A0 1000
L0 line=$R/s1.sock transparent 5000" || { finish; exit 1; }
W=$SIMDIR/w   # seen by the site at the same path
mkdir -p "$W"

"$FRAME" client "$W/relay.sock" --listen --open --timeout 120 > "$WORK/client.out" 2>&1 &
client=$!
ISDN_PIDS+=($client)
# The terminal calls once the VM's pppd runs and the line port is up.
"$BIN/labsite" --dir "$WORK/site" --share "$SIMDIR" --timeout 120 --grace 1 \
    --streamhost-args "--isdn te --isdnsim /run/krvl/line.sock --site A --module $BUILD/lib/isdnattach.so" \
    -- bash -c "
        for _ in \$(seq 1 900); do [ -e $W/go ] && break; sleep 0.1; done
        [ -e $W/go ] || { echo 'no go'; exit 1; }
        isdnterm --dev 0 --call 5000 --from 1000 --mode transparent --timeout 60 --relay $W/relay.sock" \
    > "$WORK/site.out" 2>&1 &
site=$!
ISDN_PIDS+=($site)

# lcp-restart 1: a request every second once the call is up (what pppd
# sends while no call is up is dropped); lcp-max-configure bounds pppd's
# life should the call never come.
echo "exec pppd /dev/ttyS1 115200 noauth local nocrtscts nodetach debug logfd 1 noipv6 lcp-restart 1 lcp-max-configure 60 192.0.2.1:192.0.2.2" \
    > "$WORK/run.sh"
"$VM" boot -l 150 "$R" "$WORK/run.sh" && pass "pppd runs in the VM" || fail "the VM did not get pppd running"
wait_until 10 bash -c "'$BIN/isdnsimctl' '$SIMDIR/ctl.sock' status L0 | grep -q line=up" &&
    pass "the line port reached the VM's serial line" || fail "line port not up: $(simctl status L0)"
touch "$W/go"
wait $client
client_rc=$?
wait $site
site_rc=$?
cat "$WORK/client.out"

grep -q '^confreq=ok' "$WORK/client.out" &&
    pass "pppd's first LCP Configure-Request arrived well framed on our side of the B channel" ||
    fail "no valid LCP Configure-Request from the B channel"
[ $client_rc -eq 0 ] && grep -q '^lcp=opened' "$WORK/client.out" && grep -q '^lcp=closed' "$WORK/client.out" &&
    pass "LCP opened and closed with pppd across the call" || fail "client status $client_rc"
[ $site_rc -eq 0 ] && grep -q 'relay closed' "$WORK/site.out" && grep -q 'done' "$WORK/site.out" &&
    pass "the terminal cleared the call when the client was done" || fail "terminal status $site_rc"
"$VM" stop "$R" 30 && pass "the VM stopped by itself" || fail "the VM did not stop by itself"
for l in 'rcvd \[LCP ConfAck id=0x[0-9a-f]+ ' 'LCP terminated by peer' '^pppvm: run.sh exited'; do
    grep -qE "$l" "$R/console.log" && pass "console: $l" || fail "console lacks $l"
done
check_capture "$SIMDIR/dchannel-A0.pcap" SETUP CONNECT DISCONNECT
stop_sim "$SIMDIR"

if [ "$FAILS" -ne 0 ]; then
    cat "$WORK/site.out"
    echo "--- console"; cat "$R/console.log"
    tail -20 "$SIMDIR/isdnsim.log"
fi
finish
