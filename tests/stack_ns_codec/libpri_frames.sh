#!/bin/bash
# Real frames from an independent implementation: libpri terminals place,
# answer and clear (each side once) calls through isdnsim's libpri network in its NI-2,
# DMS-100 and 5ESS modes; every Q.931 message the network sent, taken from
# the captures, must decode with our codec for that variant without an
# error letter but the refusals listed, with their reasons, in
# libpri_frames.expected.
# usage: libpri_frames.sh BINDIR DECODER WORKDIR
set -u
BIN=$1
DECODE=$2
WORK=$3
EXPECTED=$(dirname "$0")/libpri_frames.expected
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"

# call SWITCH WHO: one call from A0 to A1, the callee answering, WHO
# (caller or callee) clearing; captures in $WORK/SWITCH-WHO.
call() {
    local sw=$1 who=$2
    SIMDIR=$WORK/$sw-$who
    start_sim "$SIMDIR" "$(printf 'A0 network=%s 1000\nA1 network=%s 2000' "$sw" "$sw")" || return 1
    local ce=peer cr=self
    [ "$who" = callee ] && { ce=self; cr=peer; }
    "$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A1 --answer --switch "$sw" --name callee \
        --timeout 20 --clear $ce >"$SIMDIR/callee.out" 2>&1 &
    local callee=$!
    ISDN_PIDS+=($callee)
    wait_until 5 port_ready A1 || fail "$sw: A1 not ready"
    "$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A0 --call 2000 --from 1000 --switch "$sw" --name caller \
        --timeout 20 --clear $cr >"$SIMDIR/caller.out" 2>&1
    local crc=$?
    wait "$callee"
    local erc=$?
    stop_sim "$SIMDIR"
    if [ $crc -ne 0 ] || [ $erc -ne 0 ]; then
        fail "$sw: the call cleared by the $who did not complete (caller $crc, callee $erc)"
        cat "$SIMDIR/caller.out" "$SIMDIR/callee.out"
        return 1
    fi
}

# run SWITCH VARIANT: a call cleared by each side, every network message
# of the four captures decoded.
run() {
    local sw=$1 var=$2
    call "$sw" caller || return 1
    call "$sw" callee || return 1
    local out=$WORK/$sw.decoded
    "$DECODE" "$var" "$WORK/$sw"-*/dchannel-A*.pcap >"$out" 2>&1
    [ $? -le 1 ] || { fail "$sw: captures not read"; cat "$out"; return 1; }
    # The letters recorded, against the list of known refusals.
    local got want
    got=$(grep '^rejected: ' "$out" | cut -d' ' -f2- | sort | uniq -c |
          awk -v v="$var" '{print v, $1, $2, $3, $4, $5}' | sort)
    want=$(sed 's/ *#.*//' "$EXPECTED" | grep "^$var " | tr -s ' ' | sort)
    if [ "$got" = "$want" ]; then
        pass "$sw: every network message decoded but the listed refusals"
    else
        fail "$sw: refusals differ from the list"
        echo "got:"; echo "$got"; echo "listed:"; echo "$want"
        cat "$out"
    fi
    local m
    for m in "network SETUP" "network CALL PROCEEDING" "network ALERTING" "network CONNECT (" \
             "network CONNECT ACKNOWLEDGE" "network RELEASE (" "network DISCONNECT" "network RELEASE COMPLETE"; do
        [ "$(grep -cF "$m" "$out")" -ge 2 ] || fail "$sw: fewer than two $m in the captures"
    done
}

run ni2 ni2
run dms100 dms
run 5ess at5
finish
