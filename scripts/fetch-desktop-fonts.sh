#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Puts the fonts that KDE Plasma and GNOME hand their applications into the folder given, from
# Debian's packages but without installing them: installed, they would change the machine's
# default font for every other test.
set -euo pipefail

target=$(realpath -m "$1")
[ -f "$target/.complete" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
# apt-get download works without root, but needs the package lists a bare machine may not have yet.
if ! apt-get download -qq fonts-noto-core fonts-cantarell 2>/dev/null; then
    "${as_root[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
    apt-get download -qq fonts-noto-core fonts-cantarell 2>/dev/null
fi
for package in ./*.deb; do
    dpkg-deb -x "$package" unpacked
done
mkdir -p "$target"
cp unpacked/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf "$target/"
# Debian 12's Cantarell comes as a file per weight, Debian 13's as one variable font.
cantarell=unpacked/usr/share/fonts/opentype/cantarell
if [ -f "$cantarell/Cantarell-Regular.otf" ]; then
    cp "$cantarell/Cantarell-Regular.otf" "$target/"
else
    cp "$cantarell/Cantarell-VF.otf" "$target/"
fi
touch "$target/.complete"
