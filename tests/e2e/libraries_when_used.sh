# The libraries of the PDFs, the print queues and the sound are loaded when first used: the
# suite at its main menu has none of cairo, fontconfig, CUPS or ALSA in its memory; after a
# KELVIRAN report, whose fields click and whose PDF is drawn, it has cairo, fontconfig and
# ALSA, and still no CUPS, as no queue was named.
source "$(dirname "$0")/common.bash"
unset TAVLOR_PRINTER
OWN_SESSION=1 start
to_main_menu
pid=$(cat "$WORKDIR/pid")
# Each library as the memory map names it, and whether it is there: "yes" or "no".
loaded() { grep -qE "/$1\.so[.0-9]*\$" "/proc/$pid/maps" && echo yes || echo no; }
expect_loaded() {
  local when=$1 library
  shift
  for library in libcairo libfontconfig libcups libasound; do
    local wanted=no
    [[ " $* " == *" $library "* ]] && wanted=yes
    [ "$(loaded "$library")" = "$wanted" ] || fail "$when, $library loaded: $(loaded "$library"), expected $wanted"
  done
}
expect_loaded "at the menu"

print_kelviran
wait_for "My data sets go no higher than 1,000,000 #/HR. Table is complete"
spool_files KELVIRAN 1
[ -s "${spools[0]%.prn}.pdf" ] || fail "no PDF beside the report"
expect_loaded "after a report" libcairo libfontconfig libasound

keys x
exit_from_menu
