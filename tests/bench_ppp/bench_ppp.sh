#!/usr/bin/env bash
# Benchmark: IP packets per second and round-trip time through the whole
# PPP path (TUN, pppctl, lcp, B channel, isdnsim and back, site A to site
# B) against a bare relay between two TUN devices in the same run, and the
# dial-on-demand latency (first packet to first reply) on a single-link and
# on a multilink path.  Prints both, the ratios and the latencies.
# build/bin/bench_ppp, run by ./run bench; see README.md.
#
# $BENCH_PPP_DIALS  dials timed on each path (default 20, at least 1)
# $BENCH_PPP_SECS   seconds of each UDP flood (default 3)
# $BENCH_PPP_SIZE   octets of data in each datagram of the UDP flood (default 64, 1 to 1472)
# $BENCH_PPP_PACED  1: also measure with A's B channels paced at 64 kbit/s
# $BENCH_PPP_KEEP   1: keep the work directory (its path is printed)
# $BENCH_PPP_DIR    where the work directory's link goes (default BUILD/bench_ppp)
set -u
BUILD=$(cd "$(dirname "$0")/.." && pwd)
SRC=@CMAKE_SOURCE_DIR@
DIALS=${BENCH_PPP_DIALS:-20}
SECS=${BENCH_PPP_SECS:-3}
SIZE=${BENCH_PPP_SIZE:-64}
PACED=${BENCH_PPP_PACED:-0}
case $DIALS$SECS$SIZE in *[!0-9]*) echo "bench_ppp: BENCH_PPP_DIALS, BENCH_PPP_SECS and BENCH_PPP_SIZE are numbers" >&2; exit 2 ;; esac
[ "$SIZE" -ge 1 ] && [ "$SIZE" -le 1472 ] || { echo "bench_ppp: BENCH_PPP_SIZE is 1 to 1472" >&2; exit 2; }
[ "$DIALS" -ge 1 ] && [ "$SECS" -ge 1 ] || { echo "bench_ppp: BENCH_PPP_DIALS and BENCH_PPP_SECS are at least 1" >&2; exit 2; }
if ! "$BUILD/bin/labsite" --check > /dev/null 2>&1; then
  echo "bench_ppp: skipped (lab sites not available here: labsite --check fails)"; exit 0
fi
PPP_SITES_LIB=1 . "$SRC/tests/ppp_lab/ppp_sites_test.sh" "$BUILD"
# every dial after the first waits for the idle time-out to clear the call
IDLE=3
SITES_TIMEOUT=$((90 + 3 * SECS + 2 * DIALS * (IDLE + 25)))

# The same measurements on both paths, in the sending site: 40 pings 50 ms
# apart (the round trip), a ping flood with 8 in flight (round trips a
# second), a one-way UDP flood to the far side's counter (packets a
# second; the counter is listening on port 9000 once FILE says so, and
# the flood is over once it has counted what was queued on the way).
read -r -d '' MEASURE <<SH
says() { local n=\$((\$3 * 10)); until grep -qs "\$2" "\$1"; do n=\$((n - 1)); [ \$n -gt 0 ] || return 1; sleep 0.1; done; }
flood() {  # FAR PORT PREFIX SINK-OUTPUT: the UDP flood, over once the counter has counted
  says \$4 listening 10 && ipflood send \$1 \$2 $SECS $SIZE > \$W/\$3.send 2>&1 && says \$4 received= 60
}
measure() {  # FAR PREFIX SINK-OUTPUT
  ping -n -c 40 -i 0.05 -w 30 \$1 > \$W/\$2.rtt 2>&1
  ping -n -q -f -l 8 -c 5000 -w 60 \$1 > \$W/\$2.flood 2>&1
  flood \$1 9000 \$2 \$3
}
SH
# Site A: dials PREFIX FROM TO: one ping each to B, once A's idle time-out
# has cleared every call before (\$W/PREFIX.N); cleared() waits for that.
read -r -d '' DIALS_SH <<SH
cleared() {
  local n=\$(( $IDLE * 10 + 250 ))
  until [ "\$(count 'terminate_path: TERMINATED')" -ge "\$(count 'outgoing_call:  p')" ]; do
    n=\$((n - 1)); [ \$n -gt 0 ] || { echo "a call was not cleared" >&2; return 1; }; sleep 0.1
  done
}
dials() {
  local i
  for i in \$(seq \$2 \$3); do
    cleared; sleep 1
    ping -n -c 1 -w 30 10.1.0.2 > \$W/\$1.\$i 2>&1
  done
}
SH

FIGURES=()
# figures PREFIX: round trips/s of the flood, UDP packets/s at the counter,
# the median round trip (ms), in PPS FLOOD RTT; 1 when one is missing
figures() {
  local got ms
  read -r got ms < <(sed -n 's/.* \([0-9]*\) received.*time \([0-9]*\)ms.*/\1 \2/p' "$W/$1.flood")
  FLOOD=$( [ -n "${ms:-}" ] && [ "$ms" -gt 0 ] && echo $((got * 1000 / ms)) )
  PPS=$(sed -n 's/.*received=[0-9]* secs=[0-9.]* pps=\([0-9]*\)$/\1/p' "$W/$1.sink")
  RTT=$(median < <(sed -n 's/.* time=\([0-9.]*\) ms$/\1/p' "$W/$1.rtt"))
  [ -n "$FLOOD" ] && [ -n "$PPS" ] && [ "$PPS" != 0 ] && [ -n "$RTT" ]
}
median() { sort -g | awk '{ v[++k] = $1 } END { if (k) printf "%.3f\n", (k % 2) ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }'; }
line() {  # NAME
  printf 'bench_ppp: %-22s %7s packets/s (UDP of '"$SIZE"' octets, one way), %6s round trips/s (ping flood, 8 in flight), round trip %s ms (median)\n' \
    "$1:" "$PPS" "$FLOOD" "$RTT"
}
broken() { echo "bench_ppp: $*"; FAILS=1; finish; exit 1; }

ppp_sites_start "${BENCH_PPP_DIR:-$BUILD/bench_ppp}" A-to-B-s3cret "inactivity_timeout $IDLE" || { finish; exit 1; }
# The multilink path: the same, its one link in a multilink bundle; each
# site's daemon is restarted with it between the two series of dials.
CF=/etc/opt/KRVLisdn
for s in A B; do
  { cat "$WORK/site-$s/etc/bcppp.cf"; echo "lcp_encapsulation MP"; } > "$WORK/site-$s/etc/bcppp-mp.cf"
done
# Site B: the counters (9000 unpaced, 9001 paced) listen from the start.
site_run B "$PPP_SITE_PROLOGUE
ppp_up 10.1.0.2 10.1.0.1 || exit 1
ipflood sink 9000 $SITES_TIMEOUT > \$W/ppp.sink 2>&1 & S0=\$!
ipflood sink 9001 $SITES_TIMEOUT > \$W/paced.sink 2>&1 & S1=\$!
touch \$W/b.ready
site_wait \$W/a.mp $SITES_TIMEOUT
ppp_down
cp $CF/bcppp-mp.cf $CF/bcppp.cf; ip addr flush dev ifppp0
ppp_up 10.1.0.2 10.1.0.1 || exit 1
touch \$W/b.mp
site_wait \$W/a.done $SITES_TIMEOUT
kill \$S0 \$S1 2>/dev/null
ppp_down
log_wait 'free_context:' 5
exit 0" > "$WORK/b.out" 2>&1 &
ISDN_PIDS+=($!)
B_JOB=$!
# Site A: the first dial, the measurements, each further dial once the
# idle time-out has cleared the one before, then (if asked) the paced
# measurements on the last call: last, for the queues a paced flood leaves;
# then the dials on the multilink path.
run_site_a "$MEASURE
$DIALS_SH
ping -n -c 1 -w 30 10.1.0.2 > \$W/dial.1 2>&1
measure 10.1.0.2 ppp \$W/ppp.sink
dials dial 2 $DIALS
if [ $PACED = 1 ]; then
  isdnsimctl /run/krvl/ctl.sock pace A0 on > /dev/null
  ping -n -c 20 -i 0.2 -w 30 10.1.0.2 > \$W/paced.rtt 2>&1
  ping -n -q -f -l 8 -c 200 -w 30 10.1.0.2 > \$W/paced.flood 2>&1
  flood 10.1.0.2 9001 paced \$W/paced.sink
  isdnsimctl /run/krvl/ctl.sock pace A0 off > /dev/null
fi
cleared
ppp_down
touch \$W/a.mp
site_wait \$W/b.mp 30 || { echo 'site B not back' >&2; exit 1; }
cp $CF/bcppp-mp.cf $CF/bcppp.cf; ip addr flush dev ifppp0
ppp_up 10.1.0.1 10.1.0.2 || exit 1
dials mpdial 1 $DIALS
ppp_down"
rc=$?
wait "$B_JOB"
sites_stop
[ $rc = 0 ] || broken "the PPP run failed (site A: $rc); work directory kept: $WORK"
figures ppp || broken "through PPP: no measurement; work directory kept: $WORK"
FIGURES+=("$(line 'through PPP over ISDN')")
P_PPS=$PPS P_FLOOD=$FLOOD P_RTT=$RTT
if [ "$PACED" = 1 ]; then
  figures paced || broken "paced: no measurement; work directory kept: $WORK"
  PACED_LINE=$(line 'PPP, paced 64 kbit/s')
fi

# Each dial of PREFIX: the first reply's round trip when the first packet
# (the one that dialled) was answered, in DIALED; else counted in LOST.
dial_times() {
  local i t
  DIALED=() LOST=0
  for i in $(seq 1 "$DIALS"); do
    t=$(sed -n 's/.* icmp_seq=1 .* time=\([0-9.]*\) ms$/\1/p' "$W/$1.$i")
    if [ -z "$t" ]; then
      grep -q ' time=' "$W/$1.$i" || broken "$1 $i: no reply: $(cat "$W/$1.$i")"
      LOST=$((LOST + 1)); continue
    fi
    DIALED+=("${t%.*}")
  done
}
# dial_line WHAT FIRST-NOTE: the median and each dial of DIALED, and LOST
dial_line() {
  if [ ${#DIALED[@]} -gt 0 ]; then
    echo "bench_ppp: dial on demand$1, first packet to first reply: $(printf '%s\n' "${DIALED[@]}" | median | cut -d. -f1) ms (median of ${#DIALED[@]}: ${DIALED[*]} ms$2)"
  fi
  [ "$LOST" = 0 ] || echo "bench_ppp: dial on demand$1: in $LOST of $DIALS dials the first packet was not answered"
}
dial_times dial
DIAL_LINES=("$(dial_line '' '; the first dial also sets up the D channel'"'"'s link')")
dial_times mpdial
DIAL_LINES+=("$(dial_line ' (multilink)' '')")

# The reference: two TUN devices joined by tunrelay, the far one in a
# network namespace of its own, in one site.
"$BIN/labsite" --dir "$WORK/relay" --share "$SIMDIR" --no-streamhost --timeout 120 --env "W=$W" -- bash -c "$MEASURE
unshare --net sleep 300 & ns=\$!
# until unshare has made its namespace, /proc/PID/ns/net is still ours
me=\$(readlink /proc/self/ns/net)
for _ in \$(seq 100); do [ \"\$(readlink /proc/\$ns/ns/net)\" != \"\$me\" ] && break; sleep 0.1; done
tunrelay tun0 /proc/\$ns/ns/net tun1 > \$W/relay.out 2>&1 & r=\$!
for _ in \$(seq 50); do grep -q ready \$W/relay.out && break; sleep 0.1; done
ip addr add 10.2.0.1 peer 10.2.0.2 dev tun0 && ip link set tun0 up
nsenter --net=/proc/\$ns/ns/net sh -c 'ip link set lo up; ip addr add 10.2.0.2 peer 10.2.0.1 dev tun1; ip link set tun1 up'
nsenter --net=/proc/\$ns/ns/net ipflood sink 9000 60 > \$W/relay.sink 2>&1 & s=\$!
measure 10.2.0.2 relay \$W/relay.sink
wait \$s
kill \$r \$ns"
figures relay || broken "bare TUN relay: no measurement; work directory kept: $WORK"
FIGURES+=("$(line 'bare TUN relay')")

echo "bench_ppp: B channels unpaced (isdnsim without pace): the PPP path's own speed, not 64 kbit/s"
printf '%s\n' "${FIGURES[@]}"
echo "bench_ppp: ratio PPP/relay: packets/s $(ratio "$P_PPS" "$PPS"), round trips/s $(ratio "$P_FLOOD" "$FLOOD"), round trip time $(ratio "$P_RTT" "$RTT")"
printf '%s\n' "${DIAL_LINES[@]}"
[ "$PACED" = 1 ] && echo "$PACED_LINE"
if [ -n "${BENCH_PPP_KEEP:-}" ]; then echo "bench_ppp: work directory kept: $WORK"; SHORT_WORK=; SHORT_WORKS=(); fi
finish > /dev/null
