# KELVIRAN from the main menu in a real terminal: the options, the job header, the steam
# dialog, the properties screen and the end screen; then the spool file it left in printout/.
source "$(dirname "$0")/common.bash"
unset TAVLOR_PRINTER
start
to_main_menu
kelviran_to_temperature
keys -l "345"; keys Enter
wait_for "Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE"
keys -l ".75"; keys Enter
wait_for "SPECIFIC VOLUME =  3.1827  CF/#"
wait_for "VISCOSITY       =  0.0169 CPS"
wait_for "If your printer is ready, press <ENTER>"
keys Enter
wait_for "My data sets go no higher than 1,000,000 #/HR. Table is complete"

# One report, one spool file, named after the program: 88 rows, two pages.
read_spool KELVIRAN
report_counts '^ +[0-9]+ +[0-9/ ]+ +[0-9]+\.[0-9]{3} +[0-9]+\.[0-9]{2} +[0-9]+$' 88
report_counts $'^\f$' 3
report_has "                                  PAGE NO. 2 "
report_has "   CLIENT - Acme Pulp                        CONTRACT NO. - 88-1042"
report_has "            10           1/2           0.622            0.05            252"
report_has "       1000000           30           29.250            0.56          11383"

keys x
exit_from_menu
