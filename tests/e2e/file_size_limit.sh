# A spool file that meets the file-size limit (ulimit -f 4, as the soft limit, which prlimit
# can lift on the running program) is a full printer, not the end of the run: KELVIRAN's
# report gets the out-of-paper box, and once the limit is lifted the key lets the report go
# on; the spool file is whole, as without the limit, and has its PDF.
source "$(dirname "$0")/common.bash"
unset TAVLOR_PRINTER
cat > "$WORKDIR/limited.sh" <<LIMITED
#!/bin/bash
ulimit -S -f 4
exec "$TAVLOR" "\$@"
LIMITED
chmod +x "$WORKDIR/limited.sh"
TAVLOR=$WORKDIR/limited.sh
start
to_main_menu
kelviran_to_temperature
for value in 345 .75; do keys -l "$value"; keys Enter; done
wait_for "If your printer is ready, press <ENTER>"
keys Enter
wait_for "OUT OF PAPER"
still_shows "Load printer and press any" "the suite goes on at the limit"

shopt -s nullglob
held=("$WORKDIR"/printout/KELVIRAN-*-incomplete.prn)
shopt -u nullglob
[ "${#held[@]}" = 1 ] || fail "expected the report's file, named incomplete, at the limit; found ${#held[@]}"
[ "$(stat -c %s "${held[0]}")" = 4096 ] || fail "the file at the limit holds $(stat -c %s "${held[0]}") bytes"

# The program is the one child of the terminal's shell: the wrapper became it.
program=$(ps -o pid= --ppid "$(tmux display -p -t "$SESSION" '#{pane_pid}')" | tr -d ' ')
prlimit --pid "$program" --fsize=unlimited: || fail "could not lift the limit of process $program"
keys x
wait_for "My data sets go no higher than 1,000,000 #/HR. Table is complete"
# The end screen is up while the report's last lines go out; the key after it is read once
# the report has ended.
keys x
wait_for "1 - K E L S U M O   - A"
[ -e "${held[0]}" ] && fail "the incomplete file stayed after the report ended"
read_spool KELVIRAN
report_counts '^ +[0-9]+ +[0-9/ ]+ +[0-9]+\.[0-9]{3} +[0-9]+\.[0-9]{2} +[0-9]+$' 88
report_has "            10           1/2           0.622            0.05            252"
report_has "       1000000           30           29.250            0.56          11383"
[ -e "${spool%.prn}.pdf" ] || fail "no PDF beside the report"
exit_from_menu
