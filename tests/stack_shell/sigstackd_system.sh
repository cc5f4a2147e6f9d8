#!/usr/bin/env bash
# Process tests of sigstackd in the lab: start, configuration hand-over,
# SIGTERM, bad files, options.  Usage: sigstackd_system.sh BUILD_DIR CASE
set -u
build=$1
case_name=$2
bin=$build/bin
site=$(mktemp -d /tmp/sigstackd_sys.XXXXXX)
trap 'rm -rf "$site"' EXIT
mkdir -p "$site/etc/te" "$site/var"
log=$site/var/log

fail() { echo "FAIL [$case_name]: $*"; [ -f "$log" ] && { echo "--- log"; cat "$log"; }; exit 1; }

etsi_file() {  # $1 = interface number
  cat > "$site/etc/te/$1" <<CF
# ETSI basic-rate interface $1
isdn_config
cc_config
cc_profile A
cc_na_country europe
cc_na_operator etsi
cc_local_nb 55500$1
ns_config
ns_profile A
dl_config
ph_config
CF
}

# Runs a shell snippet as the site's command, in a site whose streamhost
# has the ISDN driver with that many TE interfaces (no network attached: the
# line stays down, which is all these cases need).
in_site() {  # $1 = interface count, $2 = snippet
  local list=te i
  for ((i = 1; i < $1; i++)); do list+=,te; done
  "$bin/labsite" --dir "$site" --streamhost-args "--isdn $list" --timeout 60 --grace 1 -- bash -c "
    wait_for() { for _ in \$(seq 1 100); do grep -q -- \"\$1\" /var/opt/KRVLisdn/log 2>/dev/null && return 0; sleep 0.1; done; return 1; }
    $2"
}

start_line='ISDN stack (sigstackd) ([0-9]*) started [0-9/]*$'
exit_line='ISDN stack (sigstackd) ([0-9]*) exited [0-9/]*$'

case $case_name in
one_etsi_streamhost)
  # the same, the devices opened: the interface is announced ready
  ;&
one_etsi|two_etsi)
  n=1; [ "$case_name" = two_etsi ] && n=2
  for i in $(seq 0 $((n - 1))); do etsi_file "$i"; done
  out=$(in_site $n '
    sigstackd -f -d 8 & p=$!
    wait_for "MSG C->z" || { echo "no distribution"; kill -KILL $p; exit 3; }
    sleep 0.3
    kill -TERM $p; wait $p; echo "rc=$?"')
  echo "$out" | grep -q '^rc=0$' || fail "expected exit 0 on SIGTERM, got: $out"
  grep -q "$start_line" "$log" || fail "no start line"
  grep -q "$exit_line" "$log" || fail "no exit line"
  for e in C M m P; do
    c=$(grep -c "MSG z->$e (255, 255) sapi:255 add:255 code:C " "$log")
    [ "$c" = "$n" ] || fail "expected $n CONFIG_RQ to $e, saw $c"
  done
  for i in $(seq 0 $((n - 1))); do
    grep -q "parse_config_file: \[/etc/opt/KRVLisdn/te/$i\], SUCCESSFUL configuration" "$log" ||
      fail "file $i not read"
  done
  # call control answers its configuration as done
  c=$(grep -A4 'MSG C->z' "$log" | grep -c 'DATA 02')
  [ "$c" -ge "$n" ] || fail "call control did not confirm"
  for i in $(seq 0 $((n - 1))); do
    grep -q "ph: device /dev/isdn/$i/te/d opened, fd = " "$log" || fail "D channel $i not opened"
  done
  [ "$(grep -c 'MSG D->z .* code:i ' "$log")" = "$n" ] || fail "interfaces not announced ready"
  ;;
bad_file)
  etsi_file 0
  cat >> "$site/etc/te/0" <<CF
cc_type isdn
ns_channel_nb 31
ph_t104 1000 # upper bound is exclusive
CF
  out=$(in_site 1 'sigstackd -f; echo "rc=$?"')
  echo "$out" | grep -q '^rc=1$' || fail "expected exit 1, got: $out"
  grep -q 'parse_config_file: line 12, cc_type value isdn not recognized$' "$log" || fail "line 12"
  grep -q 'parse_config_file: line 13, i_ns_channel_nb value 31 too big$' "$log" || fail "line 13"
  grep -q 'parse_config_file: line 14, expected ph_t104 value between 500-1000ms$' "$log" || fail "line 14"
  grep -q '^\*\{20\} FATAL ERROR: ISDN EXITED \*\{20\}$' "$log" || fail "no banner"
  grep -q 'parse_config_file: ERRORS in configuration file /etc/opt/KRVLisdn/te/0$' "$log" || fail "no ERRORS line"
  grep -q "$exit_line" "$log" || fail "no exit line"
  ;;
config_dir_option)
  mkdir -p "$site/etc/alt"; etsi_file 0; mv "$site/etc/te" "$site/etc/alt/te"
  out=$(in_site 1 '
    sigstackd -f -d 2 -p /etc/opt/KRVLisdn/alt & p=$!
    wait_for "sizeof cc_config" || { kill -KILL $p; exit 3; }
    kill -TERM $p; wait $p; echo "rc=$?"')
  echo "$out" | grep -qx 'rc=0' || fail "expected exit 0, got: $out"
  grep -q 'parse_config_file: \[/etc/opt/KRVLisdn/alt/te/0\], SUCCESSFUL configuration$' "$log" || fail "-p not used"
  ;;
no_file)
  out=$(in_site 1 'sigstackd -f; echo "rc=$?"')
  echo "$out" | grep -q '^rc=1$' || fail "expected exit 1, got: $out"
  grep -q 'WARNING:config file \[/etc/opt/KRVLisdn/te/0\] not found$' "$log" || fail "no warning"
  grep -q 'no configuration file(s), check quadnet installation$' "$log" || fail "no fatal line"
  ;;
usage)
  "$bin/sigstackd" -d 12 2> "$site/err"; rc=$?
  [ $rc = 1 ] || fail "expected exit 1, got $rc"
  expected=$(printf '%s\n' \
    "usage: $bin/sigstackd [-b binding_domain] [-P path] [-p config_file_path] [-d level]" \
    $'\t-d level\tDebug level is between 0 and 9 inclusive.' \
    $'\t\t\tHigher numbers give more detailed information.' \
    $'\t-b binding_domain' $'\t-p config_file_path' $'\t-P binding_path' \
    $'\t-f do no deamonize (inhibit forking)' \
    $'\t-l\t\tdynamic loading: lazy loading' \
    $'\t-n\t\tdynamic loading: resolve symbols immediately')
  [ "$(cat "$site/err")" = "$expected" ] || fail "usage text differs: $(cat -A "$site/err")"
  [ "$(wc -l < "$site/err")" = 9 ] || fail "not nine lines"
  for bad in -x -b -z7 "-d 10" "-d -1"; do
    "$bin/sigstackd" $bad 2> "$site/err2"; rc=$?
    [ $rc = 1 ] && cmp -s "$site/err" "$site/err2" || fail "$bad does not give the usage alone: $(cat "$site/err2")"
  done
  ;;
option_words)
  # "-d x" reads as level 0, not as a bad option (here with -l, lazy
  # binding); options end at the first operand, so a "-d 12" after one is
  # not read (no usage).
  etsi_file 0
  for args in "-f -l -d x" "-f operand -d 12"; do
    : > "$log"
    out=$(in_site 1 "
      sigstackd $args 2>/tmp/err & p=\$!
      wait_for 'SUCCESSFUL configuration' || { kill -KILL \$p; exit 3; }
      sleep 0.3; kill -TERM \$p; wait \$p; echo \"rc=\$?\"; cat /tmp/err")
    echo "$out" | grep -qx 'rc=0' || fail "$args: expected exit 0, got: $out"
    ! echo "$out" | grep -q 'usage:' || fail "$args: usage printed: $out"
    ! grep -q 'sizeof cc_config' "$log" || fail "$args: ran above level 0"
  done
  ;;
binding_domain_length)
  etsi_file 0
  b40=$(printf 'm%.0s' $(seq 1 40)); b39=${b40:1}
  "$bin/sigstackd" -f -b "$b40" 2> "$site/err"; rc=$?
  [ $rc = 1 ] && [ "$(cat "$site/err")" = "bindingDomain too long, exiting ..." ] || fail "40 characters: rc=$rc $(cat "$site/err")"
  p256=/$(printf 'p%.0s' $(seq 1 255))
  "$bin/sigstackd" -f -P "$p256" 2> "$site/err"; rc=$?
  [ $rc = 1 ] && [ "$(cat "$site/err")" = "bindingPath too long, exiting ..." ] || fail "256 characters: rc=$rc"
  out=$(in_site 1 "sigstackd -f -b $b39; echo \"rc=\$?\"")
  echo "$out" | grep -q '^rc=1$' || fail "39 characters: $out"
  grep -q "open_scheme: dlopen failed, /opt/KRVLisdn/lib/$b39: cannot open shared object file" "$log" ||
    fail "39 characters not taken as the module name"
  # -P names the module's directory; every symbol the module takes from
  # the daemon resolves at once (-n)
  : > "$log"
  out=$(in_site 1 'mkdir /tmp/mods && cp /opt/KRVLisdn/lib/l4app.so /tmp/mods/ || exit 4
    sigstackd -f -n -d 2 -P /tmp/mods & p=$!
    wait_for "create_fifo" || { kill -KILL $p; exit 3; }
    kill -TERM $p; wait $p; echo "rc=$?"')
  echo "$out" | grep -q '^rc=0$' || fail "-P /tmp/mods: $out"
  : > "$log"
  out=$(in_site 1 'sigstackd -f -P /nowhere; echo "rc=$?"')
  echo "$out" | grep -q '^rc=1$' || fail "-P /nowhere: $out"
  grep -q "open_scheme: dlopen failed, /nowhere/l4app.so: cannot open shared object file" "$log" ||
    fail "-P not used for the module's path"
  ;;
descriptor_bound)
  # Two descriptors below 80 per interface: a set past the bound is refused
  # whole at start, naming it; the most interfaces it allows all start.
  refused() {  # $1 = interface count; sets allowed to the count the bound allows
    : > "$log"
    for i in $(seq 0 $(($1 - 1))); do etsi_file "$i"; done
    local out
    out=$(in_site "$1" 'sigstackd -f -d 2; echo "rc=$?"')
    echo "$out" | grep -qx 'rc=1' || fail "$1 interfaces: expected exit 1, got: $out"
    grep -q '^\*\{20\} FATAL ERROR: ISDN EXITED \*\{20\}$' "$log" || fail "$1 interfaces: no banner"
    ! grep -Eq 'fd too high|ph: open\(|aborted|trap ' "$log" || fail "$1 interfaces: not refused before the devices"
    allowed=$(sed -n "s/.*ph: $1 interfaces need $(($1 * 2)) descriptors below 80, [0-9]* are free: at most \([0-9]*\) interfaces\.$/\1/p" "$log")
  }
  refused 80; most=$allowed
  [ -n "$most" ] && [ "$most" -ge 20 ] || fail "80 interfaces: no refusal naming the bound of 80 descriptors"
  refused $((most + 1))
  [ "$allowed" = "$most" ] || fail "$((most + 1)) interfaces not refused"
  rm -f "$site"/etc/te/*; : > "$log"
  for i in $(seq 0 $((most - 1))); do etsi_file "$i"; done
  out=$(in_site "$most" "
    sigstackd -f -d 8 & p=\$!
    for _ in \$(seq 1 100); do
      [ \$(grep -c 'MSG D->z .* code:i ' /var/opt/KRVLisdn/log) = $most ] && break; sleep 0.1
    done
    sleep 0.3
    kill -TERM \$p; wait \$p; echo \"rc=\$?\"")
  echo "$out" | grep -qx 'rc=0' || fail "$most interfaces: expected exit 0, got: $out"
  [ "$(grep -c 'MSG D->z .* code:i ' "$log")" = "$most" ] || fail "$most interfaces: not all announced ready"
  ! grep -q 'FATAL ERROR' "$log" || fail "$most interfaces: stopped"
  ;;
flow_control_marks)
  # The data link takes a low mark below the high one; a record it refuses
  # ends the start cleanly, naming the marks, and leaves no half-built link
  # for the physical layer's first reports.
  for marks in "3 2 ok" "3 3 refused" "3 5 refused"; do
    read -r high low want <<<"$marks"
    etsi_file 0
    sed -i "s/^dl_config$/dl_config\ndl_sapi 0\ndl_out_fc_high_mark $high\ndl_out_fc_low_mark $low/" "$site/etc/te/0"
    : > "$log"
    out=$(in_site 1 '
      sigstackd -f -d 8 & p=$!
      wait_for "MSG D->z .* code:i " || { wait $p; echo "rc=$?"; exit 0; }
      sleep 0.3; kill -0 $p || { wait $p; echo "rc=$?"; exit 0; }
      kill -TERM $p; wait $p; echo "rc=$?"')
    ! grep -Eq 'trap [0-9]+ in|aborted - core dumped' "$log" || fail "marks $high/$low: trap"
    if [ "$want" = ok ]; then
      echo "$out" | grep -qx 'rc=0' || fail "marks $high/$low: expected a start, got: $out"
    else
      echo "$out" | grep -qx 'rc=1' || fail "marks $high/$low: expected exit 1, got: $out"
      grep -q "dl_config: nai 0 sapi 0: dl_out_fc_low_mark $low is not below dl_out_fc_high_mark $high$" "$log" ||
        fail "marks $high/$low: no line naming the marks"
      grep -q 'sm: configuration refused by entity l (result 3, code 0)$' "$log" || fail "marks $high/$low: no refusal"
    fi
  done
  ;;
audit_symbol)
  etsi_file 0
  out=$(in_site 1 'sigstackd -f -d 8 -b l4app_noaudit.so; echo "rc=$?"')
  echo "$out" | grep -q '^rc=1$' || fail "-d 8: expected exit 1, got $out"
  grep -q 'l4m_audit: dlsym failed, ' "$log" || fail "no dlsym line"
  : > "$log"
  out=$(in_site 1 '
    sigstackd -f -d 7 -n -b l4app_noaudit.so & p=$!
    wait_for "sizeof cc_config" || { kill -KILL $p; exit 3; }
    sleep 0.3; kill -TERM $p; wait $p; echo "rc=$?"')
  echo "$out" | grep -q '^rc=0$' || fail "-d 7: expected exit 0, got $out"
  ! grep -q 'dlsym failed' "$log" || fail "-d 7 resolved l4m_audit"
  ;;
daemon)
  etsi_file 0
  out=$(in_site 1 '
    sigstackd; echo "parent=$?"
    wait_for "started" || exit 3
    pid=$(sed -n "s/.*ISDN stack (sigstackd) (\([0-9]*\)) started.*/\1/p" /var/opt/KRVLisdn/log)
    kill -0 "$pid" && echo alive
    [ "$(readlink /proc/$pid/cwd)" = / ] && echo cwd_root
    [ "$(ps -o pgid= -p $pid | tr -d " ")" = "$pid" ] && echo leader
    blk=$(awk "/^SigBlk:/ {print \$2}" /proc/$pid/status)
    (( 0x$blk & 1 )) && echo hup_blocked
    kill -HUP "$pid"; sleep 0.3; kill -0 "$pid" && echo survives_hup
    kill -TERM "$pid"; wait_for "exited" && echo exited')
  for w in parent=0 alive cwd_root leader hup_blocked survives_hup exited; do
    echo "$out" | grep -qx "$w" || fail "missing $w in: $out"
  done
  ;;
no_fork_with_debug)
  etsi_file 0
  out=$(in_site 1 '
    cd /tmp; sigstackd -d 3 & p=$!
    wait_for "sizeof cc_config" || { kill -KILL $p; exit 3; }
    [ "$(readlink /proc/$p/cwd)" = / ] && echo cwd_root
    kill -TERM $p; wait $p; echo "rc=$?"')
  echo "$out" | grep -qx cwd_root || fail "did not change to /: $out"
  echo "$out" | grep -qx 'rc=0' || fail "forked or failed: $out"
  ;;
*)
  echo "unknown case $case_name"; exit 2 ;;
esac
echo "PASS [$case_name]"
