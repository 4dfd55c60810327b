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
    qt6-base-dev qt6-qpa-plugins valgrind python3 locales breeze lintian reuse
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4
)
scripts/install-packages.sh "${packages[@]}"
scripts/fetch-desktop-fonts.sh build/desktop-fonts

build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel
    ctest --test-dir "$dir" --output-on-failure
}

build_and_test build/test-asan -DCMAKE_BUILD_TYPE=Debug -DQUIZ_SANITIZE=ON
build_and_test build/test-qt6 -DCMAKE_BUILD_TYPE=Debug -DQUIZ_QT_MAJOR=6
build_and_test build/test-qt5 -DCMAKE_BUILD_TYPE=Debug
