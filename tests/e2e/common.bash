# Shared steps of the end-to-end tests: the built program in a real terminal under tmux.
set -u
TAVLOR=$(readlink -f "$1")
SESSION=tavlor-e2e-$$-$RANDOM
WORKDIR=$(mktemp -d)
export TMUX_TMPDIR=$WORKDIR   # a private tmux server, so tests never meet a user's sessions
trap 'tmux kill-server 2>/dev/null; rm -rf "$WORKDIR"' EXIT

fail() { echo "FAIL: $*"; echo "--- screen ---"; screen; exit 1; }
screen() { tmux capture-pane -p -t "$SESSION" 2>/dev/null; }

# Starts the program in a terminal of the given size; its exit status lands in $WORKDIR/status.
start() {
  local columns=${1:-80} rows=${2:-25}
  # The wrapper outlives an interrupt of the program, so its exit status can be read.
  cat > "$WORKDIR/run.sh" <<RUN
trap : INT
TERM=${TERM_TYPE:-xterm-256color} "$TAVLOR" 2>"$WORKDIR/stderr"
echo \$? > "$WORKDIR/status"
sleep 30
RUN
  tmux -f /dev/null new-session -d -s "$SESSION" -x "$columns" -y "$rows" -c "$WORKDIR" "bash '$WORKDIR/run.sh'"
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

wait_for_exit() {
  for _ in $(seq 100); do
    [ -f "$WORKDIR/status" ] && return 0
    sleep 0.1
  done
  fail "the program did not end"
}

# After the run the terminal is back on its normal screen with the cursor shown.
check_restored() {
  [ "$(tmux display -p -t "$SESSION" '#{alternate_on}')" = 0 ] || fail "still on the full-screen view"
  [ "$(tmux display -p -t "$SESSION" '#{cursor_flag}')" = 1 ] || fail "cursor left hidden"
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
