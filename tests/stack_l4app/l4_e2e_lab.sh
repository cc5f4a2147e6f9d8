#!/bin/bash
# A call end to end through one sigstackd with two ETSI interfaces, wired to
# isdnsim: l4recv answers on the listener FIFO, l4send calls interface 1's
# number through interface 0 and sends a file over the B channel.
# usage: l4_e2e_lab.sh BUILDDIR WORKDIR CASE
set -u
BUILD=$1
BIN=$BUILD/bin
WORK=$2
CASE=$3
. "$(dirname "$0")/../isdn_platform/lib.sh"
use_short_workdir "$WORK"
ATTACH=$BUILD/lib/isdnattach.so
SIMDIR=$WORK/sim

config() {  # DIR N NUMBER
    mkdir -p "$1/etc/te" "$1/var"
    cat > "$1/etc/te/$2" <<CF
isdn_config
cc_config
cc_profile A
cc_na_country europe
cc_na_operator etsi
cc_local_nb $3
ns_config
ns_profile A
dl_config
ph_config
CF
}

start_sim "$SIMDIR" $'A0 1000\nA1 2000' || { finish; exit 1; }
SITE=$SIMDIR/site
config "$SITE" 0 1000
config "$SITE" 1 2000
head -c 200 /dev/urandom > "$SITE/f200"
head -c 102400 /dev/urandom > "$SITE/f100k"
: > "$SITE/f0"

"$BIN/labsite" --dir "$SITE" --share "$SIMDIR" --timeout 240 --grace 1 \
    --streamhost-args "--isdn te,te --isdnsim /run/krvl/line.sock --site A --module $ATTACH" \
    -- bash -c "
  log=/var/opt/KRVLisdn/log
  waitlog() { for _ in \$(seq 1 \${2:-100}); do grep -q -- \"\$1\" \$log 2>/dev/null && return 0; sleep 0.1; done; echo \"missing: \$1\"; return 1; }
  sigstackd -f -d 9 & p=\$!
  waitlog 'create_fifo' || exit 1
  for _ in \$(seq 1 100); do [ -p /tmp/.rnis4.fifo ] && break; sleep 0.1; done
  sleep 3
  # one transfer: FILE NOACK -> status lines in $SITE/xfer.*
  xfer() {
    rm -f $SITE/got
    timeout 60 l4recv -f $SITE/got > $SITE/recv.out 2> $SITE/recv.err & r=\$!
    for _ in \$(seq 1 50); do [ -p /tmp/.bcppp.fifo ] && break; sleep 0.1; done
    timeout 60 l4send -a 2000 -i isdn_0 -s data64 -n \$2 -t 20 -f \$1 > $SITE/send.out 2> $SITE/send.err; echo send=\$?
    wait \$r; echo recv=\$?
    cmp -s \$1 $SITE/got && echo same
  }
  case $CASE in
  transfer)
    for f in f0 f200 f100k; do for n in 0 1; do echo \"== \$f \$n\"; xfer $SITE/\$f \$n; done; done ;;
  noack)
    xfer $SITE/f100k 1; ls -l $SITE/got ;;
  esac
  kill -0 \$p && echo alive
  kill -TERM \$p; wait \$p; echo daemon=\$?
" > "$SIMDIR/site.out" 2>&1
cat "$SIMDIR/site.out"
[ -n "${KEEP:-}" ] && cp -r "$SIMDIR" "$KEEP"
finish
