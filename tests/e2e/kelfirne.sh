# KELFIRNE from the main menu in a real terminal: the options, the job header, the gas dialog,
# the ready screen and the end screen; then the spool file it left in printout/.
source "$(dirname "$0")/common.bash"
unset TAVLOR_PRINTER
start
to_main_menu
keys 6
wait_for "I N S I D E   D I A M E T E R   O P T I O N S"
keys N
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys -l "Acme Gas"; keys Enter
keys -l "88-1042"; keys Enter
keys -l "FUEL GAS HEADER"; keys Enter
wait_for "Enter INITIAL GAS PRESSURE in PSIG."
keys -l "250"; keys Enter
wait_for "Enter GAS TEMPERATURE in DEGREES F."
keys -l "60"; keys Enter
wait_for "Enter GAS SPECIFIC GRAVITY"
keys -l ".75"; keys Enter
wait_for "Enter VISCOSITY in CENTIPOISE"
keys -l ".011"; keys Enter
wait_for "Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE"
keys -l ".7"; keys Enter
wait_for "I have completed my calculations and I'm ready to print"
wait_for "F1 - Return to Main Menu   P - Print   Esc - Exit Program"
keys Enter
still_shows "I have completed my calculations and I'm ready to print" "only P prints"
keys P
wait_for "My data sets go no higher than 6,000,000 CFHR. Table is complete"

# One report, one spool file, named after the program: 88 rows, two pages.
read_spool KELFIRNE
report_counts '^ +[0-9]+ +[0-9/ ]+ +[0-9]+\.[0-9]{3} +[0-9]+\.[0-9]{3} +[0-9]+$' 88
report_counts $'^\f$' 3
report_has "                                  PAGE NO. 2 "
report_has "       THE SOFTWARE USED FOR THESE RESULTS WAS <KELFIRNE>, VERSION 1.00"
report_has "   CLIENT - Acme Gas                         CONTRACT NO. 88-1042"
report_has "            600          1/2           0.622           0.124            264"
report_has "        6000000          16           15.250           0.585           4384"

keys x
exit_from_menu
