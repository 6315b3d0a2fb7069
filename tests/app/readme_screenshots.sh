#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures from the real program on a private X server, so
# they always show the game as it is: the medium board of the default set, the
# same board in another Plim Set, the results window of a finished game and
# the high-score table. Each picture is cropped to its window and saved in
# OUTPUT-FOLDER; the test fails when one is missing or shows next to nothing.
# With QUANDRELO_UPDATE_SCREENSHOTS=1 the pictures are also stripped of their
# metadata and copied into docs/screenshots/ of SOURCE-FOLDER.
#
# usage: readme_screenshots.sh PROGRAM CLOSE-HELPER OUTPUT-FOLDER ASSETS-FOLDER SOURCE-FOLDER
# Exit 77 (skipped) when the X tools are not installed.
set -uo pipefail

program=$1
close_helper=$2
output=$3
assets=$4
source_folder=$5

extra_tools=/usr/bin/convert
source "$(dirname "$0")/private_session.sh"
source "$(dirname "$0")/x_player.sh"

rm -f "$output"/{board,plim-set,results,high-scores,failure}.png

settings="$work/home/.config/$(basename "$program").ini"
export SDL_AUDIODRIVER=dummy

# Starts the program and waits for its main window: sets game_pid and window.
# The first start asks about online competition before the window shows: No,
# then OK to the note that follows.
start_program() {
  "$program" >>"$work/program.log" 2>&1 &
  game_pid=$!
  if [[ "${1:-}" == first ]]; then
    local question note
    question=$(window_named 'Setup Online Competition\?') || exit 1
    answer "$question" n
    note=$(window_named 'FYI') || exit 1
    answer "$note" Return
  fi
  window=$(window_named 'Quandrelo 1\.5') || exit 1
}

# Saves window $1 as $2 once its drawing has settled: two shots in a row agree.
shoot() {
  local id=$1 file=$2
  import -window "$id" "$file" 2>/dev/null || fail "no screenshot of window $id"
  for _ in $(seq 1 20); do
    sleep 0.2
    import -window "$id" "$work/settled.png" 2>/dev/null || fail "no screenshot of window $id"
    cmp -s "$work/settled.png" "$file" && return 0
    cp "$work/settled.png" "$file"
  done
  fail "window $id kept changing: $(basename "$file") is not settled"
}

# The board's cells on screen: sets cells_left and cells_top for a board of $1 x $2
# cells. Without a window manager the window has no frame; the board surface
# sits 8 pixels into the client area, under the menu bar, inside a 2-pixel border.
find_cells() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local menu_height=$((HEIGHT - ($2 * 30 + 5) - 16))
  ((menu_height > 0 && menu_height < 60)) || fail "window height $HEIGHT does not fit a board of $2 rows"
  cells_left=$((X + 8 + 2))
  cells_top=$((Y + menu_height + 8 + 2))
}

# ---- The board and a Plim Set: a first start plays the medium board. ----
start_program first
find_cells 18 12
shoot "$window" "$output/board.png"

# Stars, from the board's pop-up menu.
choose_plim_set $((cells_left + 100)) $((cells_top + 300)) s
for _ in $(seq 1 300); do
  import -window "$window" "$work/switched.png" 2>/dev/null
  cmp -s "$work/switched.png" "$output/board.png" || break
  sleep 0.1
done
shoot "$window" "$output/plim-set.png"
close_program
grep -qi '^PlimSet=stars' "$settings" || fail "choosing Stars from the menu did not switch the set"

# ---- A finished game: the small board with three block types ends fastest. ----
sed -i 's/^SizeOption=.*/SizeOption=1/; s/^BlockTypes=.*/BlockTypes=3/; s/^PlimSet=.*/PlimSet=default/; s/^Name=.*/Name=Player/' \
  "$settings"
# A few earlier games, so the table shows more than dashes.
sed -i 's/^1HighScore1=.*/1HighScore1=2210/; s/^1HighName1=.*/1HighName1=Ada/;
        s/^1HighScore2=.*/1HighScore2=1385/; s/^1HighName2=.*/1HighName2=Grace/;
        s/^1HighScore3=.*/1HighScore3=640/; s/^1HighName3=.*/1HighName3=Linus/' "$settings"
start_program
find_cells 12 8

# Click every cell, bottom row first, until the results window shows. A click
# on a lone block spends a one-bomb or shows the skull; both are part of a game.
# The clicks are sent to the main window itself, so one that comes as the
# results window opens is refused by it rather than landing on its buttons.
# A row's clicks go in one call: on a busy machine starting a program per
# click took minutes.
results=
for _ in $(seq 1 30); do
  for row in 8 7 6 5 4 3 2 1; do
    results=$(xdotool search --onlyvisible --name '^Game Results$' | head -n 1)
    [[ -n "$results" ]] && break 2
    clicks=()
    for column in 1 2 3 4 5 6 7 8 9 10 11 12; do
      clicks+=(mousemove --sync $((cells_left + (column - 1) * 30 + 15)) $((cells_top + (row - 1) * 30 + 15))
        click --window "$window" 1)
    done
    xdotool "${clicks[@]}"
  done
done
[[ -n "$results" ]] || results=$(window_named 'Game Results') || exit 1
shoot "$results" "$output/results.png"
answer "$results" Return

# A score that earns a place asks for a name and opens the table by itself;
# otherwise F6 opens it.
table=
for _ in $(seq 1 100); do
  entry=$(xdotool search --onlyvisible --name '^YOU GOT A HIGH SCORE!$' | head -n 1)
  if [[ -n "$entry" ]]; then
    answer "$entry" Return
    table=$(window_named 'Quandrelo High Scores! -- .*') || exit 1
    break
  fi
  table=$(xdotool search --onlyvisible --name '^Quandrelo High Scores! -- ' | head -n 1)
  [[ -n "$table" ]] && break
  sleep 0.1
done
if [[ -z "$table" ]]; then
  xdotool windowfocus --sync "$window" key --window "$window" F6
  table=$(window_named 'Quandrelo High Scores! -- .*') || exit 1
fi
xdotool mousemove --sync 1200 1000
shoot "$table" "$output/high-scores.png"
answer "$table" Escape
close_program

# ---- Every picture shows a window's worth of drawing. ----
for name in board plim-set results high-scores; do
  file="$output/$name.png"
  [[ -s "$file" ]] || fail "$name.png was not written"
  read -r width height colours < <(/usr/bin/convert "$file" -format '%w %h %k' info:)
  ((width >= 200 && height >= 150)) || fail "$name.png is only ${width}x$height"
  ((colours > 16)) || fail "$name.png shows only $colours colours"
  echo "$name.png: ${width}x$height, $colours colours"
done
cmp -s "$output/board.png" "$output/plim-set.png" && fail "the board looks the same in the other Plim Set"

if [[ "${QUANDRELO_UPDATE_SCREENSHOTS:-}" == 1 ]]; then
  mkdir -p "$source_folder/docs/screenshots"
  for name in board plim-set results high-scores; do
    /usr/bin/convert "$output/$name.png" -strip -define png:compression-level=9 \
      "$source_folder/docs/screenshots/$name.png" || fail "cannot copy $name.png into the source tree"
  done
  echo "copied the pictures into $source_folder/docs/screenshots/"
fi

echo "PASS"
