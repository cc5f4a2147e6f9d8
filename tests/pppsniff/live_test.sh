#!/bin/bash
# pppsniff as a process on the trace device of a lab site's streamhost
# (lcp and pppctl loaded) while two links back to back bring LCP up,
# authenticate (CHAP and PAP), run CCP and IPCP and carry an IP packet; tshark,
# reading the same frames from a capture, agrees with each line.
# usage: live_test.sh BUILDDIR WORKDIR
set -u
if [ "${1:-}" != --inner ]; then
    BUILD=$1 WORK=$2
    rm -rf "$WORK"; mkdir -p "$WORK"
    # The site hides the host's /tmp, where a checkout may live: run a copy.
    cp "$0" "$WORK/inner.sh"
    K=$BUILD/lib/kernel
    exec "$BUILD/bin/labsite" --dir "$WORK/site" --timeout 100 --env "R=$WORK/site/run" \
        --streamhost-args "--module $K/lcp.so --module $K/pppctl.so --module $K/ifppp.so" -- bash "$WORK/inner.sh" --inner
fi
FAILS=0
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
pass() { echo "ok: $*"; }
mkdir -p "$R"
pppsniff a_0 warm > "$R/a.out" 2> "$R/a.err" & A=$!
pppsniff > "$R/all.out" 2> "$R/all.err" & ALL=$!
pppsniff_pair "$R/a.pcap" a_0 "$R/go" > "$R/pair.out" 2>&1 & P=$!
# Both readers listen once each has shown a frame of the warm-up link.
for _ in $(seq 100); do
    grep -q ' warm Send: ' "$R/a.out" && grep -q ' warm Send: ' "$R/all.out" && break
    sleep 0.1
done
touch "$R/go"
wait $P; prc=$?
# The readers are through once they show as many frames of a_0 as the capture holds.
n=$(sed -n 's/^frames //p' "$R/pair.out")
for _ in $(seq 100); do
    [ "$(grep -c '^[0-9:]*: a_0 ' "$R/a.out")" -ge "${n:-0}" ] &&
        [ "$(grep -c '^[0-9:]*: a_0 ' "$R/all.out")" -ge "${n:-0}" ] && break
    sleep 0.1
done
sleep 0.2
kill $A $ALL; wait $A $ALL 2>/dev/null
[ $prc -eq 0 ] && pass "LCP, authentication, IPCP up and an IP packet across" ||
    { fail "the links: status $prc"; cat "$R/pair.out"; }
[ ! -s "$R/a.err" ] && [ ! -s "$R/all.err" ] && pass "nothing on pppsniff's standard error" ||
    fail "pppsniff said: $(cat "$R/a.err" "$R/all.err")"
if pppsniff_oracle "$R/a.out" "$R/a.pcap" a_0 > "$R/oracle.out"; then pass "tshark agrees with every line of a_0"
else fail "tshark disagrees:"; cat "$R/oracle.out"; fi
read -r _ _ _ lcp _ pap _ chap _ ipcp _ ccp _ <<< "$(tail -1 "$R/oracle.out")"
want_ccp=0
grep -q '^ccp started$' "$R/pair.out" && want_ccp=2
[ "${lcp:-0}" -ge 6 ] && [ "${pap:-0}" -ge 2 ] && [ "${chap:-0}" -ge 3 ] && [ "${ipcp:-0}" -ge 4 ] &&
    [ "${ccp:-0}" -ge $want_ccp ] &&
    pass "compared: $(tail -1 "$R/oracle.out")" || fail "too few packets: $(tail -1 "$R/oracle.out")"
# Without a name every link's frames are shown, each decoded.
for l in a_0 b_0; do
    grep -q "^[0-9:]*: $l Send: NCP Packet Internet Protocol Config Ack " "$R/all.out" &&
        grep -Eq "^[0-9:]*: $l (Send|Recv): (Internet Protocol|Compressed) Packet " "$R/all.out" &&
        pass "$l in the unfiltered trace" || fail "$l missing from the unfiltered trace"
done
# (A packet inside a Protocol-Reject is decoded as LCP whatever its protocol.)
awk '!/^\t/ { rej = 0 } /^\t  Rejected Packet:/ { rej = 1 } !rej' "$R/all.out" | grep -E 'Unknown|Incorrect|Invalid' &&
    fail "frames the decoders did not know"
[ "$(grep -c '^[0-9:]*: a_0 ' "$R/all.out")" -eq "$(grep -c '^[0-9:]*: a_0 ' "$R/a.out")" ] &&
    pass "the filter keeps every frame of a_0" || fail "the two readers saw a different number of a_0's frames"
[ $FAILS -eq 0 ] && rm -rf "$R"
echo "$FAILS failed"
[ $FAILS -eq 0 ]
