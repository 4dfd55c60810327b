#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs what the quiz needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh g++ cmake make qtbase5-dev fonts-paratype
cmake -S . -B build/quiz -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/quiz --parallel

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the quiz on: run this from a desktop session." >&2
    exit 1
fi
exec build/quiz/legal-statistics-quiz "$@"
