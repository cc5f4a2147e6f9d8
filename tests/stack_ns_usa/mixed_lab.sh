#!/bin/bash
# One sigstackd with an ETSI interface (0, port A0) and a National ISDN-2
# interface (1, port A1, with its SPID): a call on each at once, to the
# network's echo numbers, each carrying a file; both calls are up at the
# same time and clear; both captures decode in tshark.
# usage: mixed_lab.sh BUILDDIR WORKDIR
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so
SIMDIR=$WORK/sim

# The echo ports run at the line's rate: with more than the 16 KB isdnsim
# queues, each call lasts some seconds.
start_sim "$SIMDIR" "A0 1000
A1 network=ni2 spid=0200000002:2:1:2000 2000
E0 echo pace 9000
E1 echo pace 9001" || { finish; exit 1; }
SITE=$SIMDIR/site
etsi_config "$SITE" 0 1000
na_config "$SITE" 1 ni2 0200000002 2000
head -c 40000 /dev/urandom > "$SITE/file"

"$BIN/labsite" --dir "$SITE" --share "$SIMDIR" --timeout 120 --grace 1 \
    --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
    -- bash -c "
  log=/var/opt/KRVLisdn/log
  waitlog() { for _ in \$(seq 1 \${2:-100}); do grep -q -- \"\$1\" \$log 2>/dev/null && return 0; sleep 0.1; done; echo \"missing: \$1\"; return 1; }
  sigstackd -f -d 9 & p=\$!
  waitlog 'create_fifo' || exit 1
  waitlog 'SPID 0200000002 OK' 200 && echo init
  timeout 40 l4send -a 9000 -i isdn_0 -s data64 -n 1 -t 20 -f $SITE/file > $SITE/send0.out 2> $SITE/send0.err & s0=\$!
  timeout 40 l4send -a 9001 -i isdn_1 -s data64 -n 1 -t 20 -f $SITE/file > $SITE/send1.out 2> $SITE/send1.err & s1=\$!
  wait \$s0; echo etsi=\$?
  wait \$s1; echo ni2=\$?
  sleep 1
  kill -0 \$p && echo alive
  kill -TERM \$p; wait \$p; echo daemon=\$?
" > "$SIMDIR/site.out" 2>&1
stop_sim "$SIMDIR"

out=$SIMDIR/site.out
grep -q '^init$' "$out" && pass "the NI-2 terminal initialised" || fail "no initialisation of the NI-2 terminal"
grep -q '^etsi=0$' "$out" && pass "the call on the ETSI interface carried the file" || fail "ETSI: $(grep etsi= "$out")"
grep -q '^ni2=0$' "$out" && pass "the call on the NI-2 interface carried the file" || fail "NI-2: $(grep ni2= "$out")"
grep -q '^alive$' "$out" && pass "sigstackd stayed up" || fail "sigstackd ended"

A0=$SIMDIR/dchannel-A0.pcap
A1=$SIMDIR/dchannel-A1.pcap
check_capture "$A0" SETUP CONNECT DISCONNECT
check_capture "$A1" SETUP CONNECT DISCONNECT INFORMATION
q931_order "$A0" u:0x05 n:0x07 u:0x0f u:0x45 n:0x4d u:0x5a
q931_order "$A1" u:0x7b n:0x7b u:0x05 n:0x07 u:0x0f u:0x45 n:0x4d u:0x5a
# at FILE TYPE: the time of the first message of that type.
at() { tshark -r "$1" -Y "q931.message_type == $2" -T fields -e frame.time_epoch 2>/dev/null | head -1; }
c0=$(at "$A0" 0x07); d0=$(at "$A0" 0x45); c1=$(at "$A1" 0x07); d1=$(at "$A1" 0x45)
if [ -n "$c0" ] && [ -n "$d0" ] && [ -n "$c1" ] && [ -n "$d1" ] &&
   awk -v c0="$c0" -v d0="$d0" -v c1="$c1" -v d1="$d1" 'BEGIN { exit !(c0 < d1 && c1 < d0) }'; then
    pass "both calls were up at the same time"
else
    fail "the calls were not up together: connect $c0 / $c1, disconnect $d0 / $d1"
fi

[ -n "${KEEP:-}" ] && cp -r "$SIMDIR" "$KEEP"
finish
