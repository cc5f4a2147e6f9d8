#!/usr/bin/env bash
# PPP through bcpppd with the real lcp and pppctl: one daemon whose two
# paths call each other over the pair driver (the access module
# bcpppd_pairmod.so), on the TUN interfaces ifppp0 and ifppp1 of one site.
# Usage: bcpppd_ppp.sh BUILD_DIR CASE
set -u
build=$1
case_name=$2
bin=$build/bin
site=$(mktemp -d /tmp/bcpppd_ppp.XXXXXX)
trap 'rm -rf "$site"' EXIT
mkdir -p "$site/etc" "$site/var"
log=$site/var/log
cf=$site/etc/bcppp.cf

fail() {
  echo "FAIL [$case_name]: $*"
  [ -f "$log" ] && { echo "--- log"; cat "$log"; }
  [ -f "$site/console.log" ] && { echo "--- console"; tail -50 "$site/console.log"; }
  exit 1
}

# Path siteB on ifppp0 calls 2000; path siteA on ifppp1 answers calls from
# 1000.  CHAP in both directions, a secret each way.
config() {
  local a_secret=${1:-AtoB-S3cr3t} extra_a=${2:-} extra_b=${3:-}
  cat > "$cf" <<CF
version 1
ifconfig ifppp0
ifconfig ifppp1
isdn_path
name siteB
interface ifppp0
called_number 2000 1 any A data64
will_do_authentication chap
require_authentication chap
chap_name siteA
chap_secret $a_secret
chap_peer_name siteB
chap_peer_secret BtoA-S3cr3t
inactivity_timeout 30
$extra_a
isdn_path
name siteA
interface ifppp1
called_number 1000 1 any A data64
will_do_authentication chap
require_authentication chap
chap_name siteB
chap_secret BtoA-S3cr3t
chap_peer_name siteA
chap_peer_secret AtoB-S3cr3t
inactivity_timeout 30
$extra_b
CF
  chmod 600 "$cf"
}

in_site() {
  local mods="--module $build/lib/kernel/lcp.so --module $build/lib/kernel/pppctl.so --module $build/lib/kernel/ifppp.so"
  "$bin/labsite" --dir "$site" --streamhost-args "$mods --ifppp ifppp0,ifppp1" \
    --timeout 90 --grace 1 -- bash -c "
    L=/var/opt/KRVLisdn/log
    wait_for() { for _ in \$(seq 1 \${2:-100}); do grep -q -- \"\$1\" \$L 2>/dev/null && return 0; sleep 0.1; done; return 1; }
    count() { grep -c -- \"\$1\" \$L 2>/dev/null; }
    daemon_pid() { sed -n 's/.*PPP connection manager (\([0-9]*\)) started.*/\1/p' \$L | tail -1; }
    gone() { for _ in \$(seq 1 100); do kill -0 \$1 2>/dev/null || return 0; sleep 0.1; done; return 1; }
    # The daemon registers the interfaces after the module's bcl_init: a
    # packet before that asks no one, and its interface asks again only
    # 10 s on.  The reply FIFO is made right after the registration.
    daemon_up() { wait_for 'pair module: bcl_init' && wait_for '\\[pppd\\] create_sec_fifo'; }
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

case $case_name in
up)
  # A packet for ifppp0 dials; CHAP both ways, IPCP, both links in their
  # bundles, the default route; the idle time-out clears it, SIGTERM
  # removes the default route.
  config AtoB-S3cr3t default_route
  out=$(in_site "
    lcpcap $site/ppp.pcap & cap=\$!
    # it writes the file's header once the trace device is open
    for _ in \$(seq 1 100); do [ -s $site/ppp.pcap ] && break; sleep 0.05; done
    $start >/dev/null 2>&1; daemon_up || { echo 'no daemon'; exit 3; }
    p=\$(daemon_pid)
    send 9
    wait_for 'interface ifppp0, link 0, timeout set' 100 || echo 'no bundle A'
    wait_for 'interface ifppp1, link 0, timeout set' 100 || echo 'no bundle B'
    for _ in \$(seq 1 200); do [ \$(count 'process_ppp_msg: IP_NCP up') -ge 2 ] && break; sleep 0.1; done
    echo ipcp=\$(count 'process_ppp_msg: IP_NCP up')
    kill -TERM \$cap; wait \$cap
    for _ in \$(seq 1 200); do ip route show | grep -q '^default' && break; sleep 0.1; done
    ip route show > /tmp/routes.up
    cat /tmp/routes.up | sed 's/^/route: /'
    kill -TERM \$p; gone \$p && echo ended
    ip route show | sed 's/^/after: /'")
  echo "$out" | grep -q '^no ' && fail "$out"
  echo "$out" | grep -qx 'ipcp=2' || fail "IPCP not up on both paths: $out"
  echo "$out" | grep -q '^route: default via 10.9.0.2 ' || fail "no default route: $out"
  echo "$out" | grep -q '^after: default' && fail "default route left after SIGTERM: $out"
  echo "$out" | grep -qx ended || fail "no exit: $out"
  grep -q 'start_ppp: PPP starting p [0-9a-f]* linkid 0' "$log" || fail "no PPP start"
  # lcp's trace as tshark reads it: LCP, CHAP both ways, IPCP, none malformed
  decoded=$(tshark -r "$site/ppp.pcap" 2>&1)
  for proto in 'LCP' 'CHAP.*Challenge' 'CHAP.*Success' 'IPCP.*Configuration Ack'; do
    echo "$decoded" | grep -q -- "$proto" || fail "no $proto in the trace: $decoded"
  done
  # The probe's payload is nobody's protocol: by its random source port
  # tshark may take it for one (41170: Manolito) and find it malformed.
  bad=$(tshark -r "$site/ppp.pcap" -Y '_ws.malformed && !udp' 2>&1 | grep -v 'Running as user')
  [ -z "$bad" ] || fail "a malformed frame in the trace: $bad"
  grep -q 'set_authentication local 1 remote 1$' "$log" || fail "no CHAP set-up"
  grep -q 'configure_chap: name   siteA$' "$log" || fail "no CHAP name"
  grep -q 'process_ppp_msg: LCP up state 5$' "$log" || fail "no LCP up"
  grep -q 'add_to_bundle:first link' "$log" || fail "no bundle"
  grep -q 'S3cr3t' "$log" && fail "a secret reached the log"
  ;;
idle)
  # No traffic for the idle time: the call is cleared, the default route
  # goes; the next packet dials again.
  config AtoB-S3cr3t 'default_route
inactivity_timeout 8' 'inactivity_timeout 8'
  out=$(in_site "
    $start >/dev/null 2>&1; daemon_up || { echo 'no daemon'; exit 3; }
    p=\$(daemon_pid)
    ipcp_up() { for _ in \$(seq 1 300); do [ \$(count 'process_ppp_msg: IP_NCP up') -ge \$1 ] && return 0; sleep 0.1; done; return 1; }
    send 9
    ipcp_up 2 || echo 'no first IPCP'
    for _ in \$(seq 1 200); do ip route show | grep -q '^default' && break; sleep 0.1; done
    ip route show | grep -q '^default' && echo 'default route up'
    wait_for 'disconnect: disconnected connection(s) from  ifppp0' 150 || echo 'no idle clear'
    for _ in \$(seq 1 200); do [ \$(count 'terminate_path: TERMINATED') -ge 2 ] && break; sleep 0.1; done
    ip route show | grep -q '^default' && echo 'default route left'
    send 9
    ipcp_up 4 || echo 'no second IPCP'
    echo calls=\$(count 'pair module: call to')
    kill -0 \$p && echo running
    kill -TERM \$p; gone \$p")
  echo "$out" | grep -q '^no ' && fail "$out"
  echo "$out" | grep -qx 'default route up' || fail "no default route: $out"
  echo "$out" | grep -qx 'default route left' && fail "the idle clear left the default route: $out"
  echo "$out" | grep -qx 'calls=2' || fail "no second call: $out"
  echo "$out" | grep -qx running || fail "the daemon ended: $out"
  grep -q 'process_ifppp_msg: interface ifppp0 has TIMED OUT$' "$log" || fail "no time-out line"
  grep -q 'terminate_path: last link$' "$log" || fail "no last-link tear-down"
  ;;
rip)
  # With ip_spoofing (the default) a RIP packet does not dial.
  config
  out=$(in_site "
    $start >/dev/null 2>&1; daemon_up || { echo 'no daemon'; exit 3; }
    p=\$(daemon_pid)
    send 520
    wait_for 'process_ifppp_msg:RIP/router packets' || echo 'no refusal'
    sleep 0.5
    echo calls=\$(count 'pair module: call to')
    kill -TERM \$p; gone \$p")
  echo "$out" | grep -q '^no ' && fail "$out"
  echo "$out" | grep -qx 'calls=0' || fail "a RIP packet dialled: $out"
  grep -q 'GOT RIP PACKET' "$log" || fail "classifier line missing"
  ;;
wrong_secret)
  # A wrong CHAP secret: the call is cleared, nothing is routed, the
  # daemon stays up; the secret is never logged.
  config Wrong-S3cr3t default_route
  out=$(in_site "
    $start >/dev/null 2>&1; daemon_up || { echo 'no daemon'; exit 3; }
    p=\$(daemon_pid)
    send 9
    wait_for 'terminate_path: TERMINATED' 150 || echo 'no tear-down'
    sleep 0.5
    kill -0 \$p && echo running
    ip route show | sed 's/^/route: /'
    kill -TERM \$p; gone \$p")
  echo "$out" | grep -q '^no ' && fail "$out"
  echo "$out" | grep -qx running || fail "the daemon ended: $out"
  echo "$out" | grep -q '^route: default' && fail "routed after a failed authentication: $out"
  grep -q 'add_to_bundle' "$log" && fail "a link joined its bundle"
  grep -q 'process_ppp_msg: PPP_AUTH_FAILED, protocol 0xc223$' "$log" || fail "the log does not say why"
  grep -q 'S3cr3t' "$log" && fail "a secret reached the log"
  ;;
*)
  fail "unknown case"
  ;;
esac
[ -n "${KEEP_LOG:-}" ] && cat "$log"
echo "PASS [$case_name]"
