# Start-up to the main menu, a help text, back to the menu, and Esc to the closing screen,
# which stays readable on the normal screen after the run.
source "$(dirname "$0")/common.bash"
start
wait_for "Press Any Key to Continue"
wait_for "T A V L O R  -  Version 3.00"
keys x
wait_for "W A R N I N G"
keys x
wait_for "D I S C L A I M E R"
keys x
wait_for "1 - K E L S U M O   - A"
wait_for "Enter Your Selection :"
screen | grep -qF "╟─────" || fail "menu divider"
keys F2
wait_for "F2 - Sound ON"
keys b
wait_for "K E L V I R A N"
keys Enter
wait_for "6 - K E L F I R N E - F"
keys Escape
wait_for_exit
[ "$(cat "$WORKDIR/status")" = 0 ] || fail "exit status $(cat "$WORKDIR/status")"
wait_for "Thank you for using TAVLOR"
check_restored
echo "PASS"
