#!/usr/bin/env bash
# Draws the chart pages of the programs' reports as pictures, as the README shows them:
#   tools/chart_pictures.sh [FOLDER] [DOTS-PER-INCH]
# into FOLDER (docs/ when not given), one PNG a program, from the last page of its report's PDF.
# KELVIRAN's (chart-kelviran.png) is its worked example: 125 psig, 345 °F, .75 psi per 100 ft,
# printed by the suite in a terminal of a tmux server of the script's own, into a folder of
# its own, on Letter paper and with no settings file. A chart tavlor-calc draws to a file
# (--chart FILE) is a line more at the end:
#   tavlor-calc CALCULATION OPTIONS... --chart "$work/NAME.pdf"; picture "$work/NAME.pdf" chart-NAME
set -euo pipefail
here=$(dirname "$0")
folder=${1:-$here/../docs} dpi=${2:-80}
# The suite as TAVLOR names it, else the build's, else the one on PATH.
suite=${TAVLOR:-$here/../build/tavlor}
[ -x "$suite" ] || suite=tavlor
suite=$(readlink -f "$(command -v "$suite")")  # the terminal starts it in another folder
for tool in tmux pdfinfo pdftoppm; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done
work=$(mktemp -d)
socket=$work/tmux.socket
trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/printout" "$work/config"
export XDG_CONFIG_HOME=$work/config TAVLOR_PAPER=letter TAVLOR_CHARTS=on TAVLOR_SOUND=off

# The last page of the PDF as the picture NAME.png in the folder.
picture() {
  local pages
  pages=$(pdfinfo "$1" | awk '/^Pages:/ { print $2 }')
  pdftoppm -png -r "$dpi" -f "$pages" -l "$pages" -singlefile "$1" "$work/page"
  mv "$work/page.png" "$folder/$2.png"
}

# The suite on its terminal: waits up to 20 seconds for a text on the screen, and sends keys.
waits_for() {
  for _ in $(seq 200); do
    tmux -S "$socket" capture-pane -p -t pictures | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "$0: the suite never showed \"$1\"; it shows:" >&2
  tmux -S "$socket" capture-pane -p -t pictures >&2 || true
  exit 1
}
keys() { tmux -S "$socket" send-keys -t pictures "$@"; }

# KELVIRAN's worked example, from the title picture to the end of its report, whose place is
# told once its PDF is written.
tmux -S "$socket" -f /dev/null new-session -d -s pictures -x 80 -y 25 -c "$work" \
  "env TERM=xterm-256color TAVLOR_PRINTER='$work/printout' '$suite'; sleep 30"
waits_for "T A V L O R"
for next in "W A R N I N G" "D I S C L A I M E R" "1 - K E L S U M O"; do
  keys x
  waits_for "$next"
done
keys 2
waits_for "I N S I D E   D I A M E T E R   O P T I O N S"
keys N
waits_for "C L I E N T   A N D   C O N T R A C T   D A T A"
for answer in "Acme Pulp" "88-1042" "MAIN STEAM HEADER"; do
  keys -l "$answer"; keys Enter
done
waits_for "Enter INITIAL STEAM PRESSURE in PSIG."
keys -l 125; keys Enter
waits_for "Enter STEAM TEMPERATURE in DEGREES F."
keys -l 345; keys Enter
waits_for "Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE"
keys -l .75; keys Enter
waits_for "If your printer is ready, press <ENTER>"
keys Enter
waits_for "The report is in"
keys x
waits_for "1 - K E L S U M O"
keys Escape
shopt -s nullglob
pdfs=("$work"/printout/KELVIRAN-*.pdf)
[ "${#pdfs[@]}" = 1 ] || { echo "$0: the suite wrote no PDF of KELVIRAN's report" >&2; exit 1; }
picture "${pdfs[0]}" chart-kelviran
