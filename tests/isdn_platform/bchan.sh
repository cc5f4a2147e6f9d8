#!/bin/bash
# B-channel fault rules and pacing on a call to a line port, both ends of
# the B channel played by bchan_test.py.
# usage: bchan.sh BINDIR WORKDIR faults|pace
set -u
BIN=$1
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/lib.sh"
use_short_workdir "$2"
mode=$3
SIMDIR=$WORK/$mode
plan="A0 1000"$'\n'"L0 line=$SIMDIR/far.sock hdlc 5000"$'\n'"A1 1001"$'\n'"L1 line=$SIMDIR/far1.sock 5001"
[ "$mode" = pace ] && plan="A0 1000"$'\n'"L0 line=$SIMDIR/far.sock transparent pace 5000"
if start_sim "$SIMDIR" "$plan"; then
    if python3 "$HERE/bchan_test.py" "$mode" "$BIN" "$SIMDIR"; then
        pass "$mode"
    else
        fail "$mode"; cat "$SIMDIR/caller.out"; tail -30 "$SIMDIR/isdnsim.log"
    fi
    stop_sim "$SIMDIR"
fi
finish
