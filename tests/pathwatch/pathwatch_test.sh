#!/bin/bash
# pathwatch under tmux in a lab site, against the stand-in statistics
# server: its screens as the path records change (idle, dialling,
# connected with rates moving, a second link, cleared), a resize, the quit
# key, and its errors for a bad reply and for no server behind the FIFO.
# usage: pathwatch_test.sh BUILDDIR WORKDIR
set -u
if [ "${1:-}" != --inner ]; then
    BUILD=$1 WORK=$2
    rm -rf "$WORK"; mkdir -p "$WORK"
    # The site hides the host's /tmp, where a checkout may live: run a copy.
    cp "$0" "$WORK/inner.sh"
    exec "$BUILD/bin/labsite" --dir "$WORK/site" --timeout 150 -- bash "$WORK/inner.sh" --inner
fi
# The site's own /tmp: short paths (the tmux socket), gone with the site.
R=$(mktemp -d /tmp/pathw.XXXXXX)

FAILS=0
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
pass() { echo "ok: $*"; }
T=$R/tmux.sock
printf 'set -g alternate-screen off\nset -g remain-on-exit on\n' > "$R/tmux.conf"
tm() { tmux -S "$T" -f "$R/tmux.conf" "$@"; }
screen() { tm capture-pane -p -t pw | sed 's/ *$//'; }
# The path lines: below the heads, trailing empty lines dropped.
body() { screen | sed -n '8,$p' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
# wait_for SECS CMD...: CMD every 0.1 s until it succeeds.
wait_for() {
    local n=$(( $1 * 10 )); shift
    until "$@"; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done
}
body_is() { [ "$(body)" = "$1" ]; }
# screen_shows NAME EXPECTED: waits until the path lines are EXPECTED.
screen_shows() {
    if wait_for 10 body_is "$2"; then pass "$1"; else
        fail "$1: the screen is"; screen; echo "--- expected"; echo "$2"; fi
}
table() { printf '%s\n' "$@" > "$R/table.new"; mv -f "$R/table.new" "$R/table"; }
# start [ARGS]: pathwatch in a fresh tmux session "pw"; its status lands
# in $R/rc and its standard error in $R/err.
start() {
    rm -f "$R/rc" "$R/err"
    # The session is kept and its pane given the command again: closing the
    # last session would end the tmux server under the next one.
    local c="pathwatch $* 2>$R/err; echo \$? > $R/rc"
    tm has-session -t pw 2>/dev/null && tm respawn-pane -k -t pw "$c" || tm new-session -d -s pw -x 100 -y 30 "$c"
}
ended() { [ -s "$R/rc" ]; }
server_up() {
    rm -f "$R/ready"
    pathwatch_server "$R/table" "$R/ready" >> "$R/server.out" 2>&1 &
    SERVER=$!
    wait_for 10 test -e "$R/ready" || fail "the stand-in server did not attach the FIFO"
}
p=$(printf '%-17s' "site-B")
# Heads, exactly; the clock line is ctime's.
heads=$'\nPPP/ISDN Statistics (p=PPP, m=MP, v=VJ, c=Stac Comp)\n\ndir  name              opts  state      in  / out      directory_number\n'
heads+=$(printf '%71s' '' | tr ' ' -)

table 'path site-B nlinks=2' 'path temporary type=1 nlinks=1' 'link 0 state=8 dir=2 calling=666' \
      'path office nlinks=1'
server_up
start -i1
idle="     site-B                  inactive
     site-B                  inactive


     office                  inactive"
screen_shows "idle paths: the temporary one hidden" "$idle"
[ "$(screen | sed -n '2,6p')" = "$heads" ] && pass "heads" || { fail "heads:"; screen | sed -n '1,7p'; }
screen | sed -n 1p | grep -Eq '^[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}$' &&
    pass "clock line" || fail "clock line: $(screen | sed -n 1p)"
t1=$(screen | sed -n 1p)
wait_for 5 eval '[ "$(screen | sed -n 1p)" != "$t1" ]' && pass "the screen refreshes" || fail "no refresh"

table 'path site-B nlinks=2' 'link 0 state=3 dir=1 called=2000' 'path office nlinks=1'
screen_shows "dialling" "out  ${p}       dialing                   2000
     site-B                  inactive

     office                  inactive"
table 'path site-B nlinks=2 mp=1 ccp=1' 'link 0 state=5 dir=1 called=2000' 'path office nlinks=1'
screen_shows "ppp: options" "out  ${p} mc    ppp                       2000
     site-B                  inactive

     office                  inactive"
for r in "5000 1200" "17000 3100"; do
    set -- $r
    table 'path site-B nlinks=2 mp=1 ccp=1' "link 0 state=8 dir=1 called=2000 b=1 in=$1 out=$2" \
          'path office nlinks=1'
    screen_shows "connected, rates $1/$2" "out  ${p} mc    ip        $(printf '%05d/%05d' "$1" "$2")_B1  2000
     site-B                  inactive

     office                  inactive"
done
table 'path site-B nlinks=2 mp=1 ccp=1' 'link 0 state=8 dir=1 called=2000 b=1 in=64000 out=900' \
      'link 1 state=8 dir=1 called=2000 b=2 in=70000 out=12' 'path office nlinks=1'
two="out  ${p} mc    ip        64000/00900_B1  2000
out  ${p} mc    ip        64000/00012_B2  2000

     office                  inactive"
screen_shows "a second link, its rate capped" "$two"
table 'path site-B nlinks=2 mp=1 ccp=1' 'link 0 state=8 dir=1 called=2000 b=1 in=64000 out=900' \
      'link 1 state=8 dir=1 called=2000 b=2 in=70000 out=12' 'path office\x1b[2J\x07 nlinks=1'
screen_shows "control characters in a name are escaped" "${two%office*}office\\x1b[2J\\x0        inactive"

# A smaller terminal is drawn at its size, and the whole screen again when
# it grows back.
table 'path site-B nlinks=2 mp=1 ccp=1' 'link 0 state=8 dir=1 called=2000 b=1 in=64000 out=900' \
      'link 1 state=8 dir=1 called=2000 b=2 in=70000 out=12' 'path office nlinks=1'
screen_shows "before the resize" "$two"
tm resize-window -t pw -x 60 -y 12
small() {
    local s; s=$(screen)
    [ "$(printf '%s\n' "$s" | wc -l)" -eq 12 ] && [ "$(printf '%s\n' "$s" | awk '{ if (length > m) m = length } END { print m }')" -le 60 ] &&
        printf '%s\n' "$s" | sed -n 3p | grep -q '^PPP/ISDN Statistics' &&
        printf '%s\n' "$s" | grep -q '^out  site-B'
}
wait_for 10 small && pass "resized to 60x12" || { fail "resized:"; screen; }
tm resize-window -t pw -x 100 -y 30
screen_shows "resized back" "$two"
table 'path site-B nlinks=2 mp=1 ccp=1' 'link 0 state=8 dir=1 called=2000 b=1 in=64000 out=900' \
      'link 1 state=7 dir=1 called=2000' 'path office nlinks=1'
screen_shows "a link hanging up" "out  ${p} mc    ip        64000/00900_B1  2000
out  ${p}       hanging_                  2000

     office                  inactive"
table 'path site-B nlinks=2' 'path office nlinks=1'
screen_shows "cleared" "     site-B                  inactive
     site-B                  inactive

     office                  inactive"
tm send-keys -t pw C-c
wait_for 5 ended && [ "$(cat "$R/rc")" = 0 ] && [ ! -s "$R/err" ] && pass "the quit key ends it with status 0" ||
    fail "quit key: status $(cat "$R/rc" 2>/dev/null), $(cat "$R/err")"

# A server that does not answer: the heads stay while it waits; the quit
# key still works.
table 'reply none' 'path site-B'
start -i1
wait_for 10 eval 'screen | grep -q "^-----"' && sleep 1.5
if ! ended && [ -z "$(body)" ] && [ "$(screen | sed -n '2,6p')" = "$heads" ]; then pass "waiting for a reply, the heads shown"
else fail "waiting:"; screen; fi
tm send-keys -t pw C-c
wait_for 5 ended && [ "$(cat "$R/rc")" = 0 ] && pass "the quit key while waiting" || fail "quit while waiting"

# A reply of the wrong length is said and the monitor goes on.
table 'reply len=100' 'path site-B'
start -i1
n0=$(grep -c request "$R/server.out")
screen_shows "a short reply" "reply of 100 bytes, not 2664: not shown"
wait_for 5 eval '[ $(grep -c request "$R/server.out") -ge $((n0 + 2)) ]' && ! ended &&
    pass "it goes on after a short reply" || fail "a short reply ended it"
tm send-keys -t pw C-c
wait_for 5 ended || fail "no end after a short reply"

# Another code, and a pipe closed without a reply: "error", status 1.
for case in 'reply code=0x1200' 'reply close'; do
    table "$case" 'path site-B'
    start -i1
    if wait_for 10 ended && [ "$(cat "$R/rc")" = 1 ] && screen | grep -q '^error$' &&
        [ "$(cat "$R/err")" = "pathmon:get_fifo_msg: Bad message" ]; then pass "$case: error, status 1"
    else fail "$case: status $(cat "$R/rc" 2>/dev/null), $(cat "$R/err")"; screen; fi
done

# Every request the server took was one 2664-byte request, zero after its code.
[ "$(sort -u "$R/server.out")" = "request 2664 0x1000 zeros" ] && pass "requests" ||
    { fail "requests:"; sort -u "$R/server.out"; }

# No server behind the FIFO: the error, within the two seconds' pause.
kill "$SERVER"; wait "$SERVER"
start -i1
wait_for 8 ended && [ "$(cat "$R/rc")" = 1 ] &&
    [ "$(cat "$R/err")" = "pathmon: can't open fifo: No such file or directory" ] &&
    pass "no server: can't open fifo, status 1" || fail "no server: status $(cat "$R/rc" 2>/dev/null), $(cat "$R/err")"
# A FIFO left at the path with nobody behind it does not hang it either.
mkfifo /tmp/.bcppp.fifo
start -i1
wait_for 8 ended && [ "$(cat "$R/rc")" = 1 ] && grep -q '^pathmon:stats_req: ' "$R/err" &&
    pass "a bare FIFO: stats_req, status 1" || fail "bare FIFO: status $(cat "$R/rc" 2>/dev/null), $(cat "$R/err")"
rm -f /tmp/.bcppp.fifo
tm kill-server
echo "$FAILS failed"
[ $FAILS -eq 0 ]
