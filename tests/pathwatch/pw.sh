# pathwatch under tmux in a lab site (sourced by the lab tests; PW goes into
# a site's commands).
# In a site: pathwatch under tmux (session pw), its status in $R/rc.
read -r -d '' PW <<'SH'
R=$(mktemp -d /tmp/pw.XXXXXX)
printf 'set -g alternate-screen off\nset -g remain-on-exit on\n' > $R/conf
tm() { tmux -S $R/sock -f $R/conf "$@"; }
screen() { tm capture-pane -p -t pw | sed 's/ *$//'; }
# (Once there, the session is kept and its pane given the command again:
# closing the last session would end the tmux server under the next one.)
pw_start() {
    local c="pathwatch -i1 2>$R/err; echo \$? > $R/rc"
    tm has-session -t pw 2>/dev/null && tm respawn-pane -k -t pw "$c" || tm new-session -d -s pw -x 100 -y 30 "$c"
}
# shows SECS REGEX: the path lines (below the heads) match REGEX
shows() {
    local n=$(( $1 * 10 ))
    until screen | sed -n '8,$p' | grep -Eq -- "$2"; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done
}
# keep NAME: the screen as it is now, for the test to read
keep() { screen > $W/$SITE.$1; }
ended() { local n=$(( $1 * 10 )); until [ -s $R/rc ]; do n=$((n - 1)); [ $n -gt 0 ] || return 1; sleep 0.1; done; }
# The lines pathwatch should show for the records pathrec printed (FILE), and
# the screen's path lines, both with the rates masked (they move between two
# readings): "#####/#####_B1".
rendered() {
    awk 'function cap(v) { return v > 64000 ? 64000 : v }
         function val(k,   i) { for (i = 3; i <= NF; i++) if (index($i, k "=") == 1) return substr($i, length(k) + 2); return "" }
         $1 == "path" { name = $2; hide = val("type") != 0; mp = val("mp"); vj = val("vj"); ccp = val("ccp"); next }
         $1 == "link" && !hide {
             st = val("state") + 0; dir = val("dir") + 0
             split("inactive unknown call_back dialing connected ppp ppp_renegotiate hanging_up ip", names, " ")
             text = (st >= 0 && st <= 8 && st != 1) ? names[st + 1] : "unknown"
             opts = ""; if (st == 5 || st == 8) opts = (mp == 1 ? "m" : "p") (vj == 1 ? "v" : "") (ccp == 1 ? "c" : "")
             rate = st == 8 ? sprintf("%5.5d/%5.5d_B%d", cap(val("in")), cap(val("out")), val("b")) : ""
             num = dir == 1 ? val("called") : dir == 2 ? val("calling") : ""
             d = dir == 1 ? "out  " : dir == 2 ? "in   " : "     "
             line = sprintf("%s%-17.16s %-5.4s %-9.8s %-15.14s %-21.20s", d, name, opts, text, rate, num)
             sub(/ +$/, "", line); print line }' "$1" | sed -E 's#[0-9]{5}/[0-9]{5}_B#\#\#\#\#\#/\#\#\#\#\#_B#'
}
body_masked() { screen | sed -n '8,$p' | grep . | sed -E 's#[0-9]{5}/[0-9]{5}_B#\#\#\#\#\#/\#\#\#\#\#_B#'; }
# snap NAME: once the screen and the records read between two looks at it
# agree, the screen and the records go to $W/$SITE.NAME and .NAME.rec
# (at most 10 s; else .NAME.mismatch)
snap() {
    local n=20 a b r
    while [ $n -gt 0 ]; do
        a=$(body_masked)
        pathrec > $R/rec 2> $R/rec.err || { cp $R/rec.err $W/$SITE.$1.mismatch; return 1; }
        b=$(body_masked)
        r=$(rendered $R/rec)
        if [ "$a" = "$r" ] && [ "$b" = "$r" ]; then
            keep "$1"; cp $R/rec $W/$SITE.$1.rec; return 0
        fi
        n=$((n - 1)); sleep 0.5
    done
    { echo "screen:"; echo "$a"; echo "records:"; cat $R/rec; echo "as lines:"; echo "$r"; } > $W/$SITE.$1.mismatch
    return 1
}
SH
