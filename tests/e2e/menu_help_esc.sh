# Start-up to the main menu, a help text, back to the menu, and Esc to the closing screen,
# which stays readable on the normal screen after the run. Started as on a fresh machine,
# with no locale: the frames and the title picture are drawn all the same, in their colours.
source "$(dirname "$0")/common.bash"
EMPTY_ENV=1 start
wait_for "Press Any Key to Continue"
wait_for "T A V L O R  -  Version 3.00"
screen | grep -qF "╔═════" || fail "title frame"
screen | grep -qF "████" || fail "title picture"
keys x
wait_for "W A R N I N G"
keys x
wait_for "D I S C L A I M E R"
keys x
wait_for "1 - K E L S U M O   - A"
wait_for "Enter Your Selection :"
screen | grep -qF "╟─────" || fail "menu divider"
# Body text light cyan on blue, bars yellow on black, the screen around the box red.
screen_colours | grep -qF $'\e[96m\e[44m You may run the program' || fail "body colours"
title_bar=$(screen_colours | grep -F "T A V L O R")
[[ $title_bar == *$'\e[40m'*$'\e[93mT A V L O R'* ]] || fail "title bar colours"
screen_colours | grep -q $'\e\[41m *$' || fail "red screen around the box"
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
