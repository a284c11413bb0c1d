# The reports a user can find: with the printer set in the settings file to a folder of its
# own, KELVIRAN's end screen names the report and its PDF on the printing row, and after Esc
# the closing text left on the normal screen is followed by every report of the run.
source "$(dirname "$0")/common.bash"
unset TAVLOR_PRINTER
export XDG_CONFIG_HOME=$WORKDIR/config
mkdir -p "$WORKDIR/config/tavlor" "$WORKDIR/reports"
printf '# where this office keeps its reports\nprinter = reports\n' > "$WORKDIR/config/tavlor/settings"

# KELVIRAN's worked example, printed; its report's name, from reports/, in $report.
print_named_kelviran() {
  print_kelviran
  wait_for "My data sets go no higher than 1,000,000 #/HR. Table is complete"
  wait_for "The report is in reports/KELVIRAN-"
  report=$(screen | grep -oE 'reports/KELVIRAN-[0-9]{8}-[0-9]{6}(-[0-9]+)?\.prn' | head -1)
  [ -n "$report" ] || fail "the row names no report"
  screen | grep -qF "The report is in $report and .pdf" || fail "the row does not name $report and its PDF"
  [ -f "$WORKDIR/$report" ] && [ -f "$WORKDIR/${report%.prn}.pdf" ] || fail "$report or its PDF is not there"
}

start
to_main_menu
print_named_kelviran
first=$report
keys x
wait_for "1 - K E L S U M O   - A"
sleep 1  # the second report starts in another second, under a name of its own
print_named_kelviran
second=$report
[ "$first" != "$second" ] || fail "both reports are named $first"
keys x
wait_for "1 - K E L S U M O   - A"
keys Escape
wait_for_exit
[ "$(cat "$WORKDIR/status")" = 0 ] || fail "exit status $(cat "$WORKDIR/status")"
check_restored
wait_for "Thank you for using TAVLOR"
# The list follows the closing text, a report a line, in the order they were printed.
listed=$(screen | sed -n '/^The reports of this run:$/,$p' | sed '/^$/d')
expected=$(printf 'The reports of this run:\n  %s and .pdf\n  %s and .pdf' "$first" "$second")
[ "$listed" = "$expected" ] || fail "the closing text lists: $listed"
ls "$WORKDIR/printout" 2>/dev/null && fail "a report went to printout/ in place of the settings' folder"
echo "PASS"
