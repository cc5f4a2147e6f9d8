#!/usr/bin/env bash
# Address pairs IPCP cannot make usable: the call is cleared within
# ipsetup_timeout (10 s) with a log line saying why, and nothing reports
# the address negotiation as a success.
#
#   same_address     both sites are 10.1.0.1 (peer 10.1.0.2): A pings B,
#                    the call comes up, IPCP does not, both sides clear
#   refused_address  B is hostppp refusing A's address (Configure-Reject,
#                    no other offer): A clears the call
#
#   ppp_sites_address_test.sh BUILD WORKDIR CASE
set -u
BUILD=$1
WORKDIR=$2
CASE=$3
PPP_SITES_LIB=1
. "$(dirname "${BASH_SOURCE[0]}")/ppp_sites_test.sh"

IPSETUP=10
# A's side: from the dialling ping to the clearing, the call set-up and
# ipsetup_timeout with room for a loaded machine.
LIMIT=$((IPSETUP + 8))

# The dialling ping, then the clearing; the seconds between them.
A_CMDS='t0=$(date +%s.%N)
ping -n -c 1 -W 5 10.1.0.2 > $W/ping.out 2>&1
log_wait "terminate_path: TERMINATED" 40 || echo "no clearing" >&2
t1=$(date +%s.%N)
echo "$t0 $t1" | awk "{ printf \"%.1f\n\", \$2 - \$1 }" > $W/cleared.after
sleep 1
ip addr show ifppp0 > $W/addr.after
echo a_running=$(kill -0 $BCPPPD 2>/dev/null && echo 1 || echo 0) > $W/a.state
ppp_down'

case $CASE in
same_address)
  ppp_sites_start "$WORKDIR" A-to-B-s3cret "ipsetup_timeout $IPSETUP" || { finish; exit 1; }
  echo "ipsetup_timeout $IPSETUP" >> "$WORK/site-B/etc/bcppp.cf"
  B_ADDRS="10.1.0.1 10.1.0.2" run_site_b   # B is configured with A's address
  ;;
refused_address)
  ppp_sites_start "$WORKDIR" || { finish; exit 1; }
  open_path_config "ipsetup_timeout $IPSETUP"
  run_hostppp_b "-S 0 -R"
  ;;
*)
  fail "unknown case $CASE"; finish; exit 1
  ;;
esac

run_site_a "$A_CMDS"
rc=$?
wait "$B_JOB"
sites_stop
LOGA=$(site_log A); LOGB=$(site_log B)
[ $rc = 0 ] || fail "site A ended with $rc"
grep -q 'a_running=1' "$W/a.state" 2>/dev/null || fail "A's daemon ended"
grep -q 'b_running=1' "$W/b.state" 2>/dev/null || fail "B ended"
grep -q ' 0 received' "$W/ping.out" || fail "a ping was answered: $(cat "$W/ping.out")"
after=$(cat "$W/cleared.after" 2>/dev/null || echo 999)
echo "cleared $after s after the dialling ping; A: $(grep -h 'FAILED\|ipsetup_timer' "$LOGA" | head -1)"
awk -v a="$after" -v l="$LIMIT" 'BEGIN { exit !(a <= l) }' || fail "the call was cleared after $after s (limit $LIMIT)"
grep -q 'call_cfm: .* connected\|outgoing_call:  p' "$LOGA" || fail "A placed no call"
grep -q 'SUCCEEDED' "$LOGA" && fail "A reports a success: $(grep SUCCEEDED "$LOGA")"
grep -q 'address negotiation FAILED' "$LOGA" || fail "A's log does not say why the call was cleared"
grep -q 'inet 10.1.0.1 peer 10.1.0.2' "$W/addr.after" || fail "A's addresses changed: $(cat "$W/addr.after")"
if [ "$CASE" = same_address ]; then
  grep -q 'SUCCEEDED' "$LOGB" && fail "B reports a success: $(grep SUCCEEDED "$LOGB")"
  grep -q 'process_ppp_msg: IP_NCP up' "$LOGA" "$LOGB" && fail "IPCP came up with one address on both sides"
fi
if [ "${FAILS:-0}" != 0 ]; then
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  echo "--- log A"; grep -v '^\s*$' "$LOGA" | tail -120; echo "--- log B"; tail -80 "$LOGB"
fi
finish
