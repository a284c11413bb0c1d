# KELSUMO from the main menu in a real terminal, once with each capability: the capability
# screen, the job header, the line dialog, the confirmation, the completion screen and P; then
# the two spool files it left in printout/.
source "$(dirname "$0")/common.bash"
unset TAVLOR_PRINTER
start
to_main_menu

# Capability 2: the worked example's line of 12.5 in.
keys 1
wait_for "Which of <KELSUMO>'s capabilities do you wish to utilize ?"
keys 3 Enter
still_shows "Enter Your Selection :" "3 is no capability"
keys 2 Enter
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys -l "Acme Power"; keys Enter
keys -l "C-1042"; keys Enter
keys -l "MAIN STEAM LINE"; keys Enter
wait_for "S T E A M    A N D   L I N E   D A T A"
for value in 1350 975 600000 1000 10; do
  keys -l "$value"; keys Enter
done
wait_for "Enter ID OF PIPE in INCHES AND DECIMALS."
keys -l "12.5"; keys Enter
wait_for "INSIDE DIA OF PIPE      =  12.5  INCHES"
wait_for "Is the above correct (Y/N)?"
keys y Enter
wait_for "I have completed my calculations and I'm ready to print"
wait_for "F1 - Return to Main Menu   P - Print   Esc - Exit Program"
keys p
wait_for "1 - K E L S U M O   - A"

# Capability 1: the fields offer the first run's texts; only the last prompt is new.
keys 1
wait_for "Which of <KELSUMO>'s capabilities do you wish to utilize ?"
keys 1 Enter
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys Enter Enter Enter
wait_for "S T E A M    A N D   L I N E   D A T A"
for _ in 1 2 3 4 5; do keys Enter; done
wait_for "Enter MIN PRESS REQUIRED AT END OF LINE."
keys -l "1325"; keys Enter
wait_for "MIN PRESS AT END        =  1325  PSIG"
wait_for "NO. OF DATA POINTS.     =  10"
keys Enter
wait_for "I have completed my calculations and I'm ready to print"
keys P
wait_for "1 - K E L S U M O   - A"

spool_files KELSUMO 2
for spool in "${spools[@]}"; do
  [ "$(head -c 1 "$spool" | od -An -tx1 | tr -d ' ')" = 0f ] || fail "$spool does not start with byte 15"
  [ "$(tail -c 7 "$spool" | od -An -tx1 | tr -d ' ')" = 0c0d0a0c0d0a12 ] || fail "$spool: no closing form feeds and byte 18"
  text=$(tr -d '\r' < "$spool")
  segments=$(grep -cE '^ +[0-9]+ +[0-9]+\.[0-9]{2}  TO +[0-9]+\.[0-9]{2} ' <<<"$text")
  [ "$segments" = 10 ] || fail "$spool: expected 10 segment lines, found $segments"
  grep -qF "    CLIENT -           Acme Power" <<<"$text" || fail "$spool: client line"
done
pre_sized=$(grep -lF "PRE-SELECTED PIPE ID = 12.5 INCHES" "${spools[@]}") || fail "no report of the pre-sized line"
grep -qxF "    1       0.00  TO   100.00  1350.00      3.02     1346.98      6857       6873      0.5835      0.5849    0.03483    0.03481" \
  <(tr -d '\r' < "$pre_sized") || fail "first segment line of the worked example"
grep -qF "PRESSURE AT END OF SYSTEM = 1319.47 PSIG" "$pre_sized" || fail "end pressure of the worked example"
sized=$(grep -lF "<KELSUMO> HAS SELECTED A NOMINAL PIPE SIZE OF 14 INCHES" "${spools[@]}") || fail "no report of the sizing"
grep -qF "++++++++++ <KELSUMO> HAS SELECTED A 14 INCH PIPE WHICH HAS AN INSIDE DIAMETER OF  13.25  INCHES. ++++++++++" \
  "$sized" || fail "pipe selection line"

exit_from_menu
