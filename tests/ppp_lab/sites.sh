# The two-site lab (sourced): isdnsim and two lab sites A and B sharing it,
# each with streamhost and sigstackd on one ETSI interface (A: port A0,
# number 1000; B: port B0, number 2000).  See README.md.
#
#   BUILD=... ; . tests/ppp_lab/sites.sh
#   sites_start WORKDIR            isdnsim (plan: A0, B0 and SITES_PLAN lines);
#                                  sets WORK, SIMDIR and W
#   site_run A 'commands' &        sigstackd up in site A, then the commands
#   site_run B 'commands'          (bash), then sigstackd stopped
#   sites_stop                     isdnsim quits
#
# In a site: $SITE (A|B), $NUMBER (its own), $PEER (the other site's),
# $W (a work directory shared by the sites and the test, the same path
# inside and out; set by sites_start), $LOG (the
# daemons' log), isdnsimctl's socket /run/krvl/ctl.sock, site_wait FILE
# [SECS] to wait for the other site, log_wait REGEX [SECS] for a line of
# the log (a call's end: 'free_context:' before the site stops) and
# line_wait PORT [SECS] for a line port's far end (a VM's serial line).  site_run returns the commands' status
# (124 on the site's time-out, 3 when sigstackd does not come up, 4 when it
# was gone by the end).
#
# Settings (before sites_start / site_run):
#   SITES_PLAN      extra number plan lines (e.g. line ports)
#   SITES_IFPPP     the sites' point-to-point interfaces (TUN devices,
#                   streamhost --ifppp; default ifppp0; empty: none)
#   SITES_ISDN      the sites' ISDN interfaces (streamhost --isdn; default
#                   te, one; "te,te" two: ports A0, A1 and B0, B1)
#   SITES_SH_ARGS   extra streamhost options for both sites
#   SITES_SH_ARGS_A, SITES_SH_ARGS_B  extra streamhost options for one site
#   SITES_TIMEOUT   seconds a site may run (default 120)
#   SITES_BEFORE    commands run in each site before its sigstackd starts
#   SIM_ARGS        extra isdnsim options

: "${BUILD:?BUILD must name the build tree}"
BIN=$BUILD/bin
. "$(dirname "${BASH_SOURCE[0]}")/../isdn_platform/lib.sh"

declare -A SITE_NUMBER=([A]=1000 [B]=2000)

sites_start() {
    use_short_workdir "$1"
    SIMDIR=$WORK/sim
    local plan
    plan=$(printf 'A0 %s\nB0 %s\n%s' "${SITE_NUMBER[A]}" "${SITE_NUMBER[B]}" "${SITES_PLAN:-}")
    start_sim "$SIMDIR" "$plan" || return 1
    # Sites see the share directory at its own path, not the rest of WORK.
    W=$SIMDIR/w
    mkdir -p "$W"
    local s
    for s in A B; do
        rm -rf "$WORK/site-$s"
        etsi_config "$WORK/site-$s" 0 "${SITE_NUMBER[$s]}"
    done
}

sites_stop() { stop_sim "$SIMDIR"; }

# The part of a site's script before and after the test's commands.
read -r -d '' SITE_PROLOGUE <<'SH'
site_wait() {  # FILE [SECS]: wait until FILE exists (the other site's signal)
    local n=$(( ${2:-30} * 10 ))
    while [ ! -e "$1" ]; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done
}
log_wait() {  # REGEX [SECS]: wait until the daemons' log has a line matching
    local n=$(( ${2:-30} * 10 ))
    until grep -q -- "$1" "$LOG" 2>/dev/null; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done
}
line_wait() {  # PORT [SECS]: wait until isdnsim's line port PORT is connected
    local n=$(( ${2:-60} * 10 ))
    until isdnsimctl /run/krvl/ctl.sock status "$1" 2>/dev/null | grep -q ' line=up'; do
        n=$((n - 1))
        [ $n -gt 0 ] || { echo "site $SITE: line port $1 not up" >&2; return 1; }
        sleep 0.1
    done
}
sigstackd -f -d 9 & SIGSTACKD=$!
n=100
while [ ! -p /tmp/.rnis4.fifo ]; do
    n=$((n - 1))
    if [ $n -le 0 ] || ! kill -0 $SIGSTACKD 2>/dev/null; then
        echo "site $SITE: sigstackd did not come up" >&2; exit 3
    fi
    sleep 0.1
done
SH
read -r -d '' SITE_EPILOGUE <<'SH'
rc=$?
if ! kill -0 $SIGSTACKD 2>/dev/null; then
    echo "site $SITE: sigstackd ended during the test" >&2; rc=4
else
    kill -TERM $SIGSTACKD; wait $SIGSTACKD
fi
exit $rc
SH

site_run() {
    local s=$1 cmds=$2 peer=B ifs=${SITES_IFPPP-ifppp0} own=SITES_SH_ARGS_$1
    [ "$s" = B ] && peer=A
    [ -n "$ifs" ] && ifs="--ifppp $ifs"
    "$BIN/labsite" --dir "$WORK/site-$s" --share "$SIMDIR" --timeout "${SITES_TIMEOUT:-120}" --grace 1 \
        --env "SITE=$s" --env "NUMBER=${SITE_NUMBER[$s]}" --env "PEER=${SITE_NUMBER[$peer]}" \
        --env "W=$W" --env "LOG=/var/opt/KRVLisdn/log" \
        --streamhost-args "--isdn ${SITES_ISDN:-te} --isdnsim /run/krvl/line.sock --site $s --module $BUILD/lib/isdnattach.so $ifs ${SITES_SH_ARGS:-} ${!own:-}" \
        -- bash -c "${SITES_BEFORE:-}
$SITE_PROLOGUE
(
$cmds
)
$SITE_EPILOGUE"
}

# site_log A: the daemons' log of a site.
site_log() { echo "$WORK/site-$1/var/log"; }
