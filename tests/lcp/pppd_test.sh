#!/bin/bash
# lcp against Linux pppd: pppd in the peer VM on a serial line that an
# isdnsim line port joins to a B channel; site A calls the port with
# lcpdial (the daemon's part: lcp pushed on the B channel, asynchronous
# framing). One VM per case: LCP with pppd's Configure-Reject of our
# Quality-Protocol and echo both ways; PAP and CHAP-MD5 with each side
# authenticating the other; a wrong secret refused by pppd and by us. In
# every case pppd's log shows each packet we sent decoded, without
# complaint.
# usage: pppd_test.sh BUILDDIR WORKDIR
set -u
BUILD=$1
HERE=$(cd "$(dirname "$0")" && pwd)
VM=$HERE/../pppvm/pppvm
img=$("$VM" image) || { echo "SKIP: the PPP peer VM image cannot be built"; exit 77; }
. "$HERE/../ppp_lab/sites.sh"

VMDIR=$(mktemp -d /tmp/lcpvm.XXXXXX)
RUNS=()
SHORTS=()
cleanup() {
    local r
    for r in "${RUNS[@]}"; do "$VM" kill "$r"; done
    isdn_cleanup
    rm -rf "$VMDIR"
    [ "$FAILS" -eq 0 ] && for r in "${SHORTS[@]}"; do rm -rf "$r"; done
}
trap cleanup EXIT
# lcp-max-configure 60: pppd asks from its start, long before a loaded
# machine has the site up and the call placed (its default gives up after
# ten requests), yet its life stays bounded should the call never come.
OPTS="115200 local nocrtscts nodetach debug logfd 1 noipv6 noccp lcp-restart 1 lcp-max-configure 60 192.0.2.1:192.0.2.2"

SITES_SH_ARGS="--module $BUILD/lib/kernel/lcp.so"
SITES_TIMEOUT=60

# one NAME 'pppd options and secrets (sh)' 'lcpdial arguments' EXPECTED_EXIT
one() {
    local name=$1 script=$2 args=$3 want=$4
    local R=$VMDIR/$name
    CON=$R/console.log
    OUT=/nonexistent
    RUNS+=("$R")
    mkdir -p "$VMDIR/s-$name"
    printf '%s\n' "$script" > "$VMDIR/s-$name/run.sh"
    if ! "$VM" boot -l 120 "$R" "$VMDIR/s-$name/run.sh"; then
        # The VM itself (not pppd, not us) failed to come up: say why, try once more.
        echo "$name: the VM did not come up; qemu's log:"; cat "$R/qemu.log" 2>/dev/null | tail -5
        "$VM" kill "$R"
        R=$VMDIR/$name-again
        CON=$R/console.log
        RUNS+=("$R")
        "$VM" boot -l 120 "$R" "$VMDIR/s-$name/run.sh" || { fail "$name: pppd did not start"; return; }
    fi
    SITES_PLAN="L0 line=$R/s1.sock transparent 5000"
    sites_start "$WORKROOT/$name" || { fail "$name: sites"; return; }
    SHORTS+=("$SHORT_WORK")
    # The dial goes out once the VM's line is up, seen from the site itself.
    site_run A "line_wait L0 60 || { echo dial=no_line; exit 0; }
timeout 50 lcpdial -a 5000 $args > \$W/dial.out 2>&1; echo dial=\$?" > "$WORK/a.out" 2>&1
    sites_stop
    "$VM" stop "$R" 20 >/dev/null 2>&1 || "$VM" kill "$R"
    OUT=$W/dial.out
    if grep -q "^dial=$want\$" "$WORK/a.out"; then
        pass "$name: lcpdial ended with $want"
    else
        fail "$name: lcpdial: $(cat "$WORK/a.out")"; cat "$OUT"; tail -40 "$CON"
    fi
    # Every packet of ours that pppd received is decoded by its log, none
    # is refused or unknown to it.
    grep -q 'rcvd \[LCP ConfReq' "$CON" && pass "$name: pppd decoded our Configure-Request" ||
        fail "$name: pppd did not log our Configure-Request"
    if grep -E 'rcvd \[(proto=|LCP code=)|[Uu]nknown|[Uu]nsupported|[Pp]rotocol-[Rr]eject|bad |[Ii]nvalid' "$CON" |
        grep -v 'rcvd \[LCP ProtRej' > "$VMDIR/$name.complaints"; [ -s "$VMDIR/$name.complaints" ]; then
        fail "$name: pppd complained"; cat "$VMDIR/$name.complaints"
    else
        pass "$name: pppd decoded every packet we sent without complaint"
    fi
}

expect_con() {  # expect_con NAME REGEX WHAT
    grep -qE "$2" "$CON" && pass "$1: $3" ||
        { fail "$1: $3 (no '$2' in pppd's log)"; grep -E 'rcvd|sent|auth' "$CON" | tail -30; }
}
expect_out() {
    grep -qE "$2" "$OUT" && pass "$1: $3" || { fail "$1: $3 (no '$2' from lcpdial)"; cat "$OUT"; }
}

use_short_workdir "$2"
WORKROOT=$WORK
SHORTS+=("$WORK")

# LCP alone: pppd has no link-quality reports and rejects the option;
# pppd's echo requests are answered and ours are answered by pppd.
one lcp "exec pppd /dev/ttyS1 $OPTS noauth lcp-echo-interval 1 lcp-echo-failure 3" "-q -e 1,3 -w 4" 0
expect_con lcp 'sent \[LCP ConfRej id=0x[0-9a-f]+ <quality' "pppd rejected our Quality-Protocol"
# pppd's Configure-Ack of a request of ours, the one without the option
grep -E '^sent \[LCP ConfAck ' "$CON" | grep -qv '<quality' &&
    pass "lcp: pppd acknowledged our request without it" ||
    { fail "lcp: pppd acknowledged no request of ours without Quality-Protocol"; grep -E 'LCP Conf' "$CON"; }
expect_con lcp 'rcvd \[LCP EchoRep' "pppd's echo requests answered"
expect_con lcp 'sent \[LCP EchoRep' "our echo requests answered by pppd"
expect_out lcp '^lm TL_UP c021' "LCP up"
expect_out lcp 'echo_rep_rcvd=[1-9]' "echo replies counted"

# PAP both ways: pppd authenticates site-a, we authenticate vm.
one pap "printf 'site-a * apass *\nvm * vmpass *\n' > /etc/ppp/pap-secrets
exec pppd /dev/ttyS1 $OPTS require-pap user vm" "-A 2,2 -L pap:site-a:apass -P pap:vm:vmpass -w 1" 0
expect_con pap 'PAP peer authentication succeeded for site-a' "pppd authenticated us"
expect_con pap 'PAP authentication succeeded' "we authenticated pppd"

# CHAP-MD5 both ways.
one chap "printf 'site-a vm asecret *\nvm site-a vsecret *\n' > /etc/ppp/chap-secrets
exec pppd /dev/ttyS1 $OPTS require-chap name vm" "-A 1,1 -L chap:asecret:site-a -P chap:vsecret:vm -w 1" 0
expect_con chap 'sent \[CHAP Success' "pppd authenticated us"
expect_con chap 'rcvd \[CHAP Success' "we authenticated pppd"
[ "$(grep -c 'CHAP authentication succeeded' "$CON")" -eq 2 ] && pass "chap: pppd logged both directions" ||
    fail "chap: pppd did not log success both ways"

# A wrong secret, refused by pppd: our side reports PPP_AUTH_FAILED.
one chap_refused "printf 'site-a vm other *\n' > /etc/ppp/chap-secrets
exec pppd /dev/ttyS1 $OPTS require-chap name vm" "-A 1,0 -L chap:asecret:site-a -P chap:x:vm" 2
expect_con chap_refused 'Peer site-a failed CHAP authentication' "pppd refused our secret"
expect_out chap_refused '^lm PPP_AUTH_FAILED c223' "PPP_AUTH_FAILED for CHAP"
expect_out chap_refused '^lm TL_FINISH c021' "LCP went down"

# A wrong password from pppd, refused by us.
one pap_refused "printf 'vm * wrong *\n' > /etc/ppp/pap-secrets
exec pppd /dev/ttyS1 $OPTS noauth user vm" "-A 0,2 -P pap:vm:vmpass" 2
expect_con pap_refused 'PAP authentication failed' "pppd saw its password refused"
expect_out pap_refused '^lm PPP_AUTH_FAILED c023' "PPP_AUTH_FAILED for PAP"

finish
