#!/bin/bash
# Calls end to end through one sigstackd with two ETSI interfaces (numbers
# 1000 and 2000), wired to isdnsim: l4recv answers on the listener FIFO,
# l4send calls interface 1's number through interface 0 and sends a file
# over the B channel. Number 3000 is a line that is down (its port A2 has
# no terminal): the network proceeds and then clears with DISCONNECT.
# usage: l4_e2e_lab.sh BUILDDIR WORKDIR CASE
#   CASE: transfer | clearing | refusals | disconnected | two_calls | ten_calls
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
CASE=$3
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so
SIMDIR=$WORK/sim

start_sim "$SIMDIR" $'A0 1000\nA1 2000\nA2 3000' || { finish; exit 1; }
SITE=$SIMDIR/site
D=$SITE/data
mkdir -p "$D"
etsi_config "$SITE" 0 1000
etsi_config "$SITE" 1 2000
: > "$D/f0"
head -c 200 /dev/urandom > "$D/f200"
head -c 102400 /dev/urandom > "$D/f100k"
head -c 400000 /dev/urandom > "$D/f400k"

# The site's script: sigstackd, then the case; it prints "key=value" lines
# that the checks below read.
read -r -d '' SCRIPT <<'SH'
log=/var/opt/KRVLisdn/log
waitfor() { for _ in $(seq 1 ${2:-100}); do eval "$1" && return 0; sleep 0.1; done; return 1; }
sigstackd -f -d 9 & p=$!
waitfor '[ -p /tmp/.rnis4.fifo ]' || { echo "no_rendezvous"; exit 1; }
fds() { ls /proc/$p/fd | wc -l; }
# The module makes the rendezvous FIFO before the stack opens its devices:
# the daemon's own descriptors are all there once both D channels are open.
waitfor "grep -q 'ph: device /dev/isdn/1/te/d opened' $log" || echo "no_d_channel=1"
echo "fds_before=$(fds)"
# recv NAME: l4recv in the background into $D/NAME.*, ready once it says it
# waits: only then is the listener path its own (a FIFO there may still be
# an earlier listener's)
recv() { timeout 90 l4recv -f $D/$1.got > $D/$1.rout 2> $D/$1.rerr & eval "r_${1//./_}=\$!";
         waitfor "grep -q 'Waiting for incoming' $D/$1.rout" 100 || echo "$1.ready=0"; }
# send NAME NUMBER FILE ARGS...: l4send in the foreground
send() { local n=$1 a=$2 f=$3; shift 3
         timeout 90 l4send -a $a -i isdn_0 -s data64 -f $f "$@" > $D/$n.sout 2> $D/$n.serr; echo "$n.send=$?"; }
rwait() { eval "wait \$r_${1//./_}"; echo "$1.recv=$?"; }
same() { cmp -s $1 $D/$2.got && echo "$2.same=1" || echo "$2.same=0"; }
case $CASE in
transfer)
  for f in f0 f200 f100k; do for n in 0 1; do
    recv $f.$n; send $f.$n 2000 $D/$f -n $n -t 20; rwait $f.$n; same $D/$f $f.$n
  done; done ;;
clearing)
  # the answerer hangs up in the middle of the transfer
  recv a; send a 2000 $D/f400k -t 5 & s_a=$!
  waitfor "grep -q 'received 80 bytes' $D/a.rout" 200; kill $r_a; wait $r_a; echo "a.recv=$?"
  wait $s_a
  # the network clears the call on the caller's channel
  recv b; send b 2000 $D/f400k -t 5 & s_b=$!
  waitfor "grep -q 'received 80 bytes' $D/b.rout" 200
  ch=$(sed -n 's/.*Received confirm: channel_id \[\([12]\)\].*/\1/p' $D/b.sout)
  isdnsimctl /run/krvl/ctl.sock clear A0 ${ch:-1} > /dev/null; echo "b.netclear=$?"
  rwait b; wait $s_b
  # the caller hangs up (the usual end) after a complete transfer
  recv c; send c 2000 $D/f200; rwait c; same $D/f200 c
  waitfor "[ \$(grep -c 'free_context:' $log) -ge 6 ]" 100
  echo "allocated=$(grep -c 'allocate_context: allocated_context' $log)"
  echo "freed=$(grep -c 'free_context:' $log)" ;;
refusals)
  # nobody listens: the incoming side refuses, the caller is cleared
  send nolistener 2000 $D/f200 -t 5
  # unknown number: the network refuses
  recv u; send unknown 9999 $D/f200 -t 5; kill $r_u 2>/dev/null; wait $r_u 2>/dev/null
  # a listener FIFO of another user is not offered the call
  recv o; chown 4321 /tmp/.bcppp.fifo; send other 2000 $D/f200 -t 5; kill $r_o 2>/dev/null; wait $r_o 2>/dev/null
  rm -f /tmp/.bcppp.fifo
  # a caller of another user is refused at the rendezvous
  setpriv --reuid 65534 --regid 65534 --clear-groups timeout 30 l4send -a 2000 -f $D/f200 -t 5 > $D/nobody.sout 2> $D/nobody.serr
  echo "nobody.send=$?"
  waitfor "[ \$(grep -c 'free_context:' $log) -ge \$(grep -c 'allocate_context: allocated_context' $log) ]" 100
  echo "allocated=$(grep -c 'allocate_context: allocated_context' $log)"
  echo "freed=$(grep -c 'free_context:' $log)" ;;
disconnected)
  # refused after CALL PROCEEDING, with DISCONNECT; the next call at once
  send down 3000 $D/f200 -t 5
  recv next; send next 2000 $D/f200 -t 20; rwait next; same $D/f200 next
  waitfor "[ \$(grep -c 'free_context:' $log) -ge \$(grep -c 'allocate_context: allocated_context' $log) ]" 100
  echo "allocated=$(grep -c 'allocate_context: allocated_context' $log)"
  echo "freed=$(grep -c 'free_context:' $log)" ;;
two_calls)
  # the second listener starts once the first has taken its call and let
  # the path go, as two users in turn would
  recv one; send one 2000 $D/f400k -t 20 & s1=$!
  waitfor "grep -q 'File receive in progress' $D/one.rout" 300 || echo "one.taken=0"
  recv two; send two 2000 $D/f100k -t 20 & s2=$!
  wait $s1; echo "one.send=$?"; wait $s2; echo "two.send=$?"
  rwait one; rwait two; same $D/f400k one; same $D/f100k two ;;
ten_calls)
  for i in $(seq 1 10); do recv t$i; send t$i 2000 $D/f200 -t 20; rwait t$i; same $D/f200 t$i; done
  waitfor "[ \$(grep -c 'free_context:' $log) -ge 20 ]" 100
  sleep 1
  echo "allocated=$(grep -c 'allocate_context: allocated_context' $log)"
  echo "freed=$(grep -c 'free_context:' $log)" ;;
esac
echo "fds_after=$(fds)"
[ -e /tmp/.bcppp.fifo ] && echo "listener_left=1"
kill -0 $p && echo "alive=1"
kill -TERM $p; wait $p; echo "daemon=$?"
SH

"$BIN/labsite" --dir "$SITE" --share "$SIMDIR" --timeout 400 --grace 1 --env "CASE=$CASE" --env "D=$D" \
    --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
    -- bash -c "$SCRIPT" > "$SIMDIR/site.out" 2>&1
OUT=$SIMDIR/site.out

val() { sed -n "s/^$1=//p" "$OUT" | tail -1; }
expect() {  # KEY VALUE WHAT
    if [ "$(val "$1")" = "$2" ]; then pass "$CASE: $3"; else fail "$CASE: $3 ($1=$(val "$1"), expected $2)"; fi
}
has() {  # FILE REGEX WHAT
    if grep -q -- "$2" "$1" 2>/dev/null; then pass "$CASE: $3"; else fail "$CASE: $3 (no '$2' in $(basename "$1"))"; fi
}
LOG=$SITE/var/log

case $CASE in
transfer)
  for f in f0 f200 f100k; do for n in 0 1; do
    expect $f.$n.send 0 "l4send $f -n $n"
    expect $f.$n.recv 0 "l4recv $f -n $n"
    expect $f.$n.same 1 "$f -n $n arrives unchanged"
  done; done
  has "$D/f200.0.sout" 'Received confirm: channel_id \[[12]\], channel_rate \[64000\]' "confirmation at 64 kbit/s"
  has "$D/f200.0.rout" 'Received connection indication calling_adddress 1000 channel_id [12] channel_rate 64000' "indication with the calling number"
  has "$LOG" 'l4_b_init_open: Use 64k B channel' "B channel formatted"
  ;;
clearing)
  expect a.send 1 "caller ends by time-out once the answerer has hung up"
  has "$D/a.serr" 'time out' "caller's acknowledgement wait timed out"
  has "$LOG" '\[state=connected\] <-ACU_CLEAR_IN nai 0' "caller's side cleared by the network"
  expect b.netclear 0 "network clears the call"
  expect b.recv 0 "l4recv ends cleanly on a network clearing"
  has "$D/b.rout" 'Done\.' "l4recv saw the hang-up"
  expect c.same 1 "a transfer after the clearings arrives unchanged"
  [ "$(val allocated)" = "$(val freed)" ] && pass "$CASE: every context freed" || fail "$CASE: contexts $(val allocated) allocated, $(val freed) freed"
  ;;
refusals)
  expect nolistener.send 1 "no listener: the caller fails"
  has "$LOG" 'l4_rcv: /tmp/.bcppp.fifo does not exist or is not a fifo' "no listener logged"
  expect unknown.send 1 "unknown number: the caller fails"
  has "$D/unknown.serr" 'get_l4_conn_co: invalid message format' "unknown number: the pipe hangs up without a record"
  expect other.send 1 "listener of another user: the caller fails"
  expect nobody.send 1 "caller of another user: refused"
  # the pipe is closed unread: before or after the request was written
  # (libstreams may report the reset as a getmsg failure)
  has "$D/nobody.serr" 'get_l4_conn_co: \|putsmsg: l4_conn_rq' "caller of another user: hang-up without a record"
  has "$LOG" 'WARNING:accept_fifo_connection: connection from uid 65534 gid 65534 refused' "caller of another user logged"
  has "$LOG" 'belongs to uid 4321, not a trusted listener' "listener of another user refused"
  [ "$(val allocated)" = "$(val freed)" ] && pass "$CASE: every context freed" || fail "$CASE: contexts $(val allocated) allocated, $(val freed) freed"
  ;;
disconnected)
  expect down.send 1 "line down: the caller fails"
  has "$LOG" '\[state=outgoing\] <-ACU_CLEAR_IN nai 0' "line down: cleared while dialling"
  has "$LOG" 'CLEAR CAUSE: 27 dec' "line down: cause 27 reaches the module"
  expect next.send 0 "the next call goes out at once"
  expect next.same 1 "the next call's file arrives unchanged"
  [ "$(val allocated)" = "$(val freed)" ] && pass "$CASE: every context freed" || fail "$CASE: contexts $(val allocated) allocated, $(val freed) freed"
  stop_sim "$SIMDIR"
  # our RELEASE answers the DISCONNECT at once, ahead of the next SETUP
  q931_order "$SIMDIR/dchannel-A0.pcap" u:0x05 n:0x02 n:0x45 u:0x4d n:0x5a u:0x05 n:0x07
  ;;
two_calls)
  [ -z "$(val one.taken)" ] && pass "$CASE: first call taken" || fail "$CASE: first listener never took its call"
  expect one.send 0 "first caller"
  expect two.send 0 "second caller"
  expect one.same 1 "first file unchanged"
  expect two.same 1 "second file unchanged"
  c1=$(sed -n 's/.*Received confirm: channel_id \[\([12]\)\].*/\1/p' "$D/one.sout")
  c2=$(sed -n 's/.*Received confirm: channel_id \[\([12]\)\].*/\1/p' "$D/two.sout")
  [ -n "$c1" ] && [ -n "$c2" ] && [ "$c1" != "$c2" ] && pass "$CASE: B$c1 and B$c2" || fail "$CASE: channels '$c1' '$c2'"
  ;;
ten_calls)
  for i in $(seq 1 10); do expect t$i.same 1 "call $i arrives unchanged"; done
  expect allocated 20 "twenty contexts"
  expect freed 20 "all freed"
  expect fds_after "$(val fds_before)" "no descriptor left open in the daemon"
  ;;
esac
[ -z "$(val no_d_channel)" ] && pass "$CASE: both D channels open" || fail "$CASE: a D channel never opened"
grep -q '\.ready=0$' "$OUT" && fail "$CASE: a listener never got ready" || pass "$CASE: every listener ready"
[ -z "$(val listener_left)" ] && pass "$CASE: no listener path left" || fail "$CASE: listener path left"
expect alive 1 "daemon alive"
expect daemon 0 "daemon stops cleanly"
if [ "$FAILS" -ne 0 ]; then
  cat "$OUT"; grep -v 'MSG\|DATA\|header_size\|data_size\|data_offset\|END_OF' "$LOG" | tail -60
  for f in "$D"/*.serr "$D"/*.rerr; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
fi
[ -n "${KEEP:-}" ] && cp -r "$SIMDIR" "$KEEP"
finish
