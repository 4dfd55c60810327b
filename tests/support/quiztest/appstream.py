# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The AppStream validator as the tests hold a metainfo file to it: pedantic, offline, and failing on
every note it makes, since even its hints leave its exit status at 0, but for the notes that the
metainfo draws by design (accepted_notes).

usage: python3 -m quiztest.appstream METAINFO
"""

import re
import subprocess
import sys

# A note: its kind, where (the component and a line), its tag and what it names.
_NOTE = re.compile(r"^\s*[EWIP]: \S+: (\S+)(?: (.*))?$")


def accepted_notes(path):
    """The notes, as (tag, what it names), that the metainfo at path draws by design."""
    with open(path, encoding="utf-8") as file:
        metainfo = file.read()
    if '<url type="homepage">' not in metainfo:
        # The quiz has no homepage yet; the README says how to name one once it has.
        return {("url-homepage-missing", "")}
    return set()


def _judged(command, accepted):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    notes = [match.groups("") for match in map(_NOTE.match, result.stdout.splitlines()) if match]
    made = {note for note in notes if note in accepted}
    faulty = [note for note in notes if note not in accepted] or (result.returncode != 0 and not made)
    return (result.stdout if faulty else ""), made


def validate(path):
    """What the validator says against the metainfo at path, but for the accepted notes (empty where
    that is nothing), and which of the accepted notes it made."""
    return _judged(["appstreamcli", "validate", "--pedantic", "--no-net", "--explain", path], accepted_notes(path))


def validate_tree(root, metainfo):
    """As lintian on Debian 13 has the validator judge an unpacked package at root, but pedantic: what
    it says but for the notes that the package's metainfo file draws by design, and which of those it made."""
    return _judged(["appstreamcli", "validate-tree", "--pedantic", "--no-net", root], accepted_notes(metainfo))


def validation_faults(path):
    """What the validator says against the metainfo at path beyond the accepted notes; empty where
    it says nothing more."""
    return validate(path)[0]


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    faults = validation_faults(sys.argv[1])
    print(faults or "%s: no notes but the accepted ones" % sys.argv[1])
    sys.exit(1 if faults else 0)
