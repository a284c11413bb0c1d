# The suite installed into a prefix: the programs and their modules, stripped, data files and
# manual pages in their folders; the installed program started by name from another folder reads its data from the
# prefix and never from the build; a KELVIRAN report from it; a copy of the build's program
# moved out of the build reads no data beside it; the uninstall leaves the prefix as it was, and
# that of a staged install touches nothing outside its staging folder; an install not asked to
# strip keeps the symbols.
source "$(dirname "$0")/common.bash"
E2E=$(readlink -f "$(dirname "$0")")
SOURCE=$(readlink -f "$E2E/../..")
BUILD=$(dirname "$TAVLOR")
DATA=$(readlink -f "$2")
PREFIX=$WORKDIR/prefix
LOG=$WORKDIR/install.log

# The install writes its lists into the build folder; the lists of a user's own last install
# are put back afterwards, so that make uninstall still removes that install.
LISTS=(install_manifest.txt install_folders.txt install_destdir.txt)
# They are moved, not copied: those of an install made with sudo are root's, and could not be
# written over.
for list in "${LISTS[@]}"; do
  [ -f "$BUILD/$list" ] && mv "$BUILD/$list" "$WORKDIR/saved-$list"
done
restore_lists() {
  for list in "${LISTS[@]}"; do
    rm -f "$BUILD/$list"
    [ -f "$WORKDIR/saved-$list" ] && mv "$WORKDIR/saved-$list" "$BUILD/$list"
  done
}
trap 'restore_lists; tmux kill-server 2>/dev/null; rm -rf "$WORKDIR"' EXIT
install_fail() { echo "--- install and uninstall ---"; cat "$LOG"; fail "$@"; }

# Something of another program's that the prefix held before: the uninstall leaves it.
mkdir -p "$PREFIX/share/man/man1"
echo "another program's page" > "$PREFIX/share/man/man1/other.1"
(cd "$PREFIX" && find . | sort) > "$WORKDIR/before"

# Stripped, as make install installs them.
cmake --install "$BUILD" --prefix "$PREFIX" --strip >"$LOG" 2>&1 || install_fail "cmake --install failed"

# The programs of the build folder in bin, each with its manual page; the data files exactly
# as the build made them; every manual page of the tree.
listing() { (cd "$1" && find . -mindepth 1 -maxdepth 1 "${@:2}" -printf '%f\n' | sort); }
[ "$(listing "$PREFIX/bin")" = "$(listing "$BUILD" -type f -executable)" ] ||
  install_fail "bin holds $(listing "$PREFIX/bin" | tr '\n' ' ')"
for program in $(listing "$PREFIX/bin"); do
  [ -f "$PREFIX/share/man/man1/$program.1" ] || install_fail "no manual page for $program"
done
# A program's symbols: the symbol table and the debugging information, which the build has.
symbols() { readelf -S -W "$1" | grep -cE ' \.(symtab|debug_info) '; }
for program in $(listing "$PREFIX/bin"); do
  [ "$(symbols "$PREFIX/bin/$program")" = 0 ] || install_fail "$program is installed with its symbols"
  [ "$(symbols "$BUILD/$program")" = 2 ] || install_fail "the build's $program has lost its symbols"
done
# The modules in lib/tavlor, stripped too; the installed tavlor-pdf draws with its own.
[ "$(listing "$PREFIX/lib/tavlor")" = "$(listing "$BUILD/modules" -name '*.so')" ] ||
  install_fail "lib/tavlor holds $(listing "$PREFIX/lib/tavlor" | tr '\n' ' ')"
for module in $(listing "$PREFIX/lib/tavlor"); do
  [ "$(symbols "$PREFIX/lib/tavlor/$module")" = 0 ] || install_fail "$module is installed with its symbols"
done
printf 'HELLO\r\n\f\r\n' >"$WORKDIR/report.prn"
"$PREFIX/bin/tavlor-pdf" "$WORKDIR/report.prn" >>"$LOG" 2>&1 && [ "$(head -c 4 "$WORKDIR/report.pdf")" = "%PDF" ] ||
  install_fail "the installed tavlor-pdf makes no PDF"
[ "$(listing "$PREFIX/share/tavlor")" = "$(listing "$DATA")" ] ||
  install_fail "share/tavlor holds $(listing "$PREFIX/share/tavlor" | tr '\n' ' ')"
for file in $(listing "$DATA"); do
  cmp -s "$DATA/$file" "$PREFIX/share/tavlor/$file" || install_fail "$file differs from the build's"
done
[ "$(listing "$PREFIX/share/man/man1" -name '*.1' ! -name other.1)" = "$(listing "$SOURCE/man" -name '*.1')" ] ||
  install_fail "share/man/man1 holds $(listing "$PREFIX/share/man/man1" | tr '\n' ' ')"
# tavlor-calc's page as the build fills it in with its options, and the bash completions where
# bash-completion looks for them.
cmp -s "$BUILD/man/tavlor-calc.1" "$PREFIX/share/man/man1/tavlor-calc.1" ||
  install_fail "the installed tavlor-calc.1 is not the one the build filled in"
[ "$(listing "$PREFIX/share/bash-completion/completions")" = "$(listing "$BUILD/completion")" ] ||
  install_fail "share/bash-completion/completions holds $(listing "$PREFIX/share/bash-completion/completions" | tr '\n' ' ')"

# The installed copy of a help text is the one shown, and one missing from the prefix is
# missing, though the build still has it.
sed -i '1s/.*/I N S T A L L E D   H E L P\r/' "$PREFIX/share/tavlor/HELPB.TXT"
rm "$PREFIX/share/tavlor/HELPC.TXT"

# Started by name from the PATH, in a folder of its own.
export PATH="$PREFIX/bin:$PATH"
TAVLOR=tavlor
start
to_main_menu
keys a
wait_for "K E L S U M O  -  S T E A M   L I N E   S I Z I N G"
keys x
wait_for "1 - K E L S U M O   - A"
keys b
wait_for "I N S T A L L E D   H E L P"
keys x
wait_for "1 - K E L S U M O   - A"
keys c
wait_for "PATH/FILE ERROR"
keys Escape
wait_for_exit
[ "$(cat "$WORKDIR/status")" = 0 ] || fail "exit status $(cat "$WORKDIR/status")"
check_restored
tmux kill-server 2>/dev/null

# A report from the installed program, checked to its spool file.
bash "$E2E/kelviran.sh" "$PREFIX/bin/tavlor" "$PREFIX/share/tavlor" >"$WORKDIR/kelviran.log" 2>&1 ||
  { cat "$WORKDIR/kelviran.log"; fail "KELVIRAN from the installed program"; }

# The build's program moved out of its build folder, with a copy of the build's data beside
# it, finds no data: it is neither the build's program nor an installed one. Nor does it find
# modules: tavlor-pdf says that it cannot load its PDF writer.
mkdir -p "$WORKDIR/moved"
cp "$BUILD/tavlor" "$BUILD/tavlor-pdf" "$WORKDIR/moved/"
told=$("$WORKDIR/moved/tavlor-pdf" "$WORKDIR/report.prn" 2>&1) && fail "the moved tavlor-pdf made a PDF"
[[ $told == "tavlor-pdf: the PDF writer cannot be loaded: $WORKDIR/lib/tavlor/pdf.so: cannot open shared object file"* ]] ||
  fail "the moved tavlor-pdf said: $told"
cp -r "$DATA" "$WORKDIR/moved/data"
TAVLOR=$WORKDIR/moved/tavlor
start
wait_for "PATH/FILE ERROR"
keys Escape
wait_for_exit
check_restored

# The uninstall removes every file it installed and the folders it made, and leaves the rest.
bash "$SOURCE/packaging/uninstall.sh" "$BUILD" >>"$LOG" 2>&1 || install_fail "the uninstall failed"
(cd "$PREFIX" && find . | sort) > "$WORKDIR/after"
cmp -s "$WORKDIR/before" "$WORKDIR/after" ||
  install_fail "the prefix is not as it was: $(diff "$WORKDIR/before" "$WORKDIR/after" | grep '^[<>]' | tr '\n' ' ')"

# A staged install (DESTDIR, here relative to the folder it runs in) is removed from its
# staging folder only, from any folder: the file at the same place outside it, another
# install's program, stays.
STAGE=$WORKDIR/stage
mkdir -p "$PREFIX/bin"
echo "another install" >"$PREFIX/bin/tavlor"
(cd "$WORKDIR" && DESTDIR=stage cmake --install "$BUILD" --prefix "$PREFIX") >>"$LOG" 2>&1 ||
  install_fail "the staged install failed"
[ -x "$STAGE$PREFIX/bin/tavlor" ] || install_fail "the staged install is not in $STAGE"
[ "$(symbols "$STAGE$PREFIX/bin/tavlor")" = 2 ] || install_fail "an install without --strip drops the symbols"
(cd / && bash "$SOURCE/packaging/uninstall.sh" "$BUILD") >>"$LOG" 2>&1 || install_fail "the staged uninstall failed"
[ "$(cat "$PREFIX/bin/tavlor")" = "another install" ] || install_fail "the staged uninstall removed a file outside it"
[ ! -e "$STAGE" ] || install_fail "left in the staging folder: $(cd "$STAGE" && find . -mindepth 1 | tr '\n' ' ')"
echo "PASS"
