#!/usr/bin/env bash
# Resident memory of sigstackd configured with 16 ETSI interfaces and with
# the most that start (80, or the most the descriptor bound allows), against
# a reference run with one interface on the same machine.  Runs in the lab, on streamhost's ISDN driver (line down).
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
read -r mid mid_files why < <(rss_of 16)
[ "${mid:-0}" != 0 ] || { echo "bench_sigstackd_rss: 16 interfaces do not start: ${why:-?}"; exit 1; }
echo "sigstackd RSS, 16 interfaces: $mid kB (files read: $mid_files)"
# 80 interfaces is what the configuration allows; the physical layer's
# descriptor bound refuses it at start and names the most that fit.
read -r big big_files why < <(rss_of 80)
if [ "${big:-0}" != 0 ] && [ "$big_files" = 80 ]; then
  n=80
else
  echo "sigstackd with 80 interfaces does not start: ${why:-?}"
  n=$(sed -n 's/.*at most \([0-9]*\) interfaces\..*/\1/p' <<<"${why:-}")
  [ -n "$n" ] || { echo "bench_sigstackd_rss: the refusal names no count"; exit 1; }
  read -r big big_files why < <(rss_of "$n")
  [ "${big:-0}" != 0 ] || { echo "bench_sigstackd_rss: $n interfaces do not start: ${why:-?}"; exit 1; }
fi
echo "sigstackd RSS, $n interfaces: $big kB (files read: $big_files)"
awk -v a="$big" -v b="$ref" -v n="$n" 'BEGIN { printf "ratio %d/1: %.2f, per extra interface: %.1f kB\n", n, a / b, (a - b) / (n - 1) }'
