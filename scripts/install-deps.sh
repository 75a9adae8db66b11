#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the tests and the programs need and is missing,
# and any further packages named as arguments (the start check's window manager and tools).
set -euo pipefail
packages=(g++ clang libclang-rt-dev lld cmake ninja-build ccache pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libxcb1-dev
          libbenchmark-dev xvfb xauth fonts-dejavu-core poppler-utils python3 unrtf "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
