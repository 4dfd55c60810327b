#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# usage: windows.sh [prepare]
#
# Installs what the Windows build needs, cross-builds the toolkit once into a cache outside the
# work tree, cross-builds the quiz in Release, packs it in build/windows and tests it under Wine.
# With prepare, it stops once the toolkit is there.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the toolkit's build needs comes first, so that the build begins before Wine is in.
toolkit_packages=(g++-mingw-w64-x86-64-posix qtbase5-dev-tools qt5-qmake-bin make dpkg-dev xz-utils perl)
packages=(
    cmake ccache python3 wine wine64 fonts-wine fonts-paratype
    xvfb x11-xserver-utils xdotool python3-xlib python3-pil librsvg2-bin icoutils wixl msitools
    kde-style-breeze
)
scripts/install-packages.sh "${toolkit_packages[@]}"
QUIZ_WINDOWS_QT=$(bash scripts/windows-toolkit.sh)
[ "${1:-}" != prepare ] || exit 0
scripts/install-packages.sh "${packages[@]}"
. scripts/compiler-cache.sh
# The tests under Wine spend most of their time waiting for Wine, not computing: twice as many as
# there are cores run side by side.
export QUIZ_WINDOWS_QT CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} CTEST_PARALLEL_LEVEL=$((2 * $(nproc)))
cmake --workflow --preset windows
