#!/bin/bash
# The layer-4 FIFO under a hostile crowd, the whole daemon running: while
# l4_fifo_flood opens connection after connection to sigstackd's rendezvous
# (valid, mutated, split, short and oversized record sequences, hang-ups at
# every stage; its connect requests only on interface 2), l4send calls
# l4recv through interfaces 0 and 1 again and again. Every real call must
# carry its file; the daemon stays up, its descriptors back to where they
# were.
# usage: l4_flood_lab.sh BUILDDIR WORKDIR SECONDS [SEED]
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
SECS=$3
SEED=${4:-1}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so
SIMDIR=$WORK/sim
start_sim "$SIMDIR" $'A0 1000\nA1 2000\nA2 3000' || { finish; exit 1; }
SITE=$SIMDIR/site
D=$SITE/data
mkdir -p "$D"
etsi_config "$SITE" 0 1000
etsi_config "$SITE" 1 2000
etsi_config "$SITE" 2 3000
head -c 2000 /dev/urandom > "$D/f2000"

read -r -d '' SCRIPT <<'SH'
log=/var/opt/KRVLisdn/log
waitfor() { for _ in $(seq 1 ${2:-100}); do eval "$1" && return 0; sleep 0.1; done; return 1; }
# Level 6: the contexts' allocations and frees are logged (the flood's debug
# requests keep that level), the message dumps are not.
sigstackd -f -d 6 & p=$!
waitfor '[ -p /tmp/.rnis4.fifo ]' || { echo "no_rendezvous=1"; exit 1; }
waitfor "isdnsimctl /run/krvl/ctl.sock status A2 | grep -q connected=1" 200 || echo "no_line=1"
fds() { ls /proc/$p/fd | wc -l; }
rss() { awk '/^VmRSS/ {print $2}' /proc/$p/status; }
echo "fds_before=$(fds)"
echo "rss_before=$(rss)"
l4_fifo_flood $SECS $SEED 2 6 > $D/flood.out 2>&1 & f=$!
ok=0 total=0
while kill -0 $f 2>/dev/null; do
  total=$((total + 1))
  rm -f $D/rout; timeout 60 l4recv -f $D/got > $D/rout 2> $D/rerr & r=$!
  if waitfor "grep -qs 'Waiting for incoming' $D/rout" 100 &&
     timeout 60 l4send -a 2000 -i isdn_0 -s data64 -f $D/f2000 -t 20 > $D/sout 2> $D/serr &&
     wait $r && cmp -s $D/f2000 $D/got; then
    ok=$((ok + 1))
  else
    echo "call $total failed:"; cat $D/sout $D/serr $D/rout $D/rerr
    kill $r 2>/dev/null; wait $r 2>/dev/null
  fi
  sleep 2
done
wait $f; echo "flood=$?"
cat $D/flood.out
echo "calls_ok=$ok"
echo "calls_total=$total"
# contexts of the flood's calls end with their calls
waitfor "[ \$(grep -c 'free_context:' $log) -ge \$(grep -c 'allocate_context: allocated_context' $log) ]" 30 ||
  echo "contexts_left=1"
echo "contexts=$(grep -c 'allocate_context: allocated_context' $log)"
sleep 1
echo "fds_after=$(fds)"
echo "rss_after=$(rss)"
kill -0 $p && echo "alive=1"
kill -TERM $p; wait $p; echo "daemon=$?"
SH

"$BIN/labsite" --dir "$SITE" --share "$SIMDIR" --timeout $((SECS + 300)) --grace 1 --env "D=$D" \
    --env "SECS=$SECS" --env "SEED=$SEED" \
    --streamhost-args "--isdn te,te,te --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
    -- bash -c "$SCRIPT" > "$SIMDIR/site.out" 2>&1
OUT=$SIMDIR/site.out
val() { sed -n "s/^$1=//p" "$OUT" | tail -1; }
expect() {  # KEY VALUE WHAT
    if [ "$(val "$1")" = "$2" ]; then pass "$3"; else fail "$3 ($1=$(val "$1"), expected $2)"; fi
}
grep '^flood:' "$OUT"
echo "real calls: $(val calls_ok) of $(val calls_total) ok; contexts $(val contexts); fds $(val fds_before) -> $(val fds_after); rss $(val rss_before) -> $(val rss_after) kB"
expect flood 0 "the flood ran to its end"
[ -n "$(val calls_total)" ] && [ "$(val calls_total)" -gt 0 ] && [ "$(val calls_ok)" = "$(val calls_total)" ] &&
  pass "every real call carried its file ($(val calls_ok))" || fail "real calls: $(val calls_ok) of $(val calls_total)"
expect fds_after "$(val fds_before)" "descriptors back to where they were"
[ -z "$(val contexts_left)" ] && pass "every context freed" || fail "contexts left"
expect alive 1 "daemon alive"
expect daemon 0 "daemon stops cleanly"
[ "$FAILS" -ne 0 ] && { cat "$OUT" | tail -40; grep -v frame "$SIMDIR/isdnsim.log" | tail -20; }
finish
