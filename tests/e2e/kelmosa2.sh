# KELMOSA2 from the main menu in a real terminal: the job header, the stock and material
# selections, the technical data, the confirmation, the result screen with its note and the
# report; then the spool file it left in printout/.
source "$(dirname "$0")/common.bash"
unset TAVLOR_PRINTER
start
to_main_menu
keys 5
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys -l "Acme Pulp"; keys Enter
keys -l "88-1042"; keys Enter
keys -l "STOCK LINE 5"; keys Enter
wait_for "14. Hardwood NSSC - freeness = 620"
keys 2 Enter
wait_for "P I P I N G   M A T E R I A L   S E L E C T I O N"
keys 1 Enter
wait_for "Enter OPERATING TEMPERATURE in DEGREES F"
keys -l "175"; keys Enter
keys -l "500"; keys Enter
keys -l "10.42"; keys Enter
keys -l "5"; keys Enter
keys -l "542"; keys Enter
wait_for "I N P U T   C O N F I R M A T I O N"
wait_for "TYPE OF STOCK   = Long fibered kraft, never dried - freeness = 725"
wait_for "OPERATING TEMPERATURE ---------     175   ° F"
keys Y Enter
wait_for "R E S U L T S"
wait_for "ACTUAL VELOCITY        =         1.9 FPS"
wait_for "PLEASE NOTE THAT THE ACTUAL VELOCITY IS LESS THAN V MAX"
keys y Enter
wait_for "1 - K E L S U M O   - A"

read_spool KELMOSA2
# The note block's closing rule runs straight into the two form feeds.
[ "$(tail -c 8 "$spool" | od -An -tx1 | tr -d ' \n')" = 2b2b0c0d0a0c0d0a ] || fail "no closing form feeds after the note"
report_has "    CLIENT  :  Acme Pulp"
report_has "           FRICTION HEAD LOSS PER 100 FEET    =    7.9 FEET"
report_has "    K' = 0.89 DELTA = 1.50 K =11.80 ALPHA = 0.31 BETA = 1.81 GAMMA =-1.34"
report_has "    SINCE THE ACTUAL VELOCITY IS LESS THAN V MAX, THE OPERATING POINT IS ON"

exit_from_menu
