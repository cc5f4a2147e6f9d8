#!/usr/bin/env bash
# Many PPP paths between the two sites at once, each on its own basic-rate
# interface: both sites run sigstackd on N ETSI interfaces (A: 1000 to
# 1000+N-1, B: 2000 to 2000+N-1) and bcpppd with N paths, path i on
# interface i and ifppp i (10.1.i.1 peer 10.1.i.2).  A pings every B address
# at the same moment; every call is dialled, answered and up at once, and
# every ping is answered.  Usage: ppp_sites_paths_test.sh BUILD_DIR WORKDIR N
set -u
BUILD=$1
WORKDIR=$2
N=$3
. "$(dirname "${BASH_SOURCE[0]}")/sites.sh"

K=/opt/KRVLisdn/lib/kernel
SITES_SH_ARGS="--module $K/lcp.so --module $K/pppctl.so --module $K/ifppp.so"
SITES_TIMEOUT=240
SITES_ISDN=te
SITES_IFPPP=ifppp0
SITES_PLAN=
for ((i = 1; i < N; i++)); do
  SITES_ISDN+=,te
  SITES_IFPPP+=,ifppp$i
  SITES_PLAN+="A$i $((1000 + i))"$'\n'"B$i $((2000 + i))"$'\n'
done

# paths_config SITE FAR_BASE: bcppp.cf with one path per interface
paths_config() {
  local s=$1 far=$2 i
  {
    echo "version 1"
    for ((i = 0; i < N; i++)); do echo "ifconfig ifppp$i"; done
    for ((i = 0; i < N; i++)); do
      printf '%s\n' isdn_path "name path$i" "interface ifppp$i" \
        "called_number $((far + i)) 1 isdn_$i A data64" "inactivity_timeout 120"
    done
  } > "$WORK/site-$s/etc/bcppp.cf"
}

sites_start "$WORKDIR" || { finish; exit 1; }
for s in A B; do
  base=1000; [ $s = B ] && base=2000
  for ((i = 1; i < N; i++)); do etsi_config "$WORK/site-$s" $i $((base + i)); done
done
paths_config A 2000
paths_config B 1000

# In a site: every ifppp addressed and up (HOST = 1 in A, 2 in B), bcpppd.
read -r -d '' PATHS_PROLOGUE <<SH
N=$N
SH
read -r -d '' PATHS_UP <<'SH'
gone() { local n=100; while kill -0 "$1" 2>/dev/null; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done; }
daemon_pid() { sed -n 's/.*PPP connection manager (\([0-9]*\)) started.*/\1/p' "$LOG" | tail -1; }
paths_up() {  # HOST PEER
    local i n
    for ((i = 0; i < N; i++)); do
        n=300
        until grep -q "ip: ifppp$i is up over" "$LABSITE_DIR/console.log" 2>/dev/null; do
            n=$((n - 1)); [ $n -gt 0 ] || { echo "site $SITE: no ifppp$i" >&2; return 1; }; sleep 0.1
        done
        ip addr add 10.1.$i.$1 peer 10.1.$i.$2 dev ifppp$i && ip link set ifppp$i up || return 1
    done
    bcpppd -d 9 > /dev/null 2>&1 || { echo "site $SITE: bcpppd did not start" >&2; return 1; }
    log_wait 'bcl_init: listening on' 30 || { echo "site $SITE: no l4appip listener" >&2; return 1; }
    # The daemon registers the interfaces after its listener: a packet
    # before that asks no one, and its interface asks again only 10 s on.
    log_wait '\[pppd\] create_sec_fifo' 30 || { echo "site $SITE: interfaces not registered" >&2; return 1; }
    BCPPPD=$(daemon_pid)
}
SH

site_run B "$PATHS_PROLOGUE
$PATHS_UP
paths_up 2 1 || exit 1
touch \$W/b.ready
site_wait \$W/a.done 200
echo b_running=\$(kill -0 \$BCPPPD 2>/dev/null && echo 1 || echo 0) > \$W/b.state
kill -TERM \$BCPPPD; gone \$BCPPPD
exit 0" > "$WORK/b.out" 2>&1 &
ISDN_PIDS+=($!)
B_JOB=$!

site_run A "$PATHS_PROLOGUE
$PATHS_UP
site_wait \$W/b.ready 120 || { echo 'site B not ready' >&2; touch \$W/a.done; exit 1; }
paths_up 1 2 || { touch \$W/a.done; exit 1; }
for ((i = 0; i < N; i++)); do ping -n -c 3 -w 90 10.1.\$i.2 > \$W/ping\$i.out 2>&1 & done
wait
isdnsimctl /run/krvl/ctl.sock calls > \$W/calls.up
echo a_running=\$(kill -0 \$BCPPPD 2>/dev/null && echo 1 || echo 0) > \$W/a.state
kill -TERM \$BCPPPD; gone \$BCPPPD
touch \$W/a.done
exit 0" > "$WORK/a.out" 2>&1
rc=$?
wait "$B_JOB"
sites_stop
LOGA=$(site_log A); LOGB=$(site_log B)

[ $rc = 0 ] || fail "site A ended with $rc: $(cat "$WORK/a.out")"
answered=0 connected_a=0 connected_b=0
for ((i = 0; i < N; i++)); do
  if grep -q 'icmp_seq=1 ' "$W/ping$i.out" 2>/dev/null; then
    answered=$((answered + 1))
  else
    fail "path $i: the ping that dialled was not answered: $(cat "$W/ping$i.out" 2>/dev/null)"
  fi
  grep -q "call_cfm: TO   $((2000 + i)) connected" "$LOGA" && connected_a=$((connected_a + 1))
  grep -q "call_cfm: FROM $((1000 + i)) connected" "$LOGB" && connected_b=$((connected_b + 1))
done
echo "paths: $N, connected at A: $connected_a, answered by B: $connected_b, pings answered: $answered"
[ "$answered" = "$N" ] && pass "$N paths answered"
[ "$connected_a" = "$N" ] && pass "A connected $N calls" || fail "A connected $connected_a of $N calls"
[ "$connected_b" = "$N" ] && pass "B answered $N calls" || fail "B answered $connected_b of $N calls"
# every call still up once the last ping was answered: all N at once
grep -q "active=$N\b" "$W/calls.up" && pass "$N calls up at once" ||
  fail "not $N calls up at once: $(cat "$W/calls.up" 2>/dev/null)"
grep -q 'ACU_ERR_IN' "$LOGA" "$LOGB" && fail "a call was refused: $(grep -m3 'ACU_ERR_IN' "$LOGA" "$LOGB")"
grep -q 'a_running=1' "$W/a.state" || fail "A's daemon ended"
grep -q 'b_running=1' "$W/b.state" || fail "B's daemon ended"
grep -Eq 'trap [0-9]+ in|aborted - core dumped|FATAL ERROR' "$LOGA" "$LOGB" && fail "a daemon stopped"
finish
