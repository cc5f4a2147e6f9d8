#!/bin/bash
# The access module l4appip.so with the real stack: one site with
# sigstackd on two ETSI interfaces (numbers 1000 and 2000) wired to
# isdnsim. l4appip_host (a stand-in for bcpppd) loads the module, calls
# 2000 through interface 0 and takes the call offered on 2000 through the
# same module, so that both ends of the call are the module's; or the real
# bcpppd loads it and l4send calls it.
# usage: l4appip_lab.sh BUILDDIR WORKDIR CASE
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
CASE=$3
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so
SIMDIR=$WORK/sim

start_sim "$SIMDIR" $'A0 1000\nA1 2000' || { finish; exit 1; }
SITE=$SIMDIR/site
D=$SITE/data
mkdir -p "$D"
etsi_config "$SITE" 0 1000
etsi_config "$SITE" 1 2000
head -c 200 /dev/urandom > "$D/f200"
head -c 20000 /dev/urandom > "$D/f20k"
head -c 400000 /dev/urandom > "$D/f400k"
cat > "$SITE/etc/bcppp.cf" <<'CF'
version 1
use_caller_id on
isdn_path
name siteB
interface ifppp0
called_number 1000 1 any A data64
chap_name siteA
chap_secret TopS3cretValue
isdn_path
name siteC
interface ifppp1
called_number 3000 1 any A data64
called_number 3001 1 any A data64
CF
chmod 600 "$SITE/etc/bcppp.cf"

# The site's script prints "key=value" lines that the checks below read.
read -r -d '' SCRIPT <<'SH'
log=/var/opt/KRVLisdn/log
waitfor() { for _ in $(seq 1 ${2:-100}); do eval "$1" && return 0; sleep 0.1; done; return 1; }
up=1
stack=1
case $CASE in no_stack|standin_*) stack=0 ;; esac
if [ $stack = 1 ]; then
  sigstackd -f -d 9 & p=$!
  waitfor '[ -p /tmp/.rnis4.fifo ]' || { echo "no_rendezvous=1"; exit 1; }
fi
# host NAME ARGS...: the stand-in daemon in the foreground, events in $D/NAME.ev
host() { local n=$1; shift; timeout 60 l4appip_host "$@" > $D/$n.ev 2> $D/$n.err; echo "$n.rc=$?"; }
ev() { grep -c -- "$2" $D/$1.ev; }
case $CASE in
loopback)
  host lb -c 2000 -i 0 -f $D/f20k -l -o $D/lb.got -h out
  cmp -s $D/f20k $D/lb.got && echo "lb.same=1" ;;
answerer_hangs_up)
  host ah -c 2000 -i 0 -f $D/f400k -l -o $D/ah.got -h in ;;
network_clears)
  timeout 60 l4appip_host -c 2000 -i 0 -f $D/f400k -l -o $D/nc.got -h none > $D/nc.ev 2> $D/nc.err & h=$!
  waitfor "grep -q '^cfm in' $D/nc.ev" 100 || echo "nc.connected=0"
  ch=$(sed -n 's/^cfm out handle [0-9]* B \([12]\) .*/\1/p' $D/nc.ev)
  isdnsimctl /run/krvl/ctl.sock clear A0 ${ch:-1} > /dev/null; echo "nc.netclear=$?"
  wait $h; echo "nc.rc=$?" ;;
refused)
  host rf -c 2000 -i 0 -f $D/f20k ;;
no_stack)
  host ns -c 2000 -i 0 -f $D/f20k ;;
bcpppd)
  # The real daemon with its default module: an offered call, its
  # hang-up, statistics from its path list.
  ln -s /dev/echo /dev/pppctl
  bcpppd -d 9 > $D/bd.out 2>&1; echo "bd.start=$?"
  waitfor "grep -q 'bcl_init: listening on /tmp/.bcppp.fifo' $log" || echo "bd.listening=0"
  bpid=$(sed -n 's/.*PPP connection manager (\([0-9]*\)) started.*/\1/p' $log | tail -1)
  timeout 60 l4send -a 2000 -i isdn_0 -s data64 -f $D/f200 -n 1 -t 2 > $D/bd.sout 2> $D/bd.serr; echo "bd.send=$?"
  waitfor "grep -q 'terminate_path: TERMINATED' $log" || echo "bd.terminated=0"
  timeout 20 l4appip_stats -o $D/st.raw > $D/st.out 2>&1; echo "st.rc=$?"
  timeout 20 l4appip_stats -c 0x1234 > $D/bad.out 2>&1; echo "bad.rc=$?"
  setpriv --reuid 65534 --regid 65534 --clear-groups timeout 20 l4appip_stats > $D/nobody.out 2>&1
  echo "nobody.rc=$?"
  timeout 20 l4appip_stats > $D/st2.out 2>&1; echo "st2.rc=$?"
  kill -0 $bpid && echo "bd.alive=1"
  kill -TERM $bpid; waitfor "! kill -0 $bpid 2>/dev/null" && echo "bd.ended=1" ;;
ppp|ppp_unidentified)
  # The daemon dials on demand through the module: path siteB (ifppp0)
  # calls 2000 through interface 0, the offered call from 1000 reaches
  # path siteA (ifppp1) of the same daemon (unidentified: by CHAP, from a
  # temporary path); CHAP both ways and IPCP over the real B channels;
  # then the network clears the call.
  ids=on; [ "$CASE" = ppp_unidentified ] && ids=off
  cat > /etc/opt/KRVLisdn/bcppp.cf <<CF
version 1
use_caller_id $ids
ifconfig ifppp0
ifconfig ifppp1
isdn_path
name siteB
interface ifppp0
called_number 2000 1 isdn_0 A data64
will_do_authentication chap
require_authentication chap
chap_name siteA
chap_secret AtoB-S3cr3t
chap_peer_name siteB
chap_peer_secret BtoA-S3cr3t
isdn_path
name siteA
interface ifppp1
called_number 1000 1 isdn_1 A data64
will_do_authentication chap
require_authentication chap
chap_name siteB
chap_secret BtoA-S3cr3t
chap_peer_name siteA
chap_peer_secret AtoB-S3cr3t
CF
  chmod 600 /etc/opt/KRVLisdn/bcppp.cf
  for i in 0 1; do waitfor "grep -q 'ip: ifppp$i is up over' $LABSITE_DIR/console.log" || echo "pp.if$i=0"; done
  ip addr add 10.9.0.1 peer 10.9.0.2 dev ifppp0 && ip link set ifppp0 up
  ip addr add 10.9.0.2 peer 10.9.0.1 dev ifppp1 && ip link set ifppp1 up
  ip route add 10.77.0.0/24 dev ifppp0
  bcpppd -d 9 > $D/pp.out 2>&1; echo "pp.start=$?"
  waitfor "grep -q 'bcl_init: listening on' $log" || echo "pp.listening=0"
  # the interfaces are registered after the listener; the probe dials only then
  waitfor "grep -q '\[pppd\] create_sec_fifo' $log" 300 || echo "pp.registered=0"
  bpid=$(sed -n 's/.*PPP connection manager (\([0-9]*\)) started.*/\1/p' $log | tail -1)
  echo probe > /dev/udp/10.77.0.5/9
  waitfor "[ \$(grep -c 'process_ppp_msg: IP_NCP up' $log) -ge 2 ]" 300 || echo "pp.ipcp=0"
  if [ "$CASE" = ppp ]; then
    # The path monitor's screen, from the module's replies.
    T=/tmp/tmux.sock
    tmux -S $T new-session -d -s pw -x 100 -y 30 "pathwatch -i1 2> $D/pw.err"
    screen() { tmux -S $T capture-pane -p -t pw > $D/pw.screen; grep -q '^out  siteB .* ip .*2000' $D/pw.screen &&
               grep -q '^in   siteA .* ip .*1000' $D/pw.screen; }
    waitfor screen 100 || echo "pp.screen=0"
    tmux -S $T kill-server
  fi
  ch=$(sed -n 's/.*call_cfm: TO   2000 connected, b_fd [0-9]* B \([12]\) .*/\1/p' $log | tail -1)
  isdnsimctl /run/krvl/ctl.sock clear A0 ${ch:-1} > /dev/null; echo "pp.netclear=$?"
  waitfor "[ \$(grep -c 'terminate_path: TERMINATED' $log) -ge 2 ]" 200 || echo "pp.down=0"
  sleep 1
  kill -0 $bpid && echo "pp.alive=1"
  kill -TERM $bpid; waitfor "! kill -0 $bpid 2>/dev/null" && echo "pp.ended=1" ;;
stats)
  # Three hundred paths: more replies than the pipe holds at once.
  timeout 60 l4appip_host -P 300 -w > $D/many.ev 2> $D/many.err & h=$!
  waitfor "grep -q '^ready' $D/many.ev" || echo "many.ready=0"
  timeout 20 l4appip_stats -s 2 > $D/many.out 2>&1; echo "many.rc=$?"
  timeout 20 l4appip_stats > $D/again.out 2>&1; echo "again.rc=$?"
  kill -TERM $h; wait $h; echo "many.host=$?"
  # No path at all: one empty reply, flagged.
  timeout 60 l4appip_host -P 0 -w > $D/none.ev 2> $D/none.err & h=$!
  waitfor "grep -q '^ready' $D/none.ev" || echo "none.ready=0"
  timeout 20 l4appip_stats > $D/none.out 2>&1; echo "none.rc=$?"
  kill -TERM $h; wait $h ;;
standin_caller)
  # A stack that answers a connect request with another record, then one
  # that confirms but never passes the B channel and hangs up.
  timeout 30 l4_standin caller $D/sc.got badcode > $D/sc1.out 2>&1 & s=$!
  waitfor '[ -p /tmp/.rnis4.fifo ]' || echo "sc1.ready=0"
  host sc1 -c 2000 -f $D/f200
  wait $s
  rm -f /tmp/.rnis4.fifo
  timeout 30 l4_standin caller $D/sc.got refuse > $D/sc2.out 2>&1 & s=$!
  waitfor '[ -p /tmp/.rnis4.fifo ]' || echo "sc2.ready=0"
  host sc2 -c 2000 -f $D/f200
  wait $s ;;
standin_answerer)
  # A facility confirmation through the listener, then an offered call
  # whose B channel hangs up before its pipe does.
  timeout 60 l4appip_host -l -B -o $D/sa.got -t 30 > $D/sa.ev 2> $D/sa.err & h=$!
  waitfor "grep -q '^ready' $D/sa.ev" || echo "sa.ready=0"
  timeout 30 l4_standin answerer $D/f200 badcode > $D/sa1.out 2>&1; echo "sa1.rc=$?"
  timeout 30 l4_standin answerer $D/f20k hangup > $D/sa2.out 2>&1; echo "sa2.rc=$?"
  wait $h; echo "sa.rc=$?" ;;
listener_paths)
  # Whatever is planted at the path is removed (never followed) and the
  # path made afresh; the module then serves it, also once a foreign
  # listener that held it has gone. Nothing else is touched.
  echo keep > /tmp/target-file
  for k in link dangling file fifo listener stale; do
    rm -f /tmp/.bcppp.fifo; r=
    case $k in
    link) ln -s /tmp/target-file /tmp/.bcppp.fifo ;;
    dangling) ln -s /tmp/target /tmp/.bcppp.fifo ;;
    file) touch /tmp/.bcppp.fifo; chown 4321:4321 /tmp/.bcppp.fifo ;;
    fifo) mkfifo -m 666 /tmp/.bcppp.fifo; chown 4321:4321 /tmp/.bcppp.fifo ;;
    listener)
      setpriv --reuid 4321 --regid 4321 --clear-groups timeout 60 l4recv -f /tmp/l4recv.got > $D/l4recv.out 2>&1 & r=$!
      waitfor "grep -q 'Waiting for incoming' $D/l4recv.out" || echo "listener.planted=0" ;;
    stale) touch /tmp/.bcppp.fifo ;;
    esac
    timeout 60 l4appip_host -P 1 -w > $D/$k.ev 2> $D/$k.err & h=$!
    waitfor "grep -q '^ready' $D/$k.ev" || echo "$k.ready=0"
    if [ -n "$r" ]; then kill -0 $r && echo "$k.other_alive=1"; kill $r; wait $r; fi
    [ -p /tmp/.bcppp.fifo ] && [ ! -L /tmp/.bcppp.fifo ] && [ "$(stat -c %u /tmp/.bcppp.fifo)" = 0 ] && echo "$k.ours=1"
    timeout 20 l4appip_stats > $D/$k.out 2>&1; echo "$k.rc=$?"
    kill -TERM $h; wait $h
  done
  [ -f /tmp/target-file ] && [ ! -L /tmp/target-file ] && [ "$(cat /tmp/target-file)" = keep ] && echo "target.kept=1"
  [ -e /tmp/target ] || echo "dangling.untouched=1"
  rm -f /tmp/target-file
  # A directory is not removed: the refusal is logged.
  rm -f /tmp/.bcppp.fifo; mkdir /tmp/.bcppp.fifo; touch /tmp/.bcppp.fifo/x
  host dir -t 2
  [ -f /tmp/.bcppp.fifo/x ] && echo "dir.kept=1"
  rm -rf /tmp/.bcppp.fifo ;;
esac
# Every call context of the stack is freed again.
if [ $stack = 1 ]; then
  waitfor "[ \$(grep -c 'free_context:' $log) -ge \$(grep -c 'allocate_context: allocated_context' $log) ]" 100
  echo "allocated=$(grep -c 'allocate_context: allocated_context' $log)"
  echo "freed=$(grep -c 'free_context:' $log)"
fi
[ -e /tmp/.bcppp.fifo ] && echo "listener_left=1"
if [ $stack = 1 ]; then
  kill -0 $p && echo "alive=1"
  kill -TERM $p; wait $p; echo "daemon=$?"
fi
SH

# The PPP kernel modules and their interfaces for the daemon's own calls.
MODS="--module $BUILD/lib/kernel/lcp.so"
case $CASE in ppp*) MODS="$MODS --module $BUILD/lib/kernel/pppctl.so --module $BUILD/lib/kernel/ifppp.so --ifppp ifppp0,ifppp1" ;; esac
"$BIN/labsite" --dir "$SITE" --share "$SIMDIR" --timeout 200 --grace 1 --env "CASE=$CASE" --env "D=$D" \
    --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A --module $ATTACH $MODS" \
    -- bash -c "$SCRIPT" > "$SIMDIR/site.out" 2>&1
OUT=$SIMDIR/site.out

val() { sed -n "s/^$1=//p" "$OUT" | tail -1; }
expect() {  # KEY VALUE WHAT
    if [ "$(val "$1")" = "$2" ]; then pass "$CASE: $3"; else fail "$CASE: $3 ($1=$(val "$1"), expected $2)"; fi
}
has() {  # FILE REGEX WHAT
    if grep -q -- "$2" "$1" 2>/dev/null; then pass "$CASE: $3"; else fail "$CASE: $3 (no '$2' in $(basename "$1"))"; fi
}
hasnt() {  # FILE REGEX WHAT
    if grep -q -- "$2" "$1" 2>/dev/null; then fail "$CASE: $3 ('$2' in $(basename "$1"))"; else pass "$CASE: $3"; fi
}
LOG=$SITE/var/log

case $CASE in
loopback)
  E=$D/lb.ev
  expect lb.rc 0 "the stand-in ends cleanly"
  has "$E" '^call_req ok handle [0-9]' "call placed through the rendezvous"
  has "$E" '^call_ind from 1000$' "offered call reaches bcl_call_ind with the calling number"
  has "$E" '^cfm in handle [0-9]* B [12] rate 64 code 1024 word76 -1$' "incoming call confirmed with its B channel"
  has "$E" '^cfm out handle [0-9]* B [12] rate 64 code 1026 word76 0$' "outgoing call confirmed with its B channel"
  has "$E" '^sent 250 blocks acks 250$' "every block sent, each acknowledged across the line"
  expect lb.same 1 "the bytes crossed the B channels unchanged"
  has "$E" '^hangup out$' "caller hangs up"
  has "$E" '^disc_ind in handle' "the answering end sees the hang-up"
  hasnt "$E" '^bad_event\|unknown handle\|^add_copy' "no stray event, no unknown handle"
  ;;
answerer_hangs_up)
  E=$D/ah.ev
  expect ah.rc 0 "the stand-in ends cleanly"
  has "$E" '^hangup in$' "answering end hangs up"
  has "$E" '^disc_ind out handle' "the calling end sees the hang-up"
  hasnt "$E" '^bad_event\|unknown handle' "no stray event, no unknown handle"
  ;;
network_clears)
  E=$D/nc.ev
  expect nc.netclear 0 "the network clears the call"
  expect nc.rc 0 "the stand-in ends cleanly"
  has "$E" '^disc_ind out handle' "calling end sees the clearing"
  has "$E" '^disc_ind in handle' "answering end sees the clearing"
  hasnt "$E" '^bad_event\|unknown handle' "no stray event, no unknown handle"
  ;;
refused)
  E=$D/rf.ev
  expect rf.rc 0 "the stand-in ends cleanly"
  has "$E" '^call_ind refused from 1000$' "bcl_call_ind refuses the offered call"
  has "$E" '^disc_ind out handle' "the caller's call is cleared"
  # The stack connects an offered call before the answerer sees it, so
  # the caller is connected for a moment, then cleared.
  hasnt "$E" '^cfm in' "the refused call is not taken"
  has "$LOG" 'ACU_CLEAR' "the stack clears the refused call"
  ;;
no_stack)
  E=$D/ns.ev
  expect ns.rc 0 "the stand-in ends cleanly"
  has "$E" '^call_req refused slot -1$' "without the stack the call is refused, the slot untouched"
  has "$D/ns.err" 'bcl_call_req: /tmp/.rnis4.fifo does not exist or is not the stack' "refusal logged"
  ;;
bcpppd)
  expect bd.start 0 "bcpppd starts with its default module"
  [ -z "$(val bd.listening)" ] && pass "$CASE: the module listens" || fail "$CASE: no listener"
  expect bd.send 0 "l4send's call is taken and ends"
  has "$LOG" 'call_cfm: FROM 1000 connected, b_fd [0-9]* B [12] rate 64$' "bcpppd takes the offered call from 1000 at 64 kbit/s"
  [ -z "$(val bd.terminated)" ] && pass "$CASE: the caller's hang-up tears the link down" || fail "$CASE: link not torn down"
  hasnt "$LOG" 'log_bad_event' "no stray event in bcpppd's loop"
  expect st.rc 0 "a statistics request is answered"
  [ "$(grep -c '^reply len 2664 code 0x1100 ' $D/st.out)" = 2 ] && pass "$CASE: one 2664-byte reply per path" || fail "$CASE: replies: $(cat $D/st.out)"
  # In the daemon's list order; only the last reply flagged.
  has "$D/st.out" '^reply .* name siteB namelen 5 type 0 nlinks 1 state0 0 called0 1000$' "siteB's record at its offsets"
  has "$D/st.out" '^reply .* name siteC namelen 5 type 0 nlinks 2 state0 0 called0 3000$' "siteC's record at its offsets"
  [ "$(grep '^reply' $D/st.out | sed -n 's/.* flag \([01]\) .*/\1/p' | tr -d '\n')" = 01 ] && pass "$CASE: the last reply flagged" ||
    fail "$CASE: flags"
  if grep -q TopS3cretValue "$D/st.raw"; then fail "$CASE: a secret in the replies"; else pass "$CASE: no secret in the replies"; fi
  has "$D/bad.out" '^closed after 0 replies$' "an unknown request code is hung up"
  # Closed unread: before or after the request was written.
  has "$D/nobody.out" '^closed after 0 replies$\|^putmsg failed' "an untrusted asker gets nothing"
  has "$LOG" 'l4appip: connection from uid 65534 gid 65534 refused' "the untrusted asker is logged"
  expect st2.rc 0 "served again after the refusals"
  expect bd.alive 1 "bcpppd alive"
  expect bd.ended 1 "bcpppd ends on SIGTERM"
  ;;
ppp|ppp_unidentified)
  for k in pp.if0 pp.if1 pp.listening pp.registered pp.ipcp pp.down; do
    [ -z "$(val $k)" ] && pass "$CASE: $k" || fail "$CASE: $k not reached"
  done
  expect pp.start 0 "bcpppd starts with its default module"
  if [ "$CASE" = ppp ]; then
    # Both links up: state ip with their rates, B channel and number.
    [ -z "$(val pp.screen)" ] && pass "$CASE: pathwatch shows both links from the module's replies" ||
      { fail "$CASE: pathwatch's screen"; cat $D/pw.screen $D/pw.err; }
    has "$D/pw.screen" '^out  siteB  *p[vc]*  *ip  *[0-9]\{5\}/[0-9]\{5\}_B[12]  *2000$' "the outgoing link's line"
    has "$D/pw.screen" '^in   siteA  *p[vc]*  *ip  *[0-9]\{5\}/[0-9]\{5\}_B[12]  *1000$' "the incoming link's line"
  fi
  has "$LOG" 'call_cfm: TO   2000 connected, b_fd [0-9]* B [12] rate 64$' "the call placed on demand is connected"
  if [ "$CASE" = ppp ]; then
    has "$LOG" 'call_cfm: FROM 1000 connected, b_fd [0-9]* B [12] rate 64$' "the offered call reaches the answering path"
  else
    has "$LOG" 'use_caller_id is set to off ignoring calling address' "the offered call goes to a temporary path"
    has "$LOG" 'call_cfm: FROM [0-9]* connected, b_fd [0-9]* B [12] rate 64$' "the unidentified call is connected"
  fi
  has "$LOG" 'process_ppp_msg: LCP up state 5$' "LCP up over the B channels"
  has "$LOG" 'add_to_bundle:first link' "links in their bundles"
  expect pp.netclear 0 "the network clears the call"
  hasnt "$LOG" 'log_bad_event' "no stray event in bcpppd's loop"
  hasnt "$LOG" 'S3cr3t' "no secret in the log"
  expect pp.alive 1 "bcpppd survives the clearing"
  expect pp.ended 1 "bcpppd ends on SIGTERM"
  check_capture "$SIMDIR/dchannel-A0.pcap" SETUP CONNECT DISCONNECT
  ;;
stats)
  expect many.rc 0 "three hundred replies read"
  has "$D/many.out" '^replies 300$' "one reply per path"
  [ "$(grep -c ' flag 1 ' $D/many.out)" = 1 ] && pass "$CASE: only one reply flagged" || fail "$CASE: flags"
  has "$D/many.out" 'flag 1 name path299 ' "the last path flagged"
  [ "$(sed -n 's/^reply .* name \(path[0-9]*\) .*/\1/p' $D/many.out | head -3 | tr '\n' ' ')" = "path0 path1 path2 " ] && pass "$CASE: in list order" || fail "$CASE: order"
  has "$D/many.err" 'statistics replies on fd [0-9]* wait for room' "replies the pipe cannot take yet wait for room"
  has "$D/again.out" '^replies 300$' "a second cycle answered alike"
  expect many.host 0 "no stray event while replying"
  has "$D/none.out" '^reply len 2664 code 0x1100 flag 1 name  namelen 0 ' "no path: one empty reply, flagged"
  has "$D/none.out" '^replies 1$' "no path: the cycle ends"
  ;;
standin_caller)
  has "$D/sc1.ev" '^disc_ind out handle' "a wrong record instead of the confirmation clears the call"
  hasnt "$D/sc1.ev" '^cfm' "no call connected on a wrong record"
  has "$D/sc1.err" 'no connect confirmation (code 1027), clearing' "the wrong record is logged"
  expect sc1.rc 0 "the stand-in daemon ends cleanly"
  has "$D/sc2.ev" '^disc_ind out handle' "a stack that hangs up clears the call"
  expect sc2.rc 0 "the stand-in daemon ends cleanly after the hang-up"
  ;;
standin_answerer)
  has "$D/sa.err" 'l4appip: facility confirmation code' "a facility confirmation is taken and logged"
  has "$D/sa.ev" '^cfm in handle' "the offered call is taken"
  has "$D/sa.ev" '^b_hangup in$' "its B channel hangs up first"
  has "$D/sa.ev" '^hangup in$' "the daemon then clears the call"
  has "$D/sa2.out" 'standin: b channel closed' "the offered call's B channel carried a block"
  expect sa2.rc 0 "the stack side sees the clearing"
  expect sa.rc 0 "the stand-in daemon ends cleanly"
  ;;
listener_paths)
  for k in link dangling file fifo listener stale; do
    expect $k.ours 1 "$k at the path: replaced by the module's own FIFO"
    expect $k.rc 0 "$k at the path: the statistics are answered"
    has "$D/$k.err" 'bcl_init: listening on /tmp/.bcppp.fifo' "$k at the path: the module listens"
    hasnt "$D/$k.err" 'not attached' "$k at the path: no refusal"
  done
  expect listener.other_alive 1 "the foreign listener is left running"
  expect target.kept 1 "a link's target is not followed"
  expect dangling.untouched 1 "a dangling link's target is not made"
  expect dir.kept 1 "a directory at the path is left"
  has "$D/dir.err" 'bcl_init: listener /tmp/.bcppp.fifo not attached (the path cannot be removed), errno 21: no calls are answered' "the directory is logged"
  ;;
esac
case $CASE in
no_stack|standin_*) ;;
*)
  [ "$(val allocated)" = "$(val freed)" ] && pass "$CASE: every call context freed" || fail "$CASE: contexts $(val allocated) allocated, $(val freed) freed"
  expect alive 1 "sigstackd alive"
  expect daemon 0 "sigstackd stops cleanly" ;;
esac
[ -z "$(val listener_left)" ] && pass "$CASE: listener path removed at exit" || fail "$CASE: listener path left"
if [ "$FAILS" -ne 0 ]; then
  cat "$OUT"
  for f in "$D"/*.ev "$D"/*.err; do [ -s "$f" ] && { echo "--- $f"; tail -40 "$f"; }; done
  grep -v 'MSG\|DATA\|header_size\|data_size\|data_offset\|END_OF' "$LOG" | tail -60
fi
finish
