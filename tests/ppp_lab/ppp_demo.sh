#!/usr/bin/env bash
# The two-site ping of ./run demo: site A (10.1.0.1, number 1000) pings
# site B (10.1.0.2, number 2000); bcpppd dials on demand through l4appip.so
# and sigstackd, PPP comes up with CHAP both ways and IPCP, the replies
# cross the B channel, and with no traffic the idle time-out clears the
# call.  Prints its progress and a summary; leaves the logs, the D-channel
# captures and lcp's PPP capture in OUTDIR.
# Usage: ppp_demo.sh BUILD_DIR OUTDIR
set -u
BUILD=$1
OUT=$2
PPP_SITES_LIB=1 . "$(dirname "${BASH_SOURCE[0]}")/ppp_sites_test.sh" "$BUILD"
IDLE=8
rm -rf "$OUT"; mkdir -p "$OUT"
ppp_sites_start "$OUT/run" A-to-B-s3cret "inactivity_timeout $IDLE" || { finish; exit 1; }
echo "isdnsim: port A0 number 1000 (site A), port B0 number 2000 (site B)"
run_site_b
run_site_a '
say() { echo "demo: $*"; }
say "site A: bcpppd up, ifppp0 10.1.0.1 peer 10.1.0.2, no call yet; routes:"
ip route show | sed "s/^/demo:   /"
say "ping 10.1.0.2: the first packet waits in pppctl while bcpppd dials 2000"
ping -n -c 4 -w 30 10.1.0.2 > $W/ping1.out 2>&1
sed "s/^/demo:   /" $W/ping1.out
default_wait
grep -o "call_cfm: TO .*\|set_authentication local .*\|process_ppp_msg: IP_NCP up.*\|add_to_bundle: connection_name.*" $LOG |
  sed "s/^/demo:   bcpppd: /"
say "routes while the call is up:"
ip route show | sed "s/^/demo:   /"
ip route show > $W/routes.up
say "no traffic now: the call is cleared after '"$IDLE"' s"
log_wait "disconnect: disconnected connection(s) from  ifppp0" 30 && say "idle time-out: the call is cleared"
log_wait "terminate_path: TERMINATED" 10
sleep 0.5
say "routes after the idle clear:"
ip route show | sed "s/^/demo:   /"
ip route show > $W/routes.idle
ppp_down'
rc=$?
wait "$B_JOB"
sites_stop

cp -f "$(site_log A)" "$OUT/site-A.log" 2>/dev/null
cp -f "$(site_log B)" "$OUT/site-B.log" 2>/dev/null
cp -f "$WORK/a.out" "$OUT/site-A.out" 2>/dev/null
cp -f "$WORK/b.out" "$OUT/site-B.out" 2>/dev/null
cp -f "$SIMDIR"/*.pcap "$SIMDIR"/*.log "$OUT/" 2>/dev/null
cp -f "$W/ppp-A.pcap" "$OUT/ppp-A.pcap" 2>/dev/null
grep '^demo:' "$WORK/a.out" | sed 's/^demo: //'
for f in "$OUT"/*.pcap; do
  [ -f "$f" ] || continue
  tshark -r "$f" > "${f%.pcap}.txt" 2>&1
  echo "-- $(basename "$f"): $(wc -l < "${f%.pcap}.txt") frames"
  grep -E 'SETUP|CONNECT|DISCONNECT|RELEASE|LCP|CHAP|IPCP' "${f%.pcap}.txt" | head -14 | sed 's/^ */   /'
done

ok=1
got=$(sed -n 's/.* \([0-9]*\) received.*/\1/p' "$W/ping1.out")
[ "${got:-0}" -ge 4 ] || { ok=0; echo "the pings were not all answered"; }
grep -q '^default via 10.1.0.2' "$W/routes.up" || { ok=0; echo "no default route while the call was up"; }
grep -q '^default' "$W/routes.idle" && { ok=0; echo "the default route stayed after the idle clear"; }
grep -q 'disconnect: disconnected connection(s) from  ifppp0' "$OUT/site-A.log" || { ok=0; echo "no idle clear"; }
first=$(sed -n 's/.*icmp_seq=1 .*time=\([0-9.]*\) ms.*/\1/p' "$W/ping1.out")
rtt=$(sed -n 's/.*icmp_seq=4 .*time=\([0-9.]*\) ms.*/\1/p' "$W/ping1.out")
echo
echo "summary: 10.1.0.1 (site A) -> 10.1.0.2 (site B) over 1000 -> 2000, ${got:-0} replies to 4 pings," \
     "first reply (dial, PPP, IPCP) after ${first:-?} ms, then ${rtt:-?} ms a round trip; idle clear after $IDLE s"
[ "$rc" = 0 ] && [ $ok = 1 ] || { FAILS=1; finish > /dev/null; exit 1; }
finish > /dev/null
rm -f "$OUT/run/run"; rmdir "$OUT/run" 2>/dev/null
exit 0
