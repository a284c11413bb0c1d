# Shared steps of the end-to-end tests: the built program in a real terminal under tmux.
set -u
TAVLOR=$(readlink -f "$1")
SESSION=tavlor-e2e-$$-$RANDOM
WORKDIR=$(mktemp -d)
# Every tmux command of the tests goes to a server of their own, on a socket in the work folder:
# run from inside a user's tmux session (TMUX set) they would otherwise reach the user's server
# and stop it with kill-server. The function stands in for the command in every script.
unset TMUX
TMUX_SOCKET=$WORKDIR/tmux.socket
tmux() { command tmux -S "$TMUX_SOCKET" "$@"; }
# A sound configuration whose default device cannot be opened: every machine runs the tests
# as one without a sound device does, and silently.
echo 'pcm.!default { type hw card 99 }' > "$WORKDIR/asound.conf"
export ALSA_CONFIG_PATH=$WORKDIR/asound.conf
trap 'tmux kill-server 2>/dev/null; rm -rf "$WORKDIR"' EXIT

fail() {
  echo "FAIL: $*"
  echo "--- screen ---"
  screen
  [ -s "$WORKDIR/stderr" ] && { echo "--- the program's error output ---"; cat "$WORKDIR/stderr"; }
  local pane
  pane=$(tmux display -p -t "$SESSION" '#{pane_pid}' 2>/dev/null) &&
    { echo "--- processes of the terminal ---"; ps -o pid,pgid,stat,wchan:20,args -s "$pane"; }
  exit 1
}
screen() { tmux capture-pane -p -t "$SESSION" 2>/dev/null; }
# The screen with its colours as SGR sequences.
screen_colours() { tmux capture-pane -p -e -t "$SESSION" 2>/dev/null; }

# Starts the program in a terminal of the given size; its exit status lands in $WORKDIR/status.
# TERM_TYPE sets the terminal type; EMPTY_ENV=1 starts it with only TERM, HOME and PATH, as on
# a fresh machine with no locale, its home a new empty folder so that no settings file of the
# user's takes part; OWN_SESSION=1 starts it in a session of its own, which no
# hang-up of the window reaches, and writes its process number to $WORKDIR/pid.
start() {
  local columns=${1:-80} rows=${2:-25}
  write_run_script
  tmux -f /dev/null new-session -d -s "$SESSION" -x "$columns" -y "$rows" -c "$WORKDIR" "bash '$WORKDIR/run.sh'"
}

# The script that start runs in the terminal: $WORKDIR/run.sh.
write_run_script() {
  local term=${TERM_TYPE:-xterm-256color} command
  command="env TERM=$term \"$TAVLOR\""
  if [ "${EMPTY_ENV:-0}" = 1 ]; then
    mkdir -p "$WORKDIR/home"
    command="env -i TERM=$term HOME=\"$WORKDIR/home\" PATH=/usr/bin:/bin \"$TAVLOR\""
  fi
  [ "${OWN_SESSION:-0}" = 1 ] && command="setsid sh -c 'echo \$\$ > \"$WORKDIR/pid\"; exec $command'"
  # The wrapper outlives an interrupt of the program, so its exit status can be read, and it
  # notes the terminal's mode before and after.
  cat > "$WORKDIR/run.sh" <<RUN
trap : INT
stty -g > "$WORKDIR/stty.before"
$command 2>"$WORKDIR/stderr"
echo \$? > "$WORKDIR/status"
stty -g > "$WORKDIR/stty.after"
sleep 30
RUN
  rm -f "$WORKDIR/status" "$WORKDIR/pid" "$WORKDIR/stty.after"
}

# Waits until the screen shows the text (a fixed string), for up to 10 seconds.
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "never showed: $1"
}

keys() { tmux send-keys -t "$SESSION" "$@"; }
# Raw bytes as the terminal would send them, in hexadecimal.
bytes() { tmux send-keys -t "$SESSION" -H "$@"; }

wait_for_exit() {
  for _ in $(seq 100); do
    [ -f "$WORKDIR/status" ] && return 0
    sleep 0.1
  done
  fail "the program did not end"
}

# The program is still running and the screen still shows the text after a moment.
still_shows() {
  sleep 0.3
  [ -f "$WORKDIR/status" ] && fail "the run ended (status $(cat "$WORKDIR/status")) where it should go on: $2"
  screen | grep -qF -- "$1" || fail "no longer shows \"$1\": $2"
}

# After the run the terminal is back on its normal screen, in its own mode, with the cursor shown.
check_restored() {
  [ "$(tmux display -p -t "$SESSION" '#{alternate_on}')" = 0 ] || fail "still on the full-screen view"
  [ "$(tmux display -p -t "$SESSION" '#{cursor_flag}')" = 1 ] || fail "cursor left hidden"
  for _ in $(seq 20); do [ -s "$WORKDIR/stty.after" ] && break; sleep 0.1; done
  cmp -s "$WORKDIR/stty.before" "$WORKDIR/stty.after" || fail "terminal mode not restored"
}

# From the title image through the notice and the disclaimer to the main menu.
to_main_menu() {
  wait_for "T A V L O R  -  Version 3.00"
  local next
  for next in "W A R N I N G" "D I S C L A I M E R" "1 - K E L S U M O   - A"; do
    keys x
    wait_for "$next"
  done
}

# The spool files the reports of program $1 left in printout/, $2 of them, in the array $spools.
spool_files() {
  shopt -s nullglob
  spools=("$WORKDIR"/printout/"$1"-*.prn)
  shopt -u nullglob
  [ "${#spools[@]}" = "$2" ] || fail "expected $2 spool files of $1, found ${#spools[@]}"
}

# The one spool file the reports of program $1 left in printout/, in $spool; it starts with
# byte 18, as every report of the table and stock programs does.
find_spool() {
  spool_files "$1" 1
  spool=${spools[0]}
  [ "$(head -c 1 "$spool" | od -An -tx1 | tr -d ' ')" = 12 ] || fail "the report does not start with byte 18"
}

# The same, checked to end with two form feeds; its text, without the carriage returns, is
# left in $report.
read_spool() {
  find_spool "$1"
  [ "$(tail -c 6 "$spool" | od -An -tx1 | tr -d ' ')" = 0c0d0a0c0d0a ] || fail "no closing form feeds"
  report=$(tr -d '\r' < "$spool")
}
# The report read by read_spool has this line, exactly.
report_has() { grep -qxF -- "$1" <<<"$report" || fail "the report has no line \"$1\""; }
# The report has this many lines that match the extended regular expression.
report_counts() {
  local found
  found=$(grep -cE -- "$1" <<<"$report")
  [ "$found" = "$2" ] || fail "expected $2 lines matching $1 in the report, found $found"
}

# KELVIRAN from the main menu through its options and the job header of the worked example
# to its steam dialog, with the example's pressure typed: the temperature prompt is up.
kelviran_to_temperature() {
  wait_for "1 - K E L S U M O   - A"
  keys 2
  wait_for "I N S I D E   D I A M E T E R   O P T I O N S"
  keys N
  wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
  keys -l "Acme Pulp"; keys Enter
  keys -l "88-1042"; keys Enter
  keys -l "MAIN STEAM HEADER"; keys Enter
  wait_for "Enter INITIAL STEAM PRESSURE in PSIG."
  keys -l "125"; keys Enter
  wait_for "Enter STEAM TEMPERATURE in DEGREES F."
}

# KELVIRAN from the menu to its printed table.
print_kelviran() {
  kelviran_to_temperature
  keys -l "345"; keys Enter
  wait_for "Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE"
  keys -l ".75"; keys Enter
  wait_for "If your printer is ready, press <ENTER>"
  keys Enter
}

# Esc at the main menu ends the run with status 0 and the terminal as it was.
exit_from_menu() {
  wait_for "1 - K E L S U M O   - A"
  keys Escape
  wait_for_exit
  [ "$(cat "$WORKDIR/status")" = 0 ] || fail "exit status $(cat "$WORKDIR/status")"
  check_restored
  echo "PASS"
}

# Waits until the screen shows the text (a fixed string), for up to $1 seconds: for what comes
# only after one of the program's own waits, such as a printer's stall time.
wait_for_within() {
  local _
  for _ in $(seq $(( $1 * 10 ))); do
    screen | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  fail "never showed within $1 s: $2"
}
