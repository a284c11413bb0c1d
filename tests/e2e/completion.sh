# The bash completions of the suite's three commands, as bash itself runs them: the words each
# offers for a command line typed so far, file names where a file goes, and every option that
# the command's own --help lists.
set -u
export LC_ALL=C
TAVLOR=$(readlink -f "$1")
BUILD=$(dirname "$TAVLOR")
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The words offered for the command line typed so far (the last word is the one being
# completed, empty after a blank), one a line, sorted, as a fresh bash with the completion
# loaded offers them, in the folder of files below.
offered() {
  (cd "$OUT/files" && bash --norc --noprofile -c '
    source "$0"
    COMP_WORDS=("${@}")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    function=$(complete -p "$1" | sed -E "s/.* -F ([^ ]+) .*/\1/")
    "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}"' "$BUILD/completion/$1" "$@") | sed '/^$/d' | sort
}
expect() {
  local want=$1
  shift
  local got
  got=$(offered "$@" | tr '\n' ' ')
  [ "$got" = "$want" ] || fail "$* offers '$got', not '$want'"
}

mkdir -p "$OUT/files/sub folder"
touch "$OUT/files/lines.csv" "$OUT/files/OLD.CSV" "$OUT/files/notes.txt" "$OUT/files/report.prn" \
  "$OUT/files/report.pdf" "$OUT/files/my cases.csv"

for command in tavlor tavlor-calc tavlor-pdf; do
  [ -f "$BUILD/completion/$command" ] || fail "the build has no completion for $command"
  bash --norc --noprofile -c 'source "$0" && complete -p "$1"' "$BUILD/completion/$command" "$command" \
    >"$OUT/complete" 2>&1 || fail "the completion of $command does not load: $(cat "$OUT/complete")"
  grep -qE -- "-F _[a-z_]+ $command\$" "$OUT/complete" || fail "no completion function for $command: $(cat "$OUT/complete")"
done

expect "--help --inputs --settings --version " tavlor ""
expect "OLD.CSV lines.csv my cases.csv sub folder " tavlor --inputs ""
expect "" tavlor --help ""
expect "steam-line steam-properties steam-table " tavlor-calc steam
expect "--help --version " tavlor-calc --
expect "--pressure --print " tavlor-calc steam-line --pr
expect "" tavlor-calc steam-line --pressure ""
expect "classic if97 " tavlor-calc steam-table --steam-model ""
expect "if97 " tavlor-calc steam-table --steam-model=i
expect "if97 " tavlor-calc steam-table --steam-model = i
expect "N Y " tavlor-calc liquid-table --water-characteristics ""
# A number's units after it, for an option of a quantity; the systems of --units.
expect "10bara 10barg " tavlor-calc steam-table --pressure 10ba
expect "1.5e3mm " tavlor-calc friction-factor --inside-diameter 1.5e3mm
expect "" tavlor-calc steam-table --pressure ""
expect "4% " tavlor-calc stock-sizing --consistency 4
expect "5L/min 5L/s 5gpm 5m3/h " tavlor-calc stock-friction --flow 5
expect "" tavlor-calc steam-table --id 6
expect "si us " tavlor-calc steam-table --units ""
expect "" tavlor-calc no-such-calculation --p
# File names: any for --output and --spec-file, CSV files and folders for --cases.
expect "OLD.CSV lines.csv my cases.csv notes.txt report.pdf report.prn sub folder " tavlor-calc steam-line --output ""
expect "OLD.CSV lines.csv my cases.csv notes.txt report.pdf report.prn sub folder " tavlor-calc steam-line --spec-file ""
expect "OLD.CSV lines.csv my cases.csv sub folder " tavlor-calc steam-table --cases ""
expect "lines.csv " tavlor-calc steam-table --cases=l
# After a flag the options again; a value given, the options again.
expect "--cases --chart --client --columns --contract --csv " tavlor-calc steam-table --csv --c
expect "--pressure --print " tavlor-calc steam-table --pressure 125 --pr
expect "-- --help --print --version " tavlor-pdf --
expect "report.prn sub folder " tavlor-pdf ""
expect "report.pdf sub folder " tavlor-pdf report.prn ""
expect "" tavlor-pdf --print ""
expect "report.prn sub folder " tavlor-pdf --print q ""
expect "" tavlor-pdf a.prn b.pdf ""

# Every option a command's --help lists is offered.
check_help() {
  local help=$1
  shift
  local offered_words
  offered_words=" $(offered "$@" | tr '\n' ' ')"
  for option in $(grep -oE -- '(^|[ [|,])--[a-z][a-z-]*' <<<"$help" | grep -oE -- '--[a-z-]+' | sort -u); do
    [[ $offered_words == *" $option "* ]] || fail "$* does not offer $option, which --help lists"
  done
}
check_help "$("$BUILD/tavlor-calc" --help)" tavlor-calc --
check_help "$("$BUILD/tavlor-pdf" --help)" tavlor-pdf --
check_help "$("$TAVLOR" --help)" tavlor --
for calculation in $("$BUILD/tavlor-calc" --help | sed -n '/^Calculations:/,/^$/p' | grep -oE '^  [a-z-]+'); do
  check_help "$("$BUILD/tavlor-calc" "$calculation" --help)" tavlor-calc "$calculation" --
done
echo "PASS"
