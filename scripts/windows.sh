#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs what the Windows build needs, cross-builds the toolkit once into a cache outside the
# work tree, cross-builds the quiz in Release, packs it in build/windows and tests it under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++-mingw-w64-x86-64-posix cmake make dpkg-dev xz-utils perl python3
    wine wine64 fonts-wine fonts-paratype
    xvfb x11-xserver-utils xdotool python3-xlib
)
scripts/install-packages.sh "${packages[@]}"

toolkit=$(bash scripts/windows-toolkit.sh)
build=build/windows/build
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
      -DPython3_EXECUTABLE=/usr/bin/python3 -DQUIZ_WINDOWS_QT="$toolkit" -DQUIZ_WINDOWS_PACKAGE_DIR="$PWD/build/windows" >/dev/null
cmake --build "$build" --parallel
cpack --config "$build/CPackConfig.cmake" -B "$PWD/build/windows" >/dev/null
ls build/windows/legal-statistics-quiz-*-windows-x86_64.zip
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
