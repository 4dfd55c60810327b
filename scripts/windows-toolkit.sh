#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Cross-builds the toolkit for 64-bit Windows from Debian's own source of it, once, into the
# cache of toolkit-cache.sh, and prints the folder it is installed in.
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
# Nor the parts of the three libraries that the window never creates: its widgets are labels,
# buttons and pages in a main window, drawn by the Windows, Vista and Fusion styles and style
# sheets, its texts HTML, and it reads no image from a file. All that draws or lays out those
# stays, so the window looks as it does with the whole of them.
options+=(
    -no-feature-statemachine -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-big_codecs
    -no-feature-jalalicalendar -no-feature-hijricalendar -no-feature-topleveldomain
    -no-feature-transposeproxymodel -no-feature-concatenatetablesproxymodel
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-pdf
    -no-feature-movie -no-feature-picture -no-feature-systemtrayicon -no-feature-gif -no-feature-ico
    -no-feature-imageformat_ppm
    -no-feature-filesystemmodel -no-feature-graphicsview -no-feature-mdiarea -no-feature-calendarwidget
    -no-feature-keysequenceedit -no-feature-lcdnumber -no-feature-dial -no-feature-colordialog
    -no-feature-fontdialog -no-feature-errormessage -no-feature-progressdialog -no-feature-wizard
    -no-feature-splashscreen -no-feature-syntaxhighlighter -no-feature-undocommand -no-feature-commandlinkbutton
    -no-feature-toolbox -no-feature-textbrowser -no-feature-treewidget -no-feature-listwidget
    -no-feature-tablewidget -no-feature-columnview -no-feature-datawidgetmapper
    -no-feature-formlayout -no-feature-scroller -no-feature-itemmodeltester
)

source "$(dirname "$0")/toolkit-cache.sh"
toolkit_cache windows "$source_version" "$compiler_version" "${options[@]}"
prefix=$toolkit_dir/install
work=$toolkit_dir/work
bash "$(dirname "$0")/debian-source.sh" "$source_package" "$source_version" "$work"

build_toolkit() {
    mkdir -p "$work/build"
    cd "$work/build"
    # configure builds qmake with make, which takes its jobs from MAKEFLAGS only
    export MAKEFLAGS=-j$(nproc)
    "$work/source/configure" -prefix "$prefix" "${options[@]}" >"$work/configure.log" 2>&1 \
        || { tail -n 40 "$work/configure.log" >&2; return 1; }
    make -s >"$work/make.log" 2>&1 || { grep -m 20 -B 5 -i 'error' "$work/make.log" >&2; return 1; }
    make -s install >>"$work/make.log" 2>&1 || { tail -n 40 "$work/make.log" >&2; return 1; }
}

echo "Building the toolkit for Windows into $prefix on $(nproc) cores" >&2
(toolkit_build build_toolkit)
# The LGPL is the GPL with extra permissions, so its text needs the GPL's beside it.
cp "$work/source/LICENSE.LGPL3" "$work/source/LICENSE.GPL3" "$prefix/"
printf 'Built from Debian'\''s source package %s %s (%s) with %s\n' \
    "$source_package" "$source_version" "$(basename "$work/${source_package}_${source_version#*:}.dsc")" \
    "$compiler_version" >"$prefix/SOURCE"
toolkit_complete
