#!/bin/bash
# sigstackd's physical layer, data link and TEI management against the
# simulated network (libpri on the network side, in isdnsim), with the
# ISDN driver in streamhost, inside lab sites. Observed: the daemon's log,
# that it stays up, and isdnsim's D-channel captures decoded by tshark.
# usage: dl_lab.sh BUILDDIR WORKDIR
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so

# config DIR N [dl lines...]: an ETSI configuration file for interface N.
config() {
    local dir=$1 n=$2
    shift 2
    mkdir -p "$dir/etc/te" "$dir/var"
    {
        echo "isdn_config"
        echo "cc_config"
        echo "cc_profile A"
        echo "cc_na_country europe"
        echo "cc_na_operator etsi"
        echo "cc_local_nb 100$n"
        echo "ns_config"
        echo "ns_profile A"
        echo "dl_config"
        for l in "$@"; do echo "$l"; done
        echo "ph_config"
    } > "$dir/etc/te/$n"
}

# run_site NAME SIDES SCRIPT: SCRIPT (bash) in a lab site whose streamhost
# has the interfaces SIDES (e.g. "te" or "te,te"), ports A0, A1, ...
run_site() {
    local name=$1 sides=$2 script=$3
    "$BIN/labsite" --dir "$SIMDIR/site-$name" --share "$SIMDIR" --timeout 90 --grace 1 \
        --streamhost-args "--isdn $sides --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
        -- bash -c "
            log=/var/opt/KRVLisdn/log
            waitlog() { for _ in \$(seq 1 \${2:-100}); do grep -q -- \"\$1\" \$log 2>/dev/null && return 0; sleep 0.1; done; echo \"missing: \$1\"; return 1; }
            alive() { kill -0 \$p 2>/dev/null || { echo 'sigstackd ended'; return 1; }; }
            # REGEX TENTHS: bounded by the clock, as each tshark run may take seconds under load
            waitcap() { local end=\$((SECONDS + \$2 / 10)); while [ \$SECONDS -lt \$end ]; do tshark -r /run/krvl/dchannel-A0.pcap 2>/dev/null | grep -Eq -- \"\$1\" && return 0; sleep 0.2; done; echo \"missing frame: \$1\"; return 1; }
            sigstackd -f -d 9 & p=\$!
            $script
            rc=\$?
            kill -TERM \$p 2>/dev/null; wait \$p
            exit \$rc" > "$SIMDIR/site-$name.out" 2>&1
}

site_log() { cat "$SIMDIR/site-$1/var/log" 2>/dev/null; }

report() {  # NAME STATUS: pass or show why not
    if [ "$2" -eq 0 ]; then pass "$1"; else
        fail "$1 (status $2)"
        tail -30 "$SIMDIR/site-$1.out"
        grep -v 'MSG\|dispatch' "$SIMDIR/site-$1/var/log" 2>/dev/null | tail -40
        tail -20 "$SIMDIR/isdnsim.log"
    fi
}

# has_line PCAP REGEX: a line of tshark's summary of the capture matches.
has_line() {
    tshark -r "$1" 2>/dev/null | grep -Eq -- "$2" && pass "$(basename "$(dirname "$1")"): $2" ||
        { fail "$(basename "$(dirname "$1")"): no frame like $2"; tshark -r "$1" 2>/dev/null | tail -30; }
}
NET="Local Network → Remote User"
US="Remote User → Local Network"
# A call from the network's other port A1 to our number 1000, run in the site.
CALL="isdnterm --line /run/krvl/line.sock --port A1 --call 1000 --from 2000 --timeout 5 >/dev/null 2>&1"

# --- Point-to-multipoint: TEI assignment, the network's link start and its
# enquiries answered, a call offered, layer 1 down and up, a clean end.
SIMDIR=$WORK/ptmp
start_sim "$SIMDIR" $'A0 1000\nA1 2000' || exit 1
# Our T203 is longer than the network's: the enquiries come from the network.
config "$SIMDIR/site-ptmp" 0 "dl_tei_time_assignment DL_TEI_TIME_ASSIGN_USA" "dl_sapi 0" "dl_ti_1 30000"
run_site ptmp te "
    waitlog 'mdl: TEI [0-9]* assigned to nai 0 ces 1' 150 || exit 1
    waitlog 'state 4 -> 7' 50 || exit 1
    $CALL
    waitcap '$US +LAPD 4 TEI:6[4-9] S F, func=RR' 300 || exit 1
    alive || exit 1
    isdnsimctl /run/krvl/ctl.sock deact A0 >/dev/null
    waitlog 'receive message = ISDN_PH_DI' 50 || exit 1
    sleep 0.5; alive || exit 1
    isdnsimctl /run/krvl/ctl.sock act A0 >/dev/null
    sleep 1; alive"
report ptmp $?
stop_sim "$SIMDIR"
check_capture "$SIMDIR/dchannel-A0.pcap" "Identity Request" "Identity Assigned" "func=SABME" "func=UA" "SETUP"
has_line "$SIMDIR/dchannel-A0.pcap" "$NET +LAPD 4 TEI:6[4-9] S P, func=RR"
has_line "$SIMDIR/dchannel-A0.pcap" "$US +LAPD 4 TEI:6[4-9] S F, func=RR"

# --- Removal by the masks: layer 1 down removes the TEIs, layer 1 up
# asks for new ones.
SIMDIR=$WORK/removal
start_sim "$SIMDIR" $'A0 1000\nA1 2000' || exit 1
config "$SIMDIR/site-removal" 0 "dl_tei_time_assignment DL_TEI_TIME_ASSIGN_USA" \
    "dl_tei_time_removal DL_TEI_TIME_REMOVAL_USA"
run_site removal te "
    waitlog 'mdl: TEI [0-9]* assigned to nai 0 ces 2' 150 || exit 1
    isdnsimctl /run/krvl/ctl.sock deact A0 >/dev/null
    waitlog 'state 4 -> 1' 50 || exit 1
    isdnsimctl /run/krvl/ctl.sock act A0 >/dev/null
    for _ in \$(seq 100); do [ \$(grep -c 'mdl: TEI [0-9]* assigned to nai 0 ces 1' \$log) -ge 2 ] && break; sleep 0.1; done
    [ \$(grep -c 'mdl: TEI [0-9]* assigned to nai 0 ces 1' \$log) -ge 2 ] || { echo 'no second assignment'; exit 1; }
    alive"
report removal $?
stop_sim "$SIMDIR"
n=$(tshark -r "$SIMDIR/dchannel-A0.pcap" 2>/dev/null | grep -c "Identity Assigned")
[ "${n:-0}" -ge 4 ] && pass "removal: $n identity assignments on the line" || fail "removal: $n identity assignments"
check_capture "$SIMDIR/dchannel-A0.pcap" "Identity Request" "Identity Assigned"

# --- An I frame of ours lost on the way: T200 sends it again with P = 1.
# lossy_call NAME N [SCRIPT]: a call offered while the next N I frames of
# ours are dropped; SCRIPT waits for what follows.
lossy_call() {
    SIMDIR=$WORK/$1
    start_sim "$SIMDIR" $'A0 1000\nA1 2000' || exit 1
    "$BIN/isdnsimctl" "$SIMDIR/ctl.sock" drop A0 up "$2" i >/dev/null
    config "$SIMDIR/site-$1" 0 "dl_tei_time_assignment DL_TEI_TIME_ASSIGN_USA"
    run_site "$1" te "
        waitlog 'state 4 -> 7' 150 || exit 1
        $CALL
        ${3:-}
        alive"
    report "$1" $?
    stop_sim "$SIMDIR"
}
lossy_call lossy 1
grep -q "fault: dropped up frame (i" "$SIMDIR/isdnsim.log" && pass "lossy: an I frame was dropped" ||
    fail "lossy: no I frame dropped"
has_line "$SIMDIR/dchannel-A0.pcap" "$US +Q.931 .* I P, N\\(R\\)=0, N\\(S\\)=0"
check_capture "$SIMDIR/dchannel-A0.pcap" "SETUP"

# --- Our I frame and its N200 retransmissions all lost: timer recovery
# gives up, reports error I and establishes the link again (Q.921 5.6.7).
lossy_call n200 4 "waitlog 'state 8 -> 5' 100 || exit 1
    waitlog 'state 5 -> 7' 50 || exit 1"
n=$(grep -c "fault: dropped up frame (i" "$SIMDIR/isdnsim.log")
[ "${n:-0}" -eq 4 ] && pass "n200: the I frame and its three retransmissions dropped" ||
    fail "n200: $n I frames dropped"
# The network started the link; this SABME is ours, after the losses.
has_line "$SIMDIR/dchannel-A0.pcap" "$US +LAPD [0-9]+ TEI:6[4-9] .*func=SABME"
check_capture "$SIMDIR/dchannel-A0.pcap" "SETUP" "func=UA"

# --- Two interfaces side by side.
SIMDIR=$WORK/two
start_sim "$SIMDIR" $'A0 1000\nA1 2000' || exit 1
config "$SIMDIR/site-two" 0 "dl_tei_time_assignment DL_TEI_TIME_ASSIGN_USA"
config "$SIMDIR/site-two" 1 "dl_tei_time_assignment DL_TEI_TIME_ASSIGN_USA"
run_site two te,te '
    waitlog "mdl: TEI [0-9]* assigned to nai 0 ces 1" 150 || exit 1
    waitlog "mdl: TEI [0-9]* assigned to nai 1 ces 1" 150 || exit 1
    alive'
report two $?
stop_sim "$SIMDIR"
check_capture "$SIMDIR/dchannel-A0.pcap" "Identity Request" "Identity Assigned"
check_capture "$SIMDIR/dchannel-A1.pcap" "Identity Request" "Identity Assigned"

# --- Fixed TEI 0, point-to-point: the network starts the link, I frames
# both ways, our own enquiry on T203 (shorter than the network's, so that
# ours comes first: each side's enquiry restarts the other's T203).
SIMDIR=$WORK/ptp
start_sim "$SIMDIR" $'A0 ptp 1000\nA1 2000' || exit 1
config "$SIMDIR/site-ptp" 0 "dl_tei 0 0" "dl_sapi 0" "dl_ti_1 4000"
run_site ptp te "
    waitlog 'state 4 -> 7' 150 || exit 1
    $CALL
    waitcap '$NET +LAPD 4 TEI:00 S F, func=RR' 300 || exit 1
    alive"
report ptp $?
stop_sim "$SIMDIR"
check_capture "$SIMDIR/dchannel-A0.pcap" "func=SABME" "func=UA" "SETUP"
has_line "$SIMDIR/dchannel-A0.pcap" "$US +LAPD 4 TEI:00 S, func=RR, N\\(R\\)=1"
has_line "$SIMDIR/dchannel-A0.pcap" "$US +LAPD 4 TEI:00 S P, func=RR"
has_line "$SIMDIR/dchannel-A0.pcap" "$NET +LAPD 4 TEI:00 S F, func=RR"

[ -n "${KEEP_LAB:-}" ] && SHORT_WORK= && SHORT_WORKS=()
finish
