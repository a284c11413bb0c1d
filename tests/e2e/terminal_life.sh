# The terminal around the program: no terminal, terminals it cannot use, a window too small,
# flow control keys, suspension, signals, a crash and a terminal that goes away.
source "$(dirname "$0")/common.bash"

expect_status() {
  wait_for_exit
  [ "$(cat "$WORKDIR/status")" = "$1" ] || fail "$2: status $(cat "$WORKDIR/status")"
}
restart() { tmux kill-server 2>/dev/null; sleep 0.1; }

# Without a terminal the program says so and ends with status 1.
"$TAVLOR" </dev/null >"$WORKDIR/out" 2>"$WORKDIR/err"
status=$?
[ "$status" = 1 ] || fail "no terminal: status $status"
grep -q "needs a terminal" "$WORKDIR/err" || fail "no terminal: no message"

# A terminal type the system does not know is named in the message.
TERM_TYPE=no-such-terminal start
expect_status 1 "unknown terminal"
grep -q "TERM=no-such-terminal" "$WORKDIR/stderr" || fail "unknown terminal: no message"
restart

# A terminal that cannot move the cursor cannot hold the screen.
TERM_TYPE=dumb start
expect_status 1 "dumb terminal"
grep -q "TERM=dumb) cannot move the cursor" "$WORKDIR/stderr" || fail "dumb terminal: no message"
check_restored
restart

# Too small: a plain message until the terminal is large enough, then the screen as it was.
# Ctrl-S is a key like any other: it dismisses the title and freezes nothing.
start 60 20
wait_for "at least 80 columns and 25 rows"
tmux resize-window -t "$SESSION" -x 80 -y 25
wait_for "T A V L O R  -  Version 3.00"
keys C-s
wait_for "W A R N I N G"

# Ctrl-Z gives the terminal back; on return the screen is drawn again and the first key after
# it, an arrow key, ends nothing.
restart
write_run_script
tmux -f /dev/null new-session -d -s "$SESSION" -x 80 -y 25 -c "$WORKDIR" "bash --norc --noprofile -i"
sleep 0.3
keys "bash '$WORKDIR/run.sh'" Enter
wait_for "T A V L O R  -  Version 3.00"
keys x
wait_for "W A R N I N G"
# The shell may report its job stopped before the program has given the terminal back (its
# message then lands on the full screen the program leaves), so the program's own state tells.
program=$(pgrep -P "$(pgrep -P "$(tmux display -p -t "$SESSION" '#{pane_pid}')")")
keys C-z
for _ in $(seq 50); do [[ $(ps -o stat= -p "$program") == T* ]] && break; sleep 0.1; done
[[ $(ps -o stat= -p "$program") == T* ]] || fail "Ctrl-Z did not suspend the program"
[ "$(tmux display -p -t "$SESSION" '#{alternate_on}')" = 0 ] || fail "suspended: still on the full-screen view"
[ "$(tmux display -p -t "$SESSION" '#{cursor_flag}')" = 1 ] || fail "suspended: cursor hidden"
keys "fg" Enter
wait_for "W A R N I N G"
[ "$(tmux display -p -t "$SESSION" '#{alternate_on}')" = 1 ] || fail "resumed: not on the full-screen view"
keys Up
wait_for "D I S C L A I M E R"
keys Escape
wait_for_exit
[ "$(cat "$WORKDIR/status")" = 0 ] || fail "after suspension: status $(cat "$WORKDIR/status")"
check_restored
restart

# While the window is too small, Esc still ends the run.
start 60 20
wait_for "at least 80 columns and 25 rows"
keys Escape
expect_status 0 "Esc in a small window"
wait_for "Thank you for using TAVLOR"
check_restored
restart

# A signal ends the run and gives the terminal back, in its mode; so does a crash.
start
wait_for "T A V L O R  -  Version 3.00"
keys x
wait_for "W A R N I N G"
keys C-c
wait_for_exit
[ "$(cat "$WORKDIR/status")" != 0 ] || fail "interrupted run reported success"
check_restored
restart
for signal in SEGV ABRT TERM; do
  OWN_SESSION=1 start
  wait_for "T A V L O R  -  Version 3.00"
  kill -s "$signal" "$(cat "$WORKDIR/pid")"
  wait_for_exit
  [ "$(cat "$WORKDIR/status")" -gt 128 ] || fail "SIG$signal: status $(cat "$WORKDIR/status")"
  check_restored
  restart
done

# A terminal that goes away without a hang-up reaching the program (its own session) ends the
# run, rather than leaving it reading a dead terminal for ever.
OWN_SESSION=1 start
wait_for "T A V L O R  -  Version 3.00"
pid=$(cat "$WORKDIR/pid")
tmux kill-server
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  kill -9 "$pid"
  fail "the program kept running on a terminal that is gone"
fi
echo "PASS"
