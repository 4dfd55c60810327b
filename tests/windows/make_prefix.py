# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Makes a new Wine prefix for the tests, set to the given resolution, with the given variables in
the environment of every Windows program started in it; with --unmanaged its windows are left to
no window manager.

usage: make_prefix.py [--unmanaged] PREFIX DPI [NAME=VALUE]...
"""

import sys

from wine import make_prefix

if __name__ == "__main__":
    arguments = sys.argv[1:]
    managed = "--unmanaged" not in arguments
    arguments = [a for a in arguments if a != "--unmanaged"]
    if len(arguments) < 2 or not arguments[1].isdigit() or not all("=" in a for a in arguments[2:]):
        sys.exit(__doc__)
    make_prefix(arguments[0], int(arguments[1]), [a.split("=", 1) for a in arguments[2:]], managed)
