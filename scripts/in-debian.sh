#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# usage: in-debian.sh RELEASE COMMAND...
#
# Runs COMMAND from the top of this folder inside a root of Debian RELEASE (12 or 13) that holds
# what a fresh development machine holds: the compiler, CMake, GoogleTest, Google Benchmark,
# valgrind, the checkers and the DejaVu fonts, and nothing else. The root is made once with
# debootstrap from Debian's archive into the cache and kept while that list stays the same. Inside,
# this folder is at its own path, but build/ is build/debian-RELEASE, so that each release's
# builds stay apart. Needs root (or sudo) for debootstrap, chroot and the mounts.
set -euo pipefail
[ $# -ge 2 ] || { sed -n 's/^# usage: //p' "$0" >&2; exit 2; }
release=$1
shift
case $release in
    12) suite=bookworm ;;
    13) suite=trixie ;;
    *) echo "Debian $release is not one this project is tested on (12 or 13)" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=CI,XDG_CACHE_HOME,CMAKE_BUILD_PARALLEL_LEVEL,QUIZ_TOOLKIT_NICENESS "$0" "$release" "$@"
fi
tree=$(cd "$(dirname "$0")/.." && pwd)

mirror=${QUIZ_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${QUIZ_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
machine_packages=(
    g++ make cmake git python3 ca-certificates locales procps file xz-utils curl wget gnupg
    libgtest-dev libgmock-dev googletest libbenchmark-dev valgrind gdb clang-tidy cppcheck
    fonts-dejavu-core fonts-dejavu-extra
)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/legal-statistics-quiz
root=$cache/debian-$release-$(printf '%s\n' "$suite" "$mirror" "${machine_packages[@]}" | sha256sum | cut -c1-12)

# What a command inside starts with: the root's own PATH and home, and nothing of this machine's.
root_environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM="${TERM:-dumb}")

in_root() {
    chroot "$root" env -i "${root_environment[@]}" "$@"
}

make_root() {
    echo "Making a Debian $release root in $root" >&2
    rm -rf --one-file-system "$root"
    mkdir -p "$root"
    # debootstrap mounts /proc and more inside the root; in a mount namespace of its own none of them
    # outlives it, however it ends.
    unshare --mount --propagation private \
        debootstrap --variant=minbase --components=main "$suite" "$root" "$mirror" >"$root.log" 2>&1 \
        || { tail -n 40 "$root.log" >&2; exit 1; }
    rm -f "$root/etc/apt/sources.list"
    cat >"$root/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security_mirror
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    in_root apt-get update -qq
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${machine_packages[@]}" </dev/null >>"$root.log" 2>&1 || { tail -n 40 "$root.log" >&2; exit 1; }
    in_root apt-get clean
    touch "$root/.root-complete"
}

# A second command waits for the first's root rather than making it anew beneath it.
mkdir -p "$cache"
source "$tree/scripts/take-turn.sh"
take_turn "$root.lock" "Debian $release root in $root"
if [ ! -f "$root/.root-complete" ]; then
    "$tree/scripts/install-packages.sh" debootstrap
    make_root
fi
# The network is this machine's: its name servers, and the certificate authorities it adds to Debian's,
# which a proxy between it and the world may need (npm's registry is reached over https).
cp /etc/resolv.conf "$root/etc/resolv.conf"
authorities=/usr/local/share/ca-certificates
if [ -d $authorities ] && ! diff -qr $authorities "$root$authorities" >/dev/null 2>&1; then
    rm -rf "$root$authorities"
    cp -r $authorities "$root$authorities"
    in_root update-ca-certificates --fresh >/dev/null
fi
exec {turn_lock}>&-
mkdir -p "$tree/build/debian-$release"

# The mounts live in a mount namespace of this command's own and go with it.
exec unshare --mount --propagation private bash -euo pipefail -c '
    root=$1 tree=$2 build=$3 environment=$4
    shift 4
    # The root, a mount of its own, is a whole file system to a command inside: unshare and mount
    # there work as on a machine, so that a root can stand for a machine that makes roots itself.
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --rbind /tmp "$root/tmp"
    mount -t tmpfs tmpfs "$root/run"
    mkdir -p "$root$tree"
    mount --bind "$tree" "$root$tree"
    mount --bind "$build" "$root$tree/build"
    exec chroot "$root" env -i $environment LANG=C.UTF-8 ${CI:+CI=$CI} \
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
        ${QUIZ_TOOLKIT_NICENESS:+QUIZ_TOOLKIT_NICENESS=$QUIZ_TOOLKIT_NICENESS} \
        sh -c "cd \"\$0\" && exec \"\$@\"" "$tree" "$@"
' in-debian "$root" "$tree" "$tree/build/debian-$release" "${root_environment[*]}" "$@"
