#!/usr/bin/env bash
# ./run demo: the system's main job on the simulated line: IP between two
# sites over PPP on ISDN, then a call between l4send and l4recv.
# Leaves logs and captures in build/demo/ and ends with one verdict line.
set -uo pipefail
build=${1:?build dir}
build=$(cd "$build" && pwd)
out="$build/demo"
rm -rf "$out"; mkdir -p "$out"
bin="$build/bin"
# Socket paths must stay short: the network's sockets live in a short dir.
run=$(mktemp -d /tmp/krvl-demo.XXXXXX)
sim_pid=
stop_sim() {
  [ -n "$sim_pid" ] || return 0
  "$bin/isdnsimctl" "$run/ctl.sock" quit >/dev/null 2>&1
  for _ in $(seq 30); do kill -0 "$sim_pid" 2>/dev/null || break; sleep 0.1; done
  kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null; sim_pid=
}
cleanup() { stop_sim; rm -rf "$run"; }
trap cleanup EXIT

verdict() {
  if [ "$1" = 0 ]; then echo "demo: SUCCESS (logs and captures in $out)"; else echo "demo: FAILED ($2; see $out)"; fi
  exit "$1"
}
step() { echo; echo "== $*"; }

for p in labsite streamhost isdnsim isdnsimctl sigstackd l4send l4recv bcpppd lcpcap; do
  [ -x "$bin/$p" ] || verdict 1 "$p is not built"
done
[ -f "$build/lib/l4appip.so" ] || verdict 1 "l4appip.so is not built"
top=$(cd "$(dirname "$0")/../.." && pwd)

step "1. IP over ISDN between two sites: ping from site A dials site B on demand, PPP with CHAP both ways and IPCP, the idle time-out clears the call"
"$top/tests/ppp_lab/ppp_demo.sh" "$build" "$out/ppp" 2>&1 | tee "$out/ppp.txt"
ppp_rc=${PIPESTATUS[0]}
printf 'A0 1000\nA1 2000\n' > "$run/plan"

step "2. a call between two programs: sigstackd with two ETSI interfaces; l4send calls 2000 through interface 0 and sends a file, l4recv answers on interface 1"
site="$out/site"; data="$site/data"
mkdir -p "$site/etc/te" "$site/var" "$data"
for i in 0 1; do
  cat > "$site/etc/te/$i" <<CF
# ETSI basic-rate interface $i, point to multipoint
isdn_config
cc_config
cc_profile A
cc_na_country europe
cc_na_operator etsi
cc_local_nb $((1000 * (i + 1)))
ns_config
ns_profile A
dl_config
ph_config
CF
done
head -c 20000 /dev/urandom > "$data/file.sent"
"$bin/isdnsim" --plan "$run/plan" --socket "$run/line.sock" --control "$run/ctl.sock" \
  --pcap-dir "$out" --log "$out/isdnsim.log" &
sim_pid=$!
for _ in $(seq 50); do "$bin/isdnsimctl" "$run/ctl.sock" ping >/dev/null 2>&1 && break; sleep 0.1; done
start=$(date +%s.%N)
"$bin/labsite" --dir "$site" --share "$run" --timeout 120 --grace 1 --env "D=$data" \
  --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A" -- bash -c '
    waitfor() { for _ in $(seq 1 ${2:-100}); do eval "$1" && return 0; sleep 0.1; done; return 1; }
    sigstackd -f -d 8 & p=$!
    waitfor "[ -p /tmp/.rnis4.fifo ]" || { echo "sigstackd: no rendezvous FIFO"; exit 1; }
    echo "sigstackd running (pid $p), rendezvous /tmp/.rnis4.fifo ready"
    timeout 60 l4recv -f $D/file.received > $D/l4recv.out 2> $D/l4recv.err & r=$!
    waitfor "[ -p /tmp/.bcppp.fifo ]" 50 || { echo "l4recv: no listener FIFO"; exit 1; }
    echo "l4recv listening on /tmp/.bcppp.fifo"
    timeout 60 l4send -a 2000 -i isdn_0 -s data64 -f $D/file.sent -t 20 > $D/l4send.out 2> $D/l4send.err; s=$?
    wait $r; rr=$?
    blocks="sending [0-9]* bytes\|received: ACK\|received [0-9]* bytes"
    grep -v "$blocks" $D/l4send.out | sed "s/^/  l4send: /"
    echo "  l4send: ($(grep -c "sending [0-9]* bytes" $D/l4send.out) blocks sent, $(grep -c "received: ACK" $D/l4send.out) acknowledged)"
    grep -v "$blocks" $D/l4recv.out | sed "s/^/  l4recv: /"
    echo "  l4recv: ($(grep -c "received [0-9]* bytes" $D/l4recv.out) blocks received)"
    kill -TERM $p; wait $p; d=$?
    echo "l4send=$s l4recv=$rr sigstackd=$d"
    exit $(( s || rr || d ))' 2>&1 | tee "$out/call.txt"
rc=${PIPESTATUS[0]}
end=$(date +%s.%N)
stop_sim
cp -f "$site/var/log" "$out/sigstackd.log" 2>/dev/null || true
cp -f "$site/streamhost.log" "$out/streamhost.log" 2>/dev/null || true
for f in "$out"/dchannel-*.pcap; do
  [ -f "$f" ] || continue
  if command -v tshark >/dev/null; then
    tshark -r "$f" > "${f%.pcap}.txt" 2>&1
    echo "-- $(basename "$f"): $(wc -l < "${f%.pcap}.txt") frames"
    grep -E 'SETUP|CONNECT|DISCONNECT|RELEASE' "${f%.pcap}.txt" | sed 's/^ */   /'
  fi
done
sent=$(stat -c %s "$data/file.sent")
got=$(stat -c %s "$data/file.received" 2>/dev/null || echo 0)
chan=$(sed -n 's/.*Received confirm: channel_id \[\([12]\)\].*/\1/p' "$data/l4send.out" | head -1)
echo
echo "summary: 1000 (interface 0) -> 2000 (interface 1), B${chan:-?}, $sent bytes sent, $got bytes received, $(printf '%.1f' "$(echo "$end - $start" | bc 2>/dev/null || echo 0)") s"
[ "$rc" = 0 ] || verdict 1 "the call through sigstackd"
cmp -s "$data/file.sent" "$data/file.received" || verdict 1 "the file did not arrive intact"
ls "$out"/dchannel-A0.pcap "$out"/dchannel-A1.pcap >/dev/null 2>&1 || verdict 1 "no D-channel captures"
echo "the file arrived intact"
[ "$ppp_rc" = 0 ] || verdict 1 "the two-site ping"
verdict 0
