#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs Lighthouse, which the web preset's lighthouse test runs on the served site, from npm at a
# pinned version (12.x runs on Debian 13's Node 20; 13 needs Node 22), into the cache beside the
# toolkits, and prints the path of its command.
set -euo pipefail
cd "$(dirname "$0")/.."

version=12.8.2
folder=${XDG_CACHE_HOME:-$HOME/.cache}/legal-statistics-quiz/lighthouse-$version
command=$folder/node_modules/.bin/lighthouse
if [ ! -x "$command" ]; then
    command -v npm >/dev/null || scripts/install-packages.sh npm >&2
    rm -rf "$folder.partial"
    mkdir -p "$folder.partial"
    npm install --prefix "$folder.partial" --no-audit --no-fund --no-save "lighthouse@$version" >&2
    rm -rf "$folder"
    mv "$folder.partial" "$folder"
fi
echo "$command"
