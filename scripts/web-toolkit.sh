#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Builds Debian's qt6-base for WebAssembly with Debian's emscripten, once, into the cache of
# toolkit-cache.sh, and prints the folder it is installed in.
set -euo pipefail
cd "$(dirname "$0")/.."

# The host tools (moc, rcc, uic) come from qt6-base-dev and must match the source exactly.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
host_cmake_dir=$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")
host_cmake_dir=$(dirname "$host_cmake_dir")
emscripten_root=/usr/share/emscripten
emscripten_version=$(cat "$emscripten_root/emscripten-version.txt")

# Everything past the first line is left out to shrink what a student downloads: modules and
# features the quiz never uses, and size over speed (which also drops WebAssembly SIMD, so that
# older browsers run it too).
options=(
    -platform wasm-emscripten -qt-host-path /usr -static -release -no-feature-thread
    -optimize-size -no-feature-sse2
    -no-dbus -no-feature-network -no-feature-sql -no-feature-testlib -no-feature-concurrent -no-feature-xml
    -no-feature-printsupport -no-feature-jpeg -no-feature-gif -no-feature-ico
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog -no-feature-wizard
    -no-feature-calendarwidget -no-feature-mdiarea -no-feature-pdf -no-feature-vulkan
)

# The toolkit's own DejaVu and Vera faces are dead weight once the program brings PT Sans: a
# sixth of the download.
drop_own_fonts='/^qt_internal_add_resource(QWasmIntegrationPlugin "wasmfonts"/,/^)/d'

source scripts/toolkit-cache.sh
toolkit_cache wasm "${version%%+*}" "$version" "$emscripten_version" "${options[@]}" "$drop_own_fonts"
prefix=$toolkit_dir/install
work=$toolkit_dir/work
bash scripts/debian-source.sh qt6-base "$version" "$work"
sed -i "$drop_own_fonts" "$work/source/src/plugins/platforms/wasm/CMakeLists.txt"
if grep -q '"wasmfonts"' "$work/source/src/plugins/platforms/wasm/CMakeLists.txt"; then
    echo "The toolkit's font resource is declared differently now; look at $drop_own_fonts again" >&2
    exit 1
fi

# Qt 6.4 wants an emsdk folder, for its own build and for every program built with it; Debian's
# emscripten is laid out differently, so one stands in, kept beside the toolkit.
emsdk=$toolkit_dir/emsdk
mkdir -p "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$emsdk/.emscripten"
for tool in emcc em++ emar emranlib; do
    ln -s "/usr/bin/$tool" "$emsdk/upstream/emscripten/$tool"
done
ln -s "$emscripten_root/cmake" "$emsdk/upstream/emscripten/cmake"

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
