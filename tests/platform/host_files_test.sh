#!/usr/bin/env bash
# The files the host makes and changes, tried by an unprivileged user
# (uid 4242) inside a lab site.  Usage (in a site, as root):
#   host_files_test.sh CASE [CYCLES]
#
#   race     the user attaches and detaches a pipe at a file of its own,
#            mode 4777, in a directory of its own, while a thread swaps a
#            link to root's files in for every name the host makes there
#            (fattach_race), CYCLES times (default 5000): root's files keep
#            their modes and owners; without the swaps, every attach and
#            detach works and keeps the file's mode and owner
#   console  the console log of this site's host, and of a second host
#            whose console path the user planted as a link to root's
#            file: a root file of mode 0640 each, the user cannot append
#            to it, the planted link's target is untouched; the host's
#            socket is still for everyone
set -u
CASE=$1
CYCLES=${2:-5000}
USER_ID=4242
FAILS=0
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
as_user() { setpriv --reuid $USER_ID --regid $USER_ID --clear-groups "$@"; }
modes() { stat -c '%a %u %g %F' "$@"; }

race() {
    local t=/tmp/race-targets u=/tmp/race-$USER_ID
    mkdir -m 755 $t && mkdir -m 700 $u && chown $USER_ID:$USER_ID $u || { fail "set-up"; return; }
    printf 'chap_secret s3cret\n' > $t/bcppp.cf && chmod 600 $t/bcppp.cf
    cp "$(type -P true)" $t/rootsh && chmod 755 $t/rootsh
    local before out rc
    before=$(modes $t/bcppp.cf $t/rootsh)
    out=$(as_user timeout 120 fattach_race $u "$CYCLES" 4777 $t/bcppp.cf $t/rootsh 2>&1)
    rc=$?
    echo "$out"
    [ $rc = 0 ] || fail "the race: $out"
    [ "$(modes $t/bcppp.cf $t/rootsh)" = "$before" ] ||
        fail "root's files changed: $(modes $t/bcppp.cf $t/rootsh), were $before"
    grep -q "unchanged after $CYCLES cycles" <<< "$out" || fail "not every cycle ran: $out"
    for m in 640 4755 600; do
        out=$(as_user timeout 60 fattach_race $u 20 $m 2>&1) || fail "the user's own attach, mode $m: $out"
        echo "mode $m: $out"
    done
}

# console_ok FILE: a root file, 0640, that the user cannot write to.
console_ok() {
    [ -f "$1" ] && [ ! -L "$1" ] || { fail "$1 is not a plain file: $(ls -l "$1")"; return; }
    [ "$(stat -c '%a %u' "$1")" = "640 0" ] || fail "$1: mode and owner $(stat -c '%a %u' "$1")"
    as_user sh -c "echo forged >> $1" 2>/dev/null && fail "the user appended to $1"
    grep -q forged "$1" && fail "a forged line in $1"
}

console() {
    console_ok "$LABSITE_DIR/console.log"
    [ "$(stat -c '%a' "$STREAMHOST_SOCK")" = 666 ] || fail "the socket: $(stat -c '%a' "$STREAMHOST_SOCK")"
    # A second host, its console where the user could plant a link.
    local d=/tmp/host2
    mkdir -m 755 $d $d/dev && printf 'keep\n' > $d/target && chmod 600 $d/target || { fail "set-up"; return; }
    chmod 1777 /tmp
    as_user ln -s $d/target /tmp/host2.console || { fail "the user's link"; return; }
    local before
    before=$(modes $d/target)
    streamhost --console /tmp/host2.console --sock $d/sock --devroot $d/dev > $d/out 2>&1 &
    local pid=$! n=100 up=0
    while [ $n -gt 0 ] && kill -0 $pid 2>/dev/null; do
        [ -S $d/sock ] && grep -q 'serving on' /tmp/host2.console 2>/dev/null && { up=1; break; }
        n=$((n - 1))
        sleep 0.1
    done
    kill -TERM $pid 2>/dev/null
    wait $pid
    [ $up = 1 ] || fail "the second host did not come up: $(cat $d/out)"
    console_ok /tmp/host2.console
    [ "$(cat $d/target)" = keep ] || fail "the link's target was written to: $(cat $d/target)"
    [ "$(modes $d/target)" = "$before" ] || fail "the link's target changed: $(modes $d/target)"
}

case $CASE in
race) race ;;
console) console ;;
*) fail "unknown case $CASE" ;;
esac
[ $FAILS = 0 ] && echo "ok: $CASE"
[ $FAILS = 0 ]
