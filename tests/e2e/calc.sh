# tavlor-calc as a user runs it: from an empty environment, in a folder of its own, its
# manual page telling every option of every calculation, a report written to a file that
# tavlor-pdf turns into a PDF, and the status of bad usage.
set -u
TAVLOR=$(readlink -f "$1")
BUILD=$(dirname "$TAVLOR")
CALC=$BUILD/tavlor-calc
SOURCE=$(readlink -f "$(dirname "$0")/../..")
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() { (cd "$OUT" && env -i HOME="$OUT" PATH=/usr/bin:/bin "$@" </dev/null >"$OUT/out" 2>"$OUT/err"); status=$?; }

LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou "$SOURCE/man/tavlor-calc.1" 2>/dev/null >"$OUT/page.txt"
run "$CALC" --help
[ "$status" = 0 ] || fail "--help: status $status"
calculations=$(sed -n '/^Subcommands:/,$p' "$OUT/out" | grep -oE '^  [a-z-]+' | tr -d ' ')
[ "$(echo "$calculations" | wc -l)" = 8 ] || fail "--help lists $(echo $calculations)"
for calculation in $calculations; do
  grep -qE "^ {3}$calculation\$" "$OUT/page.txt" || fail "tavlor-calc.1 has no section for $calculation"
  run "$CALC" "$calculation" --help
  [ "$status" = 0 ] || fail "$calculation --help: status $status"
  for option in $(grep -oE -- '^  --[a-z-]+' "$OUT/out" | tr -d ' '); do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" "$OUT/page.txt" || fail "tavlor-calc.1 does not tell $option"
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
