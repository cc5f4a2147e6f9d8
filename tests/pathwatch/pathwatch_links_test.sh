#!/bin/bash
# pathwatch in the two-site lab while site A places its call and adds and
# drops a second link by load (the set-up of ppp_sites_bod_test.sh, A's B
# channels paced at 64 kbit/s): the screens of the idle path, the path
# dialling (isdnsim passes B's answer on 4 s late), connected, a second link
# added and that link dropped again, each held against the path records
# fetched between two looks at the screen (pathrec).
# usage: pathwatch_links_test.sh BUILDDIR WORKDIR
set -u
BUILD=$1
PPP_SITES_LIB=1
. "$(dirname "$(dirname "$0")")/ppp_lab/ppp_sites_test.sh"
. "$(dirname "$(dirname "$0")")/ppp_lab/bod.sh"
. "$(dirname "$0")/pw.sh"

SITES_TIMEOUT=170
B_WAIT=160
ppp_sites_start "$2" || { finish; exit 1; }
bod_config
run_site_b "$BOD_SINK"
run_site_a "$BOD_PROLOGUE
$PW"'
isdnsimctl /run/krvl/ctl.sock pace A0 on > /dev/null
pw_start
shows 10 "^     siteB +inactive$" && snap idle
isdnsimctl /run/krvl/ctl.sock answerdelay B0 4000 > /dev/null
ping -n -c 2 -w 40 10.1.0.2 > $W/ping.out 2>&1 & P=$!
shows 10 "^out  siteB +dialing +2000$" && snap dialing || keep not_dialing
isdnsimctl /run/krvl/ctl.sock answerdelay B0 0 > /dev/null
wait $P
shows 10 "^out  siteB +m[vc]* +ip +[0-9]{5}/[0-9]{5}_B1 +2000$" && snap connected
udpload send 10.1.0.2 9000 20000 150 > $W/send.out 2>&1 & SEND=$!
bod_two_links || echo "no second link" >&2
shows 30 "ip +[0-9]{5}/0*[1-9][0-9]*_B2 +2000$" && snap second || keep not_second
kill $SEND; wait $SEND
udpload send 10.1.0.2 9000 500 60 250 > /dev/null 2>&1 & SEND=$!
log_wait "terminate_path: TERMINATED p [0-9a-f]* state [0-9]* linkid 1" 60 || echo "the second link was not dropped" >&2
shows 10 "^     siteB +inactive$" && snap dropped || keep not_dropped
kill $SEND; wait $SEND
tm send-keys -t pw C-c
ended 5 && echo a_rc=$(cat $R/rc) > $W/a.state
ppp_down'
rc=$?
wait "$B_JOB"
sites_stop

[ $rc = 0 ] || fail "site A ended with $rc"
body() { sed -n '8,$p' "$W/A.$1" | grep .; }
val() { sed -n "s/^link $2 .*\\b$3=\\([^ ]*\\).*/\\1/p" "$W/A.$1.rec"; }
# NAME what EXPECTED-LINES: the screen agreed with its records and shows them
screen_is() {
  if [ ! -e "$W/A.$1" ]; then
    fail "$2: $(cat "$W/A.$1.mismatch" "$W"/A.not_"$1" 2>/dev/null)"
  elif [ "$(body "$1")" != "$3" ]; then
    fail "$2: screen and records agree, but show: $(body "$1")"
  else
    pass "$2, as the records hold: $(body "$1" | tr -s ' ' | tr '\n' ';')"
  fi
}
idle=$'     siteB                   inactive\n     siteB                   inactive'
screen_is idle "the idle path, two links" "$idle"
screen_is dialing "dialling" $'out  siteB                   dialing                   2000\n     siteB                   inactive'
[ "$(val dialing 0 state)" = 3 ] || fail "dialling: link 0's record state $(val dialing 0 state), not 3"
if [ -e "$W/A.connected" ]; then
  grep -Eq '^out  siteB +m[vc]* +ip +[0-9]{5}/[0-9]{5}_B1 +2000$' "$W/A.connected" &&
    pass "connected: one multilink link on B1" || fail "connected: $(body connected)"
else
  fail "connected: $(cat "$W/A.connected.mismatch" 2>/dev/null)"
fi
if [ -e "$W/A.second" ]; then
  l0=$(grep -Ec '^out  siteB +m[vc]* +ip +[0-9]{5}/[0-9]{5}_B1 +2000$' "$W/A.second")
  l1=$(grep -Ec '^out  siteB +m[vc]* +ip +[0-9]{5}/[0-9]{5}_B2 +2000$' "$W/A.second")
  [ "$l0" = 1 ] && [ "$l1" = 1 ] && pass "second link added: B1 and B2 in state ip" || fail "second link: $(body second)"
  [ "$(val second 0 out)" -gt 0 ] && [ "$(val second 1 out)" -gt 0 ] &&
    pass "second link: both links send ($(val second 0 out) and $(val second 1 out) bit/s in the records)" ||
    fail "second link: send rates $(val second 0 out) $(val second 1 out)"
else
  fail "second link: $(cat "$W/A.second.mismatch" "$W/A.not_second" 2>/dev/null)"
fi
if [ -e "$W/A.dropped" ]; then
  grep -Eq '^out  siteB +m[vc]* +ip +[0-9]{5}/[0-9]{5}_B1 +2000$' "$W/A.dropped" &&
    grep -q '^     siteB                   inactive$' "$W/A.dropped" &&
    pass "second link dropped: B1 on, link 1 inactive" || fail "dropped: $(body dropped)"
else
  fail "dropped: $(cat "$W/A.dropped.mismatch" "$W/A.not_dropped" 2>/dev/null)"
fi
grep -q '^a_rc=0$' "$W/a.state" 2>/dev/null && pass "the quit key, status 0" || fail "quit: $(cat "$W/a.state" 2>/dev/null)"
grep -q 'answered by B0, passed on in 4000 ms' "$SIMDIR/isdnsim.log" || fail "the answer was not held"
if [ "${FAILS:-0}" != 0 ]; then
    echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
    echo "--- log A"; tail -60 "$(site_log A)"
fi
finish
