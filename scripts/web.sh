#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Builds the quiz for WebAssembly and writes a static site to build/web/, then plays it in headless
# Chromium (the web preset's test). The toolkit is built once into a cache outside the work tree
# (scripts/web-toolkit.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    emscripten qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev xz-utils
    fonts-paratype chromium python3 python3-websocket python3-pil gzip librsvg2-bin
    binaryen python3-fonttools brotli python3-brotli
)
scripts/install-packages.sh "${packages[@]}"

# The web preset finds the toolkit through QUIZ_WEB_QT; its CMake files want the emsdk stand-in beside
# it, and emscripten's JavaScript optimiser Debian's node modules, which the preset names too.
QUIZ_WEB_QT=$(bash scripts/web-toolkit.sh)
QUIZ_WEB_CLOSURE_COMPILER=$(bash scripts/web-closure.sh)
export QUIZ_WEB_QT QUIZ_WEB_CLOSURE_COMPILER CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
build=build/web-build
site=build/web
# A build folder made with another toolkit would keep finding that one.
if [ "$(cat "$build/toolkit" 2>/dev/null)" != "$QUIZ_WEB_QT" ]; then
    rm -rf "$build"
    mkdir -p "$build"
    echo "$QUIZ_WEB_QT" >"$build/toolkit"
fi
cmake --workflow --preset web

echo "Site written to $site/, each file beside its .gz and .br:"
for file in "$site"/*; do
    case $file in *.gz | *.br) continue ;; esac
    printf '  %-28s %9d bytes, %9d with gzip, %9d with brotli\n' "${file#"$site"/}" "$(stat -c %s "$file")" \
        "$(stat -c %s "$file.gz")" "$(stat -c %s "$file.br")"
done
cat "$build/first-frame.txt"
