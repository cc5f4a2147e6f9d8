#!/usr/bin/env bash
# A local user's garbage to lcp, on pipes of its own (privprobe garbage):
# N of each of eight bad inputs that lcp tells the console of.  The console
# grows by at most its bound (each place that logs: the first 5 a minute in
# full, then a count), every kind is still told, none more than 5 times.
# Usage (in a site whose host loaded lcp, as root): lcp_garbage_test.sh N
set -u
N=${1:-2500}
BOUND=4096
FAILS=0
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
C=$LABSITE_DIR/console.log

before=$(stat -c %s "$C")
out=$(timeout 120 privprobe garbage 4242 4242 "$N" 2>&1)
rc=$?
grown=$(($(stat -c %s "$C") - before))
echo "$out"
echo "the console grew by $grown bytes for $((8 * N)) bad inputs"
[ $rc = 0 ] || fail "privprobe ended with $rc"
grep -qx "garbage $((8 * N))" <<< "$out" || fail "not every input was written"
[ "$grown" -le $BOUND ] || fail "the console grew by $grown bytes, more than $BOUND"
told() { tail -c "$grown" "$C" | grep -c -F -- "$1"; }
for t in "unpack_ppp: Bad PPP frame FCS!" "ppp_external_event: unknown protocol 1234 event 1" \
         "pap_do_incoming_options: unknown pap code 9" "Received LCP Identification" "empty config-Req ..." \
         "Config-Ack/Re mismatch" "ppp_wsrv: MSG_LINKED, is_linked = 0, ifppp_bundle_t NULL" \
         "ppp_wsrv: MSG_CCP_PROTO_REJ, empty message"; do
    n=$(told "$t")
    [ "$n" -ge 1 ] && [ "$n" -le 5 ] || fail "\"$t\" told $n times"
done
[ $FAILS = 0 ] && echo "ok"
[ $FAILS = 0 ]
