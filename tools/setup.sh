#!/usr/bin/env bash
# Makes sure the Debian packages the build and the tests need are present: installs the
# missing ones when run as root, otherwise names them and stops.
set -euo pipefail
packages=(g++ make cmake pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev libasound2-dev tmux)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "These packages are needed; install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
