# Shared by the tables of lab cases, sourced with the table's arguments:
# . lab_cases.sh BUILDDIR SCRIPTDIR WORKDIR (the work directory is made
# anew).
set -u
BUILD=$1
SCRIPTS=$2
WORK=$3
LAB=$(dirname "${BASH_SOURCE[0]}")/scripted_lab.sh
rm -rf "$WORK"; mkdir -p "$WORK"

# start_case VARIANT CASE NETWORK: the case as its own lab, in the
# background, six at a time; output in WORK/VARIANT.CASE.out, exit code in
# .rc, and with KEEP_SIM set the simulator's directory in .sim.
CASE_PIDS=()
start_case() {
  while [ "$(jobs -rp | wc -l)" -ge 6 ]; do wait -n; done
  ( [ -n "${KEEP_SIM:-}" ] && export KEEP=$WORK/$1.$2.sim
    "$LAB" "$BUILD" "$SCRIPTS" "$WORK/$1.$2" "$1" "$2" "$3" > "$WORK/$1.$2.out" 2>&1
    echo $? > "$WORK/$1.$2.rc" ) &
  CASE_PIDS+=($!)
}
wait_cases() { wait "${CASE_PIDS[@]}"; }
# drop_short_dirs: the short /tmp work directories of the cases (each
# case's WORK/VARIANT.CASE/run links to its own); what the table reports
# from stays in WORK.
drop_short_dirs() {
  local l
  for l in "$WORK"/*/run; do [ -L "$l" ] && rm -rf "$(readlink "$l")"; done
  return 0
}

# cell VARIANT CASE: ok, "-" (skipped: the configuration refuses the
# variant), "not run" or FAIL.
cell() {
  case $(cat "$WORK/$1.$2.rc" 2>/dev/null) in
    0) echo ok ;; 77) echo "-" ;; "") echo "not run" ;; *) echo FAIL ;;
  esac
}
