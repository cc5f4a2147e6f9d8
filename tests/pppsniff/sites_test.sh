#!/bin/bash
# pppsniff in site A of the two-site PPP lab while a ping dials site B:
# LCP, CHAP both ways, IPCP and the ping's packets, then the idle clear.
# Every frame is decoded, and tshark, reading the same frames from the
# site's capture of the trace device, agrees with each line.
# usage: sites_test.sh BUILDDIR WORKDIR
set -u
BUILD=$1
PPP_SITES_LIB=1
. "$(dirname "$(dirname "$0")")/ppp_lab/ppp_sites_test.sh"

ppp_sites_start "$2" A-to-B-s3cret 'inactivity_timeout 4' || { finish; exit 1; }
run_site_b
run_site_a '
sniff_start
ping -n -c 3 -w 30 10.1.0.2 > $W/ping.out 2>&1
log_wait "terminate_path: TERMINATED" 20 || echo "not cleared"
sleep 1
kill $S; wait $S'
rc=$?
wait "$B_JOB"
sites_stop

[ $rc = 0 ] || fail "site A ended with $rc"
grep -Eq ' [1-9][0-9]* received' "$W/ping.out" && pass "the ping crossed" || fail "ping: $(cat "$W/ping.out")"
[ ! -s "$W/sniff.err" ] && pass "nothing on pppsniff's standard error" || fail "pppsniff said: $(cat "$W/sniff.err")"
name=$(sed -n 's/^[0-9:]*: \([^ ]*\) \(Send\|Recv\): .*/\1/p' "$W/sniff.out" | sort -u)
[ "$(wc -l <<< "$name")" = 1 ] && [ -n "$name" ] && pass "one link traced: $name" || fail "links traced: $name"
if "$BIN/pppsniff_oracle" "$W/sniff.out" "$W/ppp-A.pcap" "$name" > "$W/oracle.out"; then
    pass "tshark agrees with every line"
else fail "tshark disagrees:"; cat "$W/oracle.out"; fi
read -r _ _ _ lcp _ pap _ chap _ ipcp _ ccp _ other <<< "$(tail -1 "$W/oracle.out")"
[ "${lcp:-0}" -ge 4 ] && [ "${chap:-0}" -ge 6 ] && [ "${ipcp:-0}" -ge 4 ] &&
    pass "compared: $(tail -1 "$W/oracle.out")" || fail "too few packets: $(tail -1 "$W/oracle.out")"
awk '!/^\t/ { rej = 0 } /^\t  Rejected Packet:/ { rej = 1 } !rej' "$W/sniff.out" | grep -E 'Unknown|Incorrect|Invalid' &&
    fail "frames the decoders did not know"
grep -q 's3cret' "$W/sniff.out" && fail "a secret in pppsniff's output"
if [ "${FAILS:-0}" != 0 ]; then
    echo "--- site A"; cat "$WORK/a.out"; echo "--- pppsniff"; head -80 "$W/sniff.out"
fi
finish
