#!/usr/bin/env bash
# Starts the Release programs as a user would, under a real X server with a window manager:
# each program STARTS times in a row (30 unless set), where a start passes when the program is
# still running after 3 s and then ends by this script's own kill; each program once under
# valgrind, which must report no error; and, in the accounting program, each window that the
# journal window opens is opened and closed OPENS times (20 unless set).
# Builds nothing: build the Release programs first (./run.sh does).
# Usage: scripts/start-check.sh [release build folder]
set -uo pipefail
cd "$(dirname "$0")/.."
here=$(pwd)
build=$(realpath "${1:-build/release}")
starts=${STARTS:-30}
opens=${OPENS:-20}
programs=(Calvorn Quorvel Varnok)

for program in "${programs[@]}"; do
  if [ ! -x "$build/apps/$program/$program" ]; then
    echo "start-check: no $build/apps/$program/$program; build the Release programs first (./run.sh)" >&2
    exit 2
  fi
done
scripts/install-deps.sh openbox valgrind xdotool wmctrl x11-utils >/dev/null

# Everything runs on one X server with one window manager, as on a desktop.
if [ -z "${START_CHECK_DISPLAY:-}" ]; then
  export START_CHECK_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The programs keep their settings in a home of their own, not in the user's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
failures=0

# Ends a program this script started; true when it was still running and ended by the kill.
end_by_kill() {
  local pid=$1 rc
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; rc=$?
    echo "  ended by itself, exit $rc"
    return 1
  fi
  kill -TERM "$pid"
  wait "$pid"; rc=$?
  if [ "$rc" -ne 143 ]; then
    echo "  exit $rc instead of the kill's 143"
    return 1
  fi
}

# The first visible window of a process, waiting up to the given seconds.
window_of() {
  local pid=$1 seconds=$2 id
  for _ in $(seq 1 $((seconds * 4))); do
    id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25
  done
  return 1
}

total=0
passed=0
for program in "${programs[@]}"; do
  ok=0
  for i in $(seq 1 "$starts"); do
    "$build/apps/$program/$program" >"$work/out.txt" 2>&1 &
    pid=$!
    sleep 3
    if end_by_kill "$pid"; then
      ok=$((ok + 1))
    else
      echo "$program: start $i failed"; tail -n 5 "$work/out.txt"
    fi
  done
  echo "$program: $ok of $starts starts"
  total=$((total + starts)); passed=$((passed + ok))
done
echo "starts: $passed of $total"
[ "$passed" -eq "$total" ] || failures=$((failures + 1))

# Each program's run under valgrind is its first start in a home of its own, so that what a
# first start alone does (registering the file type, writing the first settings) is checked too.
for program in "${programs[@]}"; do
  log="$work/valgrind-$program.txt"
  fresh="$work/valgrind-home-$program"
  mkdir -p "$fresh/.config"
  HOME="$fresh" XDG_CONFIG_HOME="$fresh/.config" \
    valgrind --error-exitcode=1 --suppressions="$here/scripts/start-check.supp" --log-file="$log" \
    "$build/apps/$program/$program" >/dev/null 2>&1 &
  pid=$!
  if ! window_of "$pid" 120 >/dev/null; then
    echo "valgrind $program: no window within 120 s"
  fi
  sleep 3
  end_by_kill "$pid" >/dev/null
  summary=$(grep -o "ERROR SUMMARY: [0-9]* errors" "$log" | tail -n 1)
  echo "valgrind $program: ${summary:-no summary}"
  if [ "$summary" != "ERROR SUMMARY: 0 errors" ]; then
    failures=$((failures + 1)); sed -n '1,60p' "$log"
  fi
done

source "$here/scripts/start-check-windows.sh"
check_journal_windows "$build/apps/Calvorn/Calvorn" "$opens" || failures=$((failures + 1))

kill "$wm" 2>/dev/null
if [ "$failures" -ne 0 ]; then
  echo "start-check: FAILED"
  exit 1
fi
echo "start-check: passed"
