# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that play the real program on an X server: the
# player's hands. The caller defines fail and sets window to the main window.

# Gives window $1 the focus and presses key $2 until the window has gone.
# The keys go to whatever has the focus: a key sent to the window itself
# would find it destroyed before the key is released. On a busy machine a key
# can come before the window takes keys, so it is pressed again.
answer() {
  local id=$1 key=$2
  for _ in $(seq 1 20); do
    xdotool windowfocus --sync "$id" key "$key" 2>/dev/null
    gone_within "$id" 10 0.05 && return 0
  done
  fail "window $id stayed open after $key"
}

# True once window $1 no longer shows, looking $2 times, $3 seconds apart.
gone_within() {
  local id=$1
  for _ in $(seq 1 "$2"); do
    xdotool search --onlyvisible --class quandrelo | grep -qx "$id" || return 0
    sleep "$3"
  done
  return 1
}

# Waits up to $1 tenths of a second for a pop-up menu: the program's newest
# visible window other than the main one. Sets menu.
await_menu() {
  menu=
  for _ in $(seq 1 "$1"); do
    menu=$(xdotool search --onlyvisible --class quandrelo | grep -vx "$window" | tail -n 1)
    [[ -n "$menu" ]] && return 0
    sleep 0.1
  done
  return 1
}

# Right-clicks the board at screen point $1,$2 and picks the Plim Set whose
# access key is $3 from the menu that opens, then moves the pointer off the
# board so no group preview shows.
# Without a window manager the first click after the first run's message
# boxes may only give the main window back its pointer; then the second opens
# the menu. The set is chosen by its access key, not by counting entries: a
# menu opened under the pointer may already have one entry lit, and which one
# depends on when the pointer's moves arrive.
choose_plim_set() {
  local x=$1 y=$2 key=$3
  xdotool windowfocus --sync "$window"
  xdotool mousemove --sync "$x" "$y" click 3
  if ! await_menu 30; then
    xdotool key Escape click 3
    await_menu 300 || fail "right-clicking the board opened no menu"
  fi
  xdotool mousemove --sync 1200 1000
  # The access key picks the set as the menu closes; pressed again only while
  # the menu still shows, in case it came before the menu took keys.
  for _ in $(seq 1 10); do
    xdotool key --window "$menu" "$key" 2>/dev/null
    gone_within "$menu" 30 0.1 && return 0
  done
  fail "the Plim Sets menu stayed open after $key"
}
