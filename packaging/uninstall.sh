#!/usr/bin/env bash
# Removes the last install of the suite from a build folder: every file its install manifest
# lists (under the DESTDIR the install was staged in, which the manifest leaves out), then the
# folders the install made, deepest first, where they are empty. Folders that were there
# before the install, and anything else put into them since, are left as they are.
# Usage: packaging/uninstall.sh BUILDFOLDER
set -uo pipefail
build=${1:?usage: packaging/uninstall.sh BUILDFOLDER}
manifest=$build/install_manifest.txt
folders=$build/install_folders.txt
staging=$build/install_destdir.txt
if [ ! -f "$manifest" ]; then
  echo "uninstall: $manifest not found: nothing was installed from $build" >&2
  exit 1
fi
# Without the staging folder a staged install's files would be looked for in the system's own
# folders, which may hold another install of the suite.
if [ ! -f "$staging" ]; then
  echo "uninstall: $staging not found: cannot tell where the files of $manifest are" >&2
  exit 1
fi
destdir=$(cat "$staging")

status=0
# The manifest's last line has no line end.
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  file=$destdir$file
  if [ -L "$file" ] || [ -f "$file" ]; then
    echo "-- Removing: $file"
    rm -f -- "$file" || status=1
  elif [ -e "$file" ]; then
    echo "uninstall: $file is no longer a file; left as it is" >&2
    status=1
  fi
done <"$manifest"

# A folder is longer than any folder it is in, so the longest go first.
if [ -f "$folders" ]; then
  while IFS= read -r folder; do
    [ -n "$folder" ] && [ -d "$folder" ] && rmdir -- "$folder" 2>/dev/null &&
      echo "-- Removing: $folder/"
  done < <(awk '{ print length($0) "\t" $0 }' "$folders" | sort -rn | cut -f2-)
fi

[ "$status" = 0 ] && rm -f -- "$manifest" "$folders" "$staging"
exit "$status"
