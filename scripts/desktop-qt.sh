# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Sourced by the scripts that build the quiz for this machine's desktop, to choose its toolkit:
# Qt 5 on Debian 12; Qt 6 on Debian 13 and later, whose 6.8 has Orca say a changed question at
# once and which alone Plasma 6 hands its colour scheme and fonts to. Sets QUIZ_QT_MAJOR, which
# the presets take, and desktop_qt_packages, what building with it needs.
. /etc/os-release
if [ "${VERSION_ID:-}" = 12 ]; then
    export QUIZ_QT_MAJOR=5
    desktop_qt_packages=(qtbase5-dev)
else
    export QUIZ_QT_MAJOR=6
    desktop_qt_packages=(qt6-base-dev qt6-qpa-plugins)
fi
