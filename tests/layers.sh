# The product's includes point down the layers only, and the build holds to it: an include
# that points up a layer is named by the check and does not compile.
# Usage: layers.sh SOURCE_FOLDER BUILD_FOLDER COMPILER
set -u
SOURCE=$1 BUILD=$2 CXX=$3
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

python3 "$SOURCE/tools/check_layers.py" "$SOURCE" || fail "the product's includes break the layers"

# A copy of the product with one include pointing up, from the rules to the kit, and one loop
# between two modules of a layer: the check names both.
for folder in rules console engineering kit programs shell calc tools; do
  mkdir -p "$WORK/tree/$folder"
  cp "$SOURCE/$folder"/*.h "$SOURCE/$folder"/*.cpp "$WORK/tree/$folder/" 2>/dev/null
done
echo '#include "kit/dialog.h"' >> "$WORK/tree/rules/format.cpp"
echo '#include "console/screen.h"' >> "$WORK/tree/console/files.h"
said=$(python3 "$SOURCE/tools/check_layers.py" "$WORK/tree") && fail "the check passed a tree with an upward include"
grep -qF "rules/format includes kit/dialog: kit/ is above rules/" <<<"$said" || fail "upward include not named: $said"
grep -qF "modules include each other" <<<"$said" || fail "loop not named: $said"

# The compiler sees a layer's own folder and those below it only.
compile() { "$CXX" -std=c++20 -fsyntax-only -I "$BUILD/layers/rules" -x c++ "$1" 2>"$WORK/log"; }
printf '#include "rules/format.h"\n' > "$WORK/down.cpp"
compile "$WORK/down.cpp" || { cat "$WORK/log"; fail "the rules' own header does not compile in their view"; }
printf '#include "rules/format.h"\n#include "kit/dialog.h"\n' > "$WORK/up.cpp"
compile "$WORK/up.cpp" && fail "an include from the rules up to the kit compiled"
grep -q "kit/dialog.h" "$WORK/log" || { cat "$WORK/log"; fail "the upward include failed for another reason"; }
echo "PASS"
