#!/usr/bin/env bash
# Draws the first page of a report as a PNG, as the README shows it:
#   tools/report_picture.sh SPOOLFILE OUT.png [DOTS-PER-INCH]
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "Usage: $0 SPOOLFILE OUT.png [DOTS-PER-INCH]" >&2
  exit 2
fi
spool=$1 out=$2 dpi=${3:-80}
# tavlor-pdf as TAVLOR_PDF names it, else the one the build put beside tavlor, else on PATH.
tool=${TAVLOR_PDF:-$(dirname "$0")/../build/tavlor-pdf}
[ -x "$tool" ] || tool=tavlor-pdf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" "$spool" "$work/report.pdf"
pdftoppm -png -r "$dpi" -f 1 -l 1 -singlefile "$work/report.pdf" "$work/page"
mv "$work/page.png" "$out"
