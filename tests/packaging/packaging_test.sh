#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The parts of a release a packager relies on, checked on the built tree:
# - each program answers --version (its version and licence) and --help, and
#   exits without needing a display: the game opens no window for them;
# - the manual pages format without a warning, carry the version and release
#   date, and describe every option their program's --help lists;
# - the version and release date stand in one place: the metainfo and
#   debian/changelog agree with CMakeLists.txt;
# - nothing installed names a web address unless a packager chose one, and
#   the installed programs carry no run path.
#
# usage: packaging_test.sh SOURCE-FOLDER BUILD-FOLDER VERSION RELEASE-DATE
set -uo pipefail

source=$1 build=$2 version=$3 date=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Without a display: a game that tried to open its window would fail here.
run_bare() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$@"; }

declare -A page=([quandrelo]=man/quandrelo.6 [quandrelo-solve]=man/quandrelo-solve.6 [quandrelo-server]=man/quandrelo-server.8)
for program in quandrelo quandrelo-solve quandrelo-server; do
  answer=$(run_bare "$build/$program" --version 2>&1)
  status=$?
  ((status == 0)) || fail "$program --version exited with $status: $answer"
  [[ "$(head -n 1 <<<"$answer")" == "$program $version" ]] || fail "$program --version begins \"$(head -n 1 <<<"$answer")\""
  grep -q 'GPL-3.0-or-later' <<<"$answer" || fail "$program --version names no licence"

  usage=$(run_bare "$build/$program" --help 2>&1)
  status=$?
  ((status == 0)) || fail "$program --help exited with $status: $usage"
  grep -q -- '--version' <<<"$usage" || fail "$program --help does not list --version"

  manual="$build/${page[$program]}"
  [[ -f "$manual" ]] || { fail "no manual page $manual"; continue; }
  grep -q "^\.TH .* \"$date\" \"Quandrelo $version\"" "$manual" || fail "${page[$program]} names another version or date"
  # Every long option --help lists is described in the manual page.
  for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$usage" | sort -u); do
    grep -qF -- "${option//-/\\-}" "$manual" || fail "${page[$program]} does not describe $option"
  done
  if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || fail "${page[$program]} formats with warnings: $warnings"
  fi
done

metainfo="$build/packaging/org.quandrelo.Quandrelo.metainfo.xml"
grep -q "<release version=\"$version\" date=\"$date\"/>" "$metainfo" || fail "the metainfo's release is not $version of $date"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo names no project licence"
changelog_version=$(sed -n '1s/^quandrelo (\([^)-]*\).*/\1/p' "$source/debian/changelog")
[[ "$changelog_version" == "$version" ]] || fail "debian/changelog is at version \"$changelog_version\", CMakeLists.txt at $version"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$source/COPYING" && grep -q 'Version 3, 29 June 2007' "$source/COPYING" ||
  fail "COPYING does not hold the GPL version 3"

DESTDIR="$work/staged" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
staged="$work/staged/usr"
if ! grep -q '^QUANDRELO_HOMEPAGE:STRING=..*' "$build/CMakeCache.txt"; then
  addresses=$(grep -rnoE 'https?://[^ "<]+' "$staged/share/metainfo" "$staged/share/applications" "$staged/lib/systemd" 2>/dev/null)
  [[ -z "$addresses" ]] || fail "installed files name web addresses nobody chose: $addresses"
fi
while IFS= read -r -d '' binary; do
  head -c 4 "$binary" | grep -q 'ELF' || continue
  paths=$(readelf -d "$binary" | grep -E 'RPATH|RUNPATH')
  [[ -z "$paths" ]] || fail "${binary#"$work/staged"} carries a run path: $paths"
done < <(find "$staged" -type f -perm -u+x -print0)

((failures == 0)) || exit 1
echo "PASS"
