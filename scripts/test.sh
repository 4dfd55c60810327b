#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs what the tests need, builds the quiz and its tests, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake make qtbase5-dev fonts-paratype libbenchmark-dev
    dpkg-dev file desktop-file-utils appstream xvfb python3-xlib
    x11-xserver-utils xdotool dbus at-spi2-core python3-pyatspi
    qt6-base-dev qt6-qpa-plugins valgrind python3 locales breeze plasma-integration qt6ct lintian reuse
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4
    weston qtwayland5 qt6-wayland
)
scripts/install-packages.sh "${packages[@]}"
scripts/fetch-desktop-fonts.sh build/desktop-fonts

# The presets name each build folder under build/ and its options; a workflow configures, builds
# and runs every test of one. By hand: cmake --workflow --preset qt5, or ctest --preset qt5-unit.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
for preset in asan qt6 qt5; do
    cmake --workflow --preset "$preset"
done
