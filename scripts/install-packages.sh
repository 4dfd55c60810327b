#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs those of the named Debian packages that are not installed yet.
set -euo pipefail

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
echo "Installing ${missing[*]}"
# apt waits for dpkg's lock but not for that of its lists, which another of these scripts running at
# the same time may hold: they take turns here, one lock for each system (this machine's, or a root's of
# scripts/in-debian.sh, which shares /tmp).
source "$(dirname "$0")/take-turn.sh"
take_turn "${TMPDIR:-/tmp}/legal-statistics-quiz-apt-$(stat -c %d-%i /var/lib/dpkg).lock" "apt"
"${as_root[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}" </dev/null
