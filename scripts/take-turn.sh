# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Sourced by the scripts that make something shared (a toolkit, a Debian root, apt's work) which a
# second run at the same time would spoil.

# take_turn LOCK_FILE WHAT: waits, saying so, while another run holds LOCK_FILE, then holds it on the
# file descriptor in turn_lock until that is closed or the script ends.
take_turn() {
    exec {turn_lock}>"$1"
    if ! flock -n "$turn_lock"; then
        echo "Waiting for another run's $2" >&2
        flock "$turn_lock"
    fi
}
