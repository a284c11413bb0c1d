# The shipped programs hold no test code: none of the names that the tests' own library alone
# defines (the headless back end, its scripted keys, key hooks and printer faults), whatever
# they are called today; and, unless they are built with the sanitizers, none of the
# sanitizers' hooks.
# Usage: shipped.sh SANITIZED TESTS_LIBRARY TESTS_PROGRAM PRODUCT_LIBRARY... -- PROGRAM...
# SANITIZED is 1 for the sanitizer build; TESTS_PROGRAM links the tests' library, and shows
# that the names are found where they are.
set -u
sanitized=$1 tests_library=$2 tests_program=$3
shift 3
product=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do product+=("$1"); shift; done
shift
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The global names of the suite's namespace that files define, demangled, one a line. Names
# local to a file are left out: another file may use the same one for its own.
suite_names() {
  nm -C --defined-only "$@" | awk '$2 ~ /^[A-Zu]$/' | cut -d' ' -f3- |
    grep -E '^([a-z ]+ for )?tavlor::' | sort -u
}
# Every name a file defines.
defined_names() { nm -C --defined-only "$1" | cut -d' ' -f3- | sort -u; }

suite_names "$tests_library" >"$WORK/tests" || fail "cannot read $tests_library"
suite_names "${product[@]}" >"$WORK/product" || fail "cannot read the product's libraries"
comm -23 "$WORK/tests" "$WORK/product" >"$WORK/test-code"
[ -s "$WORK/test-code" ] || fail "no names of the tests' own in $tests_library"
defined_names "$tests_program" | comm -12 - "$WORK/test-code" | grep -q . ||
  fail "none of the tests' names found in $tests_program, which links them: the check sees nothing"

status=0
for program in "$@"; do
  found=$(defined_names "$program" | comm -12 - "$WORK/test-code")
  [ -z "$found" ] || { echo "FAIL: $program holds test code:"; echo "$found" | head -20; status=1; }
  [ "$sanitized" = 1 ] && continue
  hooks=$(nm --defined-only "$program" | cut -d' ' -f3- | grep -E '^__[a-z]+san_default_')
  [ -z "$hooks" ] || { echo "FAIL: $program holds the sanitizers' hooks:"; echo "$hooks"; status=1; }
done
[ $status = 0 ] && echo "PASS"
exit $status
