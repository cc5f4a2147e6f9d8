#!/bin/bash
# Calls between libpri test terminals that reach the network through the
# emulated ISDN driver (getmsg/putmsg on /dev/isdn/N/te/d, primitives from
# mgt, ISDN_SET_FORMAT and the B-channel devices), inside lab sites: within
# one site and across two sites sharing one isdnsim.  tshark decodes every
# capture.
# usage: dev_calls.sh BUILDDIR WORKDIR
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
. "$(dirname "$0")/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so
FULL_CALL=("Identity Request" "Identity Assigned" "U P, func=SABME" "U F, func=UA" "SETUP" "CONNECT"
           "DISCONNECT" "RELEASE" "RELEASE COMPLETE")

SH_SIDES=te,te
sh_args() {  # SITE: streamhost options for the two interfaces of that site
    echo "--isdn $SH_SIDES --isdnsim /run/krvl/line.sock --site $1 --module $ATTACH"
}

# site NAME SITE-LETTER SCRIPT: runs SCRIPT (bash) in a lab site of its own.
site() {
    local name=$1 letter=$2 script=$3
    "$BIN/labsite" --dir "$SIMDIR/site-$name" --share "$SIMDIR" --timeout 60 \
        --streamhost-args "$(sh_args "$letter")" -- bash -c "$script"
}

# One site, interface 0 calls interface 1.
one_site() {
    local name=$1 callee_args=$2 caller_args=$3
    SIMDIR=$WORK/$name
    start_sim "$SIMDIR" $'A0 1000\nA1 2000' || return 1
    [ -n "${BEFORE_CALL:-}" ] && eval "$BEFORE_CALL"
    site one A "
        ls -d -r /dev/isdn/[0-9]*/te > $SIMDIR/ls.out 2>&1
        isdnterm --dev 1 --answer --name callee --timeout 20 $callee_args > $SIMDIR/callee.out 2>&1 &
        for i in \$(seq 100); do isdnsimctl /run/krvl/ctl.sock status A1 | grep -q active=1 && break; sleep 0.1; done
        isdnterm --dev 0 --call 2000 --from 1000 --name caller --timeout 20 $caller_args > $SIMDIR/caller.out 2>&1
        rc=\$?
        wait \$! ; rc2=\$?
        exit \$(( rc || rc2 ))
    " >"$SIMDIR/site.out" 2>&1
    SITE_RC=$?
    stop_sim "$SIMDIR"
}

# Two sites: interface 0 of site A calls interface 1 of site B.
two_sites() {
    local name=$1 callee_args=$2 caller_args=$3
    SIMDIR=$WORK/$name
    start_sim "$SIMDIR" $'A0 1000\nA1 1001\nB0 2000\nB1 2001' || return 1
    site b B "isdnterm --dev 1 --answer --name callee --timeout 20 $callee_args" \
        >"$SIMDIR/callee.out" 2>&1 &
    local b=$!
    ISDN_PIDS+=($b)
    wait_until 15 port_ready B1 || fail "$name: site B's interface 1 not ready"
    site a A "isdnterm --dev 0 --call 2001 --from 1000 --name caller --timeout 20 $caller_args" \
        >"$SIMDIR/caller.out" 2>&1
    local a_rc=$?
    wait "$b"
    local b_rc=$?
    SITE_RC=$(( a_rc || b_rc ))
    stop_sim "$SIMDIR"
}

expect_ok() {
    local name=$1
    if [ "$SITE_RC" -eq 0 ] && grep -q "unchanged" "$SIMDIR/caller.out" &&
       grep -q "unchanged" "$SIMDIR/callee.out" && grep -q "done" "$SIMDIR/caller.out" &&
       grep -q "done" "$SIMDIR/callee.out"; then
        pass "$name"
    else
        fail "$name (status $SITE_RC)"
        cat "$SIMDIR"/*.out
        tail -20 "$SIMDIR/isdnsim.log"
        cat "$SIMDIR"/site-*/streamhost.log 2>/dev/null | tail -20
    fi
}

for mode in hdlc transparent; do
    for who in caller callee; do
        name=one-site-$mode-$who-clears
        if [ $who = caller ]; then
            one_site "$name" "--mode $mode --clear peer" "--mode $mode --clear self"
        else
            one_site "$name" "--mode $mode --clear self" "--mode $mode --clear peer"
        fi
        expect_ok "$name"
        check_capture "$SIMDIR/dchannel-A0.pcap" "${FULL_CALL[@]}"
        check_capture "$SIMDIR/dchannel-A1.pcap" "${FULL_CALL[@]}"
    done
done
# What the stack looks for to count interfaces, and what the driver kept.
SIMDIR=$WORK/one-site-hdlc-caller-clears
[ "$(cat "$SIMDIR/ls.out")" = $'/dev/isdn/1/te\n/dev/isdn/0/te' ] &&
    pass "ls -d -r /dev/isdn/[0-9]*/te lists both interfaces" ||
    fail "interface directories: $(cat "$SIMDIR/ls.out")"
grep -q "isdn0: parameter 3 = 6000" "$SIMDIR/site-one/console.log" &&
    pass "driver parameters recorded" || fail "driver parameters not in the console log"
grep -q "frame boundaries kept" "$SIMDIR/callee.out" || fail "HDLC frames not checked one by one"

two_sites two-sites-hdlc "--mode hdlc --clear peer" "--mode hdlc --clear self"
expect_ok "two sites, HDLC, caller clears"
check_capture "$SIMDIR/dchannel-A0.pcap" "${FULL_CALL[@]}"
check_capture "$SIMDIR/dchannel-B1.pcap" "${FULL_CALL[@]}"
two_sites two-sites-transparent "--mode transparent --clear self" "--mode transparent --clear peer"
expect_ok "two sites, transparent, callee clears"
check_capture "$SIMDIR/dchannel-A0.pcap" "${FULL_CALL[@]}"
check_capture "$SIMDIR/dchannel-B1.pcap" "${FULL_CALL[@]}"

# A network-side interface (nt devices): interface 0 (te) calls interface 1
# (nt, played by the test terminal in network mode through the driver).
SH_SIDES=te,nt
one_site nt-interface "--nt --mode transparent --clear self" "--mode transparent --clear peer"
SH_SIDES=te,te
expect_ok "call to a network-side interface through the nt devices"
check_capture "$SIMDIR/dchannel-A1.pcap" "${FULL_CALL[@]}" "Local User → Remote Network"
grep -q "isdn1: parameter 1 = 6000" "$SIMDIR/site-one/console.log" ||
    fail "NT parameters not recorded"

# A D-channel frame lost on the way to the caller's driver is recovered by
# the peers' LAPD (the capture shows the frame sent again).
BEFORE_CALL='simctl drop A0 down 1 i >/dev/null'
one_site lost-frame "--clear peer" "--clear self"
BEFORE_CALL=''
expect_ok "lost D-channel frame through the driver"
n=$(count_q931 "$SIMDIR/dchannel-A0.pcap" 0x02)
[ "$n" -ge 2 ] && pass "capture shows the lost CALL PROCEEDING sent again" ||
    fail "no retransmission in the capture ($n)"
check_capture "$SIMDIR/dchannel-A0.pcap" "${FULL_CALL[@]}"

finish
