# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Sourced by the toolkit scripts. Each toolkit is built once into a folder of a cache outside the
# work tree, named by its platform, its source's version and a hash of everything else that goes
# into it (compiler, options, patches), so that a change of any builds it anew beside the old one.
# A folder is complete once it holds the marker; the toolkit is installed in its install/.

toolkit_cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/legal-statistics-quiz
source "$(dirname "${BASH_SOURCE[0]}")/take-turn.sh"

# toolkit_cache PLATFORM VERSION INPUT...
# Prints the install folder and exits where the toolkit is complete; otherwise empties its folder,
# $toolkit_dir, for the build.
toolkit_cache() {
    local platform=$1 version=$2
    shift 2
    toolkit_dir=$toolkit_cache_root/qt-$platform-$version-$(printf '%s\n' "$@" | sha256sum | cut -c1-12)
    # A second run wanting the same toolkit waits for the first's build rather than wiping it; the lock
    # goes when the sourcing script ends.
    mkdir -p "$toolkit_cache_root"
    take_turn "$toolkit_dir.lock" "build of $toolkit_dir"
    if [ -f "$toolkit_dir/.toolkit-complete" ]; then
        echo "$toolkit_dir/install"
        exit 0
    fi
    rm -rf "$toolkit_dir"
    mkdir -p "$toolkit_dir"
}

# toolkit_build COMMAND...: runs the build, and notes its wall and CPU time in $toolkit_dir/build-time.
# Where QUIZ_TOOLKIT_NICENESS is set, the build runs at that niceness, so as to yield to other work.
toolkit_build() {
    [ -z "${QUIZ_TOOLKIT_NICENESS:-}" ] || renice -n "$QUIZ_TOOLKIT_NICENESS" -p "$BASHPID" >/dev/null
    local TIMEFORMAT="%0R s wall, %0U s user and %0S s system CPU on $(nproc) cores"
    { time "$@" 2>&3; } 3>&2 2>"$toolkit_dir/build-time"
    cat "$toolkit_dir/build-time" >&2
}

# toolkit_complete: marks the toolkit complete and prints its install folder.
toolkit_complete() {
    rm -rf "$toolkit_dir/work"
    touch "$toolkit_dir/.toolkit-complete"
    echo "$toolkit_dir/install"
}
