#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# usage: debian-source.sh PACKAGE VERSION DIR
#
# Fetches Debian's source package PACKAGE at VERSION from the machine's own archive into DIR and
# unpacks it into DIR/source. A private apt state in DIR/apt holds the system's entries as
# deb-src, so that the machine's apt configuration stays as it is and no root is needed.
set -euo pipefail
[ $# -eq 3 ] || { sed -n 's/^# usage: //p' "$0" >&2; exit 2; }
package=$1 version=$2 dir=$3

mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial" "$dir/apt/sources"
shopt -s nullglob
for list in /etc/apt/sources.list.d/*.sources; do
    sed 's/^Types:.*/Types: deb-src/' "$list" >"$dir/apt/sources/$(basename "$list")"
done
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    sed -n 's/^deb[[:space:]]/deb-src /p' "$list" >"$dir/apt/sources/$(basename "$list")"
done
shopt -u nullglob
# As root apt would hand the download to its own user, who cannot write into DIR.
private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$dir/apt/sources"
         -o "Dir::State::Lists=$dir/apt/lists" -o "Dir::Cache=$dir/apt/cache"
         -o APT::Sandbox::User="$(id -un)")
echo "Fetching $package $version" >&2
apt-get -qq "${private[@]}" update </dev/null >&2
(cd "$dir" && apt-get -qq "${private[@]}" source --download-only "$package=$version" </dev/null >&2)
# apt has checked the files against the archive's signed index; dpkg-source only lacks the
# uploader's key to check the .dsc's own signature again.
dpkg-source -x "$dir/${package}_${version#*:}.dsc" "$dir/source" >"$dir/unpack.log" 2>&1 \
    || { cat "$dir/unpack.log" >&2; exit 1; }
