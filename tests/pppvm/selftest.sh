#!/bin/bash
# The PPP peer VM on its own: pppd's LCP spoken straight over the line's
# socket, two lines at once, and the bounds that stop a VM which does not
# stop by itself.
# usage: selftest.sh CASE    (lcp | two_lines | bounds)
set -u
here=$(cd "$(dirname "$0")" && pwd)
VM=$here/pppvm
FRAME=$here/pppframe.py
CASE=$1
img=$("$VM" image) || { echo "SKIP: the PPP peer VM image cannot be built (see above)"; exit 77; }
echo "image: $img"
W=$(mktemp -d /tmp/pppvm-test.XXXXXX)
RUNS=()
cleanup() {
    local r
    for r in "${RUNS[@]}"; do "$VM" kill "$r"; done
    [ "$FAILS" -eq 0 ] && rm -rf "$W"
}
trap cleanup EXIT
FAILS=0
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
pass() { echo "ok: $*"; }
show() { echo "--- console of $1"; "$VM" log "$1"; }
OPTS="115200 noauth local nocrtscts nodetach debug logfd 1 noipv6 lcp-restart 1"

case $CASE in
lcp)
    # Our client acks pppd's request, has its own acked, then closes LCP:
    # pppd ends and the VM with it.
    R=$W/vm; RUNS+=("$R")
    echo "exec pppd /dev/ttyS1 $OPTS 192.0.2.1:192.0.2.2" > "$W/run.sh"
    "$VM" boot -l 120 "$R" "$W/run.sh" || fail "pppd did not start"
    "$FRAME" client "$R/s1.sock" --open --timeout 30 > "$W/client.out" 2>&1
    rc=$?
    cat "$W/client.out"
    [ $rc -eq 0 ] && pass "LCP opened and closed with pppd" || fail "client status $rc"
    grep -q '^confreq=ok' "$W/client.out" && pass "pppd's first Configure-Request is well framed" ||
        fail "no valid Configure-Request"
    "$VM" stop "$R" 30 && pass "the VM stopped by itself" || fail "the VM did not stop by itself"
    for l in 'rcvd \[LCP ConfAck id=0x[0-9a-f]+ ' 'sent \[LCP ConfAck id=0x41\]' 'LCP terminated by peer' \
             '^pppvm: run.sh exited'; do
        grep -qE "$l" "$R/console.log" && pass "console: $l" || fail "console lacks $l"
    done
    [ $FAILS -eq 0 ] || show "$R"
    ;;
two_lines)
    # Two pppd, one per line; each line's socket carries its own pppd's
    # LCP, and each pppd ends when its link is closed.
    R=$W/vm; RUNS+=("$R")
    cat > "$W/run.sh" <<EOF
pppd /dev/ttyS2 $OPTS 192.0.2.3:192.0.2.4 &
pppd /dev/ttyS1 $OPTS 192.0.2.1:192.0.2.2
wait
EOF
    "$VM" boot -n 2 -l 120 "$R" "$W/run.sh" || fail "pppd did not start on both lines"
    "$FRAME" client "$R/s1.sock" --open --timeout 30 > "$W/c1.out" 2>&1 & c1=$!
    "$FRAME" client "$R/s2.sock" --open --timeout 30 > "$W/c2.out" 2>&1
    rc2=$?
    wait $c1; rc1=$?
    [ $rc1 -eq 0 ] && [ $rc2 -eq 0 ] && pass "LCP opened and closed on each line" ||
        { fail "clients $rc1 $rc2"; cat "$W"/c?.out; }
    "$VM" stop "$R" 30 && pass "the VM stopped by itself" || fail "the VM did not stop by itself"
    n=$(grep -o "LCP terminated by peer" "$R/console.log" | wc -l)
    [ "$n" = 2 ] && pass "both pppd ended" || fail "$n pppd ended"
    [ $FAILS -eq 0 ] || show "$R"
    ;;
bounds)
    # A VM whose script never ends: one is killed by its life bound, the
    # other by stop; both at once in their own run directories.
    echo "sleep 600" > "$W/run.sh"
    A=$W/a; B=$W/b; RUNS+=("$A" "$B")
    "$VM" boot -l 120 -u '^pppvm: run.sh starts' "$B" "$W/run.sh" || fail "VM b did not start"
    "$VM" boot -l 10 -u '' "$A" "$W/run.sh" || fail "VM a did not start"
    "$VM" running "$A" && "$VM" running "$B" && pass "two VMs run at once" || fail "VMs not both running"
    [ "$(realpath "$A/s1.sock")" != "$(realpath "$B/s1.sock")" ] && [ -S "$A/s1.sock" ] && [ -S "$B/s1.sock" ] &&
        pass "each VM has its own line socket" || fail "line sockets"
    "$VM" stop "$B" 1 && fail "stop says VM b stopped by itself"
    "$VM" running "$B" && fail "VM b still runs after stop" || pass "stop killed VM b"
    "$VM" stop "$A" 60 && fail "stop says VM a stopped by itself"
    [ "$(cat "$A/exit")" = 137 ] && pass "VM a killed at the end of its life" ||
        fail "VM a exit $(cat "$A/exit")"
    "$VM" running "$A" && fail "VM a still runs"
    ;;
*)
    echo "unknown case $CASE"; exit 2 ;;
esac
echo "$CASE: $FAILS failed"
[ $FAILS -eq 0 ]
