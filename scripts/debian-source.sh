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
# A machine may list an archive both ways, with a Signed-By in one and none in the other; apt
# only warns about that, but two deb-src entries for it would be a conflict, so the one-line
# entry gives way.
deb822=(/etc/apt/sources.list.d/*.sources)
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    awk 'function note_stanza() { for (u in uris) for (s in suites) listed[u " " s]; delete uris; delete suites }
         FILENAME != LIST {
             if ($1 == "URIs:") for (i = 2; i <= NF; ++i) { uri = $i; sub(/\/+$/, "", uri); uris[uri] }
             if ($1 == "Suites:") for (i = 2; i <= NF; ++i) suites[$i]
             if (NF == 0) note_stanza()
             next
         }
         FNR == 1 { note_stanza() }
         $1 == "deb" {
             line = $0
             sub(/\[[^]]*\][[:space:]]*/, "", line)
             split(line, word)
             uri = word[2]; sub(/\/+$/, "", uri)
             if ((uri " " word[3]) in listed) next
             sub(/^deb[[:space:]]+/, "deb-src "); print
         }' LIST="$list" "${deb822[@]}" "$list" >"$dir/apt/sources/$(basename "$list")"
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
