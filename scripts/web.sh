#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Builds the quiz for WebAssembly and writes a static site to build/web/, then plays it in headless
# Chromium. The toolkit is built once into a cache outside the work tree (scripts/web-toolkit.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    emscripten qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev xz-utils
    fonts-paratype chromium python3 python3-websocket python3-pil gzip
)
scripts/install-packages.sh "${packages[@]}"

prefix=$(bash scripts/web-toolkit.sh)

build=build/web-build
site=build/web
# The toolkit's CMake files want the emsdk stand-in beside it; emscripten's JavaScript optimiser wants
# Debian's node modules, which a node from elsewhere does not look for.
export EMSCRIPTEN=/usr/share/emscripten EMSDK=$(dirname "$prefix")/emsdk NODE_PATH=/usr/share/nodejs
# A build folder made with another toolkit would keep finding that one.
if [ "$(cat "$build/toolkit" 2>/dev/null)" != "$prefix" ]; then
    rm -rf "$build"
    mkdir -p "$build"
    echo "$prefix" >"$build/toolkit"
fi
"$prefix/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DQUIZ_QT_MAJOR=6 \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel

rm -rf "$site"
mkdir -p "$site"
cp "$build"/index.html "$build"/legal-statistics-quiz.js "$build"/legal-statistics-quiz.wasm \
    "$build"/qtloader.js "$site"/
cp /usr/share/doc/fonts-paratype/copyright "$site/PT-Sans-LICENSE.txt"

echo "Site written to $site/:"
for file in "$site"/*; do
    printf '  %-32s %9d bytes, %9d with gzip -9\n' "${file#"$site"/}" "$(stat -c %s "$file")" "$(gzip -9c "$file" | wc -c)"
done

PYTHONPATH=tests/support /usr/bin/python3 tests/web/test_browser.py "$site" build/web-screenshots
