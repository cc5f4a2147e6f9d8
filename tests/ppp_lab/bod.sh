# Bandwidth on demand between the two sites (sourced after ppp_sites_test.sh
# with PPP_SITES_LIB=1): A's path to B gets two links in a multilink bundle
# under bandwidth on demand, B answers both; A's B channels are paced at
# 64 kbit/s; B counts the UDP it receives on port 9000 into $W/count.
#
#   bod_config              both sites' bcppp.cf (after ppp_sites_start)
#   run_site_b "$BOD_SINK"  B with the counter
#   run_site_a "$BOD_PROLOGUE ..."  gives A's commands:
#     bod_dial              pacing on, A's debug level 42 (the per-link rates
#                           in its log), a ping dials the first link
#     bod_two_links         waits until the second link is added and in the
#                           bundle
#     bod_wait_rate LO HI   rates over 3 s until one is within LO..HI (bit/s),
#                           at most 40 s; prints them (what the first link
#                           took before the second came, about a second
#                           of line, drains first)
#     rate_of FILE          the bit/s of a "rate=" file of udpload
#   bod_check_rates, bod_check_logs, bod_check_captures: the test's checks
#   (LOGA, LOGB set; the files the commands above leave in $W)

bod_config() {
  local s
  for s in A B; do
    sed -i 's/^called_number \(.*\)$/called_number \1\ncalled_number \1/' "$WORK/site-$s/etc/bcppp.cf"
    echo "lcp_encapsulation MP" >> "$WORK/site-$s/etc/bcppp.cf"
  done
  # A link is added after 5 ticks (10 s) above 60 % of a link in either
  # direction, dropped after 3 (6 s) at or below 10 % on average.
  cat >> "$WORK/site-A/etc/bcppp.cf" <<CF
bandwidth_controller on
bandwidth 2
hiwat 60
hicnt 5
lowat 10
locnt 3
CF
}

BOD_SINK='udpload sink 9000 $W/count 200 > $W/sink.out 2>&1 &'

read -r -d '' BOD_PROLOGUE <<'SH'
rate_of() { sed -n 's/^rate=\([0-9]*\)$/\1/p' "$1" | tail -1; }
debug_to() {  # LEVEL: SIGUSR1 until the daemon says so
    local want=$1 n
    for n in 1 2; do
        kill -USR1 "$BCPPPD"
        log_wait "catch_sigusr1: debug level now set to $want" 2 && return 0
    done
    return 1
}
bod_dial() {
    isdnsimctl /run/krvl/ctl.sock pace A0 on > $W/pace.out || return 1
    # 9 -> 0 -> 42: the per-link rates of the statistics timer are logged at 42
    debug_to 0 && debug_to 42 || { echo "debug level not raised" >&2; return 1; }
    ping -n -c 2 -w 40 10.1.0.2 > $W/ping.out 2>&1 || { echo "the first link did not come up" >&2; return 1; }
}
bod_two_links() {
    log_wait "BAND: adding link" 40 &&
        log_wait "add_to_bundle: I_LINK executed, .* linkid 1$" 20
}
bod_wait_rate() {
    local lo=$1 hi=$2 end=$((SECONDS + 40)) r
    [ -n "$lo" ] || return 1
    while [ $SECONDS -lt $end ]; do
        udpload rate $W/count 3 > $W/rate.now || return 1
        r=$(rate_of $W/rate.now)
        echo "rate=$r"
        [ "$r" -ge "$lo" ] && [ "$r" -le "$hi" ] && return 0
    done
    return 1
}
SH

# rate_of FILE outside the sites
rate_of() { sed -n 's/^rate=\([0-9]*\)$/\1/p' "$1" 2>/dev/null | tail -1; }

# One link carries about 62 kbit/s of UDP payload (64 kbit/s less the
# headers); two carry close to twice that; the trickle at the end 4 kbit/s.
bod_check_rates() {
  local one two three
  one=$(rate_of "$W/rate1"); two=$(rate_of "$W/rates2"); three=$(rate_of "$W/rates3")
  if [ -z "$one" ] || [ "$one" -lt 40000 ] || [ "$one" -gt 66000 ]; then
    fail "one link carried ${one:-nothing} bit/s (40000..66000)"
  else
    pass "one link: $one bit/s"
  fi
  [ "$(cat "$W/joined.rate1" 2>/dev/null)" = 0 ] || fail "the second link was up before one link's rate was measured"
  if [ -z "$two" ] || [ -z "$one" ] || [ "$two" -le $((one * 16 / 10)) ] || [ "$two" -gt 140000 ]; then
    fail "two links carried ${two:-nothing} bit/s, not close to twice ${one:-?} ($(tr '\n' ' ' < "$W/rates2" 2>/dev/null))"
  else
    pass "two links: $two bit/s ($((two * 100 / one)) % of one)"
  fi
  if [ -z "$three" ] || [ "$three" -lt 2000 ] || [ "$three" -gt 8000 ]; then
    fail "after the drop the first link carried ${three:-nothing} bit/s of the 4000 sent ($(tr '\n' ' ' < "$W/rates3" 2>/dev/null))"
  else
    pass "after the drop: $three bit/s on the first link"
  fi
}

# A's log: the decisions with their figures, the per-link rates of the
# statistics timer (in+out kbit/s per link), B's second call answered.
bod_check_logs() {
  grep -q 'BAND: adding link in [0-9]* or out [0-9]* > hi_th 38400' "$LOGA" || fail "no add decision with the threshold 38400"
  grep -q 'hits 5 >= cnt 5, active 1 < maxlnk 2, first_inactive 1 != -1' "$LOGA" || fail "the add decision's counts"
  grep -q 'outgoing_call:  p [0-9a-f]* linkid 1 mode 0' "$LOGA" || fail "A did not dial link 1"
  grep -q 'BAND: deleting link agg rate [0-9]* < lo_th 6400' "$LOGA" || fail "no drop decision with the threshold 6400"
  grep -q 'hits 3 >= cnt 3, active 2 > clamp 1, last_active 1 != -1' "$LOGA" || fail "the drop decision's counts"
  grep -q 'terminate_path: TERMINATED p [0-9a-f]* state [0-9]* linkid 1' "$LOGA" || fail "link 1 was not torn down"
  [ "$(grep -c 'outgoing_call:  p' "$LOGA")" = 2 ] || fail "A did not place exactly two calls"
  # per-link rates: link 0 loaded alone, then both loaded
  awk '/\[pppd\] 0=[0-9]+\+[0-9]+ \| $/ { split($0, a, /[=+|]/); if (a[3] + 0 >= 40) ok = 1 }
       END { exit ok ? 0 : 1 }' "$LOGA" || fail "no statistics line with link 0 alone above 40 kbit/s out"
  awk '/\[pppd\] 0=[0-9]+\+[0-9]+ \| 1=[0-9]+\+[0-9]+ \| $/ {
         split($0, a, /[=+|]/); if (a[3] + 0 >= 40 && a[6] + 0 >= 40) ok = 1 }
       END { exit ok ? 0 : 1 }' "$LOGA" || fail "no statistics line with both links above 40 kbit/s out"
  [ "$(grep -c 'call_cfm: FROM 1000 connected' "$LOGB")" = 2 ] || fail "B did not answer two calls from 1000"
  grep -q 'add_to_bundle: I_LINK executed, .* linkid 1$' "$LOGB" || fail "B's second link did not join its bundle"
  grep -q 'process_ppp_msg: IP_NCP up' "$LOGA" || fail "no IPCP on A"
  grep -q 's3cret' "$LOGA" "$LOGB" && fail "a secret reached a log"
  grep -q '^default via 10.1.0.2 dev ifppp0' "$W/routes" || fail "the default route went with the second link: $(cat "$W/routes")"
}

# A's D channel: call 1 on B1, then call 2 on B2, which is cleared first;
# lcp's trace: LCP opened with multilink (MRRU) on both links.
bod_check_captures() {
  check_capture "$SIMDIR/dchannel-A0.pcap" SETUP CONNECT DISCONNECT
  local q
  q=$(tshark -r "$SIMDIR/dchannel-A0.pcap" -Y q931 -T fields -e q931.call_ref -e q931.message_type \
        -e q931.channel.selection 2>/dev/null | awk '{ print $1 "/" $2 "/" $3 }' | tr '\n' ' ')
  grep -q '01/0x07/0x01 .*02/0x05/ .*02/0x07/0x02 .*02/0x45/ .*01/0x45/' <<<"$q" ||
    fail "D channel: not call 1 on B1, call 2 on B2, call 2 cleared before call 1: $q"
  local t
  t=$(tshark -r "$W/ppp-A.pcap" -Y 'ppp.code == 2 && lcp.opt.mrru == 1600' 2>/dev/null)
  [ "$(grep -c . <<<"$t")" -ge 4 ] || fail "lcp's trace: fewer than four LCP Configure-Acks with the MRRU 1600 (two links, both ways)"
  tshark -r "$W/ppp-A.pcap" -Y 'lcp && ppp.code == 5' 2>/dev/null | grep -q 'Termination Request' ||
    fail "lcp's trace: no LCP Terminate-Request for the link dropped"
}
