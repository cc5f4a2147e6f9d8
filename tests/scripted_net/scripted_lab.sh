#!/bin/bash
# Calls end to end through isdnsim's scripted network: one sigstackd with
# two interfaces of one variant (numbers 1000 and 2000), each wired to a
# port whose network side plays a script of the variant's messages and
# checks what the terminal sends.  l4send calls 2000 through interface 0
# and l4recv takes the call on interface 1.
# With NETWORK libpri the ports run libpri's network of that variant
# instead (ETSI, NI-2, DMS-100, 5ESS), which refuses an unknown number;
# NI-2 and DMS-100 then run point to point; with NETWORK euroisdn libpri's
# EuroISDN network, whatever the variant.
# usage: scripted_lab.sh BUILDDIR SCRIPTDIR WORKDIR VARIANT CASE [script|libpri|euroisdn]
#   VARIANT: the scripts' folder and the configuration's operator
#   CASE: caller_clears | callee_clears | refused | mismatch | protocol_error
#   (protocol_error: the network's faulty messages, answered as the
#   variant's error handler says, then the call cleared, user busy)
set -u
BUILD=$1
BIN=$BUILD/bin
SCRIPTS=$2
WORK=$3
VARIANT=$4
CASE=$5
NETWORK=${6:-script}
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so
SIMDIR=$WORK/sim

# country and operator words of the configuration
case $VARIANT in
etsi) COUNTRY=europe ;;
tr6) COUNTRY=germany ;;
vn3|vn6) COUNTRY=france ;;
ntt) COUNTRY=japan ;;
hkt) COUNTRY=hong_kong ;;
bt2) COUNTRY=uk ;;
au1) COUNTRY=australia ;;
ni2|dms|5ess) COUNTRY=usa ;;
*) echo "unknown variant $VARIANT"; exit 2 ;;
esac

# The scripts go to the work directory: isdnsim reads them from there.
mkdir -p "$WORK"
rm -rf "$SIMDIR"
script_of() {  # CASE ROLE: the copied script, or nothing when the case has none
    local f=$SCRIPTS/$VARIANT/$1-$2.scr
    [ -f "$f" ] || return 0
    cp "$f" "$WORK/$1-$2.scr" && echo "script=$WORK/$1-$2.scr"
}
scase=$CASE
[ "$CASE" = mismatch ] && scase=refused
A0S=$(script_of "$scase" caller)
A1S=$(script_of "$scase" callee)
if [ "$CASE" = mismatch ]; then
    # The network wants a speech call: the terminal's data call must fail the script.
    sed -i 's/^expect 08 01 cr0 05 04 02 88 90/expect 08 01 cr0 05 04 03 80 90 a3/' "$WORK/refused-caller.scr"
fi
CALLED=2000
NS_LINES=() DL_LINES=()
if [ "$NETWORK" = libpri ] || [ "$NETWORK" = euroisdn ]; then
    case $VARIANT in etsi) net=euroisdn ;; dms) net=dms100 ;; *) net=$VARIANT ;; esac
    [ "$NETWORK" = euroisdn ] && net=euroisdn
    NETWORK=libpri
    A0S="network=$net"; A1S="network=$net"
    [ "$CASE" = refused ] && CALLED=9999  # libpri's network refuses an unknown number
    if [ "$VARIANT" = ni2 ] || [ "$VARIANT" = dms ]; then
        # A North American line without SPIDs is point to point (TEI 0): on a
        # multipoint bus these terminals take no call before they are
        # initialised (the SPID cases are the stack_ns_usa lab tests).
        A0S="$A0S ptp"; A1S="$A1S ptp"
        NS_LINES=("ns_connection point_to_point") DL_LINES=("dl_tei 0 0" "dl_sapi 0")
    fi
fi
start_sim "$SIMDIR" "A0 $A0S 1000"$'\n'"A1 $A1S 2000" || { finish; exit 1; }
SITE=$SIMDIR/site
D=$SITE/data
mkdir -p "$D" "$SITE/etc/te" "$SITE/var"
for n in 0 1; do
    printf '%s\n' isdn_config cc_config "cc_profile A" "cc_na_country $COUNTRY" \
        "cc_na_operator $VARIANT" "cc_local_nb $((1000 * (n + 1)))" ns_config "ns_profile A" \
        "${NS_LINES[@]}" dl_config "${DL_LINES[@]}" ph_config > "$SITE/etc/te/$n"
done
head -c 100000 /dev/urandom > "$D/f100k"
head -c 400000 /dev/urandom > "$D/f400k"

read -r -d '' SCRIPT <<'SH'
log=/var/opt/KRVLisdn/log
waitfor() { for _ in $(seq 1 ${2:-100}); do eval "$1" && return 0; sleep 0.1; done; return 1; }
sigstackd -f -d 9 & p=$!
refused() { grep -q 'configuration refused by entity .* code 68' $log; }
# (the module makes its rendezvous FIFO before the configuration is checked)
waitfor '[ -p /tmp/.rnis4.fifo ] || refused'
waitfor "grep -q 'ph: device /dev/isdn/1/te/d opened' $log || refused" || echo "no_d_channel=1"
refused && { echo "refused68=1"; kill $p 2>/dev/null; wait $p; exit 0; }
[ -p /tmp/.rnis4.fifo ] || { echo "no_rendezvous=1"; kill $p; exit 1; }
recv() { timeout 90 l4recv -f $D/got > $D/rout 2> $D/rerr & r=$!
         waitfor "grep -q 'Waiting for incoming' $D/rout" 100 || echo "ready=0"; }
case $CASE in
caller_clears)
  recv; timeout 90 l4send -a $CALLED -i isdn_0 -s data64 -f $D/f100k -t 20 > $D/sout 2> $D/serr
  s=$?; echo "send=$s"
  [ $s -ne 0 ] && kill $r 2>/dev/null  # nothing will come: the listener need not wait it out
  wait $r; echo "recv=$?"
  cmp -s $D/f100k $D/got && echo "same=1" || echo "same=0" ;;
callee_clears)
  recv; timeout 90 l4send -a $CALLED -i isdn_0 -s data64 -f $D/f400k -t 40 > $D/sout 2> $D/serr & s=$!
  waitfor "grep -q 'received 80 bytes' $D/rout" 200 || echo "flowing=0"
  kill $r; wait $r
  # l4send reads only its B channel: the far end's clearing shows to it as
  # acknowledgements that never come.  Its timer is long, so that it cannot
  # run out before the network's clearing even on a loaded machine; once the
  # network has cleared the call (both contexts freed) it is run out at once.
  waitfor "[ \$(grep -c 'free_context:' $log) -ge \$(grep -c 'allocate_context: allocated_context' $log) ]" 300 ||
    echo "cleared=0"
  pkill -ALRM -P $s -x l4send
  wait $s; echo "send=$?" ;;
refused|mismatch|protocol_error)
  timeout 60 l4send -a $CALLED -i isdn_0 -s data64 -f $D/f100k -t 5 > $D/sout 2> $D/serr
  echo "send=$?" ;;
esac
waitfor "[ \$(grep -c 'free_context:' $log) -ge \$(grep -c 'allocate_context: allocated_context' $log) ]" 100
# the daemon stays until the network's scripts have played their last step
for port in A0 A1; do
  waitfor "! isdnsimctl /run/krvl/ctl.sock script $port | grep -q script=running" 150 || echo "$port.unfinished=1"
done
echo "allocated=$(grep -c 'allocate_context: allocated_context' $log)"
echo "freed=$(grep -c 'free_context:' $log)"
kill -0 $p && echo "alive=1"
kill -TERM $p; wait $p; echo "daemon=$?"
SH

"$BIN/labsite" --dir "$SITE" --share "$SIMDIR" --timeout 200 --grace 1 --env "CASE=$CASE" --env "D=$D" --env "CALLED=$CALLED" \
    --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
    -- bash -c "$SCRIPT" > "$SIMDIR/site.out" 2>&1
OUT=$SIMDIR/site.out
LOG=$SITE/var/log

val() { sed -n "s/^$1=//p" "$OUT" | tail -1; }
# A variant whose call states are not built yet is refused by the
# configuration (code 68): the case is skipped, not failed.
if [ "$(val refused68)" = 1 ]; then
    echo "skipped: sigstackd refuses the $VARIANT configuration (code 68)"
    isdn_cleanup; rm -rf "$SHORT_WORK"
    exit 77
fi
expect() {  # KEY VALUE WHAT
    if [ "$(val "$1")" = "$2" ]; then pass "$VARIANT $CASE: $3"; else fail "$VARIANT $CASE: $3 ($1=$(val "$1"), expected $2)"; fi
}
# script_state PORT STATE WHAT: the port's script ended so (bounded wait:
# the network's last steps may still be under way)
script_state() {
    local s
    if [ "$NETWORK" = libpri ]; then return 0; fi
    wait_until 10 sh -c "'$BIN/isdnsimctl' '$SIMDIR/ctl.sock' script $1 | grep -q 'script=$2'"
    s=$(simctl script "$1")
    if grep -q "script=$2" <<<"$s"; then pass "$VARIANT $CASE: $1's script $2 ($3)"; else fail "$VARIANT $CASE: $1's script: $s ($3)"; fi
}

# user busy: cause 17; libpri's network refuses an unknown number (1);
# 1TR6 codes its causes nationally (0x3B)
busy_cause_reaches_the_caller() {
    local cause=17
    [ "$NETWORK" = libpri ] && cause=1
    [ "$VARIANT" = tr6 ] && cause=59
    if grep -qi "clear cause: $cause dec" "$LOG"; then pass "$VARIANT $CASE: cause $cause reaches the caller's module"; else fail "$VARIANT $CASE: no 'clear cause: $cause' in the log"; fi
}

case $CASE in
caller_clears)
  expect send 0 "l4send carries the file"
  expect recv 0 "l4recv takes it"
  expect same 1 "the file arrives unchanged"
  script_state A0 done "call placed, cleared by the terminal"
  script_state A1 done "call received, cleared by the network"
  ;;
callee_clears)
  [ -z "$(val flowing)" ] && pass "$VARIANT $CASE: data flowing" || fail "$VARIANT $CASE: no data reached l4recv"
  [ -z "$(val cleared)" ] && pass "$VARIANT $CASE: both calls cleared" || fail "$VARIANT $CASE: the calls were not cleared"
  # the caller gives up: its acknowledgement timer runs out (1), or its
  # B channel is gone under a block (perror, 0); never the whole file
  if [ "$(val send)" = 1 ] || { [ "$(val send)" = 0 ] && grep -q 'putsmsg: sendbuf' "$D/serr"; }; then
    pass "$VARIANT $CASE: the caller fails once the far end has cleared"
  else
    fail "$VARIANT $CASE: the caller fails once the far end has cleared (send=$(val send))"
  fi
  ! grep -q 'Done\.' "$D/sout" && pass "$VARIANT $CASE: the file was not all sent" || fail "$VARIANT $CASE: l4send sent the whole file"
  script_state A0 done "call placed, cleared by the network"
  script_state A1 done "call received, cleared by the terminal"
  ;;
refused)
  expect send 1 "the caller fails"
  script_state A0 done "call refused, user busy"
  busy_cause_reaches_the_caller
  ;;
protocol_error)
  expect send 1 "the caller fails"
  script_state A0 done "each faulty message answered as the error handler says"
  busy_cause_reaches_the_caller
  ;;
mismatch)
  expect send 1 "the caller fails"
  script_state A0 failed "a message the script does not expect"
  if grep -q "port A0: script .* failed at line 2: expected 08 01 cr0 05 04 03 80 90 a3 \.\.\., got 08 01 .. 05 04 02 88 90" "$SIMDIR/isdnsim.log"; then
      pass "$VARIANT $CASE: the mismatch is logged with both messages"
  else
      fail "$VARIANT $CASE: no clear mismatch line in isdnsim's log"
  fi
  ;;
esac
# tshark, a decoder of its own, finds nothing malformed in what the
# terminal sent (for the variants listed, whose elements are all Q.931's)
case $VARIANT in
ntt)
  if command -v tshark > /dev/null; then
    for port in A0 A1; do
      f=$SIMDIR/dchannel-$port.pcap
      [ -s "$f" ] || continue
      bad=$(tshark -r "$f" -Y 'lapd.cr == 0 && (_ws.malformed || _ws.expert.severity >= "warning")' 2>/dev/null)
      [ -z "$bad" ] && pass "$VARIANT $CASE: tshark decodes $port's messages from the terminal" ||
        fail "$VARIANT $CASE: tshark on $port's messages from the terminal: $bad"
    done
  fi ;;
esac
for port in A0 A1; do [ -z "$(val $port.unfinished)" ] || fail "$VARIANT $CASE: $port's script still running at the end"; done
[ "$(val allocated)" = "$(val freed)" ] && pass "$VARIANT $CASE: every context freed" || fail "$VARIANT $CASE: contexts $(val allocated) allocated, $(val freed) freed"
[ -z "$(val no_d_channel)" ] && pass "$VARIANT $CASE: both D channels open" || fail "$VARIANT $CASE: a D channel never opened"
[ -z "$(val ready)" ] && pass "$VARIANT $CASE: listener ready" || fail "$VARIANT $CASE: the listener never got ready"
expect alive 1 "daemon alive"
expect daemon 0 "daemon stops cleanly"
if [ "$FAILS" -ne 0 ]; then
  cat "$OUT"; grep -i 'script\|TEI\|fail' "$SIMDIR/isdnsim.log" | tail -40
  grep -v 'MSG\|DATA\|header_size\|data_size\|data_offset\|END_OF' "$LOG" | tail -40
  for f in "$D"/serr "$D"/rerr; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
fi
[ -n "${KEEP:-}" ] && cp -r "$SIMDIR" "$KEEP"
finish
