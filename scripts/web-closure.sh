#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs the Closure Compiler that emscripten's --closure runs, which Debian packages only in a
# version too old for its emscripten, from npm at the version that Debian 13's emscripten (3.1.69)
# names in its package.json, into the cache beside the toolkits, and prints the path of its command.
set -euo pipefail
cd "$(dirname "$0")/.."

version=20240317.0.0
folder=${XDG_CACHE_HOME:-$HOME/.cache}/legal-statistics-quiz/closure-compiler-$version
command=$folder/node_modules/.bin/google-closure-compiler
if [ ! -x "$command" ]; then
    command -v npm >/dev/null || scripts/install-packages.sh npm >&2
    rm -rf "$folder.partial"
    mkdir -p "$folder.partial"
    npm install --prefix "$folder.partial" --no-audit --no-fund --no-save \
        "google-closure-compiler@$version" >&2
    rm -rf "$folder"
    mv "$folder.partial" "$folder"
fi
echo "$command"
