#!/usr/bin/env bash
# Makes sure the Debian packages the build and the tests need are present: installs the
# missing ones when run as root, otherwise names them and stops. With the argument test, also
# those of the tests and benchmarks (make test); with deb, those that build and check the
# Debian package (make deb); with accuracy, the Python modules of make accuracy; with python,
# those that build the Python module (make python).
#
# An install says so in one line; what apt-get and dpkg print goes to setup.log in the build
# folder, whose last lines are shown should the install fail. Packages come without their
# recommendations, and no service is started while they are installed: the tests start the
# print scheduler they need themselves, privately.
# Usage: tools/setup.sh BUILDFOLDER [test|deb|accuracy|python]
set -euo pipefail
folder=${1:?usage: tools/setup.sh BUILDFOLDER [test|deb|accuracy|python]}
variant=${2:-}

# One package a line. The tests' private print scheduler is cups-daemon's, set up with
# cups-client's programs; its queues reach their printers through the socket backend, which
# only the package cups holds (its own dependencies are filters, no service).
packages=(
  g++
  make
  cmake
  pkg-config
  libncurses-dev
  libcairo2-dev
  fonts-dejavu-core
  libasound2-dev
  libcups2-dev
)
needs="the build needs"
case $variant in
  test)
    packages+=(
      libgtest-dev
      libgmock-dev
      libbenchmark-dev
      tmux
      poppler-utils
      groff-base
      python3
      python3-iapws
      cups-daemon
      cups-client
      cups
      python3-pybind11
      python3-numpy
      python3-dev
      python3-pytest
    )
    needs="the build and the tests need" ;;
  deb)
    packages+=(
      dpkg-dev
      debhelper
      fakeroot
      lintian
      dh-python
      python3-pybind11
      python3-dev
    )
    needs="the package build needs" ;;
  accuracy)
    packages+=(
      python3-iapws
      python3-fluids
      python3-matplotlib
    )
    needs="the accuracy page needs" ;;
  python)
    packages+=(
      python3-pybind11
      python3-numpy
      python3-dev
    )
    needs="the Python module needs" ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "The build needs these Debian packages, which are not installed: ${missing[*]}" >&2
  echo "Install them with (as root, without sudo):" >&2
  echo "  sudo apt-get update && sudo apt-get install --no-install-recommends ${missing[*]}" >&2
  echo "then run the make command again." >&2
  exit 1
fi

mkdir -p "$folder"
log=$folder/setup.log
: >"$log"
count=${#missing[@]}
[ "$count" = 1 ] && noun=package || noun=packages
echo "Installing $count Debian $noun $needs (log in $log)..."

# While the packages are installed, a policy that refuses every service start, as Debian's
# maintainer scripts ask it; one the machine has already is left as it is.
policy=/usr/sbin/policy-rc.d
if [ ! -e "$policy" ]; then
  printf '#!/bin/sh\n# While the TAVLOR set-up installs packages: no service is started.\nexit 101\n' >"$policy"
  chmod 755 "$policy"
  trap 'rm -f "$policy"' EXIT
  trap 'exit 130' INT TERM HUP
fi

failed() {
  echo "The install failed. The last lines of $log:" >&2
  tail -n 20 "$log" >&2
  echo "The whole log is $log." >&2
  exit 1
}
export DEBIAN_FRONTEND=noninteractive
run() { echo "+ $*"; "$@"; }
{
  run apt-get update &&
    run apt-get install -y --no-install-recommends -o Dpkg::Use-Pty=0 "${missing[@]}"
} >>"$log" 2>&1 </dev/null || failed
