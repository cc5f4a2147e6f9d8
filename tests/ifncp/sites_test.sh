#!/bin/bash
# pppctl between two lab sites over real calls: each site's streamhost has
# pppctl, ifppp and lcp loaded and the TUN interface ifppp0; ncpdial plays
# the daemon in each (A calls 2000 on 64k HDLC B channels, B answers),
# synchronous PPP, IPCP gives B both addresses, Van Jacobson on.
#   ip   one link: ping both ways through ifppp0, a file over TCP from A
#        to B and back intact, compressed headers sent and received on
#        both sides, no receive errors in the kstats
#   mp   two links in one multilink bundle: ping and the TCP file both
#        ways; then isdnsim drops and reorders B-channel frames of A's
#        port while a burst of numbered datagrams goes from A to B: they
#        come out of B's reassembly in order, only the dropped and the
#        held-back ones missing; with the faults gone, ping and the file
#        again intact; then the file again while 2 % of the frames are
#        dropped both ways
# usage: sites_test.sh BUILDDIR WORKDIR
set -u
BUILD=$1
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../ppp_lab/sites.sh"
NET="python3 $BUILD/bin/netcheck.py"
K=$BUILD/lib/kernel
SITES_SH_ARGS="--module $K/pppctl.so --module $K/ifppp.so --module $K/lcp.so"
SITES_TIMEOUT=120
SITEPIDS=()
trap 'for p in "${SITEPIDS[@]}"; do kill "$p" 2>/dev/null; done; isdn_cleanup' EXIT

# Bring ifppp0 up with the addresses IPCP agreed ($1: ncpdial's up file).
# (TCP timestamps off: a segment whose options differ from the last one's
# goes uncompressed, RFC 1144, and timestamps change with time.)
read -r -d '' IFUP <<'SH'
echo 0 > /proc/sys/net/ipv4/tcp_timestamps
ifup() {
    site_wait "$1" 40 || { echo "no IPCP"; return 1; }
    read L P < "$1"
    ip addr add "$L" peer "$P" dev ifppp0 && ip link set ifppp0 up
}
SH

# traffic TAG PEER: ping (1400 bytes) and the file over TCP to PEER's echo
# server, results in $W/TAG.ping and $W/TAG.tcp
read -r -d '' TRAFFIC <<SH
traffic() {
    $NET ping \$2 --count 3 --size 1400 --timeout 20 > \$W/\$1.ping 2>&1; echo ping=\$? >> \$W/\$1.ping
    $NET send \$2 7 \$W/file --timeout 40 > \$W/\$1.tcp 2>&1
}
SH

# one NAME LINKS 'ncpdial options of both' 'A commands after traffic'
one() {
    local name=$1 links=$2 opts=$3 extra=$4 n
    sites_start "$WORKROOT/$name" || { fail "$name: sites"; return 1; }
    head -c 60000 /dev/urandom | base64 > "$W/file"
    local calls=""
    for n in $(seq 1 "$links"); do calls="$calls -a 2000"; done
    site_run B "$IFUP
$TRAFFIC
ncpdial -n $links $opts -s \$W/stop -o \$W/b.up -t 100 > \$W/b.dial 2>&1 & D=\$!
n=0; until grep -q '^listening' \$W/b.dial; do n=\$((n+1)); [ \$n -gt 100 ] && break; sleep 0.1; done
touch \$W/b.ready
if ifup \$W/b.up; then
    $NET serve 7 --timeout 90 > \$W/b.serve 2>&1 &
    $NET udprecv 9 300 --timeout 20 > \$W/b.udp 2>&1 &
    touch \$W/b.ip
    site_wait \$W/a.done 100 && traffic b \$P
fi
ip -s link show ifppp0 > \$W/b.link 2>&1
touch \$W/b.done
site_wait \$W/stop 100
wait \$D" > "$WORK/b.out" 2>&1 &
    SITEPIDS+=($!)
    site_run A "$IFUP
$TRAFFIC
site_wait \$W/b.ready 30
ncpdial$calls $opts -l 10.1.0.1 -r 10.1.0.2 -s \$W/stop -o \$W/a.up -t 100 > \$W/a.dial 2>&1 & D=\$!
if ifup \$W/a.up && site_wait \$W/b.ip 30; then
    $NET serve 7 --timeout 90 > \$W/a.serve 2>&1 &
    traffic a \$P
    $extra
fi
ip -s link show ifppp0 > \$W/a.link 2>&1
touch \$W/a.done
site_wait \$W/b.done 100
touch \$W/stop
wait \$D" > "$WORK/a.out" 2>&1
    local rc=$?
    wait "${SITEPIDS[-1]}"
    local rcb=$?
    [ $rc -eq 0 ] && [ $rcb -eq 0 ] || fail "$name: sites ended with A $rc, B $rcb: $(cat "$WORK/a.out" "$WORK/b.out")"
    sites_stop
    local s
    for s in a b; do
        OUT=$W/$s.dial
        expect "$name" "$OUT" '^exit 0$' "$s: IPCP up and the links kept"
        grep -q '^ping=0' "$W/$s.ping" && pass "$name: $s pings the other site through ifppp0" ||
            { fail "$name: $s's ping"; cat "$W/$s.ping"; }
        grep -q '^tcp=ok 81053' "$W/$s.tcp" && pass "$name: $s's file over TCP to the other site and back intact" ||
            fail "$name: $s's TCP copy: $(cat "$W/$s.tcp")"
        # with frames lost, header compression counts the packets it cannot
        # rebuild (RFC 1144) as errors
        [ "$extra" = ":" ] && expect "$name" "$OUT" '^kstat ierrors 0$' "$s: no receive errors in ifppp0's kstats"
        expect "$name" "$OUT" ' vj_tx 2d vj_rx 2d$' "$s: Van Jacobson compression agreed both ways"
    done
    expect "$name" "$W/b.dial" '^ipcp up local 10\.1\.0\.2 peer 10\.1\.0\.1 ' "b: both addresses from A's IPCP"
    if [ "$FAILS" -ne 0 ]; then
        for s in a b; do echo "--- $name: $s"; cat "$W/$s.dial" "$W/$s.link" 2>/dev/null; done
        tail -20 "$SIMDIR/isdnsim.log"
    fi
    return 0
}

expect() {  # NAME FILE REGEX WHAT
    grep -qE "$3" "$2" && pass "$1: $4" || fail "$1: $4 (no '$3' in $(basename "$2"))"
}
# frames NAME FILE DIRECTION PROTOCOL WHAT: ncpdial's trace count above 0
frames() {
    local n
    n=$(awk -v d="$3" -v p="$4" '$1 == "trace" && $2 == d && $3 == p { n = $4 } END { print n + 0 }' "$2")
    [ "$n" -gt 0 ] && pass "$1: $5 ($n)" || fail "$1: $5 (none)"
}

use_short_workdir "$2"
WORKROOT=$WORK

if one ip 1 "-S -V" ":"; then
    for s in a b; do
        frames ip "$W/$s.dial" sent 002d "$s sent compressed TCP headers"
        frames ip "$W/$s.dial" rcvd 002d "$s received compressed TCP headers"
        frames ip "$W/$s.dial" rcvd 002f "$s received uncompressed-TCP frames"
    done
fi

# The faults act on A's frames towards the network: every 29th dropped
# (3 of them), every 11th held behind the next (6 of them).
FAULTS="isdnsimctl /run/krvl/ctl.sock bfault A0 drop any up every=29 count=3 > \$W/faults 2>&1
    isdnsimctl /run/krvl/ctl.sock bfault A0 reorder any up every=11 count=6 hold=50 >> \$W/faults 2>&1
    $NET udpsend \$P 9 300 --size 200 --gap 20 > \$W/a.udp 2>&1
    site_wait \$W/never 5
    isdnsimctl /run/krvl/ctl.sock bfaults A0 >> \$W/faults 2>&1
    isdnsimctl /run/krvl/ctl.sock nobfaults A0 >> \$W/faults 2>&1
    traffic a2 \$P
    isdnsimctl /run/krvl/ctl.sock bfault A0 drop any both prob=0.02 seed=3 > \$W/faults2 2>&1
    t0=\$SECONDS; $NET send \$P 7 \$W/file --timeout 40 > \$W/a3.tcp 2>&1; echo secs=\$((SECONDS - t0)) >> \$W/a3.tcp
    isdnsimctl /run/krvl/ctl.sock bfaults A0 >> \$W/faults2 2>&1
    isdnsimctl /run/krvl/ctl.sock nobfaults A0 >> \$W/faults2 2>&1"
if one mp 2 "-S -V -M" "$FAULTS"; then
    expect mp "$W/a.dial" '^link 1 up muxid [0-9]+ mrru 1500/1500 multilink 1' "a: the second link joined the bundle"
    expect mp "$W/b.dial" '^link 1 up muxid [0-9]+ mrru 1500/1500 multilink 1' "b: the second link joined the bundle"
    for s in a b; do
        for l in 0 1; do
            read -r sent rcvd _ < <(awk -v n="link$l" '$1 == "trace" && $2 == n { print $4, $6 }' "$W/$s.dial")
            [ "${sent:-0}" -gt 0 ] && [ "${rcvd:-0}" -gt 0 ] &&
                pass "mp: $s's link $l carried multilink frames both ways ($sent sent, $rcvd received)" ||
                fail "mp: $s's link $l: multilink frames sent ${sent:-0}, received ${rcvd:-0}"
        done
    done
    grep -qE 'dropped=3 .*reordered=6' "$W/faults" && pass "mp: isdnsim dropped 3 and reordered 6 of A's frames" ||
        fail "mp: faults: $(cat "$W/faults")"
    read -r got late dup bad < <(awk '/^udp got/ { print $3, $7, $9, $11 }' "$W/b.udp")
    # A frame held back behind a later one of its own channel counts as
    # lost once both links have delivered later numbers (a B channel keeps
    # its order, RFC 1990): at most the 3 dropped and the 6 held are missing.
    [ "${got:-0}" -ge 291 ] &&
        pass "mp: $got of 300 datagrams through the faults, only dropped or held-back ones missing" ||
        fail "mp: datagrams: $(cat "$W/b.udp")"
    [ "${late:-1}" -eq 0 ] && [ "${dup:-1}" -eq 0 ] && [ "${bad:-1}" -eq 0 ] &&
        pass "mp: reordered frames came out of the ring in order" || fail "mp: datagrams: $(cat "$W/b.udp")"
    grep -q '^ping=0' "$W/a2.ping" && pass "mp: ping after the faults" || fail "mp: ping after the faults: $(cat "$W/a2.ping")"
    grep -q '^tcp=ok 81053' "$W/a2.tcp" && pass "mp: the TCP file after the faults intact" ||
        fail "mp: TCP after the faults: $(cat "$W/a2.tcp")"
    read -r lost < <(sed -n 's/.*dropped=\([0-9]*\).*/\1/p' "$W/faults2" | tail -1)
    grep -q '^tcp=ok 81053' "$W/a3.tcp" && [ "${lost:-0}" -gt 0 ] &&
        pass "mp: the TCP file intact with 2 % of the frames dropped both ways ($lost dropped, $(sed -n 's/^secs=//p' "$W/a3.tcp") s)" ||
        fail "mp: TCP with 2 % dropped: $(cat "$W/a3.tcp" "$W/faults2")"
fi

finish
