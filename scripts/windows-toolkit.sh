#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Cross-builds the toolkit for 64-bit Windows from Debian's own source of it, once, into a
# cache outside the work tree, and prints the folder it is installed in. The folder's name
# carries the source's version and a hash of the compiler and the configure options, so a
# change of either builds it anew beside the old one.
set -euo pipefail

source_package=qtbase-opensource-src
# Debian builds its toolkit libraries from that source; the archive's version of them is the
# version of the source this build asks for, read from the lists apt already has.
source_version=$(apt-cache show --no-all-versions libqt5core5a | sed -n 's/^Version: //p' | head -n 1)
[ -n "$source_version" ] || { echo "apt knows no version of libqt5core5a; run apt-get update" >&2; exit 1; }

cross=x86_64-w64-mingw32
compiler_version="g++-mingw-w64-x86-64-posix $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"

# Only what the quiz and its tests use: no OpenGL, D-Bus, ICU, SQL, network or printing.
# Debian's source leaves out the tablet and SQLite code, so those have to be off.
options=(
    -xplatform win32-g++ -device-option "CROSS_COMPILE=$cross-"
    -opensource -confirm-license -release -shared -strip
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-openssl -no-zstd -no-vulkan -no-direct2d -no-freetype
    -no-sql-sqlite -no-feature-sql -no-feature-network -no-feature-printer -no-feature-xml
    -no-feature-concurrent -no-feature-tabletevent -no-libjpeg
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz
)

key=$(printf '%s\n' "$compiler_version" "${options[@]}" | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/legal-statistics-quiz
prefix=$cache_root/qt-windows-$source_version-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache_root/build-$source_version-$key
rm -rf "$prefix" "$work"
bash "$(dirname "$0")/debian-source.sh" "$source_package" "$source_version" "$work"

echo "Building the toolkit for Windows into $prefix on $(nproc) cores" >&2
mkdir -p "$work/build"
started=$(date +%s)
(
    cd "$work/build"
    # configure builds qmake with make, which takes its jobs from MAKEFLAGS only
    export MAKEFLAGS=-j$(nproc)
    "$work/source/configure" -prefix "$prefix" "${options[@]}" >"$work/configure.log" 2>&1 \
        || { tail -n 40 "$work/configure.log" >&2; exit 1; }
    make -s >"$work/make.log" 2>&1 || { grep -m 20 -B 5 -i 'error' "$work/make.log" >&2; exit 1; }
    make -s install >>"$work/make.log" 2>&1 || { tail -n 40 "$work/make.log" >&2; exit 1; }
)
# The LGPL is the GPL with extra permissions, so its text needs the GPL's beside it.
cp "$work/source/LICENSE.LGPL3" "$work/source/LICENSE.GPL3" "$prefix/"
printf 'Built from Debian'\''s source package %s %s (%s) with %s\n' \
    "$source_package" "$source_version" "$(basename "$work/${source_package}_${source_version#*:}.dsc")" \
    "$compiler_version" >"$prefix/SOURCE"
echo "toolkit built in $(($(date +%s) - started)) s" >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
