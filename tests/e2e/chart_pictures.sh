# The README's chart pictures as tools/chart_pictures.sh makes them: the worked example of
# each program with a chart drawn by tavlor-calc --chart as a PNG of Letter paper (8.5 x 11 in)
# at 144 dots per inch, and nothing else left in the folder.
set -u
TAVLOR=$(readlink -f "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
TAVLOR_CALC=$(dirname "$TAVLOR")/tavlor-calc bash "$(dirname "$0")/../../tools/chart_pictures.sh" "$out" ||
  fail "the script ended with status $?"
pictures="chart-keldapon.png chart-kelfirne.png chart-kelmosa1.png chart-kelmosa2.png chart-kelsumo.png chart-kelviran.png"
[ "$(ls "$out" | tr '\n' ' ')" = "$pictures " ] || fail "the script made $(ls "$out" | tr '\n' ' '), not $pictures"
for name in $pictures; do
  png=$out/$name
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$name is no PNG"
  # Its width and height, after the header's tag: 1224 by 1584 pixels.
  [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = 000004c800000630 ] || fail "$name is not a page of Letter at 144 dpi"
done
echo "PASS"
