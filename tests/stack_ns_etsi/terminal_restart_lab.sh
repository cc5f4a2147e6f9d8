#!/bin/bash
# The called site's sigstackd killed (kill -9) in the middle of a call and
# started again, cycle after cycle: site A (1000) calls site B (2000), B's
# daemon dies 0.3 s after the answer and comes back. The network must
# release both legs of the dead terminal's call (it is gone from the link,
# and a restarted terminal does not hold its old TEI), whether the caller
# hangs up first (l4send gives up waiting for an acknowledgement) or waits
# for the network, or hangs up and B's daemon stays away until the network
# has found out by itself; then a new call from A connects at once, and no
# call is left in the network. CYCLES cycles (default 4), the modes in turn.
# usage: terminal_restart_lab.sh BUILDDIR WORKDIR
set -u
BUILD=$1
CYCLES=${CYCLES:-4}
. "$(dirname "$0")/../ppp_lab/sites.sh"
SITES_IFPPP=
SITES_TIMEOUT=$((60 + CYCLES * 30))
sites_start "$2" || { finish; exit 1; }
head -c 2000 /dev/urandom > "$W/file"

# Per cycle, the caller's acknowledgement wait for the first call: 1 s, it
# hangs up itself before B's daemon is back (in stays-down, B's daemon
# comes back only once the network holds no call); 8 s, the network clears
# it first.
mode() { case $(($1 % 3)) in 1) echo caller-clears ;; 2) echo network-clears ;; 0) echo stays-down ;; esac; }
for i in $(seq 1 "$CYCLES"); do mode "$i"; done > "$W/modes"
# In a site, no_calls N: isdnsim's calls line once it holds no call, or
# after N tenths of a second.
read -r -d '' NO_CALLS <<'SH'
no_calls() {
    local c n
    for n in $(seq 1 "$1"); do
        c=$(isdnsimctl /run/krvl/ctl.sock calls)
        case $c in "ok calls=0 "*) break ;; esac
        sleep 0.1
    done
    echo "$c"
}
SH

site_run B "$NO_CALLS"'
    recv() { timeout 90 l4recv -f $W/got.$1 > $W/recv.$1.out 2>&1 & r=$!
             for _ in $(seq 1 50); do [ -p /tmp/.bcppp.fifo ] && break; sleep 0.1; done; }
    i=0
    while read -r mode; do
        i=$((i + 1))
        recv first.$i
        touch $W/b.ready.$i
        site_wait $W/a.connected.$i 30 || { echo "cycle $i: no call"; exit 1; }
        sleep 0.3
        kill -9 $SIGSTACKD; wait $SIGSTACKD 2>/dev/null
        kill $r 2>/dev/null; wait $r 2>/dev/null
        # The caller hangs up while the daemon is away: the network clears a
        # call to a terminal that no longer answers.
        [ $mode != network-clears ] && { site_wait $W/a.gaveup.$i 30 || echo "cycle $i: caller still there"; }
        # The network finds the dead link by itself (its retransmissions,
        # then the identity check).
        if [ $mode = stays-down ]; then
            echo "cycle $i: while down: $(no_calls 300)"
        fi
        sigstackd -f -d 9 & SIGSTACKD=$!
        for _ in $(seq 1 100); do [ -p /tmp/.rnis4.fifo ] && break; sleep 0.1; done
        recv second.$i
        touch $W/b.restarted.$i
        wait $r; echo "cycle $i: second recv=$?"
    done < $W/modes' > "$WORK/b.out" 2>&1 &
b=$!
ISDN_PIDS+=($b)
site_run A "$NO_CALLS"'
    ms() { echo $(($(date +%s%N) / 1000000)); }
    i=0
    while read -r mode; do
        i=$((i + 1))
        t=1; [ $mode = network-clears ] && t=8
        site_wait $W/b.ready.$i 30 || { echo "cycle $i: B not ready"; exit 1; }
        timeout 90 l4send -a $PEER -i isdn_0 -s data64 -t $t -f $W/file > $W/send.first.$i 2>&1 & s=$!
        for _ in $(seq 1 100); do grep -q "Received B-channel" $W/send.first.$i && break; sleep 0.05; done
        touch $W/a.connected.$i
        [ $mode != network-clears ] && { wait $s; echo "cycle $i: first send=$?"; touch $W/a.gaveup.$i; }
        site_wait $W/b.restarted.$i 30 || { echo "cycle $i: B not restarted"; exit 1; }
        start=$(ms)
        timeout 60 l4send -a $PEER -i isdn_0 -s data64 -t 10 -f $W/file > $W/send.second.$i 2>&1 & s2=$!
        for _ in $(seq 1 400); do grep -q "Received confirm" $W/send.second.$i && break; sleep 0.02; done
        echo "cycle $i: second connected after $(($(ms) - start)) ms"
        wait $s2; echo "cycle $i: second send=$?"
        [ $mode = network-clears ] && { wait $s; echo "cycle $i: first send=$?"; }
        # Both calls ended at both ends: nothing left in the network.
        echo "cycle $i: network $(no_calls 50)"
    done < $W/modes' > "$WORK/a.out" 2>&1
a_rc=$?
wait $b
b_rc=$?
sites_stop

[ $a_rc -eq 0 ] && pass "site A ran $CYCLES cycles" || fail "site A: status $a_rc"
# B's daemon is the one killed: the site's own check of it does not apply.
i=0
while read -r mode; do
    i=$((i + 1))
    ms=$(sed -n "s/^cycle $i: second connected after \([0-9]*\) ms$/\1/p" "$WORK/a.out")
    # The second call's l4send exits 0 only when every block was acknowledged.
    if grep -q "^cycle $i: second send=0$" "$WORK/a.out" && [ -n "$ms" ] && [ "$ms" -lt 1500 ]; then
        pass "cycle $i ($mode): the next call connected after $ms ms and carried the file"
    else
        fail "cycle $i ($mode): next call: $(grep "^cycle $i: second" "$WORK/a.out" | tr '\n' ' ')"
    fi
    grep -q "^cycle $i: network ok calls=0 active=0 " "$WORK/a.out" &&
        pass "cycle $i: no call left in the network" ||
        fail "cycle $i: $(grep "^cycle $i: network" "$WORK/a.out")"
    cmp -s "$W/file" "$W/got.second.$i" || fail "cycle $i: the file did not arrive unchanged"
    [ $mode != stays-down ] || { grep -q "^cycle $i: while down: ok calls=0 active=0 " "$WORK/b.out" &&
        pass "cycle $i: the half-released call went while the daemon was away" ||
        fail "cycle $i: $(grep "^cycle $i: while down" "$WORK/b.out")"; }
done < "$W/modes"
n=$(grep -c "did not answer the identity check" "$SIMDIR/isdnsim.log")
[ "$n" -eq "$CYCLES" ] && pass "each dead TEI found by the identity check ($n)" ||
    fail "identity checks failed: $n of $CYCLES"
# The callers the network cleared: DISCONNECT from the network, cause 27.
want=$(grep -c network-clears "$W/modes")
got=$(tshark -r "$SIMDIR/dchannel-A0.pcap" -Y 'q931.message_type == 0x45 && lapd.cr == 1' \
          -T fields -e q931.cause_value 2>/dev/null | grep -c '^27$')
[ "$got" -eq "$want" ] && pass "the network cleared $got waiting callers, cause 27" ||
    fail "callers cleared by the network with cause 27: $got, expected $want"
check_capture "$SIMDIR/dchannel-B0.pcap" SETUP CONNECT
if [ "$FAILS" -ne 0 ]; then
    cat "$WORK/a.out" "$WORK/b.out"
    grep -v 'frame, ' "$SIMDIR/isdnsim.log" | tail -40
fi
finish
