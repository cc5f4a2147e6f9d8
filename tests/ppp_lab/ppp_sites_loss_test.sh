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
#   during_MODE A's B channels paced at the line's 64 kbit/s, Stac LZS both
#               ways in check mode MODE (off, crc, sequence3; "none": no
#               CCP, for the figures), a text echoed by B over TCP while 2 %
#               and then 5 % of the frames are dropped both ways (phases
#               RATE:SEED in DURING_SEEDS, two per rate by default; the
#               text's lines in DURING_LINES): each transfer intact, no
#               wait for a byte above 10 s, and done before the text could
#               have crossed the loss-free line uncompressed (what it would
#               take without CCP at best)
#   faults_one  the same with check mode crc (FAULT_MODE; none: no CCP)
#   faults_two  while 2 % of the frames are dropped, 1 % duplicated, 1 %
#               reordered and 0.5 % damaged (FAULT_SEEDS), on one link and
#               on a bundle of two
#   vjoff_loss  check mode off and no header compression: one frame from
#               A lost in a transfer; B notices the packet after it cannot
#               be right, and the transfer waits less than the restart time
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
during_*|faults_*)
  # KIND:SEED phases; KIND 2 or 5: that share of the frames dropped both
  # ways; mix: 2 % dropped, 1 % duplicated, 1 % reordered, 0.5 % damaged
  links=1 mode=${FAULT_MODE:-crc}
  case $CASE in
  during_*) mode=${CASE#during_}; phases=${DURING_SEEDS:-2:31 2:32 5:33 5:34} ;;
  faults_one) phases=${FAULT_SEEDS:-mix:51 mix:52} ;;
  faults_two) phases=${FAULT_SEEDS:-mix:53 mix:54}; links=2 ;;
  esac
  [ "$mode" = none ] || both_sites "ccp ccp" "compression stac" "stac_check_mode $mode"
  two_links=:
  if [ $links = 2 ]; then
    # both of A's links at once and kept: the second is added at the first
    # statistics pass (2 s) and never dropped
    . "$(dirname "${BASH_SOURCE[0]}")/bod.sh"
    bod_config
    sed -i 's/^hiwat .*/hiwat 0/; s/^hicnt .*/hicnt 1/; s/^locnt .*/locnt 1000/' "$WORK/site-A/etc/bcppp.cf"
    echo "clamp 2" >> "$WORK/site-A/etc/bcppp.cf"
    two_links='log_wait "add_to_bundle: I_LINK executed, .* linkid 1$" 30 || { echo "no second link" >&2; exit 1; }'
  fi
  # text that compresses, a new line each time
  seq 1 ${DURING_LINES:-1400} | sed 's/$/ the quick brown fox jumps over the lazy dog/' > "$W/text"
  size=$(stat -c %s "$W/text")
  line_secs=$((size / 8000 / links))   # the text alone at 8000 octets a second a link
  run_site_b "$NET serve 7 --timeout 280 > \$W/serve.out 2>&1 &
lcpcap \$W/ppp-B.pcap &"
  run_site_a '
faults() {  # KIND SEED
    case $1 in
    mix) for r in "drop any both prob=0.02 seed=$2" "dup any both prob=0.01 seed=$(($2 + 1))" \
                  "reorder any both prob=0.01 seed=$(($2 + 2))" "corrupt any both prob=0.005 seed=$(($2 + 3))"; do
             '"$CTL"' bfault A0 $r || return 1
         done ;;
    *) '"$CTL"' bfault A0 drop any both prob=0.0$1 seed=$2 ;;
    esac
}
'"$CTL"' pace A0 on > $W/pace.out || exit 1
ping -n -c 2 -w 40 10.1.0.2 > $W/ping.out 2>&1 || { echo "no call" >&2; exit 1; }
[ '"$mode"' = none ] || log_wait "process_ppp_msg: CCP up" 20 || echo "no CCP on A" >&2
'"$two_links"'
for ph in '"$phases"'; do
    faults ${ph%%:*} ${ph##*:} >> $W/faults
    '"$NET"' send 10.1.0.2 7 $W/text --timeout '"$((line_secs * 3 + 20))"' > $W/tcp.$ph 2>&1
    '"$CTL"' bfaults A0 >> $W/faults
    '"$CTL"' nobfaults A0 >> $W/faults
done
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  [ $rc = 0 ] || fail "site A ended with $rc"
  for ph in $phases; do
    r=$(tr '\n' ' ' < "$W/tcp.$ph" 2>/dev/null)
    t=$(sed -n 's/^time=\([0-9]*\).*/\1/p' "$W/tcp.$ph" 2>/dev/null)
    g=$(sed -n 's/.* gap=\([0-9]*\).*/\1/p' "$W/tcp.$ph" 2>/dev/null)
    what="$links link(s), check mode $mode, ${ph%%:*} (seed ${ph##*:}), $size octets"
    if ! grep -q "^tcp=ok $size" "$W/tcp.$ph" 2>/dev/null; then
      fail "$what: $r"
    elif [ "${g:-99}" -ge 10 ]; then
      fail "$what: a wait of ${g:-?} s for a byte: $r"
    elif [ "$mode" != none ] && [ "${t:-99}" -ge "$line_secs" ]; then
      fail "$what: took ${t:-?} s, the line alone needs $line_secs s without CCP: $r"
    else
      pass "$what: $r"
    fi
  done
  ;;
vjoff_loss)
  # no check field, no header compression: one frame lost in a transfer
  both_sites "ccp ccp" "compression stac" "stac_check_mode off" "ipcp_vj_flag off"
  seq 1 1400 | sed 's/$/ the quick brown fox jumps over the lazy dog/' > "$W/text"
  size=$(stat -c %s "$W/text")
  run_site_b "$NET serve 7 --timeout 100 > \$W/serve.out 2>&1 &
lcpcap \$W/ppp-B.pcap &"
  run_site_a '
ping -n -c 2 -w 40 10.1.0.2 > $W/ping.out 2>&1 || { echo "no call" >&2; exit 1; }
log_wait "process_ppp_msg: CCP up" 20 || echo "no CCP on A" >&2
'"$CTL"' bfault A0 drop any up every=20 count=1 >> $W/faults
'"$NET"' send 10.1.0.2 7 $W/text --timeout 40 > $W/tcp.out 2>&1
'"$CTL"' bfaults A0 >> $W/faults
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  [ $rc = 0 ] || fail "site A ended with $rc"
  r=$(tr '\n' ' ' < "$W/tcp.out" 2>/dev/null)
  g=$(sed -n 's/.* gap=\([0-9.]*\).*/\1/p' "$W/tcp.out" 2>/dev/null)
  grep -q 'dropped=1 ' "$W/faults" || fail "isdnsim did not drop the one frame: $(cat "$W/faults")"
  if ! grep -q "^tcp=ok $size" "$W/tcp.out" 2>/dev/null; then
    fail "one frame lost: $r"
  elif ! awk -v g="${g:-99}" 'BEGIN { exit !(g < 3) }'; then
    # the restart time: a Reset-Request and its answer lost too could take no longer
    fail "one frame lost: a wait of ${g:-?} s for a byte, above the restart time: $r"
  else
    pass "one frame lost: $r"
  fi
  grep -q 'uncompress failed: packet cannot be right' "$WORK/site-B/console.log" &&
    pass "B took the packet after the lost one for a failure" ||
    fail "B did not notice the lost frame"
  ;;
*)
  fail "unknown case $CASE"
  ;;
esac
[ "${FAILS:-0}" = 0 ] || show_logs
finish
