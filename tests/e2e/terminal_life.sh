# The terminal around the program: no terminal, a terminal too small, and a signal.
source "$(dirname "$0")/common.bash"

# Without a terminal the program says so and ends with status 1.
"$TAVLOR" </dev/null >"$WORKDIR/out" 2>"$WORKDIR/err"
status=$?
[ "$status" = 1 ] || fail "no terminal: status $status"
grep -q "needs a terminal" "$WORKDIR/err" || fail "no terminal: no message"

# A terminal type the system does not know is named in the message.
TERM_TYPE=no-such-terminal start
wait_for_exit
[ "$(cat "$WORKDIR/status")" = 1 ] || fail "unknown terminal: status $(cat "$WORKDIR/status")"
grep -q "TERM=no-such-terminal" "$WORKDIR/stderr" || fail "unknown terminal: no message"
tmux kill-session -t "$SESSION"
rm -f "$WORKDIR/status"

# Too small: a plain message until the terminal is large enough, then the screen as it was.
start 60 20
wait_for "at least 80 columns and 25 rows"
tmux resize-window -t "$SESSION" -x 80 -y 25
wait_for "T A V L O R  -  Version 3.00"
keys x
wait_for "W A R N I N G"

# A signal ends the run and gives the terminal back.
keys C-c
wait_for_exit
[ "$(cat "$WORKDIR/status")" != 0 ] || fail "interrupted run reported success"
check_restored
echo "PASS"
