#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts a program: ./run.sh [Calvorn|Quorvel|Varnok] [file]
set -euo pipefail
program=Calvorn
case "${1:-}" in Calvorn|Quorvel|Varnok) program=$1; shift ;; esac
# The file is named from the folder this script was started in; the build runs in the project's.
if [ $# -gt 0 ] && [ -n "$*" ]; then
  file="$*"
  case "$file" in /*) ;; *) file="$PWD/$file" ;; esac
  set -- "$file"
fi
cd "$(dirname "$0")"
scripts/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
exe="$build/apps/$program/$program"
if [ ! -x "$exe" ]; then
  echo "$program is not built yet: this version of the suite does not have it." >&2
  exit 1
fi
exec "$exe" "$@"
