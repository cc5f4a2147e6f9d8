#!/usr/bin/env bash
# Calls between the two sites that do not get through at first (the set-up
# of ppp_sites_test.sh: bcpppd with l4appip.so, sigstackd and isdnsim).
# Usage: ppp_sites_calls_test.sh BUILD_DIR WORKDIR CASE
#
#   hunt     A hunts over two numbers: the first is unknown to the network
#            (RELEASE COMPLETE, cause 1), a second later the second is B,
#            which answers; the pings get through
#   callback B calls A back: A's call is hung up once LCP is up, and B
#            calls A a couple of seconds later; the pings get through
#   b_down   B's daemon is not running: A's call is cleared, A logs it and
#            stays up; once B's daemon runs, A's next call gets through
set -u
BUILD=$1
WORKDIR=$2
CASE=$3
PPP_SITES_LIB=1
. "$(dirname "${BASH_SOURCE[0]}")/ppp_sites_test.sh"

# A's path to B, calling each number in turn.
hunt_config() {
  cat > "$WORK/site-A/etc/bcppp.cf" <<CF
version 1
ifconfig ifppp0
isdn_path
name siteB
interface ifppp0
hunt_mode on
called_number 3000 1 any A data64
called_number 2000 1 any A data64
will_do_authentication chap
require_authentication chap
chap_name siteA
chap_secret A-to-B-s3cret
chap_peer_name siteB
chap_peer_secret B-to-A-s3cret
CF
  chmod 600 "$WORK/site-A/etc/bcppp.cf"
}

# B: sigstackd from the start, its bcpppd only once A has made its first
# call (B says it is up by making b.ready again).
B_LATE='touch $W/b.ready
site_wait $W/a.first 60 || exit 1'

show_logs() {
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  echo "--- log A"; cat "$(site_log A)"; echo "--- log B"; cat "$(site_log B)"
}

case $CASE in
hunt)
  ppp_sites_start "$WORKDIR" || { finish; exit 1; }
  hunt_config
  run_site_b
  run_site_a '
ping -n -c 4 -i 0.5 -w 30 10.1.0.2 > $W/ping.out 2>&1
echo a_running=$(kill -0 $BCPPPD 2>/dev/null && echo 1 || echo 0) > $W/a.state
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  LOGA=$(site_log A)
  [ $rc = 0 ] || fail "site A ended with $rc"
  grep -q ' 0 received' "$W/ping.out" && fail "no ping answered: $(cat "$W/ping.out")"
  grep -q 'outgoing_call:  p [0-9a-f]* linkid 0 mode 2$' "$LOGA" || fail "no hunting call on link 0"
  grep -q 'outgoing_call:  p [0-9a-f]* linkid 1 mode 2$' "$LOGA" || fail "the hunt did not go on to link 1"
  grep -q 'terminate_path: terminating p [0-9a-f]* state 1 perm? 1 linkid 0 hangup? 1 ' "$LOGA" ||
    fail "the first call was not cleared by the network"
  grep -q 'call_cfm: TO   2000 connected' "$LOGA" || fail "the second number did not connect"
  grep -q 'call_cfm: TO   3000' "$LOGA" && fail "the unknown number connected"
  grep -q 'a_running=1' "$W/a.state" || fail "A's daemon ended"
  grep -q 'b_running=1' "$W/b.state" || fail "B's daemon ended"
  grep -q 's3cret' "$LOGA" "$(site_log B)" && fail "a secret reached a log"
  check_capture "$SIMDIR/dchannel-A0.pcap" SETUP 'RELEASE COMPLETE' CONNECT
  ;;
callback)
  ppp_sites_start "$WORKDIR" || { finish; exit 1; }
  sed -i 's/^inactivity_timeout 60$/inactivity_timeout 60\ncallback on\ncallback_timeout 2/' "$WORK/site-B/etc/bcppp.cf"
  run_site_b
  run_site_a '
ping -n -c 3 -w 40 10.1.0.2 > $W/ping.out 2>&1
echo a_running=$(kill -0 $BCPPPD 2>/dev/null && echo 1 || echo 0) > $W/a.state
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  LOGA=$(site_log A); LOGB=$(site_log B)
  [ $rc = 0 ] || fail "site A ended with $rc"
  grep -q 'callback on' "$WORK/site-B/etc/bcppp.cf" || fail "B not configured for call-back"
  grep -q ' 0 received' "$W/ping.out" && fail "no ping answered: $(cat "$W/ping.out")"
  grep -q 'hanging-up, about to callback ...: p ' "$LOGB" || fail "B did not hang up to call back"
  grep -q 'outgoing_call:  p [0-9a-f]* linkid 0 mode 1$' "$LOGB" || fail "B did not call back"
  grep -q 'call_cfm: TO   1000 connected' "$LOGB" || fail "B's call-back did not connect"
  grep -q 'call_cfm: FROM 2000 connected' "$LOGA" || fail "A did not take B's call"
  grep -q 'a_running=1' "$W/a.state" || fail "A's daemon ended"
  grep -q 'b_running=1' "$W/b.state" || fail "B's daemon ended"
  grep -q 's3cret' "$LOGA" "$LOGB" && fail "a secret reached a log"
  ;;
b_down)
  ppp_sites_start "$WORKDIR" || { finish; exit 1; }
  run_site_b "$B_LATE"
  run_site_a '
ping -n -c 1 -w 8 10.1.0.2 > $W/ping1.out 2>&1
log_wait "terminate_path: TERMINATED" 20
sleep 0.5
echo a_running=$(kill -0 $BCPPPD 2>/dev/null && echo 1 || echo 0) > $W/a.state
rm -f $W/b.ready
touch $W/a.first
site_wait $W/b.ready 30
ping -n -c 3 -w 30 10.1.0.2 > $W/ping2.out 2>&1
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  LOGA=$(site_log A)
  [ $rc = 0 ] || fail "site A ended with $rc"
  grep -q ' 0 received' "$W/ping1.out" || fail "answered without B's daemon: $(cat "$W/ping1.out")"
  grep -q 'a_running=1' "$W/a.state" || fail "A's daemon ended when the call failed"
  grep -q 'terminate_path: terminating p [0-9a-f]* state [0-9] perm? 1 linkid 0 hangup? 1 ' "$LOGA" ||
    fail "A did not log the network's clearing"
  grep -q ' 0 received' "$W/ping2.out" && fail "no call once B's daemon ran: $(cat "$W/ping2.out")"
  [ "$(grep -c 'outgoing_call:  p' "$LOGA")" = 2 ] || fail "A did not place exactly two calls"
  grep -q 'b_running=1' "$W/b.state" || fail "B's daemon ended"
  grep -q 's3cret' "$LOGA" "$(site_log B)" && fail "a secret reached a log"
  ;;
*)
  fail "unknown case $CASE"
  ;;
esac
[ "${FAILS:-0}" = 0 ] && pass "$CASE"
[ "${FAILS:-0}" = 0 ] && [ -z "${KEEP_LOG:-}" ] || show_logs
finish
