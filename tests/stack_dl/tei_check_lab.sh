#!/bin/bash
# TEI management that libpri's network side never starts: identity check
# requests (every TEI, ours, another one) and identity removes (another TEI,
# ours), sent to sigstackd's interface by isdnsim's "inject" control
# command. Observed: isdnsim's D-channel capture decoded by tshark (TEI
# management fields), the daemon's log, and that it stays up.
# usage: tei_check_lab.sh BUILDDIR WORKDIR
set -u

# UI command frame from the network to every TEI on SAPI 63 (C/R 1):
# management entity 0x0F, Ri, message type, Ai. Ri's two octets go out in
# the order tshark reads them as tei.reference (octet 2 high).
tei_frame() {  # TYPE AI RI
    printf 'feff030f%04x%02x%02x' "$3" "$1" $((($2 << 1) | 1))
}

# Ri of the injected frames: RI_BASE + step, to tell them from libpri's.
RI_BASE=$((0x4b00))

if [ "${1:-}" = --in-site ]; then
    # The steps inside the lab site; the first one that fails ends it. The
    # default configuration has two endpoints on SAPI 0: CES 1 and CES 2.
    log=/var/opt/KRVLisdn/log
    cap=/run/krvl/dchannel-A0.pcap
    step=0
    inject() {
        isdnsimctl /run/krvl/ctl.sock inject A0 "$(tei_frame "$1" "$2" $((RI_BASE + step)))" >/dev/null ||
            { echo "inject $* refused"; exit 1; }
        step=$((step + 1))
    }
    # count FILTER: TEI management frames of the capture that match FILTER.
    count() { tshark -r $cap -Y "tei_management && ($1)" 2>/dev/null | wc -l; }
    # await_count FILTER N: up to 15 s for at least N such frames.
    await_count() {
        for _ in $(seq 150); do [ "$(count "$1")" -ge "$2" ] && return 0; sleep 0.1; done
        echo "fewer than $2 frames like $1:"; tshark -r $cap 2>/dev/null | tail -20; exit 1
    }
    # teis CES: the TEIs assigned to that CES so far, oldest first.
    teis() { grep -o "mdl: TEI [0-9]* assigned to nai 0 ces $1\." $log 2>/dev/null | cut -d' ' -f3; }
    # await_teis CES N: up to 15 s for N assignments to CES.
    await_teis() {
        for _ in $(seq 150); do [ "$(teis "$1" | wc -l)" -ge "$2" ] && return 0; sleep 0.1; done
        echo "fewer than $2 TEIs assigned to ces $1"; exit 1
    }
    alive() { kill -0 $p 2>/dev/null || { echo 'sigstackd ended'; exit 1; }; }

    sigstackd -f -d 9 & p=$!
    trap 'kill -TERM $p 2>/dev/null; wait $p' EXIT
    await_teis 1 1
    await_teis 2 1
    t1=$(teis 1 | tail -1) t2=$(teis 2 | tail -1)
    other=126
    while [ $other = "$t1" ] || [ $other = "$t2" ]; do other=$((other - 1)); done
    echo "ces 1 TEI $t1"; echo "ces 2 TEI $t2"; echo "other TEI $other"
    # Another terminal's TEI removed and checked: nothing to drop or answer.
    inject 6 $other
    inject 4 $other
    inject 4 127
    inject 4 "$t1"
    # Handled in order: the responses to the last two requests mean that
    # the first frames changed nothing.
    await_count "tei.msg == 5" 3
    alive
    # Our TEI removed: the masks ask for a new one at once.
    inject 6 "$t1"
    await_teis 1 2
    echo "ces 1 new TEI $(teis 1 | tail -1)"
    inject 4 127
    await_count "tei.msg == 5" 5
    alive
    exit 0
fi

BUILD=$1
BIN=$BUILD/bin
WORK=$2
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
SIMDIR=$WORK/tei
start_sim "$SIMDIR" $'A0 1000\nA1 2000' || exit 1

# The command's refusals: bad hex, too short, unknown port, nothing connected.
while IFS='|' read -r args want; do
    # shellcheck disable=SC2086
    r=$(simctl inject $args)
    case $r in "err $want"*) pass "inject $args: $r" ;; *) fail "inject $args: $r (want err $want)" ;; esac
done <<'EOF'
A0 feff03zz|not hex
A0 feff0|odd number
A0 fe ff|a frame has at least 3 octets
A0|a frame has at least 3 octets
A9 feff03|unknown port
A1 feff03|port not connected
EOF

etsi_config "$SIMDIR/site" 0 1000 "dl_tei_time_assignment DL_TEI_TIME_ASSIGN_USA"
# The site's /tmp is private: a source tree under /tmp is not seen there.
cp "$0" "$SIMDIR/in-site.sh"
"$BIN/labsite" --dir "$SIMDIR/site" --share "$SIMDIR" --timeout 90 --grace 1 \
    --streamhost-args "--isdn te --isdnsim /run/krvl/line.sock --site A --module $BUILD/lib/isdnattach.so" \
    -- bash "$SIMDIR/in-site.sh" --in-site > "$SIMDIR/site.out" 2>&1
rc=$?
if [ $rc -eq 0 ]; then pass "site: checks answered, removal followed by a new TEI"; else
    fail "site (status $rc)"
    tail -30 "$SIMDIR/site.out"
    grep -v 'MSG\|dispatch' "$SIMDIR/site/var/log" 2>/dev/null | tail -40
    tail -20 "$SIMDIR/isdnsim.log"
fi
stop_sim "$SIMDIR"

CAP=$SIMDIR/dchannel-A0.pcap
check_capture "$CAP" "Identity Check Request" "Identity Check Response" "Identity Remove"
tei_of() { sed -n "s/^$1 TEI \([0-9]*\)$/\1/p" "$SIMDIR/site.out"; }
T1=$(tei_of "ces 1") T2=$(tei_of "ces 2") O=$(tei_of other) N1=$(tei_of "ces 1 new")
[ -n "$T1" ] && [ -n "$T2" ] && [ -n "$N1" ] && [ "$N1" != "$T1" ] &&
    pass "TEIs: ces 1 $T1 then $N1, ces 2 $T2" || fail "TEIs: ces 1 $T1 then $N1, ces 2 $T2"

# frames FILTER: "frame sapi tei cr msg ai" of the TEI management frames
# matching FILTER.
frames() {
    tshark -r "$CAP" -Y "tei_management && ($1)" -T fields -E separator=' ' \
        -e frame.number -e lapd.sapi -e lapd.tei -e lapd.cr -e tei.msg -e tei.action 2>/dev/null
}
# expect WHAT FILTER LINES: the frames are exactly LINES (without the frame number).
expect() {
    local got
    got=$(frames "$2" | cut -d' ' -f2-)
    [ "$got" = "$3" ] && pass "$1" || { fail "$1: got"; echo "$got"; echo "want:"; echo "$3"; }
}
expect "injected frames captured as the network's commands" \
    "(tei.msg == 4 || tei.msg == 6) && tei.reference >= $RI_BASE && tei.reference <= $((RI_BASE + 5))" \
"63 127 1 6 $O
63 127 1 4 $O
63 127 1 4 127
63 127 1 4 $T1
63 127 1 6 $T1
63 127 1 4 127"
expect "check responses: our commands, one per TEI checked, every CES for Ai 127" "tei.msg == 5" \
"63 127 0 5 $T1
63 127 0 5 $T2
63 127 0 5 $T1
63 127 0 5 $N1
63 127 0 5 $T2"
# The new identity request comes after the removal of our TEI.
rm_at=$(frames "tei.reference == $((RI_BASE + 4))" | cut -d' ' -f1)
rq_at=$(frames "tei.msg == 1" | cut -d' ' -f1 | tail -1)
[ -n "$rm_at" ] && [ -n "$rq_at" ] && [ "$rq_at" -gt "$rm_at" ] &&
    pass "identity request (frame $rq_at) after the removal (frame $rm_at)" ||
    fail "identity request ${rq_at:-none} not after the removal ${rm_at:-none}"
grep -q "port A0: frame injected (control), 8 bytes" "$SIMDIR/isdnsim.log" &&
    pass "isdnsim logged the injections" || fail "no injection in isdnsim's log"

[ -n "${KEEP_LAB:-}" ] && SHORT_WORK= && SHORT_WORKS=()
finish
