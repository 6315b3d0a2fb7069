# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that play the real program: it checks the tools, starts
# the calling script again inside a private X server, and lays out a program
# folder of the test's own as the game's setup leaves it (the program, the
# default set's sounds and the staged pictures of the built-in sets), with a
# home, settings and runtime folder no player's files can reach.
#
# The caller sets program, output and assets, and lists any tools it needs
# beyond the X ones in extra_tools, and close_helper (the program that asks a
# window to close). Afterwards: work, program (the copy), game_pid (empty),
# fail, window_named and close_program.

for tool in xvfb-run Xvfb xdotool import ${extra_tools:-}; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

if [[ "${QUANDRELO_PRIVATE_X:-}" != 1 ]]; then
  export QUANDRELO_PRIVATE_X=1
  exec timeout -k 5 240 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi

work=$(mktemp -d)
game_pid=
cleanup() {
  [[ -n "$game_pid" ]] && kill -9 "$game_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Reports on stderr, so a failure inside $(...) is seen too, and keeps the
# screen as it was for a look.
fail() {
  echo "FAIL: $*" >&2
  import -window root "$output/failure.png" 2>/dev/null
  [[ -f "$work/program.log" ]] && { echo "--- program output"; cat "$work/program.log"; } >&2
  exit 1
}

mkdir -p "$work/home/.config" "$work/runtime" "$output" "$work/program/plimsets"
chmod 700 "$work/runtime"
cp "$program" "$work/program/" || fail "cannot copy the program"
cp -r "$assets/plimsets/default" "$work/program/plimsets/" || fail "cannot copy the default set"
cp -r "$assets/ttemp" "$work/program/" || fail "cannot copy the staged sets"
program="$work/program/$(basename "$program")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb

# Waits for the visible window titled exactly $1 and prints its id.
window_named() {
  local found
  found=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  [[ -n "$found" ]] || fail "no window named \"$1\" appeared"
  echo "$found"
}

# Closes the window as a window manager's close box would and waits for a clean exit.
close_program() {
  "$close_helper" "$window" || fail "could not ask the window to close"
  for _ in $(seq 1 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the program still runs 10 s after its window was closed"
  wait "$game_pid"
  local status=$?
  game_pid=
  ((status == 0)) || fail "the program ended with exit code $status"
}
