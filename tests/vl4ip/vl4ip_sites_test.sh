#!/usr/bin/env bash
# bcpppd with the access module vl4ip.so between the two lab sites: its
# calls go through the telephony framework Voz, whose providers place and
# take them through sigstackd's layer-4 FIFOs, so that they cross isdnsim
# like any other.  The set-up is the PPP lab's (tests/ppp_lab).
# Usage: vl4ip_sites_test.sh BUILD_DIR WORKDIR CASE
#
#   ping          ping from A dials B through the framework on both sides;
#                 CHAP, IPCP, the replies; A's idle time-out clears the call,
#                 which B sees as the far end's clearing; one thread each
#   network_clears the network clears the connected call: both sides hear it
#                 from the far end and tear their links down, both stay up
#   no_provider   A's path calls on interface 1, which has no provider: no
#                 call, the link goes back to idle; A stays up and says why
#   provider_down the same on interface 3, whose provider is named but could
#                 not connect: the call is tried through it and refused
#   unknown_number A dials a number nobody has: the call fails at connect,
#                 the link is torn down, A stays up and dials again once
#                 pppctl's waiting entry of the first call has timed out
set -u
BUILD=$1
WORKDIR=$2
CASE=$3
PPP_SITES_LIB=1
. "$(dirname "$(dirname "${BASH_SOURCE[0]}")")/ppp_lab/ppp_sites_test.sh"

# vz_config A|B DB [INTERFACE] [NUMBER] [EXTRA]: the PPP lab's bcppp.cf
# with the path's calls on INTERFACE (default 0) to NUMBER, and the
# framework's provider database DB.
vz_config() {
  local s=$1 db=$2 nai=${3:-0} number=${4:-} extra=${5:-}
  site_config "$s" A-to-B-s3cret "$extra"
  local cf=$WORK/site-$s/etc/bcppp.cf
  sed -i "s/^called_number \([0-9]*\) 1 any /called_number ${number:-\1} 1 isdn_$nai /" "$cf"
  mkdir -p "$WORK/site-$s/etc/voz"
  printf '%b' "$db" > "$WORK/site-$s/etc/voz/providers"
}

# In a site: bcpppd with vl4ip.so, up once the module has started.
read -r -d '' VZ_PROLOGUE <<'SH'
vz_up() {  # LOCAL PEER
    if_wait ifppp0 || { echo "site $SITE: no ifppp0" >&2; return 1; }
    ip addr add "$1" peer "$2" dev ifppp0 && ip link set ifppp0 up || return 1
    bcpppd -d 9 -b vl4ip.so > /dev/null 2>&1 || { echo "site $SITE: bcpppd did not start" >&2; return 1; }
    log_wait 'VOZIP bcl_init() ending' 10 || { echo "site $SITE: vl4ip did not start" >&2; return 1; }
    BCPPPD=$(daemon_pid)
    log_wait 'VOZIP Prov .* activated' 10 || { echo "site $SITE: no provider activated" >&2; return 1; }
    # The daemon registers the interfaces after the module's bcl_init: a
    # packet before that asks no one, and its interface asks again only
    # 10 s on.
    log_wait '\[pppd\] create_sec_fifo' 30 || { echo "site $SITE: interfaces not registered" >&2; return 1; }
}
threads() { ls "/proc/$BCPPPD/task" 2>/dev/null | wc -l; }
SH

show_logs() {
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  echo "--- log A"; cat "$(site_log A)"; echo "--- log B"; cat "$(site_log B)"
}

# Site B with vl4ip: answers until A is done.
run_vz_b() {
  site_run B "$PPP_SITE_PROLOGUE
$VZ_PROLOGUE
vz_up 10.1.0.2 10.1.0.1 || { touch \$W/b.ready; exit 1; }
touch \$W/b.ready
site_wait \$W/a.done 100
echo b_running=\$(kill -0 \$BCPPPD 2>/dev/null && echo 1 || echo 0) threads=\$(threads) > \$W/b.state
ppp_down
exit 0" > "$WORK/b.out" 2>&1 &
  ISDN_PIDS+=($!)
  B_JOB=$!
}

# Site A with vl4ip: CMDS, then a.done.
run_vz_a() {
  site_run A "$PPP_SITE_PROLOGUE
$VZ_PROLOGUE
site_wait \$W/b.ready 30 || { echo 'site B not ready' >&2; touch \$W/a.done; exit 1; }
vz_up 10.1.0.1 10.1.0.2 || { touch \$W/a.done; exit 1; }
$1
echo a_running=\$(kill -0 \$BCPPPD 2>/dev/null && echo 1 || echo 0) threads=\$(threads) > \$W/a.state
ppp_down
touch \$W/a.done
exit 0" > "$WORK/a.out" 2>&1
}

# B without bcpppd: only its signal that it is there, and CMDS.
run_plain_b() {
  site_run B "touch \$W/b.ready
$1
site_wait \$W/a.done 100
exit 0" > "$WORK/b.out" 2>&1 &
  ISDN_PIDS+=($!)
  B_JOB=$!
}

has() { grep -q -- "$2" "$1" || fail "$3"; }
hasnt() { grep -q -- "$2" "$1" && fail "$3"; }
answered() {
  local i
  for i in $(seq 1 "$2"); do grep -q "icmp_seq=$i " "$1" || return 1; done
}
end_checks() {  # the A (and B) state files: daemons up, one thread
  grep -q 'a_running=1 threads=1$' "$W/a.state" || fail "A's daemon ended or runs more than one thread: $(cat "$W/a.state" 2>&1)"
  if [ -n "${1:-}" ]; then
    grep -q 'b_running=1 threads=1$' "$W/b.state" || fail "B's daemon ended or runs more than one thread: $(cat "$W/b.state" 2>&1)"
  fi
}

# After site A's run (its status): B waited for, isdnsim stopped, the logs.
collect() {
  wait "$B_JOB"
  sites_stop
  LOGA=$(site_log A); LOGB=$(site_log B)
  [ "$1" = 0 ] || fail "site A ended with $1"
}

case $CASE in
ping)
  sites_start "$WORKDIR" || { finish; exit 1; }
  vz_config A 'vozp_quadnet.0\n' 0 '' 'inactivity_timeout 6'
  vz_config B 'vozp_quadnet.0\n'
  run_vz_b
  run_vz_a '
ping -n -c 3 -w 30 10.1.0.2 > $W/ping.out 2>&1
log_wait "terminate_path: TERMINATED" 30
log_wait "VOZIP Call .* deactivated" 10'
  collect $?
  answered "$W/ping.out" 3 || fail "pings lost: $(cat "$W/ping.out")"
  end_checks B
  has "$LOGA" 'VOZIP Prov .* activated vozp_quadnet.0' "A's provider not activated"
  has "$LOGA" 'VOZIP bcl_call_req() nai 0 using provider vozp_quadnet.0' "A did not call through its provider"
  has "$LOGA" 'VOZIP Call CONNECT_EVENT' "A's call not connected"
  has "$LOGA" 'VOZIP Call configuration_ind: calling call_cfm' "A's call not confirmed"
  has "$LOGA" 'call_cfm: TO   2000 connected' "bcpppd on A did not take the stream"
  has "$LOGA" 'VOZIP bcl_disc_req() ending' "A's idle clearing did not reach the module"
  has "$LOGB" 'VOZIP Prov offer_ind: incoming DATA call' "B was not offered the call"
  has "$LOGB" 'VOZIP Call activated_ind: incoming call from remote \[1000\],  rate 64000' "B's call not from 1000 at 64000"
  has "$LOGB" 'call_cfm: FROM 1000 connected' "B did not answer through vl4ip"
  has "$LOGA" 'process_ppp_msg: IP_NCP up' "no IPCP on A"
  has "$LOGB" 'process_ppp_msg: IP_NCP up' "no IPCP on B"
  # A's clearing is B's far-end disconnect: reported once, link down.
  [ "$(grep -c 'VOZIP Call .* deactivated' "$LOGB")" = 1 ] || fail "B's call not ended by the framework once"
  has "$LOGB" 'terminate_path: TERMINATED' "B's link not torn down"
  hasnt "$LOGB" 'disc_ind: can.t find path' "B's disconnect for an unknown handle"
  hasnt "$LOGA" 'log_bad_event' "A served a framework descriptor for an event it did not ask"
  hasnt "$LOGB" 'log_bad_event' "B served a framework descriptor for an event it did not ask"
  hasnt "$LOGA" 's3cret' "a secret reached A's log"
  check_capture "$SIMDIR/dchannel-A0.pcap" SETUP CONNECT DISCONNECT
  ;;
network_clears)
  # The network clears the connected call: each side hears it from the
  # far end, bcpppd tears its link down and stays up.
  sites_start "$WORKDIR" || { finish; exit 1; }
  vz_config A 'vozp_quadnet.0\n'
  vz_config B 'vozp_quadnet.0\n'
  run_vz_b
  run_vz_a '
ping -n -c 2 -w 30 10.1.0.2 > $W/ping.out 2>&1
for ch in 1 2; do isdnsimctl /run/krvl/ctl.sock clear A0 $ch > /dev/null && echo cleared=$ch > $W/clear.out; done
log_wait "terminate_path: TERMINATED" 20
log_wait "VOZIP Call .* deactivated" 10
sleep 1'
  collect $?
  answered "$W/ping.out" 2 || fail "pings lost: $(cat "$W/ping.out")"
  grep -q 'cleared=' "$W/clear.out" 2>/dev/null || fail "the network had no call to clear"
  end_checks B
  for l in "$LOGA" "$LOGB"; do
    has "$l" 'terminate_path: TERMINATED' "a link was not torn down ($l)"
    has "$l" 'VOZIP Call .* deactivated' "the framework did not end a call ($l)"
    hasnt "$l" 'disc_ind: can.t find path' "a disconnect for an unknown handle ($l)"
    hasnt "$l" 'call_cfm: can.t find path' "a confirmation for an unknown handle ($l)"
  done
  ;;
no_provider|provider_down)
  # Interface 3's provider is named but its interface is not there.
  nai=1; [ "$CASE" = provider_down ] && nai=3
  sites_start "$WORKDIR" || { finish; exit 1; }
  vz_config A 'vozp_quadnet.0\nvozp_quadnet.3\n' $nai
  run_plain_b ''
  run_vz_a '
ping -n -c 1 -w 3 10.1.0.2 > $W/ping1.out 2>&1 &
log_wait "terminate_path: TERMINATED" 10
wait'
  collect $?
  end_checks
  has "$LOGA" 'VOZIP could not connect to nai 3 provider: vozp_quadnet.3' "no message for the provider that did not connect"
  if [ $nai = 3 ]; then
    has "$LOGA" 'VOZIP bcl_call_req() nai 3 using provider vozp_quadnet.3' "the call on interface 3 was not tried through its provider"
    has "$LOGA" 'VOZIP outgoing call instantiation failed on provider vozp_quadnet.3' "no message for the call on interface 3"
  else
    hasnt "$LOGA" 'VOZIP bcl_call_req() nai 1 using' "a call on interface 1 went through a provider"
  fi
  has "$LOGA" 'outgoing_call: call to 2000 failed, linkid 0' "bcpppd did not log the refused call"
  has "$LOGA" 'terminate_path: TERMINATED' "the refused call's link was not torn down"
  hasnt "$LOGA" 'VOZIP new outgoing call' "a call object was kept"
  ;;
unknown_number)
  SITES_PLAN=''
  sites_start "$WORKDIR" || { finish; exit 1; }
  vz_config A 'vozp_quadnet.0\n' 0 3999
  run_plain_b ''
  run_vz_a '
ping -n -c 1 -w 5 10.1.0.2 > $W/ping1.out 2>&1
log_wait "terminate_path: TERMINATED" 20
# pppctl holds the first packets in a waiting entry for 10 s, and asks for
# no new connection while it lasts: keep pinging until A dials again.
ping -n -w 25 10.1.0.2 > $W/ping2.out 2>&1 & P=$!
n=250; until [ "$(count "VOZIP bcl_call_req() nai 0 using")" -ge 2 ] || [ $n -le 0 ]; do n=$((n - 1)); sleep 0.1; done
kill $P 2>/dev/null; wait $P
log_wait "VOZIP Call .* deactivated" 10'
  collect $?
  end_checks
  has "$LOGA" 'VOZIP bcl_call_req() nai 0 using provider vozp_quadnet.0' "A did not call through its provider"
  has "$LOGA" 'terminate_path: TERMINATED' "the failed call's link was not torn down"
  hasnt "$LOGA" 'call_cfm:' "a call to nobody was confirmed"
  hasnt "$LOGA" 'disc_ind: can.t find path' "the failure was reported for an unknown handle"
  [ "$(grep -c 'VOZIP bcl_call_req() nai 0 using' "$LOGA")" -ge 2 ] || fail "A did not dial again after the failed call"
  ;;
*)
  fail "unknown case $CASE"
  ;;
esac
[ "${FAILS:-0}" = 0 ] || show_logs
finish
