#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs what building needs, builds the quiz and packs it as a Debian package in build/deb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh g++ cmake make qtbase5-dev dpkg-dev file
cmake -S . -B build/deb -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/deb --parallel
cmake --build build/deb --target package >/dev/null
ls build/deb/*.deb
