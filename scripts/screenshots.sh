#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Builds the quiz and takes the README's pictures of it on a private X server, into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/desktop-qt.sh
scripts/install-packages.sh g++ cmake make "${desktop_qt_packages[@]}" fonts-paratype \
    xvfb x11-xserver-utils xdotool imagemagick python3-xlib
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake --workflow --preset release >/dev/null
PYTHONPATH=tests/support /usr/bin/python3 scripts/screenshots.py build/quiz/legal-statistics-quiz docs
