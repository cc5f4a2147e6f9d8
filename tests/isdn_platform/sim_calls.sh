#!/bin/bash
# Calls through isdnsim between two libpri test terminals speaking the line
# protocol directly: both B-channel modes, clearing from either side,
# refusals (unknown number, busy), a lost D-channel frame recovered by
# LAPD, a peer lost mid-call, bad input, several terminals on one bus;
# tshark decodes every capture.
# usage: sim_calls.sh BINDIR WORKDIR
set -u
BIN=$1
WORK=$2
. "$(dirname "$0")/lib.sh"
use_short_workdir "$WORK"
PLAN=$'# port numbers\nA0 1000\nA1 2000 2001\nA2 3000'

# call NAME CALLEE-ARGS -- CALLER-ARGS: one call from A0 to 2000 on A1.
call() {
    local name=$1; shift
    local ca=()
    while [ "$1" != "--" ]; do ca+=("$1"); shift; done; shift
    SIMDIR=$WORK/$name
    start_sim "$SIMDIR" "$PLAN" || return 1
    "$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A1 --answer --name callee --timeout 20 \
        "${ca[@]}" >"$SIMDIR/callee.out" 2>&1 &
    local callee=$!
    ISDN_PIDS+=($callee)
    wait_until 5 port_ready A1 || fail "$name: A1 not ready"
    [ -n "${BEFORE_CALL:-}" ] && eval "$BEFORE_CALL"
    "$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A0 --call "${CALLED:-2000}" --from 1000 --name caller \
        --timeout 20 "$@" >"$SIMDIR/caller.out" 2>&1
    CALLER_RC=$?
    wait "$callee"
    CALLEE_RC=$?
    [ -n "${AFTER_CALL:-}" ] && eval "$AFTER_CALL"
    stop_sim "$SIMDIR"
}

expect_ok() {
    local name=$1
    if [ "$CALLER_RC" -eq 0 ] && [ "$CALLEE_RC" -eq 0 ]; then
        pass "$name"
    else
        fail "$name: caller $CALLER_RC, callee $CALLEE_RC"
        cat "$SIMDIR/caller.out" "$SIMDIR/callee.out"
        tail -20 "$SIMDIR/isdnsim.log"
    fi
}

# The direction in the capture makes tshark tell commands from responses:
# SABME with its P bit is a command, UA with F a response.
FULL_CALL=("Identity Request" "Identity Assigned" "U P, func=SABME" "U F, func=UA" "SETUP"
           "CONNECT" "DISCONNECT" "RELEASE" "RELEASE COMPLETE")

for mode in hdlc transparent; do
    for who in caller callee; do
        name=$mode-$who-clears
        if [ $who = caller ]; then
            call "$name" --mode $mode --clear peer -- --mode $mode --clear self
        else
            call "$name" --mode $mode --clear self -- --mode $mode --clear peer
        fi
        expect_ok "$name"
        grep -q "unchanged" "$SIMDIR/caller.out" && grep -q "unchanged" "$SIMDIR/callee.out" ||
            fail "$name: data not checked both ways"
        check_capture "$SIMDIR/dchannel-A0.pcap" "${FULL_CALL[@]}" "CALL PROCEEDING"
        check_capture "$SIMDIR/dchannel-A1.pcap" "${FULL_CALL[@]}" "ALERTING"
    done
done
grep -q "frame boundaries kept" "$WORK/hdlc-caller-clears/callee.out" ||
    fail "HDLC frames were not checked one by one"
# The called port is offered the call on the broadcast link (TEI 127).
setup_teis() { tshark -r "$1" -Y "q931.message_type == 0x05" -T fields -e lapd.tei 2>/dev/null | sort -u | xargs; }
t=$(setup_teis "$WORK/hdlc-caller-clears/dchannel-A1.pcap")
[ "$t" = 127 ] && pass "SETUP offered on the broadcast link" || fail "SETUP offered on TEI '$t', not 127"

# Calls in a row on one link: the TEI and the data link are set up once,
# and the next SETUP may reach the callee while it still releases the last
# call (no pause between the calls).
call calls-in-a-row --calls 3 --clear peer -- --calls 3 --clear self
expect_ok "three calls in a row on one link"
grep -q "call 3: cleared by us" "$SIMDIR/caller.out" &&
    grep -q "call 3: cleared by the network" "$SIMDIR/callee.out" ||
    fail "calls in a row: not every call cleared"
n=$(count_q931 "$SIMDIR/dchannel-A0.pcap" 0x05)
s=$(tshark -r "$SIMDIR/dchannel-A0.pcap" 2>/dev/null | grep -c "func=SABME")
[ "$n" = 3 ] && [ "$s" = 1 ] && pass "calls in a row: 3 SETUPs on one data link" ||
    fail "calls in a row: $n SETUPs, $s link set-ups"
check_capture "$SIMDIR/dchannel-A1.pcap" "${FULL_CALL[@]}"

# Other networks and the point-to-point link: plan options and the
# terminals' switch type, one call each.
for v in "ni2:ni2" "dms100:dms100" "5ess:5ess" "ptp:euroisdn --ptp" "ni2 ptp:ni2 --ptp"; do
    opts=${v%%:*}
    term=${v#*:}
    popts=""
    for o in $opts; do
        case $o in ptp) popts+=" ptp" ;; *) popts+=" network=$o" ;; esac
    done
    name="variant-${opts// /-}"
    PLAN="A0$popts 1000"$'\n'"A1$popts 2000 2001"
    call "$name" --switch $term --clear peer -- --switch $term --clear self
    expect_ok "$name"
    if [[ $opts == *ptp* ]]; then
        check_capture "$SIMDIR/dchannel-A1.pcap" "TEI:00" "SETUP" "CONNECT" "RELEASE COMPLETE"
    else
        check_capture "$SIMDIR/dchannel-A1.pcap" "${FULL_CALL[@]}"
    fi
done
# Point to point: the call is offered on TEI 0.
t=$(setup_teis "$WORK/variant-ptp/dchannel-A1.pcap")
[ "$t" = 0 ] && pass "point to point: SETUP offered on TEI 0" || fail "point to point: SETUP on TEI '$t', not 0"
PLAN=$'# port numbers\nA0 1000\nA1 2000 2001\nA2 3000'

# Overlap sending: the number digit by digit after SETUP ACKNOWLEDGE.
PLAN=$'A0 1000\nA1 2000 20015'
CALLED=20015 call overlap --clear peer -- --overlap --clear self
expect_ok "overlap sending"
check_capture "$SIMDIR/dchannel-A0.pcap" "SETUP ACKNOWLEDGE" "INFORMATION" "CONNECT"
SIMDIR=$WORK/overlap-unknown
start_sim "$SIMDIR" "$PLAN"
"$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A0 --call 2009 --overlap --expect-cause 1 \
    --timeout 20 --name caller >"$SIMDIR/caller.out" 2>&1 && pass "overlap sending to an unknown number: cause 1" ||
    { fail "overlap sending to an unknown number"; cat "$SIMDIR/caller.out"; }
stop_sim "$SIMDIR"
SIMDIR=$WORK/overlap-t302
SIM_ARGS="--t302 700" start_sim "$SIMDIR" "$PLAN"
"$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A0 --call 20015 --overlap --digits 3 \
    --expect-cause 28 --timeout 20 --name caller >"$SIMDIR/caller.out" 2>&1 &&
    pass "overlap sending that stops short: cause 28 after T302" ||
    { fail "overlap T302"; cat "$SIMDIR/caller.out"; }
stop_sim "$SIMDIR"
PLAN=$'# port numbers\nA0 1000\nA1 2000 2001\nA2 3000'

# An answer delay on the called port: the callee's CONNECT reaches the
# caller 1.5 s later; a bad value is refused.
BEFORE_CALL='simctl answerdelay A1 1500 > /dev/null; simctl answerdelay A1 -5 > $SIMDIR/bad.out'
call answer-delay --clear peer -- --clear self
BEFORE_CALL=
expect_ok "answer delay"
t=$(tshark -r "$SIMDIR/dchannel-A0.pcap" -Y 'q931.message_type == 0x05 || q931.message_type == 0x07' \
      -T fields -e frame.time_relative 2>/dev/null | tr '\n' ' ')
awk -v t="$t" 'BEGIN { split(t, a, " "); exit (a[2] - a[1] >= 1.4 && a[2] - a[1] < 10) ? 0 : 1 }' &&
    pass "answer delay: SETUP to CONNECT on A0 in ${t}" || fail "answer delay: SETUP, CONNECT at $t"
grep -q 'answerdelay PORT MS' "$SIMDIR/bad.out" && pass "answer delay: -5 refused" ||
    fail "answer delay -5: $(cat "$SIMDIR/bad.out")"
grep -q 'answered by A1, passed on in 1500 ms' "$SIMDIR/isdnsim.log" || fail "answer delay: not in the log"

# An echo port: the network answers and loops the B-channel data back.
SIMDIR=$WORK/echo
start_sim "$SIMDIR" $'A0 1000\nE0 echo 9000'
for mode in hdlc transparent; do
    "$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A0 --call 9000 --echo --mode $mode \
        --timeout 20 --name caller >"$SIMDIR/caller-$mode.out" 2>&1 &&
        grep -q unchanged "$SIMDIR/caller-$mode.out" && pass "echo port answers and loops $mode data back" ||
        { fail "echo port ($mode)"; cat "$SIMDIR/caller-$mode.out"; }
done
stop_sim "$SIMDIR"
check_capture "$SIMDIR/dchannel-A0.pcap" "${FULL_CALL[@]}"

# A network-side interface (the terminal plays the network): isdnsim runs
# the user side of that port, both as the called and as the calling end.
call nt-answers --nt --clear peer -- --clear self
expect_ok "call to a network-side interface"
check_capture "$SIMDIR/dchannel-A1.pcap" "${FULL_CALL[@]}" "Local User → Remote Network"
check_capture "$SIMDIR/dchannel-A0.pcap" "${FULL_CALL[@]}" "Local Network → Remote User"
call nt-calls --clear self -- --nt --clear peer
expect_ok "call from a network-side interface"
check_capture "$SIMDIR/dchannel-A0.pcap" "${FULL_CALL[@]}" "Local User → Remote Network"

# The network clears a connected call (control "clear"): both ends see it.
SIMDIR=$WORK/net-clears
start_sim "$SIMDIR" "$PLAN"
"$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A1 --answer --stall --expect-clear 16 \
    --timeout 20 --name callee >"$SIMDIR/callee.out" 2>&1 &
callee=$!
ISDN_PIDS+=($callee)
wait_until 5 port_ready A1 || fail "net-clears: A1 not ready"
"$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A0 --call 2000 --expect-clear 16 --timeout 20 \
    --name caller >"$SIMDIR/caller.out" 2>&1 &
caller=$!
ISDN_PIDS+=($caller)
wait_until 10 bash -c "'$BIN/isdnsimctl' '$SIMDIR/ctl.sock' status A1 | grep -q b1=A0/1" ||
    fail "net-clears: call not switched through"
simctl clear A1 1 16 >/dev/null || fail "clear command refused"
wait "$caller" && wait "$callee" && pass "network clears a call from the control socket" ||
    { fail "network clearing"; cat "$SIMDIR/caller.out" "$SIMDIR/callee.out"; }
stop_sim "$SIMDIR"
check_capture "$SIMDIR/dchannel-A0.pcap" "DISCONNECT" "RELEASE COMPLETE"
check_capture "$SIMDIR/dchannel-A1.pcap" "DISCONNECT" "RELEASE COMPLETE"

# Unknown number: cleared with cause 1, the callee sees nothing.
SIMDIR=$WORK/unknown
start_sim "$SIMDIR" "$PLAN"
"$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A0 --call 9999 --expect-cause 1 --timeout 20 \
    --name caller >"$SIMDIR/caller.out" 2>&1 && pass "unknown number: cause 1" ||
    { fail "unknown number"; cat "$SIMDIR/caller.out"; }
stop_sim "$SIMDIR"
check_capture "$SIMDIR/dchannel-A0.pcap" "SETUP"

# Called port with no free B channel: cause 17.
SIMDIR=$WORK/busy
start_sim "$SIMDIR" "$PLAN"
"$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A1 --answer --timeout 3 --name callee \
    >"$SIMDIR/callee.out" 2>&1 &
ISDN_PIDS+=($!)
wait_until 5 port_ready A1 || fail "busy: A1 not ready"
simctl reserve A1 1 >/dev/null && simctl reserve A1 2 >/dev/null
"$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A0 --call 2001 --expect-cause 17 --timeout 20 \
    --name caller >"$SIMDIR/caller.out" 2>&1 && pass "no free B channel: cause 17" ||
    { fail "busy"; cat "$SIMDIR/caller.out"; }
stop_sim "$SIMDIR"

# A lost D-channel frame (the network's first I frame to the caller, its
# CALL PROCEEDING) is recovered by LAPD retransmission; duplicated and
# delayed frames do no harm either.
BEFORE_CALL='simctl drop A0 down 1 i >/dev/null; simctl dup A1 up 1 i >/dev/null;
             simctl delay A1 down 300 1 i >/dev/null'
call lost-frame --clear peer -- --clear self
BEFORE_CALL=''
expect_ok "lost, duplicated and delayed D-channel frames"
n=$(count_q931 "$SIMDIR/dchannel-A0.pcap" 0x02)
[ "$n" -ge 2 ] && pass "capture shows CALL PROCEEDING sent again ($n times)" ||
    fail "no retransmission of the lost frame in the capture ($n)"
grep -q "fault: dropped down frame" "$SIMDIR/isdnsim.log" || fail "drop not logged"
grep -q "port A1: fault: duplicated up frame" "$SIMDIR/isdnsim.log" || fail "duplicate not made"
grep -q "port A1: fault: down frame delayed 300 ms" "$SIMDIR/isdnsim.log" || fail "delay not made"
check_capture "$SIMDIR/dchannel-A0.pcap" "${FULL_CALL[@]}"
check_capture "$SIMDIR/dchannel-A1.pcap" "${FULL_CALL[@]}"

# The called terminal disappears mid-call: the caller is cleared (cause 27)
# and isdnsim carries on.
SIMDIR=$WORK/peer-lost
start_sim "$SIMDIR" "$PLAN"
"$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A1 --answer --stall --timeout 20 --name callee \
    >"$SIMDIR/callee.out" 2>&1 &
callee=$!
ISDN_PIDS+=($callee)
wait_until 5 port_ready A1 || fail "peer-lost: A1 not ready"
"$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A0 --call 2000 --expect-clear 27 --timeout 20 \
    --name caller >"$SIMDIR/caller.out" 2>&1 &
caller=$!
ISDN_PIDS+=($caller)
# The callee notes "connected" as it sends CONNECT: wait for the caller's
# side of the answer too, or the loss can come before the answer.
wait_until 10 grep -q "connected" "$SIMDIR/callee.out" || fail "peer-lost: no connection"
wait_until 10 grep -q "connected" "$SIMDIR/caller.out" || fail "peer-lost: caller not connected"
kill -9 "$callee"
wait "$callee" 2>/dev/null
wait "$caller" && pass "peer lost mid-call: caller cleared with cause 27" ||
    { fail "peer lost mid-call"; cat "$SIMDIR/caller.out"; }
simctl ping >/dev/null && pass "isdnsim still running after a peer was lost" ||
    fail "isdnsim died"
stop_sim "$SIMDIR"

# Bad input on the line socket: an unknown port, garbage,
# and malformed packets and frames on port A2; a call between A0 and A1 then works,
# the bad input is logged, isdnsim runs on.
bad_input() {
python3 - "$1" <<'EOF'
import socket, sys
def conn():
    s = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
    s.connect(sys.argv[1]); s.settimeout(5); return s
s = conn(); s.send(bytes([1, 0, 0, 2]) + b'Z9'); r = s.recv(100)
assert r[0] == 17, r                                # REFUSED
s = conn(); s.send(b'\xff\x00'); s.send(bytes([1, 0, 0, 2]) + b'A2'); r = s.recv(100)
assert r[0] == 16, r                                # still welcomed after garbage
s.send(bytes([32, 0, 0, 9, 1]))                     # length says 9, 1 present
s.send(bytes([32, 0, 0, 2, 0, 1]))                  # LAPD frame too short
s.send(bytes([33, 7, 0, 0]))                        # no B channel 7
s.send(bytes([32, 0, 0, 3, 0xfc, 0xff, 0x03]))      # a frame libpri will not like
s.send(bytes([32, 0, 0, 5, 0x00, 0x81, 0x00, 0x00, 0x08]))  # I frame before any link
s.close()
EOF
}
BEFORE_CALL='bad_input "$SIMDIR/line.sock" && echo bad-input-ok > "$SIMDIR/bad.out"'
call bad-input --clear peer -- --clear self
BEFORE_CALL=''
expect_ok "a call works after another port sent bad input"
[ -s "$SIMDIR/bad.out" ] && pass "unknown port refused, garbage ignored" || fail "bad input handling"
grep -q "malformed packet" "$SIMDIR/isdnsim.log" && grep -q "unknown port Z9" "$SIMDIR/isdnsim.log" &&
    pass "bad input logged" || fail "bad input not logged"
grep -q "stopping" "$SIMDIR/isdnsim.log" && pass "isdnsim ran on to a clean stop" ||
    fail "isdnsim did not stop cleanly"

# Layer 1 from the network: deactivate, then activate again.
SIMDIR=$WORK/layer1
start_sim "$SIMDIR" "$PLAN"
python3 - "$SIMDIR/line.sock" "$BIN/isdnsimctl" "$SIMDIR/ctl.sock" <<'EOF'
import socket, subprocess, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
s.connect(sys.argv[1]); s.settimeout(5)
s.send(bytes([1, 0, 0, 2]) + b'A0'); assert s.recv(100)[0] == 16
s.send(bytes([2, 0, 0, 0])); assert s.recv(100)[0] == 18            # activated on request
ctl = lambda *a: subprocess.run([sys.argv[2], sys.argv[3]] + list(a), check=True, capture_output=True)
ctl('deact', 'A0'); assert s.recv(100)[0] == 19
ctl('act', 'A0'); assert s.recv(100)[0] == 18
ctl('deact', 'A0'); assert s.recv(100)[0] == 19
# The network wakes a deactivated line up when it has a frame to send: a TEI
# request is answered with activation first, then the frames.
s.send(bytes([32, 0, 0, 8, 0xfc, 0xff, 0x03, 0x0f, 0x12, 0x34, 0x01, 0xff]))
r = s.recv(100); assert r[0] == 18, r
r = s.recv(100); assert r[0] == 32, r
while True:                                                          # the TEI answers
    s.settimeout(0.3)
    try:
        r = s.recv(100)
    except socket.timeout:
        break
    assert r[0] == 32, r
s.settimeout(5)
ctl('bhangup', 'A0', '2'); r = s.recv(100); assert r[0] == 22 and r[1] == 2, r
ctl('prim', 'A0', 'mgt', '8'); r = s.recv(100)
assert r == bytes([23, 1, 0, 12, 0x69, 0x73, 0x64, 0x6e, 0, 0, 0, 2, 0, 0, 0, 8]), r
ctl('prim', 'A0', 'd', '1', '2', '0x1234'); r = s.recv(100)
assert r == bytes([23, 0, 0, 12, 0, 0, 0x12, 0x34, 0, 0, 0, 2, 0, 0, 0, 1]), r
ctl('lose', 'A0'); assert s.recv(100)[0] == 19
s.send(bytes([2, 0, 0, 0]))                                          # ignored while lost
s.settimeout(0.5)
try:
    s.recv(100); raise SystemExit('activated on a lost line')
except socket.timeout:
    pass
EOF
[ $? -eq 0 ] && pass "layer 1 deactivation and activation, B-channel hang-up from the network" ||
    fail "layer 1 control"
stop_sim "$SIMDIR"

# Several terminals on one bus: who may join, layer 1 and the network's
# frames reach them all; a terminal that leaves mid-call takes its call
# with it (the far end is cleared, cause 27), the others stay.
SIMDIR=$WORK/bus
start_sim "$SIMDIR" $'A0 1000\nA1 2000\nP0 ptp 5000'
python3 - "$SIMDIR/line.sock" <<'EOF'
import socket, sys
def hello(port, side=0):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
    s.connect(sys.argv[1]); s.settimeout(5)
    s.send(bytes([1, side, 0, len(port)]) + port.encode())
    r = s.recv(200)
    return s, r[0], r[4:].decode(errors='replace')
def expect(s, t):
    r = s.recv(200); assert r[0] == t, (t, r)
bus = []
for i in range(8):
    s, t, why = hello('A0'); assert t == 16, (i, why); bus.append(s)
for port, side, want in [('A0', 0, 'the bus has 8 terminals'), ('A0', 1, 'already connected')]:
    s, t, why = hello(port, side); assert t == 17 and want in why, (port, side, why)
bus.pop().close()
s, t, why = hello('A0'); assert t == 16, why; bus.append(s)          # a place was free again
bus[0].send(bytes([2, 0, 0, 0]))                                      # one asks, all see it
for s in bus: expect(s, 18)
s, t, why = hello('A0'); assert t == 17, why                          # full again
bus.pop().close()
s, t, why = hello('A0'); assert t == 16, why; expect(s, 18); bus.append(s)  # finds it active
bus[3].send(bytes([32, 0, 0, 8, 0xfc, 0xff, 0x03, 0x0f, 0x12, 0x34, 0x01, 0xff]))
for s in bus: expect(s, 32)                                           # the network's answer
p, t, why = hello('P0'); assert t == 16, why
s, t, why = hello('P0'); assert t == 17 and 'already connected' in why, why
EOF
[ $? -eq 0 ] && pass "bus: eight terminals, one layer 1, the network's frames to all; one on a point-to-point port" ||
    fail "bus: joining"
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET); s.connect(sys.argv[1])
s.send(bytes([1, 0, 0, 2]) + b"A0"); time.sleep(30)' "$SIMDIR/line.sock" &
ISDN_PIDS+=($!)
"$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A0 --answer --stall --name stall --timeout 20 \
    > "$SIMDIR/stall.out" 2>&1 &
stall=$!
ISDN_PIDS+=($stall)
terminals_on_a0() { simctl status A0 | grep -q " terminals=$1"; }
wait_until 5 terminals_on_a0 2 || fail "bus: two terminals not on A0"
"$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A1 --call 1000 --name caller --timeout 20 \
    --expect-clear 27 > "$SIMDIR/caller.out" 2>&1 &
caller=$!
ISDN_PIDS+=($caller)
wait_until 10 grep -q "connected on" "$SIMDIR/stall.out" || fail "bus: the call was not answered"
[ -n "$(running_jobs $stall)" ] && kill -9 $stall
calls_gone() { simctl calls | grep -q 'calls=0 '; }
wait $caller && terminals_on_a0 1 && wait_until 5 calls_gone &&
    pass "bus: the answering terminal left, the far end cleared with cause 27, the bus stays" ||
    { fail "bus: terminal gone mid-call"; cat "$SIMDIR/caller.out"; tail -20 "$SIMDIR/isdnsim.log"; }
stop_sim "$SIMDIR"

finish
