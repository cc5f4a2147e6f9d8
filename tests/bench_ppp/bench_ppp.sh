#!/usr/bin/env bash
# Benchmark: IP packets per second and round-trip time through the whole
# PPP path (TUN, pppctl, lcp, B channel, isdnsim and back, site A to site
# B) against a bare relay between two TUN devices in the same run, and the
# dial-on-demand latency (first packet to first reply).  Prints both, the
# ratio and the latency.  build/bin/bench_ppp, run by ./run bench.
set -u
BUILD=$(cd "$(dirname "$0")/.." && pwd)
SRC=@CMAKE_SOURCE_DIR@
PPP_SITES_LIB=1 . "$SRC/tests/ppp_lab/ppp_sites_test.sh" "$BUILD"
FLOOD='ping -n -q -f -l 8 -c 3000 -w 60'
RTT='ping -n -q -c 40 -i 0.05 -w 30'

# pps and average round trip from a flood and an RTT run's summaries
report() {  # NAME FLOODOUT RTTOUT
  local got ms avg
  got=$(sed -n 's/.* \([0-9]*\) received.*time \([0-9]*\)ms.*/\1 \2/p' "$2")
  avg=$(sed -n 's|^rtt min/avg/max/mdev = [0-9.]*/\([0-9.]*\)/.*|\1|p' "$3")
  set -- "$1" $got
  [ $# = 3 ] && [ -n "$avg" ] || { echo "bench_ppp: $1: no measurement" >&2; return 1; }
  PPS=$(echo "scale=0; $2 * 1000 / $3" | bc)
  echo "bench_ppp: $1: $PPS packets/s (flood, 8 in flight, $2 round trips in $3 ms), round trip $avg ms"
}

ppp_sites_start "$BUILD/bench_ppp" A-to-B-s3cret "inactivity_timeout 120" || { finish; exit 1; }
run_site_b
run_site_a "
ping -n -c 1 -w 30 10.1.0.2 > \$W/dial.out 2>&1
$RTT 10.1.0.2 > \$W/ppp.rtt 2>&1
$FLOOD 10.1.0.2 > \$W/ppp.flood 2>&1
ppp_down"
rc=$?
wait "$B_JOB"
sites_stop
[ $rc = 0 ] || { echo "bench_ppp: the PPP run failed"; FAILS=1; finish; exit 1; }
report "through PPP over ISDN" "$W/ppp.flood" "$W/ppp.rtt" || { FAILS=1; finish; exit 1; }
ppp_pps=$PPS
dial=$(sed -n 's/.*icmp_seq=1 .*time=\([0-9.]*\) ms.*/\1/p' "$W/dial.out")

# The reference: two TUN devices joined by tunrelay, the far one in a
# network namespace of its own, in one site.
"$BIN/labsite" --dir "$WORK/relay" --share "$SIMDIR" --no-streamhost --timeout 120 --env "W=$W" -- bash -c "
unshare --net sleep 300 & ns=\$!
sleep 0.2
tunrelay tun0 /proc/\$ns/ns/net tun1 > \$W/relay.out 2>&1 & r=\$!
for _ in \$(seq 50); do grep -q ready \$W/relay.out && break; sleep 0.1; done
ip addr add 10.2.0.1 peer 10.2.0.2 dev tun0 && ip link set tun0 up
nsenter --net=/proc/\$ns/ns/net sh -c 'ip link set lo up; ip addr add 10.2.0.2 peer 10.2.0.1 dev tun1; ip link set tun1 up'
$RTT 10.2.0.2 > \$W/relay.rtt 2>&1
$FLOOD 10.2.0.2 > \$W/relay.flood 2>&1
kill \$r \$ns"
report "bare TUN relay" "$W/relay.flood" "$W/relay.rtt" || { FAILS=1; finish; exit 1; }
echo "bench_ppp: ratio PPP/relay $(echo "scale=2; $ppp_pps / $PPS" | bc)"
echo "bench_ppp: dial on demand, first packet to first reply: ${dial:-?} ms"
finish > /dev/null
