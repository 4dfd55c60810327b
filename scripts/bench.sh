#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs what the benchmark needs, builds it optimised and measures the quiz's start-up against the floor,
# and on an X server of its own its start-up with the accessibility bridge as the application starts it and as
# the toolkit alone would.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh g++ cmake make qtbase5-dev fonts-paratype libbenchmark-dev xvfb xauth dbus at-spi2-core
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# The other Qt's build leaves moc's output behind, which this one's cannot compile.
cache=build/bench/CMakeCache.txt
if [ -f $cache ] && ! grep -qx "QUIZ_QT_MAJOR:STRING=${QUIZ_QT_MAJOR:-5}" $cache; then
    rm -rf build/bench
fi
cmake --workflow --preset bench >/dev/null
# A D-Bus session of its own, whose accessibility bus keeps its settings in memory, so that it starts
# with accessibility off, as a desktop without a screen reader has it, and changes none of the user's;
# the bus's launcher runs before the quiz, as on a desktop.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime GSETTINGS_BACKEND=memory dbus-run-session -- \
    xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24" \
    sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
           && exec "$@"' sh build/bench/bench/startup-bench --accessibility-bridge "$@"
