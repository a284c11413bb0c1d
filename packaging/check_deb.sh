#!/usr/bin/env bash
# Checks a built package: its control fields, the libraries it declares, its files, lintian's
# findings, and an install and removal in a throwaway root, with the end-to-end runs of the
# suite from there.
# Nothing is installed onto this machine: apt-get only simulates the install.
# Usage: packaging/check_deb.sh PACKAGE.deb
set -u
DEB=$(readlink -f "${1:?usage: packaging/check_deb.sh PACKAGE.deb}")
SOURCE=$(readlink -f "$(dirname "$0")/..")
WORKDIR=$(mktemp -d)
trap 'rm -rf "$WORKDIR"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
ROOT=$WORKDIR/root
LOG=$WORKDIR/dpkg.log
dpkg_fail() { echo "--- dpkg ---"; cat "$LOG"; fail "$@"; }
[ -f "$DEB" ] || fail "no package $DEB"

field() { dpkg-deb -f "$DEB" "$1"; }
version=$(dpkg-parsechangelog -l "$SOURCE/debian/changelog" -S Version)
[ "$(field Package)" = tavlor ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), the changelog says $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"

# Every library the programs and their modules link is declared, by the package that holds it
# on this machine, and so is the font the PDFs are drawn in. (cairo, CUPS and ALSA are the
# modules' own: the programs load them with a module when they first need one.)
depends=$(field Depends | tr ',|' '\n\n' | sed -E 's/^ +//; s/[ :(].*//' | sort -u)
grep -qx fonts-dejavu-core <<<"$depends" || fail "fonts-dejavu-core is not a dependency"
mkdir -p "$WORKDIR/contents"
dpkg-deb -x "$DEB" "$WORKDIR/contents"
for program in "$WORKDIR"/contents/usr/bin/* "$WORKDIR"/contents/usr/lib/tavlor/*.so; do
  for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
    owners=$(dpkg -S "*/$library" 2>/dev/null | sed -E 's/[:,].*//' | sort -u)
    [ -n "$owners" ] || fail "no package on this machine holds $library"
    grep -qxF -f <(echo "$owners") <<<"$depends" ||
      fail "$(basename "$program") links $library, but none of $(echo $owners) is a dependency"
  done
done

# The files: a program for each manual page and a page for each program, the modules the build
# makes, the data files the build makes from data/, the commands' bash completions, and the
# package's copyright and changelog; nothing else.
expected() {
  local page file
  for page in "$SOURCE"/man/*.1; do
    echo "./usr/bin/$(basename "$page" .1)"
    echo "./usr/share/man/man1/$(basename "$page").gz"
  done
  for module in $(sed -nE 's/^tavlor_module\(([a-z]+) .*/\1/p' "$SOURCE/CMakeLists.txt"); do
    echo "./usr/lib/tavlor/$module.so"
  done
  for file in "$SOURCE"/data/*; do
    case $file in
      *.screen) echo "./usr/share/tavlor/$(basename "$file" .screen).BSV" ;;
      *) echo "./usr/share/tavlor/$(basename "$file")" ;;
    esac
  done
  for page in "$SOURCE"/completion/*; do
    echo "./usr/share/bash-completion/completions/$(basename "$page")"
  done
  echo ./usr/share/doc/tavlor/copyright
  echo ./usr/share/doc/tavlor/changelog.gz
}
dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ { print $6 }' | sort >"$WORKDIR/files"
expected | sort >"$WORKDIR/expected"
cmp -s "$WORKDIR/files" "$WORKDIR/expected" ||
  fail "the package's files differ from those expected: $(diff "$WORKDIR/expected" "$WORKDIR/files" | grep '^[<>]' | tr '\n' ' ')"

# Debian's own checks of a package, all of them: no error and no warning. (Where lintian is not
# installed, as make deb's set-up installs it, this check is left out.)
if command -v lintian >/dev/null; then
  lintian --pedantic --fail-on error,warning "$DEB" >"$WORKDIR/lintian.log" 2>&1 ||
    { cat "$WORKDIR/lintian.log"; fail "lintian finds errors or warnings in the package"; }
fi

# The install, as apt-get would make it on this machine: simulated only.
apt-get install -s "$DEB" >"$LOG" 2>&1 && grep -q "^Inst tavlor " "$LOG" || dpkg_fail "apt-get cannot install it"

# A real install into a throwaway root. Its database knows no other package, so the libraries
# the package depends on count as there (they are, on this machine).
dpkg_root() {
  local fake=()
  [ "$(id -u)" = 0 ] || fake=(fakeroot)
  "${fake[@]}" dpkg --force-not-root --root="$ROOT" "$@" >>"$LOG" 2>&1
}
mkdir -p "$ROOT"/var/lib/dpkg/{info,updates,triggers}
touch "$ROOT/var/lib/dpkg/status"
dpkg_root --force-depends -i "$DEB" || dpkg_fail "dpkg cannot install it"
[ "$(dpkg-query --admindir="$ROOT/var/lib/dpkg" -W -f='${db:Status-Abbrev}' tavlor)" = "ii " ] ||
  dpkg_fail "not installed"

TAVLOR=$ROOT/usr/bin/tavlor
[ "$("$TAVLOR" --version)" = "tavlor $version" ] || fail "tavlor --version: $("$TAVLOR" --version)"
"$TAVLOR" --help | grep -qF "then in $ROOT/usr/share/tavlor." || fail "tavlor does not read its data from /usr/share/tavlor"
printf 'HELLO\r\n\f\r\n' >"$WORKDIR/report.prn"
"$ROOT/usr/bin/tavlor-pdf" "$WORKDIR/report.prn" && [ "$(head -c 4 "$WORKDIR/report.pdf")" = "%PDF" ] ||
  fail "tavlor-pdf makes no PDF"

# The suite from the package runs as the build's does: started as on a fresh machine to its
# menu and a help text, and from the menu to a report and its spool file.
for script in menu_help_esc kelviran; do
  bash "$SOURCE/tests/e2e/$script.sh" "$TAVLOR" "$ROOT/usr/share/tavlor" >"$WORKDIR/$script.log" 2>&1 ||
    { cat "$WORKDIR/$script.log"; fail "the packaged suite fails tests/e2e/$script.sh"; }
done

# Removed as apt-get remove removes it: nothing of the package is left, not even a folder.
dpkg_root -r tavlor || dpkg_fail "dpkg cannot remove it"
# A package that kept files of its own (configuration) would still be listed, as "rc".
status=$(dpkg-query --admindir="$ROOT/var/lib/dpkg" -W -f='${db:Status-Abbrev}' tavlor 2>/dev/null)
[ -z "$status" ] || dpkg_fail "the removed package is still known, as \"$status\""
left=$(cd "$ROOT" && find . -mindepth 1 -path ./var -prune -o -print)
[ -z "$left" ] || fail "left behind after removal: $(echo $left)"
echo "The package $(basename "$DEB") passed its checks."
