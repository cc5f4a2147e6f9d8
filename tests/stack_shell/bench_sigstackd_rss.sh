#!/usr/bin/env bash
# Resident memory of sigstackd configured with many ETSI interfaces (80, or
# the most that start), against a reference run with one interface on the
# same machine.  Runs in the lab, on streamhost's ISDN driver (line down).
set -u
bin=$(cd "$(dirname "$0")" && pwd)
labsite=$bin/labsite
[ -x "$labsite" ] && [ -x "$bin/sigstackd" ] || { echo "bench_sigstackd_rss: labsite or sigstackd missing"; exit 1; }

rss_of() {  # $1 = interface count; prints "rss_kb files_read"
  local n=$1 site
  site=$(mktemp -d /tmp/bench_rss.XXXXXX)
  mkdir -p "$site/etc/te" "$site/var"
  for i in $(seq 0 $((n - 1))); do
    printf 'isdn_config\ncc_config\ncc_profile A\ncc_na_country europe\ncc_na_operator etsi\nns_config\nns_profile A\ndl_config\nph_config\n' \
      > "$site/etc/te/$i"
  done
  "$labsite" --dir "$site" --streamhost-args "--isdn $n" --timeout 60 --grace 1 -- bash -c "
    sigstackd -f -d 1 & p=\$!
    for _ in \$(seq 1 200); do
      [ \$(grep -c 'SUCCESSFUL configuration' /var/opt/KRVLisdn/log 2>/dev/null || echo 0) -ge $n ] && break
      sleep 0.05
    done
    sleep 1   # scheduler turns: the records are handed over, the devices opened
    if kill -0 \$p 2>/dev/null; then
      rss=\$(awk '/^VmRSS/ {print \$2}' /proc/\$p/status)
      kill -TERM \$p; wait \$p
      echo \"\$rss \$(grep -c 'SUCCESSFUL configuration' /var/opt/KRVLisdn/log)\"
    else
      echo \"0 0 \$(grep -A1 'FATAL ERROR' /var/opt/KRVLisdn/log | tail -1 | cut -c1-120)\"
    fi
  "
  rm -rf "$site"
}

read -r ref ref_files _ < <(rss_of 1)
if [ -z "${ref:-}" ] || [ "$ref" = 0 ]; then
  echo "bench_sigstackd_rss: the one-interface reference run failed"
  exit 1
fi
echo "sigstackd RSS, 1 interface:   $ref kB"
# 80 interfaces is the daemon's limit, but its 400 timer cells are spent
# before that (about 19 per interface): report where it stops and measure
# the largest count that starts.
read -r big big_files why < <(rss_of 80)
if [ "${big:-0}" != 0 ] && [ "$big_files" = 80 ]; then
  n=80
else
  echo "sigstackd with 80 interfaces does not start: ${why:-?}"
  n=0
  for try in 40 30 20 16 10; do
    read -r big big_files why < <(rss_of $try)
    if [ "${big:-0}" != 0 ]; then n=$try; break; fi
  done
  [ "$n" != 0 ] || { echo "bench_sigstackd_rss: no multi-interface run started"; exit 1; }
fi
echo "sigstackd RSS, $n interfaces: $big kB (files read: $big_files)"
awk -v a="$big" -v b="$ref" -v n="$n" 'BEGIN { printf "ratio %d/1: %.2f, per extra interface: %.1f kB\n", n, a / b, (a - b) / (n - 1) }'
