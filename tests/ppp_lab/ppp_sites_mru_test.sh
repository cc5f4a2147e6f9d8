#!/usr/bin/env bash
# Frame sizes on a multilink bundle between the two sites (the set-up of
# ppp_sites_test.sh, `lcp_encapsulation MP` on both): no frame's
# information field (multilink header and the fragment's protocol field
# counted) is above the MRU the peer gave.
# Usage: ppp_sites_mru_test.sh BUILD WORKDIR CASE
#
#   mp576   both sites `lcp_mru 576`
#   mp1500  the default MRU, 1500
#
# Pings of 572 to 1500 bytes are all answered and a file over TCP comes
# back intact; lcp's trace at A (both directions) has no frame above the
# MRU, and full-sized packets fill it to the octet.
set -u
BUILD=$1
WORKDIR=$2
CASE=$3
PPP_SITES_LIB=1
. "$(dirname "${BASH_SOURCE[0]}")/ppp_sites_test.sh"

NET="python3 $BUILD/bin/netcheck.py"
case $CASE in
mp576) MRU=576 ;;
mp1500) MRU=1500 ;;
*) fail "unknown case $CASE"; finish; exit 1 ;;
esac

ppp_sites_start "$WORKDIR" || { finish; exit 1; }
for s in A B; do
  echo "lcp_encapsulation MP" >> "$WORK/site-$s/etc/bcppp.cf"
  [ "$MRU" = 1500 ] || echo "lcp_mru $MRU" >> "$WORK/site-$s/etc/bcppp.cf"
done
seq 1 4000 | sed 's/$/ some text for the transfer/' > "$W/text"
run_site_b "$NET serve 7 --timeout 100 > \$W/serve.out 2>&1 &"
run_site_a '
ping -n -c 2 -w 30 10.1.0.2 > $W/ping.first 2>&1
for s in 544 545 548 1000 1472; do   # IP packets of 572 to 1500 bytes
  ping -n -c 2 -i 0.3 -w 20 -M dont -s $s 10.1.0.2 > $W/ping.$s 2>&1
done
'"$NET"' send 10.1.0.2 7 $W/text --timeout 40 > $W/tcp.out 2>&1
ppp_down'
rc=$?
wait "$B_JOB"
sites_stop
[ $rc = 0 ] || fail "site A ended with $rc"
grep -q 'icmp_seq=1 ' "$W/ping.first" || fail "no call: $(cat "$W/ping.first")"
for s in 544 545 548 1000 1472; do
  answered "$W/ping.$s" 2 && pass "$((s + 28))-byte pings answered" ||
    fail "$((s + 28))-byte pings lost: $(cat "$W/ping.$s")"
done
size=$(stat -c %s "$W/text")
grep -q "^tcp=ok $size" "$W/tcp.out" && pass "the file over TCP intact" || fail "TCP: $(cat "$W/tcp.out")"
grep -q 'add_to_bundle\|process_ppp_msg: IP_NCP up' "$(site_log A)" || fail "no IPCP on A"
# The information field of every frame in lcp's trace: after FF 03 (when
# there) and the protocol field (one octet when odd).
sizes=$(python3 - "$W/ppp-A.pcap" <<'PY'
import struct, sys
d = open(sys.argv[1], 'rb').read()
at, big = 24, {0: 0, 1: 0}
mp = 0
while at + 16 <= len(d):
    n = struct.unpack('<I', d[at + 8:at + 12])[0]
    rec = d[at + 16:at + 16 + n]
    at += 16 + n
    f = rec[1:]
    if f[:2] == b'\xff\x03':
        f = f[2:]
    if len(f) < 1:
        continue
    plen = 1 if f[0] & 1 else 2
    if plen == 2 and f[:2] == b'\x00\x3d':
        mp += 1
    info = len(f) - plen
    big[rec[0]] = max(big[rec[0]], info)
print(big[1], big[0], mp)
PY
)
read -r sent recvd mpframes <<<"$sizes"
echo "largest information field: sent $sent, received $recvd (MRU $MRU); multilink frames $mpframes"
[ "${mpframes:-0}" -gt 0 ] || fail "no multilink frame in lcp's trace"
[ "${sent:-0}" -le "$MRU" ] || fail "A sent a frame of $sent octets of information, above B's MRU $MRU"
[ "${recvd:-0}" -le "$MRU" ] || fail "B sent a frame of $recvd octets of information, above A's MRU $MRU"
[ "${sent:-0}" = "$MRU" ] || fail "A's full-sized frames hold $sent octets, not the MRU $MRU"
[ "${recvd:-0}" = "$MRU" ] || fail "B's full-sized frames hold $recvd octets, not the MRU $MRU"
if [ "${FAILS:-0}" != 0 ]; then
  echo "--- site A"; cat "$WORK/a.out"; echo "--- site B"; cat "$WORK/b.out"
  echo "--- log A"; grep -i 'mtu\|mru' "$(site_log A)"; echo "--- log B"; grep -i 'mtu\|mru' "$(site_log B)"
fi
finish
