#!/bin/bash
# Layer 1 lost for 2 s in the middle of a call: sigstackd (A0, 1000) calls
# a libpri terminal (A1, 2000) that answers and waits; then isdnsim's
# "lose" (or "deact") takes A0's layer 1 away. The network's data link
# fails with it. Without T309 both ends are cleared and no call is left in
# the network; with ns_ti_309 the call survives the re-established link and
# is cleared normally by the caller afterwards. tshark decodes the captures.
# usage: l1_loss_lab.sh BUILDDIR WORKDIR
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so

# In the site: sigstackd, then one call; l4send waits 2 s after the
# connection before its first block, then 12 s for the answer that never
# comes, and hangs up.
read -r -d '' SCRIPT <<'SH'
sigstackd -f -d 9 & p=$!
for _ in $(seq 100); do [ -p /tmp/.rnis4.fifo ] && break; sleep 0.1; done
timeout 40 l4send -a 2000 -i isdn_0 -s data64 -t 12 -f "$SIM/file" > "$SIM/send.out" 2>&1
echo "send=$?"
# The daemon's DISCONNECT goes out before it is stopped.
for _ in $(seq 50); do grep -q "cleared by the network" "$SIM/far.out" && break; sleep 0.1; done
kill -0 $p && echo alive
kill -TERM $p; wait $p
SH

calls_are() { simctl calls | grep -q "^ok calls=$1 "; }
# Until the far end has been cleared, or SECS seconds.
far_cleared() { wait_until "$1" grep -q "cleared by the network" "$SIMDIR/far.out"; }

# flap NAME HOW T309: one call, A0's layer 1 taken away for 2 s by HOW.
flap() {
    local name=$1 how=$2 t309=$3
    SIMDIR=$WORK/$name
    start_sim "$SIMDIR" $'A0 1000\nA1 2000' || return 1
    S=$SIMDIR/site
    ETSI_NS=$([ "$t309" = on ] && echo "ns_ti_309 on") etsi_config "$S" 0 1000
    head -c 80 /dev/urandom > "$SIMDIR/file"
    "$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A1 --answer --stall --expect-clear -1 \
        --name far --timeout 40 < /dev/null > "$SIMDIR/far.out" 2>&1 &
    T=$!
    ISDN_PIDS+=($T)
    "$BIN/labsite" --dir "$S" --share "$SIMDIR" --timeout 60 --grace 1 \
        --streamhost-args "--isdn te --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
        -- env SIM="$SIMDIR" bash -c "$SCRIPT" < /dev/null > "$S.out" 2>&1 &
    local site=$!
    ISDN_PIDS+=($site)
    # Active at both ends: sigstackd has acknowledged the network's CONNECT.
    connect_acked() { [ "$(count_q931 "$SIMDIR/dchannel-A0.pcap" 0x0f)" -ge 1 ]; }
    if ! wait_until 20 connect_acked; then
        fail "$name: no call"; stop_sim "$SIMDIR"; return 1
    fi
    simctl "$how" A0 > /dev/null
    sleep 2
    simctl act A0 > /dev/null
    if [ "$t309" = on ]; then
        # Kept over the loss: still up once the link is back (libpri's
        # network side re-establishes it within its own T309, 6 s).
        sleep 5
        calls_are 1 && ! grep -q "cleared" "$SIMDIR/far.out" && pass "$name: the call survived the loss" ||
            fail "$name: the call did not survive ($(simctl calls))"
        far_cleared 20 && grep -q "cause 16" "$SIMDIR/far.out" &&
            pass "$name: then cleared by the caller, cause 16" ||
            fail "$name: far end: $(tail -1 "$SIMDIR/far.out")"
    else
        far_cleared 8 && pass "$name: far end cleared: $(grep -o 'cause [0-9]*' "$SIMDIR/far.out")" ||
            fail "$name: far end not cleared"
        calls_are 0 && pass "$name: no call left in the network" ||
            fail "$name: network: $(simctl calls)"
    fi
    wait $site
    local rc=$?
    stop_sim "$SIMDIR"
    [ $rc -eq 0 ] && grep -q '^alive$' "$S.out" && pass "$name: sigstackd stayed up" ||
        { fail "$name: site (status $rc)"; tail -n 5 "$S.out"; tail -n 30 "$SIMDIR/isdnsim.log"; }
    grep -q "the network's data links released (layer 1 lost)" "$SIMDIR/isdnsim.log" ||
        fail "$name: isdnsim did not log the loss"
    check_capture "$SIMDIR/dchannel-A0.pcap" SETUP CONNECT STATUS
    check_capture "$SIMDIR/dchannel-A1.pcap" SETUP CONNECT
}

while read -r name how t309; do
    flap "$name" "$how" "$t309"
done <<'EOF'
lose-no-t309 lose off
deact-no-t309 deact off
lose-t309 lose on
EOF

finish
