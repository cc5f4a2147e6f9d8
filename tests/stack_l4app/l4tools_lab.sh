#!/usr/bin/env bash
# l4send and l4recv in a lab site against the FIFO stand-in (l4_standin):
# file transfer with and without acknowledgements, options, failures.
# Usage: l4tools_lab.sh BUILD_DIR CASE
set -u
build=$1
case_name=$2
bin=$build/bin
site=$(mktemp -d /tmp/l4tools_lab.XXXXXX)
trap 'rm -rf "$site"' EXIT
mkdir -p "$site/etc" "$site/var" "$site/data"
d=$site/data

fail() {
  echo "FAIL [$case_name]: $*"
  for f in "$d"/*.out "$d"/*.err; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

# For snippets: standin_caller MODE OUT starts the caller stand-in in the
# background (pid in s) and waits for its ready line in OUT. OUT goes
# first: the background start may not have truncated it yet, and an
# earlier stand-in's ready line there would pass for this one's.
standin_caller='standin_caller() {
  rm -f "$2"
  l4_standin caller '"$d"'/got "$1" > "$2" 2>&1 & s=$!
  for _ in $(seq 1 100); do grep -qs ready "$2" && break; sleep 0.1; done
}'

# Runs a snippet in a site with streamhost; every process ends with the site.
in_site() {
  "$bin/labsite" --dir "$site" --timeout 90 --grace 1 -- bash -c "cd $d; $standin_caller; $1"
}

mkfile() {  # name size
  head -c "$2" /dev/urandom > "$d/$1"
}

# caller side: stand-in mode, l4send arguments...
send_case() {
  local mode=$1; shift
  in_site "
    standin_caller $mode $d/standin.out
    timeout 60 l4send $* > $d/send.out 2> $d/send.err; echo \$? > $d/send.rc
    wait \$s; echo \$? > $d/standin.rc"
}

# answerer side: stand-in mode, input file, l4recv arguments...
recv_case() {
  local mode=$1 file=$2; shift 2
  in_site "
    timeout 60 l4recv $* > $d/recv.out 2> $d/recv.err & r=\$!
    l4_standin answerer $file $mode > $d/standin.out 2>&1; echo \$? > $d/standin.rc
    wait \$r; echo \$? > $d/recv.rc
    [ -e /tmp/.bcppp.fifo ] && echo left > $d/fifo_left; true"
}

rc() { cat "$d/$1.rc" 2>/dev/null || echo none; }
count() { grep -c -- "$1" "$2"; }

case $case_name in
send_200|send_empty|send_100k|send_100k_noack|send_100k_noack_acked)
  case $case_name in
  send_100k_noack_acked) size=102400; extra="-n 1 -t 20" ;;
  send_200) size=200; extra= ;;
  send_empty) size=0; extra= ;;
  send_100k) size=102400; extra= ;;
  send_100k_noack) size=102400; extra="-n 1 -t 1" ;;
  esac
  mkfile file $size
  # without acknowledgements the stand-in answers nothing: l4send must not
  # wait for what never comes
  mode=ok; [ "$case_name" = send_100k_noack ] && mode=noack
  send_case $mode -a 5550001 -f $d/file $extra
  [ "$(rc send)" = 0 ] || fail "l4send status $(rc send)"
  [ "$(rc standin)" = 0 ] || fail "stand-in status $(rc standin)"
  cmp -s "$d/file" "$d/got" || fail "file differs"
  grep -q 'Dialing \[5550001\] ph_nai \[-1\] profile \[-1\] requested service \[K\] \.\.\.$' "$d/send.out" || fail "no dialing line"
  grep -q 'Received confirm: channel_id \[2\], channel_rate \[56000\]$' "$d/send.out" || fail "no confirm line"
  grep -q 'Received B-channel fd [0-9]*$' "$d/send.out" || fail "no fd line"
  grep -q '^[0-9:]*   \[l4send\] Done\.$' "$d/send.out" || fail "no Done."
  blocks=$(( (size + 79) / 80 ))
  [ "$(count 'sending [0-9]* bytes' "$d/send.out")" = $blocks ] || fail "expected $blocks blocks"
  if [ -z "$extra" ]; then
    [ "$(count 'received: ACK$' "$d/send.out")" = $blocks ] || fail "acknowledgements"
  else
    [ "$(count 'received:' "$d/send.out")" = 0 ] || fail "read acknowledgements with -n 1"
    if [ $mode = noack ]; then
      grep -q "0 of $blocks acknowledgements before hanging up" "$d/send.out" || fail "no wait for late acknowledgements"
    else
      ! grep -q "acknowledgements before hanging up" "$d/send.out" || fail "late acknowledgements missing"
    fi
  fi
  if [ $size = 200 ]; then
    [ "$(grep -o 'sending [0-9]* bytes' "$d/send.out" | tr '\n' ' ')" = "sending 80 bytes sending 80 bytes sending 40 bytes " ] ||
      fail "blocks not 80 80 40"
  fi
  grep -q "conn_rq len=80 code=1025 number=5550001 service=K ph_nai=-1 profile=-1 grouping=1 overlap=0 call_appear=0 pad=0" \
    "$d/standin.out" || fail "request record"
  ;;
send_options)
  mkfile file 10
  long=$(printf '1%.0s' $(seq 1 60))
  send_case ok -a $long -i ISDN_3 -p b -s data64 -t 0 -f $d/file
  [ "$(rc send)" = 0 ] || fail "l4send status $(rc send)"
  grep -q "number=$(printf '1%.0s' $(seq 1 53)) service=D ph_nai=3 profile=2 " "$d/standin.out" || fail "options not in the record"
  send_case ok -a 77 -i Any -p ANY -s datah12 -f $d/file
  grep -q "number=77 service=I ph_nai=-1 profile=-1 " "$d/standin.out" || fail "any / datah12"
  # the highest interface number (isdn_255 is refused under send_usage)
  send_case ok -a 78 -i isdn_254 -f $d/file
  grep -q "number=78 service=K ph_nai=254 " "$d/standin.out" || fail "isdn_254"
  ;;
send_services)
  # every service word's letter reaches the request; the stand-in refuses
  words="g3fax:F g4fax:4 data:D data64:D data56:K datatrans:T modem:M audio7:7 v110:1 v120:2 video:O
    x25p:P x25c:X voice:V voicetrans:W datah0:0 datah11:H datah12:I datamultirate:R data128:S"
  # each word's l4send and stand-in lines are kept for a failure's report
  in_site "
    for ws in $(echo $words); do
      w=\${ws%%:*}
      standin_caller refuse $d/standin.out
      echo \"== \$w\" >> $d/send.out
      timeout 20 l4send -a 1 -s \$w >> $d/send.out 2>&1
      wait \$s
      { echo \"== \$w\"; cat $d/standin.out; } >> $d/standins.out
      echo \$w \$(grep -o 'service=.' $d/standin.out) >> $d/services.out
    done"
  want=$(for ws in $words; do echo "${ws%%:*} service=${ws#*:}"; done)
  [ "$(cat "$d/services.out")" = "$want" ] || fail "service letters: $(cat "$d/services.out")"
  ;;
send_usage)
  for args in "-i isdn_255 -a 1" "-i isdn_ -a 1" "-i isdn_3a -a 1" "-s DATA -a 1" "-p C -a 1" "-f x" "-x -a 1" "-a"; do
    out=$("$bin/l4send" $args 2>/dev/null); r=$?
    [ $r = 1 ] || fail "$args: status $r"
    echo "$out" | grep -q '   \[l4send\] usage:$' || fail "$args: no usage"
    echo "$out" | grep -q $'^\t\t-f \[filename\]$' || fail "$args: usage incomplete"
  done
  ;;
send_no_fifo)
  in_site "timeout 20 l4send -a 1 > $d/send.out 2> $d/send.err; echo \$? > $d/send.rc"
  [ "$(rc send)" = 1 ] || fail "status $(rc send)"
  grep -q 'l4probe: /tmp/.rnis4.fifo does not exist or is not a fifo$' "$d/send.err" || fail "message"
  ;;
send_symlink)
  # a link at the rendezvous path is not followed
  in_site "
    standin_caller ok $d/standin.out
    mv /tmp/.rnis4.fifo /tmp/real.fifo 2>/dev/null; ln -s /tmp/real.fifo /tmp/.rnis4.fifo
    timeout 20 l4send -a 1 > $d/send.out 2> $d/send.err; echo \$? > $d/send.rc
    kill \$s"
  [ "$(rc send)" = 1 ] || fail "status $(rc send)"
  grep -q 'does not exist or is not a fifo' "$d/send.err" || fail "link followed"
  ;;
send_fifo_refused)
  # a FIFO at the rendezvous path that l4send may not open (not root)
  in_site "
    mkfifo -m 600 /tmp/.rnis4.fifo
    timeout 20 setpriv --reuid=65534 --regid=65534 --clear-groups l4send -a 1 > $d/send.out 2> $d/send.err
    echo \$? > $d/send.rc"
  [ "$(rc send)" = 3 ] || fail "status $(rc send)"
  grep -q '^fifo open: Permission denied$' "$d/send.err" || fail "message"
  ;;
send_refused)
  send_case refuse -a 1
  [ "$(rc send)" = 1 ] || fail "status $(rc send)"
  grep -q 'get_l4_conn_co: invalid message format$' "$d/send.err" || fail "message"
  ;;
send_badcode)
  send_case badcode -a 1
  [ "$(rc send)" = 1 ] || fail "status $(rc send)"
  grep -q 'get_l4_conn_co: unknown message type 403$' "$d/send.err" || fail "message"
  ;;
send_ack_timeout)
  mkfile file 100
  send_case noack -a 1 -t 1 -f $d/file
  [ "$(rc send)" = 1 ] || fail "status $(rc send)"
  grep -q '\[l4send\] time out$' "$d/send.err" || fail "no time out"
  [ "$(count 'sending' "$d/send.out")" = 1 ] || fail "sent past the first block"
  ;;
send_no_file)
  send_case ok -a 1 -f $d/missing
  [ "$(rc send)" = 1 ] || fail "status $(rc send)"
  grep -q '^open file: No such file or directory$' "$d/send.err" || fail "message"
  ;;
recv_200|recv_empty|recv_100k)
  case $case_name in recv_200) size=200 ;; recv_empty) size=0 ;; recv_100k) size=102400 ;; esac
  mkfile file $size
  # an older, longer file of that name goes
  mkfile got 300000
  recv_case ok $d/file -f $d/got
  [ "$(rc recv)" = 0 ] || fail "l4recv status $(rc recv)"
  [ "$(rc standin)" = 0 ] || fail "stand-in status $(rc standin)"
  cmp -s "$d/file" "$d/got" || fail "file differs"
  grep -q 'Waiting for incoming ISDN connection \.\.\.$' "$d/recv.out" || fail "no waiting line"
  grep -q 'Received connection indication calling_adddress 5550001 channel_id 1 channel_rate 64000$' "$d/recv.out" || fail "indication line"
  grep -q '\[l4recv\] Done\.$' "$d/recv.out" || fail "no Done. tagged [l4recv]"
  [ "$(count 'received [0-9]* bytes' "$d/recv.out")" = $(( (size + 79) / 80 )) ] || fail "block count"
  [ ! -e "$d/fifo_left" ] || fail "listener path left behind"
  ;;
recv_long_number)
  # a calling number that fills its 54-byte field: 53 characters shown
  mkfile file 10
  recv_case longnumber $d/file -f $d/got
  [ "$(rc recv)" = 0 ] || fail "l4recv status $(rc recv)"
  n53=$(printf '1234567890%.0s' 1 2 3 4 5)123
  grep -q "Received connection indication calling_adddress $n53 channel_id 1 channel_rate 64000\$" "$d/recv.out" ||
    fail "indication line"
  ;;
recv_no_file_option)
  mkfile file 10
  recv_case ok $d/file
  [ "$(rc recv)" = 1 ] || fail "status $(rc recv)"
  grep -q '\[l4recv\] open file$' "$d/recv.err" || fail "message"
  [ ! -e "$d/fifo_left" ] || fail "listener path left behind"
  ;;
recv_bhangup)
  mkfile file 200
  recv_case hangup $d/file -f $d/got
  [ "$(rc recv)" = 1 ] || fail "status $(rc recv)"
  grep -q '\[l4recv\] bad event$' "$d/recv.err" || fail "message"
  ;;
recv_badcode)
  recv_case badcode $d/file -f $d/got
  [ "$(rc recv)" = 1 ] || fail "status $(rc recv)"
  grep -q 'get_l4_conn_in: unknown message type 406$' "$d/recv.err" || fail "message"
  ;;
recv_in_turn)
  # A second listener while the first is attached is refused and leaves the
  # first one's path alone; once the first has taken its call and gone, the
  # next one in turn starts cleanly.
  mkfile file 200
  in_site "
    timeout 60 l4recv -f $d/got1 > $d/recv1.out 2> $d/recv1.err & r1=\$!
    for _ in \$(seq 1 100); do [ -p /tmp/.bcppp.fifo ] && break; sleep 0.1; done
    stat -c '%d %i' /tmp/.bcppp.fifo > $d/before
    timeout 20 l4recv -f $d/got2 > $d/recv2.out 2> $d/recv2.err; echo \$? > $d/recv2.rc
    stat -c '%d %i' /tmp/.bcppp.fifo > $d/after
    l4_standin answerer $d/file ok > $d/standin.out 2>&1; echo \$? > $d/standin.rc
    wait \$r1; echo \$? > $d/recv1.rc
    [ -e /tmp/.bcppp.fifo ] && echo left > $d/fifo_left1
    timeout 60 l4recv -f $d/got3 > $d/recv3.out 2> $d/recv3.err & r3=\$!
    l4_standin answerer $d/file ok > $d/standin3.out 2>&1; echo \$? > $d/standin3.rc
    wait \$r3; echo \$? > $d/recv3.rc
    [ -e /tmp/.bcppp.fifo ] && echo left > $d/fifo_left; true"
  [ "$(rc recv2)" = 1 ] || fail "second listener status $(rc recv2)"
  grep -q 'create_fifo: another listener is attached at /tmp/.bcppp.fifo$' "$d/recv2.err" || fail "second listener message"
  cmp -s "$d/before" "$d/after" || fail "the first listener's path changed"
  [ "$(rc recv1)" = 0 ] && [ "$(rc standin)" = 0 ] && cmp -s "$d/file" "$d/got1" || fail "first call"
  [ ! -e "$d/fifo_left1" ] || fail "the first listener left its path"
  [ "$(rc recv3)" = 0 ] && [ "$(rc standin3)" = 0 ] && cmp -s "$d/file" "$d/got3" || fail "call of the next listener"
  [ ! -e "$d/fifo_left" ] || fail "listener path left behind"
  ;;
recv_not_its_own)
  # The first listener's path is removed and a second one attaches there:
  # the first one's exit leaves the second one's path in place.
  mkfile file 200
  in_site "
    l4recv -f $d/got1 > $d/recv1.out 2> $d/recv1.err & r1=\$!
    for _ in \$(seq 1 100); do [ -p /tmp/.bcppp.fifo ] && break; sleep 0.1; done
    rm /tmp/.bcppp.fifo
    timeout 60 l4recv -f $d/got2 > $d/recv2.out 2> $d/recv2.err & r2=\$!
    for _ in \$(seq 1 100); do grep -q Waiting $d/recv2.out && break; sleep 0.1; done
    stat -c '%d %i' /tmp/.bcppp.fifo > $d/before
    kill -ALRM \$r1; wait \$r1; echo \$? > $d/recv1.rc
    stat -c '%d %i' /tmp/.bcppp.fifo > $d/after
    l4_standin answerer $d/file ok > $d/standin.out 2>&1; echo \$? > $d/standin.rc
    wait \$r2; echo \$? > $d/recv2.rc
    [ -e /tmp/.bcppp.fifo ] && echo left > $d/fifo_left; true"
  [ "$(rc recv1)" = 1 ] && grep -q 'time out$' "$d/recv1.err" || fail "first listener: $(rc recv1)"
  [ -s "$d/after" ] && cmp -s "$d/before" "$d/after" || fail "the second listener's path went with the first"
  [ "$(rc recv2)" = 0 ] && [ "$(rc standin)" = 0 ] && cmp -s "$d/file" "$d/got2" || fail "call of the second listener"
  [ ! -e "$d/fifo_left" ] || fail "listener path left behind"
  ;;
recv_after_killed)
  # A killed listener leaves its path behind, served by nobody: the next
  # one takes it over.
  mkfile file 200
  in_site "
    l4recv -f $d/got1 > $d/recv1.out 2> $d/recv1.err & r1=\$!
    for _ in \$(seq 1 100); do [ -p /tmp/.bcppp.fifo ] && break; sleep 0.1; done
    kill -KILL \$r1; wait \$r1
    for _ in \$(seq 1 100); do [ -p /tmp/.bcppp.fifo ] || break; sleep 0.1; done
    [ -e /tmp/.bcppp.fifo ] && echo stale > $d/stale
    timeout 60 l4recv -f $d/got2 > $d/recv2.out 2> $d/recv2.err & r2=\$!
    l4_standin answerer $d/file ok > $d/standin.out 2>&1; echo \$? > $d/standin.rc
    wait \$r2; echo \$? > $d/recv2.rc
    [ -e /tmp/.bcppp.fifo ] && echo left > $d/fifo_left; true"
  [ -e "$d/stale" ] || fail "no path left by the killed listener"
  grep -q 'create_fifo: /tmp/.bcppp.fifo left by a listener that is gone, taken over$' "$d/recv2.out" ||
    fail "no takeover line"
  [ "$(rc recv2)" = 0 ] && [ "$(rc standin)" = 0 ] && cmp -s "$d/file" "$d/got2" || fail "call after the takeover"
  [ ! -e "$d/fifo_left" ] || fail "listener path left behind"
  ;;
recv_path_in_the_way)
  # A link (never followed) or a directory at the path is not replaced.
  for what in link dir; do
    in_site "
      echo keep > /tmp/target
      if [ $what = link ]; then ln -s /tmp/target /tmp/.bcppp.fifo; else mkdir /tmp/.bcppp.fifo; fi
      timeout 20 l4recv -f $d/got > $d/recv.out 2> $d/recv.err; echo \$? > $d/recv.rc
      { [ -L /tmp/.bcppp.fifo ] || [ -d /tmp/.bcppp.fifo ]; } && echo kept > $d/kept
      cat /tmp/target > $d/target; true"
    [ "$(rc recv)" = 1 ] || fail "$what: status $(rc recv)"
    grep -q 'create_fifo: /tmp/.bcppp.fifo is not a listener.s$' "$d/recv.err" || fail "$what: message"
    [ -e "$d/kept" ] && [ "$(cat "$d/target")" = keep ] || fail "$what: replaced or followed"
    rm -f "$d/kept"
  done
  ;;
recv_usage)
  out=$("$bin/l4recv" -x 2>/dev/null); r=$?
  [ $r = 1 ] || fail "status $r"
  [ "$out" = "$(printf 'usage: %s\t-f [filename]' "$bin/l4recv")" ] || fail "usage: $out"
  ;;
*)
  echo "unknown case $case_name"; exit 2 ;;
esac
echo "PASS [$case_name]"
