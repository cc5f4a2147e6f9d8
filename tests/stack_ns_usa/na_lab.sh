#!/bin/bash
# sigstackd on North American basic-rate multipoint interfaces against the
# simulated network (libpri's network side in isdnsim, isdnsim answering
# the SPIDs): each terminal initialises (SPID sent, endpoint identifier
# received), a call from interface 0 (1000) to interface 1 (2000) carries a
# file and both clear; a call to a number the network does not know is
# refused with a cause; a call to 2001, a local number of interface 1 whose
# broadcast SETUP carries another terminal's endpoint identifier, is left
# alone by interface 1; a call to 3000, whose line is down (port A2 has no
# terminal), is cleared by the network with DISCONNECT after CALL
# PROCEEDING, which the caller answers with RELEASE at once. Every capture
# decodes in tshark.
# usage: na_lab.sh BUILDDIR WORKDIR VARIANT   (VARIANT: ni2, dms or 5ess)
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
VARIANT=$3
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so
SIMDIR=$WORK/sim
# INIT: the initialisation in the captures (NI-2, DMS-100: the SPID and the
# endpoint identifier in INFORMATION; 5ESS: the SPID report, the assignment
# and its acknowledgement in MANAGEMENT INFORMATION).
case $VARIANT in
ni2) NET=ni2 INIT="u:0x7b n:0x7b" ;;
dms) NET=dms100 INIT="u:0x7b n:0x7b" ;;
5ess) NET=5ess INIT="u:0x00 n:0x00 u:0x00" ;;
*) echo "unknown variant $VARIANT"; exit 2 ;;
esac

# 2001 belongs to a terminal of A1's bus that is not there (USID 2, TID 2).
start_sim "$SIMDIR" "A0 network=$NET spid=0100000001:1:1:1000 1000
A1 network=$NET spid=0200000002:2:1:2000 spid=0200000003:2:2:2001 2000 2001
A2 network=$NET 3000" || { finish; exit 1; }
SITE=$SIMDIR/site
na_config "$SITE" 0 "$VARIANT" 0100000001 1000
na_config "$SITE" 1 "$VARIANT" 0200000002 2000 2001
head -c 2000 /dev/urandom > "$SITE/file"

"$BIN/labsite" --dir "$SITE" --share "$SIMDIR" --timeout 120 --grace 1 \
    --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
    -- bash -c "
  log=/var/opt/KRVLisdn/log
  waitlog() { for _ in \$(seq 1 \${2:-100}); do [ \$(grep -c -- \"\$1\" \$log 2>/dev/null) -ge \${3:-1} ] && return 0; sleep 0.1; done; echo \"missing: \$1\"; return 1; }
  sigstackd -f -d 9 & p=\$!
  waitlog 'create_fifo' || exit 1
  waitlog 'SPID 0100000001 OK' 200 && echo init0
  waitlog 'SPID 0200000002 OK' 200 && echo init1
  timeout 40 l4recv -f $SITE/got > $SITE/recv.out 2> $SITE/recv.err & r=\$!
  for _ in \$(seq 1 50); do [ -p /tmp/.bcppp.fifo ] && break; sleep 0.1; done
  timeout 40 l4send -a 2000 -i isdn_0 -s data64 -n 1 -t 20 -f $SITE/file > $SITE/send.out 2> $SITE/send.err
  echo send=\$?
  wait \$r; echo recv=\$?
  timeout 40 l4send -a 3999 -i isdn_0 -s data64 -n 1 -t 10 -f $SITE/file > $SITE/send2.out 2> $SITE/send2.err
  echo unknown=\$?
  timeout 40 l4send -a 3000 -i isdn_0 -s data64 -n 1 -t 10 -f $SITE/file > $SITE/send4.out 2> $SITE/send4.err
  echo down=\$?
  timeout 30 l4recv -f $SITE/got2 > $SITE/recv3.out 2> $SITE/recv3.err & r=\$!
  for _ in \$(seq 1 50); do [ -p /tmp/.bcppp.fifo ] && break; sleep 0.1; done
  timeout 40 l4send -a 2001 -i isdn_0 -s data64 -n 1 -t 15 -f $SITE/file > $SITE/send3.out 2> $SITE/send3.err
  echo other=\$?
  kill \$r 2>/dev/null; wait \$r
  sleep 1
  kill -0 \$p && echo alive
  kill -TERM \$p; wait \$p; echo daemon=\$?
" > "$SIMDIR/site.out" 2>&1
stop_sim "$SIMDIR"

out=$SIMDIR/site.out
grep -q '^init0$' "$out" && grep -q '^init1$' "$out" && pass "both terminals initialised" ||
    fail "initialisation: $(grep -c SPID "$SITE/var/log" 2>/dev/null) SPID lines"
grep -q '^send=0$' "$out" && pass "the call carried the file" || fail "l4send: $(grep send= "$out")"
grep -q '^recv=0$' "$out" && cmp -s "$SITE/file" "$SITE/got" && pass "l4recv got the same file" ||
    fail "l4recv: $(grep recv= "$out")"
grep -q '^unknown=0$' "$out" && fail "a call to an unknown number succeeded" ||
    pass "a call to an unknown number failed: $(grep unknown= "$out")"
grep -q '^down=0$' "$out" && fail "a call to a line that is down succeeded" ||
    pass "a call to a line that is down failed: $(grep down= "$out")"
grep -q '^other=0$' "$out" && fail "a call for another terminal's endpoint identifier was answered" ||
    pass "a call for another terminal's endpoint identifier was not answered: $(grep other= "$out")"
[ -s "$SITE/got2" ] && fail "l4recv took the call for another terminal"
grep -q '^alive$' "$out" && pass "sigstackd stayed up" || fail "sigstackd ended"

A0=$SIMDIR/dchannel-A0.pcap
A1=$SIMDIR/dchannel-A1.pcap
check_capture "$A0" SETUP CONNECT
check_capture "$A1" SETUP CONNECT
# Caller: the SPID and the endpoint identifier; SETUP, the network's CALL
# PROCEEDING, ALERTING and CONNECT, our CONNECT ACKNOWLEDGE; our DISCONNECT,
# the network's RELEASE, our RELEASE COMPLETE. Then the unknown number:
# SETUP, refused by RELEASE COMPLETE. Then the line that is down: SETUP,
# CALL PROCEEDING, DISCONNECT, our RELEASE, the network's RELEASE COMPLETE.
q931_order "$A0" $INIT u:0x05 n:0x02 n:0x01 n:0x07 u:0x0f u:0x45 n:0x4d u:0x5a u:0x05 n:0x5a \
    u:0x05 n:0x02 n:0x45 u:0x4d n:0x5a
[ "$(tshark -r "$A0" -Y 'q931.message_type == 0x5a && q931.cause_value == 1' 2>/dev/null | wc -l)" -ge 1 ] &&
    pass "the unknown number was refused with cause 1" || fail "no RELEASE COMPLETE with cause 1"
# Answerer: the SPID and the endpoint identifier; the network's SETUP, our
# ALERTING and CONNECT, its CONNECT ACKNOWLEDGE; its
# DISCONNECT, our RELEASE, its RELEASE COMPLETE.
q931_order "$A1" $INIT n:0x05 u:0x01 u:0x07 n:0x0f n:0x45 u:0x4d n:0x5a
# The SETUP for 2001 drew nothing from the terminal.
other_cr=$(tshark -r "$A1" -Y 'q931.message_type == 0x05 && q931.called_party_number.digits == "2001"' \
               -T fields -e q931.call_ref 2>/dev/null | head -1)
if [ -z "$other_cr" ]; then
    fail "no SETUP for 2001 reached A1"
elif [ "$(tshark -r "$A1" -Y "lapd.cr == 0 && q931.call_ref == $other_cr" 2>/dev/null | wc -l)" -eq 0 ]; then
    pass "A1 sent nothing for the SETUP of 2001"
else
    fail "A1 answered the SETUP of 2001"
fi

[ -n "${KEEP:-}" ] && cp -r "$SIMDIR" "$KEEP"
finish
