#!/bin/bash
# pathwatch in the two-site PPP lab, under tmux in each site, against the
# statistics bcpppd's default access module answers: site A's path to B
# idle, then connected by a ping with its rates rising with the load, then cleared by
# the idle time-out; site B shows the incoming link with the same options;
# the quit key; bcpppd stopped: the error, and nothing hangs.
# usage: pathwatch_sites_test.sh BUILDDIR WORKDIR
set -u
BUILD=$1
PPP_SITES_LIB=1
. "$(dirname "$(dirname "$0")")/ppp_lab/ppp_sites_test.sh"

. "$(dirname "$0")/pw.sh"

ppp_sites_start "$2" A-to-B-s3cret 'inactivity_timeout 6' || { finish; exit 1; }
run_site_b_pw() {
  site_run B "$PPP_SITE_PROLOGUE
$PW
ppp_up 10.1.0.2 10.1.0.1 || exit 1
pw_start
touch \$W/b.ready
shows 40 '^in   siteA .* ip .*_B[12] +1000\$' && keep connected || keep not_connected
touch \$W/b.seen
site_wait \$W/a.done 100
tm send-keys -t pw C-c
ended 5 && echo b_rc=\$(cat \$R/rc) > \$W/b.state
ppp_down
log_wait 'free_context:' 5
exit 0" > "$WORK/b.out" 2>&1 &
  ISDN_PIDS+=($!)
  B_JOB=$!
}
run_site_b_pw
run_site_a "$PW"'
pw_start
shows 10 "^     siteB +inactive\$" && keep idle || keep not_idle
# A slow ping, then a fast one of big packets: the rates must rise.
ping -n -i 0.3 -w 60 10.1.0.2 > $W/ping1.out 2>&1 & P=$!
shows 30 "^out  siteB .* ip +[0-9]{5}/[0-9]{5}_B[12] +2000\$" && keep connected0 || keep not_connected
shows 20 "^out  siteB .* ip +0*[1-9][0-9]*/[0-9]{5}_B" && keep connected1
kill $P; wait $P
ping -n -s 1400 -i 0.2 -w 60 10.1.0.2 > $W/ping2.out 2>&1 & P=$!
shows 20 "^out  siteB .* ip +[1-6][0-9]{4}/[0-9]{5}_B" && keep connected2
site_wait $W/b.seen 30
kill $P; wait $P
shows 30 "^     siteB +inactive\$" && keep cleared || keep not_cleared
tm send-keys -t pw C-c
ended 5 && echo a_rc=$(cat $R/rc) > $W/a.state
ppp_down
rm -f $R/rc; pw_start
ended 8 && echo a_rc_stopped=$(cat $R/rc) >> $W/a.state
cp $R/err $W/a.err_stopped'
rc=$?
wait "$B_JOB"
sites_stop

[ $rc = 0 ] || fail "site A ended with $rc"
body() { sed -n '8,$p' "$W/$1" | grep .; }
[ -e "$W/A.idle" ] && [ "$(body A.idle)" = "     siteB                   inactive" ] && pass "A: the idle path" ||
    fail "A: idle: $(cat "$W"/A.*idle 2>/dev/null)"
[ -e "$W/A.connected0" ] && pass "A: connected" || fail "A: never connected: $(cat "$W/A.not_connected")"
# The receive rate as it moves: a slow ping, then a fast one.
rate() { sed -n 's/^out  siteB .* ip  *\([0-9]\{5\}\)\/[0-9]\{5\}_B[12] *2000$/\1/p' "$W/A.connected$1" 2>/dev/null; }
r1=$(rate 1) r2=$(rate 2)
[ -n "$r1" ] && [ -n "$r2" ] && [ $((10#$r1)) -gt 0 ] && [ $((10#$r2)) -gt $((10#$r1)) ] &&
    pass "A: rates moving: $r1 then $r2 bit/s received" || fail "A: rates: '$r1' '$r2'; $(cat "$W"/A.connected*)"
opts_a=$(sed -n 's/^out  siteB  *\([pmvc]\{1,3\}\)  *ip .*/\1/p' "$W/A.connected0")
opts_b=$(sed -n 's/^in   siteA  *\([pmvc]\{1,3\}\)  *ip .*/\1/p' "$W/B.connected" 2>/dev/null)
[ -n "$opts_a" ] && [ "$opts_a" = "$opts_b" ] && pass "B: the incoming link, options $opts_b as on A" ||
    fail "B: $(cat "$W"/B.*connected 2>/dev/null); A's options $opts_a"
[ -e "$W/A.cleared" ] && pass "A: cleared by the idle time-out" || fail "A: not cleared: $(cat "$W/A.not_cleared")"
grep -q '^a_rc=0$' "$W/a.state" && grep -q '^b_rc=0$' "$W/b.state" && pass "the quit key, status 0 in both sites" ||
    fail "quit: $(cat "$W/a.state" "$W/b.state")"
grep -q '^a_rc_stopped=1$' "$W/a.state" && grep -q "^pathmon: can't open fifo: " "$W/a.err_stopped" &&
    pass "bcpppd stopped: $(cat "$W/a.err_stopped")" || fail "bcpppd stopped: $(cat "$W/a.state" "$W/a.err_stopped")"
if [ "${FAILS:-0}" != 0 ]; then
    echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
    echo "--- log A"; tail -40 "$(site_log A)"; echo "--- log B"; tail -40 "$(site_log B)"
fi
finish
