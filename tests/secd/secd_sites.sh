#!/usr/bin/env bash
# A security-card path between the two lab sites.  Site A runs bcpppd with a
# path to 2000 that authenticates itself with PAP and a card, secured, and
# the stand-in operator tool cardask; site B answers with papauth, a PAP
# server that challenges the plain request and checks the token the test
# card gives for its challenge.
# Usage: secd_sites.sh BUILD_DIR WORKDIR CASE
#
#   token        the tool answers with the right token: PAP is acknowledged,
#                IPCP comes up, ping from A is answered
#   wrong_token  the tool's token is wrong: papauth refuses it and ends LCP;
#                nothing is routed, bcpppd logs the end of the link without
#                the token and stays up
set -u
BUILD=$1
WORKDIR=$2
CASE=$3
PPP_SITES_LIB=1
. "$(dirname "${BASH_SOURCE[0]}")/../ppp_lab/ppp_sites_test.sh"

SECRET=card-Secret9
CHALLENGE=CH-58172934
mode=ok
[ "$CASE" = wrong_token ] && mode=wrong
case $CASE in token|wrong_token) ;; *) fail "unknown case $CASE"; finish; exit 1 ;; esac

sites_start "$WORKDIR" || { finish; exit 1; }
cat > "$WORK/site-A/etc/bcppp.cf" <<CF
version 1
ifconfig ifppp0
isdn_path
name siteB
interface ifppp0
called_number 2000 1 any A data64
will_do_authentication pap
require_authentication off
security_card on
pap_id siteA
pap_password First-Pw1
pap_peer_id siteB
pap_peer_password First-Pw2
default_route
CF
chmod 600 "$WORK/site-A/etc/bcppp.cf"
mkdir -p "$WORK/site-A/tools"
cp "$BIN/cardask" "$WORK/site-A/tools/cardask"
printf 'secret %s\npeer op1\nmode %s\n' "$SECRET" "$mode" > "$WORK/site-A/tools/cardask.conf"
good=$("$BIN/cardask" --token "$SECRET" "$CHALLENGE")
bad=$("$BIN/cardask" --token "$SECRET?" "$CHALLENGE")
[ -n "$good" ] && [ -n "$bad" ] || fail "no token from the card"

site_run B "
papauth --secret $SECRET --challenge $CHALLENGE --plain-id siteA --card-id op1 \
  --addr 10.1.0.2 --peer-addr 10.1.0.1 --timeout 90 > \$W/papauth.out 2>&1 & PA=\$!
n=100; until grep -q listening \$W/papauth.out 2>/dev/null; do n=\$((n - 1)); [ \$n -gt 0 ] || exit 1; sleep 0.1; done
touch \$W/b.ready
wait \$PA; echo \"papauth=\$?\" > \$W/b.state
site_wait \$W/a.done 30
log_wait 'free_context:' 5
exit 0" > "$WORK/b.out" 2>&1 &
ISDN_PIDS+=($!)
B_JOB=$!

if [ $mode = ok ]; then
  A_CASE='
ping -n -c 3 -w 30 10.1.0.2 > $W/ping.out 2>&1
default_wait
ip route show > $W/routes.up'
else
  A_CASE='
ping -n -c 1 -W 6 10.1.0.2 > $W/ping.out 2>&1
log_wait "terminate_path: TERMINATED" 20
sleep 1
ip route show > $W/routes.up'
fi
site_run A "$PPP_SITE_PROLOGUE
site_wait \$W/b.ready 30 || { echo 'site B not ready' >&2; touch \$W/a.done; exit 1; }
secured -d 9 > /dev/null 2>&1
n=100; until [ -p /tmp/.fifo.to.secd ]; do n=\$((n - 1)); [ \$n -gt 0 ] || { echo 'no secured' >&2; touch \$W/a.done; exit 1; }; sleep 0.1; done
lcpcap \$W/ppp-A.pcap & CAP=\$!
ppp_up 10.1.0.1 10.1.0.2 || { touch \$W/a.done; exit 1; }
$A_CASE
echo a_running=\$(kill -0 \$BCPPPD 2>/dev/null && echo 1 || echo 0) > \$W/a.state
kill -TERM \$(pgrep -x secured) 2>/dev/null
ppp_down
kill -TERM \$CAP; wait \$CAP
touch \$W/a.done
exit 0" > "$WORK/a.out" 2>&1
rc=$?
wait "$B_JOB"
sites_stop
LOGA=$(site_log A)
PA=$W/papauth.out
[ $rc = 0 ] || fail "site A ended with $rc"
grep -q 'a_running=1' "$W/a.state" 2>/dev/null || fail "A's daemon ended"
grep -q 'papauth: call from 1000' "$PA" || fail "papauth took no call from A"
grep -q 'papauth: lcp asks for pap: acknowledged' "$PA" || fail "A did not take PAP"
grep -q 'papauth: pap plain request from siteA: challenge sent' "$PA" || fail "no plain request challenged"
grep -q "^arg=$CHALLENGE\$" "$WORK/site-A/tools/cardask.calls" || fail "the tool did not get the challenge"
grep -q 'ppp_need_token: putmsg passed' "$LOGA" || fail "no token request to secured"
grep -q 'set_local_passwd ioctl passed, id op1$' "$LOGA" || fail "the token was not installed"
grep -q 'set_token_ioctl ioctl passed$' "$LOGA" || fail "no token event"
if [ $mode = ok ]; then
  grep -q 'papauth: pap token from op1: accepted' "$PA" || fail "the token was not accepted"
  grep -q 'papauth: ipcp opened' "$PA" || fail "no IPCP"
  answered "$W/ping.out" 3 || fail "pings not answered: $(cat "$W/ping.out")"
  grep -q 'papauth: echo 1 answered' "$PA" || fail "papauth answered no echo"
  grep -q '^default via 10.1.0.2 dev ifppp0' "$W/routes.up" || fail "no default route: $(cat "$W/routes.up")"
  grep -q 'process_ppp_msg: IP_NCP up' "$LOGA" || fail "no IPCP on A"
  grep -q 'papauth: cleared' "$PA" || fail "the call did not end with A's daemon"
else
  grep -q 'papauth: pap token from op1: refused (16 characters)' "$PA" || fail "the wrong token was not refused"
  grep -q 'papauth: ipcp opened' "$PA" && fail "IPCP after a refused token"
  grep -q ' 0 received' "$W/ping.out" || fail "a ping was answered: $(cat "$W/ping.out")"
  grep -q '^default' "$W/routes.up" && fail "routed after a refused token"
  grep -q 'process_ppp_msg: LCP down' "$LOGA" || fail "A did not end LCP"
  grep -q 'terminate_path: TERMINATED' "$LOGA" || fail "A's log does not show the link's end"
  grep -q 'papauth: cleared' "$PA" || fail "A did not clear the call"
fi
# lcp's trace: the challenge in the Nak, the card's Peer-ID with the token
# (the trace blanks passwords), then the server's answer
t=$(tshark -r "$W/ppp-A.pcap" 2>&1)
grep -q "Authenticate-Nak (Message='$CHALLENGE')" <<<"$t" || fail "no challenge in lcp's trace"
grep -q "Authenticate-Request (Peer-ID='op1'" <<<"$t" || fail "no token request in lcp's trace"
if [ $mode = ok ]; then
  grep -q 'Authenticate-Ack' <<<"$t" || fail "no Authenticate-Ack in lcp's trace"
else
  [ "$(grep -c 'Authenticate-Nak' <<<"$t")" = 2 ] || fail "not two Authenticate-Naks in lcp's trace"
  grep -q 'Authenticate-Ack' <<<"$t" && fail "an Authenticate-Ack in lcp's trace"
  grep -q 'DTE → DCE .*LCP.*Termination Ack' <<<"$t" || fail "A did not acknowledge the termination"
  [ "$(grep -c 'outgoing_call:  p' "$LOGA")" = 1 ] || fail "A did not place exactly one call"
fi
for t in "$good" "$bad" First-Pw; do
  grep -q -- "$t" "$LOGA" && fail "a token or password reached A's log"
done
grep -q -- "$good" "$PA" && fail "papauth printed the token"
if [ "${FAILS:-0}" != 0 ] || [ -n "${KEEP_LOG:-}" ]; then
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  echo "--- papauth"; cat "$PA"; echo "--- log A"; cat "$LOGA"
  echo "--- lcp trace A"; tshark -r "$W/ppp-A.pcap" 2>&1 | tail -40
fi
[ "${FAILS:-0}" = 0 ] && pass "$CASE"
[ -n "${KEEP_LOG:-}" ] && cp "$W/ppp-A.pcap" "$WORKDIR/" 2>/dev/null
finish
