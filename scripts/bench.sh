#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs what the benchmark needs, builds it optimised and measures the quiz's start-up against the floor.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh g++ cmake make qtbase5-dev fonts-paratype libbenchmark-dev
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUIZ_BENCHMARK=ON >/dev/null
cmake --build build/bench --parallel --target startup-bench
exec build/bench/bench/startup-bench "$@"
