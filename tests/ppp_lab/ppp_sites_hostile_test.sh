#!/usr/bin/env bash
# A hostile PPP peer: site B runs hostppp (10.1.0.2), which answers every
# call, plays LCP and IPCP correctly and answers pings, but in each cycle
# of QUIET + STORM seconds also sends, through the storm, mutated copies of
# A's frames and generated LCP, IPCP, CCP, PAP, CHAP, LQR, multilink, VJ and
# unknown-protocol frames. Site A runs bcpppd (10.1.0.1, ipsetup_timeout
# 10) and pings B every half second for SECS seconds; each cleared call is
# dialled again by the next ping. Every call must carry ping or be
# cleared: no gap without an answered ping, from the call's start, between
# answers, or up to its end, is longer than ipsetup_timeout and the time a
# clearing takes (3 s). A's bcpppd stays up.
#
#   ppp_sites_hostile_test.sh BUILD WORKDIR [SECS [SEED [QUIET STORM]]]
#
# The suite runs 40 s with seed 1; a long run is the same with SECS 600.
set -u
BUILD=$1
WORKDIR=$2
SECS=${3:-40}
SEED=${4:-1}
QUIET=${5:-3}
STORM=${6:-6}
PPP_SITES_LIB=1
. "$(dirname "${BASH_SOURCE[0]}")/ppp_sites_test.sh"

IPSETUP=10
LIMIT=$((IPSETUP + 3))
SITES_TIMEOUT=$((SECS + 120))

ppp_sites_start "$WORKDIR" || { finish; exit 1; }
open_path_config "inactivity_timeout 600
ipsetup_timeout $IPSETUP"
run_hostppp_b "-s $SEED -q $QUIET -S $STORM" $((SECS + 90))

run_site_a "ping -n -i 0.5 -w $SECS 10.1.0.2 > \$W/ping.out 2>&1
echo a_running=\$(kill -0 \$BCPPPD 2>/dev/null && echo 1 || echo 0) > \$W/a.state
ppp_down"
rc=$?
wait "$B_JOB"
rcb=$?
grep -q 'b_running=1' "$W/b.state" 2>/dev/null || fail "hostppp did not run to the end"
sites_stop
LOGA=$(site_log A)
[ $rc = 0 ] || fail "site A ended with $rc"
[ $rcb = 0 ] || fail "site B ended with $rcb"
grep -q 'a_running=1' "$W/a.state" 2>/dev/null || fail "A's daemon ended"

# Per call: the longest time without an answered ping.
summary=$(awk -v limit="$LIMIT" '
  $2 == "call" && $4 == "up" { c = $3; t0[c] = $1; last[c] = $1; calls++ }
  $2 == "ping" { c = $3; if ($1 - last[c] > gap[c]) gap[c] = $1 - last[c]; last[c] = $1; pings++; got[c]++ }
  $2 == "call" && $4 == "down" { c = $3; if ($1 - last[c] > gap[c]) gap[c] = $1 - last[c]; done[c] = 1 }
  $2 == "garbage" { garbage++ }
  END {
    worst = 0; bad = 0; carried = 0
    for (c in t0) {
      if (!(c in done)) { bad++; printf "call %s never ended\n", c }
      if (gap[c] > worst) worst = gap[c]
      if (gap[c] > limit) { bad++; printf "call %s: %.1f s without IP\n", c, gap[c] }
      if (got[c] > 0) carried++
    }
    printf "calls %d, carried ping %d, pings answered %d, garbage frames %d, longest gap %.1f s\n",
      calls, carried, pings, garbage, worst
    exit bad > 0
  }' "$W/host.out")
ok=$?
echo "$summary"
[ $ok = 0 ] || fail "a call stayed up without IP: $summary"
grep -q '^calls [1-9]' <<<"$summary" || fail "no call reached the hostile peer"
grep -q 'pings answered [1-9]' <<<"$summary" || fail "no ping was answered"
if [ "${FAILS:-0}" != 0 ]; then
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"; cat "$W/host.err"
  echo "--- log A (tail)"; tail -200 "$LOGA"
fi
finish
