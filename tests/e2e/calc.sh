# tavlor-calc as a user runs it: from an empty environment, in a folder of its own, its
# manual page as the build fills it in telling every option of every calculation that --help
# lists, a report written to a file that tavlor-pdf turns into a PDF, and the status of bad
# usage.
set -u
TAVLOR=$(readlink -f "$1")
BUILD=$(dirname "$TAVLOR")
CALC=$BUILD/tavlor-calc
SOURCE=$(readlink -f "$(dirname "$0")/../..")
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() { (cd "$OUT" && env -i HOME="$OUT" PATH=/usr/bin:/bin "$@" </dev/null >"$OUT/out" 2>"$OUT/err"); status=$?; }

# The page the build installs: each calculation's options under its own heading, down to the
# next one.
PAGE=$BUILD/man/tavlor-calc.1
LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$PAGE" 2>"$OUT/warnings" && [ ! -s "$OUT/warnings" ] ||
  fail "the built tavlor-calc.1 warns: $(cat "$OUT/warnings")"
LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou "$PAGE" 2>/dev/null >"$OUT/page.txt"
run "$CALC" --help
[ "$status" = 0 ] || fail "--help: status $status"
long=$(awk 'length > 80' "$OUT/out")
[ -z "$long" ] || fail "--help has lines over 80 columns: $long"
"$BUILD/tavlor-pdf" --help >"$OUT/pdf-help"
long=$(awk 'length > 80' "$OUT/pdf-help")
[ -z "$long" ] || fail "tavlor-pdf --help has lines over 80 columns: $long"
calculations=$(sed -n '/^Calculations:/,/^$/p' "$OUT/out" | grep -oE '^  [a-z-]+' | tr -d ' ')
[ "$(echo "$calculations" | wc -l)" = 8 ] || fail "--help lists $(echo $calculations)"
for calculation in $calculations; do
  sed -n "/^   $calculation\$/,/^   [a-z]/p" "$OUT/page.txt" >"$OUT/section.txt"
  [ -s "$OUT/section.txt" ] || fail "tavlor-calc.1 has no section for $calculation"
  run "$CALC" "$calculation" --help
  [ "$status" = 0 ] || fail "$calculation --help: status $status"
  long=$(awk 'length > 80' "$OUT/out")
  [ -z "$long" ] || fail "$calculation --help has lines over 80 columns: $long"
  own=$(sed -n "/^Options of $calculation:/,/^\$/p" "$OUT/out" | grep -oE -- '^  --[a-z-]+' | tr -d ' ')
  [ -n "$own" ] || fail "$calculation --help lists no options of its own"
  for option in $own; do
    grep -qE -- "^       $option( |\$)" "$OUT/section.txt" || fail "tavlor-calc.1 does not tell $option under $calculation"
  done
  # And none that it does not take.
  for option in $(grep -oE -- '^       --[a-z-]+' "$OUT/section.txt" | tr -d ' '); do
    grep -qE -- "^  $option( |\$)" "$OUT/out" || fail "tavlor-calc.1 tells $option under $calculation, which takes none"
  done
  for option in $(grep -oE -- '^  (-h, )?--[a-z-]+' "$OUT/out" | grep -oE -- '--[a-z-]+'); do
    grep -qE -- "^       (-h, )?$option( |\$)" "$OUT/page.txt" || fail "tavlor-calc.1 does not tell $option"
  done
done

# SPEC1.DAT comes from the build's data folder, found from the program's own path.
run "$CALC" steam-line --pressure 1350 --temperature 975 --flow 600000 --length 1000 --points 10 \
  --min-end-pressure 1325 --client "Acme Power" --report --output line.prn
[ "$status" = 0 ] || fail "steam-line --report: status $status: $(cat "$OUT/err")"
[ ! -s "$OUT/out" ] || fail "--output still wrote to standard output"
grep -qF "<KELSUMO> HAS SELECTED A NOMINAL PIPE SIZE OF 14 INCHES" "$OUT/line.prn" || fail "no pipe selection in the report"
run "$BUILD/tavlor-pdf" line.prn
[ "$status" = 0 ] && [ -s "$OUT/line.pdf" ] || fail "tavlor-pdf did not make the report's PDF"

# - is standard input for --cases and standard output for --output, and tavlor-pdf reads a
# spool file from standard input and writes its PDF to standard output.
run_with() { (cd "$OUT" && env -i HOME="$OUT" PATH=/usr/bin:/bin "${@:2}" <"$1" >"$OUT/out" 2>"$OUT/err"); status=$?; }
printf 'max-drop\r\n.75\r\n.5\r\n' >"$OUT/drops.csv"
run "$CALC" steam-table --pressure 125 --temperature 345 --cases drops.csv --csv
[ "$status" = 0 ] || fail "--cases drops.csv: status $status: $(cat "$OUT/err")"
mv "$OUT/out" "$OUT/from-file.csv"
run_with "$OUT/drops.csv" "$CALC" steam-table --pressure 125 --temperature 345 --cases - --csv --output -
[ "$status" = 0 ] && cmp -s "$OUT/out" "$OUT/from-file.csv" || fail "--cases - --output - is not the file's run"
run_with "$OUT/drops.csv" "$CALC" steam-table --pressure 125 --temperature 345 --cases - --csv --output drops.csv
[ "$status" = 2 ] && grep -qF "is the same file as --cases - (standard input)" "$OUT/err" ||
  fail "an --output that is the standard input is not refused: $(cat "$OUT/err")"
run_with "$OUT/line.prn" "$BUILD/tavlor-pdf" -
[ "$status" = 0 ] && [ "$(head -c 5 "$OUT/out")" = "%PDF-" ] || fail "tavlor-pdf - wrote no PDF: $(cat "$OUT/err")"
[ "$(pdftotext "$OUT/out" - | md5sum)" = "$(pdftotext "$OUT/line.pdf" - | md5sum)" ] ||
  fail "the PDF of standard input is not the spool file's"

run "$CALC" steam-table --pressure 125 --temperature 345
[ "$status" = 2 ] || fail "a missing option: status $status"
grep -qF -- "--max-drop is required" "$OUT/err" || fail "the missing option is not named: $(cat "$OUT/err")"
run "$CALC" steam-table --pressure 125 --temperature 345 --max-drop .75 --output /nonexistent/out.csv --csv
[ "$status" = 1 ] || fail "an output that cannot be written: status $status"
# A run that fails leaves an earlier output file as it was; one that succeeds replaces it whole.
echo "earlier results" >"$OUT/table.csv"
run "$CALC" steam-table --pressure -1 --temperature 345 --max-drop .75 --csv --output table.csv
[ "$status" = 2 ] || fail "a refused value: status $status"
[ "$(cat "$OUT/table.csv")" = "earlier results" ] || fail "a failed run changed the output file"
run "$CALC" steam-table --pressure 125 --temperature 345 --max-drop .75 --csv --output table.csv
[ "$status" = 0 ] && [ "$(wc -l <"$OUT/table.csv")" = 89 ] || fail "the output file is not the table's CSV"
left=$(find "$OUT" -mindepth 1 -name '.*' -o -name '*.part')
[ -z "$left" ] || fail "a temporary stayed behind: $left"
# A device is written where it is, as the shell's > writes it.
run "$CALC" steam-table --pressure 125 --temperature 345 --max-drop .75 --csv --output /dev/null
[ "$status" = 0 ] && [ -c /dev/null ] || fail "--output /dev/null: status $status"
echo "PASS"
