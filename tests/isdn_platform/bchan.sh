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
framing=hdlc
[ "$mode" = pace ] && framing="transparent pace"
if start_sim "$SIMDIR" "A0 1000"$'\n'"L0 line=$SIMDIR/far.sock $framing 5000"; then
    if python3 "$HERE/bchan_test.py" "$mode" "$BIN" "$SIMDIR"; then
        pass "$mode"
    else
        fail "$mode"; cat "$SIMDIR/caller.out"; tail -30 "$SIMDIR/isdnsim.log"
    fi
    stop_sim "$SIMDIR"
fi
finish
