# Reports to CUPS queues from the real program: with TAVLOR_PRINTER=cups:QUEUE the queue's
# printer gets the report's PDF byte for byte, with cups-raw:QUEUE its spool file; a queue
# that rejects jobs and a scheduler that is not running are told on the screen, the files
# stay in printout/, the program goes on, and a key sends the report once the queue is back.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/cups.bash"
cups_start
cups_listener office
cups_queue office "$LISTENER_PORT"

# The newest finished report of KELVIRAN in printout/, in $spool, with its PDF beside it.
newest_report() {
  spool=$(ls -t "$WORKDIR"/printout/KELVIRAN-*.prn 2>/dev/null | grep -v incomplete | head -1)
  [ -n "$spool" ] || fail "no finished report in printout/"
  [ -f "${spool%.prn}.pdf" ] || fail "no PDF beside $spool"
}
# Back to the menu after the end screen, the program still answering.
end_screen_to_menu() {
  wait_for "My data sets go no higher than 1,000,000 #/HR. Table is complete"
  keys x
  wait_for "1 - K E L S U M O   - A"
}

export TAVLOR_PRINTER=cups:office
start
to_main_menu

# Taken: the queue and the job's number on the printing row, then the end screen.
print_kelviran
wait_for "The report went to office as job 1"
newest_report
printer_got office 1 "${spool%.prn}.pdf"
end_screen_to_menu

# A queue that rejects jobs: told with CUPS's reason; a key once it accepts again sends it.
cupsreject -h "$CUPS_SERVER" office || fail "cupsreject"
print_kelviran
wait_for "Print queue office did not take the report: Destination \"office\" is not"
wait_for "accepting jobs."
wait_for "It is kept in printout/ as KELVIRAN-"
wait_for "Press any key to try again, N to go on without printing it"
newest_report
still_shows "Press any key to try again" "the message waits for a key"
[ -f "$CUPS_DIR/office.2" ] && fail "a rejecting queue printed the report"
cupsaccept -h "$CUPS_SERVER" office || fail "cupsaccept"
keys x
wait_for "The report went to office as job 2"
printer_got office 2 "${spool%.prn}.pdf"
end_screen_to_menu

# No scheduler: told, the files stay, and N goes on without it.
cups_stop
print_kelviran
wait_for "Print queue office did not take the report: the print scheduler"
wait_for "refused the connection"
wait_for "$CUPS_SERVER"
newest_report
keys n
end_screen_to_menu
keys Escape
wait_for_exit
[ "$(cat "$WORKDIR/status")" = 0 ] || fail "exit status $(cat "$WORKDIR/status")"
check_restored
ls "$WORKDIR"/printout/KELVIRAN-*.prn | grep -c -v incomplete | grep -qx 3 || fail "expected three reports in printout/"

# The raw queue gets the spool file as it is, from a scheduler started again.
cups_start
tmux kill-server 2>/dev/null
export TAVLOR_PRINTER=cups-raw:office
start
to_main_menu
print_kelviran
wait_for "The report went to office as job 3"
newest_report
printer_got office 3 "$spool"
end_screen_to_menu
exit_from_menu
