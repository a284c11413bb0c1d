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

read_spool KELMOSA1
report_has "         CLIENT - Acme Pulp   CONTRACT NO. 88-1042"
report_has "             FLOW RATE =  3485  GPM   -   CONSISTENCY =  5  %"
report_has "         STOCK FRICTION FACTOR MULTIPLIER = 0.90 FOR Reclaimed Paper"
report_counts '^ {18}[0-9 ]{2}\.[0-9] {16} +[0-9]+\.[0-9]{2} +[0-9]+\.[0-9]{2}$' 5
report_has "                  14.0                  7.67                    15.42"

exit_from_menu
