# The product's includes point down the layers only, and the build holds to it: an include
# that points up or beside a layer, or leaves its folder with ../, is named by the check and
# does not compile.
# Usage: layers.sh SOURCE_FOLDER BUILD_FOLDER
set -u
SOURCE=$(readlink -f "$1") BUILD=$(readlink -f "$2")
WORK=$(mktemp -d)
# Files planted in the build's views are links into the work folder, removed whatever happens.
PLANTED=()
trap 'rm -f "${PLANTED[@]}"; rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
FOLDERS="rules console engineering kit programs shell calc tools"

python3 "$SOURCE/tools/check_layers.py" "$SOURCE" || fail "the product's includes break the layers"

# A copy of the product with faults planted: an include pointing up, from the rules to the kit;
# one beside, from the engineering to the devices; one that leaves its folder with ../; and a
# loop between two modules of a layer. The check names each.
for folder in $FOLDERS; do
  mkdir -p "$WORK/tree/$folder"
  cp "$SOURCE/$folder"/*.h "$SOURCE/$folder"/*.cpp "$WORK/tree/$folder/" 2>/dev/null
done
echo '#include "kit/dialog.h"' >> "$WORK/tree/rules/format.cpp"
echo '#include "console/files.h"' >> "$WORK/tree/engineering/spec_file.cpp"
echo '#include "../kit/job_header.h"' >> "$WORK/tree/engineering/flow_table.cpp"
echo '#include "engineering/../kit/job_header.h"' >> "$WORK/tree/engineering/water.h"
echo '#include "console/screen.h"' >> "$WORK/tree/console/files.h"
said=$(python3 "$SOURCE/tools/check_layers.py" "$WORK/tree") && fail "the check passed a tree with planted faults"
for expected in \
  "rules/format includes kit/dialog: kit/ is above rules/" \
  "engineering/spec_file includes console/files: console/ stands beside engineering/, not below it" \
  "engineering/flow_table includes \"../kit/job_header.h\": an include names a path from the repository's top" \
  "engineering/water includes \"engineering/../kit/job_header.h\": an include names a path" \
  "modules include each other"; do
  grep -qF "$expected" <<<"$said" || fail "not named: $expected; the check said: $said"
done

# The build compiles every product source through its layer's view, where ../ reaches nothing.
python3 - "$BUILD/compile_commands.json" "$SOURCE" $FOLDERS <<'EOF' || fail "a product source is compiled from the source folder"
import json, os, sys
commands, source, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
direct = [c["file"] for c in json.load(open(commands))
          if os.path.dirname(os.path.abspath(c["file"])) in {os.path.join(source, f) for f in folders}]
for file in direct:
    print(f"{file} is compiled from the source folder")
sys.exit(1 if direct else 0)
EOF

# The command the build compiles a layer's source with, for another file of the same folder:
# one argument a line, checking only.
command_for() {
  python3 - "$BUILD/compile_commands.json" "$1" "$2" <<'EOF'
import json, shlex, sys
commands, source, planted = sys.argv[1:]
for entry in json.load(open(commands)):
    if entry["file"] == source:
        args, kept = shlex.split(entry["command"]), []
        skip = False
        for arg in args:
            if skip:
                skip = False
            elif arg in ("-o", "-c", "-MF", "-MT"):
                skip = True
            elif arg not in ("-MD", "-MMD"):
                kept.append(arg)
        print("\n".join(kept + ["-fsyntax-only", planted]))
        print(entry["directory"], file=sys.stderr)
        sys.exit(0)
sys.exit(f"no command for {source}")
EOF
}

# Compiles TEXT (\n between lines) as a file of the view beside SOURCE (a layer's own source, as
# folder/name.cpp) with SOURCE's command; with a header text, a header of that folder beside it
# too, which TEXT includes as PLANTED_HEADER.
n=0
compile_beside() {
  local source=$1 text=$2 header=${3-}
  local folder=${source%%/*} view=$BUILD/layers/${source%%/*}/${source%%/*}
  n=$((n + 1))
  local name=layers-test-$$-$n
  printf '%b\n' "$text" > "$WORK/$name.cpp"
  ln -s "$WORK/$name.cpp" "$view/$name.cpp" && PLANTED+=("$view/$name.cpp")
  if [ -n "$header" ]; then
    printf '#pragma once\n%s\n' "$header" > "$WORK/$name.h"
    ln -s "$WORK/$name.h" "$view/$name.h" && PLANTED+=("$view/$name.h")
    sed -i "s|PLANTED_HEADER|$folder/$name.h|" "$WORK/$name.cpp"
  fi
  command_for "$view/${source#*/}" "$view/$name.cpp" >"$WORK/command" 2>"$WORK/directory" ||
    fail "no compile command for $source: $(cat "$WORK/directory")"
  mapfile -t args <"$WORK/command"
  (cd "$(cat "$WORK/directory")" && "${args[@]}") >"$WORK/log" 2>&1
}

# Each case: the layer's source whose command compiles it, what the file holds (and what its
# header holds), whether it compiles, and the include a refusal names.
while IFS='|' read -r source text header result names; do
  if compile_beside "$source" "$text" "$header"; then
    [ "$result" = builds ] || fail "compiled beside $source: $text $header"
  else
    [ "$result" = refused ] || { cat "$WORK/log"; fail "did not compile beside $source: $text $header"; }
    grep -qF "$names: No such file or directory" "$WORK/log" ||
      { cat "$WORK/log"; fail "refused beside $source for another reason than $names"; }
  fi
done <<'EOF'
engineering/flow_table.cpp|#include "engineering/flow_table.h"||builds|
engineering/flow_table.cpp|#include "engineering/flow_table.h"\n#include "PLANTED_HEADER"|#include "engineering/water.h"|builds|
engineering/flow_table.cpp|#include "../kit/job_header.h"||refused|../kit/job_header.h
engineering/flow_table.cpp|#include "engineering/../kit/job_header.h"||refused|engineering/../kit/job_header.h
engineering/flow_table.cpp|#include "PLANTED_HEADER"|#include "../kit/job_header.h"|refused|../kit/job_header.h
engineering/flow_table.cpp|#include "kit/job_header.h"||refused|kit/job_header.h
engineering/flow_table.cpp|#include "console/files.h"||refused|console/files.h
rules/format.cpp|#include "rules/format.h"||builds|
rules/format.cpp|#include "kit/dialog.h"||refused|kit/dialog.h
shell/main.cpp|#include "../tests/support/headless.h"||refused|../tests/support/headless.h
EOF
echo "PASS"
