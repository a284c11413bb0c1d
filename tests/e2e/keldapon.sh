# KELDAPON from the main menu in a real terminal: the job header, the material, the options,
# water by name with a temperature outside its tables asked again, the key screen and the
# end screen; then the spool file it left in printout/.
source "$(dirname "$0")/common.bash"
unset TAVLOR_PRINTER
start
to_main_menu
keys 3
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys -l "Acme Pulp"; keys Enter
keys -l "88-1042"; keys Enter
keys -l "COOLING WATER"; keys Enter
wait_for "P I P I N G   M A T E R I A L   S E L E C T I O N"
wait_for "4. Brass-Plastic-Lead or Transite"
keys 1; keys Enter
wait_for "I N S I D E   D I A M E T E R   O P T I O N S"
keys N
wait_for "Enter the NAME of your LIQUID."
keys -l "water"; keys Enter
wait_for "Enter the TEMPERATURE of WATER in DEGREES F."
keys -l "750"; keys Enter
wait_for "My water tables cover 40 to 700 DEGREES F only. Please try again"
keys -l "185"; keys Enter
wait_for "Enter the MAXIMUM ALLOWABLE VELOCITY in FEET PER SECOND"
screen | grep -qF "My water tables" && fail "the range message stayed after a temperature within it"
keys -l "10"; keys Enter
wait_for "F1 - Return to Main Menu   P - Print   Esc - Exit Program"
still_shows "Enter the MAXIMUM ALLOWABLE VELOCITY in FEET PER SECOND" "the dialog stays under the key hint"
[ -e "$WORKDIR/printout" ] && fail "something was printed before P"
keys p
wait_for "My data sets go no higher than 25,000 GPM. Table is complete"

# One report, one spool file, named after the program: 80 rows, two pages.
read_spool KELDAPON
report_counts '^ +[0-9]+ +[0-9/ ]+ +[0-9]+\.[0-9]{3} +[0-9]+\.[0-9] +[0-9]+\.[0-9]$' 80
report_counts $'^\f$' 3
report_has "                                  PAGE NO. 2 "
report_has "      CLIENT - Acme Pulp                        CONTRACT - 88-1042"
report_has "              LIQUID = water"
report_has "             5           1/2           0.622            23.4            5.3"
report_has "         25000           36           35.250             0.4            8.2"

keys x
exit_from_menu
