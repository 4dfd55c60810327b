#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Cross-builds the toolkit for 64-bit Windows from Debian's own source of it, once, into the
# cache of toolkit-cache.sh, and prints the folder it is installed in.
set -euo pipefail

source_package=qtbase-opensource-src
# Debian builds its toolkit from that source, and its host tools (moc, rcc, uic) with it, which the
# build takes in place of building them anew: so the source is the version of the tools installed.
host_tools=(moc rcc uic qlalr tracegen qvkgen)
source_version=$(dpkg-query -W -f='${Version}' qtbase5-dev-tools)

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

# Changes to the source, each checked to have taken. configure would build qmake, and qtbase the
# other host tools for this machine, with a library of their own: together a sixth of the build, and
# the same programs as Debian's. And the Windows platform plugin, the dearest part per source file,
# two thirds of whose time went on reading the same headers, gets a precompiled header of its own:
# the libraries' one and the plugin's and Windows' headers that nearly every one of its files reads.
# One file asks for a newer Windows API than the others before it reads them, so it goes without.
skip_host_tools='$a\
host_tools = src_tools_bootstrap src_tools_moc src_tools_rcc src_tools_tracegen src_tools_qlalr src_tools_uic src_tools_qvkgen\
SUBDIRS -= $$host_tools\
for(sub, SUBDIRS): $${sub}.depends -= $$host_tools\
sub-tools.depends ='
debian_qmake='/^    if \[ "\$OPT_VERBOSE" = yes \]; then$/,/^    fi$/c\    cp /usr/lib/qt5/bin/qmake "$outpath/bin/qmake" || exit 2'
windows_plugin_pch_header='#include "../../../gui/kernel/qt_gui_pch.h"
#if defined __cplusplus
#include "qwindowscontext.h"
#include "qwindowsintegration.h"
#include "qwindowswindow.h"
#include "qwindowsscreen.h"
#include <QtGui/qaccessible.h>
#include "uiautomation/qwindowsuiautils.h"
#endif'
windows_plugin_pch='s|^load(qt_plugin)$|PRECOMPILED_HEADER = qwindowsplugin_pch.h\
SOURCES -= $$PWD/qwindowspointerhandler.cpp\
NO_PCH_SOURCES += $$PWD/qwindowspointerhandler.cpp\n&|'
# The two largest libraries, gui and widgets, compile their files sixteen at a time, each batch one
# file that includes them: nearly a quarter and nearly half less processor time. Left out are the
# files that include their own moc output or share a global static's name, and those whose file-wide
# using-directive or name clash would reach into the files after them.
unity_batches='unity_sources =
for(unity_source, SOURCES) {
    unity_path = $$absolute_path($$unity_source, $$_PRO_FILE_PWD_)
    unity_lines = $$cat($$unity_path, lines)
    contains(unity_path, ".*\\.cpp$"):exists($$unity_path):!contains(UNITY_EXCLUDED, $$basename(unity_path)): \
        !contains(unity_lines, "^$${LITERAL_HASH}include \".*\\.moc\"$"):!contains(unity_lines, ".*\\(QFactoryLoader,.*"): \
        unity_sources += $$unity_source
}
SOURCES -= $$unity_sources
unity_batch =
unity_count =
for(unity_source, unity_sources) {
    unity_batch += "$${LITERAL_HASH}include \"$$absolute_path($$unity_source, $$_PRO_FILE_PWD_)\""
    count(unity_batch, 16)|equals(unity_source, $$last(unity_sources)) {
        unity_count += x
        unity_file = $$OUT_PWD/unity_$$size(unity_count).cpp
        write_file($$unity_file, unity_batch)|error()
        SOURCES += $$unity_file
        unity_batch =
    }
}'
gui_batches='$a\
UNITY_EXCLUDED = qgridlayoutengine.cpp qcssparser.cpp qcssutil.cpp qimagescale.cpp qimagereader.cpp qtriangulator.cpp\
include(../unity_batches.pri)'
widgets_batches='$a\
UNITY_EXCLUDED = qaccessiblewidgets.cpp qstylesheetstyle.cpp qstylesheetstyle_default.cpp qfusionstyle.cpp\
include(../unity_batches.pri)'

source "$(dirname "$0")/toolkit-cache.sh"
toolkit_cache windows "$source_version" "$compiler_version" "${options[@]}" "${host_tools[@]}" \
    "$skip_host_tools" "$debian_qmake" "$windows_plugin_pch_header" "$windows_plugin_pch" \
    "$unity_batches" "$gui_batches" "$widgets_batches"
prefix=$toolkit_dir/install
work=$toolkit_dir/work
bash "$(dirname "$0")/debian-source.sh" "$source_package" "$source_version" "$work"

# edit_source FILE SED_SCRIPT LINE: edits a file of the source, and stops where LINE is not in it then.
edit_source() {
    sed -i "$2" "$work/source/$1"
    if ! grep -qxF "$3" "$work/source/$1"; then
        echo "$1 reads differently now; look at $2 again" >&2
        exit 1
    fi
}
edit_source configure "$debian_qmake" '    cp /usr/lib/qt5/bin/qmake "$outpath/bin/qmake" || exit 2'
edit_source src/src.pro "$skip_host_tools" 'src_tools_bootstrap.subdir = tools/bootstrap'
echo "$windows_plugin_pch_header" >"$work/source/src/plugins/platforms/windows/qwindowsplugin_pch.h"
edit_source src/plugins/platforms/windows/windows.pro "$windows_plugin_pch" \
    'NO_PCH_SOURCES += $$PWD/qwindowspointerhandler.cpp'
echo "$unity_batches" >"$work/source/src/unity_batches.pri"
edit_source src/gui/gui.pro "$gui_batches" 'include(../unity_batches.pri)'
edit_source src/widgets/widgets.pro "$widgets_batches" 'include(../unity_batches.pri)'

build_toolkit() {
    mkdir -p "$work/build"
    cd "$work/build"
    # configure's own makes, and those the Makefiles start, take their jobs from MAKEFLAGS only
    export MAKEFLAGS=-j$(nproc)
    "$work/source/configure" -prefix "$prefix" "${options[@]}" >"$work/configure.log" 2>&1 \
        || { tail -n 40 "$work/configure.log" >&2; return 1; }
    mkdir -p "$prefix/bin"
    local tool
    for tool in "${host_tools[@]}"; do
        cp "/usr/lib/qt5/bin/$tool" "$prefix/bin/"
    done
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
