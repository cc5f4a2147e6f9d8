#!/bin/sh
# streamhost with a driver-only module file, stopped as a user stops it
# (SIGTERM): it exits with status 0 and, in the sanitizer build, leaves no
# allocation behind.
# usage: module_exit_test.sh STREAMHOST MODULE_FILE
set -u
host=$1
mod=$2
dir=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
# the leak check on, whatever the caller's options say
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
export ASAN_OPTIONS
"$host" --sock "$dir/sock" --module "$mod" 2>"$dir/err" &
pid=$!
i=0
while [ ! -S "$dir/sock" ]; do
    if ! kill -0 "$pid" 2>/dev/null || [ $i -ge 200 ]; then
        echo "streamhost did not start"
        cat "$dir/err"
        exit 1
    fi
    i=$((i + 1))
    sleep 0.05
done
kill -TERM "$pid"
wait "$pid"
rc=$?
pid=
cat "$dir/err"
if [ "$rc" -ne 0 ]; then
    echo "streamhost exited with status $rc"
    exit 1
fi
if grep -q "LeakSanitizer" "$dir/err"; then
    echo "streamhost left allocations behind"
    exit 1
fi
exit 0
