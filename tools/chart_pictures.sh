#!/usr/bin/env bash
# Draws the chart of each program's report as a picture, as the README shows them:
#   tools/chart_pictures.sh [FOLDER]
# into FOLDER (docs/ when not given), chart-PROGRAM.png, each the chart tavlor-calc draws for
# the program's worked example with --chart: a page of Letter paper at 144 dots per inch
# (1224 by 1584 pixels), dated 12-22-2026, with no settings file.
set -euo pipefail
here=$(dirname "$0")
folder=${1:-$here/../docs}
# tavlor-calc as TAVLOR_CALC names it, else the build's, else the one on PATH.
calc=${TAVLOR_CALC:-$here/../build/tavlor-calc}
[ -x "$calc" ] || calc=tavlor-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config TAVLOR_PAPER=letter

# The chart of one worked example as chart-NAME.png in the folder: drawn in the work folder,
# and moved only once it is whole.
picture() {
  local name=$1 description=$2
  shift 2
  "$calc" "$@" --client "Acme Pulp" --contract 88-1042 --description "$description" --date 12-22-2026 \
    --chart "$work/$name.png" --quiet >/dev/null
  mv "$work/$name.png" "$folder/chart-$name.png"
}

picture kelsumo "MAIN STEAM LINE" steam-line --pressure 1350 --temperature 975 --flow 600000 --length 1000 \
  --points 10 --min-end-pressure 1325
picture kelviran "MAIN STEAM HEADER" steam-table --pressure 125 --temperature 345 --max-drop .75
picture keldapon "HOT WATER RETURN" liquid-table --material 1 --liquid water --temperature 185 --max-velocity 10
picture kelfirne "NATURAL GAS MAIN" gas-table --pressure 250 --temperature 60 --specific-gravity .75 \
  --viscosity .011 --max-drop .7
picture kelmosa1 "STOCK TO MACHINE CHEST" stock-sizing --stock 7 --flow 3485 --consistency 5 --max-velocity 9 \
  --min-velocity 1.75
picture kelmosa2 "STOCK TRANSFER LINE" stock-friction --stock 2 --material 1 --temperature 175 --flow 500 \
  --inside-diameter 10.42 --consistency 5 --length 542
