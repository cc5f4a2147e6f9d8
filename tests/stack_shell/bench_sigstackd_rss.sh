#!/usr/bin/env bash
# Resident memory of sigstackd configured with 80 ETSI interfaces, against a
# reference run with one interface on the same machine.  Runs in the lab.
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
  "$labsite" --dir "$site" --no-streamhost --timeout 60 --grace 1 -- bash -c "
    for i in \$(seq 0 $((n - 1))); do mkdir -p /dev/isdn/\$i/te; done
    sigstackd -f -d 1 & p=\$!
    for _ in \$(seq 1 200); do
      [ \$(grep -c 'SUCCESSFUL configuration' /var/opt/KRVLisdn/log 2>/dev/null || echo 0) -ge $n ] && break
      sleep 0.05
    done
    sleep 0.5   # a few scheduler turns: the records are handed over
    rss=\$(awk '/^VmRSS/ {print \$2}' /proc/\$p/status)
    kill -TERM \$p; wait \$p
    echo \"\$rss \$(grep -c 'SUCCESSFUL configuration' /var/opt/KRVLisdn/log)\"
  "
  rm -rf "$site"
}

read -r ref ref_files < <(rss_of 1)
read -r big big_files < <(rss_of 80)
if [ -z "${ref:-}" ] || [ -z "${big:-}" ] || [ "$big_files" != 80 ]; then
  echo "bench_sigstackd_rss: run failed (1: ${ref:-?} kB, 80: ${big:-?} kB, files ${big_files:-?})"
  exit 1
fi
echo "sigstackd RSS, 1 interface:   $ref kB"
echo "sigstackd RSS, 80 interfaces: $big kB (files read: $big_files)"
awk -v a="$big" -v b="$ref" 'BEGIN { printf "ratio 80/1: %.2f, per extra interface: %.1f kB\n", a / b, (a - b) / 79 }'
