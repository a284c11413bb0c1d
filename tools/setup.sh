#!/usr/bin/env bash
# Makes sure the Debian packages the build and the tests need are present: installs the
# missing ones when run as root, otherwise names them and stops. With the argument test, also
# those of the tests and benchmarks (make test); with deb, those that build and check the
# Debian package (make deb); with accuracy, the Python modules of make accuracy; with python,
# those that build the Python module (make python).
set -euo pipefail
packages=(g++ make cmake pkg-config libncurses-dev libcairo2-dev fonts-dejavu-core libasound2-dev
  libcli11-dev libcups2-dev)
if [ "${1:-}" = test ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev tmux poppler-utils groff-base python3 cups)
  packages+=(python3-pybind11 python3-numpy python3-dev python3-pytest)
fi
if [ "${1:-}" = deb ]; then packages+=(dpkg-dev debhelper fakeroot); fi
if [ "${1:-}" = deb ]; then packages+=(dh-python python3-pybind11 python3-dev); fi
if [ "${1:-}" = python ]; then packages+=(python3-pybind11 python3-numpy python3-dev); fi
if [ "${1:-}" = accuracy ]; then packages+=(python3-iapws python3-fluids python3-matplotlib); fi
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
  echo "The build needs these Debian packages, which are not installed: ${missing[*]}" >&2
  echo "Install them with (as root, without sudo):" >&2
  echo "  sudo apt-get update && sudo apt-get install ${missing[*]}" >&2
  echo "then run the make command again." >&2
  exit 1
fi
