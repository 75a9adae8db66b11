#!/usr/bin/env bash
# Starts each Release program as a user does from a shell, with a file named by a relative path
# from the shell's folder, and checks that the program reached that file: the accounting
# program and the CSV editor name it in their caption, the calculator reports the file it read
# as no calculation. Then ./run.sh Varnok with a relative name, from another folder than the
# project's. Under its own X server with a window manager; builds nothing but what run.sh builds.
# Usage: scripts/relative-names-check.sh [release build folder]
set -uo pipefail
cd "$(dirname "$0")/.."
here=$(pwd)
build=$(realpath "${1:-build/release}")
for program in Calvorn Quorvel Varnok; do
  [ -x "$build/apps/$program/$program" ] || { echo "relative-names-check: build the Release programs first (./run.sh)" >&2; exit 2; }
done
scripts/install-deps.sh openbox xdotool wmctrl x11-utils >/dev/null

if [ -z "${RELATIVE_CHECK_DISPLAY:-}" ]; then
  export RELATIVE_CHECK_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/shell/x" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

cp tests/fixtures/project/small.cvn "$work/shell/x/s.cvn"
printf 'Name,Amount\r\nRent,10\r\n' >"$work/shell/x/t.csv"
printf 'this is no calculation\r\n\x01\x02\x03' >"$work/shell/x/c.Clc"
failures=0

# The titles of the visible windows of a process, waiting up to 15 s for one holding `text`.
title_holding() {
  local pid=$1 text=$2 id title
  for _ in $(seq 1 60); do
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      title=$(xdotool getwindowname "$id" 2>/dev/null)
      [[ "$title" == *"$text"* ]] && { echo "$title"; return 0; }
    done
    sleep 0.25
  done
  return 1
}

windows_count() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

check() {
  local what=$1 pid=$2 text=$3 seen
  if seen=$(title_holding "$pid" "$text"); then
    echo "ok: $what: \"$seen\""
  else
    echo "FAILED: $what: no window names $text"
    failures=$((failures + 1))
  fi
  kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
}

cd "$work/shell"
if [ -f x/s.cvn ]; then
  "$build/apps/Calvorn/Calvorn" x/s.cvn >/dev/null 2>&1 &
  check "Calvorn x/s.cvn" $! "$work/shell/x/s.cvn"
fi
"$build/apps/Varnok/Varnok" x/t.csv >/dev/null 2>&1 &
check "Varnok x/t.csv" $! "$work/shell/x/t.csv"

# The calculator shows its file-failure message only for a file it found and read.
"$build/apps/Quorvel/Quorvel" x/c.Clc >/dev/null 2>&1 &
pid=$!
found=no
for _ in $(seq 1 60); do
  [ "$(windows_count "$pid")" -ge 2 ] && { found=yes; break; }
  sleep 0.25
done
if [ $found = yes ]; then echo "ok: Quorvel x/c.Clc: the file was read"; else echo "FAILED: Quorvel x/c.Clc: the file was not reached"; failures=$((failures + 1)); fi
kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

# run.sh builds in the project's folder; the name still means the shell's folder.
"$here/run.sh" Varnok x/t.csv >/dev/null 2>&1 &
check "./run.sh Varnok x/t.csv from $work/shell" $! "$work/shell/x/t.csv"

kill "$wm" 2>/dev/null
echo "relative-names-check: $failures failure(s)"
[ "$failures" -eq 0 ]
