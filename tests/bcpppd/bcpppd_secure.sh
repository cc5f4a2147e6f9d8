#!/usr/bin/env bash
# Security-card token rounds through bcpppd with the real lcp: one daemon
# whose two paths call each other over the pair driver, both in card mode
# with PAP; a stand-in secured (sec_standin) switches lcp into
# security-server mode, so every PAP request is answered with a challenge,
# and sends the token back as the operator tool would.
# Usage: bcpppd_secure.sh BUILD_DIR CASE
set -u
build=$1
case_name=$2
bin=$build/bin
site=$(mktemp -d /tmp/bcpppd_sec.XXXXXX)
trap 'rm -rf "$site"' EXIT
mkdir -p "$site/etc" "$site/var"
log=$site/var/log
cf=$site/etc/bcppp.cf
token=Tok-905517-XY

fail() {
  echo "FAIL [$case_name]: $*"
  [ -f "$log" ] && { echo "--- log"; cat "$log"; }
  [ -f "$site/console.log" ] && { echo "--- console"; tail -50 "$site/console.log"; }
  exit 1
}

cat > "$cf" <<CF
version 1
ifconfig ifppp0
ifconfig ifppp1
isdn_path
name siteB
interface ifppp0
called_number 2000 1 any A data64
will_do_authentication pap
require_authentication pap
security_card on
pap_id siteA
pap_password First-Pw1
pap_peer_id siteB
pap_peer_password First-Pw2
inactivity_timeout 30
isdn_path
name siteA
interface ifppp1
called_number 1000 1 any A data64
will_do_authentication pap
require_authentication pap
security_card on
pap_id siteB
pap_password First-Pw2
pap_peer_id siteA
pap_peer_password First-Pw1
inactivity_timeout 30
CF
chmod 600 "$cf"

in_site() {
  local mods="--module $build/lib/kernel/lcp.so --module $build/lib/kernel/pppctl.so --module $build/lib/kernel/ifppp.so"
  "$bin/labsite" --dir "$site" --streamhost-args "$mods --ifppp ifppp0,ifppp1" \
    --timeout 90 --grace 1 -- bash -c "
    L=/var/opt/KRVLisdn/log
    wait_for() { for _ in \$(seq 1 \${2:-100}); do grep -q -- \"\$1\" \$L 2>/dev/null && return 0; sleep 0.1; done; return 1; }
    count() { grep -c -- \"\$1\" \$L 2>/dev/null; }
    daemon_pid() { sed -n 's/.*PPP connection manager (\([0-9]*\)) started.*/\1/p' \$L | tail -1; }
    gone() { for _ in \$(seq 1 100); do kill -0 \$1 2>/dev/null || return 0; sleep 0.1; done; return 1; }
    for i in 0 1; do
      for _ in \$(seq 1 100); do grep -q \"ip: ifppp\$i is up over\" $site/console.log && break; sleep 0.1; done
    done
    ip addr add 10.9.0.1 peer 10.9.0.2 dev ifppp0 && ip link set ifppp0 up
    ip addr add 10.9.0.2 peer 10.9.0.1 dev ifppp1 && ip link set ifppp1 up
    ip route add 10.77.0.0/24 dev ifppp0
    send() { echo probe > /dev/udp/10.77.0.5/\$1; }
    $1"
}

start='PAIRMOD_CALLER=1000 bcpppd -b bcpppd_pairmod.so -d 9'
# its last step before serving: the reply FIFO is attached (after the module's bcl_init)
ready='create_sec_fifo$'
no_token_logged() {
  grep -q -- "$token" "$log" && fail "the token reached the log"
  grep -q 'First-Pw' "$log" && fail "a password reached the log"
}

case $case_name in
round)
  # Both links get a challenge; each request reaches the stand-in secured
  # with it, each reply installs the token, and lcp sends PAP again with
  # the token (the trace shows it); the next challenge asks again.
  out=$(in_site "
    sec_standin serve $token 2 > /tmp/secd.out 2>&1 & sd=\$!
    for _ in \$(seq 1 100); do grep -q ready /tmp/secd.out && break; sleep 0.1; done
    lcpcap $site/ppp.pcap & cap=\$!
    $start >/dev/null 2>&1; wait_for '$ready' || { echo 'no daemon'; exit 3; }
    p=\$(daemon_pid)
    [ -p /tmp/.fifo.from.secd ] && echo 'reply fifo'
    send 9
    for _ in \$(seq 1 100); do [ \$(count 'set_token_ioctl ioctl passed') -ge 2 ] && break; sleep 0.1; done
    for _ in \$(seq 1 100); do [ \$(grep -c '^request' /tmp/secd.out) -ge 3 ] && break; sleep 0.1; done
    for _ in \$(seq 1 50); do [ \$(count 'connection HANGUP') -ge 3 ] && break; sleep 0.1; done
    sed 's/^/secd: /' /tmp/secd.out
    kill -TERM \$cap; wait \$cap
    kill -0 \$p && echo running
    kill -TERM \$sd; wait \$sd
    kill -TERM \$p; gone \$p && echo ended
    [ -e /tmp/.fifo.from.secd ] || echo 'fifo removed'")
  echo "$out" | grep -q '^no ' && fail "$out"
  echo "$out" | grep -qx 'reply fifo' || fail "no reply FIFO: $out"
  n=$(echo "$out" | grep -c '^secd: request len=532 type=11 ref=[0-9a-f]* link=0 challenge=.\{9\}$')
  [ "$n" -ge 3 ] || fail "not three token requests with the challenge: $out"
  [ "$(grep -c 'set_local_passwd ioctl passed, id siteA$' "$log")" -ge 2 ] || fail "tokens not installed"
  [ "$(grep -c 'set_token_ioctl ioctl passed$' "$log")" -ge 2 ] || fail "token events not sent"
  grep -q 'do_sec_card_ioctl ioctl passed$' "$log" || fail "card mode not set"
  grep -q 'sec_fifo [0-9]* connection HANGUP$' "$log" || fail "no request connection closed"
  echo "$out" | grep -qx running || fail "the daemon ended: $out"
  echo "$out" | grep -qx ended || fail "no exit: $out"
  echo "$out" | grep -qx 'fifo removed' || fail "the reply FIFO was left: $out"
  # lcp sent the token as the PAP password after the round: the trace
  # blanks passwords, but the token's length (13) is not the configured
  # passwords' (9)
  decoded=$(tshark -r "$site/ppp.pcap" -V 2>&1)
  echo "$decoded" | grep -q 'Password-Length: 9$' || fail "no first PAP request: $decoded"
  echo "$decoded" | grep -q 'Password-Length: 13$' || fail "no PAP request with the token: $decoded"
  echo "$decoded" | grep -q 'Message: KRVL-CHAL' || fail "no challenge in the trace"
  no_token_logged
  ;;
no_secured)
  # No secured: the request is lost and logged; LCP stays up, the daemon too.
  out=$(in_site "
    sec_standin serve $token 0 > /tmp/secd.out 2>&1 & sd=\$!
    for _ in \$(seq 1 100); do grep -q ready /tmp/secd.out && break; sleep 0.1; done
    kill -TERM \$sd; wait \$sd
    $start >/dev/null 2>&1; wait_for '$ready' || { echo 'no daemon'; exit 3; }
    p=\$(daemon_pid)
    send 9
    wait_for 'you may need to run secured' 100 || echo 'no error line'
    sleep 0.5
    kill -0 \$p && echo running
    kill -TERM \$p; gone \$p")
  echo "$out" | grep -q '^no ' && fail "$out"
  echo "$out" | grep -qx running || fail "the daemon ended: $out"
  grep -q "ERROR: ppp_need_token: can't open fifo$" "$log" || fail "no open error"
  grep -q 'set_local_passwd' "$log" && fail "a token was installed"
  no_token_logged
  ;;
replies)
  # Replies that are refused: from another user (closed unread), naming no
  # current path, a link index out of range.  A link at the reply FIFO's
  # path before the start is replaced, its target untouched.
  out=$(in_site "
    echo keep > /tmp/target; ln -s /tmp/target /tmp/.fifo.from.secd
    $start >/dev/null 2>&1; wait_for '$ready' || { echo 'no daemon'; exit 3; }
    p=\$(daemon_pid)
    [ -p /tmp/.fifo.from.secd ] && [ ! -L /tmp/.fifo.from.secd ] && echo 'reply fifo'
    [ \"\$(cat /tmp/target)\" = keep ] && echo 'target kept'
    ref=\$(sed -n 's/.*start_ppp: PPP starting p \([0-9a-f]*\) .*/\1/p' \$L | head -1)
    setpriv --reuid 65534 --regid 65534 --clear-groups timeout 20 sec_standin reply 1 0 $token
    wait_for 'connection from uid 65534 gid 65534 refused' 50 || echo 'no refusal'
    timeout 20 sec_standin reply 7fff0000 0 $token
    wait_for 'do_sec_token_ioctl, invalid path 7fff0000' 50 || echo 'no invalid path'
    timeout 20 sec_standin reply 1 10 $token
    wait_for 'do_sec_token_ioctl, invalid path 1$' 50 || echo 'no invalid link'
    kill -0 \$p && echo running
    kill -TERM \$p; gone \$p")
  echo "$out" | grep -q '^no ' && fail "$out"
  echo "$out" | grep -qx 'reply fifo' || fail "no reply FIFO in place of the link: $out"
  echo "$out" | grep -qx 'target kept' || fail "the link's target changed: $out"
  echo "$out" | grep -qx running || fail "the daemon ended: $out"
  grep -q 'set_local_passwd' "$log" && fail "a refused reply was installed"
  no_token_logged
  ;;
card|card_silent)
  # secured and the stand-in operator tool: each challenge reaches the
  # tool, whose token goes out as the PAP password (ok); or the tool never
  # answers (silent): nothing is installed, the daemon stays up.
  mode=ok; [ "$case_name" = card_silent ] && mode=silent
  mkdir -p "$site/tools"
  cp "$bin/cardask" "$site/tools/cardask"
  printf 'secret card-Secret9\npeer op1\nmode %s\n' $mode > "$site/tools/cardask.conf"
  tok=$("$bin/cardask" --token card-Secret9 KRVL-CHAL)
  [ -n "$tok" ] || fail "no token from the card"
  out=$(in_site "
    sec_standin server-mode || echo 'no server mode'
    secured -d 9 >/dev/null 2>&1
    for _ in \$(seq 1 100); do [ -p /tmp/.fifo.to.secd ] && break; sleep 0.1; done
    $start >/dev/null 2>&1; wait_for '$ready' || { echo 'no daemon'; exit 3; }
    p=\$(daemon_pid)
    lcpcap $site/ppp.pcap & cap=\$!
    sleep 0.3
    send 9
    if [ $mode = ok ]; then
      for _ in \$(seq 1 100); do [ \$(count 'set_token_ioctl ioctl passed') -ge 2 ] && break; sleep 0.1; done
      for _ in \$(seq 1 100); do [ \$(count 'ppp_need_token: putmsg passed') -ge 3 ] && break; sleep 0.1; done
    else
      for _ in \$(seq 1 100); do [ \$(count 'ppp_need_token: putmsg passed') -ge 2 ] && break; sleep 0.1; done
      for _ in \$(seq 1 30); do [ \$(grep -c '^end' $site/tools/cardask.calls 2>/dev/null) -ge 2 ] && break; sleep 0.1; done
      sleep 1
    fi
    kill -TERM \$cap; wait \$cap
    kill -0 \$p && echo running
    kill -TERM \$(pgrep -x secured)
    kill -TERM \$p; gone \$p")
  echo "$out" | grep -q '^no ' && fail "$out"
  echo "$out" | grep -qx running || fail "the daemon ended: $out"
  [ "$(grep -c '^arg=KRVL-CHAL$' "$site/tools/cardask.calls")" -ge 2 ] || fail "the tool did not get the challenge: $(cat "$site/tools/cardask.calls")"
  decoded=$(tshark -r "$site/ppp.pcap" -V 2>&1)
  if [ $mode = ok ]; then
    [ "$(grep -c 'set_local_passwd ioctl passed, id op1$' "$log")" -ge 2 ] || fail "tokens not installed"
    echo "$decoded" | grep -q "Password-Length: ${#tok}\$" || fail "no PAP request with the token's length ${#tok}"
  else
    grep -q 'set_local_passwd' "$log" && fail "a token was installed"
    echo "$decoded" | grep -q "Password-Length: ${#tok}\$" && [ ${#tok} -ne 9 ] && fail "a token went out"
  fi
  grep -q -- "$tok" "$log" && fail "the token reached the log"
  no_token_logged
  ;;
*)
  fail "unknown case"
  ;;
esac
[ -n "${KEEP_LOG:-}" ] && cat "$log"
echo "PASS [$case_name]"
