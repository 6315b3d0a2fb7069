#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the server alone into a temporary prefix and checks its systemd
# unit as systemd would read it: `systemd-analyze verify` must pass, and the
# offline security review must rate its exposure 4.0 or lower.
#
# usage: service_unit_test.sh BUILD-FOLDER
# Exit 77 (skipped) when systemd-analyze is not installed.
set -uo pipefail

build=$1
command -v systemd-analyze >/dev/null || { echo "systemd-analyze is not installed (tools/setup installs systemd)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

# The install writes nothing into the build tree: take away the one file an
# older install left there, and make sure it stays away.
rm -f "$build/packaging/quandrelo-server.service"
TMPDIR="$work" cmake --install "$build" --prefix "$prefix" --component server >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: cmake --install failed"; exit 1; }
[[ ! -e "$build/packaging/quandrelo-server.service" ]] || { echo "FAIL: the install wrote the unit into the build tree"; exit 1; }
[[ -z "$(ls "$work" | grep quandrelo-unit)" ]] || { echo "FAIL: the install left its working folder behind"; exit 1; }
unit="$prefix/lib/systemd/system/quandrelo-server.service"
[[ -x "$prefix/bin/quandrelo-server" ]] || { echo "FAIL: bin/quandrelo-server was not installed"; exit 1; }
[[ -f "$unit" ]] || { echo "FAIL: the unit was not installed"; exit 1; }
grep -q "^ExecStart=$prefix/bin/quandrelo-server " "$unit" || { echo "FAIL: the unit does not start the installed program"; exit 1; }

# verify also asks man for the unit's Documentation= page, which the component installs.
MANPATH="$prefix/share/man" systemd-analyze verify "$unit" || { echo "FAIL: systemd-analyze verify"; exit 1; }

review=$(systemd-analyze security --offline=yes "$unit" 2>&1)
exposure=$(sed -n 's/.*Overall exposure level for quandrelo-server.service: \([0-9.]*\).*/\1/p' <<<"$review")
[[ -n "$exposure" ]] || { echo "$review"; echo "FAIL: no exposure level in the review"; exit 1; }
echo "exposure level: $exposure"
awk -v level="$exposure" 'BEGIN { exit !(level <= 4.0) }' || { echo "$review"; echo "FAIL: exposure $exposure is above 4.0"; exit 1; }
echo "PASS"
