#!/bin/bash
# libpri's EuroISDN network tried against every variant whose basic call
# is Q.931-like: per variant a call placed, a call received, clearing from
# either side and a refused call (unknown number), as in the variants
# table but on libpri's network whatever the variant. A report, not a
# verdict: where a variant parts from libpri the report lists the failed
# checks, the terminal's STATUS answers (with the element they name) and
# the messages on the D channels with their causes. The run fails only
# when ETSI, the control row, does not interwork, or a case did not run.
# usage: euroisdn_trials.sh BUILDDIR SCRIPTDIR WORKDIR
. "$(dirname "$0")/lab_cases.sh" "$@"
VARIANTS=(etsi ntt bt2 au1 vn6 hkt vn3)
CASES=(caller_clears callee_clears refused)

KEEP_SIM=1
for v in "${VARIANTS[@]}"; do
  for c in "${CASES[@]}"; do start_case "$v" "$c" euroisdn; done
done
wait_cases

# exchange SIMDIR: the Q.931 messages of both ports in order (u: from the
# terminal, n: from the network) with their causes, and the causes that
# reached call control's module.
exchange() {
  local p f m
  command -v tshark > /dev/null || return 0
  for p in A0 A1; do
    f=$1/dchannel-$p.pcap
    [ -s "$f" ] || continue
    m=$(tshark -r "$f" -Y q931 -T fields -E separator=, -e lapd.cr -e q931.message_type \
        -e q931.cause_value -e q931.cause_location 2>/dev/null |
      while IFS=, read -r cr t cv loc; do
        printf ' %s:%s' "$([ "$cr" = 1 ] && echo n || echo u)" "$t"
        [ -n "$cv" ] && printf '(cause %s, location %s)' "$cv" "$loc"
      done)
    [ -n "$m" ] && echo "    $p:$m"
  done
  grep -h 'clear cause:' "$1/site/var/log" 2>/dev/null | sed 's/^/    the caller'"'"'s module: /'
}
# statuses SIMDIR: the terminal's STATUS answers, each after the network's
# message it answers, with the element its diagnostic names.
statuses() {
  local p f
  command -v tshark > /dev/null || return 0
  for p in A0 A1; do
    f=$1/dchannel-$p.pcap
    [ -s "$f" ] || continue
    tshark -r "$f" -Y q931 -T fields -E separator=, -E aggregator=\; -e lapd.cr -e q931.message_type \
        -e q931.cause_value -e q931.information_element 2>/dev/null |
      awk -F, -v p="$p" '
        $1 == 1 { last = $2 }
        $1 == 0 && $2 == "0x7d" {
          n = split($4, ie, ";"); d = (n == 3) ? sprintf(", on element 0x%02x", ie[2]) : ""
          printf "    %s: the terminal answers the network'"'"'s %s with STATUS, cause %s%s\n", p, last, $3, d }'
  done
}

bad=0
printf '%-6s %-8s %-8s %-8s %-8s %s\n' variant "call out" "call in" clearing refused note
for v in "${VARIANTS[@]}"; do
  a=$(cell "$v" caller_clears); b=$(cell "$v" callee_clears); r=$(cell "$v" refused)
  clearing=$a; [ "$a" = ok ] && clearing=$b
  note=""
  if [ "$a$b$r" = "---" ]; then
    note="not tried: the configuration refuses it (code 68)"
  elif [ "$a$b$r" != okokok ]; then
    note="parts (below)"
    [ "$v" = etsi ] && { bad=1; note="the control row fails"; }
  fi
  printf '%-6s %-8s %-8s %-8s %-8s %s\n' "$v" "$a" "$a" "$clearing" "$r" "$note"
  for c in "${CASES[@]}"; do
    case $(cell "$v" "$c") in
    FAIL)
      echo "  $v $c:"
      grep -E '^FAIL' "$WORK/$v.$c.out" | sed 's/^/    /'
      statuses "$WORK/$v.$c.sim"
      exchange "$WORK/$v.$c.sim" ;;
    ok)
      st=$(statuses "$WORK/$v.$c.sim")
      [ -n "$st" ] && printf '  %s %s works, but:\n%s\n' "$v" "$c" "$st" ;;
    esac
  done
  # a case that did not run at all (neither skipped nor passed nor failed)
  for c in "${CASES[@]}"; do [ "$(cell "$v" "$c")" = "not run" ] && bad=1; done
done
# A case that parts from libpri fails and keeps its directory; the report
# has said what it found (the simulator's files are in WORK).
[ $bad -eq 0 ] && drop_short_dirs
[ $bad -eq 0 ] && echo "the trials ran (a report: a variant that parts does not fail them)"
[ $bad -eq 0 ]
