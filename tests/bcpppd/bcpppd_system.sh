#!/usr/bin/env bash
# Process tests of bcpppd in the lab: start-up, a refused file, a second
# instance, options, signals, the reload and the file's mode.  Usage: bcpppd_system.sh BUILD_DIR CASE
set -u
build=$1
case_name=$2
bin=$build/bin
site=$(mktemp -d /tmp/bcpppd_sys.XXXXXX)
trap 'rm -rf "$site"' EXIT
mkdir -p "$site/etc" "$site/var"
log=$site/var/log
cf=$site/etc/bcppp.cf

fail() { echo "FAIL [$case_name]: $*"; [ -f "$log" ] && { echo "--- log"; cat "$log"; }; exit 1; }

good_file() {
  cat > "$cf" <<CF
version 1
isdn_path
name siteB
interface ifppp0
called_number 5552001 1 any A data64
chap_name siteA
chap_secret TopS3cretValue
CF
  chmod 600 "$cf"
}

# Runs a snippet in a site whose streamhost has lcp; the control device is
# the echo test driver until the interface driver exists.
in_site() {
  "$bin/labsite" --dir "$site" --streamhost-args "--module $build/lib/kernel/lcp.so" \
    --timeout 60 --grace 1 -- bash -c "
    ln -s /dev/echo /dev/pppctl
    wait_for() { for _ in \$(seq 1 100); do grep -q -- \"\$1\" /var/opt/KRVLisdn/log 2>/dev/null && return 0; sleep 0.1; done; return 1; }
    daemon_pid() { sed -n 's/.*PPP connection manager (\([0-9]*\)) started.*/\1/p' /var/opt/KRVLisdn/log | tail -1; }
    gone() { for _ in \$(seq 1 100); do kill -0 \$1 2>/dev/null || return 0; sleep 0.1; done; return 1; }
    $1"
}

start='bcpppd -b bcpppd_testmod.so -d 2'

case $case_name in
start)
  good_file
  out=$(in_site "
    $start > /tmp/out 2> /tmp/err; echo rc=\$?
    wait_for 'test module: bcl_init' || echo 'no bcl_init'
    p=\$(daemon_pid); echo pid=\$p
    kill -0 \$p && echo running
    cat /tmp/out; cat /tmp/err
    kill -TERM \$p; gone \$p && echo ended")
  for want in rc=0 running ended 'bcpppd started' 'unknown binding domain bcpppd_testmod.so'; do
    echo "$out" | grep -qx -- "$want" || fail "expected '$want' in: $out"
  done
  echo "$out" | grep -q 'no bcl_init' && fail "module not initialised"
  grep -q 'parse_ppp_config_file: SUCCESSFUL configuration$' "$log" || fail "no success line"
  grep -q '\[pppd\] PPP connection manager ([0-9]*) started ' "$log" || fail "no start line"
  grep -q 'test module: bcl_init argc 5$' "$log" || fail "bcl_init not given the arguments"
  grep -q 'catch_exits: signo 15$' "$log" || fail "no SIGTERM line"
  grep -q 'PPP connection manager ([0-9]*) exited ' "$log" || fail "no exit line"
  ;;
bad_file)
  good_file
  echo "lcp_mru 1600" >> "$cf"
  echo "chap_peer_secret $(printf 'Q%.0s' $(seq 1 300))" >> "$cf"
  out=$(in_site "$start; echo rc=\$?" 2>&1)
  echo "$out" | grep -qx 'rc=1' || fail "expected exit 1: $out"
  echo "$out" | grep -qx 'bcpppd not started: see error(s) in /var/opt/KRVLisdn/log' || fail "terminal not told: $out"
  grep -q '^\*\{20\} FATAL ERROR: PPP EXITED \*\{20\}$' "$log" || fail "no banner"
  grep -q 'parse_ppp_config_file: lcp_mru vaule 1600 too big(max 1500)$' "$log" || fail "no mru line"
  grep -q 'parse_ppp_config_file: token greater than 255 characters: $' "$log" || fail "no long-secret line"
  grep -q 'parse_ppp_config_file: ERRORS in configuration file /etc/opt/KRVLisdn/bcppp.cf$' "$log" || fail "no ERRORS line"
  grep -q 'TopS3cretValue\|QQQQ' "$log" && fail "a secret reached the log"
  ;;
second_instance)
  good_file
  out=$(in_site "
    $start >/dev/null 2>&1; wait_for 'test module: bcl_init' || echo 'first not up'
    bcpppd -x 2> /tmp/err; echo rc=\$?; cat /tmp/err
    p=\$(daemon_pid); kill -0 \$p && echo still-running; kill -TERM \$p; gone \$p")
  echo "$out" | grep -qx 'rc=1' || fail "second instance not refused: $out"
  echo "$out" | grep -qx 'bcpppd: bcpppd already running, exiting ...' || fail "no refusal text: $out"
  echo "$out" | grep -qx 'still-running' || fail "first instance disturbed: $out"
  ;;
options)
  good_file
  d40=$(printf 'd%.0s' $(seq 1 40)); d39=${d40:1}
  p256=/$(printf 'p%.0s' $(seq 1 255)); p255=${p256:1}
  out=$(in_site "
    bcpppd -d 10 2> /tmp/usage; echo usage_rc=\$?
    bcpppd -q 2> /dev/null; echo q_rc=\$?
    bcpppd -b $d40 2> /tmp/b40; echo b40_rc=\$?; cat /tmp/b40
    bcpppd -P $p256 2> /tmp/p256; echo p256_rc=\$?; cat /tmp/p256
    bcpppd -b $d39 -P $p255 -d abc > /tmp/o 2>&1; echo long_rc=\$?; wait_for 'open_scheme: dlopen failed'
    cat /tmp/usage")
  for want in usage_rc=1 q_rc=1 b40_rc=1 p256_rc=1 long_rc=0 \
      'bindingDomain too long, exiting ...' 'bindingPath too long, exiting ...' \
      'usage: bcpppd [-b binding_domain] [-P path] [-d level]' \
      '       -d level        Debug level is between 0 and 9 inclusive.' \
      '       -n              dynamic loading: resolve symbols immediately'; do
    echo "$out" | grep -qxF -- "$want" || fail "expected '$want' in: $out"
  done
  # 39 and 255 characters pass the options (the daemon detaches, then finds
  # no such module).
  grep -q "open_scheme: dlopen failed, $p255/$d39" "$log" || fail "long names refused"
  ;;
no_module)
  good_file
  # The default module from a directory that lacks it (the lab's module
  # directory has it).
  out=$(in_site "bcpppd -P /opt/KRVLisdn/tools; echo rc=\$?; wait_for \"PPP connection manager ([0-9]*) exited\"")
  grep -q 'open_scheme: dlopen failed, /opt/KRVLisdn/tools/l4appip.so' "$log" || fail "no dlopen line"
  grep -q '^\*\{20\} FATAL ERROR: PPP EXITED' "$log" || fail "no banner"
  grep -q 'PPP connection manager ([0-9]*) exited ' "$log" || fail "no exit line"
  ;;
signals)
  good_file
  out=$(in_site "
    bcpppd -b bcpppd_testmod.so -d 5 >/dev/null 2>&1; wait_for 'test module: bcl_init' || exit 3
    p=\$(daemon_pid)
    kill -USR1 \$p; wait_for 'debug level now set to 0' || echo 'no first'
    kill -USR1 \$p; wait_for 'debug level now set to 42' || echo 'no second'
    kill -USR2 \$p; wait_for 'catch_sigusr2: reset statistics timeout' || echo 'no usr2'
    kill -0 \$p && echo running; kill -TERM \$p; gone \$p && echo ended")
  echo "$out" | grep -q '^no ' && fail "$out"
  echo "$out" | grep -qx running || fail "daemon died: $out"
  echo "$out" | grep -qx ended || fail "no exit: $out"
  ;;
sighup)
  good_file
  out=$(in_site "
    $start >/dev/null 2>&1; wait_for 'test module: bcl_init' || exit 3
    p=\$(daemon_pid)
    kill -USR1 \$p; wait_for 'debug level now set to 0' || echo 'no restart'
    kill -USR1 \$p; wait_for 'debug level now set to 42' || echo 'no restart'
    sed -i 's/siteB/siteC/' /etc/opt/KRVLisdn/bcppp.cf
    kill -HUP \$p; wait_for 'Restarted' || echo 'no restart'
    for _ in \$(seq 1 50); do [ \$(grep -c 'SUCCESSFUL configuration' /var/opt/KRVLisdn/log) = 2 ] && break; sleep 0.1; done
    kill -0 \$p && echo running
    echo 'lcp_mru 99999' >> /etc/opt/KRVLisdn/bcppp.cf
    kill -HUP \$p; gone \$p && echo ended")
  echo "$out" | grep -q 'no restart' && fail "$out"
  echo "$out" | grep -qx running || fail "daemon did not survive the reload: $out"
  echo "$out" | grep -qx ended || fail "a bad file on reload did not stop it: $out"
  grep -q 'catch_sighup: HUP caught$' "$log" || fail "no HUP line"
  [ "$(grep -c 'parse_ppp_config_file: SUCCESSFUL configuration$' "$log")" = 2 ] || fail "file not read again"
  grep -q 'parse_ppp_config_file: ERRORS in configuration file' "$log" || fail "no ERRORS on reload"
  # the second reading ran with every trace on
  grep -q 'check_path p [0-9a-f]* name siteC$' "$log" || fail "no traces on reload"
  grep -q 'TopS3cretValue' "$log" && fail "a secret reached the log"
  ;;
file_mode)
  # The file holds secrets: a warning once at start when group or others
  # may read it, none when only its owner may, none again on a reload.
  good_file
  out=$(in_site "
    for m in 600 400 640 604 620; do
      chmod \$m /etc/opt/KRVLisdn/bcppp.cf; : > /var/opt/KRVLisdn/log
      $start >/dev/null 2>&1; wait_for 'test module: bcl_init' || exit 3
      p=\$(daemon_pid)
      kill -HUP \$p; wait_for 'Restarted' || echo 'no restart'
      for _ in \$(seq 1 50); do [ \$(grep -c 'SUCCESSFUL configuration' /var/opt/KRVLisdn/log) = 2 ] && break; sleep 0.1; done
      echo mode=\$m warnings=\$(grep -c 'WARNING: /etc/opt/KRVLisdn/bcppp.cf is readable by group or others (mode [0-7]*): it holds secrets' /var/opt/KRVLisdn/log)
      grep -q 'TopS3cretValue' /var/opt/KRVLisdn/log && echo 'secret logged'
      kill -TERM \$p; gone \$p
    done")
  echo "$out" | grep -q 'no restart\|secret logged' && fail "$out"
  for want in 'mode=600 warnings=0' 'mode=400 warnings=0' 'mode=640 warnings=1' 'mode=604 warnings=1' \
              'mode=620 warnings=0'; do
    echo "$out" | grep -qx -- "$want" || fail "expected '$want' in: $out"
  done
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "PASS [$case_name]"
