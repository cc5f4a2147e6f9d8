#!/usr/bin/env bash
# IP between the two sites (the set-up of ppp_sites_test.sh) over a line
# that damages frames or that is flooded.  Usage:
# ppp_sites_line_test.sh BUILD_DIR WORKDIR CASE
#
#   corrupt  isdnsim flips a bit in 1 %, 5 % and 20 % of A's B-channel
#            frames: B's driver drops every damaged frame on its FCS (its
#            kstat counts exactly the frames isdnsim damaged), no damaged
#            UDP payload reaches B (UDP checksum off, CRC-32 inside), and
#            TCP carries files intact through 5 % and 20 %
#   flood    A's B channels paced at 64 kbit/s, 10 s of 1400-byte UDP far
#            above the line's rate: the line carries on for at most about
#            a second after the flood (A's driver drops the rest, counted),
#            and a ping 2 s after the flood is answered at once
set -u
BUILD=$1
WORKDIR=$2
CASE=$3
PPP_SITES_LIB=1
. "$(dirname "${BASH_SOURCE[0]}")/ppp_sites_test.sh"
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

SITES_TIMEOUT=150
B_WAIT=140

show_logs() {
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  for f in "$W"/*.out "$W"/udp "$W"/kstat.* "$W"/tcp.*; do [ -e "$f" ] && { echo "--- $f"; cat "$f"; }; done
  echo "--- log A"; cat "$(site_log A)"; echo "--- log B"; cat "$(site_log B)"
  tail -40 "$SIMDIR/isdnsim.log"
}

# Site B: the UDP and TCP sinks, and its driver's kstat on request (A
# touches $W/ask.NAME, B answers in $W/kstat.NAME).
B_CMDS="
python3 \$W/linecheck.py udp-sink 9000 \$W/udp > /dev/null 2>&1 &
python3 \$W/linecheck.py tcp-sink 9001 \$W > /dev/null 2>&1 &
udpload sink 9002 \$W/count 130 > /dev/null 2>&1 &
( while [ ! -e \$W/a.done ]; do
    for r in \$W/ask.*; do
      [ -e \"\$r\" ] || continue
      n=\${r##*/ask.}; rm -f \"\$r\"
      kstatcat isdn 0 > \$W/kstat.\$n.tmp 2>&1; mv \$W/kstat.\$n.tmp \$W/kstat.\$n
    done
    sleep 0.05
  done ) &"

# In site A: b_kstat NAME asks B for its driver's counters (FCS errors of
# both channels summed on stdout).
A_PROLOGUE='
b_kstat() {
  touch $W/ask.$1; local n=100
  until [ -e $W/kstat.$1 ]; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.05; done
  awk "/_fcs_errors/ { s += \$2 } END { print s + 0 }" $W/kstat.$1
}
corrupted() { isdnsimctl /run/krvl/ctl.sock bfaults A0 | tr " " "\n" | sed -n "s/^corrupted=//p"; }
dial() {
  ping -n -c 3 -w 30 10.1.0.2 > $W/dial.out 2>&1
  default_wait || { echo "the link did not come up" >&2; return 1; }
}'

ppp_sites_start "$WORKDIR" A-to-B-s3cret 'inactivity_timeout 120' || { finish; exit 1; }
# The sites see the share directory only (a source tree under /tmp is
# hidden by their private /tmp).
cp "$HERE/linecheck.py" "$W/"
run_site_b "$B_CMDS"

case $CASE in
corrupt)
  run_site_a "$A_PROLOGUE"'
dial || exit 1
for pct in 1 5 20; do
  p=$(awk "BEGIN { print $pct / 100 }")
  f0=$(b_kstat before$pct); c0=$(corrupted)
  isdnsimctl /run/krvl/ctl.sock bfault A0 corrupt up prob=$p seed=$pct > /dev/null
  python3 $W/linecheck.py udp-send 10.1.0.2 9000 p$pct 500 300 2
  if [ $pct != 1 ]; then
    python3 $W/linecheck.py tcp-send 10.1.0.2 9001 200000 $pct > $W/tcp-sent.$pct.out
  fi
  sleep 1
  isdnsimctl /run/krvl/ctl.sock nobfaults A0 > /dev/null
  sleep 0.5
  echo "fcs=$(( $(b_kstat after$pct) - f0 )) corrupted=$(( $(corrupted) - c0 ))" > $W/counts.$pct.out
done
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  [ $rc = 0 ] || fail "site A ended with $rc"
  grep -q '^damaged=0$' "$W/udp" || fail "damaged UDP payloads reached IP: $(cat "$W/udp")"
  n=0
  for pct in 1 5 20; do
    read -r fcs corr < <(sed 's/[a-z]*=//g' "$W/counts.$pct.out")
    good=$(sed -n "s/^p$pct good=//p" "$W/udp")
    echo "corrupt $pct %: $corr frames damaged, $fcs dropped on their FCS, ${good:-0} of 500 datagrams arrived"
    [ "${corr:-0}" -gt 0 ] || fail "$pct %: isdnsim damaged no frame"
    [ "$fcs" = "$corr" ] || fail "$pct %: B's driver counted $fcs FCS errors for $corr damaged frames"
    [ "${good:-0}" -le 500 ] && [ $(( ${good:-0} + corr )) -ge 500 ] ||
      fail "$pct %: ${good:-0} datagrams arrived, $corr frames damaged"
    if [ $pct != 1 ]; then
      n=$((n + 1))
      sent=$(cat "$W/tcp-sent.$pct.out" 2>/dev/null)
      [ -n "$sent" ] && [ "$(cat "$W/tcp.$n" 2>/dev/null)" = "$sent" ] ||
        fail "$pct %: TCP did not carry the file intact (sent '$sent', got '$(cat "$W/tcp.$n" 2>/dev/null)')"
    fi
  done
  ;;
flood)
  run_site_a "$A_PROLOGUE"'
dial || exit 1
isdnsimctl /run/krvl/ctl.sock pace A0 on > /dev/null
sleep 0.5
udpload send 10.1.0.2 9002 100000 10 1400 > $W/flood.out 2>&1
# What B receives, sampled for 2 s after the flood: the line drains what
# was queued, then stops.
t0=$(date +%s.%N); last=$t0; prev=
while :; do
  t=$(date +%s.%N)
  awk "BEGIN { exit !($t - $t0 >= 2) }" && break
  v=$(cut -d" " -f1 $W/count 2>/dev/null)
  [ "$v" != "$prev" ] && { prev=$v; last=$t; }
  sleep 0.02
done
echo "drain=$(awk "BEGIN { printf \"%.2f\", $last - $t0 }")" > $W/drain.out
ping -n -c 1 -W 2 10.1.0.2 > $W/ping.out 2>&1
kstatcat isdn 0 > $W/kstat-A.out
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  [ $rc = 0 ] || fail "site A ended with $rc"
  grep -q ' 1 received' "$W/ping.out" || fail "no answer to the ping 2 s after the flood: $(cat "$W/ping.out")"
  drops=$(awk '/_queue_drops/ { s += $2 } END { print s + 0 }' "$W/kstat-A.out")
  [ "$drops" -gt 0 ] || fail "A's driver dropped nothing of the flood: $(cat "$W/kstat-A.out")"
  drain=$(sed -n 's/^drain=//p' "$W/drain.out")
  echo "flood: $(cat "$W/flood.out"); the line drained in ${drain}s; A's driver dropped $drops frames; ping $(grep -o 'time=[0-9.]* ms' "$W/ping.out")"
  awk "BEGIN { exit !(${drain:-9} <= 1.5) }" || fail "the line carried on ${drain}s after the flood (queued)"
  ;;
*)
  fail "unknown case $CASE"
  ;;
esac
[ "${FAILS:-0}" = 0 ] || show_logs
finish
