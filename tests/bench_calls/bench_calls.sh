#!/usr/bin/env bash
# Calls set up and cleared, end to end: interface 0 calls interface 1's
# number through isdnsim, one call after the other, first with sigstackd
# (l4send -> l4app -> l4recv, an empty file), then with two libpri test
# terminals (isdnterm, one HDLC frame each way) in sigstackd's place, each
# one process that keeps its link and makes every call in a row, as
# sigstackd keeps its links.  Both runs use the same kind of lab site
# (streamhost with two TE interfaces, isdnsim started in the site) and the
# same number of calls; the figures that matter are the set-up and clearing
# times and their ratios, the machine being shared and noisy.
#
# usage: bench_calls [--network etsi|ni2] [CALLS]   (default etsi, 20 or $BENCH_CALLS)
# With ni2 both sides are National ISDN-2 terminals on multipoint lines:
# sigstackd's with SPIDs that isdnsim answers, libpri's in NI-2 mode.
# $BENCH_CALLS_SECS bounds the sigstackd loop (default 60 s); the libpri
# loop then makes as many calls as the sigstackd loop completed.
# $BENCH_CALLS_KEEP=1 keeps the work directory.
set -u
bin=$(cd "$(dirname "$0")" && pwd)
lib=$(cd "$bin/../lib" 2>/dev/null && pwd)
net=etsi
if [ "${1:-}" = --network ]; then
    net=${2:-}
    shift 2 || true
fi
case $net in etsi | ni2) ;; *) echo "usage: bench_calls [--network etsi|ni2] [CALLS]" >&2; exit 2 ;; esac
calls=${1:-${BENCH_CALLS:-20}}
budget=${BENCH_CALLS_SECS:-60}
case $calls in '' | *[!0-9]* | 0) echo "usage: bench_calls [--network etsi|ni2] [CALLS]" >&2; exit 2 ;; esac
# The fixed pauses in each call: l4send sleeps 2 s before sending; the
# libpri caller pauses between two calls.
S_PAUSE=2.0 P_PAUSE_MS=50 P_PAUSE=0.05

need() { for f in "$@"; do [ -e "$f" ] || { echo "$f"; return 1; }; done; }
if miss=$(need "$bin/labsite" "$bin/streamhost" "$bin/isdnsim" "$bin/isdnsimctl" \
               "$bin/isdnterm" "$bin/linestamp" "$lib/isdnattach.so"); then :; else
    echo "bench_calls: skipped ($miss not built)"; exit 0
fi
if ! "$bin/labsite" --check >/dev/null 2>&1; then
    echo "bench_calls: skipped (lab sites not available here: labsite --check fails)"; exit 0
fi
stack=1
miss=$(need "$bin/sigstackd" "$bin/l4send" "$bin/l4recv" "$lib/l4app.so") || stack=0

# Short paths: the sockets live in the share directory.
W=$(mktemp -d /tmp/bcl.XXXXXX)
SITE_PID=
cleanup() {
    if [ -n "$SITE_PID" ]; then
        kill "$SITE_PID" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$SITE_PID" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$SITE_PID" 2>/dev/null
        wait "$SITE_PID" 2>/dev/null
    fi
    [ -n "${BENCH_CALLS_KEEP:-}" ] && echo "bench_calls: work directory kept: $W" || rm -rf "$W"
}
trap cleanup EXIT
trap 'echo "bench_calls: interrupted"; exit 130' INT TERM HUP

# site NAME SCRIPT ARGS...: runs SCRIPT (bash) in a lab site with its own
# isdnsim; the script's output goes to $W/NAME.out.  Bounded by labsite.
site() {
    local name=$1 script=$2; shift 2
    local dir=$W/$name
    mkdir -p "$dir/share" "$dir/data" "$dir/etc/te" "$dir/var"
    if [ $net = ni2 ]; then  # /tmp is the site's own: DIR is seen
        printf 'A0 network=ni2 spid=0100000001:1:1:1000 1000\nA1 network=ni2 spid=0200000002:2:1:2000 2000\n' > "$dir/plan"
    else
        printf 'A0 1000\nA1 2000\n' > "$dir/plan"
    fi
    "$bin/labsite" --dir "$dir" --share "$dir/share" --timeout $((budget + 60)) --grace 1 \
        --pre "$bin/isdnsim --plan $dir/plan --socket /run/krvl/line.sock --control /run/krvl/ctl.sock --log $dir/isdnsim.log" \
        --wait /run/krvl/line.sock --env "D=$dir/data" --env "PAUSE_MS=$P_PAUSE_MS" --env "NET=$net" \
        --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A --module $lib/isdnattach.so" \
        -- bash -c "$COMMON$script" bench "$@" > "$W/$name.out" 2>&1 &
    SITE_PID=$!
    wait "$SITE_PID"
    local rc=$?
    SITE_PID=
    return $rc
}

# Shared by both site scripts: stamp puts the time a line was read in front
# of it (linestamp: one read per burst, little CPU taken from the calls),
# waitfor polls a condition every 10 ms, bounded; run_calls CALLS BUDGET
# makes the script's call 0 (a warm-up: links set up, programs in the page
# cache; untimed), then calls 1..CALLS in a row, starting no new one once
# BUDGET seconds have passed, and prints the loop's times and count.
read -r -d '' COMMON <<'SH'
stamp() { linestamp; }
waitfor() { local n=$(( ${2:-5} * 100 )); while [ $n -gt 0 ]; do eval "$1" && return 0; sleep 0.01; n=$((n - 1)); done; return 1; }
run_calls() {
    local i ok=0 start end
    call 0 || return 1
    start=$EPOCHREALTIME
    for i in $(seq 1 $1); do
        call $i || break
        ok=$i; end=$EPOCHREALTIME
        [ $(( ${end%.*} - ${start%.*} )) -ge $2 ] && break
    done
    echo "start=$start"; echo "end=${end:-$start}"; echo "calls=$ok"
}
SH
COMMON+=$'\n'

# Each call: l4recv listens, l4send calls 2000 on interface 0 and sends an
# empty file; the call is over when l4recv has seen the hang-up and ended.
read -r -d '' STACK <<'SH'
: > $D/empty
sigstackd -f -d 1 > $D/sigstackd.out 2>&1 & p=$!
waitfor '[ -p /tmp/.rnis4.fifo ]' 10 || { echo "error=no rendezvous FIFO"; exit 1; }
# NI-2: both terminals initialised (SPID answered) before the first call.
if [ "$NET" = ni2 ]; then
    waitfor '[ $(grep -c "SPID .* OK" /var/opt/KRVLisdn/log 2>/dev/null) -ge 2 ]' 20 ||
        { echo "error=terminals not initialised"; exit 1; }
fi
call() {  # N
    ( timeout 15 l4recv -f $D/got.$1 2> $D/rerr.$1 | stamp > $D/r.$1; exit ${PIPESTATUS[0]} ) & local r=$!
    waitfor '[ -p /tmp/.bcppp.fifo ]' 5 || { kill $r; wait $r; echo "error=call $1: no listener FIFO"; return 1; }
    timeout 15 l4send -a 2000 -i isdn_0 -s data64 -f $D/empty -t 10 2> $D/serr.$1 | stamp > $D/s.$1
    local s=${PIPESTATUS[0]}
    wait $r; local rr=$?
    [ $s -eq 0 ] && [ $rr -eq 0 ] || { echo "error=call $1: l4send $s, l4recv $rr"; return 1; }
}
run_calls "$@" || exit 1
kill -TERM $p; wait $p; echo "daemon=$?"
SH
STACK+=$'\n'

# The answering terminal starts on interface 1 and, once its layer 1 is
# active, the calling terminal on interface 0 makes call 0 (the warm-up:
# TEI and data link set up) and calls 1..CALLS to 2000 in a row on that
# link, pausing $PAUSE_MS between two calls; each exchanges one HDLC frame
# each way and the caller clears.  Their lines are then split by call
# (isdnterm's call K is call K-1 here).
read -r -d '' LIBPRI <<'SH'
n=$(( $1 + 1 )) limit=$(( 30 + $1 ))
term() {  # OUT ARGS...
    local out=$1; shift
    local sw=euroisdn
    [ "$NET" = ni2 ] && sw=ni2
    timeout $limit isdnterm --timeout 10 --mode hdlc --frames 1 --calls $n --switch $sw "$@" 2>&1 | stamp > $out
    return ${PIPESTATUS[0]}
}
term $D/pc --dev 1 --answer --name callee --clear peer & c=$!
waitfor "grep -qs 'layer 1 active' $D/pc" 5 || { kill $c; wait $c; echo "error=callee not ready"; exit 1; }
term $D/pa --dev 0 --call 2000 --from 1000 --name caller --clear self --pause $PAUSE_MS; a=$?
wait $c; b=$?
for f in pa pc; do
    awk -v f=$D/$f 'match($0, / call [0-9]+: /) { print > (f "." (substr($0, RSTART + 6, RLENGTH - 8) - 1)) }' $D/$f
done
[ $a -eq 0 ] && [ $b -eq 0 ] || { echo "error=caller $a, callee $b"; exit 1; }
at() { grep -m1 -- "$2" $D/pa.$1 | cut -d' ' -f1; }
echo "start=$(at 0 'cleared by us')"; echo "end=$(at $1 'cleared by us')"; echo "calls=$1"
SH
LIBPRI+=$'\n'

val() { sed -n "s/^$2=//p" "$W/$1.out" | tail -1; }

# gaps N FILE-A REGEX-A FILE-B REGEX-B...: the mean and the median time in
# ms, over calls 1..N, from the first line matching REGEX-A in FILE-A.i to
# the latest of the first lines matching each REGEX-B in its FILE-B.i.
gaps() {
    local n=$1 fa=$2 ra=$3 i k a b t
    shift 3
    local ends=("$@")
    for i in $(seq 1 "$n"); do
        a=$(grep -m1 -- "$ra" "$fa.$i" | cut -d' ' -f1)
        b=
        for ((k = 0; k < ${#ends[@]}; k += 2)); do
            t=$(grep -m1 -- "${ends[k + 1]}" "${ends[k]}.$i" | cut -d' ' -f1)
            [ -n "$t" ] || { b=; break; }
            b=$(awk -v x="$t" -v y="${b:-0}" 'BEGIN { print (x > y) ? x : y }')
        done
        [ -n "$a" ] && [ -n "$b" ] && echo "$a $b"
    done | awk '{ print ($2 - $1) * 1000 }' | sort -g |
        awk '{ v[++k] = $1; s += $1 }
             END { if (!k) { print "? ?"; exit }
                   printf "%.2f %.2f\n", s / k, (k % 2) ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2 }'
}

# sigstackd's configuration: two ETSI interfaces, numbers 1000 and 2000
# (NI-2: with their SPIDs).
config() {  # N NUMBER SPID
    if [ $net = ni2 ]; then
        printf '%s\n' isdn_config cc_config "cc_profile A" "cc_na_country usa" "cc_na_operator ni2" \
            "cc_local_nb $2" ns_config "ns_profile A" "ns_spid $3" dl_config ph_config > "$W/stack/etc/te/$1"
    else
        printf '%s\n' isdn_config cc_config "cc_profile A" "cc_na_country europe" "cc_na_operator etsi" \
            "cc_local_nb $2" ns_config "ns_profile A" dl_config ph_config > "$W/stack/etc/te/$1"
    fi
}

rc=0
s_calls=0
if [ $stack -eq 0 ]; then
    echo "sigstackd calls: not available ($miss not built)"
else
    mkdir -p "$W/stack/etc/te"
    config 0 1000 0100000001
    config 1 2000 0200000002
    site stack "$STACK" "$calls" "$budget"
    s_rc=$?
    s_calls=$(val stack calls); s_calls=${s_calls:-0}
    if [ "$s_rc" -ne 0 ] || [ -n "$(val stack error)" ] || [ "$s_calls" -eq 0 ] ||
       [ "$(val stack daemon)" != 0 ]; then
        echo "sigstackd calls: FAILED (${s_calls} calls done; $(val stack error); sigstackd status $(val stack daemon); site status $s_rc)"
        tail -5 "$W/stack.out"; tail -5 "$W/stack/data"/serr.* "$W/stack/data"/rerr.* 2>/dev/null | tail -20
        rc=1
    fi
fi
[ "$s_calls" -gt 0 ] && calls=$s_calls

site libpri "$LIBPRI" "$calls" "$budget"
p_rc=$?
p_calls=$(val libpri calls); p_calls=${p_calls:-0}
if [ "$p_rc" -ne 0 ] || [ -n "$(val libpri error)" ] || [ "$p_calls" -eq 0 ]; then
    echo "libpri calls: FAILED (${p_calls} calls done; $(val libpri error); site status $p_rc)"
    tail -5 "$W/libpri.out"
    rc=1
fi


# report NAME CALLS SECS "SETUP-MEAN SETUP-MEDIAN" "CLEAR-MEAN CLEAR-MEDIAN" PAUSE
report() {
    awk -v name="$1" -v n="$2" -v t="$3" -v su="$4" -v cl="$5" -v pause="$6" 'BEGIN {
        split(su, a, " "); split(cl, b, " ")
        printf "%-28s %3d calls in %6.2f s: %6.2f calls/s (%.2f net of a %g s fixed pause per call)\n",
               name, n, t, n / t, (t > n * pause) ? n / (t - n * pause) : 0, pause
        printf "%-28s set-up %s ms (median %s), clearing %s ms (median %s)\n", "", a[1], a[2], b[1], b[2] }'
}
secs() { awk -v a="$(val "$1" start)" -v b="$(val "$1" end)" 'BEGIN { printf "%.3f", b - a }'; }

SD=$W/stack/data PD=$W/libpri/data
if [ "$s_calls" -gt 0 ]; then
    s_t=$(secs stack)
    s_su=$(gaps "$s_calls" "$SD/s" 'Dialing' "$SD/s" 'Received B-channel fd' "$SD/r" 'Received B-channel fd')
    s_cl=$(gaps "$s_calls" "$SD/s" 'Done\.' "$SD/r" 'Done\.')
    report "sigstackd $net (l4send, l4recv):" "$s_calls" "$s_t" "$s_su" "$s_cl" $S_PAUSE
fi
if [ "$p_calls" -gt 0 ]; then
    p_t=$(secs libpri)
    p_su=$(gaps "$p_calls" "$PD/pa" 'calling ' "$PD/pa" 'connected on' "$PD/pc" 'connected on')
    p_cl=$(gaps "$p_calls" "$PD/pa" 'clearing' "$PD/pc" 'cleared by the network')
    report "libpri $net (isdnterm):" "$p_calls" "$p_t" "$p_su" "$p_cl" $P_PAUSE
fi
# The calls/s of the two loops are not compared: the sigstackd loop starts
# two programs per call and l4send sleeps in each, the libpri loop does not.
if [ "$s_calls" -gt 0 ] && [ "$p_calls" -gt 0 ]; then
    awk -v ssu="$s_su" -v psu="$p_su" -v scl="$s_cl" -v pcl="$p_cl" '
    function r(x, y,   a, b) { split(x, a, " "); split(y, b, " ")
        return (b[1] > 0 && b[2] > 0) ? sprintf("%.2f (medians %.2f)", a[1] / b[1], a[2] / b[2]) : "?" }
    BEGIN { printf "ratio sigstackd/libpri: set-up time %s, clearing time %s\n", r(ssu, psu), r(scl, pcl) }'
fi
echo "(set-up: from the caller's request until both ends hold their B channel; clearing: from"
echo " the caller's hang-up until the callee has seen it; the fixed pauses are l4send's 2 s"
echo " before sending and the libpri caller's ${P_PAUSE_MS} ms between two calls)"
exit $rc
