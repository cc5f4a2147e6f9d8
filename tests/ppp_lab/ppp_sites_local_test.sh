#!/usr/bin/env bash
# Other local users against the PPP half of the two-site lab
# (ppp_sites_test.sh's set-up).  Usage: ppp_sites_local_test.sh BUILD_DIR WORKDIR CASE
#
#   foreign_uid   while A's call to B carries pings, a user of A's device
#                 group (uid 4242; A's streamhost has --dev-group 4242) is
#                 refused every command of pppctl, ifppp and lcp that is
#                 not its own (EPERM), a user outside the group (4243)
#                 every device (EACCES), and so is a root program that
#                 became 4242 (setresuid) after opening /dev/pppctl, on
#                 that stream and in new opens; the pings go on; after the idle
#                 clearing A dials again; root's commands get through; the
#                 nodes' modes in both sites
#   user_limit    in A, four processes of uid 4242 try 2500 pipes each, and
#                 twelve other users one process of 2500 each: 4242 is
#                 stopped at its limit (EMFILE), the last users at root's
#                 reserve (ENFILE), A's console names each limit once;
#                 meanwhile root's l4send call to B is taken and ends, a
#                 ping dials B on demand, root opens /dev/pppctl; once the
#                 users' processes end, 4242 opens again
#   planted_link, planted_file, planted_fifo, planted_listener
#                 that thing (a link to a file, a stranger's file, a
#                 stranger's FIFO, a stranger's listener) at every FIFO of
#                 the PPP daemons before they start, in both sites: each
#                 daemon ends with its own FIFO there, answers statistics,
#                 takes a call from the other site; nothing else touched
#   planted_names a user's files at 400 names streamhost might make in /tmp
#                 (.streamhost.PID.1 to .400) before sigstackd, bcpppd and
#                 secured start: the same, and the files are left alone
#   planted_racer a user that makes every daemon FIFO path again whenever
#                 it is missing, from before sigstackd starts until the
#                 daemons run: the same as planted_link
#   refusal_flood while A's call carries pings, uid 4242 opens every FIFO
#                 of A's daemons FLOOD times (default 2000; refused each
#                 time) and sends streamhost as many bad requests: the log
#                 and the console grow by at most their bound, the pings go
#                 on, root's callers are still served
#   forged_trace  while A's call is up, uid 4242 pushes lcp on a pipe of
#                 its own, gives it the call's link name, brings it up and
#                 writes made-up CHAP Success frames: neither root's trace
#                 capture nor pppsniff shows one, both show the real call
set -u
BUILD=$1
PPP_SITES_LIB=1
. "$(dirname "${BASH_SOURCE[0]}")/ppp_sites_test.sh"
WORKDIR=$2
CASE=$3

show_logs() {
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  for f in "$W"/*.out "$W"/state.*; do [ -f "$f" ] && { echo "--- $(basename "$f")"; cat "$f"; }; done
  echo "--- log A"; cat "$(site_log A)"; echo "--- log B"; cat "$(site_log B)"
}

# No secret in a log, a console, a capture or anything the programs said.
no_secrets() {
  local f
  for f in "$(site_log A)" "$(site_log B)" "$WORK"/site-*/console.log "$SIMDIR"/*.pcap "$W"/*; do
    [ -f "$f" ] && grep -aq 's3cret' "$f" && fail "a secret in $f"
  done
}

modes() { stat -c '%A %u %g %n' /dev/pppctl /dev/lcp /dev/ifppp /dev/shctl /dev/isdn/0/te/* /dev/ip; }

foreign_uid() {
  SITES_SH_ARGS_A="--dev-group 4242"
  ppp_sites_start "$WORKDIR" A-to-B-s3cret 'inactivity_timeout 6' || { finish; exit 1; }
  run_site_b 'stat -c "%A %u %g %n" /dev/pppctl /dev/lcp /dev/ifppp /dev/shctl /dev/isdn/0/te/* /dev/ip > $W/modes.B'
  run_site_a "$(declare -f modes)"'
ping -n -c 3 -w 30 10.1.0.2 > $W/ping1.out 2>&1
idx=$(sed -n "s/.*MIB INDEX-> \([0-9]*\).*/\1/p" "$LOG" | tail -1)
echo "index=$idx" > $W/index.out
ping -n -c 25 -i 0.2 -w 30 10.1.0.2 > $W/during.out 2>&1 & P=$!
privprobe user 4242 4242 "$idx" > $W/user.out 2>&1; echo "rc=$?" >> $W/user.out
privprobe dropped 4242 4242 "$idx" > $W/dropped.out 2>&1; echo "rc=$?" >> $W/dropped.out
privprobe stranger 4243 4243 > $W/stranger.out 2>&1; echo "rc=$?" >> $W/stranger.out
wait $P
echo "calls=$(count "outgoing_call:  p")" > $W/calls.out
modes > $W/modes.A
privprobe root "$idx" > $W/root.out 2>&1; echo "rc=$?" >> $W/root.out
log_wait "disconnect: disconnected connection(s) from  ifppp0" 30
log_wait "terminate_path: TERMINATED" 10
sleep 0.5
ping -n -c 2 -w 30 10.1.0.2 > $W/ping2.out 2>&1
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  LOGA=$(site_log A)
  [ $rc = 0 ] || fail "site A ended with $rc"
  answered "$W/ping1.out" 3 || fail "the first call: $(cat "$W/ping1.out")"
  grep -q '^index=[1-9]' "$W/index.out" || fail "no link index of the daemon: $(cat "$W/index.out")"
  local who
  for who in user dropped stranger root; do
    grep -q '^FAIL' "$W/$who.out" && fail "$who: $(grep '^FAIL' "$W/$who.out")"
    grep -qx 'rc=0' "$W/$who.out" || fail "$who's probe: $(cat "$W/$who.out")"
  done
  [ "$(grep -c '^ok .* EPERM$' "$W/user.out")" = 27 ] || fail "not every command refused: $(cat "$W/user.out")"
  [ "$(grep -c '^ok .* EPERM$' "$W/dropped.out")" = 27 ] || fail "not every command refused after setresuid: $(cat "$W/dropped.out")"
  [ "$(grep -c '^ok open .* EACCES$' "$W/stranger.out")" = 8 ] || fail "not every device closed: $(cat "$W/stranger.out")"
  grep -q ' 0% packet loss' "$W/during.out" || fail "the call suffered: $(cat "$W/during.out")"
  grep -qx 'calls=1' "$W/calls.out" || fail "the call did not last: $(cat "$W/calls.out")"
  answered "$W/ping2.out" 2 || fail "no dialling once the user had gone: $(cat "$W/ping2.out")"
  [ "$(grep -c 'outgoing_call:  p' "$LOGA")" = 2 ] || fail "A did not place exactly two calls"
  grep -q 'get_raw_stat: failed\|get_link_statistics: .*failed' "$LOGA" && fail "the daemon's statistics failed"
  grep -q 'b_running=1' "$W/b.state" || fail "B's daemon ended"
  grep -qx 'crw-rw---- 0 4242 /dev/pppctl' "$W/modes.A" || fail "A's modes: $(cat "$W/modes.A")"
  [ "$(grep -c '^crw-rw---- 0 4242 /dev/isdn/0/te/' "$W/modes.A")" = 4 ] || fail "A's ISDN modes: $(cat "$W/modes.A")"
  for f in /dev/pppctl /dev/lcp /dev/ifppp /dev/shctl /dev/isdn/0/te/mgt /dev/isdn/0/te/d /dev/isdn/0/te/b1 /dev/isdn/0/te/b2; do
    grep -qx "crw------- 0 0 $f" "$W/modes.B" || fail "B's $f: $(cat "$W/modes.B")"
  done
  grep -qx 'crw-rw-rw- 0 0 /dev/ip' "$W/modes.B" || fail "B's /dev/ip: $(cat "$W/modes.B")"
  no_secrets
}

user_limit() {
  ppp_sites_start "$WORKDIR" A-to-B-s3cret 'inactivity_timeout 4' || { finish; exit 1; }
  run_site_b
  run_site_a '
head -c 200 /dev/urandom > $W/f200
privprobe hog 4242 1 4 2500 > $W/hog1.out 2>&1 & H1=$!
privprobe hog 4243 12 1 2500 > $W/hog2.out 2>&1 & H2=$!
n=600; until grep -q "^filled" $W/hog1.out && grep -q "^filled" $W/hog2.out; do
  n=$((n - 1)); [ $n -gt 0 ] || { echo "the users did not fill the host" >&2; break; }; sleep 0.1; done
timeout 60 l4send -a $PEER -i isdn_0 -s data64 -f $W/f200 -n 1 -t 2 > $W/send.out 2>&1; echo "send=$?" > $W/send.rc
log_wait "terminate_path: TERMINATED" 20
sleep 0.5
ping -n -c 3 -w 30 10.1.0.2 > $W/ping.out 2>&1
privprobe root 0 > $W/root.out 2>&1
kill $H1 $H2; wait $H1 $H2 2>/dev/null
cp "$LABSITE_DIR/console.log" $W/console.A
n=100; until timeout 5 privprobe hog 4242 1 1 1 | grep -m1 "^held" > $W/after.out; grep -qx "held 4242 1 0" $W/after.out; do
  n=$((n - 1)); [ $n -gt 0 ] || break; sleep 0.1; done'
  rc=$?
  wait "$B_JOB"
  sites_stop
  LOGA=$(site_log A)
  [ $rc = 0 ] || fail "site A ended with $rc"
  [ "$(grep -c '^held 4242 [0-9]* EMFILE$' "$W/hog1.out")" = 4 ] || fail "4242 not stopped at its limit: $(cat "$W/hog1.out")"
  local got
  got=$(awk '/^held 4242/ { n += $3 } END { print n + 0 }' "$W/hog1.out")
  [ "$got" -gt 500 ] && [ "$got" -lt 1000 ] || fail "4242 held $got pipes"
  grep -q '^held [0-9]* [0-9]* ENFILE$' "$W/hog2.out" || fail "no user stopped at root's reserve: $(cat "$W/hog2.out")"
  grep -q '^held [0-9]* [0-9]* 0$' "$W/hog1.out" "$W/hog2.out" && fail "a user got all it asked for"
  [ "$(grep -c 'uid 4242 holds .* its limit (--user-fds [0-9]*): Too many open files$' "$W/console.A")" = 1 ] ||
    fail "A's console on 4242's limit: $(grep -i 'limit\|reserve\|too many' "$W/console.A")"
  [ "$(grep -c 'kept for root (--root-fds [0-9]*): Too many open files in system$' "$W/console.A")" = 1 ] ||
    fail "A's console on root's reserve: $(grep -i 'too many' "$W/console.A")"
  grep -qx 'send=0' "$W/send.rc" || fail "root's l4send: $(cat "$W/send.rc" "$W/send.out")"
  grep -q 'call_cfm: FROM 1000 connected' "$(site_log B)" || fail "B did not take l4send's call"
  answered "$W/ping.out" 3 || fail "no dial on demand: $(cat "$W/ping.out")"
  grep -q '^ok open /dev/pppctl 0$' "$W/root.out" || fail "root's open of /dev/pppctl: $(cat "$W/root.out")"
  grep -qx 'held 4242 1 0' "$W/after.out" || fail "4242 not served once its processes ended: $(cat "$W/after.out")"
  grep -q 'b_running=1' "$W/b.state" || fail "B's daemon ended"
  no_secrets
}

# plant KIND PATH...: before the daemons start.
read -r -d '' PLANT <<'SH'
plant() {
    local kind=$1 p; shift
    echo keep > /tmp/target-file
    case $kind in
    link) for p; do ln -s /tmp/target-file "$p"; done ;;
    file) for p; do touch "$p"; chown 4321:4321 "$p"; done ;;
    fifo) for p; do mkfifo -m 666 "$p"; chown 4321:4321 "$p"; done ;;
    names)
        local pid i
        pid=$(pgrep -x streamhost) || return 1
        for i in $(seq 1 400); do echo "/tmp/.streamhost.$pid.$i"; done |
            setpriv --reuid 4242 --regid 4242 --clear-groups xargs touch ;;
    racer)
        [ -n "${SQUAT:-}" ] && return 0
        setpriv --reuid 4242 --regid 4242 --clear-groups squat "$@" > /tmp/squat.out 2>&1 & SQUAT=$!
        local n=50
        until grep -q squatting /tmp/squat.out; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done ;;
    listener)
        privprobe listen 4321 4321 "$@" > /tmp/listener.out 2>&1 & LISTENER=$!
        local n=50
        until grep -q attached /tmp/listener.out; do n=$((n - 1)); [ $n -gt 0 ] || { cat /tmp/listener.out >&2; return 1; }; sleep 0.1; done ;;
    esac
}
# what the site ends with, once its daemons run
state() {
    local p
    [ -n "${SQUAT:-}" ] && kill "$SQUAT"
    for p; do [ -p "$p" ] && [ ! -L "$p" ] && [ "$(stat -c %u "$p")" = 0 ] && echo "ours $p"; done
    l4appip_stats > $W/stats.$SITE.out 2>&1; echo "stats=$?"
    [ -n "${LISTENER:-}" ] && kill -0 "$LISTENER" 2>/dev/null && echo "listener_alive"
    [ -f /tmp/target-file ] && [ ! -L /tmp/target-file ] && echo "target=$(cat /tmp/target-file)"
    echo "planted=$(find /tmp -maxdepth 1 -name '.streamhost.*' -user 4242 -type f -empty | wc -l)"
}
SH

planted() {
  local kind=$1
  # planted names are there before the first attach (sigstackd's)
  [ "$kind" = names ] && SITES_BEFORE="$PLANT
plant names || exit 1"
  [ "$kind" = racer ] && SITES_BEFORE="$PLANT
plant racer /tmp/.rnis4.fifo /tmp/.bcppp.fifo /tmp/.fifo.from.secd /tmp/.fifo.to.secd || exit 1"
  ppp_sites_start "$WORKDIR" A-to-B-s3cret 'inactivity_timeout 4' || { finish; exit 1; }
  site_run B "$PPP_SITE_PROLOGUE
$PLANT
plant $kind /tmp/.bcppp.fifo /tmp/.fifo.from.secd || exit 1
ppp_up 10.1.0.2 10.1.0.1 || exit 1
state /tmp/.bcppp.fifo /tmp/.fifo.from.secd > \$W/state.B
touch \$W/b.ready
site_wait \$W/a.cleared 100 || exit 1
log_wait 'terminate_path: TERMINATED' 30
sleep 0.5
ping -n -c 2 -w 30 10.1.0.1 > \$W/pingB.out 2>&1
touch \$W/b.done
site_wait \$W/a.done 60
ppp_down
log_wait 'free_context:' 5
exit 0" > "$WORK/b.out" 2>&1 &
  ISDN_PIDS+=($!)
  B_JOB=$!
  site_run A "$PPP_SITE_PROLOGUE
$PLANT
site_wait \$W/b.ready 30 || { touch \$W/a.done; exit 1; }
plant $kind /tmp/.bcppp.fifo /tmp/.fifo.from.secd /tmp/.fifo.to.secd || { touch \$W/a.done; exit 1; }
secured -d 2 > /dev/null 2>&1
n=50; until [ -p /tmp/.fifo.to.secd ] && [ \"\$(stat -c %u /tmp/.fifo.to.secd)\" = 0 ]; do n=\$((n - 1)); [ \$n -gt 0 ] || break; sleep 0.1; done
ppp_up 10.1.0.1 10.1.0.2 || { touch \$W/a.done; exit 1; }
state /tmp/.bcppp.fifo /tmp/.fifo.from.secd /tmp/.fifo.to.secd > \$W/state.A
ping -n -c 2 -w 30 10.1.0.2 > \$W/pingA.out 2>&1
log_wait 'terminate_path: TERMINATED' 30
sleep 0.5
touch \$W/a.cleared
site_wait \$W/b.done 60
pgrep -x secured > /dev/null && echo 'secured_running' >> \$W/state.A
kill -TERM \$(pgrep -x secured) 2>/dev/null
touch \$W/a.done
ppp_down" > "$WORK/a.out" 2>&1
  rc=$?
  wait "$B_JOB"
  rcb=$?
  sites_stop
  [ $rc = 0 ] || fail "site A ended with $rc"
  [ $rcb = 0 ] || fail "site B ended with $rcb"
  local s p
  for s in A B; do
    for p in /tmp/.bcppp.fifo /tmp/.fifo.from.secd; do
      grep -qx "ours $p" "$W/state.$s" || fail "$s: $p is not the daemon's FIFO"
    done
    grep -qx 'stats=0' "$W/state.$s" || fail "$s: no statistics: $(cat "$W/stats.$s.out")"
    [ "$kind" = link ] && { grep -qx 'target=keep' "$W/state.$s" || fail "$s: the link's target changed"; }
    [ "$kind" = listener ] && { grep -qx 'listener_alive' "$W/state.$s" || fail "$s: the stranger's listener was ended"; }
    [ "$kind" = names ] && { grep -qx 'planted=400' "$W/state.$s" || fail "$s: the user's files: $(grep planted= "$W/state.$s")"; }
  done
  grep -qx 'ours /tmp/.fifo.to.secd' "$W/state.A" || fail "A: /tmp/.fifo.to.secd is not secured's FIFO"
  grep -qx 'secured_running' "$W/state.A" || fail "A: secured ended"
  answered "$W/pingA.out" 2 || fail "B did not answer A's call: $(cat "$W/pingA.out")"
  answered "$W/pingB.out" 2 || fail "A did not answer B's call: $(cat "$W/pingB.out")"
  grep -q 'call_cfm: FROM 1000 connected' "$(site_log B)" || fail "B did not take the call from 1000"
  grep -q 'call_cfm: FROM 2000 connected' "$(site_log A)" || fail "A did not take the call from 2000"
  grep -q 'not attached' "$(site_log A)" "$(site_log B)" && fail "a listener refused"
  no_secrets
}

# Each place that refuses writes at most 5 refusals a minute in full (two
# lines at most, under 128 bytes each) and one summary line: 1536 bytes a
# minute. The log has 4 such places (sigstackd's rendezvous, l4appip's
# listener, bcpppd's and secured's FIFOs), the console one (streamhost's bad
# requests). The rest of the log meanwhile is the daemons' own (sigstackd's
# link checks every 10 s at -d 9, the pings, root's connections).
PLACE_BOUND=1536
BACKGROUND=16384   # a minute
REFUSAL_LINES='accept_fifo_connection|accept_sec_fifo_connection|accept_event:|l4appip: connection from|not logged'
FIFOS='/tmp/.rnis4.fifo /tmp/.bcppp.fifo /tmp/.fifo.from.secd /tmp/.fifo.to.secd'

# In site A: root's connection at PATH, taken by its daemon (served after
# every connection queued before it) once REGEX has one more line in the log.
read -r -d '' MARK <<'SH'
mark() {
    local c n=300
    c=$(grep -c -- "$2" $LOG)
    privprobe flood 0 0 1 $1 > /dev/null
    until [ "$(grep -c -- "$2" $LOG)" -gt "$c" ]; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done
}
SH

refusal_flood() {
  local n=${FLOOD:-2000}
  ppp_sites_start "$WORKDIR" A-to-B-s3cret 'inactivity_timeout 60' || { finish; exit 1; }
  B_WAIT=$((100 + n / 1000)) run_site_b
  run_site_a "N=$n; FIFOS='$FIFOS'
$MARK"'
secured -d 2 > /dev/null 2>&1
k=50; until [ -p /tmp/.fifo.to.secd ] && [ "$(stat -c %u /tmp/.fifo.to.secd)" = 0 ]; do k=$((k - 1)); [ $k -gt 0 ] || break; sleep 0.1; done
ping -n -c 2 -w 30 10.1.0.2 > $W/ping1.out 2>&1
out=$W/flood.out
log0=$(stat -c %s $LOG); con0=$(stat -c %s $LABSITE_DIR/console.log)
ping -n -c 20 -i 0.5 -w 60 10.1.0.2 > $W/during.out 2>&1 & P=$!
start=$(date +%s)
F=()
for f in $FIFOS; do privprobe flood 4242 4242 $N $f > $W/flood.$(basename $f).out 2>&1 & F+=($!); done
privprobe badreq 4242 4242 $N > $W/badreq.out 2>&1 & F+=($!)
wait ${F[@]}
echo "flood_seconds=$(($(date +%s) - start))" > $out
wait $P
mark /tmp/.rnis4.fifo "accept_fifo_connection recvfd.fd" || echo "unmarked=rnis4" >> $out
mark /tmp/.fifo.from.secd "accept_sec_fifo_connection index" || echo "unmarked=from.secd" >> $out
mark /tmp/.fifo.to.secd "accept_event:" || echo "unmarked=to.secd" >> $out
l4appip_stats > $W/stats.out 2>&1; echo "stats=$?" >> $out
tail -c +$((log0 + 1)) $LOG > $W/log.new
echo "console_grew=$(($(stat -c %s $LABSITE_DIR/console.log) - con0))" >> $out
timeout 30 l4send -a 9999 -f /etc/hostname -t 5 > $W/l4send.out 2>&1; echo "l4send=$?" >> $out
pgrep -x secured > /dev/null && echo secured_running >> $out
kill -TERM $(pgrep -x secured) 2>/dev/null
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  local out=$W/flood.out f p
  [ $rc = 0 ] || fail "site A ended with $rc"
  answered "$W/ping1.out" 2 || fail "the call: $(cat "$W/ping1.out")"
  # Every open refused at the FIFO, or by the host's limit of the user's
  # descriptors while the daemon catches up; most of them at the FIFO.
  local opened
  for p in $FIFOS; do
    f=$W/flood.$(basename "$p").out
    opened=$(sed -n "s|^flood $p opened \([0-9]*\) limited [0-9]* failed 0$|\1|p" "$f")
    [ -n "$opened" ] && [ "$opened" -ge $((n / 2)) ] || fail "the flood of $p: $(cat "$f")"
  done
  opened=$(sed -n 's/^badreq sent \([0-9]*\) .*/\1/p' "$W/badreq.out")
  [ -n "$opened" ] && [ "$opened" -ge $((n / 2)) ] || fail "the bad requests: $(cat "$W/badreq.out")"
  grep -q ' 0% packet loss' "$W/during.out" || fail "the call suffered: $(cat "$W/during.out")"
  grep '^unmarked=' "$out" && fail "root's connections not taken: $(grep '^unmarked=' "$out")"
  grep -qx 'stats=0' "$out" || fail "root's statistics: $(cat "$W/stats.out")"
  grep -qx 'l4send=1' "$out" || fail "root's l4send was not answered: $(cat "$W/l4send.out")"
  grep -qx 'secured_running' "$out" || fail "secured ended"
  grep -q 'b_running=1' "$W/b.state" || fail "B's daemon ended"
  local grew refusals con secs minutes
  grew=$(wc -c < "$W/log.new")
  refusals=$(grep -aE "$REFUSAL_LINES" "$W/log.new" | wc -c)
  con=$(sed -n 's/^console_grew=//p' "$out")
  secs=$(sed -n 's/^flood_seconds=//p' "$out")
  # the minutes the refusals spanned, with the marks' time, begun or not
  minutes=$(( (secs + 30) / 60 + 2 ))
  local bound=$((4 * minutes * PLACE_BOUND)) con_bound=$((minutes * PLACE_BOUND))
  echo "$n refused opens of each of 4 FIFOs and $n bad requests in $secs s: log +$grew bytes," \
       "of them $refusals in refusals' lines (bound $bound), console +$con bytes (bound $con_bound)"
  [ "$refusals" -le "$bound" ] || fail "refusals wrote $refusals bytes to the log (bound $bound)"
  [ "$grew" -le $((bound + minutes * BACKGROUND)) ] ||
      fail "the log grew by $grew bytes (bound $bound and $((minutes * BACKGROUND)) of the daemons' own)"
  [ -n "$con" ] && [ "$con" -le "$con_bound" ] || fail "the console grew by $con bytes (bound $con_bound)"
  local what
  for what in 'WARNING:accept_fifo_connection: connection from uid 4242 gid 4242 refused' \
              'WARNING:accept_sec_fifo_connection: connection from uid 4242 gid 4242 refused' \
              'l4appip: connection from uid 4242 gid 4242 refused'; do
    grep -q "$what" "$(site_log A)" || fail "not logged: $what"
  done
  grep -q 'streamhost: bad request from pid' "$WORK/site-A/console.log" || fail "no bad request on the console"
}

forged_trace() {
  ppp_sites_start "$WORKDIR" A-to-B-s3cret 'inactivity_timeout 60' || { finish; exit 1; }
  run_site_b
  run_site_a '
sniff_start
ping -n -c 2 -w 30 10.1.0.2 > $W/ping1.out 2>&1
name=$(sed -n "s/^[0-9:]*: \([^ ]*\) \(Send\|Recv\): .*/\1/p" $W/sniff.out | sort -u | head -1)
echo "name=$name" > $W/name.out
privprobe forge 4242 4242 "$name" 3 > $W/forge.out 2>&1; echo "rc=$?" >> $W/forge.out
# the call goes on after the forgery, and pppsniff shows its frames
ping -n -c 2 -w 30 10.1.0.2 > $W/ping2.out 2>&1
n=100; until [ "$(grep -c "Internet Protocol Packet" $W/sniff.out)" -ge 8 ]; do n=$((n - 1)); [ $n -gt 0 ] || break; sleep 0.1; done
kill $S; wait $S'
  rc=$?
  wait "$B_JOB"
  sites_stop
  [ $rc = 0 ] || fail "site A ended with $rc"
  local name
  name=$(sed -n 's/^name=//p' "$W/name.out")
  [ -n "$name" ] || fail "no link traced during the call"
  grep -qx 'forged 6' "$W/forge.out" && grep -qx 'rc=0' "$W/forge.out" || fail "the forger: $(cat "$W/forge.out")"
  answered "$W/ping1.out" 2 && answered "$W/ping2.out" 2 || fail "the call: $(cat "$W/ping1.out" "$W/ping2.out")"
  grep -q 'CHAP Packet Success *\[id: ee\]' "$W/sniff.out" &&
      fail "pppsniff shows forged frames: $(grep 'CHAP Packet Success *\[id: ee\]' "$W/sniff.out")"
  grep -aq 'Welcome' "$W/ppp-A.pcap" && fail "root's trace capture holds forged frames"
  # the real call's CHAP both ways and its IP packets, under its own name
  [ "$(grep -c "^[0-9:]*: $name \(Send\|Recv\): CHAP Packet" "$W/sniff.out")" -ge 4 ] || fail "the call's CHAP not shown"
  [ "$(grep -c "^[0-9:]*: $name \(Send\|Recv\): Internet Protocol Packet" "$W/sniff.out")" -ge 8 ] ||
      fail "the call's pings not shown"
  [ -s "$W/sniff.err" ] && fail "pppsniff said: $(cat "$W/sniff.err")"
}

case $CASE in
foreign_uid) foreign_uid ;;
refusal_flood) refusal_flood ;;
forged_trace) forged_trace ;;
user_limit) user_limit ;;
planted_link) planted link ;;
planted_file) planted file ;;
planted_fifo) planted fifo ;;
planted_listener) planted listener ;;
planted_names) planted names ;;
planted_racer) planted racer ;;
*) fail "unknown case $CASE" ;;
esac
[ "${FAILS:-0}" = 0 ] && pass "$CASE"
[ "${FAILS:-0}" = 0 ] && [ -z "${KEEP_LOG:-}" ] || show_logs
finish
