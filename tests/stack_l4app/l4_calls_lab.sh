#!/bin/bash
# Calls through sigstackd and isdnsim placed by l4dial, the test caller
# that dials by overlap sending and sends on its B channel at once:
# what the caller gets from the network is what it asked for, and a call
# leaves nothing behind however it ends.
# usage: l4_calls_lab.sh BUILDDIR WORKDIR CASE
#   overlap_etsi  libpri's EuroISDN network: 2000, 12345 and a 20-digit
#                 number dialled by overlap sending reach the called
#                 terminal whole
#   overlap_vn6   the scripted VN6 network: the same three numbers come
#                 whole in INFORMATION
#   at_once       the caller sends three blocks the moment it holds its B
#                 channel: each reaches l4recv or is counted as dropped in
#                 the called interface's kstat (b1_rx_drops, b2_rx_drops)
#   caller_gone   the scripted ETSI network: a caller dialling by overlap
#                 sending goes away while the network waits for digits:
#                 the call is cleared at once (DISCONNECT, normal clearing),
#                 its context freed, and the next call on the same B
#                 channel connects
#   refused44     the called terminal (a libpri terminal) answers each SETUP
#                 with RELEASE COMPLETE, cause 44: the network ends both
#                 calls and frees their channels, and the next call from
#                 the same port connects
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
CASE=$3
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so
SIMDIR=$WORK/sim
LONG=12345678901234567890
NUMBERS="2000 12345 $LONG"

# config N COUNTRY OPERATOR [NUMBER]: sigstackd's file for interface N; an
# interface without a number takes every call offered on its bus
config() {
    mkdir -p "$SITE/etc/te" "$SITE/var"
    printf '%s\n' isdn_config cc_config "cc_profile A" "cc_na_country $2" "cc_na_operator $3" \
        ${4:+"cc_local_nb $4"} ns_config "ns_profile A" dl_config ph_config > "$SITE/etc/te/$1"
}

IFACES=te,te
case $CASE in
overlap_etsi)
  start_sim "$SIMDIR" $'A0 1000\nA1 2000 12345 '$LONG || { finish; exit 1; }
  SITE=$SIMDIR/site
  config 0 europe etsi 1000
  config 1 europe etsi ;;
at_once)
  start_sim "$SIMDIR" $'A0 1000\nA1 2000' || { finish; exit 1; }
  SITE=$SIMDIR/site
  config 0 europe etsi 1000
  config 1 europe etsi 2000 ;;
caller_gone)
  cp "$HERE/../scripted_net/scripts/etsi/caller_gone-caller.scr" "$WORK/gone.scr"
  start_sim "$SIMDIR" "A0 script=$WORK/gone.scr 1000" || { finish; exit 1; }
  SITE=$SIMDIR/site
  IFACES=te
  config 0 europe etsi 1000 ;;
refused44)
  start_sim "$SIMDIR" $'A0 1000\nA1 2000\nE0 echo 9000' || { finish; exit 1; }
  SITE=$SIMDIR/site
  IFACES=te
  config 0 europe etsi 1000
  "$BIN/isdnterm" --line "$SIMDIR/line.sock" --port A1 --answer --refuse 44 --timeout 120 \
      > "$WORK/refuser.out" 2>&1 &
  ISDN_PIDS+=($!)
  wait_until 10 port_ready A1 || fail "the refusing terminal did not come up" ;;
overlap_vn6)
  cp "$HERE/../scripted_net/scripts/vn6/overlap-caller.scr" "$WORK/overlap.scr"
  start_sim "$SIMDIR" "A0 script=$WORK/overlap.scr 1000" || { finish; exit 1; }
  SITE=$SIMDIR/site
  IFACES=te
  config 0 france vn6 1000 ;;
*) echo "unknown case $CASE"; exit 2 ;;
esac
D=$SITE/data
mkdir -p "$D"

# The site's script: sigstackd, then the case; it prints "key=value" lines
# that the checks below read.
read -r -d '' SCRIPT <<'SH'
log=/var/opt/KRVLisdn/log
waitfor() { for _ in $(seq 1 ${2:-100}); do eval "$1" && return 0; sleep 0.1; done; return 1; }
sigstackd -f -d 9 & p=$!
waitfor '[ -p /tmp/.rnis4.fifo ]' || { echo "no_rendezvous=1"; exit 1; }
waitfor "grep -q 'ph: device /dev/isdn/$LASTIF/te/d opened' $log" || echo "no_d_channel=1"
# recv NAME: l4recv in the background, ready once it says it waits
recv() { timeout 60 l4recv -f $D/$1.got > $D/$1.rout 2> $D/$1.rerr & eval "r_$1=\$!"
         waitfor "grep -q 'Waiting for incoming' $D/$1.rout" 100 || echo "$1.ready=0"; }
rwait() { eval "wait \$r_$1"; echo "$1.recv=$?"; }
dial() { local n=$1; shift; timeout 60 l4dial "$@" > $D/$n.dout 2>&1; echo "$n.dial=$?"; }
case $CASE in
overlap_etsi)
  k=0
  for n in $NUMBERS; do k=$((k + 1))
    recv o$k; dial o$k -i 0 -o -t 20 $n; rwait o$k
    grep -q "l4_rcv: called_number=$n len" $log && echo "o$k.whole=1"
  done ;;
overlap_vn6)
  k=0
  for n in $NUMBERS; do k=$((k + 1)); dial o$k -i 0 -o -t 20 $n; done
  waitfor "! isdnsimctl /run/krvl/ctl.sock script A0 | grep -q script=running" 100 ;;
caller_gone)
  timeout 60 l4dial -i 0 -o -t 30 -h 60 3000 > $D/g.dout 2>&1 & g=$!
  waitfor "grep -q 'state set to overlap_complete' $log" 200 || echo "digits_sent=0"
  sleep 0.2   # the INFORMATION on its way; the network waits for more
  t0=$(date +%s%N)
  kill $g; wait $g
  # the call's end at the module: the network's RELEASE has come
  if waitfor "grep -q 'state=clearing. <-ACU_CLEAR_CO nai 0' $log" 50; then
    echo "cleared=1"; echo "clear_ms=$(( ($(date +%s%N) - t0) / 1000000 ))"
  fi
  dial next -i 0 -t 30 3000
  waitfor "! isdnsimctl /run/krvl/ctl.sock script A0 | grep -q script=running" 100 ;;
refused44)
  # each refusal ends when the network gives up waiting for other
  # terminals on the bus (T303, 4 s)
  dial r1 -i 0 -t 30 2000
  dial r2 -i 0 -t 30 2000
  calls() { isdnsimctl /run/krvl/ctl.sock calls; }
  waitfor "calls | grep -q 'calls=0 '" 100 && echo "ended=1"
  calls
  isdnsimctl /run/krvl/ctl.sock status A0
  dial next -i 0 -t 30 9000 ;;
at_once)
  # rx_drops K: the called interface's B-channel frames that no stream took
  rx_drops() { kstatcat isdn 1 | awk '/^b[12]_rx_drops /{n += $2} END {print n + 0}'; }
  echo "drops_before=$(rx_drops)"
  recv a; dial a -i 0 -n 3 -N -t 5 2000; rwait a
  echo "delivered=$(grep -c 'received 80 bytes' $D/a.rout)"
  echo "drops_after=$(rx_drops)" ;;
esac
kill -0 $p && echo "alive=1"
kill -TERM $p; wait $p; echo "daemon=$?"
SH

"$BIN/labsite" --dir "$SITE" --share "$SIMDIR" --timeout 200 --grace 1 --env "CASE=$CASE" \
    --env "D=$D" --env "NUMBERS=$NUMBERS" --env "LASTIF=$(tr -cd , <<<"$IFACES" | wc -c)" \
    --streamhost-args "--isdn $IFACES --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
    -- bash -c "$SCRIPT" > "$SIMDIR/site.out" 2>&1
OUT=$SIMDIR/site.out
LOG=$SITE/var/log

val() { sed -n "s/^$1=//p" "$OUT" | tail -1; }
expect() {  # KEY VALUE WHAT
    if [ "$(val "$1")" = "$2" ]; then pass "$CASE: $3"; else fail "$CASE: $3 ($1=$(val "$1"), expected $2)"; fi
}

case $CASE in
overlap_etsi)
  k=0
  for n in $NUMBERS; do k=$((k + 1))
    expect o$k.dial 0 "$n dialled by overlap sending: connected"
    expect o$k.recv 0 "$n: l4recv took the call"
    expect o$k.whole 1 "$n: the called terminal was offered the whole number"
  done ;;
overlap_vn6)
  k=0
  for n in $NUMBERS; do k=$((k + 1)); expect o$k.dial 0 "$n dialled by overlap sending: connected"; done
  s=$(simctl script A0)
  grep -q 'script=done' <<<"$s" && pass "$CASE: every INFORMATION carried its whole number" ||
    fail "$CASE: the network's script: $s"
  ;;
caller_gone)
  [ -z "$(val digits_sent)" ] && pass "$CASE: the digits went" || fail "$CASE: the digits never went"
  expect cleared 1 "the call cleared within 5 s of the caller going (took $(val clear_ms) ms; T302 is 15 s)"
  expect next.dial 0 "the next call on the same B channel connects"
  s=$(simctl script A0)
  grep -q 'script=done' <<<"$s" && pass "$CASE: DISCONNECT with normal clearing, then the next call" ||
    fail "$CASE: the network's script: $s"
  ;;
refused44)
  expect r1.dial 4 "a call the called terminal refuses: the caller's pipe hangs up"
  expect r2.dial 4 "a second one alike"
  expect ended 1 "the network ended both calls"
  expect next.dial 0 "the next call from the same port connects"
  grep -q 'refused a call with cause 44' "$WORK/refuser.out" && pass "$CASE: the terminal refused with 44" ||
    fail "$CASE: the terminal never refused"
  ;;
at_once)
  expect a.recv 0 "l4recv took the call"
  n=$(( $(val delivered) + $(val drops_after) - $(val drops_before) ))
  [ "$n" = 3 ] && pass "$CASE: every block delivered or counted ($(val delivered) delivered)" ||
    fail "$CASE: 3 blocks sent, $(val delivered) delivered, $(( $(val drops_after) - $(val drops_before) )) counted as dropped"
  ;;
esac
[ -z "$(val no_d_channel)" ] && pass "$CASE: D channels open" || fail "$CASE: a D channel never opened"
expect alive 1 "daemon alive"
expect daemon 0 "daemon stops cleanly"
if [ "$FAILS" -ne 0 ]; then
  cat "$OUT"; grep -v 'frame' "$SIMDIR/isdnsim.log" | tail -30
  for f in "$D"/*.dout "$D"/*.rerr; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
fi
finish
