#!/bin/bash
# Line ports: calls from a libpri test terminal to numbers whose far end is
# a Unix stream socket played by farend.py: bytes and frames both ways, a
# far end that comes late, goes away mid-call (also mid-frame) or sends
# garbage, a busy or absent far end, data while no call is up; one call
# through the emulated driver in a lab site.
# usage: line_ports.sh BUILDDIR WORKDIR
set -u
BUILD=$1
BIN=$BUILD/bin
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
use_short_workdir "$2"

# isdnterm's pattern: 20 frames of 1 + (37i + 11) mod 300 bytes.
TOTAL=0
for i in $(seq 0 19); do TOTAL=$((TOTAL + 1 + (i * 37 + 11) % 300)); done

line_up() { simctl status "$1" | grep -q ' line=up'; }
field() { simctl status "$1" | tr ' ' '\n' | sed -n "s/^$2=//p"; }

# far NAME ARGS...: farend.py on $SIMDIR/NAME.sock, output in $SIMDIR/NAME.out
far() {
    local name=$1; shift
    python3 "$HERE/farend.py" "$SIMDIR/$name.sock" "$@" >"$SIMDIR/$name.out" 2>&1 &
    FAR_PID=$!
    ISDN_PIDS+=($FAR_PID)
}

term() {  # term NAME ARGS...: isdnterm on the line socket, output in $SIMDIR/NAME.out
    local name=$1; shift
    "$BIN/isdnterm" --line "$SIMDIR/line.sock" --name "$name" --timeout 20 "$@" \
        >"$SIMDIR/$name.out" 2>&1
}

show() { cat "$SIMDIR"/*.out; tail -20 "$SIMDIR/isdnsim.log"; }

# Both modes: isdnsim is there before the far end and keeps trying; what the
# far end sends before any call is dropped and counted; the caller's data go
# to the socket and come back unchanged (frame by frame in hdlc).
for mode in transparent hdlc; do
    SIMDIR=$WORK/echo-$mode
    h=(); idle=68656c6c6f; [ $mode = hdlc ] && { h=(--hdlc); idle=0005$idle; }
    start_sim "$SIMDIR" "A0 1000"$'\n'"L0 line=$SIMDIR/far.sock $mode 5000" || continue
    wait_until 5 grep -q "line port L0: cannot connect" "$SIMDIR/isdnsim.log" ||
        fail "$mode: no connect attempt logged"
    far far --echo "${h[@]}" --send $idle
    wait_until 5 line_up L0 || fail "$mode: isdnsim did not connect to the far end"
    wait_until 5 bash -c "[ \"\$('$BIN/isdnsimctl' '$SIMDIR/ctl.sock' status L0 | grep -o 'lineidle=[0-9]*')\" = lineidle=5 ]" &&
        pass "$mode: 5 bytes sent while no call is up dropped and counted" ||
        fail "$mode: idle bytes not counted ($(field L0 lineidle))"
    if term caller --port A0 --call 5000 --from 1000 --mode $mode --echo &&
       grep -q unchanged "$SIMDIR/caller.out"; then
        pass "$mode: call to a line port, data both ways unchanged"
    else
        fail "$mode: call to a line port"; show
    fi
    [ $mode = hdlc ] && { grep -q "frame boundaries kept" "$SIMDIR/caller.out" ||
        fail "hdlc: frames not checked one by one"; }
    wait_until 5 bash -c "'$BIN/isdnsimctl' '$SIMDIR/ctl.sock' status L0 | grep -q b1=free" ||
        fail "$mode: line port still busy after the call"
    stop_sim "$SIMDIR"
    wait "$FAR_PID"
    want="bytes=$TOTAL"; [ $mode = hdlc ] && want="bytes=$TOTAL frames=20"
    grep -q "^$want" "$SIMDIR/far.out" && pass "$mode: far end got $want" ||
        { fail "$mode: far end got $(cat "$SIMDIR/far.out"), not $want"; }
    check_capture "$SIMDIR/dchannel-A0.pcap" SETUP CONNECT DISCONNECT "RELEASE COMPLETE"
done

# The far end goes away mid-call: the caller is cleared with cause 27, a
# call to the absent far end is refused with 27, and once it is back isdnsim
# connects again and a call works.
SIMDIR=$WORK/far-lost
start_sim "$SIMDIR" $'A0 1000\nL0 line='"$SIMDIR/far.sock"$' 5000'
far far --echo --close-after 100
wait_until 5 line_up L0 || fail "far-lost: not connected"
term caller --port A0 --call 5000 --mode transparent --echo --expect-clear 27 &&
    pass "far end closing mid-call clears the call with cause 27" ||
    { fail "far end closing mid-call"; show; }
grep -q "line port L0: connection lost (closed by the far end)" "$SIMDIR/isdnsim.log" ||
    fail "far end's close not logged"
wait_until 5 bash -c "! '$BIN/isdnsimctl' '$SIMDIR/ctl.sock' status L0 | grep -q ' line=up'"
rm -f "$SIMDIR/far.sock"
term absent --port A0 --call 5000 --expect-cause 27 &&
    pass "call to a line port whose far end is absent: cause 27" || { fail "absent far end"; show; }
far far --echo
wait_until 5 line_up L0 || fail "far-lost: no reconnection"
term again --port A0 --call 5000 --mode transparent --echo && pass "isdnsim connects again to a far end that comes back" ||
    { fail "call after reconnection"; show; }
term intruder --port L0 --call 1000
grep -q "is a line port" "$SIMDIR/intruder.out" && pass "an interface naming a line port is refused" ||
    { fail "interface on a line port"; cat "$SIMDIR/intruder.out"; }
stop_sim "$SIMDIR"

# Garbage from one far end while a call to another is up: a frame cut short
# by the far end's close clears its call (27), an impossible frame length
# drops the connection; both logged; the other call goes on unharmed, and a
# second call to its busy line port is refused with cause 17.
SIMDIR=$WORK/garbage
start_sim "$SIMDIR" "A0 1000"$'\n'"A1 1001"$'\n'"L0 line=$SIMDIR/bad.sock hdlc 5000"$'\n'"L1 line=$SIMDIR/good.sock hdlc 5001"
far good --hdlc --echo --hold 4
good_pid=$FAR_PID
far bad --hdlc --reply 0010aabb --close
wait_until 5 line_up L0 && wait_until 5 line_up L1 || fail "garbage: far ends not connected"
term good --port A1 --call 5001 --echo --mode hdlc &
good_call=$!
ISDN_PIDS+=($good_call)
wait_until 10 bash -c "'$BIN/isdnsimctl' '$SIMDIR/ctl.sock' status L1 | grep -q b1=A1/" ||
    fail "garbage: call to L1 not up"
term busy --port A0 --call 5001 --expect-cause 17 && pass "busy line port: cause 17" ||
    { fail "busy line port"; show; }
term cut --port A0 --call 5000 --mode hdlc --echo --expect-clear 27 &&
    pass "far end closing mid-frame clears its call with cause 27" || { fail "mid-frame close"; show; }
grep -q "line port L0: connection ended mid-frame (2 of 16 bytes), frame dropped" "$SIMDIR/isdnsim.log" &&
    pass "the cut frame is logged" || fail "mid-frame close not logged"
far bad --hdlc --send ffff00
wait_until 5 grep -q "line port L0: bad frame length 65535" "$SIMDIR/isdnsim.log" &&
    pass "an impossible frame length drops the connection, logged" || fail "bad length not logged"
wait_until 5 bash -c "'$BIN/isdnsimctl' '$SIMDIR/ctl.sock' status L0 | grep -q linebad=1" ||
    fail "bad framing not counted"
wait "$good_call" && grep -q "frame boundaries kept" "$SIMDIR/good.out" &&
    pass "the other call went on unharmed" || { fail "the other call suffered"; show; }
simctl ping >/dev/null || fail "isdnsim died"
stop_sim "$SIMDIR"

# Through the emulated driver: a terminal in a lab site calls the line port.
if [ -x "$BIN/labsite" ] && [ -x "$BIN/streamhost" ]; then
    SIMDIR=$WORK/dev
    start_sim "$SIMDIR" "A0 1000"$'\n'"L0 line=$SIMDIR/far.sock 5000"
    far far --echo
    wait_until 5 line_up L0 || fail "dev: not connected"
    "$BIN/labsite" --dir "$SIMDIR/site" --share "$SIMDIR" --timeout 60 \
        --streamhost-args "--isdn te --isdnsim /run/krvl/line.sock --site A --module $BUILD/lib/isdnattach.so" \
        -- isdnterm --dev 0 --call 5000 --mode transparent --echo --name caller --timeout 20 \
        >"$SIMDIR/caller.out" 2>&1 && grep -q unchanged "$SIMDIR/caller.out" &&
        pass "a terminal over the driver reaches the line port's far end" ||
        { fail "call over the driver"; show; }
    stop_sim "$SIMDIR"
fi

finish
