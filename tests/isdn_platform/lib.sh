# Shared helpers of the ISDN platform system tests (sourced).
# Every process started is remembered and stopped on exit, whatever happens.

# Only a process still running as one of this shell's jobs is signalled:
# the id of one that has ended (and been reaped) may already name a process
# of another test.
ISDN_PIDS=()
running_jobs() {  # PID...: those of them still running as our jobs
    local r p
    r=" $(jobs -rp | tr '\n' ' ') "
    for p in "$@"; do case $r in *" $p "*) echo "$p" ;; esac; done
}
stop_job() {  # PID: SIGTERM, if it is still running
    [ -n "$(running_jobs "$1")" ] && kill "$1" 2>/dev/null
    return 0
}
isdn_cleanup() {
    local p
    for p in $(running_jobs "${ISDN_PIDS[@]}"); do kill "$p" 2>/dev/null; done
    for _ in $(seq 50); do [ -z "$(running_jobs "${ISDN_PIDS[@]}")" ] && break; sleep 0.1; done
    for p in $(running_jobs "${ISDN_PIDS[@]}"); do kill -9 "$p" 2>/dev/null; done
    wait 2>/dev/null
}
trap isdn_cleanup EXIT

# use_short_workdir DIR: socket paths must stay under 108 bytes, so the runs
# happen in a short directory under /tmp, linked from DIR as DIR/run (kept
# on failure for a look, removed on success with every other one the test
# made; those kept by earlier runs go once a day old).
use_short_workdir() {
    rm -rf "$1"; mkdir -p "$1"
    find /tmp -maxdepth 1 -name 'isdnp.??????' -type d -mmin +1440 -exec rm -rf {} + 2>/dev/null
    SHORT_WORK=$(mktemp -d /tmp/isdnp.XXXXXX)
    SHORT_WORKS+=("$SHORT_WORK")
    ln -s "$SHORT_WORK" "$1/run"
    WORK=$SHORT_WORK
}
declare -p SHORT_WORKS > /dev/null 2>&1 || SHORT_WORKS=()

FAILS=0
PASSES=0
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
pass() { echo "ok: $*"; PASSES=$((PASSES + 1)); }
finish() {
    echo "$PASSES passed, $FAILS failed"
    if [ "$FAILS" -eq 0 ] && [ ${#SHORT_WORKS[@]} -gt 0 ]; then
        isdn_cleanup
        rm -rf "${SHORT_WORKS[@]}"
    fi
    [ "$FAILS" -eq 0 ]
}

# wait_until SECS CMD...: runs CMD every 0.1 s until it succeeds; 1 on time-out.
wait_until() {
    local secs=$1; shift
    local n=$((secs * 10))
    while [ $n -gt 0 ]; do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
        n=$((n - 1))
    done
    return 1
}

# start_sim DIR PLAN-TEXT: isdnsim with its sockets, log and captures in DIR
# (extra isdnsim options in SIM_ARGS).
start_sim() {
    local dir=$1 plan=$2
    rm -rf "$dir"; mkdir -p "$dir"
    printf '%s\n' "$plan" > "$dir/plan"
    "$BIN/isdnsim" --plan "$dir/plan" --socket "$dir/line.sock" --control "$dir/ctl.sock" \
        --pcap-dir "$dir" --log "$dir/isdnsim.log" ${SIM_ARGS:-} &
    ISDN_PIDS+=($!)
    SIM_PID=$!
    wait_until 5 "$BIN/isdnsimctl" "$dir/ctl.sock" ping || { fail "isdnsim did not start"; return 1; }
}

stop_sim() {
    "$BIN/isdnsimctl" "$1/ctl.sock" quit >/dev/null 2>&1
    sim_gone() { [ -z "$(running_jobs "$SIM_PID")" ]; }
    wait_until 5 sim_gone || stop_job "$SIM_PID"
}

simctl() { "$BIN/isdnsimctl" "$SIMDIR/ctl.sock" "$@"; }

# port_ready PORT: the port is connected and its layer 1 is active.
port_ready() { simctl status "$1" | grep -q 'connected=1 side=[a-z]* active=1'; }

# check_capture FILE MESSAGE...: tshark decodes the capture without a
# malformed frame or an error, and every MESSAGE appears in its summary.
check_capture() {
    local f=$1; shift
    [ -s "$f" ] || { fail "no capture $f"; return 1; }
    local v s m ok=0
    v=$(tshark -r "$f" -V 2>&1)
    s=$(tshark -r "$f" 2>&1)
    if grep -qi 'malformed\|Expert Info (Error' <<<"$v"; then
        fail "$f: tshark reports a malformed frame"
        grep -i -m3 'malformed\|Expert Info (Error' <<<"$v"
        ok=1
    fi
    for m in "$@"; do
        grep -q -- "$m" <<<"$s" || { fail "$f: no $m in the capture"; ok=1; }
    done
    [ $ok -eq 0 ] && pass "$(basename "$f") decodes: $*"
    return $ok
}

# na_config DIR N OPERATOR SPID NUMBER...: sigstackd's file for North
# American interface N (OPERATOR ni2, dms or 5ess) with its SPID and local
# numbers in site directory DIR.
na_config() {
    local dir=$1 n=$2 op=$3 spid=$4 nb
    shift 4
    mkdir -p "$dir/etc/te" "$dir/var"
    {
        printf '%s\n' isdn_config cc_config "cc_profile A" "cc_na_country usa" "cc_na_operator $op"
        for nb in "$@"; do echo "cc_local_nb $nb"; done
        printf '%s\n' ns_config "ns_profile A" "ns_spid $spid" dl_config ph_config
    } > "$dir/etc/te/$n"
}

# q931_order FILE DIRECTION-AND-MESSAGE...: the capture holds these Q.931 messages
# in this order ("u" user to network, "n" network to user).
q931_order() {
    local f=$1; shift
    local lines
    lines=$(tshark -r "$f" -Y q931 -T fields -e lapd.cr -e q931.message_type 2>/dev/null |
            while read -r cr t; do
                # Command/response bit: the network sends commands with C/R 1.
                printf '%s:%s\n' "$([ "$cr" = 1 ] && echo n || echo u)" "$t"
            done | tr '\n' ' ')
    local want="$*" rest="$lines" m
    for m in $want; do
        case " $rest" in
        *" $m "*) rest=${rest#*"$m "} ;;
        *) fail "$(basename "$f"): no $m in order in: $lines"; return 1 ;;
        esac
    done
    pass "$(basename "$f"): $want"
}

# count_q931 FILE TYPE: frames of Q.931 message type TYPE (hex) in a capture.
count_q931() {
    tshark -r "$1" -Y "q931.message_type == $2" 2>/dev/null | wc -l
}

# etsi_config DIR N NUMBER [DL-LINE]...: sigstackd's file for ETSI interface N
# with local number NUMBER in site directory DIR (DIR/etc is the site's
# /etc/opt/KRVLisdn); DL-LINEs go into the data-link block, the lines of
# ETSI_NS (if set) into the network-signalling profile.
etsi_config() {
    local dir=$1 n=$2 nb=$3 l
    shift 3
    mkdir -p "$dir/etc/te" "$dir/var"
    {
        printf '%s\n' isdn_config cc_config "cc_profile A" "cc_na_country europe" \
            "cc_na_operator etsi" "cc_local_nb $nb" ns_config "ns_profile A"
        [ -n "${ETSI_NS:-}" ] && printf '%s\n' "$ETSI_NS"
        echo dl_config
        for l in "$@"; do echo "$l"; done
        echo ph_config
    } > "$dir/etc/te/$n"
}
