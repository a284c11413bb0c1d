# KELMOSA1 from the main menu in a real terminal: the job header, the stock table, the
# technical data with the consistency question (its plain line input ignores Esc), the result
# list and the report; then the spool file it left in printout/.
source "$(dirname "$0")/common.bash"
unset TAVLOR_PRINTER
start
to_main_menu
keys 4
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys -l "Acme Pulp"; keys Enter
keys -l "88-1042"; keys Enter
keys -l "STOCK LINE 4"; keys Enter
wait_for "10. User's Special Stock --------- K = Your Input"
keys 7 Enter
wait_for "Enter FLOW RATE in GPM       --------------"
keys -l "3485"; keys Enter
wait_for "Enter PER CENT CONSISTENCY   --------------"
keys -l "7"; keys Enter
wait_for "Do you wish to change CONSISTENCY (Y/N)?"
keys Escape
still_shows "Do you wish to change CONSISTENCY (Y/N)?" "Esc means nothing in the answer"
keys -l "x"; keys Enter
keys -l "5"; keys Enter
wait_for "Enter MAXIMUM VELOCITY in FPS -------------"
keys -l "9"; keys Enter
wait_for "Enter MINIMUM VELOCITY in FPS -------------"
keys -l "1.75"; keys Enter
wait_for "The following pipe sizes satisfy your criteria based on SCH 10 SS pipe"
wait_for "14.0                   7.67                    15.42"
wait_for "24.0                   2.58                     5.01"
keys y Enter
wait_for "1 - K E L S U M O   - A"

find_spool KELMOSA1
[ "$(tail -c 6 "$spool" | od -An -tx1 | tr -d ' ')" = 0c0d0a0c0d0a ] || fail "no closing form feeds"
text=$(tr -d '\r' < "$spool")
grep -qxF "         CLIENT - Acme Pulp   CONTRACT NO. 88-1042" <<<"$text" || fail "client line"
grep -qxF "             FLOW RATE =  3485  GPM   -   CONSISTENCY =  5  %" <<<"$text" || fail "flow line"
grep -qxF "         STOCK FRICTION FACTOR MULTIPLIER = 0.90 FOR Reclaimed Paper" <<<"$text" || fail "stock line"
rows=$(grep -cE '^ {18}[0-9 ]{2}\.[0-9] {16} +[0-9]+\.[0-9]{2} +[0-9]+\.[0-9]{2}$' <<<"$text")
[ "$rows" = 5 ] || fail "expected 5 sizes, found $rows"
grep -qxF "                  14.0                  7.67                    15.42" <<<"$text" || fail "first size"

keys Escape
wait_for_exit
[ "$(cat "$WORKDIR/status")" = 0 ] || fail "exit status $(cat "$WORKDIR/status")"
check_restored
echo "PASS"
