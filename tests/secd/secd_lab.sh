#!/bin/bash
# The security-card daemon in a lab site: secpeer plays bcpppd (token
# requests on "/tmp/.fifo.to.secd", the reply FIFO "/tmp/.fifo.from.secd"),
# a stand-in operator tool in the site's tools directory answers from a test
# card (right, wrong, late or not at all).
# usage: secd_lab.sh BUILDDIR WORKDIR
set -u
BUILD=$1
WORK=$2
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
SITE=$WORK/site
D=$SITE/data
mkdir -p "$D" "$SITE/tools"
cp "$BUILD/bin/cardask" "$SITE/tools/cardask"
SECRET=s3cret-card
printf 'secret %s\npeer op1\nmode ok\n' "$SECRET" > "$SITE/tools/cardask.conf"
token() { "$BUILD/bin/cardask" --token "$SECRET" "$@"; }

read -r -d '' SCRIPT <<'SH'
log=/var/opt/KRVLisdn/log
T=/opt/KRVLisdn/tools
waitfor() { for _ in $(seq 1 ${2:-100}); do eval "$1" && return 0; sleep 0.1; done; return 1; }
mode() { sed -i "s/^mode .*/mode $1/; /^delay/d" $T/cardask.conf; [ -n "${2:-}" ] && echo "delay $2" >> $T/cardask.conf; true; }
# serve N SECS NAME: the reply FIFO in the background, ready when it says so
serve() { secpeer serve $1 $2 > $D/$3 & eval "v_$3=\$!"; waitfor "grep -q serving=1 $D/$3" 50 || echo "$3.serving=0"; }

secured -d 10 > /dev/null 2> $D/d10.err; echo "d10=$?"
secured -x > /dev/null 2> $D/x.err; echo "x=$?"

# A link at the path is removed, not followed.
: > $D/target; ln -s $D/target /tmp/.fifo.to.secd
secured -d 2 > $D/start.out 2> $D/start.err; echo "start=$?"
waitfor '[ -p /tmp/.fifo.to.secd ]' || echo "fifo=0"
echo "target_intact=$([ -f $D/target ] && [ ! -s $D/target ] && [ ! -L /tmp/.fifo.to.secd ] && echo 1)"
spid=$(pgrep -x secured)
echo "instances=$(pgrep -xc secured)"
secured > $D/second.out 2> $D/second.err; echo "second=$?"

# Three requests answered by the card, one after the other.
serve 3 30 good
secpeer request 'challenge: 1a2b' 0x1234 9 > $D/req1; echo "req1.hangup=$(sed -n 's/hangup=//p' $D/req1)"
secpeer request 'enter pin' 0x10 2 > $D/req2
secpeer request '$(touch /tmp/pwned); `touch /tmp/pwned2` | x>/tmp/pwned3' 7 0 > $D/req3
waitfor "[ \$(grep -c '^reply' $D/good) -ge 3 ]" 100 || echo "good.replies=$(grep -c '^reply' $D/good)"
wait $v_good
echo "pwned=$(ls /tmp/pwned* 2>/dev/null | wc -l)"

# A wrong token, then a late answer, then none at all.
mode wrong; serve 1 20 wrong
secpeer request 'challenge: 77' 0x99 1 > /dev/null; wait $v_wrong
mode ok 1500; serve 1 20 late
secpeer request 'challenge: 88' 0x98 3 > /dev/null; wait $v_late
mode silent; serve 1 3 silent
secpeer request 'challenge: 99' 0x97 4 > /dev/null; wait $v_silent
echo "alive_after_silent=$(kill -0 $spid 2>/dev/null && echo 1)"

# Refused: a request of another user; dropped: a connection with nothing.
setpriv --reuid 65534 --regid 65534 --clear-groups secpeer request 'challenge: 5' 1 1 > $D/other 2>&1
secpeer empty
waitfor "grep -q 'process_challenge: HANGUP detected' $log" 50
sleep 0.3

kill -TERM $spid
waitfor "! kill -0 $spid 2>/dev/null" 100 || echo "term=0"
echo "fifo_left=$([ -e /tmp/.fifo.to.secd ] && echo 1)"

# A secured that died leaves its file behind; the next one starts anyway.
secured > /dev/null 2>&1; waitfor '[ -p /tmp/.fifo.to.secd ]'
kill -KILL $(pgrep -x secured); waitfor '! pgrep -x secured > /dev/null'
secured > /dev/null 2> $D/restart.err; echo "restart=$?"
waitfor '[ -p /tmp/.fifo.to.secd ]' || echo "restart.fifo=0"
mode ok; serve 1 20 again
secpeer request 'challenge: ab' 5 5 > /dev/null; wait $v_again
kill -TERM $(pgrep -x secured); waitfor '! pgrep -x secured > /dev/null' 100 || echo "term2=0"
SH

"$BUILD/bin/labsite" --dir "$SITE" --timeout 200 --grace 1 --env "D=$D" \
    -- bash -c "$SCRIPT" > "$SITE/site.out" 2>&1
OUT=$SITE/site.out
LOG=$SITE/var/log
CALLS=$SITE/tools/cardask.calls

val() { sed -n "s/^$1=//p" "$OUT" | tail -1; }
expect() { [ "$(val "$1")" = "$2" ] && pass "$3" || fail "$3 ($1=$(val "$1"), expected $2)"; }
has() { grep -qF -- "$2" "$1" 2>/dev/null && pass "$3" || fail "$3 (no '$2' in $(basename "$1"))"; }
hasnt() { grep -qF -- "$2" "$1" 2>/dev/null && fail "$3 ('$2' in $(basename "$1"))" || pass "$3"; }
# args REF: the argument vector of the tool started for the request with
# this path reference (the tools run on their own: in any order), one a line
args() {
    awk -v ref="$1" '/^end$/ { if (n >= 2 && a[n - 1] == ref) for (i = 1; i <= n; i++) print a[i]; n = 0; next }
                     { sub(/^arg=/, ""); a[++n] = $0 }' "$CALLS"
}
want_args() {  # REF WHAT ARG...
    local n=$1 what=$2; shift 2
    local got; got=$(args "$n")
    [ "$got" = "$(printf '%s\n' "$@")" ] && pass "$what" || fail "$what: got [$(echo $got)]"
}
reply_of() { sed -n "s/^reply ref=$2 .*token=//p" "$D/$1"; }

expect d10 1 "-d 10: usage, status 1"
has "$D/d10.err" "usage: secured [-d level]" "-d 10: the usage text"
expect x 1 "-x: usage, status 1"
has "$D/x.err" "usage: secured [-d level]" "-x: the usage text"
expect start 0 "secured starts"
has "$D/start.out" "secured started" "start line on standard output"
[ -z "$(val fifo)" ] && pass "the request FIFO is made" || fail "no request FIFO"
expect target_intact 1 "a link at the path is removed, its target untouched"
expect instances 1 "one daemon"
expect second 1 "a second secured refuses"
has "$D/second.err" "secured: secured already running, exiting ..." "the second one says why"
has "$LOG" "[secd] SECD SECD Secure Daemon (" "start signed in the log"
has "$LOG" "SECD started" "start word"

expect req1.hangup 1 "the request connection is closed once read"
want_args 1234 "challenge with a colon and hex digits: no placeholders" \
    /opt/KRVLisdn/tools/cardask challenge: 1a2b 1234 9
want_args 10 "challenge without a colon: two placeholders" \
    /opt/KRVLisdn/tools/cardask enter pin - - 10 2
want_args 7 "shell metacharacters reach the tool as literal words" \
    /opt/KRVLisdn/tools/cardask '$(touch' '/tmp/pwned);' '`touch' '/tmp/pwned2`' '|' 'x>/tmp/pwned3' - - 7 0
expect pwned 0 "no command of a challenge ran"
[ -z "$(val good.replies)" ] && pass "three replies reached bcpppd's FIFO" || fail "replies: $(val good.replies)"
T1=$(token challenge: 1a2b) T2=$(token enter pin) TW=$(token challenge: 77)
[ "$(reply_of good 1234)" = "$T1" ] && pass "the card's token for the first request" || fail "token 1: $(reply_of good 1234), want $T1"
[ "$(reply_of good 10)" = "$T2" ] && pass "the card's token for the second request" || fail "token 2: $(reply_of good 10), want $T2"
grep -q '^reply ref=1234 link=9 proto=c023 peer=op1 ' "$D/good" && pass "reference, link, PAP and Peer-ID returned unchanged" ||
    fail "reply fields: $(head -1 "$D/good")"
w=$(reply_of wrong 99)
[ -n "$w" ] && [ "$w" != "$TW" ] && pass "a wrong token arrives as such" || fail "wrong token: '$w'"
[ -n "$(reply_of late 98)" ] && pass "a late answer still arrives" || fail "no late answer"
[ -z "$(grep '^reply' "$D/silent")" ] && pass "a tool that never answers sends nothing" || fail "silent tool answered"
expect alive_after_silent 1 "secured stays up when the tool never answers"
has "$LOG" "invoking cardask CMD=/opt/KRVLisdn/tools/cardask enter pin - - 10 2" "the command logged"
has "$LOG" "needtoken b" "request type logged"
for t in "$T1" "$T2" "$TW" "$w" "$SECRET"; do hasnt "$LOG" "$t" "no token or card secret in the log"; done

[ -z "$(args 1)" ] && pass "another user's request starts no tool" || fail "a tool started for another user's request"
has "$LOG" "WARNING:accept_sec_fifo_connection: connection from uid 65534 gid 65534 refused" "another user's request refused and logged"
has "$LOG" "process_challenge: HANGUP detected" "an empty connection is dropped"
[ -z "$(val term)" ] && pass "SIGTERM ends secured" || fail "secured outlived SIGTERM"
has "$LOG" "SECD catch_exits: signo 15" "SIGTERM logged"
has "$LOG" "SECD exited" "exit signed in the log"
[ -z "$(val fifo_left)" ] && pass "the FIFO path goes at exit" || fail "FIFO path left"
expect restart 0 "a secured starts over a path left by one that died"
[ -z "$(val restart.fifo)$(val term2)" ] && pass "the restarted secured serves and stops" || fail "restart: $(val restart.fifo) $(val term2)"
[ -n "$(reply_of again 5)" ] && pass "the restarted secured passes requests on" || fail "no reply after restart"
if [ "$FAILS" -ne 0 ]; then
  cat "$OUT"; tail -40 "$LOG"; for f in "$D"/*.err; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
fi
finish
