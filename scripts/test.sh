#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# usage: test.sh [PRESET...]
#
# Installs what the tests need, builds the quiz and its tests, and runs every test headless: those of
# the presets named, by default asan, qt6 and qt5.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake make ccache qtbase5-dev fonts-paratype libbenchmark-dev
    dpkg-dev file desktop-file-utils appstream xvfb python3-xlib
    x11-xserver-utils xdotool dbus at-spi2-core python3-pyatspi
    qt6-base-dev qt6-qpa-plugins valgrind python3 locales plasma-integration qt6ct lintian reuse clang-format
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4
    weston qtwayland5 qt6-wayland
)
# Each release's Breeze style and Plasma serve the Qt of its Plasma: Qt 5 on Debian 12, Qt 6 on
# Debian 13, where Qt 5 has Breeze from a package of its own and a colour scheme through qt5ct.
packages+=(kde-style-breeze)
. /etc/os-release
if [ "$VERSION_ID" != 12 ]; then
    packages+=(kde-style-breeze-qt5 qt5ct)
fi
scripts/install-packages.sh "${packages[@]}"
scripts/fetch-desktop-fonts.sh build/desktop-fonts
. scripts/compiler-cache.sh

# The presets name each build folder under build/ and its options; a workflow configures, builds
# and runs every test of one. By hand: cmake --workflow --preset qt5, or ctest --preset qt5-unit.
# Most of a test's time is waiting for an X server, Orca or a window, so tests run side by side;
# those that cannot share something hold a lock on it (tests/CMakeLists.txt).
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(asan qt6 qt5)
for preset in "${presets[@]}"; do
    cmake --workflow --preset "$preset"
done
