#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program on a private X server, from a program folder of its
# own as the game's setup leaves it: the first start installs the built-in
# sets and asks about online competition, and Yes opens the competition setup
# when the main window becomes active; the window appears with a drawn board,
# a click changes the board, closing the window ends the program with exit
# code 0, and what it saved is there again after a restart.
#
# usage: program_smoke_test.sh PROGRAM CLOSE-HELPER OUTPUT-FOLDER ASSETS-FOLDER
# Exit 77 (skipped) when the X tools are not installed.
set -uo pipefail

program=$1
close_helper=$2
output=$3
assets=$4

source "$(dirname "$0")/private_session.sh"

# Starts the program: sets game_pid.
launch_program() {
  "$program" >>"$work/program.log" 2>&1 &
  game_pid=$!
}

# Waits for the main window: sets window.
wait_for_main_window() {
  window=$(window_named 'Quandrelo 1\.5') || exit 1
  echo "window $window"
}

start_program() {
  launch_program
  wait_for_main_window
}

# The value of a key in the settings file, names matched in any case.
setting() { grep -i -m1 "^$1=" "$settings" | cut -d= -f2- | tr -d '\r'; }

# First start: the question comes before the main window. Yes is its default button.
launch_program
question=$(window_named 'Setup Online Competition\?') || exit 1
import -window "$question" "$output/smoke-first-run-question.png" 2>/dev/null
# On a busy machine a key can come before the window takes keys: pressed
# until the question has gone.
for _ in $(seq 1 10); do
  xdotool windowfocus --sync "$question" key --window "$question" Return 2>/dev/null
  for _ in $(seq 1 30); do
    xdotool search --onlyvisible --name '^Setup Online Competition\?$' | grep -qx "$question" || break 2
    sleep 0.1
  done
done
xdotool search --onlyvisible --name '^Setup Online Competition\?$' | grep -qx "$question" &&
  fail "the competition question stayed open after Return"
for set in Alternative Balls Bing LineUp Stars Triangles; do
  for file in author.txt background.jpg blocks.bmp; do
    [[ -s "$work/program/plimsets/$set/$file" ]] || fail "the first start did not install plimsets/$set/$file"
  done
done
[[ ! -e "$work/program/ttemp" ]] || fail "the staging folder is still there after the first start"
[[ "$(cat "$work/program/plimsets/Balls/author.txt")" == $'Koltaby\r\nBalls\r\n 16777215 \r' ]] ||
  fail "the author file of Balls is not as written"

# Becoming active, the main window opens the competition setup asked for.
wait_for_main_window
xdotool windowfocus --sync "$window"
setup=$(window_named 'Quandrelo Online Competition Setup') || exit 1
sleep 0.5
import -window root "$output/smoke-competition-setup.png" 2>/dev/null
xdotool windowfocus --sync "$setup" type --window "$setup" "Smoke Tester"
xdotool key --window "$setup" alt+o
for _ in $(seq 1 300); do
  xdotool search --onlyvisible --name '^Quandrelo Online Competition Setup$' >/dev/null || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Quandrelo Online Competition Setup$' >/dev/null &&
  fail "the competition setup stayed open after OK"

# Geometry of the window (no window manager: no frame, at its own position).
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window at $X,$Y size ${WIDTH}x$HEIGHT"
# A first start plays the medium board, 18 x 12 cells; the board surface sits
# 8 pixels into the client area, under the menu bar, inside a 2-pixel border.
board_width=$((18 * 30 + 5))
board_height=$((12 * 30 + 5))
[[ "$WIDTH" -eq $((board_width + 16)) ]] || fail "window width $WIDTH does not fit the medium board"
menu_height=$((HEIGHT - board_height - 16))
((menu_height > 0 && menu_height < 60)) || fail "window height $HEIGHT leaves no sensible menu bar"
cells_left=$((X + 8 + 2))
cells_top=$((Y + menu_height + 8 + 2))

shot() { import -window "$window" "$1" 2>/dev/null || fail "no screenshot"; }
# Wait until the first drawing has settled: two screenshots in a row agree.
shot "$output/smoke-before.png"
for _ in $(seq 1 20); do
  sleep 0.3
  shot "$work/settled.png"
  cmp -s "$work/settled.png" "$output/smoke-before.png" && break
  cp "$work/settled.png" "$output/smoke-before.png"
done
colours=$(/usr/bin/convert "$output/smoke-before.png" -format %k info:)
((colours > 16)) || fail "the window shows only $colours colours: no board drawn"

# Any click on a block changes the board: a group is cleared, or an isolated
# block takes one of the one-bombs. Try a few cells in case one misses (the
# first click after a closed window may only give the main window back its
# pointer); each is given ten seconds to show its turn.
changed=0
before=$(md5sum <"$output/smoke-before.png")
for cell in "9 6" "3 11" "15 2" "1 1" "18 12" "6 8"; do
  read -r column row <<<"$cell"
  x=$((cells_left + (column - 1) * 30 + 15))
  y=$((cells_top + (row - 1) * 30 + 15))
  xdotool mousemove --sync "$x" "$y" click 1
  deadline=$((SECONDS + 10))
  while ((SECONDS < deadline)); do
    shot "$output/smoke-after.png"
    if [[ "$(md5sum <"$output/smoke-after.png")" != "$before" ]]; then
      changed=1
      echo "clicking cell $column,$row changed the board"
      break 2
    fi
    sleep 0.1
  done
done
((changed)) || fail "no click changed the board"

close_program

settings=$(find "$XDG_CONFIG_HOME" -maxdepth 1 -name '*.ini' | head -n 1)
[[ -n "$settings" ]] || fail "closing left no settings file"
[[ "$(setting GamesStarted)" == 1 ]] || fail "a first start should count one game, the file says $(setting GamesStarted)"
[[ "$(setting FirstRun)" == False ]] || fail "the first start did not store FirstRun=False"
[[ "$(setting OnlineUserName)" == "Smoke Tester" ]] || fail "the setup window's OK did not store the online name"

# What a player's earlier sessions left behind must survive a restart: the
# chosen size, a high score, and a key this version does not know.
sed -i 's/^SizeOption=.*/SizeOption=1/; s/^1HighScore1=.*/1HighScore1=777/; s/^1HighName1=.*/1HighName1=Ada/' "$settings"
printf '[Extra]\nKeep=me\n' >>"$settings"

start_program
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH" -eq $((12 * 30 + 5 + 16)) ]] || fail "the restarted window ($WIDTH wide) does not show the stored small board"
close_program

[[ "$(setting GamesStarted)" == 2 ]] || fail "a second start should make two games started, the file says $(setting GamesStarted)"
[[ "$(setting SizeOption)" == 1 ]] || fail "the stored size was lost"
[[ "$(setting 1HighScore1)" == 777 && "$(setting 1HighName1)" == Ada ]] || fail "the stored high score was lost"
[[ "$(setting Keep)" == me ]] || fail "a key the program does not know was lost"

echo "PASS"
