# KELVIRAN under TAVLOR_STEAM=if97 in a real terminal: 345 F at 125 psig is refused naming the
# saturation temperature, 500 F is taken, the properties screen and the report name the model.
# An unknown TAVLOR_STEAM stops the suite before its screen, with status 2.
source "$(dirname "$0")/common.bash"
unset TAVLOR_PRINTER

message=$(TAVLOR_STEAM=bogus "$TAVLOR" </dev/null 2>&1 >/dev/null); status=$?
[ "$status" = 2 ] || fail "TAVLOR_STEAM=bogus: status $status"
grep -qF "TAVLOR_STEAM=bogus is no steam model" <<<"$message" || fail "TAVLOR_STEAM=bogus: \"$message\""

export TAVLOR_STEAM=if97
start
to_main_menu
kelviran_to_temperature
keys -l "345"; keys Enter
wait_for "Steam at this pressure condenses below 353 DEGREES F. Please try again"
keys -l "500"; keys Enter
wait_for "Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE"
screen | grep -qF "condenses below" && fail "the refusal is still shown"
keys -l ".75"; keys Enter
wait_for "SPECIFIC VOLUME =  3.9613  CF/#"
wait_for "IAPWS-IF97 WITH THE IAPWS 2008 VISCOSITY"
wait_for "If your printer is ready, press <ENTER>"
keys Enter
wait_for "My data sets go no higher than 1,000,000 #/HR"

read_spool KELVIRAN
report_has "   CALCULATED VALUES    SPEC VOL = 3.9613 CF/LB    VISC = 0.0185 CPS"
report_has "   STEAM PROPERTIES FROM IAPWS-IF97 WITH THE IAPWS 2008 VISCOSITY"

keys x
exit_from_menu
