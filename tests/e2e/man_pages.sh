# The manual pages: each renders without a warning, and they name what the programs read:
# every data file the build makes, every setting the sources read from the environment, and
# every option the programs' own usage texts show.
set -u
TAVLOR=$(readlink -f "$1")
DATA=$(readlink -f "$2")
SOURCE=$(readlink -f "$(dirname "$0")/../..")
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

shopt -s nullglob
pages=("$SOURCE"/man/*.1)
[ "${#pages[@]}" -gt 0 ] || fail "no manual pages in $SOURCE/man"
for page in "${pages[@]}"; do
  name=$(basename "$page" .1)
  LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$page" 2>"$OUT/warnings"
  [ ! -s "$OUT/warnings" ] || fail "$name.1 warns: $(cat "$OUT/warnings")"
  LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou "$page" 2>/dev/null >"$OUT/$name.txt"
  grep -q "^NAME" "$OUT/$name.txt" && grep -q "^SYNOPSIS" "$OUT/$name.txt" ||
    fail "$name.1 has no NAME or SYNOPSIS section"
  grep -q "^EXIT STATUS" "$OUT/$name.txt" || fail "$name.1 tells no exit status"
  # A program in the build folder: the options its usage text shows are in its page.
  program=$(dirname "$TAVLOR")/$name
  if [ -x "$program" ]; then
    "$program" --help </dev/null >"$OUT/usage" 2>&1 || fail "$name --help fails"
    for option in $(grep -oE -- '(^|[ [|])--?[a-z][a-z-]*' "$OUT/usage" | grep -oE -- '--?[a-z-]+' | sort -u); do
      grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" "$OUT/$name.txt" || fail "$name.1 does not tell $option"
    done
  fi
done
[ -f "$OUT/tavlor.txt" ] || fail "no tavlor.1"

# The suite's page names each data file (the help texts may be given as a range) and each
# setting of the sources' table.
for file in "$DATA"/*; do
  file=$(basename "$file")
  case $file in
    HELP[A-F].TXT) grep -qF "HELPA.TXT to HELPF.TXT" "$OUT/tavlor.txt" || fail "tavlor.1 does not name $file" ;;
    *) grep -qF "$file" "$OUT/tavlor.txt" || fail "tavlor.1 does not name $file" ;;
  esac
done
settings=$(grep -rhoE '"TAVLOR_[A-Z_]+"' "$SOURCE"/console "$SOURCE"/shell | grep -oE 'TAVLOR_[A-Z_]+' | sort -u)
[ -n "$settings" ] || fail "no settings found in the sources"
for setting in $settings; do
  grep -qE "^ {7}$setting\$" "$OUT/tavlor.txt" || fail "tavlor.1 does not describe $setting under ENVIRONMENT"
done
# The spool files' names, the incomplete one and the PDF beside it.
for name in "printout/" "-incomplete.prn" ".pdf"; do
  grep -qF -- "$name" "$OUT/tavlor.txt" || fail "tavlor.1 does not tell $name"
done
echo "PASS"
