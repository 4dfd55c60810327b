#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs what building needs, builds the quiz and packs it as a Debian package in build/deb.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/desktop-qt.sh
scripts/install-packages.sh g++ cmake make ccache "${desktop_qt_packages[@]}" dpkg-dev file
. scripts/compiler-cache.sh
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake --workflow --preset deb >/dev/null
ls build/deb/*.deb
