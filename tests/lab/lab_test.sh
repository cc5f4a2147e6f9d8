#!/usr/bin/env bash
# Tests of the lab itself: lab_test.sh CASE
# Needs LABSITE (the labsite script) and FAKE (lab_fake_streamhost).
set -euo pipefail

: "${LABSITE:?LABSITE must name the labsite script}"
: "${FAKE:?FAKE must name the fake streamhost}"

WORK=$(mktemp -d /tmp/labtest.XXXXXX)
MARK="labmark-$$-$RANDOM"
PIDS=()
cleanup() {
  # Only our jobs still running: the id of one that ended (and was reaped)
  # may name another test's process by now.
  local p running
  running=" $(jobs -rp | tr '\n' ' ') "
  for p in "${PIDS[@]}"; do
    case $running in *" $p "*) kill -KILL "$p" 2>/dev/null || true ;; esac
  done
  pkill -KILL -f "$MARK" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }

# Every run is bounded twice: by labsite's own --timeout and by timeout(1).
# Site directories labsite makes by default land in WORK, removed at the end.
lab() { TMPDIR=$WORK timeout -s KILL 120 "$LABSITE" --timeout 60 "$@"; }

# For the scripts run in a site: "! cmd" does not trip set -e, this does.
not() { if "$@"; then echo "unexpectedly true: $*"; exit 1; fi; }
export -f not
lab_fake() { LABSITE_STREAMHOST=$FAKE lab "$@"; }

# Wait (bounded) until a command succeeds.
poll() {
  local n=$1; shift
  while ! "$@"; do
    n=$((n - 1)); [ "$n" -gt 0 ] || return 1
    sleep 0.1
  done
}

# Marker processes are named "$MARK..." (exec -a); anchoring the pattern
# keeps command lines that merely mention the marker out of the match.
no_marker() { ! pgrep -f "^$MARK" >/dev/null; }

# No process of the site in directory DIR is still in the mount namespace
# with this id.  A freed namespace's id is given to the next one made, and
# sites of other tests run beside us: a process in a namespace of that id
# is the site's only if its environment names the site's directory.
mntns_gone() {
  local ns=$1 dir p
  dir=$(readlink -f "$2")
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/ns/mnt" 2>/dev/null)" = "$ns" ] || continue
    tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qF "$dir" || continue
    return 1
  done
  return 0
}

# ----------------------------------------------------------------- cases

case_check() {
  lab --check >"$WORK/out" 2>&1 || { cat "$WORK/out"; fail "--check failed"; }
  grep -q ok "$WORK/out" || fail "--check printed no verdict"
}

# Two sites at once: each must see the other's file in the shared directory
# (so they really overlap in time), neither may see the other's /tmp, and
# each can connect to the socket the other's streamhost made in the shared
# directory (socket files cross network namespaces).
case_parallel_share() {
  local share=$WORK/share s
  mkdir -p "$share"
  for s in a b; do
    local other=b; [ "$s" = b ] && other=a
    lab_fake --dir "$WORK/site-$s" --share "$share" --env STREAMHOST_SOCK=/run/krvl/sock-$s -- bash -c '
      set -e
      echo '"$s"' >/tmp/private-'"$s"'
      touch /run/krvl/here-'"$s"'
      n=0
      until [ -e /run/krvl/here-'"$other"' ]; do
        n=$((n+1)); [ $n -lt 300 ] || { echo "no sign of the other site"; exit 9; }
        sleep 0.1
      done
      [ -e /tmp/private-'"$s"' ] || exit 10
      [ ! -e /tmp/private-'"$other"' ] || { echo "sees the other /tmp"; exit 11; }
      until [ -S /run/krvl/sock-'"$other"' ]; do
        n=$((n+1)); [ $n -lt 300 ] || { echo "no socket of the other site"; exit 12; }
        sleep 0.1
      done
      '"$FAKE"' --connect /run/krvl/sock-'"$other"' || exit 13
      # stay until the other site has connected too
      touch /run/krvl/done-'"$s"'
      until [ -e /run/krvl/done-'"$other"' ]; do
        n=$((n+1)); [ $n -lt 300 ] || { echo "the other site never connected"; exit 14; }
        sleep 0.1
      done
      test "$(cat /tmp/private-'"$s"')" = '"$s"'
    ' >"$WORK/out-$s" 2>&1 &
    PIDS+=($!)
  done
  local rc_a=0 rc_b=0
  wait "${PIDS[0]}" || rc_a=$?
  wait "${PIDS[1]}" || rc_b=$?
  [ "$rc_a" = 0 ] || { cat "$WORK/out-a"; fail "site a: status $rc_a"; }
  [ "$rc_b" = 0 ] || { cat "$WORK/out-b"; fail "site b: status $rc_b"; }
  [ -e "$share/here-a" ] && [ -e "$share/here-b" ] || fail "shared dir not shared with the host"
  [ ! -e /tmp/private-a ] && [ ! -e /tmp/private-b ] || fail "a site's /tmp leaked to the host"
}

case_exit_status() {
  local code rc
  for code in 0 1 7 125 255; do
    rc=0; lab --no-streamhost -- bash -c "exit $code" || rc=$?
    expect_eq "$rc" "$code" "exit $code"
  done
  rc=0; lab --no-streamhost -- bash -c 'kill -TERM $$' || rc=$?
  expect_eq "$rc" 143 "command killed by SIGTERM"
  rc=0; lab --no-streamhost -- /nonexistent/command 2>/dev/null || rc=$?
  expect_eq "$rc" 127 "missing command"
  rc=0; echo "through the site" | lab --no-streamhost -- cat >"$WORK/out" || rc=$?
  expect_eq "$rc" 0 "cat"
  expect_eq "$(cat "$WORK/out")" "through the site" "standard input"
  # Directories of labsite's own making: those of the failed runs kept, of
  # the passing ones none; one kept by a run a day ago or more goes.
  expect_eq "$(ls -d "$WORK"/labsite.* | wc -l)" 6 "site directories kept (failed runs)"
  mkdir "$WORK/labsite.old123" && touch -d '25 hours ago' "$WORK/labsite.old123"
  mkdir "$WORK/labsite.new123" && touch -d '23 hours ago' "$WORK/labsite.new123"
  lab --no-streamhost -- true || fail "true"
  [ ! -e "$WORK/labsite.old123" ] && [ -e "$WORK/labsite.new123" ] || fail "the sweep of old site directories"
  expect_eq "$(ls -d "$WORK"/labsite.* | wc -l)" 7 "site directories after a passing run"
}

# A hanging command with helpers that ignore SIGTERM, one of them in its own
# session: the timeout must end all of them and the site's namespaces.
case_timeout() {
  local rc t ns
  # The time-out counts from labsite's start: on a loaded machine the site
  # may not have started its helpers by then, so try again with more time
  # until a run had them all running when the time-out came.
  for t in 2 4 8; do
    rm -rf "$WORK/site"; rc=0
    lab_fake --dir "$WORK/site" --timeout $t --grace 0.5 -- bash -c '
      readlink /proc/self/ns/mnt >"$LABSITE_DIR/mntns"
      (trap "" TERM; exec -a '"$MARK"'-a sleep 1000) &
      setsid bash -c "trap \"\" TERM HUP; exec -a '"$MARK"'-b sleep 1000" &
      trap "" TERM
      until pgrep -f "^'"$MARK"'-a" >/dev/null && pgrep -f "^'"$MARK"'-b" >/dev/null; do sleep 0.05; done
      : >"$LABSITE_DIR/ready"
      sleep 1000' 2>"$WORK/err" || rc=$?
    [ -e "$WORK/site/ready" ] && break
    no_marker || fail "processes outlived the site after ${t} s: $(pgrep -af "^$MARK")"
  done
  [ -e "$WORK/site/ready" ] || fail "the site never got its helpers running"
  expect_eq "$rc" 124 "status after timeout"
  grep -q "timeout" "$WORK/err" || fail "no timeout message: $(cat "$WORK/err")"
  no_marker || fail "processes outlived the site: $(pgrep -af "^$MARK")"
  ns=$(cat "$WORK/site/mntns")
  mntns_gone "$ns" "$WORK/site" || fail "mount namespace $ns still in use"
}

# SIGTERM/SIGINT to labsite stop the site and give 128+signal; SIGKILL to
# labsite still takes the whole site down. labsite runs as a direct child
# here (not under timeout(1)) so that the signal reaches it; its own
# --timeout bounds it.
case_signal() {
  local sig rc p
  for sig in TERM INT; do
    rm -f "$WORK/site/started"
    # as from a terminal: background jobs of a script start with SIGINT ignored
    LABSITE_STREAMHOST=$FAKE env --default-signal=INT "$LABSITE" --timeout 60 --dir "$WORK/site" -- bash -c '
      (exec -a '"$MARK"' sleep 1000) &
      touch "$LABSITE_DIR/started"; sleep 1000' &
    p=$!; PIDS+=("$p")
    poll 100 test -e "$WORK/site/started" || fail "site did not start ($sig)"
    kill -"$sig" "$p"
    rc=0; wait "$p" || rc=$?
    case $sig in TERM) expect_eq "$rc" 143 "status after SIGTERM" ;; INT) expect_eq "$rc" 130 "status after SIGINT" ;; esac
    no_marker || fail "processes outlived SIGTERM: $(pgrep -af "^$MARK")"
  done
  rm -f "$WORK/site/started"
  LABSITE_STREAMHOST=$FAKE "$LABSITE" --timeout 60 --dir "$WORK/site" -- bash -c '
    readlink /proc/self/ns/mnt >"$LABSITE_DIR/mntns"
    (exec -a '"$MARK"' sleep 1000) &
    touch "$LABSITE_DIR/started"; sleep 1000' &
  p=$!; PIDS+=("$p")
  poll 100 test -e "$WORK/site/started" || fail "site did not start (KILL)"
  poll 100 pgrep -f "^$MARK" >/dev/null || fail "marker never ran"
  kill -KILL "$p"
  wait "$p" || true
  poll 100 no_marker || fail "processes outlived SIGKILL of labsite: $(pgrep -af "^$MARK")"
  poll 100 mntns_gone "$(cat "$WORK/site/mntns")" "$WORK/site" || fail "mount namespace outlived SIGKILL"
}

case_bindings() {
  local d=$WORK/site share=$WORK/share build
  build=$(dirname "$(dirname "$(readlink -f "$LABSITE")")")
  mkdir -p "$d/etc" "$share"
  echo "config" >"$d/etc/site.cf"
  echo "shared" >"$share/s"
  local had_etc=0 tun=0
  [ -e /etc/opt/KRVLisdn ] && had_etc=1
  [ -c /dev/net/tun ] && tun=1
  local devs="fd full "; [ "$tun" = 1 ] && devs+="net "
  devs+="null ptmx pts random shm stderr stdin stdout tty urandom zero "
  lab --no-streamhost --dir "$d" --share "$share" --env LAB_X=forty-two --env LAB_Y="a b" -- bash -c '
    set -e
    test "$(cat /etc/opt/KRVLisdn/site.cf)" = config
    echo "line" >>/var/opt/KRVLisdn/log
    echo tool >/opt/KRVLisdn/tools/cardask
    test "$(cat /run/krvl/s)" = shared
    test "$(ls -A /opt/KRVLisdn/lib)" = "$(ls -A '"$build"'/lib)"
    not touch /opt/KRVLisdn/lib/x 2>/dev/null
    test "$LABSITE_DIR" = '"$d"'
    test -d "$LABSITE_DIR/etc"
    test "$LAB_X" = forty-two
    test "$LAB_Y" = "a b"
    test "$STREAMHOST_SOCK" = /dev/.streamhost
    test -w /dev/null && echo x >/dev/null
    head -c 4 /dev/urandom | wc -c | grep -qx 4
    test -d /dev/pts -a -d /dev/shm && touch /dev/shm/x
    test "$(ls -A /dev | tr "\n" " ")" = "'"$devs"'"
    ip -o link show | wc -l | grep -qx 1
    ip -o link show lo | grep -q "UP"
    if [ '"$tun"' = 1 ]; then
      test -c /dev/net/tun
      ip tuntap add dev labtun0 mode tun
      test -e /sys/class/net/labtun0
    fi
  ' >"$WORK/out" 2>&1 || { cat "$WORK/out"; fail "bindings inside the site"; }
  [ ! -e /sys/class/net/labtun0 ] || fail "the site's TUN device is on the host"
  expect_eq "$(cat "$d/var/log")" line "log written in the site"
  expect_eq "$(cat "$d/tools/cardask")" tool "tools dir"
  [ "$had_etc" = 1 ] || [ ! -e /etc/opt/KRVLisdn ] || fail "the site created /etc/opt/KRVLisdn on the host"
}

# The command sees a new PID namespace: it is a child of pid 1, and host
# processes (a marker started here) are invisible.
case_pidns() {
  (exec -a "$MARK-host" sleep 1000) &
  PIDS+=($!)
  local host_pid=$!
  lab --no-streamhost -- bash -c '
    set -e
    test "$PPID" = 1
    test "$$" -lt 1000
    for f in /proc/[0-9]*/cmdline; do
      c=$(tr "\0" " " <"$f" 2>/dev/null) || continue
      case $c in '"$MARK"'-host*) echo "host process visible: $f"; exit 1 ;; esac
    done
    n=0; for p in /proc/[0-9]*; do n=$((n+1)); done
    test "$n" -lt 10
    test "$(cat /proc/1/comm)" = bash
  ' >"$WORK/out" 2>&1 || { cat "$WORK/out"; fail "pid namespace"; }
}

# streamhost is started with the console log, the extra arguments and the
# environment, after the --pre commands; the command runs once the socket
# is there.
case_streamhost() {
  local d=$WORK/site
  lab_fake --dir "$d" --streamhost-args "-x one" --streamhost-arg "two words" \
    --pre 'sleep 0.3; touch /tmp/pre-done' --wait /tmp/pre-done \
    --env FAKE_STREAMHOST_EXPECT=/tmp/pre-done -- bash -c '
      set -e
      test -S /dev/.streamhost
      test -e /tmp/pre-done' >"$WORK/out" 2>&1 || { cat "$WORK/out" "$d"/*.log; fail "fake streamhost run"; }
  grep -qx "fake_streamhost: arg: --console" "$d/streamhost.log" || fail "no --console"
  grep -qx "fake_streamhost: arg: $d/console.log" "$d/streamhost.log" || fail "console path"
  grep -qx "fake_streamhost: arg: -x" "$d/streamhost.log" || fail "split args"
  grep -qx "fake_streamhost: arg: one" "$d/streamhost.log" || fail "split args"
  grep -qx "fake_streamhost: arg: two words" "$d/streamhost.log" || fail "single arg"
  [ -e "$d/pre-1.log" ] || fail "no pre log"

  lab_fake --dir "$d" --env STREAMHOST_SOCK=/tmp/other.sock -- bash -c '
    test -S /tmp/other.sock && test ! -e /dev/.streamhost' || fail "STREAMHOST_SOCK not honoured"
}

# Start-up failures are reported clearly with status 125, within the bound.
case_startup_failures() {
  local rc
  rc=0; lab_fake --dir "$WORK/s1" --wait-timeout 1 --env FAKE_STREAMHOST_MODE=nosocket -- true 2>"$WORK/err" || rc=$?
  expect_eq "$rc" 125 "streamhost without socket"
  grep -q "did not create its socket" "$WORK/err" || fail "message: $(cat "$WORK/err")"

  rc=0; lab_fake --dir "$WORK/s2" --env FAKE_STREAMHOST_MODE=exit -- true 2>"$WORK/err" || rc=$?
  expect_eq "$rc" 125 "streamhost exiting"
  grep -q "exited before creating its socket" "$WORK/err" || fail "message: $(cat "$WORK/err")"
  grep -q "giving up" "$WORK/err" || fail "log tail not shown: $(cat "$WORK/err")"

  rc=0; LABSITE_STREAMHOST=/nonexistent/streamhost lab -- true 2>"$WORK/err" || rc=$?
  expect_eq "$rc" 125 "missing streamhost"
  grep -q "streamhost not found" "$WORK/err" || fail "message: $(cat "$WORK/err")"

  rc=0; lab --no-streamhost --wait-timeout 0.5 --wait /tmp/never -- true 2>"$WORK/err" || rc=$?
  expect_eq "$rc" 125 "--wait for a missing path"

  local args
  for args in "--no-streamhost" "--bogus -- true" "--timeout x -- true" "--env =v -- true" "--dir"; do
    rc=0; "$LABSITE" $args 2>/dev/null || rc=$?
    expect_eq "$rc" 2 "usage error for '$args'"
  done
}

# The real streamhost of this build tree starts in a site and stops with it.
case_real_streamhost() {
  local d=$WORK/site
  lab --dir "$d" -- bash -c '
    set -e
    readlink /proc/self/ns/mnt >"$LABSITE_DIR/mntns"
    test -S "$STREAMHOST_SOCK"' >"$WORK/out" 2>&1 || { cat "$WORK/out" "$d/streamhost.log"; fail "streamhost in a site"; }
  mntns_gone "$(cat "$d/mntns")" "$d" || fail "streamhost outlived its site"
}

# Many sites start at once while the directories they graft change under
# them: the host (here a private mount namespace with its own /var/opt and
# /run) makes and removes the very site directory and other entries.
# Every site must start and see its own /var/opt/KRVLisdn.
case_many_at_once() {
  local n=12
  unshare -m --propagation private bash -c '
    set -u
    mount -t tmpfs tmpfs /var/opt && mount -t tmpfs tmpfs /run || exit 3
    ( exec -a "'"$MARK"'-churn" bash -c "while :; do mkdir -p /var/opt/KRVLisdn /run/krvl; touch /var/opt/f /run/f
        rmdir /var/opt/KRVLisdn /run/krvl; rm -f /var/opt/f /run/f; done" 2>/dev/null ) & churn=$!
    pids=()
    for i in $(seq 1 '$n'); do
      TMPDIR='"$WORK"' timeout -s KILL 120 "'"$LABSITE"'" --timeout 60 --no-streamhost --dir "'"$WORK"'/s$i" -- \
        bash -c "echo site >> /var/opt/KRVLisdn/log && test \"\$(cat /var/opt/KRVLisdn/log)\" = site" \
        > "'"$WORK"'/out.$i" 2>&1 & pids+=($!)
    done
    ok=0
    for i in $(seq 1 '$n'); do wait "${pids[$((i - 1))]}" && ok=$((ok + 1)); done
    kill $churn; wait $churn 2>/dev/null
    echo "started=$ok"' >"$WORK/out" 2>&1
  grep -qx "started=$n" "$WORK/out" || { cat "$WORK/out" "$WORK"/out.*; fail "not every site started"; }
  local i
  for i in $(seq 1 $n); do
    [ "$(cat "$WORK/s$i/var/log")" = site ] || fail "site $i wrote elsewhere: $(cat "$WORK/out.$i")"
  done
}

[ $# = 1 ] || { echo "usage: $0 CASE" >&2; exit 2; }
"case_$1"
echo "PASS: $1"
