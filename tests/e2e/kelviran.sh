# KELVIRAN from the main menu in a real terminal: the options, the job header, the steam
# dialog, the properties screen and the end screen; then the spool file it left in printout/.
source "$(dirname "$0")/common.bash"
unset TAVLOR_PRINTER
start
to_main_menu
keys 2
wait_for "I N S I D E   D I A M E T E R   O P T I O N S"
keys N
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
keys -l "Acme Pulp"; keys Enter
keys -l "88-1042"; keys Enter
keys -l "MAIN STEAM HEADER"; keys Enter
wait_for "Enter INITIAL STEAM PRESSURE in PSIG."
keys -l "125"; keys Enter
wait_for "Enter STEAM TEMPERATURE in DEGREES F."
keys -l "345"; keys Enter
wait_for "Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE"
keys -l ".75"; keys Enter
wait_for "SPECIFIC VOLUME =  3.1827  CF/#"
wait_for "VISCOSITY       =  0.0169 CPS"
wait_for "If your printer is ready, press <ENTER>"
keys Enter
wait_for "My data sets go no higher than 1,000,000 #/HR. Table is complete"

# One report, one spool file, named after the program.
shopt -s nullglob
spools=("$WORKDIR"/printout/KELVIRAN-*.prn)
[ "${#spools[@]}" = 1 ] || fail "expected one spool file, found ${#spools[@]}"
spool=${spools[0]}
[ "$(head -c 1 "$spool" | od -An -tx1 | tr -d ' ')" = 12 ] || fail "the report does not start with byte 18"
[ "$(tail -c 6 "$spool" | od -An -tx1 | tr -d ' ')" = 0c0d0a0c0d0a ] || fail "no closing form feeds"
text=$(tr -d '\r' < "$spool")
rows=$(grep -cE '^ +[0-9]+ +[0-9/ ]+ +[0-9]+\.[0-9]{3} +[0-9]+\.[0-9]{2} +[0-9]+$' <<<"$text")
[ "$rows" = 88 ] || fail "expected 88 rows, found $rows"
grep -qxF "                                  PAGE NO. 2 " <<<"$text" || fail "no second page header"
grep -qxF "   CLIENT - Acme Pulp                        CONTRACT NO. - 88-1042" <<<"$text" || fail "client line"
grep -qxF "            10           1/2           0.622            0.05            252" <<<"$text" || fail "first row"
grep -qxF "       1000000           30           29.250            0.56          11383" <<<"$text" || fail "last row"
[ "$(grep -c $'^\f$' <<<"$text")" = 3 ] || fail "expected a page break and two closing form feeds"

keys x
exit_from_menu
