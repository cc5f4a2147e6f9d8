#!/bin/bash
# Several terminals on one basic-rate bus (one isdnsim port): sigstackd and
# a libpri user-side terminal (isdnterm) on port A0 get distinct TEIs; a
# broadcast SETUP reaches both and the call goes to the one that answers;
# an identity check from the network is answered by each for its own TEIs.
# Then two sigstackd daemons (two lab sites) on one bus, numbers 1000 and
# 1001 on the same port: each call reaches both and the one whose number
# was called answers. tshark decodes every capture.
# usage: bus_lab.sh BUILDDIR WORKDIR
set -u

# UI command from the network to every TEI on SAPI 63: identity check
# request (type 4) for Ai (127: every TEI), reference RI.
check_frame() { printf 'feff030f%04x04%02x' "$2" $((($1 << 1) | 1)); }
RI_CHECK=$((0x4c01))

if [ "${1:-}" = --in-site ]; then
    # In a site: sigstackd, then the steps of $2; "key=value" lines for the
    # checks outside, the first failure ends the site.
    log=/var/opt/KRVLisdn/log
    share=$3
    waitfor() { for _ in $(seq 1 "${2:-100}"); do eval "$1" && return 0; sleep 0.1; done; return 1; }
    sigstackd -f -d 9 & p=$!
    trap 'kill -TERM $p 2>/dev/null; wait $p' EXIT
    waitfor '[ -p /tmp/.rnis4.fifo ]' || { echo "no rendezvous"; exit 1; }
    recv() { timeout 40 l4recv -f "$share/$1.got" > "$share/$1.rout" 2>&1 & r=$!
             waitfor '[ -p /tmp/.bcppp.fifo ]' 50; }
    send() { timeout 40 l4send -a "$2" -i "$3" -s data64 -n 1 -t 20 -f "$share/file" \
                 > "$share/$1.sout" 2>&1; echo "$1.send=$?"; }
    # The TEIs of interface 0 (nai 0), once both endpoints have one.
    waitfor '[ "$(grep -c "mdl: TEI [0-9]* assigned to nai 0 ces" $log)" -ge 2 ]' 150 ||
        { echo "no TEIs"; exit 1; }
    echo "teis=$(grep -o "mdl: TEI [0-9]* assigned to nai 0 ces" $log | cut -d' ' -f3 | tr '\n' ' ')"
    # go STEP: the outside may start STEP; wait for its "done.STEP".
    go() { : > "$share/go.$1"; waitfor "[ -e $share/done.$1 ]" 300 || { echo "no $1"; exit 1; }; }
    case $2 in
    with-term)
        # sigstackd answers (l4recv), the terminal only alerts.
        recv answered; send answered 1000 isdn_1; wait $r; echo "answered.recv=$?"
        # The terminal answers a call from outside to 1001.
        go term-answers
        # Identity check of every TEI on the bus.
        go check
        ;;
    site-x)
        # 1000 here, 1001 on the other site, same bus: call the other one,
        # then answer its call.
        : > "$share/ready.x"
        waitfor "[ -e $share/ready.y ]" 300 || { echo "no site y"; exit 1; }
        send x-to-y 1001 isdn_0
        recv y-to-x; : > "$share/listening.x"; wait $r; echo "y-to-x.recv=$?"
        ;;
    site-y)
        recv x-to-y; : > "$share/ready.y"; wait $r; echo "x-to-y.recv=$?"
        waitfor "[ -e $share/listening.x ]" 300 || { echo "site x not listening"; exit 1; }
        send y-to-x 1000 isdn_0
        ;;
    esac
    kill -0 $p && echo alive
    exit 0
fi

BUILD=$1
BIN=$BUILD/bin
WORK=$2
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so

# site DIR STEPS SIDES: a lab site in DIR running this script's STEPS with
# streamhost's interfaces SIDES (port names A0, A1, ...).
site() {
    cp "$0" "$1/in-site.sh"
    "$BIN/labsite" --dir "$1" --share "$SIMDIR" --timeout 90 --grace 1 \
        --streamhost-args "--isdn $3 --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
        -- bash "$1/in-site.sh" --in-site "$2" "$SIMDIR" > "$1.out" 2>&1
}
terminals() { simctl status "$1" | grep -q " terminals=$2\b"; }
term() { "$BIN/isdnterm" --line "$SIMDIR/line.sock" --port "$@"; }
kv() { sed -n "s/^$2=//p" "$1"; }
expect_kv() {  # FILE KEY VALUE WHAT
    [ "$(kv "$1" "$2")" = "$3" ] && pass "$4" || { fail "$4: $2=$(kv "$1" "$2")"; tail -20 "$1"; }
}
# frames CAPTURE FILTER FIELD...: the fields of the frames matching FILTER.
frames() {
    local f=$1 filter=$2; shift 2
    tshark -r "$f" -Y "$filter" -T fields -E separator=' ' $(printf -- '-e %s ' "$@") 2>/dev/null
}
# The TEIs that sent CONNECT, in order (a frame sent again counted once).
user_connects() { frames "$1" "q931.message_type == 0x07 && lapd.cr == 0" lapd.tei | uniq | tr '\n' ' '; }
# Identity check responses after the check request injected.
check_responses() {
    local at
    at=$(frames "$1" "tei.msg == 4 && tei.reference == $RI_CHECK" frame.number | head -1)
    [ -n "$at" ] && frames "$1" "tei.msg == 5 && frame.number > $at" tei.action
}

# ---- sigstackd and a libpri terminal on one bus ----------------------------
SIMDIR=$WORK/term
start_sim "$SIMDIR" $'A0 1000 1001\nA1 2000\nA2 3000' || { finish; exit 1; }
S=$SIMDIR/site
# TEIs at start, so the checks know them before the calls.
TEI_AT_START="dl_tei_time_assignment DL_TEI_TIME_ASSIGN_USA"
etsi_config "$S" 0 1000 "$TEI_AT_START"
etsi_config "$S" 1 2000
head -c 3000 /dev/urandom > "$SIMDIR/file"
# The terminal joins the bus first and alerts on the first call.
term A0 --answer --no-answer --name alerter --timeout 60 > "$SIMDIR/alerter.out" 2>&1 &
T=$!
ISDN_PIDS+=($T)
wait_until 10 port_ready A0 || fail "the terminal did not activate A0"
site "$S" with-term te,te &
ISDN_PIDS+=($!)
SITE_PID=$!
wait_until 60 test -e "$SIMDIR/go.term-answers" || fail "the site did not get to its second call"
wait "$T"; t_rc=$?
# A call from outside to the bus's other number: sigstackd's is 1000, the
# terminal answers.
term A0 --answer --clear peer --name answerer --timeout 30 > "$SIMDIR/answerer.out" 2>&1 &
T=$!
ISDN_PIDS+=($T)
wait_until 10 terminals A0 2 || fail "the terminal did not join again"
term A2 --call 1001 --from 3000 --name caller --timeout 30 > "$SIMDIR/caller.out" 2>&1
c_rc=$?
wait "$T"; a_rc=$?
: > "$SIMDIR/done.term-answers"
# The identity check: the terminal stays on the bus for it.
term A0 --answer --name checked --timeout 30 > "$SIMDIR/checked.out" 2>&1 &
T=$!
ISDN_PIDS+=($T)
wait_until 10 terminals A0 2 || fail "the terminal did not join for the check"
sleep 0.5
simctl inject A0 "$(check_frame 127 $RI_CHECK)" > /dev/null || fail "inject refused"
CAP=$SIMDIR/dchannel-A0.pcap
three_responses() { [ "$(check_responses "$CAP" | wc -l)" -ge 3 ]; }
wait_until 10 three_responses
: > "$SIMDIR/done.check"
stop_job "$T"
wait "$SITE_PID"; s_rc=$?
stop_sim "$SIMDIR"

out=$S.out
[ $s_rc -eq 0 ] && pass "site with sigstackd and the terminal on A0" ||
    { fail "site (status $s_rc)"; tail -20 "$out"; tail -30 "$SIMDIR/isdnsim.log"; }
[ $t_rc -eq 0 ] && grep -q "cleared by the network" "$SIMDIR/alerter.out" &&
    pass "the alerting terminal was cleared: $(grep -o 'cause [0-9]*' "$SIMDIR/alerter.out")" ||
    { fail "alerting terminal (status $t_rc)"; cat "$SIMDIR/alerter.out"; }
expect_kv "$out" answered.send 0 "sigstackd answered the broadcast SETUP, the file crossed"
cmp -s "$SIMDIR/file" "$SIMDIR/answered.got" && pass "l4recv got the same file" || fail "l4recv's file differs"
[ $c_rc -eq 0 ] && [ $a_rc -eq 0 ] && grep -q unchanged "$SIMDIR/answerer.out" &&
    pass "the terminal answered the call to 1001, not sigstackd's number" ||
    { fail "terminal's call (caller $c_rc, answerer $a_rc)"; cat "$SIMDIR/caller.out" "$SIMDIR/answerer.out"; }
grep -q '^alive$' "$out" && pass "sigstackd stayed up" || fail "sigstackd ended"

check_capture "$CAP" SETUP CONNECT "Identity Check Request" "Identity Check Response"
# Every identity assigned on the bus names a TEI of its own.
assigned=$(frames "$CAP" "tei.msg == 2" tei.action | sort -n)
[ -n "$assigned" ] && [ "$(uniq <<<"$assigned")" = "$assigned" ] &&
    pass "distinct TEIs on the bus: $(echo $assigned)" || fail "TEIs assigned: $(echo $assigned)"
teis=$(kv "$out" teis)
for t in $teis; do grep -qx "$t" <<<"$assigned" || fail "sigstackd's TEI $t not assigned on A0"; done
# The SETUPs went to the broadcast TEI; CONNECT of the first call came from
# sigstackd's TEI, of the second from another one.
setups=$(frames "$CAP" "q931.message_type == 0x05" lapd.tei | sort -u)
[ "$setups" = 127 ] && pass "SETUPs on the broadcast link" || fail "SETUP TEIs: $setups"
connects=$(user_connects "$CAP")
set -- $connects
[ $# -eq 2 ] && grep -qw "$1" <<<"$teis" && ! grep -qw "$2" <<<"$teis" &&
    pass "CONNECT from sigstackd ($1), then from the terminal ($2)" ||
    fail "CONNECT TEIs: $connects (sigstackd's: $teis)"
# Check responses after the injected request: one per TEI of each terminal.
responders=$(check_responses "$CAP" | sort -n | tr '\n' ' ')
want=$(printf '%s\n' $teis "$(frames "$CAP" "tei.msg == 2" tei.action | tail -1)" | sort -n | tr '\n' ' ')
[ "$responders" = "$want" ] && pass "identity check answered for TEIs $responders" ||
    fail "check responses for $responders, want $want"

# ---- two sigstackd daemons on one bus ----------------------------------------
SIMDIR=$WORK/two
start_sim "$SIMDIR" $'A0 1000 1001' || { finish; exit 1; }
X=$SIMDIR/site-x Y=$SIMDIR/site-y
etsi_config "$X" 0 1000 "$TEI_AT_START"
etsi_config "$Y" 0 1001 "$TEI_AT_START"
head -c 3000 /dev/urandom > "$SIMDIR/file"
site "$X" site-x te &
ISDN_PIDS+=($!)
xp=$!
# The daemons seed their TEI request references from the clock (50 ms
# ticks of the one machine): started together, both would draw the same
# ones and take the same TEIs. The second starts once the first has its.
wait_until 30 test -e "$SIMDIR/ready.x" || fail "site x did not get its TEIs"
site "$Y" site-y te &
ISDN_PIDS+=($!)
yp=$!
wait $xp; x_rc=$?
wait $yp; y_rc=$?
stop_sim "$SIMDIR"
[ $x_rc -eq 0 ] && [ $y_rc -eq 0 ] && pass "two sites on A0" ||
    { fail "sites (x $x_rc, y $y_rc)"; tail -n 20 "$X.out" "$Y.out"; tail -30 "$SIMDIR/isdnsim.log"; }
expect_kv "$X.out" x-to-y.send 0 "site x called 1001 on its own bus"
expect_kv "$Y.out" x-to-y.recv 0 "site y answered 1001"
expect_kv "$Y.out" y-to-x.send 0 "site y called 1000"
expect_kv "$X.out" y-to-x.recv 0 "site x answered 1000"
for c in x-to-y y-to-x; do
    cmp -s "$SIMDIR/file" "$SIMDIR/$c.got" || fail "$c: the file differs"
done
CAP=$SIMDIR/dchannel-A0.pcap
check_capture "$CAP" SETUP CONNECT "Identity Assigned"
tx=$(kv "$X.out" teis) ty=$(kv "$Y.out" teis)
all=$(printf '%s\n' $tx $ty | sort -n)
[ "$(uniq <<<"$all" | wc -l)" -eq 4 ] && pass "four TEIs on the bus: $(echo $all)" ||
    fail "TEIs: site x $tx, site y $ty"
# Each call: SETUP from one site, CONNECT from the other.
connects=$(user_connects "$CAP")
set -- $connects
[ $# -eq 2 ] && grep -qw "$1" <<<"$ty" && grep -qw "$2" <<<"$tx" &&
    pass "CONNECT from site y ($1), then from site x ($2)" ||
    fail "CONNECT TEIs: $connects (x: $tx, y: $ty)"

finish
