#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix, makes the prefix read-only and
# plays the installed program as a player who cannot write there: it starts
# from the link in bin/, gets its own copy of the sets under $XDG_DATA_HOME,
# switches sets, and finds a set the player added to that copy. The analyser
# in bin/ answers from the read-only prefix. The launcher entry and the
# software centre's description must pass their validators, and every
# language the game is translated into has its help page, launcher texts and
# description.
#
# usage: install_test.sh BUILD-FOLDER CLOSE-HELPER LANGUAGES (de,fr,pt_BR,...)
# Exit 77 (skipped) when the tools it needs are not installed.
set -uo pipefail

build=$1
close_helper=$2
languages=${3:-}
app_id=org.quandrelo.Quandrelo

fail() {
  echo "FAIL: $*"
  [[ -f "${work:-}/program.log" ]] && { echo "--- program output"; cat "$work/program.log"; }
  exit 1
}

# ---- The part run as the player, inside a private X server. ----
if [[ "${QUANDRELO_INSTALL_PLAYER:-}" == 1 ]]; then
  work=$QUANDRELO_INSTALL_WORK
  prefix="$work/prefix"
  data="$XDG_DATA_HOME/quandrelo"
  game_pid=
  trap '[[ -n "$game_pid" ]] && kill -9 "$game_pid" 2>/dev/null' EXIT
  export QT_QPA_PLATFORM=xcb
  source "$work/x_player.sh"

  touch "$prefix/lib/quandrelo/probe" 2>/dev/null && fail "the player can write into the installed program folder"

  setting() { grep -i -m1 "^$1=" "$settings" | cut -d= -f2- | tr -d '\r'; }
  start_program() {
    "$prefix/bin/quandrelo" >>"$work/program.log" 2>&1 &
    game_pid=$!
    if [[ "${1:-}" == first ]]; then
      # The first run installs the built-in sets, then asks whether to compete
      # online before the main window shows: No, then OK to the note after it.
      local question note
      question=$(timeout 20 xdotool search --sync --onlyvisible --name '^Setup Online Competition\?$' | head -n 1)
      [[ -n "$question" ]] || fail "the first start asked no competition question"
      answer "$question" n
      note=$(timeout 20 xdotool search --sync --onlyvisible --name '^FYI$' | head -n 1)
      [[ -n "$note" ]] || fail "answering No showed no note"
      answer "$note" Return
    fi
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quandrelo 1\.5$' | head -n 1)
    [[ -n "$window" ]] || fail "the installed program showed no window"
  }
  close_program() {
    "$close_helper" "$window" || fail "could not ask the window to close"
    for _ in $(seq 1 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "the program still runs 10 s after its window was closed"
    wait "$game_pid"
    local status=$?
    game_pid=
    ((status == 0)) || fail "the program ended with exit code $status"
  }

  # First start: the player's copy of the sets appears, and the first run
  # installs the built-in sets into it.
  start_program first
  settings=$(find "$XDG_CONFIG_HOME" -maxdepth 1 -name '*.ini' | head -n 1)
  [[ -n "$settings" ]] || fail "the first start saved no settings file"
  for sound in block bomb buzz clear highscore lose newgame streak win; do
    [[ -f "$data/plimsets/default/$sound.wav" ]] || fail "the player's copy lacks plimsets/default/$sound.wav"
  done
  # The built-in sets arrive staged in ttemp/, or already moved into their set
  # folders by the first run: either way all twelve pictures reached the player.
  pictures=$(find "$data/ttemp" "$data/plimsets" -type f ! -path "$data/plimsets/default/*" | wc -l)
  ((pictures >= 12)) || fail "only $pictures of the built-in sets' 12 pictures reached the player's folder"
  [[ -f "$data/plimsets/Balls/author.txt" && -f "$data/plimsets/Balls/blocks.bmp" ]] ||
    fail "the first run did not install the Balls set into the player's folder"
  # The start's own save lands once the window has shown.
  for _ in $(seq 1 50); do [[ -n "$(setting RunDirectory)" ]] && break; sleep 0.1; done
  [[ "$(setting RunDirectory)" == "$prefix/lib/quandrelo/" ]] ||
    fail "the program folder is \"$(setting RunDirectory)\", not the installed one behind the link"

  # Switch to Stars from the board's pop-up menu.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  choose_plim_set $((X + 100)) $((Y + HEIGHT - 60)) s
  close_program
  [[ "$(setting PlimSet)" == stars ]] || fail "switching to Stars left PlimSet=$(setting PlimSet)"

  # A set of the player's own, in their copy, is kept as the current set.
  mkdir -p "$data/plimsets/mine"
  cp "$prefix/lib/quandrelo/ttemp/triblock.bmp" "$data/plimsets/mine/blocks.bmp"
  cp "$prefix/lib/quandrelo/ttemp/triback.jpg" "$data/plimsets/mine/background.jpg"
  sed -i 's/^PlimSet=.*/PlimSet=mine/' "$settings"
  start_program
  close_program
  [[ "$(setting PlimSet)" == mine ]] || fail "the player's own set was not kept: PlimSet=$(setting PlimSet)"
  [[ "$(setting GamesStarted)" == 2 ]] || fail "two starts counted $(setting GamesStarted) games"
  echo "PASS"
  exit 0
fi

# ---- The part run by the test: install, check the files, hand over. ----
for tool in xvfb-run Xvfb xdotool desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }

program_folder="$prefix/lib/quandrelo"
[[ -x "$program_folder/quandrelo" ]] || fail "no executable in lib/quandrelo/"
[[ "$(readlink -f "$prefix/bin/quandrelo")" == "$(readlink -f "$program_folder/quandrelo")" ]] ||
  fail "bin/quandrelo does not lead to the installed program"
[[ $(find "$program_folder/plimsets/default" -name '*.wav' | wc -l) -eq 9 ]] || fail "plimsets/default/ lacks sounds"
[[ $(find "$program_folder/ttemp" -type f | wc -l) -eq 12 ]] || fail "ttemp/ does not hold the 12 staged pictures"
for language in de fr es it pt_BR ru; do
  [[ -s "$program_folder/translations/quandrelo_$language.qm" ]] || fail "no translation for $language in translations/"
done

desktop="$prefix/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "the launcher entry does not validate"
grep -qx "Exec=$prefix/bin/quandrelo" "$desktop" || fail "the launcher entry does not start the installed program"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the metainfo does not validate"; }
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
[[ -f "$program_folder/help/help.html" ]] || fail "no English help page"
for language in ${languages//,/ }; do
  [[ -f "$program_folder/help/help.$language.html" ]] || fail "no help page in $language"
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "the launcher entry has no $key in $language"
  done
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no summary in $language"
  grep -q "<p xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no description in $language"
done
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ -f "$icon" ]] || fail "no ${size}x$size icon"
  [[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] || fail "the ${size}x$size icon is no PNG"
done

chmod -R a-w "$prefix"
solve_answer=$("$prefix/bin/quandrelo-solve" S3-2026-12-14 --seconds 0 --json 2>&1) ||
  fail "the installed analyser failed: $solve_answer"
[[ "$solve_answer" == '{"code":"S3-2026-12-14",'* ]] || fail "the installed analyser answered: $solve_answer"
cp "$close_helper" "$work/close-window"
cp "$0" "$work/install_test.sh"
cp "$(dirname "$0")/../app/x_player.sh" "$work/x_player.sh"
chmod 755 "$work/close-window" "$work/install_test.sh"
mkdir -p "$work/home/.config" "$work/home/.local/share" "$work/runtime"
chmod 700 "$work/runtime"
touch "$work/program.log"

as_player=()
if [[ $(id -u) -eq 0 ]]; then
  # Root writes through any permission bits: play as a user who cannot.
  player=nobody
  group=$(id -gn nobody)
  chown -R "$player:$group" "$work/home" "$work/runtime" "$work/program.log"
  as_player=(setpriv --reuid="$player" --regid="$group" --clear-groups --reset-env --)
fi

# The sanitizers' settings of a sanitizer build's test run reach the player too.
sanitizer_settings=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [[ -n "${!name:-}" ]] && sanitizer_settings+=("$name=${!name}")
done

"${as_player[@]}" env "${sanitizer_settings[@]}" \
  PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/runtime" \
  QUANDRELO_INSTALL_PLAYER=1 QUANDRELO_INSTALL_WORK="$work" \
  timeout -k 5 240 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  bash "$work/install_test.sh" "$build" "$work/close-window"
