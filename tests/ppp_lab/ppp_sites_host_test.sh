#!/usr/bin/env bash
# Site A's streamhost killed (SIGKILL) under its daemons and tools: each
# sees its host descriptors hang up and ends; none spins or fills the log.
# Then A's host and daemons are started again as the lab starts them, and
# the next dial works.  Usage: ppp_sites_host_test.sh BUILD_DIR WORKDIR CASE
#
#   idle  no call when the host dies
#   up    a call up when the host dies
#
# Over the 10 s after the kill: bcpppd, secured, lcpcap and pppsniff each
# use under 5 % of a CPU (ticks of /proc/PID/stat) and the daemons' log
# grows by under 10 kB; by the end each has exited.
set -u
BUILD=$1
WORKDIR=$2
CASE=$3
PPP_SITES_LIB=1
. "$(dirname "${BASH_SOURCE[0]}")/ppp_sites_test.sh"

ppp_sites_start "$WORKDIR" || { finish; exit 1; }
run_site_b
run_site_a '
trap "touch \$W/a.done" EXIT
secured -d 2 > /dev/null 2>&1
n=100; until [ -p /tmp/.fifo.to.secd ]; do n=$((n - 1)); [ $n -gt 0 ] || { echo "no secured" >&2; exit 1; }; sleep 0.1; done
pppsniff > $W/sniff.out 2>&1 & SNIFF=$!
pid_of() {  # the site'"'"'s one process running build/bin/NAME
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink $p/exe 2>/dev/null)" = "$LABSITE_BUILD/bin/$1" ] && { echo ${p#/proc/}; return 0; }
  done
  return 1
}
SH=$(pid_of streamhost) && SECD=$(pid_of secured) || { echo "no streamhost or secured" >&2; exit 1; }
if [ "'"$CASE"'" = up ]; then
  ping -n -c 2 -w 30 10.1.0.2 > $W/ping1.out 2>&1
  log_wait "process_ppp_msg: IP_NCP up" 10 || { echo "no call up" >&2; exit 1; }
fi
SH_ARGS=$(tr "\0" " " < /proc/$SH/cmdline)
ticks() { awk "{ print \$14 + \$15 }" /proc/$1/stat 2>/dev/null; }
declare -A T0 T1
for p in $BCPPPD $SECD $CAP $SNIFF; do T0[$p]=$(ticks $p); T1[$p]=${T0[$p]}; done
s0=$(stat -c %s $LOG)
kill -KILL $SH
# The measurement window: each process'"'"'s last reading while it lived.
for i in $(seq 20); do
  sleep 0.5
  for p in $BCPPPD $SECD $CAP $SNIFF; do t=$(ticks $p) && T1[$p]=$t; done
done
s1=$(stat -c %s $LOG)
hz=$(getconf CLK_TCK)
{
  echo "log_growth=$((s1 - s0))"
  for p in bcpppd:$BCPPPD secured:$SECD lcpcap:$CAP pppsniff:$SNIFF; do
    n=${p%%:*}; p=${p#*:}
    echo "cpu_$n=$(( (T1[$p] - T0[$p]) * 1000 / hz ))"   # ms of CPU in the 10 s
    echo "alive_$n=$(kill -0 $p 2>/dev/null && echo 1 || echo 0)"
  done
} > $W/after.kill
kill -TERM $BCPPPD $SECD $CAP $SNIFF 2>/dev/null
wait $SNIFF $CAP 2>/dev/null
gone $BCPPPD; gone $SECD
# Start again as the lab does: the host with its arguments, then the daemons.
mv $LOG $LOG.before
mv $LABSITE_DIR/console.log $LABSITE_DIR/console.before
rm -f /tmp/.rnis4.fifo
$SH_ARGS < /dev/null > $LABSITE_DIR/streamhost.again 2>&1 &
n=100; until grep -q "isdn0: connected to the network" $LABSITE_DIR/console.log 2>/dev/null; do n=$((n - 1)); [ $n -gt 0 ] || { echo "no host again" >&2; exit 1; }; sleep 0.1; done
sigstackd -f -d 9 &
n=100; until [ -p /tmp/.rnis4.fifo ]; do n=$((n - 1)); [ $n -gt 0 ] || { echo "no sigstackd again" >&2; exit 1; }; sleep 0.1; done
ppp_up 10.1.0.1 10.1.0.2 || exit 1
ping -n -c 2 -w 30 10.1.0.2 > $W/ping2.out 2>&1
ppp_down
log_wait "free_context:" 10'
rc=$?
wait "$B_JOB"
sites_stop
LOGA=$(site_log A)
# 4: the site's first sigstackd ended with its host, as it should.
[ $rc = 4 ] || fail "site A ended with $rc (4 expected: sigstackd gone with its host)"
if [ -s "$W/after.kill" ]; then
  . "$W/after.kill"
  echo "after the kill: log +$log_growth bytes; CPU ms: bcpppd $cpu_bcpppd secured $cpu_secured lcpcap $cpu_lcpcap pppsniff $cpu_pppsniff"
  [ "$log_growth" -lt 10240 ] || fail "the log grew by $log_growth bytes in 10 s"
  for n in bcpppd secured lcpcap pppsniff; do
    c=cpu_$n a=alive_$n
    [ "${!c}" -lt 500 ] || fail "$n used ${!c} ms of CPU in the 10 s after its host died"
    [ "${!a}" = 0 ] || fail "$n still running 10 s after its host died"
  done
  grep -q 'FATAL ERROR: PPP EXITED' "$LOGA.before" || fail "bcpppd did not say it ended"
else
  fail "no measurement after the kill"
fi
[ "$CASE" = up ] && { grep -q 'icmp_seq=1 ' "$W/ping1.out" || fail "no call before the kill"; }
grep -q 'icmp_seq=1 ' "$W/ping2.out" || fail "the first dial after the restart was not answered: $(cat "$W/ping2.out" 2>/dev/null)"
grep -q 'icmp_seq=2 ' "$W/ping2.out" || fail "pings lost after the restart: $(cat "$W/ping2.out" 2>/dev/null)"
if [ "${FAILS:-0}" != 0 ]; then
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  echo "--- log A before"; tail -c 4000 "$LOGA.before" 2>/dev/null; echo "--- log A"; tail -c 4000 "$LOGA"
fi
finish
