# Part of start-check.sh: opens and closes each window that the accounting program's journal
# window opens, by clicking its buttons as a user would. Expects start-check.sh's X server,
# window manager and helpers (end_by_kill, window_of).

# The buttons of the journal window at its start-up size, as offsets from its client area's
# top-left corner: the window panel and the calculator image beside it.
journal_buttons=(
  "general journal:962:71"
  "T-account:962:111"
  "running balance:962:150"
  "trial balance:962:195"
  "income statement:962:235"
  "balance sheet:962:275"
  "unreconciled entries:962:319"
  "reduced calculator:1079:187"
)

# Visible windows of a process, one id a line.
windows_of() {
  xdotool search --onlyvisible --pid "$1" 2>/dev/null | sort
}

# Waits until the process shows a window that is not in the given list; prints its id.
new_window() {
  local pid=$1 known=$2 id
  for _ in $(seq 1 80); do
    for id in $(windows_of "$pid"); do
      grep -qx "$id" <<<"$known" || { echo "$id"; return 0; }
    done
    sleep 0.25
  done
  return 1
}

# Closes a window through the window manager, as its close box does, and waits until it is gone.
close_window() {
  local pid=$1 id=$2
  wmctrl -i -c "$id"
  for _ in $(seq 1 40); do
    windows_of "$pid" | grep -qx "$id" || return 0
    sleep 0.25
  done
  return 1
}

check_journal_windows() {
  local exe=$1 opens=$2 pid main x y entry name dx dy i id ok failed=0
  "$exe" >/dev/null 2>&1 &
  pid=$!
  main=$(window_of "$pid" 30) || { echo "journal windows: Calvorn showed no window"; return 1; }
  sleep 2
  x=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
  local base
  base=$(windows_of "$pid")
  for entry in "${journal_buttons[@]}"; do
    IFS=: read -r name dx dy <<<"$entry"
    ok=0
    for i in $(seq 1 "$opens"); do
      xdotool mousemove $((x + dx)) $((y + dy)) click 1
      if id=$(new_window "$pid" "$base") && close_window "$pid" "$id" && kill -0 "$pid" 2>/dev/null; then
        ok=$((ok + 1))
      else
        echo "  $name: open $i failed"
        kill -0 "$pid" 2>/dev/null || break
      fi
      # A user's next click comes a moment later.
      sleep 0.3
    done
    echo "journal windows: $name opened and closed $ok of $opens times"
    [ "$ok" -eq "$opens" ] || failed=1
    kill -0 "$pid" 2>/dev/null || break
  done
  end_by_kill "$pid" || failed=1
  return "$failed"
}
