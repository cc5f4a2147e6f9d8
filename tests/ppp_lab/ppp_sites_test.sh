#!/usr/bin/env bash
# IP between the two sites over PPP on ISDN: in each site streamhost with
# lcp, pppctl and the TUN interface ifppp0, sigstackd on one ETSI
# interface, and bcpppd with the access module l4appip.so; one isdnsim.
# A (10.1.0.1, number 1000) has a path to B (10.1.0.2, number 2000) and
# dials it on demand.  Usage: ppp_sites_test.sh BUILD_DIR WORKDIR CASE
#
#   ping          ping from A dials B; CHAP both ways, IPCP; the routes; the
#                 replies; the D-channel captures and lcp's trace; the idle
#                 time-out clears the call and resets the routes; a new
#                 ping dials again; SIGTERM removes every route added
#   wrong_secret  A's CHAP secret is wrong: the call is cleared, nothing
#                 routed, both daemons stay up, the logs say why, no secret
#   rip           a RIP packet for B does not dial
#   short_idle    A's idle time-out 3 s: three calls, each dialled by a
#                 ping whose packets are all answered, each cleared by the
#                 time-out
#   short_idle_mp the same with a multilink bundle on both sites: each
#                 call's frames from A are numbered from 0 on
#
# Other scripts source it for the set-up (PPP_SITES_LIB=1): ppp_sites_start,
# site_config, and the site scripts' helpers in PPP_SITE_PROLOGUE.
set -u
BUILD=$1
. "$(dirname "${BASH_SOURCE[0]}")/sites.sh"

K=/opt/KRVLisdn/lib/kernel
SITES_SH_ARGS="--module $K/lcp.so --module $K/pppctl.so --module $K/ifppp.so ${SITES_SH_ARGS:-}"

# site_config A|B [A's secret] [more lines for A's path]: bcppp.cf of a site.
site_config() {
  local s=$1 a_secret=${2:-A-to-B-s3cret} extra=${3:-}
  local cf=$WORK/site-$s/etc/bcppp.cf
  if [ "$s" = A ]; then
    cat > "$cf" <<CF
version 1
ifconfig ifppp0
isdn_path
name siteB
interface ifppp0
called_number 2000 1 any A data64
will_do_authentication chap
require_authentication chap
chap_name siteA
chap_secret $a_secret
chap_peer_name siteB
chap_peer_secret B-to-A-s3cret
default_route
$extra
CF
    chmod 600 "$cf"
  else
    cat > "$cf" <<CF
version 1
ifconfig ifppp0
isdn_path
name siteA
interface ifppp0
called_number 1000 1 any A data64
will_do_authentication chap
require_authentication chap
chap_name siteB
chap_secret B-to-A-s3cret
chap_peer_name siteA
chap_peer_secret A-to-B-s3cret
inactivity_timeout 60
CF
    chmod 600 "$cf"
  fi
}

# In a site, before the case's commands: its address on ifppp0, bcpppd.
read -r -d '' PPP_SITE_PROLOGUE <<'SH'
count() { grep -c -- "$1" "$LOG" 2>/dev/null; }
daemon_pid() { sed -n 's/.*PPP connection manager (\([0-9]*\)) started.*/\1/p' "$LOG" | tail -1; }
gone() { local n=100; while kill -0 "$1" 2>/dev/null; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done; }
if_wait() { local n=100; until grep -q "ip: $1 is up over" "$LABSITE_DIR/console.log" 2>/dev/null; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done; }
ppp_up() {  # LOCAL PEER: ifppp0 configured and up, bcpppd started
    if_wait ifppp0 || { echo "site $SITE: no ifppp0" >&2; return 1; }
    ip addr add "$1" peer "$2" dev ifppp0 && ip link set ifppp0 up || return 1
    bcpppd -d 9 > /dev/null 2>&1 || { echo "site $SITE: bcpppd did not start" >&2; return 1; }
    log_wait 'bcl_init: listening on' 10 || { echo "site $SITE: no l4appip listener" >&2; return 1; }
    # The daemon registers the interfaces after its listener: a packet
    # before that asks no one, and its interface asks again only 10 s on.
    log_wait '\[pppd\] create_sec_fifo' 30 || { echo "site $SITE: interfaces not registered" >&2; return 1; }
    BCPPPD=$(daemon_pid)
}
ppp_down() { kill -TERM "$BCPPPD" 2>/dev/null; gone "$BCPPPD"; }
# pppsniff into $W/sniff.out and .err, S its pid; it listens once its stream
# is open: stdin, stdout, stderr, the host connection, the stream.
sniff_start() {
    pppsniff > $W/sniff.out 2> $W/sniff.err & S=$!
    local n=100; until [ "$(ls /proc/$S/fd | wc -l)" -ge 5 ]; do n=$((n - 1)); [ $n -gt 0 ] || break; sleep 0.1; done
}
# the daemon adds the default route once IPCP is up, maybe after the first reply
default_wait() { local n=200; until ip route show | grep -q '^default'; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done; }
SH

# open_path_config [more lines]: A's path to B (PATH_NUMBER, 2000) without
# authentication, for a far end that does none (hostppp, pppd).
open_path_config() {
  local cf=$WORK/site-A/etc/bcppp.cf
  printf 'version 1\nifconfig ifppp0\nisdn_path\nname siteB\ninterface ifppp0\ncalled_number %s 1 any A data64\nwill_do_authentication off\nrequire_authentication off\n%s\n' "${PATH_NUMBER:-2000}" "${1:-}" > "$cf"
  chmod 600 "$cf"
}

# run_hostppp_b ARGS [SECS]: site B is hostppp (10.1.0.2) with ARGS until A
# is done (at most SECS, default 100); its events in $W/host.out.
run_hostppp_b() {
  site_run B "
hostppp -a 10.1.0.2 $1 > \$W/host.out 2> \$W/host.err & HP=\$!
n=100; until grep -q listening \$W/host.out 2>/dev/null; do n=\$((n - 1)); [ \$n -gt 0 ] || exit 1; sleep 0.1; done
touch \$W/b.ready
site_wait \$W/a.done ${2:-100}
echo b_running=1 > \$W/b.state
kill -TERM \$HP; wait \$HP
exit 0" > "$WORK/b.out" 2>&1 &
  ISDN_PIDS+=($!)
  B_JOB=$!
}

ppp_sites_start() {
  sites_start "$1" || return 1
  site_config A "${2:-}" "${3:-}"
  site_config B
}

# site B: answers until A says it is done; [CMDS] run before its bcpppd
# starts; B_ADDRS: its address and its peer's (10.1.0.2 10.1.0.1)
run_site_b() {
  site_run B "$PPP_SITE_PROLOGUE
${1:-}
ppp_up ${B_ADDRS:-10.1.0.2 10.1.0.1} || exit 1
touch \$W/b.ready
site_wait \$W/a.done ${B_WAIT:-100}
echo b_running=\$(kill -0 \$BCPPPD 2>/dev/null && echo 1 || echo 0) > \$W/b.state
ppp_down
log_wait 'free_context:' 5
exit 0" > "$WORK/b.out" 2>&1 &
  ISDN_PIDS+=($!)
  B_JOB=$!
}

# site A: the case's commands, then a.done for B; A_ADDRS: its address
# and its peer's (10.1.0.1 10.1.0.2)
run_site_a() {
  site_run A "$PPP_SITE_PROLOGUE
site_wait \$W/b.ready 30 || { echo 'site B not ready' >&2; touch \$W/a.done; exit 1; }
lcpcap \$W/ppp-A.pcap & CAP=\$!
ppp_up ${A_ADDRS:-10.1.0.1 10.1.0.2} || { touch \$W/a.done; exit 1; }
$1
kill -TERM \$CAP; wait \$CAP
touch \$W/a.done
exit 0" > "$WORK/a.out" 2>&1
}

# answered FILE N: ping's replies include icmp_seq 1 to N.  Packets sent
# while the call comes up wait for IPCP and must all be answered; ping stops
# at N replies, so one sent after them may count as lost.
answered() {
  local i
  for i in $(seq 1 "$2"); do grep -q "icmp_seq=$i " "$1" || return 1; done
}

[ -n "${PPP_SITES_LIB:-}" ] && return 0

WORKDIR=$2
CASE=$3
LOGA=
LOGB=

show_logs() {
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  echo "--- log A"; cat "$(site_log A)"; echo "--- log B"; cat "$(site_log B)"
}

case $CASE in
ping)
  ppp_sites_start "$WORKDIR" A-to-B-s3cret 'inactivity_timeout 6' || { finish; exit 1; }
  run_site_b
  run_site_a '
ping -n -c 3 -w 30 10.1.0.2 > $W/ping1.out 2>&1
default_wait || echo "no default route after the first ping" >&2
ip route show > $W/routes.up
log_wait "disconnect: disconnected connection(s) from  ifppp0" 30
log_wait "terminate_path: TERMINATED" 10
sleep 0.5
ip route show > $W/routes.idle
ip addr show ifppp0 > $W/addr.idle
ping -n -c 2 -w 30 10.1.0.2 > $W/ping2.out 2>&1
default_wait || echo "no default route after the second ping" >&2
ip route show > $W/routes.again
ppp_down
ip route show > $W/routes.term'
  rc=$?
  wait "$B_JOB"
  sites_stop
  LOGA=$(site_log A); LOGB=$(site_log B)
  [ $rc = 0 ] || fail "site A ended with $rc"
  grep -q 'icmp_seq=1 ' "$W/ping1.out" || fail "the first packet (the one that dialled) was not answered: $(cat "$W/ping1.out")"
  answered "$W/ping1.out" 3 || fail "pings lost: $(cat "$W/ping1.out")"
  grep -q '^default via 10.1.0.2 dev ifppp0' "$W/routes.up" || fail "no default route while up: $(cat "$W/routes.up")"
  grep -q '^default' "$W/routes.idle" && fail "default route after the idle clear: $(cat "$W/routes.idle")"
  grep -q 'inet 10.1.0.1 peer 10.1.0.2' "$W/addr.idle" || fail "addresses not restored: $(cat "$W/addr.idle")"
  answered "$W/ping2.out" 2 || fail "no second call: $(cat "$W/ping2.out")"
  grep -q '^default via 10.1.0.2' "$W/routes.again" || fail "no default route on the second call"
  grep -q '^default' "$W/routes.term" && fail "SIGTERM left the default route: $(cat "$W/routes.term")"
  [ "$(grep -c 'outgoing_call:  p' "$LOGA")" = 2 ] || fail "A did not place exactly two calls"
  grep -q 'process_ifppp_msg: CONNECTION REQUEST, ifppp0 needs connection' "$LOGA" || fail "no connection request"
  grep -q 'set_authentication local 1 remote 1' "$LOGA" || fail "A did not set CHAP both ways"
  grep -q 'set_authentication local 1 remote 1' "$LOGB" || fail "B did not set CHAP both ways"
  grep -q 'process_ppp_msg: IP_NCP up' "$LOGA" || fail "no IPCP on A"
  grep -q 'process_ppp_msg: IP_NCP up' "$LOGB" || fail "no IPCP on B"
  grep -q 'call_cfm: FROM 1000 connected' "$LOGB" || fail "B did not answer the call from 1000"
  grep -q 'b_running=1' "$W/b.state" || fail "B's daemon ended"
  grep -q 's3cret' "$LOGA" "$LOGB" && fail "a secret reached a log"
  check_capture "$SIMDIR/dchannel-A0.pcap" SETUP CONNECT DISCONNECT
  check_capture "$SIMDIR/dchannel-B0.pcap" SETUP CONNECT
  t=$(tshark -r "$W/ppp-A.pcap" 2>&1)
  for m in 'LCP' 'CHAP.*Challenge' 'CHAP.*Response' 'CHAP.*Success' 'IPCP'; do
    grep -q -- "$m" <<<"$t" || fail "no $m in lcp's trace"
  done
  grep -qi malformed <<<"$t" && fail "a malformed frame in lcp's trace"
  ;;
wrong_secret)
  ppp_sites_start "$WORKDIR" Not-the-s3cret || { finish; exit 1; }
  run_site_b
  run_site_a '
ping -n -c 1 -w 12 10.1.0.2 > $W/ping.out 2>&1
log_wait "terminate_path: TERMINATED" 20
sleep 1
echo a_running=$(kill -0 $BCPPPD 2>/dev/null && echo 1 || echo 0) > $W/a.state
ip route show > $W/routes
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  LOGA=$(site_log A); LOGB=$(site_log B)
  [ $rc = 0 ] || fail "site A ended with $rc"
  grep -q ' 0 received' "$W/ping.out" || fail "a ping was answered: $(cat "$W/ping.out")"
  grep -q '^default' "$W/routes" && fail "routed after a failed authentication"
  grep -q 'add_to_bundle' "$LOGA" && fail "A's link joined its bundle"
  grep -q 'process_ppp_msg: PPP_AUTH_FAILED, protocol 0xc223' "$LOGB" || fail "B's log does not say why"
  grep -q 'a_running=1' "$W/a.state" || fail "A's daemon ended"
  grep -q 'b_running=1' "$W/b.state" || fail "B's daemon ended"
  grep -q 's3cret' "$LOGA" "$LOGB" && fail "a secret reached a log"
  ;;
rip)
  ppp_sites_start "$WORKDIR" || { finish; exit 1; }
  run_site_b
  run_site_a '
printf "\002\001\000\000" > /dev/udp/10.1.0.2/520
log_wait "process_ifppp_msg:RIP/router packets" 10
sleep 1
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  LOGA=$(site_log A)
  [ $rc = 0 ] || fail "site A ended with $rc"
  grep -q 'GOT RIP PACKET' "$LOGA" || fail "the classifier did not see RIP"
  grep -q 'outgoing_call' "$LOGA" && fail "a RIP packet dialled"
  ;;
short_idle|short_idle_mp)
  ppp_sites_start "$WORKDIR" A-to-B-s3cret 'inactivity_timeout 3' || { finish; exit 1; }
  if [ "$CASE" = short_idle_mp ]; then
    for s in A B; do echo "lcp_encapsulation MP" >> "$WORK/site-$s/etc/bcppp.cf"; done
  fi
  run_site_b
  run_site_a '
cleared() {  # N: until N calls have ended (10 s at most)
  local n=100
  until [ "$(count "terminate_path: TERMINATED")" -ge $1 ]; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done
}
for i in 1 2 3; do
  cleared $((i - 1))
  ping -n -c 3 -i 0.5 -w 20 10.1.0.2 > $W/ping.$i 2>&1
done
cleared 3
ppp_down'
  rc=$?
  wait "$B_JOB"
  sites_stop
  LOGA=$(site_log A); LOGB=$(site_log B)
  [ $rc = 0 ] || fail "site A ended with $rc"
  for i in 1 2 3; do
    answered "$W/ping.$i" 3 || fail "call $i: pings lost: $(cat "$W/ping.$i")"
  done
  [ "$(grep -c 'outgoing_call:  p' "$LOGA")" = 3 ] || fail "A did not place exactly three calls"
  [ "$(grep -c 'disconnect: disconnected connection(s) from  ifppp0' "$LOGA")" = 3 ] ||
    fail "the idle time-out did not clear each of the three calls"
  if [ "$CASE" = short_idle_mp ]; then
    # A's multilink frames (the direction of A's CHAP challenge): each call
    # numbers them 0, 1, 2, ...
    dir=$(tshark -r "$W/ppp-A.pcap" -Y 'chap.code == 1 && chap.name == "siteA"' -T fields -e ppp.direction 2>/dev/null | head -1)
    seqs=$(tshark -r "$W/ppp-A.pcap" -Y "mp && ppp.direction == ${dir:-9}" -T fields -e mp.seq 2>/dev/null)
    [ "$(grep -c '^0$' <<<"$seqs")" = 3 ] || fail "not three series from 0: $(tr '\n' ' ' <<<"$seqs")"
    awk 'NR > 1 && $1 != 0 && $1 != p + 1 { bad = 1 } { p = $1 } END { exit bad }' <<<"$seqs" ||
      fail "a gap in A's sequence numbers: $(tr '\n' ' ' <<<"$seqs")"
  fi
  ;;
*)
  fail "unknown case $CASE"
  ;;
esac
[ "${FAILS:-0}" = 0 ] || show_logs
finish
