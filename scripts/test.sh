#!/usr/bin/env bash
# Installs what the tests need, builds the quiz and its tests, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake make qtbase5-dev fonts-paratype
    xvfb x11-xserver-utils xdotool python3-xlib dbus at-spi2-core python3-pyatspi
)
scripts/install-packages.sh "${packages[@]}"

build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel
    ctest --test-dir "$dir" --output-on-failure
}

build_and_test build/test-qt5 -DCMAKE_BUILD_TYPE=Debug
