#!/usr/bin/env bash
# ./run demo: the system's main job on the simulated line.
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
cleanup() {
  [ -n "$sim_pid" ] && { "$bin/isdnsimctl" "$run/ctl.sock" quit >/dev/null 2>&1; sleep 0.3; kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null; }
  rm -rf "$run"
}
trap cleanup EXIT

verdict() {
  if [ "$1" = 0 ]; then echo "demo: SUCCESS (logs and captures in $out)"; else echo "demo: FAILED ($2; see $out)"; fi
  exit "$1"
}
step() { echo; echo "== $*"; }

for p in labsite sh_demo streamhost isdnsim isdnsimctl isdnterm; do
  [ -x "$bin/$p" ] || verdict 1 "$p is not built"
done

step "1. platform: two processes over a connld rendezvous and a passed descriptor"
"$bin/labsite" --dir "$out/site-platform" --timeout 60 -- "$bin/sh_demo" 2>&1 | tee "$out/platform-demo.txt"
[ "${PIPESTATUS[0]}" = 0 ] || verdict 1 "platform demo"

step "2. the simulated ISDN network: a call from interface 0 (1000) to interface 1 (2000)"
printf 'A0 1000\nA1 2000\n' > "$run/plan"
"$bin/isdnsim" --plan "$run/plan" --socket "$run/line.sock" --control "$run/ctl.sock" \
  --pcap-dir "$out" --log "$out/isdnsim.log" &
sim_pid=$!
for _ in $(seq 50); do "$bin/isdnsimctl" "$run/ctl.sock" ping >/dev/null 2>&1 && break; sleep 0.1; done
"$bin/labsite" --dir "$out/site-isdn" --share "$run" --timeout 60 \
  --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A" -- bash -c '
    isdnterm --dev 1 --answer --name callee --timeout 20 --mode hdlc --clear peer > '"$out"'/callee.txt 2>&1 &
    for i in $(seq 100); do isdnsimctl /run/krvl/ctl.sock status A1 | grep -q active=1 && break; sleep 0.1; done
    isdnterm --dev 0 --call 2000 --from 1000 --name caller --timeout 20 --mode hdlc --clear self > '"$out"'/caller.txt 2>&1
    rc=$?; wait $!; exit $(( rc || $? ))'
rc=$?
cat "$out/caller.txt" "$out/callee.txt"
"$bin/isdnsimctl" "$run/ctl.sock" quit >/dev/null 2>&1; sleep 0.3
cp -f "$out"/site-*/streamhost.log "$out"/ 2>/dev/null || true
[ "$rc" = 0 ] || verdict 1 "ISDN lab call"
grep -q unchanged "$out/caller.txt" && grep -q unchanged "$out/callee.txt" || verdict 1 "B-channel data"
ls "$out"/dchannel-*.pcap >/dev/null 2>&1 || verdict 1 "no D-channel captures"
if command -v tshark >/dev/null; then
  for f in "$out"/dchannel-*.pcap; do
    tshark -r "$f" > "${f%.pcap}.txt" 2>&1
    echo "-- $(basename "$f"): $(wc -l < "${f%.pcap}.txt") frames"; grep -E 'SETUP|CONNECT|DISCONNECT|RELEASE' "${f%.pcap}.txt" | sed 's/^/   /'
  done
fi
verdict 0
