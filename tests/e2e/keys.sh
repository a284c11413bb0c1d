# Keys as real terminals send them: bytes that are not UTF-8, keypad keys in application
# mode, sequences that mean nothing here, an F-key split by a slow link, and Esc alone.
source "$(dirname "$0")/common.bash"
TERM_TYPE=tmux-256color start
wait_for "T A V L O R  -  Version 3.00"

# Bytes that are not UTF-8 are dropped, and the next key still works: keypad 3 in application
# mode names the notice after program 3, as the digit key does.
bytes ff
bytes c3
bytes e9
still_shows "T A V L O R  -  Version 3.00" "after bytes that are not UTF-8"
bytes 1b 4f 73
wait_for "K E L D A P O N  - Version 3.00"

# Alt chords, focus reports and pastes are read whole and ignored.
bytes 1b 78
bytes 1b 5b 49
bytes 1b 5b 32 30 30 7e
bytes 1b 5b 32 30 31 7e
still_shows "W A R N I N G" "after sequences that mean nothing here"

# PuTTY's F1 on the notice goes straight to the main menu.
bytes 1b 5b 31 31 7e
wait_for "Enter Your Selection :"

# Home and End as rxvt and other terminal types send them are keys, which the menu ignores.
for key in "1b 5b 37 7e" "1b 5b 38 7e" "1b 5b 31 7e" "1b 5b 34 7e" "1b 4f 48" "1b 5b 46"; do
  bytes $key
done
still_shows "Enter Your Selection :" "after Home and End keys"

# F2 with its bytes 60 ms apart, as over a slow link, is F2 and not Esc.
bytes 1b
sleep 0.06
bytes 4f 51
wait_for "F2 - Sound ON"
still_shows "Enter Your Selection :" "after a split F2"

# Keypad Enter dismisses a help text like Enter.
keys c
wait_for "K E L D A P O N"
bytes 1b 4f 4d
wait_for "6 - K E L F I R N E - F"
still_shows "Enter Your Selection :" "after keypad Enter"

# A lone Esc ends the run.
bytes 1b
wait_for_exit
[ "$(cat "$WORKDIR/status")" = 0 ] || fail "exit status $(cat "$WORKDIR/status")"
wait_for "Thank you for using TAVLOR"
check_restored
echo "PASS"
