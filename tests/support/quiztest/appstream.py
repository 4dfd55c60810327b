# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The AppStream validator as the tests hold a metainfo file to it: pedantic, offline, and failing on
every note it makes, since even its hints leave its exit status at 0.

usage: python3 -m quiztest.appstream METAINFO
"""

import re
import subprocess
import sys

_NOTE = re.compile(r"^[EWIP]: ", re.MULTILINE)


def validation_faults(path):
    """What the validator says against the metainfo at path; empty where it says nothing."""
    result = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", "--explain", path],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return result.stdout if result.returncode != 0 or _NOTE.search(result.stdout) else ""


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    faults = validation_faults(sys.argv[1])
    print(faults or "%s: no notes" % sys.argv[1])
    sys.exit(1 if faults else 0)
