# The README's chart pictures as tools/chart_pictures.sh makes them: KELVIRAN's worked example
# printed by the suite in a terminal of the script's own, and the last page of its PDF a PNG
# of Letter paper (8.5 x 11 in) at 80 dots per inch.
set -u
TAVLOR=$(readlink -f "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
TAVLOR=$TAVLOR bash "$(dirname "$0")/../../tools/chart_pictures.sh" "$out" || fail "the script ended with status $?"
png=$out/chart-kelviran.png
[ -f "$png" ] || fail "no picture of KELVIRAN's chart"
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the picture is no PNG"
# Its width and height, after the header's tag: 680 by 880 pixels.
[ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = 000002a800000370 ] || fail "the picture is not a page of Letter at 80 dpi"
[ "$(ls "$out")" = chart-kelviran.png ] || fail "the script left more than its pictures: $(ls "$out")"
echo "PASS"
