# A report made again: KELVIRAN's printed report leaves its run's inputs beside it, tavlor-calc
# makes the same report from them byte for byte (and another with one value changed), and
# tavlor --inputs starts KELVIRAN at once with every field offering the file's texts, the menu
# after it.
source "$(dirname "$0")/common.bash"
CALC=$(dirname "$TAVLOR")/tavlor-calc
unset TAVLOR_PRINTER

start
to_main_menu
print_kelviran
wait_for "My data sets go no higher than 1,000,000 #/HR. Table is complete"
keys x
wait_for "1 - K E L S U M O   - A"
keys Escape
wait_for_exit
find_spool KELVIRAN
inputs=${spool%.prn}.csv
[ -f "$inputs" ] || fail "no inputs beside $spool"
head -1 "$inputs" | grep -q '^calculation,client,contract,description,date,' || fail "the inputs' header: $(head -1 "$inputs")"

"$CALC" steam-table --cases "$inputs" --report --output "$WORKDIR/again.prn" || fail "tavlor-calc refused the inputs"
cmp "$spool" "$WORKDIR/again.prn" || fail "the report made again differs from $spool"
"$CALC" steam-table --cases "$inputs" --pressure 130 --report --output "$WORKDIR/changed.prn" ||
  fail "tavlor-calc refused --pressure 130 over the inputs"
cmp -s "$spool" "$WORKDIR/changed.prn" && fail "--pressure 130 changed nothing"
grep -qa "130" "$WORKDIR/changed.prn" || fail "the changed report does not show 130 psig"

# The suite on the inputs: no title picture, the program's first screen, then its fields.
tmux kill-session -t "$SESSION"
printf '#!/bin/sh\nexec "%s" --inputs "%s"\n' "$TAVLOR" "$inputs" >"$WORKDIR/tavlor-inputs"
chmod +x "$WORKDIR/tavlor-inputs"
TAVLOR=$WORKDIR/tavlor-inputs
start
wait_for "I N S I D E   D I A M E T E R   O P T I O N S"
keys N
wait_for "C L I E N T   A N D   C O N T R A C T   D A T A"
for offered in "Acme Pulp" "88-1042" "MAIN STEAM HEADER"; do
  wait_for "$offered"
  keys Enter
done
wait_for "Enter INITIAL STEAM PRESSURE in PSIG."
screen | grep -qE '^ *. +125 +. *$' || fail "the pressure field does not offer 125"
keys F1
wait_for "1 - K E L S U M O   - A"
exit_from_menu
