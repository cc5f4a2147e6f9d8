#!/bin/bash
# Runs a libFuzzer target once over its seeds, without fuzzing: a crash, a
# leak or a sanitizer report on any seed fails.  A seed is a directory of
# inputs, a single input file, or a packed corpus (NAME.bin: records of a
# u32 little-endian length and the input's octets).
# usage: fuzz_seeds.sh FUZZER SEED...
set -u
fuzzer=$1
shift
work=$(mktemp -d /tmp/fuzz_seeds.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/out" "$work/files"
dirs=()
for s in "$@"; do
    if [ -d "$s" ]; then
        dirs+=("$s")
    elif [[ $s == *corpus.bin ]]; then
        # one file per record: libFuzzer reads a directory of inputs
        d=$work/$(basename "$s" .bin)
        mkdir -p "$d"
        python3 - "$s" "$d" <<'PY' || exit 1
import struct, sys
data = open(sys.argv[1], "rb").read()
i = n = 0
while i + 4 <= len(data):
    (k,) = struct.unpack_from("<I", data, i)
    i += 4
    if i + k > len(data):
        sys.exit("truncated record in " + sys.argv[1])
    open("%s/%06d" % (sys.argv[2], n), "wb").write(data[i:i + k])
    i += k
    n += 1
PY
        dirs+=("$d")
    elif [ -f "$s" ]; then
        cp "$s" "$work/files/"
    else
        echo "fuzz_seeds: no seeds at $s" >&2
        exit 1
    fi
done
[ -n "$(ls "$work/files")" ] && dirs+=("$work/files")
n=$(find "${dirs[@]}" -type f | wc -l)
[ "$n" -gt 0 ] || { echo "fuzz_seeds: no inputs for $fuzzer" >&2; exit 1; }
# New inputs go to the scratch directory, never into the seed directories.
"$fuzzer" -runs=0 -print_final_stats=1 -artifact_prefix="$work/" "$work/out" "${dirs[@]}" > "$work/log" 2>&1
rc=$?
if [ $rc -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$work/log"; then
    cat "$work/log"
    echo "fuzz_seeds: $(basename "$fuzzer") failed on its seeds (status $rc)"
    exit 1
fi
echo "fuzz_seeds: $(basename "$fuzzer"): $n seed inputs, no finding"
grep -E '^(INFO: seed corpus|#[0-9]+ *(INITED|DONE))' "$work/log"
exit 0
