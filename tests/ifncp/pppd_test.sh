#!/bin/bash
# pppctl against Linux pppd: pppd in the peer VM on serial lines that
# isdnsim line ports join to B channels; site A (streamhost with pppctl,
# ifppp, lcp and the TUN interface ifppp0) calls them with ncpdial, the
# daemon's part: lcp on each B channel, the links under ifppp0's bundle
# stream, IPCP through /dev/pppctl. One VM per case:
#   ipcp_vj  IPCP gives us our address and learns pppd's; ping both ways
#            through ifppp0 and ppp0; Van Jacobson compression agreed both
#            ways, a file over TCP and back intact, compressed (0x2D) and
#            uncompressed-TCP (0x2F) frames seen from pppd and sent by us;
#            CCP: pppd offers Deflate and BSD-Compress only, we Stac LZS:
#            our request reaches pppd and is refused (or discarded when
#            pppd reads it before LCP is open), we refuse pppd's
#            options, its empty request that follows ends our CCP, nothing
#            is agreed and the traffic goes uncompressed
#   mp       two lines, two pppd with multilink: one bundle over both
#            links, 1400-byte pings both ways, pppd's packets reassembled
#            from fragments on both links, ours spread over both; our
#            frames numbered from 0, pppd's bundle counts no error or drop
#   calls    20 calls in a row to one pppd (persist), CCP on: each call's
#            first ping is answered, each call's Stac LZS request reaches
#            pppd and is refused or discarded
# usage: pppd_test.sh BUILDDIR WORKDIR
set -u
BUILD=$1
HERE=$(cd "$(dirname "$0")" && pwd)
VM=$HERE/../pppvm/pppvm
img=$("$VM" image) || { echo "SKIP: the PPP peer VM image cannot be built"; exit 77; }
. "$HERE/../ppp_lab/sites.sh"

VMDIR=$(mktemp -d /tmp/ncpvm.XXXXXX)
RUNS=()
SHORTS=()
SITEPID=
cleanup() {
    local r
    [ -n "$SITEPID" ] && kill "$SITEPID" 2>/dev/null
    for r in "${RUNS[@]}"; do "$VM" kill "$r"; done
    isdn_cleanup
    rm -rf "$VMDIR"
    [ "$FAILS" -eq 0 ] && for r in "${SHORTS[@]}"; do rm -rf "$r"; done
}
trap cleanup EXIT

K=$BUILD/lib/kernel
SITES_SH_ARGS="--module $K/pppctl.so --module $K/ifppp.so --module $K/lcp.so"
SITES_TIMEOUT=90
# ipcp-max-configure 40: with two links pppd splits its IPCP requests over
# both; a piece that reaches a link in the moment before it is linked is
# lost, and the bundle's ring waits for it (20 passes or 10 s) before it
# gives it up: pppd keeps asking meanwhile.
OPTS="115200 noauth local nocrtscts nodetach debug logfd 1 noipv6 noccp lcp-restart 1 lcp-max-configure 60 ipcp-restart 1 ipcp-max-configure 40"

# What a VM script runs once pppd is up: three echoes from the site, one
# request at a time (the first may come before the site has set ifppp0
# up), then how it went.
VM_PING='n=0; until ifconfig ppp0 2>/dev/null | grep -q "inet addr"; do n=$((n+1)); [ $n -gt 600 ] && break; sleep 0.1; done
ok=0; n=0
while [ $ok -lt 3 ] && [ $n -lt 30 ]; do
    n=$((n+1))
    if ping -c 1 -W 2 $PINGARGS 192.0.2.2 >> /tmp/ping.out 2>&1; then ok=$((ok+1)); else sleep 1; fi
done
if [ $ok -ge 3 ]; then echo "vmtest: ping ok"; else echo "vmtest: ping failed"; fi
cat /tmp/ping.out; cat /proc/net/dev'

# The site's part: ncpdial (arguments in $1), then once IPCP is up ifppp0
# configured with the agreed addresses, a ping (arguments in $3) and the
# commands of $2, then $W/site.done; ncpdial and the site wait for $W/stop
# (the test makes it once the VM has pinged too).
site_part() {
    cat <<EOF
ncpdial $1 -s \$W/stop -o \$W/up -t 70 > \$W/dial.out 2>&1 & D=\$!
if site_wait \$W/up 40; then
    read L P < \$W/up
    ip addr add \$L peer \$P dev ifppp0 && ip link set ifppp0 up
    python3 $BUILD/bin/netcheck.py ping \$P --timeout 20 $3 > \$W/ping.out 2>&1; echo ping=\$? >> \$W/ping.out
    $2
    ip -s link show ifppp0 > \$W/link.out 2>&1
fi
touch \$W/site.done
site_wait \$W/stop 60
wait \$D; echo dial=\$? >> \$W/dial.out
EOF
}

# one NAME LINES 'VM script' 'site commands' PLAN
one() {
    case " ${CASES:-$1} " in *" $1 "*) ;; *) return 1 ;; esac
    local name=$1 lines=$2 script=$3 cmds=$4 plan=$5
    R=$VMDIR/$name
    CON=$R/console.log
    RUNS+=("$R")
    mkdir -p "$VMDIR/s-$name"
    printf '%s\n' "$script" > "$VMDIR/s-$name/run.sh"
    if ! "$VM" boot -n "$lines" -l 150 "$R" "$VMDIR/s-$name/run.sh"; then
        echo "$name: the VM did not come up; qemu's log:"; tail -5 "$R/qemu.log" 2>/dev/null
        "$VM" kill "$R"
        R=$VMDIR/$name-again
        CON=$R/console.log
        RUNS+=("$R")
        "$VM" boot -n "$lines" -l 150 "$R" "$VMDIR/s-$name/run.sh" || { fail "$name: pppd did not start"; return 1; }
    fi
    SITES_PLAN=${plan//RUNDIR/$R}
    sites_start "$WORKROOT/$name" || { fail "$name: sites"; return 1; }
    SHORTS+=("$SHORT_WORK")
    cp "$VMDIR/file" "$W/file"
    # The dial goes out once the VM's lines are up, seen from the site itself.
    local l waits=
    for l in $(seq 0 $((lines - 1))); do waits+="line_wait L$l 60 || exit 5"$'\n'; done
    site_run A "$waits$cmds" > "$WORK/a.out" 2>&1 &
    SITEPID=$!
    # the VM pings once its ppp0 has an address; then both sides stop
    "$VM" wait "$R" '^vmtest: ping' 60 > /dev/null || fail "$name: the VM did not ping"
    wait_until 60 test -e "$W/site.done" || fail "$name: the site's checks did not end"
    touch "$W/stop"
    wait "$SITEPID"
    local rc=$?
    SITEPID=
    [ $rc -eq 0 ] || fail "$name: site A ended with $rc: $(cat "$WORK/a.out")"
    sites_stop
    "$VM" stop "$R" 30 > /dev/null 2>&1 && pass "$name: the VM stopped by itself" ||
        { fail "$name: the VM did not stop by itself"; "$VM" kill "$R"; }
    cp "$CON" "$W/console.log"   # kept with the work directory on failure
    OUT=$W/dial.out
    expect_out "$name" '^exit 0$' "IPCP up and the links kept"
    grep -q '^ping=0' "$W/ping.out" && pass "$name: ping from the site through ifppp0" ||
        { fail "$name: ping from the site"; cat "$W/ping.out"; }
    expect_con "$name" '^vmtest: ping ok' "ping from the VM through ppp0"
    # pppd decoded every packet we sent, and refused none (but CCP once
    # ours has ended, see the ipcp_vj case).
    if grep -E 'rcvd \[(proto=|[A-Z]+ code=)|[Uu]nknown|[Uu]nsupported|[Pp]rotocol-[Rr]eject|bad |[Ii]nvalid' "$CON" |
        grep -v -e 'rcvd \[LCP ProtRej id=0x[0-9a-f]* 80 fd' -e "Protocol-Reject for 'Compression Control Protocol'" \
        > "$VMDIR/$name.complaints"; [ -s "$VMDIR/$name.complaints" ]; then
        fail "$name: pppd complained"; cat "$VMDIR/$name.complaints"
    else
        pass "$name: pppd decoded every packet we sent without complaint"
    fi
    if [ "$FAILS" -ne 0 ]; then
        echo "--- $name: ncpdial"; cat "$OUT"; cat "$W/link.out"; echo "--- $name: pppd"; grep -E 'rcvd|sent|ppp|IP|vmtest' "$CON" | tail -60
    fi
    return 0
}

expect_con() {  # expect_con NAME REGEX WHAT
    grep -qE "$2" "$CON" && pass "$1: $3" || fail "$1: $3 (no '$2' in the VM's console)"
}
expect_out() {
    grep -qE "$2" "$OUT" && pass "$1: $3" || fail "$1: $3 (no '$2' from ncpdial)"
}
# expect_refused NAME CALLS WHAT: our Stac LZS request (17, one history,
# CRC check, in hex as pppd shows it) read by pppd in each call, and each
# one read refused or discarded, never agreed
expect_refused() {
    local why
    why=$(python3 "$HERE/../pppvm/pppdlog.py" refused "$CON" CCP '< 11 05 00 01 02>' "$2") &&
        pass "$1: $3 ($why)" || fail "$1: $3: $why"
}
# trace_count DIRECTION PROTOCOL: frames counted by ncpdial
trace_count() { awk -v d="$1" -v p="$2" '$1 == "trace" && $2 == d && $3 == p { n = $4 } END { print n + 0 }' "$OUT"; }
expect_frames() {  # NAME DIRECTION PROTOCOL WHAT
    local n
    n=$(trace_count "$2" "$3")
    [ "$n" -gt 0 ] && pass "$1: $4 ($n frames)" || fail "$1: $4 (no $2 $3 frame)"
}

use_short_workdir "$2"
WORKROOT=$WORK
SHORTS+=("$WORK")
head -c 60000 /dev/urandom | base64 > "$VMDIR/file"   # text: TCP segments of every size

# IPCP, ping both ways, Van Jacobson both ways with a file over TCP.
# TCP timestamps off at both ends: a segment whose options differ from the
# last one's goes uncompressed (RFC 1144), and timestamps change with time.
if one ipcp_vj 1 "echo 0 > /proc/sys/net/ipv4/tcp_timestamps
nc -ll -p 7 -e cat &
pppd /dev/ttyS1 ${OPTS/noccp/deflate 15 bsdcomp 15} 192.0.2.1:192.0.2.2 & P=\$!
$VM_PING
wait \$P" "$(site_part "-a 5000 -V -C" "echo 0 > /proc/sys/net/ipv4/tcp_timestamps; python3 $BUILD/bin/netcheck.py send \$P 7 \$W/file --timeout 30 > \$W/tcp.out 2>&1" "")" \
    "L0 line=RUNDIR/s1.sock transparent 5000"; then
expect_out ipcp_vj '^ipcp up local 192\.0\.2\.2 peer 192\.0\.2\.1 ' "IPCP: our address from pppd, pppd's learnt"
expect_out ipcp_vj ' vj_tx 2d vj_rx 2d$' "Van Jacobson compression agreed both ways"
expect_con ipcp_vj 'sent \[IPCP ConfNak id=0x[0-9a-f]+ <addr 192\.0\.2\.2>' "pppd told us our address"
expect_con ipcp_vj 'local  IP address 192\.0\.2\.1' "pppd's address"
expect_con ipcp_vj 'remote IP address 192\.0\.2\.2' "our address as pppd sees it"
grep -q '^tcp=ok 81' "$W/tcp.out" && pass "ipcp_vj: 81 kB over TCP to pppd's side and back intact" ||
    fail "ipcp_vj: TCP copy: $(cat "$W/tcp.out")"
expect_frames ipcp_vj rcvd 002d "compressed TCP headers from pppd"
expect_frames ipcp_vj rcvd 002f "uncompressed-TCP frames from pppd"
expect_frames ipcp_vj sent 002d "compressed TCP headers from us"
expect_frames ipcp_vj sent 002f "uncompressed-TCP frames from us"
expect_out ipcp_vj '^kstat ierrors 0$' "no receive errors in ifppp0's kstats"
# CCP: our request goes out as the link is linked, before pppd's
# (Deflate, BSD-Compress) comes and is refused; its empty request then
# ends our CCP (an empty request is fatal): nothing is agreed. pppd shows
# our option (17, one history, CRC check) in hex.  pppd may read our
# request before our LCP Configure-Ack (two descriptors, read in turn)
# and discard it; its empty request can then end our CCP before our
# restart timer sends ours again.
expect_con ipcp_vj 'rcvd \[CCP ConfRej id=0x[0-9a-f]+ <deflate 15> <deflate\(old#\) 15> <bsd v1 15>\]' \
    "we refused pppd's Deflate and BSD-Compress"
expect_frames ipcp_vj sent 80fd "CCP packets from us"
expect_refused ipcp_vj 1 "pppd read our Stac LZS request and refused or discarded it"
! grep -q 'sent \[CCP ConfAck' "$CON" && pass "ipcp_vj: pppd acknowledged no CCP option" ||
    fail "ipcp_vj: pppd acknowledged a CCP option"
expect_out ipcp_vj '^ev 4 80fd ' "our CCP ended (TL_FINISH)"
! grep -q '^ev 1 80fd ' "$OUT" && pass "ipcp_vj: CCP never came up" || fail "ipcp_vj: CCP came up"
[ "$(trace_count sent 00fd)" -eq 0 ] && [ "$(trace_count rcvd 00fd)" -eq 0 ] &&
    pass "ipcp_vj: no compressed datagram either way" || fail "ipcp_vj: compressed datagrams on the link"
expect_out ipcp_vj '^kstat ipackets [1-9][0-9]+$' "ifppp0's kstats count the packets in"
expect_out ipcp_vj '^kstat opackets [1-9][0-9]+$' "ifppp0's kstats count the packets out"
fi

# Multilink: two links, one bundle; 1400-byte pings both ways.
MP="multilink mrru 1500"
if one mp 2 "pppd /dev/ttyS1 $OPTS $MP 192.0.2.1:192.0.2.2 & P1=\$!
pppd /dev/ttyS2 $OPTS $MP 192.0.2.1:192.0.2.2 & P2=\$!
PINGARGS='-s 1400'
$VM_PING
wait \$P1 \$P2" "$(site_part "-a 5000 -a 5001 -M" ":" "--size 1400")" \
    "L0 line=RUNDIR/s1.sock transparent 5000
L1 line=RUNDIR/s2.sock transparent 5001"; then
expect_out mp '^link 0 up muxid [0-9]+ mrru 1500/1500 multilink 1' "first link: multilink agreed"
expect_out mp '^link 1 up muxid [0-9]+ mrru 1500/1500 multilink 1' "second link: multilink agreed"
expect_con mp 'New bundle ppp0 created' "pppd made the bundle"
expect_con mp 'Link attached to ppp0' "pppd put the second link in it"
for l in 0 1; do
    read -r s r f < <(awk -v n="link$l" '$1 == "trace" && $2 == n { print $4, $6, $8 }' "$OUT")
    [ "${s:-0}" -gt 0 ] && [ "${r:-0}" -gt 0 ] && pass "mp: link $l carried multilink frames both ways ($s sent, $r received)" ||
        fail "mp: link $l: multilink frames sent ${s:-0}, received ${r:-0}"
    [ "${f:-0}" -gt 0 ] && pass "mp: pppd's packets came in fragments on link $l ($f)" ||
        fail "mp: no fragment from pppd on link $l"
done
grep -q '1408 bytes from' "$W/ping.out" && pass "mp: 1400-byte echo replies from pppd" ||
    fail "mp: no 1400-byte reply: $(cat "$W/ping.out")"
expect_con mp '1408 bytes from 192\.0\.2\.2' "1400-byte echo replies from our side"
# RFC 1990: the first fragment of a bundle is number 0; a bundle that
# starts later counts a lost fragment.  Which link carries it is the
# round robin's turn at that moment.
first=$(awk '$1 == "trace" && $2 ~ /^link/ && $4 > 0 && (m == "" || $10 < m) { m = $10 } END { print m }' "$OUT")
[ "$first" = 0 ] && pass "mp: our first multilink frame is number 0" ||
    fail "mp: our first multilink frame is number ${first:-none}"
# ppp0 in /proc/net/dev (the VM's script prints it while the bundle is up):
# receive errors and drops, send errors and drops
read -r rerr rdrop terr tdrop < <(tr -d '\r' < "$CON" | sed -n 's/^ *ppp0:/ppp0 /p' | tail -1 | awk '{ print $4, $5, $12, $13 }')
[ "${rerr:-x}${rdrop:-x}${terr:-x}${tdrop:-x}" = 0000 ] && pass "mp: pppd's bundle counts no error or drop" ||
    fail "mp: pppd's ppp0: receive errors ${rerr:-?} drops ${rdrop:-?}, send errors ${terr:-?} drops ${tdrop:-?}"
fi

# Calls in a row to one pppd that stays (persist): each call's first ping
# is answered, and each call's CCP request reaches pppd.
CALLS=20
if case " ${CASES:-calls} " in *" calls "*) true ;; *) false ;; esac; then
    R=$VMDIR/calls
    CON=$R/console.log
    RUNS+=("$R")
    mkdir -p "$VMDIR/s-calls"
    echo "exec pppd /dev/ttyS1 ${OPTS/noccp/deflate 15} persist maxfail 0 holdoff 0 192.0.2.1:192.0.2.2" > "$VMDIR/s-calls/run.sh"
    if "$VM" boot -l 150 "$R" "$VMDIR/s-calls/run.sh" && SITES_PLAN="L0 line=$R/s1.sock transparent 5000" &&
        sites_start "$WORKROOT/calls"; then
        SHORTS+=("$SHORT_WORK")
        wait_until 10 bash -c "'$BIN/isdnsimctl' '$SIMDIR/ctl.sock' status L0 | grep -q ' line=up'" ||
            fail "calls: line port L0 not connected to the VM"
        SITES_TIMEOUT=$((60 + CALLS * 20)) site_run A "
for i in \$(seq 1 $CALLS); do
    ncpdial -a 5000 -C -s \$W/stop.\$i -o \$W/up.\$i -t 30 > \$W/dial.\$i 2>&1 & D=\$!
    if site_wait \$W/up.\$i 25; then
        read L P < \$W/up.\$i
        [ \$i = 1 ] && ip addr add \$L peer \$P dev ifppp0 && ip link set ifppp0 up
        ping -n -c 1 -W 5 \$P > \$W/ping.\$i 2>&1; echo ping=\$? >> \$W/ping.\$i
    fi
    touch \$W/stop.\$i
    wait \$D; echo dial=\$? >> \$W/dial.\$i
done" > "$WORK/a.out" 2>&1 || fail "calls: site A: $(cat "$WORK/a.out")"
        sites_stop
        cp "$CON" "$W/console.log"
        answered=0
        for i in $(seq 1 $CALLS); do
            grep -q '^ping=0' "$W/ping.$i" 2>/dev/null && answered=$((answered + 1)) ||
                echo "calls: call $i: $(cat "$W/ping.$i" "$W/dial.$i" 2>&1 | tr '\n' ' ')"
        done
        [ $answered = $CALLS ] && pass "calls: the first ping of each of $CALLS calls answered" ||
            fail "calls: the first ping answered in $answered of $CALLS calls"
        expect_refused calls $CALLS "pppd read our Stac LZS request in each call, and refused or discarded it"
    else
        fail "calls: pppd or the sites did not start"
    fi
    "$VM" kill "$R"
fi

finish
