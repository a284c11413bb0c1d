# Run from inside a user's tmux session, an end-to-end test leaves the user's server and its
# session running, and passes there. The "user's" server is one of this test's own, on a
# socket in its own folder, with TMUX set as tmux sets it inside a session.
set -u
HERE=$(dirname "$(readlink -f "$0")")
USER_DIR=$(mktemp -d)
USER_SOCKET=$USER_DIR/user.socket
trap 'command tmux -S "$USER_SOCKET" kill-server 2>/dev/null; rm -rf "$USER_DIR"' EXIT
command tmux -S "$USER_SOCKET" -f /dev/null new-session -d -s users-work "sleep 600" ||
  { echo "FAIL: could not start the user's server"; exit 1; }
server_pid=$(command tmux -S "$USER_SOCKET" display -p '#{pid}')

TMUX="$USER_SOCKET,$server_pid,0" bash "$HERE/menu_help_esc.sh" "$@" > "$USER_DIR/inner" 2>&1
inner=$?
command tmux -S "$USER_SOCKET" has-session -t users-work 2>/dev/null ||
  { cat "$USER_DIR/inner"; echo "FAIL: the user's tmux session was stopped"; exit 1; }
[ "$inner" = 0 ] || { cat "$USER_DIR/inner"; echo "FAIL: the test failed inside a tmux session"; exit 1; }
echo "PASS"
