#!/usr/bin/env bash
# Address pairs IPCP cannot make usable: the call is cleared within
# ipsetup_timeout (10 s) with a log line saying why, and nothing reports
# the address negotiation as a success.
#
#   same_address     both sites are 10.1.0.1 (peer 10.1.0.2): A pings B,
#                    the call comes up, IPCP does not, both sides clear
#   refused_address  B is hostppp refusing A's address (Configure-Reject,
#                    no other offer): A clears the call
#   no_ipcp          B is hostppp, which never answers IPCP, while A keeps
#                    pinging: the IP set-up timer clears the call whatever
#                    the traffic
#   pppd_same_address  A (192.0.2.1 peer 192.0.2.2) calls Linux's pppd in
#                    the peer VM (tests/pppvm) through a line port and
#                    hdlc_relay.py; pppd asks for 192.0.2.1 too: A Naks it
#                    and clears the call; skipped (77) without the VM image
#
#   ppp_sites_address_test.sh BUILD WORKDIR CASE
set -u
BUILD=$1
WORKDIR=$2
CASE=$3
PPP_SITES_LIB=1
. "$(dirname "${BASH_SOURCE[0]}")/ppp_sites_test.sh"

HERE=$(cd "$(dirname "$0")" && pwd)
VM=$HERE/../pppvm/pppvm
PEER_IP=10.1.0.2
if [ "$CASE" = pppd_same_address ]; then
  "$VM" image > /dev/null || { echo "SKIP: the PPP peer VM image cannot be built"; exit 77; }
  R=$(mktemp -d /tmp/vmaddr.XXXXXX)   # short: socket paths
  RELAY=
  trap '[ -n "$RELAY" ] && kill $RELAY 2>/dev/null; "$VM" kill "$R/vm" 2>/dev/null; isdn_cleanup; rm -rf "$R"' EXIT
  PEER_IP=192.0.2.2
fi

IPSETUP=10
# A's side: from the dialling ping to the clearing, the call set-up and
# ipsetup_timeout with room for a loaded machine.
LIMIT=$((IPSETUP + 8))

case $CASE in
same_address)
  ppp_sites_start "$WORKDIR" A-to-B-s3cret "ipsetup_timeout $IPSETUP" || { finish; exit 1; }
  echo "ipsetup_timeout $IPSETUP" >> "$WORK/site-B/etc/bcppp.cf"
  B_ADDRS="10.1.0.1 10.1.0.2" run_site_b   # B is configured with A's address
  ;;
refused_address)
  ppp_sites_start "$WORKDIR" || { finish; exit 1; }
  open_path_config "ipsetup_timeout $IPSETUP"
  run_hostppp_b "-S 0 -R"
  ;;
no_ipcp)
  ppp_sites_start "$WORKDIR" || { finish; exit 1; }
  open_path_config "ipsetup_timeout $IPSETUP"
  run_hostppp_b "-S 0 -N"
  PING_ARGS="-i 0.5 -w 60"   # pings all along: each keeps the idle time-out away
  ;;
pppd_same_address)
  SITES_PLAN="L0 line=$R/h.sock hdlc 5000"
  ppp_sites_start "$WORKDIR" || { finish; exit 1; }
  PATH_NUMBER=5000 open_path_config "ipsetup_timeout $IPSETUP"
  python3 "$HERE/hdlc_relay.py" "$R/h.sock" "$R/vm/s1.sock" --timeout 150 > "$WORK/relay.out" 2>&1 &
  RELAY=$!
  echo "exec pppd /dev/ttyS1 115200 noauth local nocrtscts nodetach debug logfd 1 noipv6 noccp lcp-restart 1 lcp-max-configure 60 ipcp-restart 1 192.0.2.1:192.0.2.2" > "$R/run.sh"
  "$VM" boot -l 150 "$R/vm" "$R/run.sh" || fail "the VM did not get pppd running"
  wait_until 20 bash -c "'$BIN/isdnsimctl' '$SIMDIR/ctl.sock' status L0 | grep -q ' line=up'" ||
    fail "the line port did not reach pppd: $(simctl status L0)"
  touch "$W/b.ready" "$W/b.state"
  echo b_running=1 > "$W/b.state"
  A_ADDRS="192.0.2.1 192.0.2.2"
  B_JOB=
  ;;
*)
  fail "unknown case $CASE"; finish; exit 1
  ;;
esac

A_ADDRS=${A_ADDRS:-10.1.0.1 10.1.0.2}
PING_ARGS=${PING_ARGS:--c 1 -W 5}
# The dialling ping, then the clearing; the seconds between them.
A_CMDS='t0=$(date +%s.%N)
ping -n '"$PING_ARGS"' '"$PEER_IP"' > $W/ping.out 2>&1 & PING=$!
log_wait "terminate_path: TERMINATED" 40 || echo "no clearing" >&2
t1=$(date +%s.%N)
kill -INT $PING 2>/dev/null; wait $PING
echo "$t0 $t1" | awk "{ printf \"%.1f\n\", \$2 - \$1 }" > $W/cleared.after
sleep 1
ip addr show ifppp0 > $W/addr.after
echo a_running=$(kill -0 $BCPPPD 2>/dev/null && echo 1 || echo 0) > $W/a.state
ppp_down'

run_site_a "$A_CMDS"
rc=$?
[ -n "$B_JOB" ] && wait "$B_JOB"
sites_stop
LOGA=$(site_log A); LOGB=$(site_log B)
[ $rc = 0 ] || fail "site A ended with $rc"
grep -q 'a_running=1' "$W/a.state" 2>/dev/null || fail "A's daemon ended"
grep -q 'b_running=1' "$W/b.state" 2>/dev/null || fail "B ended"
grep -q ' 0 received' "$W/ping.out" || fail "a ping was answered: $(cat "$W/ping.out")"
after=$(cat "$W/cleared.after" 2>/dev/null || echo 999)
echo "cleared $after s after the dialling ping; A: $(grep -h 'FAILED\|ipsetup_timer' "$LOGA" | head -1)"
awk -v a="$after" -v l="$LIMIT" 'BEGIN { exit !(a <= l) }' || fail "the call was cleared after $after s (limit $LIMIT)"
grep -q 'call_cfm: .* connected\|outgoing_call:  p' "$LOGA" || fail "A placed no call"
grep -q 'SUCCEEDED' "$LOGA" && fail "A reports a success: $(grep SUCCEEDED "$LOGA")"
WHY='address negotiation FAILED'
[ "$CASE" = no_ipcp ] && WHY='ipsetup_timer: no IP on path .* after 10 s, clearing the call'
grep -q "$WHY" "$LOGA" || fail "A's log does not say why the call was cleared"
grep -q "inet ${A_ADDRS% *} peer ${A_ADDRS#* }" "$W/addr.after" || fail "A's addresses changed: $(cat "$W/addr.after")"
if [ "$CASE" = same_address ]; then
  grep -q 'SUCCEEDED' "$LOGB" && fail "B reports a success: $(grep SUCCEEDED "$LOGB")"
  grep -q 'process_ppp_msg: IP_NCP up' "$LOGA" "$LOGB" && fail "IPCP came up with one address on both sides"
fi
if [ "$CASE" = pppd_same_address ]; then
  CON=$R/vm/console.log
  grep -qE 'sent \[IPCP ConfReq id=0x[0-9a-f]+ .*<addr 192\.0\.2\.1>' "$CON" || fail "pppd did not ask for 192.0.2.1"
  grep -qE 'rcvd \[IPCP ConfNak id=0x[0-9a-f]+ <addr 192\.0\.2\.2>' "$CON" ||
    fail "pppd's request for our address was not Nak'ed"
  grep -q 'local  IP address' "$CON" && fail "IPCP came up at pppd"
fi
if [ "${FAILS:-0}" != 0 ]; then
  [ "$CASE" = pppd_same_address ] && { echo "--- console"; cat "$R/vm/console.log"; cat "$WORK/relay.out"; }
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  echo "--- log A"; grep -v '^\s*$' "$LOGA" | tail -120; echo "--- log B"; tail -80 "$LOGB"
fi
finish
