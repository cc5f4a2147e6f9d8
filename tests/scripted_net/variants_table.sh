#!/bin/bash
# All eleven variants end to end, one table: per variant, sigstackd
# configured for it carries a file from l4send to l4recv (the call placed,
# the call received, cleared by the caller), the far end clears a call, and
# a call is refused with a cause.  ETSI, NI-2, DMS-100 and 5ESS run on
# libpri's network, the others on isdnsim's scripted network.  Every
# variant is built: one the configuration refuses (code 68) fails the table.
# usage: variants_table.sh BUILDDIR SCRIPTDIR WORKDIR
. "$(dirname "$0")/lab_cases.sh" "$@"

# variant network [known fault: a row that does not work yet, and why]
ROWS=(
  "etsi libpri"
  "ni2 libpri"
  "dms libpri"
  "5ess libpri"
  "tr6 script" "vn3 script" "vn6 script" "ntt script" "hkt script" "bt2 script" "au1 script"
)
CASES=(caller_clears callee_clears refused)

# Every case as its own lab, six at a time.
for row in "${ROWS[@]}"; do
  read -r v net known <<<"$row"
  # a row with a known fault runs the transfer alone, to see it is still there
  cases=("${CASES[@]}"); [ -n "$known" ] && cases=(caller_clears)
  for c in "${cases[@]}"; do start_case "$v" "$c" "$net"; done
done
wait_cases

fails=0
printf '%-6s %-8s %-8s %-8s %-8s %-8s %s\n' variant network "call out" "call in" clearing refused note
for row in "${ROWS[@]}"; do
  read -r v net known <<<"$row"
  # caller_clears: the call placed, the call received, the caller clearing;
  # callee_clears: the far end clearing
  a=$(cell "$v" caller_clears); b=$(cell "$v" callee_clears); r=$(cell "$v" refused)
  clearing=$a; [ "$a" = ok ] && clearing=$b
  note=""
  if [ "$a$b$r" = "---" ]; then
    note="FAILED: the configuration refuses it (code 68)"; fails=$((fails + 1))
  elif [ -n "$known" ]; then
    if [ "$a" = ok ]; then
      note="works now: take the known fault out of the table"; fails=$((fails + 1))
    else
      note="known: $known"
    fi
  elif [ "$a$b$r" != okokok ]; then
    fails=$((fails + 1))
    note="FAILED"
    for c in "${CASES[@]}"; do
      [ "$(cell "$v" "$c")" = FAIL ] && { echo "--- $v $c"; grep -E '^FAIL' "$WORK/$v.$c.out"; } >&2
    done
  fi
  printf '%-6s %-8s %-8s %-8s %-8s %-8s %s\n' "$v" "$net" "$a" "$a" "$clearing" "$r" "$note"
done
[ $fails -eq 0 ] && rm -rf "$WORK"/*.*/ 2>/dev/null
echo "$fails row(s) failed"
[ $fails -eq 0 ]
