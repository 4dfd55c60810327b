#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# usage: web.sh [prepare]
#
# Builds the quiz for WebAssembly and writes a static site to build/web/, what nginx, Apache and Caddy need
# to serve it to build/web-servers/, and the same quiz as a SCORM 1.2 package for learning platforms to
# build/web-scorm/, then plays them in Chromium, Firefox and WebKitGTK, the site under those servers too
# (the web preset's tests). The toolkit is built once into a cache outside the work tree
# (scripts/web-toolkit.sh). All of it runs on Debian 13, whose Qt draws without WebGL: on another
# release, in a root of Debian 13 (scripts/in-debian.sh), from which the site is copied back.
# With prepare, it stops once the toolkit and the tools are there.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(. /etc/os-release && echo "$VERSION_ID")" != 13 ]; then
    bash scripts/in-debian.sh 13 bash scripts/web.sh "$@"
    [ "${1:-}" != prepare ] || exit 0
    rm -rf build/web build/web-servers build/web-screenshots build/web-scorm
    cp -a build/debian-13/web build/debian-13/web-servers build/debian-13/web-screenshots build/debian-13/web-scorm build/
    echo "Site copied to build/web/ from the Debian 13 root's build/debian-13/web/, the servers' set-ups to" \
        "build/web-servers/ and the package to build/web-scorm/"
    exit
fi

# The packages and the npm tools come before the toolkit's build: with empty caches that build takes
# longest, and what follows it in CI's run is the lane's tail, which other work no longer fills.
packages=(
    emscripten binaryen qt6-base-dev qt6-base-dev-tools cmake ninja-build ccache dpkg-dev xz-utils
    fonts-paratype python3 python3-pil pigz librsvg2-bin python3-fonttools brotli python3-brotli
    chromium python3-websocket firefox-esr gir1.2-webkit2-4.1 gir1.2-gtk-3.0 python3-gi python3-gi-cairo
    xvfb xdotool x11-xserver-utils libxml2-utils nginx libnginx-mod-http-brotli-static apache2 caddy
)
scripts/install-packages.sh "${packages[@]}"
QUIZ_WEB_CLOSURE_COMPILER=$(bash scripts/web-closure.sh)
QUIZ_WEB_SCORM_TOOLS=$(bash scripts/web-scorm.sh)
QUIZ_WEB_LIGHTHOUSE=$(bash scripts/web-lighthouse.sh)
# The web preset finds the toolkit through QUIZ_WEB_QT; its CMake files want the emsdk stand-in beside
# it, and emscripten's JavaScript optimiser Debian's node modules, which the preset names too.
QUIZ_WEB_QT=$(bash scripts/web-toolkit.sh)
export QUIZ_WEB_QT QUIZ_WEB_CLOSURE_COMPILER QUIZ_WEB_SCORM_TOOLS QUIZ_WEB_LIGHTHOUSE
[ "${1:-}" != prepare ] || exit 0
. scripts/compiler-cache.sh
# The browsers' tests mostly wait for a page or a browser, so twice as many as there are cores run
# side by side; the first frame's measurement runs alone (tests/web/web.cmake).
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$((2 * $(nproc)))}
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
echo "What nginx, Apache and Caddy need to serve it: build/web-servers/ (docs/browser.md)"
for file in build/web-scorm/*.zip; do
    printf 'Package for learning platforms: %s, %d bytes\n' "$file" "$(stat -c %s "$file")"
done
cat "$build/first-frame.txt"
