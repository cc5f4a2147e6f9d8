#!/usr/bin/env bash
# ./run demo: the system's main job on the simulated line.
# Leaves logs and captures in build/demo/ and ends with one verdict line.
set -uo pipefail
build=${1:?build dir}
build=$(cd "$build" && pwd)
out="$build/demo"
rm -rf "$out"; mkdir -p "$out"
bin="$build/bin"

verdict() {
  if [ "$1" = 0 ]; then echo "demo: SUCCESS (logs and captures in $out)"; else echo "demo: FAILED (see $out)"; fi
  exit "$1"
}

if [ ! -x "$bin/labsite" ] || [ ! -x "$bin/sh_demo" ]; then
  echo "demo: the lab or the platform demo is not built"; verdict 1
fi

echo "== site up, two processes over a connld rendezvous and a passed descriptor"
"$bin/labsite" --dir "$out/site" --timeout 60 -- "$bin/sh_demo" 2>&1 | tee "$out/platform-demo.txt"
rc=${PIPESTATUS[0]}
cp -f "$out"/site/*.log "$out"/ 2>/dev/null || true
verdict "$rc"
