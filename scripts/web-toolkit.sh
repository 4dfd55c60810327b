#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Builds Debian 13's qt6-base for WebAssembly with Debian 13's emscripten, once, into the cache of
# toolkit-cache.sh, and prints the folder it is installed in. Runs on Debian 13, where web.sh takes
# it: from Qt 6.5 on, widgets are drawn without WebGL.
set -euo pipefail
cd "$(dirname "$0")/.."

# The host tools (moc, rcc, uic) come from qt6-base-dev-tools and must match the source exactly.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
host_cmake_dir=$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")
host_cmake_dir=$(dirname "$host_cmake_dir")
emscripten_root=/usr/share/emscripten
emscripten_version=$(cat "$emscripten_root/emscripten-version.txt")

# Everything past the first line is left out to shrink what a student downloads: modules, widgets,
# formats and features the quiz never uses (README.md gives what each saves), and size over speed
# (which also drops WebAssembly SIMD, so that older browsers run it too). The wasm platform itself
# needs regularexpression. OpenGL goes too: the window is drawn into a 2D canvas. Sources are compiled
# in batches (-unity-build), which takes a quarter less processor time for a program of the same size.
options=(
    -platform wasm-emscripten -qt-host-path /usr -static -release -no-feature-thread -nomake examples -nomake tests
    -optimize-size -no-feature-sse2
    -no-dbus -no-feature-network -no-feature-sql -no-feature-testlib -no-feature-concurrent -no-feature-xml
    -no-feature-printsupport -no-feature-jpeg -no-feature-gif -no-feature-ico
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog -no-feature-wizard
    -no-feature-calendarwidget -no-feature-mdiarea -no-feature-pdf -no-feature-vulkan
    -no-feature-mimetype -no-feature-treeview -no-feature-tableview -no-feature-listview -no-feature-columnview
    -no-feature-combobox -no-feature-fontcombobox -no-feature-spinbox -no-feature-datetimeedit
    -no-feature-textedit -no-feature-graphicsview -no-feature-dockwidget -no-feature-tabbar -no-feature-tabwidget
    -no-feature-toolbox -no-feature-splitter -no-feature-dial -no-feature-lcdnumber -no-feature-progressbar
    -no-feature-messagebox -no-feature-inputdialog -no-feature-progressdialog -no-feature-errormessage
    -no-feature-dialogbuttonbox -no-feature-keysequenceedit -no-feature-undocommand -no-feature-completer
    -no-feature-splashscreen -no-feature-statusbar -no-feature-sizegrip -no-feature-systemtrayicon
    -no-feature-commandlinkbutton -no-feature-syntaxhighlighter -no-feature-imageformat_bmp
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm -no-feature-movie -no-feature-sessionmanager
    -no-feature-jalalicalendar -no-feature-islamiccivilcalendar
    -no-feature-menubar -no-feature-toolbar -no-feature-contextmenu -no-feature-lineedit -no-feature-rubberband
    -no-feature-whatsthis -no-feature-tooltip -no-feature-groupbox -no-feature-buttongroup -no-feature-checkbox
    -no-feature-picture -no-feature-desktopservices -no-feature-effects -no-feature-animation
    -no-opengl -no-feature-png -no-feature-gestures -unity-build
)

# Changes to the source, each checked to have taken. The toolkit's own DejaVu faces are dead weight
# once the program brings PT Sans: a sixth of the download. The quiz speaks to screen readers through
# the page's live region, in Ukrainian; the toolkit's own accessibility layer would put an English
# "Enable Screen Reader" button in every reader's tree, and once on, radio buttons without names. And
# the styles' built-in images (the common, macOS and Fusion styles' icons for file dialogs, message
# boxes, title bars and docks), none of which the quiz draws, are a fifth of the packed program.
# Without OpenGL, the platform would lose its backing store, which draws into the 2D canvas and needs
# none, though it is built only with OpenGL: it is built in the OpenGL context's place, and the
# context's and the texture blitter's headers, which nothing there uses, are no longer included.
wasm_platform=src/plugins/platforms/wasm
drop_own_fonts='/^qt_internal_add_resource(QWasmIntegrationPlugin "wasmfonts"/,/^)/d'
drop_enable_button='s/QWasmAccessibility::addAccessibilityEnableButton(window());/{}/'
drop_style_images='/^qt_internal_add_resource(Widgets "qstyle/,/^)/d'
drop_style_images_init='/^    Q_INIT_RESOURCE(qstyle);$/d'
raster_backing_store='s/^        qwasmopenglcontext\.cpp qwasmopenglcontext\.h$/        qwasmbackingstore.cpp qwasmbackingstore.h/'
drop_gl_context_include='/^#include "qwasmopenglcontext.h"$/d'
drop_gl_blitter_include='/^#include <QtOpenGL\/qopengltextureblitter.h>$/d'

source scripts/toolkit-cache.sh
toolkit_cache wasm "${version%%+*}" "$version" "$emscripten_version" "${options[@]}" "$drop_own_fonts" \
    "$drop_enable_button" "$drop_style_images" "$drop_style_images_init" "$raster_backing_store" \
    "$drop_gl_context_include" "$drop_gl_blitter_include"
prefix=$toolkit_dir/install
work=$toolkit_dir/work
bash scripts/debian-source.sh qt6-base "$version" "$work"

# patch_source FILE SED_SCRIPT PATTERN: edits a file of the source, and stops where PATTERN is still in it.
patch_source() {
    sed -i "$2" "$work/source/$1"
    if grep -qF "$3" "$work/source/$1"; then
        echo "$1 reads differently now; look at $2 again" >&2
        exit 1
    fi
}
patch_source "$wasm_platform/CMakeLists.txt" "$drop_own_fonts" '"wasmfonts"'
patch_source "$wasm_platform/qwasmwindow.cpp" "$drop_enable_button" 'addAccessibilityEnableButton'
patch_source src/widgets/CMakeLists.txt "$drop_style_images" 'qt_internal_add_resource(Widgets "qstyle'
patch_source src/widgets/kernel/qapplication.cpp "$drop_style_images_init" 'Q_INIT_RESOURCE(qstyle)'
patch_source "$wasm_platform/CMakeLists.txt" "$raster_backing_store" 'qwasmopenglcontext.cpp'
patch_source "$wasm_platform/qwasmintegration.cpp" "$drop_gl_context_include" 'qwasmopenglcontext.h'
patch_source "$wasm_platform/qwasmwindow.h" "$drop_gl_blitter_include" 'qopengltextureblitter.h'

# Qt wants an emsdk folder, for its own build and for every program built with it: the version it
# asks of $EMSDK/upstream/emscripten/emcc, emscripten's CMake files there, and those run em-config
# beside themselves. Debian's emscripten is laid out differently, so a folder stands in, kept beside
# the toolkit, whose upstream/emscripten is Debian's.
emsdk=$toolkit_dir/emsdk
mkdir -p "$emsdk/upstream"
echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$emsdk/.emscripten"
ln -s "$emscripten_root" "$emsdk/upstream/emscripten"

build_toolkit() {
    mkdir -p "$work/build"
    cd "$work/build"
    export EMSDK=$emsdk EMSCRIPTEN=$emscripten_root
    "$work/source/configure" -prefix "$prefix" "${options[@]}" -- \
        "-DCMAKE_TOOLCHAIN_FILE=$emscripten_root/cmake/Modules/Platform/Emscripten.cmake" \
        "-DQT_HOST_PATH_CMAKE_DIR=$host_cmake_dir" >"$toolkit_dir/configure.log" 2>&1 \
        || { tail -n 40 "$toolkit_dir/configure.log" >&2; return 1; }
    cmake --build . --parallel "$(nproc)" >"$toolkit_dir/build.log" 2>&1 \
        || { tail -n 40 "$toolkit_dir/build.log" >&2; return 1; }
    cmake --install . >"$toolkit_dir/install.log" 2>&1
}

echo "Building the toolkit for WebAssembly into $prefix on $(nproc) cores" >&2
(toolkit_build build_toolkit)
toolkit_complete
