#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs what the quiz needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/desktop-qt.sh
scripts/install-packages.sh g++ cmake make "${desktop_qt_packages[@]}" fonts-paratype
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake --workflow --preset release >/dev/null

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the quiz on: run this from a desktop session." >&2
    exit 1
fi
exec build/quiz/legal-statistics-quiz "$@"
