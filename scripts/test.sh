#!/usr/bin/env bash
# Installs what the tests need, builds the quiz and its tests, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh g++ cmake make qtbase5-dev fonts-paratype

cmake -S . -B build/test-qt5 -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/test-qt5 --parallel
ctest --test-dir build/test-qt5 --output-on-failure
