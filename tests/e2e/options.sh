# The options of the suite's commands: --help and --version answer without a terminal, and
# anything else is refused with the usage on stderr and status 2.
set -u
TAVLOR=$(readlink -f "$1")
DATA=$(readlink -f "$2")
PDF_TOOL=$(dirname "$TAVLOR")/tavlor-pdf
CALC_TOOL=$(dirname "$TAVLOR")/tavlor-calc
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
fail() { echo "FAIL: $*"; echo "--- stdout ---"; cat "$OUT/out"; echo "--- stderr ---"; cat "$OUT/err"; exit 1; }

# Runs a command with no terminal and no TERM; its status lands in $status.
run() { env -u TERM "$@" </dev/null >"$OUT/out" 2>"$OUT/err"; status=$?; }

for option in --help -h; do
  run "$TAVLOR" "$option"
  [ "$status" = 0 ] || fail "$option: status $status"
  [ ! -s "$OUT/err" ] || fail "$option: wrote errors"
  head -1 "$OUT/out" | grep -qxF "Usage: tavlor [--help | --version | --settings | --inputs NAME.csv]" || fail "$option: no usage line"
  # The build's own program names the build's data folder.
  grep -qF "then in $DATA." "$OUT/out" || fail "$option: does not name the data folder $DATA"
  for setting in TAVLOR_PRINTER TAVLOR_PAPER TAVLOR_SOUND TAVLOR_STEAM "tavlor(1)"; do
    grep -qF "$setting" "$OUT/out" || fail "$option: does not name $setting"
  done
  # Every line fits a terminal of 80 columns (the data folder's path aside, on a line of its own).
  wide=$(grep -vF "then in $DATA." "$OUT/out" | LC_ALL=C.UTF-8 awk 'length($0) > 80')
  [ -z "$wide" ] || fail "$option: lines wider than 80 columns: $wide"
done

# A wrong steam model stops a run, not the answer to --help.
TAVLOR_STEAM=bogus run "$TAVLOR" --help
[ "$status" = 0 ] || fail "TAVLOR_STEAM=bogus --help: status $status"

for command in "$TAVLOR" "$PDF_TOOL" "$CALC_TOOL"; do
  run "$command" --version
  [ "$status" = 0 ] || fail "$command --version: status $status"
  [ "$(cat "$OUT/out")" = "$(basename "$command") 3.00" ] || fail "$command --version: wrong text"
done

# Refused: what is not an option, an option with something after it, an empty argument.
for arguments in "-x" "--helpx" "help" "--version --help" "--help extra" ""; do
  read -ra words <<<"$arguments"
  [ -n "$arguments" ] || words=("")
  run "$TAVLOR" "${words[@]}"
  [ "$status" = 2 ] || fail "'$arguments': status $status"
  [ ! -s "$OUT/out" ] || fail "'$arguments': wrote to stdout"
  grep -qxF "Usage: tavlor [--help | --version | --settings | --inputs NAME.csv]" "$OUT/err" || fail "'$arguments': no usage on stderr"
  [ "$(wc -l <"$OUT/err")" -le 3 ] || fail "'$arguments': more than a short usage message"
done
run "$TAVLOR" -x
grep -qxF "tavlor: unknown option -x" "$OUT/err" || fail "-x is not named"
run "$TAVLOR" --help extra
grep -qxF "tavlor: one option at most" "$OUT/err" || fail "two arguments: no reason"

# --inputs takes a report's inputs file, and refuses before the screen starts anything else.
run "$TAVLOR" --inputs
[ "$status" = 2 ] || fail "--inputs alone: status $status"
grep -qxF "tavlor: --inputs needs the inputs file kept beside a report" "$OUT/err" || fail "--inputs alone: no reason"
printf 'pressure,temperature\n125,345\n' >"$OUT/cases.csv"
for file in "$OUT/none.csv" "$OUT" "$OUT/cases.csv"; do
  run "$TAVLOR" --inputs "$file"
  [ "$status" = 2 ] || fail "--inputs $file: status $status"
  grep -qF "tavlor: --inputs: $file is not a report's inputs file: " "$OUT/err" || fail "--inputs $file: no reason"
done

# Without an option the suite starts, which needs a terminal: the status is that of no terminal.
run "$TAVLOR"
[ "$status" = 1 ] || fail "no option, no terminal: status $status"
echo "PASS"
