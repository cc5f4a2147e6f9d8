#!/bin/bash
# Makes seeds of every variant from the lab's own calls (beside ETSI's
# hand-written ones of make_seeds.py): each case of the scripted networks
# and of libpri's networks (tests/scripted_net), and the North American
# terminals with SPIDs (tests/stack_ns_usa), run with its captures kept;
# each D-channel capture becomes one seed (pcap_seeds.py) named after
# variant, case and port.  Needs a plain build with the lab.
# usage: capture_seeds.sh BUILDDIR [SEEDDIR]
set -u
BUILD=$(cd "$1" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
SEEDS=${2:-$HERE/seeds}
TOP=$HERE/../..
WORK=$(mktemp -d /tmp/capture_seeds.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

# label lab-command...: one lab run (its work directory RUNDIR), its
# captures kept in WORK/label
runs=()
run() {
    local label=$1
    shift
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
    ( export KEEP=$WORK/$label RUNDIR=$WORK/run.$label
      bash -c "$*" > "$WORK/$label.out" 2>&1 ||
        echo "capture_seeds: $label failed (its captures are used all the same)" >&2 ) &
    runs+=("$label")
}
lab() {  # variant case network
    run "$1.$2" "'$TOP/tests/scripted_net/scripted_lab.sh' '$BUILD' '$TOP/tests/scripted_net/scripts' \$RUNDIR $1 $2 $3"
}

# file index of fuzz_stack_calls' interface files
declare -A INDEX=([etsi]=0 [ni2]=1 [ni2.spid]=2 [dms]=3 [dms.spid]=4 [5ess]=5 [5ess.spid]=6
                  [tr6]=7 [vn3]=8 [vn6]=9 [ntt]=10 [hkt]=11 [bt2]=12 [au1]=13)
for v in etsi ni2 dms 5ess; do
    for c in caller_clears callee_clears refused; do lab "$v" "$c" libpri; done
    [ "$v" = etsi ] || run "$v.spid.calls" "'$TOP/tests/stack_ns_usa/na_lab.sh' '$BUILD' \$RUNDIR $v"
done
for v in tr6 vn3 vn6 ntt hkt bt2 au1; do
    for c in caller_clears callee_clears refused; do lab "$v" "$c" script; done
done
for v in ntt tr6 au1 vn3 vn6 hkt; do lab "$v" protocol_error script; done
wait

n=0
for label in "${runs[@]}"; do
    v=${label%.*}
    case=${label##*.}
    for f in "$WORK/$label"/dchannel-*.pcap; do
        [ -s "$f" ] || continue
        port=$(basename "$f" .pcap)
        port=${port#dchannel-}
        out=$SEEDS/${v//./_}_${case}_$port.bin
        python3 "$HERE/pcap_seeds.py" "${INDEX[$v]}" "$f" "$out" && n=$((n + 1))
    done
done
echo "capture_seeds: $n seeds in $SEEDS"
