#!/usr/bin/env bash
# Traffic between the two sites (the set-up of ppp_sites_test.sh) while
# isdnsim drops B-channel frames.  Usage: ppp_sites_loss_test.sh BUILD WORKDIR CASE
#
#   mp_goodput  a multilink bundle of one link, A's B channels paced at
#               64 kbit/s, UDP from A above the line's rate: with 5 % of
#               A's frames dropped, B still receives at least 70 % of the
#               loss-free rate times 0.95 (a lost fragment is given up as
#               soon as the link delivers the next one)
#   ccp_MODE    Stac LZS both ways (MODE: the 5-byte option's check modes
#               off, lcb, crc, sequence3, sequence4, or ascend_lcb and
#               ascend_crc for the 6-byte option): a text file over TCP to
#               B and back while 2 % or 5 % of the frames are dropped both
#               ways (four seeds), then with the drops gone a transfer that
#               must complete intact: no direction stays stalled
set -u
BUILD=$1
WORKDIR=$2
CASE=$3
PPP_SITES_LIB=1
. "$(dirname "${BASH_SOURCE[0]}")/ppp_sites_test.sh"

SITES_TIMEOUT=300
B_WAIT=290
NET="python3 $BUILD/bin/netcheck.py"
CTL="isdnsimctl /run/krvl/ctl.sock"

show_logs() {
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  for f in "$W"/rate* "$W"/faults "$W"/tcp.* "$W"/serve.out; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  echo "--- log A"; cat "$(site_log A)"; echo "--- log B"; cat "$(site_log B)"
}

both_sites() {  # lines added to both sites' bcppp.cf
  local s
  for s in A B; do printf '%s\n' "$@" >> "$WORK/site-$s/etc/bcppp.cf"; done
}

ppp_sites_start "$WORKDIR" || { finish; exit 1; }

case $CASE in
mp_goodput)
  both_sites "lcp_encapsulation MP"
  run_site_b 'udpload sink 9000 $W/count 200 > $W/sink.out 2>&1 &'
  run_site_a '
rate_of() { sed -n "s/^rate=\([0-9]*\)$/\1/p" "$1" | tail -1; }
'"$CTL"' pace A0 on > $W/pace.out || exit 1
ping -n -c 2 -w 40 10.1.0.2 > $W/ping.out 2>&1 || { echo "no call" >&2; exit 1; }
udpload send 10.1.0.2 9000 20000 60 > $W/send.out 2>&1 & SEND=$!
sleep 2
udpload rate $W/count 4 > $W/rate.clean
'"$CTL"' bfault A0 drop any up prob=0.05 seed=5 > $W/faults
sleep 1
udpload rate $W/count 15 > $W/rate.lossy
'"$CTL"' bfaults A0 >> $W/faults
'"$CTL"' nobfaults A0 >> $W/faults
kill $SEND; wait $SEND
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  [ $rc = 0 ] || fail "site A ended with $rc"
  clean=$(sed -n 's/^rate=\([0-9]*\)$/\1/p' "$W/rate.clean" 2>/dev/null | tail -1)
  lossy=$(sed -n 's/^rate=\([0-9]*\)$/\1/p' "$W/rate.lossy" 2>/dev/null | tail -1)
  dropped=$(sed -n 's/.*dropped=\([0-9]*\).*/\1/p' "$W/faults" 2>/dev/null | head -1)
  if [ -z "$clean" ] || [ "$clean" -lt 40000 ]; then
    fail "one link without loss carried ${clean:-nothing} bit/s"
  elif [ "${dropped:-0}" -lt 5 ]; then
    fail "isdnsim dropped ${dropped:-no} frames: $(cat "$W/faults")"
  elif [ -z "$lossy" ] || [ $((lossy * 2000)) -lt $((clean * 1330)) ]; then
    fail "with 5 % dropped B received ${lossy:-nothing} bit/s, below 70 % of $clean x 0.95"
  else
    pass "one link: $clean bit/s without loss, $lossy bit/s with 5 % dropped ($dropped frames)"
  fi
  ;;
ccp_*)
  mode=${CASE#ccp_}
  comp=stac
  case $mode in ascend_*) comp=stac_ascend; mode=${mode#ascend_} ;; esac
  both_sites "ccp ccp" "compression $comp" "stac_check_mode $mode"
  # text that compresses, a new line each time
  seq 1 6000 | sed 's/$/ the quick brown fox jumps over the lazy dog/' > "$W/text"
  run_site_b "$NET serve 7 --timeout 280 > \$W/serve.out 2>&1 &
lcpcap \$W/ppp-B.pcap &"
  run_site_a '
ping -n -c 2 -w 40 10.1.0.2 > $W/ping.out 2>&1 || { echo "no call" >&2; exit 1; }
log_wait "process_ppp_msg: CCP up" 20 || echo "no CCP on A" >&2
for ph in 2:11 5:12 2:13 5:14; do
    '"$CTL"' bfault A0 drop any both prob=0.0${ph%%:*} seed=${ph##*:} >> $W/faults
    '"$NET"' send 10.1.0.2 7 $W/text --timeout 15 > $W/tcp.lossy.$ph 2>&1
    '"$CTL"' bfaults A0 >> $W/faults
    '"$CTL"' nobfaults A0 >> $W/faults
    # TCP may have backed off far during the loss; a loaded machine adds to it.
    '"$NET"' send 10.1.0.2 7 $W/text --timeout 45 > $W/tcp.after.$ph 2>&1
done
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  LOGA=$(site_log A); LOGB=$(site_log B)
  [ $rc = 0 ] || fail "site A ended with $rc"
  for l in "$LOGA" "$LOGB"; do
    grep -q 'process_ppp_msg: CCP up' "$l" || fail "CCP did not come up in $(basename "$(dirname "$(dirname "$l")")")"
  done
  size=$(stat -c %s "$W/text")
  for ph in 2:11 5:12 2:13 5:14; do
    grep -q "^tcp=ok $size" "$W/tcp.after.$ph" 2>/dev/null &&
      pass "${ph%%:*} % dropped (seed ${ph##*:}): the transfer after it intact" ||
      fail "${ph%%:*} % dropped (seed ${ph##*:}): the transfer after it: $(cat "$W/tcp.after.$ph" 2>/dev/null)"
    grep -q 'first difference [0-9]' "$W/tcp.lossy.$ph" 2>/dev/null &&
      fail "${ph%%:*} % dropped: damaged data reached TCP's reader: $(cat "$W/tcp.lossy.$ph")"
  done
  n=$(grep -o 'dropped=[0-9]*' "$W/faults" 2>/dev/null | awk -F= '{ s += $2 } END { print s + 0 }')
  [ "$n" -gt 0 ] && pass "isdnsim dropped frames ($n counted over the phases)" || fail "isdnsim dropped nothing"
  ;;
*)
  fail "unknown case $CASE"
  ;;
esac
[ "${FAILS:-0}" = 0 ] || show_logs
finish
