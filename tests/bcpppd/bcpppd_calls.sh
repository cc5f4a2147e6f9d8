#!/usr/bin/env bash
# Calls of bcpppd through the access module, in the lab with the real lcp
# and pppctl: calls offered and answered, dialling on demand, calls that
# fail, hunting and the path closed between attempts.  The module is the
# stand-in lib/testmod/l4appip.so, told what the network does through
# /tmp/testmod.ctl.  Usage: bcpppd_calls.sh BUILD_DIR CASE
set -u
build=$1
case_name=$2
bin=$build/bin
site=$(mktemp -d /tmp/bcpppd_calls.XXXXXX)
trap 'rm -rf "$site"' EXIT
mkdir -p "$site/etc" "$site/var"
log=$site/var/log
cf=$site/etc/bcppp.cf

fail() {
  echo "FAIL [$case_name]: $*"
  [ -f "$log" ] && { echo "--- log"; cat "$log"; }
  exit 1
}

# Path siteB on ifppp0: calls answered from its numbers, placed to them.
config() {
  cat > "$cf" <<CF
version 1
ifconfig ifppp0
isdn_path
name siteB
interface ifppp0
called_number 5552001 1 any A data64
chap_name siteA
chap_secret TopS3cretValue
chap_peer_name siteB
chap_peer_secret PeerS3cretValue
$(printf '%s\n' "$@")
CF
  chmod 600 "$cf"
}

# The daemon with the stand-in module; the bandwidth case has the daemon
# call itself over the pair driver instead (bcpppd_pairmod.so), siteB on
# ifppp0 calling siteA on ifppp1.
daemon='bcpppd -P /opt/KRVLisdn/lib/testmod -d 2'
ifaces=ifppp0
in_site() {
  local mods="--module $build/lib/kernel/lcp.so --module $build/lib/kernel/pppctl.so --module $build/lib/kernel/ifppp.so"
  "$bin/labsite" --dir "$site" --streamhost-args "$mods --ifppp $ifaces" \
    --timeout 60 --grace 1 -- bash -c "
    L=/var/opt/KRVLisdn/log
    wait_for() { for _ in \$(seq 1 \${2:-100}); do grep -q -- \"\$1\" \$L 2>/dev/null && return 0; sleep 0.1; done; return 1; }
    count() { grep -c -- \"\$1\" \$L 2>/dev/null; }
    wait_count() { for _ in \$(seq 1 \${3:-100}); do [ \$(count \"\$1\") -ge \$2 ] && return 0; sleep 0.1; done; return 1; }
    daemon_pid() { sed -n 's/.*PPP connection manager (\([0-9]*\)) started.*/\1/p' \$L | tail -1; }
    gone() { for _ in \$(seq 1 100); do kill -0 \$1 2>/dev/null || return 0; sleep 0.1; done; return 1; }
    ctl() { timeout 5 sh -c \"echo '\$1' > /tmp/testmod.ctl\" || echo 'no module'; }
    for i in ${ifaces//,/ }; do
      for _ in \$(seq 1 100); do grep -q \"ip: \$i is up over\" $site/console.log && break; sleep 0.1; done
    done
    ip addr add 10.9.0.1 peer 10.9.0.2 dev ifppp0 && ip link set ifppp0 up
    [ $ifaces = ifppp0 ] || { ip addr add 10.9.0.2 peer 10.9.0.1 dev ifppp1 && ip link set ifppp1 up; }
    ip route add 10.77.0.0/24 dev ifppp0
    send() { echo probe > /dev/udp/10.77.0.5/9; }
    # pppctl keeps a packet waiting for a call about ten seconds; only
    # traffic after that asks for a connection again.
    send_until() { for _ in \$(seq 1 \${3:-60}); do send; sleep 0.5; [ \$(count \"\$1\") -ge \${2:-1} ] && return 0; done; return 1; }
    $daemon >/dev/null 2>&1
    wait_for ' module: bcl_init' || { echo 'no daemon'; exit 3; }
    # The interfaces are registered after the module's bcl_init, then the
    # reply FIFO is attached: a packet before that asks no one, and its
    # interface asks again only 10 s on.
    for _ in \$(seq 1 100); do [ -p /tmp/.fifo.from.secd ] && break; sleep 0.1; done
    [ -p /tmp/.fifo.from.secd ] || { echo 'no interfaces registered'; exit 3; }
    p=\$(daemon_pid)
    $1
    kill -0 \$p && echo running
    kill -TERM \$p; gone \$p && echo ended"
}

check_common() {
  echo "$out" | grep -q '^no ' && fail "$out"
  echo "$out" | grep -qx running || fail "the daemon ended: $out"
  echo "$out" | grep -qx ended || fail "no exit: $out"
  grep -q 'S3cretValue' "$log" && fail "a secret reached the log"
  return 0
}

case $case_name in
answer)
  # Calls offered by the module: one from a configured number (matched
  # from the right), one from a stranger, one without a number; the far
  # side clears the first, and the path takes the next call.
  config
  out=$(in_site "
    ctl 'offer 0305552001'; wait_for 'call_cfm: FROM 0305552001 connected' || echo 'no connect'
    ctl 'offer 777'; wait_for 'test module: call from 777 refused' || echo 'no refusal'
    ctl 'offer -'; wait_for 'incoming call has no calling address' || echo 'no temporary path'
    ctl 'clear 0305552001'; wait_for 'terminate_path: TERMINATED' || echo 'no tear-down'
    ctl 'offer 5552001'; wait_for 'call_cfm: FROM 5552001 connected' || echo 'no second connect'
    ctl 'stale'; wait_for 'test module: stale reports given' || echo 'no stale reports'")
  check_common
  # Reports for a call no link holds are logged; the daemon goes on.
  grep -q "call_cfm: can't find path, call_handle 424242$" "$log" || fail "stale confirmation not logged"
  grep -q "disc_ind: can't find path, call_handle 424242$" "$log" || fail "stale clearing not logged"
  grep -q 'call_cfm: FROM 0305552001 connected, b_fd [0-9]* B 1 rate 64$' "$log" || fail "no connect line"
  grep -q "call_ind: can't find free path with peer_system_name 777$" "$log" || fail "stranger not refused"
  grep -q 'get_incoming_path: incoming call has no calling address, using PAP?CHAP to find path, temp [0-9a-f]* p->type 1$' \
    "$log" || fail "no temporary path line"
  # The far side cleared it: no clear request, the handle closed all the same.
  grep -q 'test module: bcl_disc_req' "$log" && fail "a clear request after the far side cleared"
  ;;
dial)
  # A packet for the interface dials link 0 with its number and call
  # parameters; the call connects.
  config 'overlap_sending on'
  out=$(in_site "
    ctl 'mode connect'
    send; wait_for 'call_cfm: TO   5552001 connected' || echo 'no call'")
  check_common
  grep -q 'process_ifppp_msg: CONNECTION REQUEST, ifppp0 needs connection$' "$log" || fail "no connection request"
  grep -q 'outgoing_call:  p [0-9a-f]* linkid 0 mode 0$' "$log" || fail "no outgoing call line"
  grep -q 'test module: bcl_call_req 5552001 service D nai -1 profile 1 grouping 1 overlap 1$' "$log" ||
    fail "connect request not as configured"
  grep -q 'call_cfm: TO   5552001 connected, b_fd [0-9]* B 2 rate 64$' "$log" || fail "no connect line"
  ;;
refused)
  # A call the module refuses is torn down; the path dials again when
  # pppctl next asks for a connection.
  config
  out=$(in_site "
    send; wait_for 'outgoing_call: call to 5552001 failed, linkid 0' || echo 'no failure'
    send_until 'outgoing_call: call to 5552001 failed' 2 || echo 'no second attempt'")
  check_common
  grep -q 'terminate_path: TERMINATED p [0-9a-f]* state 0 linkid 0$' "$log" || fail "link not torn down"
  [ "$(grep -c 'test module: bcl_disc_req -1$' "$log")" = 2 ] || fail "no clear request for each attempt"
  ;;
hunt)
  # Hunt mode: each number is tried a second after the one before fails;
  # the hunt ends with the last.
  config 'hunt_mode on' 'called_number 5552002 1 any A data64' 'called_number 5552003 1 any B data56'
  out=$(in_site "
    ctl 'mode busy'
    send; wait_for 'test module: bcl_call_req 5552003' 60 || echo 'no third number'
    wait_count 'terminate_path: TERMINATED' 3 || echo 'no end of the hunt'
    sleep 1.5
    echo calls=\$(count 'test module: bcl_call_req')")
  check_common
  echo "$out" | grep -qx 'calls=3' || fail "the hunt did not end with the last number: $out"
  grep -q 'outgoing_call:  p [0-9a-f]* linkid 1 mode 2$' "$log" || fail "link 1 not hunted"
  grep -q 'test module: bcl_call_req 5552003 service K nai -1 profile 2 grouping 1 overlap 0$' "$log" ||
    fail "third number's parameters"
  # Busy numbers are cleared by the network: no clear requests.
  grep -q 'test module: bcl_disc_req' "$log" && fail "a clear request for a busy number"
  nums=$(sed -n 's/.*test module: bcl_call_req \(555200[0-9]\).*/\1/p' "$log" | tr '\n' ' ')
  [ "$nums" = "5552001 5552002 5552003 " ] || fail "hunt order: $nums"
  # About a second apart: three calls within a few seconds, not at once.
  t=$(sed -n 's/^\([0-9:]*\) .*test module: bcl_call_req.*/\1/p' "$log" | sort -u | wc -l)
  [ "$t" -ge 2 ] || fail "the numbers were not tried a second apart"
  ;;
reenable)
  # reenable_timeout: after an attempt the path refuses calls for that
  # long, then it is open again.
  config 'reenable_timeout 12'
  out=$(in_site "
    ctl 'mode busy'
    send; wait_for 'test module: 5552001 is busy' || echo 'no call'
    send_until 'is momentarirly DISABLED , try later' 1 40 || echo 'no refusal while disabled'
    wait_for 'reenabling path' 60 || echo 'no reenabling'")
  check_common
  grep -q 'disabling path [0-9a-f]*$' "$log" || fail "no disabling line"
  [ "$(grep -c 'test module: bcl_call_req' "$log")" = 1 ] || fail "a call while disabled"
  ;;
nak)
  # A RIP packet is refused with IFPPP_CONN_NAK, so pppctl drops what
  # waited: the next ordinary packet dials at once, not once the wait
  # has run out.
  config
  out=$(in_site "
    echo rip > /dev/udp/10.77.0.5/520; wait_for 'process_ifppp_msg:RIP/router packets' || echo 'no refusal'
    sleep 0.3
    send; wait_for 'test module: bcl_call_req 5552001' 30 || echo 'no call after the refusal'")
  check_common
  [ "$(grep -c 'test module: bcl_call_req' "$log")" = 1 ] || fail "the RIP packet dialled"
  ;;
async)
  # A connection request for a path that is not an ISDN path: the call
  # cannot be placed, and that is all.
  cat > "$cf" <<CF
version 1
ifconfig ifppp0
path
name serial
interface ifppp0
CF
  chmod 600 "$cf"
  out=$(in_site "
    send; wait_for 'outgoing_call: invalid media type' || echo 'no refusal'
    sleep 0.3")
  check_common
  grep -q 'test module: bcl_call_req' "$log" && fail "a call for a path that is not an ISDN path"
  grep -q 'terminate_path: TERMINATED p [0-9a-f]* state 0 linkid 0$' "$log" || fail "link not back to inactive"
  ;;
reload)
  # SIGHUP with a call up: the link is taken down (its handle closed, the
  # module sees the clear request), the file is read again, and the new
  # path takes the next call.
  config
  out=$(in_site "
    ctl 'offer 5552001'; wait_for 'call_cfm: FROM 5552001 connected' || echo 'no connect'
    kill -HUP \$p; wait_for 'test module: call 5552001 cleared by the daemon' || echo 'no clearing'
    wait_count 'SUCCESSFUL configuration' 2 || echo 'no second reading'
    ctl 'offer 5552001'; wait_count 'call_cfm: FROM 5552001 connected' 2 || echo 'no call after the reload'")
  check_common
  grep -q 'catch_sighup: HUP caught$' "$log" || fail "no HUP line"
  ;;
band)
  # Bandwidth on demand with lcp's real counters: traffic above the add
  # threshold of siteB's one link (1% of 64 kbit/s) asks for its second
  # link; the pair is taken, so that call fails, is retried once, and the
  # link is suspended.  The daemon stays up throughout.
  daemon='env PAIRMOD_CALLER=1000 bcpppd -b bcpppd_pairmod.so -d 2'
  ifaces=ifppp0,ifppp1
  cat > "$cf" <<CF
version 1
ifconfig ifppp0
ifconfig ifppp1
isdn_path
name siteB
interface ifppp0
called_number 2000 1 any A data64
called_number 2000 1 any A data64
bandwidth_controller on
hiwat 1
hicnt 1
link_retry_count 2
will_do_authentication chap
require_authentication chap
chap_name siteA
chap_secret AtoB-S3cretValue
chap_peer_name siteB
chap_peer_secret BtoA-S3cretValue
isdn_path
name siteA
interface ifppp1
called_number 1000 1 any A data64
will_do_authentication chap
require_authentication chap
chap_name siteB
chap_secret BtoA-S3cretValue
chap_peer_name siteA
chap_peer_secret AtoB-S3cretValue
CF
  chmod 600 "$cf"
  out=$(in_site "
    send; wait_for 'interface ifppp0, link 0, timeout set' 100 || echo 'no link up'
    for _ in \$(seq 1 100); do send; head -c 300 /dev/zero > /dev/udp/10.77.0.5/9; sleep 0.1
      grep -q 'link 1 SUSPENDED' \$L && break; done
    wait_for 'link 1 SUSPENDED' 1 || echo 'no suspension'
    sleep 2.5
    echo calls=\$(count 'pair module: call to 2000')")
  check_common
  grep -q 'BAND: adding link in [0-9]* or out [0-9]* > hi_th 640$' "$log" || fail "no add decision"
  grep -q 'hits 1 >= cnt 1, active 1 < maxlnk 2, first_inactive 1 != -1$' "$log" || fail "no add reasons"
  [ "$(grep -c 'outgoing_call: call to 2000 failed, linkid 1$' "$log")" = 2 ] || fail "not tried twice"
  # After the suspension no further calls: the first and the two tries.
  echo "$out" | grep -qx 'calls=3' || fail "calls after the suspension: $out"
  # The rates were measured: one direction above the threshold.
  out_rate=$(sed -n 's/.*BAND: adding link in [0-9]* or out \([0-9]*\) >.*/\1/p' "$log" | head -1)
  in_rate=$(sed -n 's/.*BAND: adding link in \([0-9]*\) or .*/\1/p' "$log" | head -1)
  [ $((in_rate > 640 || out_rate > 640)) = 1 ] || fail "rates $in_rate/$out_rate"
  ;;
*)
  fail "unknown case"
  ;;
esac
[ -n "${KEEP_LOG:-}" ] && cat "$log"
echo "PASS [$case_name]"
