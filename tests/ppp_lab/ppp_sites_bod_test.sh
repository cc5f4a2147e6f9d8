#!/usr/bin/env bash
# Links added and dropped by load between the two sites (the set-up of
# ppp_sites_test.sh), with A's B channels paced at the line's 64 kbit/s.
# A's path to B has two links in a multilink bundle under bandwidth on
# demand; B answers both.  Usage: ppp_sites_bod_test.sh BUILD_DIR WORKDIR
#
# A ping dials the first link; UDP from A to B above one channel's rate
# makes A add the second link, and the rate B receives rises to close to
# twice one channel's; the load falling to a trickle makes A drop the second
# link while the first carries on.  Seen in the rates B receives, A's log
# (its per-link rates, the adding and dropping), the D-channel captures (a
# second call on B2, cleared first) and lcp's trace (two LCP negotiations
# with multilink).
set -u
BUILD=$1
WORKDIR=$2
PPP_SITES_LIB=1
. "$(dirname "${BASH_SOURCE[0]}")/ppp_sites_test.sh"
. "$(dirname "${BASH_SOURCE[0]}")/bod.sh"

SITES_TIMEOUT=170
B_WAIT=160

show_logs() {
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  for f in rate1 rates2 rates3 send.out sink.out; do echo "--- $f"; cat "$W/$f" 2>/dev/null; done
  echo "--- log A"; cat "$(site_log A)"; echo "--- log B"; cat "$(site_log B)"
}

ppp_sites_start "$WORKDIR" || { finish; exit 1; }
bod_config
run_site_b "$BOD_SINK"
run_site_a "$BOD_PROLOGUE"'
bod_dial || exit 1
udpload send 10.1.0.2 9000 20000 150 > $W/send.out 2>&1 & SEND=$!
# One link: two seconds for the queues to fill, then four of the rate.
sleep 2
udpload rate $W/count 4 > $W/rate1
count "add_to_bundle: I_LINK executed, .* linkid 1$" > $W/joined.rate1
bod_two_links || echo "no second link" >&2
one=$(rate_of $W/rate1)
bod_wait_rate $((one * 16 / 10)) 200000 > $W/rates2 &&
    udpload rate $W/count 3 >> $W/rates2   # the rate once it has risen
# The load falls to 4 kbit/s: the second link goes, the first carries on.
kill $SEND; wait $SEND
udpload send 10.1.0.2 9000 500 60 250 > /dev/null 2>&1 & SEND=$!
log_wait "BAND: deleting link" 60 || echo "the second link was not dropped" >&2
log_wait "terminate_path: TERMINATED p [0-9a-f]* state [0-9]* linkid 1" 10
bod_wait_rate 2000 8000 > $W/rates3
ip route show > $W/routes
kill $SEND; wait $SEND
ppp_down'
rc=$?
wait "$B_JOB"
sites_stop
LOGA=$(site_log A); LOGB=$(site_log B)
[ $rc = 0 ] || fail "site A ended with $rc"
bod_check_rates
bod_check_logs
bod_check_captures
[ "${FAILS:-0}" = 0 ] || show_logs
finish
