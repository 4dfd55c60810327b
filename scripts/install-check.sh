#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Builds the Debian package as the README's Install section does, installs it with apt as a user
# would, checks that the installed quiz finds every library and its platform, and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi

bash scripts/package.sh
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 ./build/deb/legal-statistics-quiz_*.deb </dev/null
trap '"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o DPkg::Lock::Timeout=600 legal-statistics-quiz </dev/null' EXIT
if ldd /usr/bin/legal-statistics-quiz | grep 'not found'; then
    echo "The installed quiz misses the libraries above" >&2
    exit 1
fi
# Each release's package is built on the Qt that serves its desktops best: Qt 5 on Debian 12, Qt 6 on
# 13 and later. scripts/desktop-qt.sh makes that choice; stated here apart from it, so that a wrong
# choice there cannot pass.
. /etc/os-release
case ${VERSION_ID:-} in
    12) expected_qt=5 ;;
    *) expected_qt=6 ;;
esac
needed=$(readelf -d /usr/bin/legal-statistics-quiz | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
widgets=$(grep -E '^libQt[0-9]+Widgets\.so' <<<"$needed" || true)
if [ "$widgets" != "libQt${expected_qt}Widgets.so.${expected_qt}" ]; then
    echo "The installed quiz needs ${widgets:-no Qt Widgets library}: on ${PRETTY_NAME:-this system} it should be built on Qt $expected_qt" >&2
    exit 1
fi
# The toolkit loads its platform when the quiz starts, so only a start on an X server shows that the
# package brought it; the quiz runs until timeout ends it.
scripts/install-packages.sh xvfb xauth
status=0
xvfb-run -a timeout 5 legal-statistics-quiz >build/deb/installed-quiz.log 2>&1 || status=$?
if [ $status -ne 124 ]; then
    cat build/deb/installed-quiz.log >&2
    echo "The installed quiz ended with status $status before it was stopped" >&2
    exit 1
fi
echo "The installed quiz starts, built on Qt $expected_qt: $(dpkg-query -W -f='${Package} ${Version}, depends on ${Depends}' legal-statistics-quiz)"
